// A round control tile with a caption: an item of an icon grid. The whole
// column (icon, gap, caption) takes the click.
import QtQuick
import QtQuick.Templates as T
import Orvia

T.AbstractButton {
    id: control

    // Shown verbatim.
    property string label: ""

    implicitWidth: implicitContentWidth
    implicitHeight: implicitContentHeight
    padding: 0

    contentItem: Column {
        spacing: 6
        ControlTile {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 54
            height: 54
            shape: "circle"
            interactive: true
            SymbolImage {
                name: control.icon.name
                size: TextStyles.title3
                color: control.ForegroundStyle.primary
            }
        }
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            text: control.label
            textFormat: Text.PlainText
            font.pixelSize: TextStyles.caption2
            color: Glass.opacity("white", 0.8)
        }
    }
}
