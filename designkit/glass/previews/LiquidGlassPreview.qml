// Catalogue preview: "Panel" on regular liquid glass, corner radius 16.
import QtQuick
import Orvia.platform
import Orvia.theme
import Orvia.glass

Item {
    id: panel

    implicitWidth: label.implicitWidth
    implicitHeight: label.implicitHeight

    LiquidGlass {
        anchors.fill: parent
        variant: OrviaGlassVariant.Regular
        radius: 16
    }
    Text {
        id: label
        padding: 20
        text: "Panel"
        font.pixelSize: TextStyles.body
        color: panel.ForegroundStyle.primary
    }
}
