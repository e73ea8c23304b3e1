// The photo header on a place card: the painted storefront melting into the
// card's glass, share and close in its corners, the store's badge on the fog
// line.
import QtQuick
import Orvia.platform
import Orvia.glass
import Orvia.mobile

Item {
    implicitWidth: 360
    implicitHeight: 400

    LiquidGlass {
        anchors.fill: parent
        radius: 30
    }
    GlassPhotoHeader {
        width: 360
        photoHeight: 240
        title: "Corvane La Cañada"
        subtitle: "Electronics Store"
        meltStart: 0.45
        leading: Component { GlassCircleButton { systemImage: "square.and.arrow.up" } }
        trailing: Component { GlassCircleButton { systemImage: "xmark" } }
        badge: Component {
            Rectangle {
                width: 60
                height: 60
                radius: 14
                antialiasing: true
                color: Glass.opacity(MobileGlass.systemColor("gray", false), 0.85)
                SymbolImage {
                    anchors.centerIn: parent
                    name: "bag.fill"
                    size: TextStyles.title
                    color: "white"
                }
            }
        }
        photo: Component {
            CatalogStorefrontMock {
                width: 360
                height: 240
            }
        }
    }
}
