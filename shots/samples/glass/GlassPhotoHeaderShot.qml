// The photo header melting into a sheet's glass, expanded and collapsed.
import QtQuick
import QtQuick.Layouts
import Orvia

GlassStage {
    width: 820
    height: 520

    component Sheet: GlassSlab {
        id: sheet
        property real photoHeight: 240
        cornerRadius: 28
        GlassPhotoHeader {
            implicitWidth: 360
            photoHeight: sheet.photoHeight
            title: "Corner Bakery"
            subtitle: "Open until 18:00 · 0.4 km"
            photo: Component {
                Image {
                    width: 360
                    height: 240
                    source: "fixture-1000x500.png"
                    fillMode: Image.PreserveAspectCrop
                }
            }
            leading: Component { GlassIsland { shape: "circle"; implicitWidth: 36; implicitHeight: 36; SymbolImage { name: "xmark"; color: "white" } } }
            trailing: Component { GlassIsland { shape: "circle"; implicitWidth: 36; implicitHeight: 36; SymbolImage { name: "square.and.arrow.up"; color: "white" } } }
            badge: Component { PillBadge { text: "Open now"; color: "#34C759" } }
        }
    }

    Sheet { x: 30; y: 30; photoHeight: 240 }
    Sheet { x: 430; y: 30; photoHeight: 50 }
}
