// Catalogue preview: the three depths on one slab: a floater header and a
// recessed well.
import QtQuick
import QtQuick.Layouts
import Orvia.platform
import Orvia.glass

GlassSlab {
    width: 420
    // The contrast of the scheme the preview is shown in, so the floater's
    // label reads in light as in dark.
    GlassBoost.boost: 0.3
    cornerRadius: 26
    padding: 14

    ColumnLayout {
        spacing: 10
        Floater {
            id: floater
            Layout.fillWidth: true
            cornerRadius: 18
            padding: 12
            Text {
                text: "Floater — a pane ON the slab"
                font.pixelSize: TextStyles.callout
                color: Glass.styleOf(floater.Environment.glassWidgetStyle).label
            }
        }
        GlassWell {
            Layout.fillWidth: true
            cornerRadius: 14
            padding: 12
            Text {
                text: "well — recessed INTO the slab"
                font.pixelSize: TextStyles.callout
                font.family: "monospace"
                color: Qt.rgba(1, 1, 1, 0.85)
            }
        }
    }
}
