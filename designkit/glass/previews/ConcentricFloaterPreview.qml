// Catalogue preview: a concentric floater on a slab of radius 34.
import QtQuick
import QtQuick.Layouts
import Orvia.platform
import Orvia.glass

GlassSlab {
    width: 320
    // The contrast of the scheme the preview is shown in, so the floater's
    // label reads in light as in dark.
    GlassBoost.boost: 0.3
    cornerRadius: 34
    padding: 10

    ColumnLayout {
        Floater {
            id: floater
            Layout.fillWidth: true
            Layout.minimumHeight: 70
            concentric: true
            cornerRadius: 18
            Text {
                text: "Concentric floater"
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                font.pixelSize: TextStyles.body
                color: Glass.styleOf(floater.Environment.glassWidgetStyle).label
            }
        }
    }
}
