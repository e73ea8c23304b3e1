// A round control tile with a caption: an item of an icon grid. The whole
// column (icon, gap, caption) takes the click.
import QtQuick
import QtQuick.Templates as T
import Orvia.platform
import Orvia.theme
import Orvia.glass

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
            objectName: "circleTileCaption"
            anchors.horizontalCenter: parent.horizontalCenter
            text: control.label
            textFormat: Text.PlainText
            font.pixelSize: TextStyles.caption2
            // Soft white over a dark scheme's wallpaper; in light, white
            // would vanish into the frost, so the scheme's primary ink.
            color: control.Environment.colorScheme === "dark" ? Glass.opacity("white", 0.8)
                                                             : control.ForegroundStyle.primary
        }
    }
}
