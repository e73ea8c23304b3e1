// One kind of the Suggestions section: its icon, title and size; accented
// while chosen, faint and disabled when the scan found none.
import QtQuick
import QtQuick.Controls
import Orvia.platform
import Orvia.theme
import Kelvaro.Widgets

AbstractButton {
    id: button

    // { key, icon, title, tint, size, enabled, help, selected }.
    required property var chip
    property color accent: "#007aff"

    readonly property bool selected: button.chip.selected
    readonly property color ink: button.selected ? button.accent : ForegroundStyle.primary

    enabled: button.chip.enabled
    opacity: button.enabled ? 1 : 0.4
    hoverEnabled: true
    implicitWidth: row.implicitWidth + 20
    implicitHeight: row.implicitHeight + 12
    Accessible.name: button.chip.title
    Accessible.checkable: true
    Accessible.checked: button.selected
    ToolTip.visible: button.hovered
    ToolTip.text: button.chip.help
    ToolTip.delay: 500

    background: Rectangle {
        radius: 8
        color: button.selected ? Qt.rgba(button.accent.r, button.accent.g, button.accent.b, 0.12)
                               : Qt.rgba(button.ink.r, button.ink.g, button.ink.b, 0.06)
        border.width: 1
        border.color: button.selected ? Qt.rgba(button.accent.r, button.accent.g, button.accent.b, 0.45)
                                      : Qt.rgba(button.ink.r, button.ink.g, button.ink.b, 0.08)
        FocusRing {
            objectName: "focusRing"
            anchors.fill: parent
            radius: parent.radius
            visible: button.visualFocus
        }
    }
    contentItem: Item {}

    Row {
        id: row
        anchors.centerIn: parent
        spacing: 6
        SymbolImage {
            anchors.verticalCenter: parent.verticalCenter
            name: button.chip.icon
            size: 12
            color: button.chip.tint
        }
        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: button.chip.title
            font.pixelSize: 12
            font.weight: Font.DemiBold
            color: button.ink
        }
        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: button.chip.size
            font.pixelSize: 11
            opacity: 0.8
            color: button.ink
        }
    }
}
