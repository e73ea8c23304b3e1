// A small two-line status chip for a screen corner: symbol and title over an
// optional note, on a rounded glass chip.
//   GlassInfoChip { systemImage: "sun.max.fill"; title: "26°"; subtitle: "AQI ●" }
import QtQuick
import Orvia.platform
import Orvia.theme
import Orvia.glass
import Orvia.mobile

Item {
    id: chip

    property string systemImage: ""
    property string title: ""
    // Empty: a single line.
    property string subtitle: ""
    // Default: the system yellow of the scheme.
    property color iconColor: MobileGlass.systemColor("yellow", chip.Environment.colorScheme === "dark")

    implicitWidth: column.implicitWidth + 24
    implicitHeight: column.implicitHeight + 16

    LiquidGlass {
        anchors.fill: parent
        radius: 14
    }
    Column {
        id: column
        x: 12
        y: 8
        spacing: 1
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 4
            SymbolImage {
                anchors.verticalCenter: parent.verticalCenter
                name: chip.systemImage
                size: TextStyles.callout
                color: chip.iconColor
            }
            Text {
                text: chip.title
                textFormat: Text.PlainText
                font.pixelSize: TextStyles.callout
                font.weight: Font.DemiBold
                color: chip.ForegroundStyle.primary
            }
        }
        Text {
            objectName: "subtitle"
            anchors.horizontalCenter: parent.horizontalCenter
            visible: chip.subtitle.length > 0
            text: chip.subtitle
            textFormat: Text.PlainText
            font.pixelSize: TextStyles.caption2
            font.weight: Font.DemiBold
            color: chip.ForegroundStyle.secondary
        }
    }
}
