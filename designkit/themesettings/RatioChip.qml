// A scale ratio as a chip: its symbol in italic serif over its name;
// selected, an accent fill and border.
import QtQuick
import QtQuick.Templates as T
import Orvia.platform
import Orvia.theme
import Orvia.glass

T.AbstractButton {
    id: chip

    property string symbol: ""
    property string name: ""
    property bool isSelected: false

    padding: 8
    implicitWidth: implicitContentWidth + leftPadding + rightPadding
    implicitHeight: implicitContentHeight + topPadding + bottomPadding
    Accessible.checked: isSelected

    background: Rectangle {
        radius: 8
        antialiasing: true
        color: chip.isSelected ? Glass.opacity(AppTheme.accent, 0.15) : Glass.opacity(chip.ForegroundStyle.secondary, 0.06)
        border.width: chip.isSelected ? 1 : 0
        border.color: Glass.opacity(AppTheme.accent, 0.5)
    }
    contentItem: Column {
        spacing: 2
        Text {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: chip.symbol
            textFormat: Text.PlainText
            font.pixelSize: 16
            font.family: "serif"
            font.italic: true
            color: chip.ForegroundStyle.primary
        }
        Text {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: chip.name
            textFormat: Text.PlainText
            font.pixelSize: TextStyles.caption2
            color: chip.ForegroundStyle.primary
        }
    }
}
