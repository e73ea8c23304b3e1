// A provider chip of the model picker: a capsule, accent-filled and edged
// when selected.
import QtQuick
import Orvia.platform
import Orvia.theme
import Orvia.glass

Rectangle {
    id: chip

    property string title: ""
    property bool selected: false

    signal tapped()

    implicitWidth: label.implicitWidth + 24
    implicitHeight: Math.max(36, label.implicitHeight + 8)
    radius: height / 2
    color: selected ? Glass.opacity(AppTheme.accent, 0.25) : Glass.opacity(chip.ForegroundStyle.secondary, 0.12)
    border.width: 1
    border.color: selected ? AppTheme.accent : "transparent"
    Accessible.role: Accessible.Button
    Accessible.name: chip.title
    Accessible.selected: chip.selected
    Accessible.onPressAction: chip.tapped()

    Text {
        id: label
        anchors.centerIn: parent
        text: chip.title
        textFormat: Text.PlainText
        font.pixelSize: TextStyles.subheadline
        font.weight: Font.DemiBold
        color: chip.ForegroundStyle.primary
    }
    TapHandler {
        onTapped: chip.tapped()
    }
}
