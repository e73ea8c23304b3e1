// One tint of the studio's panel editor: a 30 × 24 swatch (the "None" one
// crossed out), ringed in the tint colour while it is the stored tint.
import QtQuick
import QtQuick.Controls.Basic as B
import Orvia.platform
import Orvia.theme
import Orvia.glass
import Orvia.studio

B.AbstractButton {
    id: swatch

    // The tint's name ("None", "Slate", …).
    property string name: ""
    // Its "#RRGGBB", or undefined for "None".
    property var hex
    // The panel's stored tint, or undefined.
    property var storedHex
    readonly property bool isSelected: StudioValues.sameTint(swatch.storedHex, swatch.hex)
    readonly property bool hasColor: swatch.hex !== undefined && swatch.hex !== null

    // Pressed: the swatch's hex (undefined for "None").
    signal chosen(var hex)

    objectName: "studioTint." + swatch.name
    implicitWidth: 30
    implicitHeight: 24
    Accessible.name: qsTr("%1 tint").arg(swatch.name)
    Accessible.selected: swatch.isSelected
    B.ToolTip.visible: swatch.hovered
    B.ToolTip.text: swatch.name
    onClicked: swatch.chosen(swatch.hex)

    contentItem: Rectangle {
        radius: 6
        color: swatch.hasColor ? StudioValues.colorOf(swatch.hex, "transparent")
                               : Glass.opacity(swatch.ForegroundStyle.secondary, 0.15)
        SymbolImage {
            anchors.centerIn: parent
            visible: !swatch.hasColor
            name: "nosign"
            size: TextStyles.caption2
            color: swatch.ForegroundStyle.secondary
        }
        Rectangle {
            anchors.fill: parent
            radius: 6
            color: "transparent"
            border.width: swatch.isSelected ? 2 : 1
            border.color: swatch.isSelected ? AppTheme.accent : Glass.opacity(swatch.ForegroundStyle.secondary, 0.3)
        }
    }
}
