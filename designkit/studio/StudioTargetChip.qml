// One chip of the studio's target chooser: the target's symbol and title;
// tinted while selected, a little stronger while its region is hovered.
import QtQuick
import QtQuick.Layouts
import QtQuick.Controls.Basic as B
import Orvia.platform
import Orvia.theme
import Orvia.glass
import Orvia.studio

B.AbstractButton {
    id: chip

    // The studio's state; required.
    property ThemeStudioModel studio
    // {target, raw, title, symbol, …} of the chip's target.
    property var info: ({})
    readonly property bool isSelected: chip.studio !== null && chip.studio.selected === chip.info.target
    readonly property bool isHovered: chip.studio !== null && chip.studio.hovered === chip.info.target
    readonly property color tint: AppTheme.accent

    objectName: "theme.studio.target." + chip.info.raw
    implicitHeight: implicitContentHeight + topPadding + bottomPadding
    implicitWidth: implicitContentWidth + leftPadding + rightPadding
    checkable: false
    Accessible.role: Accessible.Button
    Accessible.name: chip.info.title
    Accessible.selected: chip.isSelected
    onClicked: chip.studio.selected = chip.info.target

    background: Rectangle {
        radius: 6
        color: chip.isSelected ? Glass.opacity(chip.tint, 0.18)
                               : Glass.opacity(chip.ForegroundStyle.primary, chip.isHovered ? 0.08 : 0.04)
        border.width: 1
        border.color: chip.isSelected ? chip.tint : "transparent"
    }
    contentItem: RowLayout {
        spacing: 5
        SymbolImage {
            name: chip.info.symbol
            size: TextStyles.caption2
            color: chip.ForegroundStyle.primary
        }
        Text {
            Layout.fillWidth: true
            text: chip.info.title
            elide: Text.ElideRight
            maximumLineCount: 1
            color: chip.ForegroundStyle.primary
            font.pixelSize: TextStyles.caption
        }
    }
    leftPadding: 7
    rightPadding: 7
    topPadding: 5
    bottomPadding: 5
}
