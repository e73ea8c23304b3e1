// A reason filter of the skipped sheet: its title and count on a capsule,
// filled with the accent while chosen.
import QtQuick
import QtQuick.Controls
import Orvia.platform
import Orvia.theme
import Kelvaro.Widgets

AbstractButton {
    id: chip

    property string title: ""
    property string count: ""
    property bool selected: false
    property color accent: "#007aff"

    readonly property bool dark: chip.Environment.colorScheme === "dark"
    readonly property color ink: selected ? AppColors.onAccentInk(dark) : ForegroundStyle.primary

    implicitWidth: row.implicitWidth + 20
    implicitHeight: row.implicitHeight + 10
    Accessible.name: title
    Accessible.checkable: true
    Accessible.checked: selected

    background: Rectangle {
        radius: height / 2
        color: chip.selected ? chip.accent : "transparent"
        border.width: 1
        border.color: Qt.rgba(chip.accent.r, chip.accent.g, chip.accent.b, 0.35)
    }
    contentItem: Item {}

    Row {
        id: row
        anchors.centerIn: parent
        spacing: 5
        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: chip.title
            font.pixelSize: 12
            font.weight: Font.DemiBold
            color: chip.ink
        }
        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: chip.count
            font.pixelSize: 11
            opacity: 0.8
            color: chip.ink
        }
    }
}
