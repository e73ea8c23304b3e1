// A small outlined capsule holding one symbol, with a help text.
import QtQuick
import QtQuick.Controls
import Orvia.platform
import Orvia.theme
import Kelvaro.Widgets

AbstractButton {
    id: button

    property string symbol: ""
    property string help: ""
    readonly property color ink: ForegroundStyle.primary

    implicitWidth: 30
    implicitHeight: 26
    hoverEnabled: true
    Accessible.name: help
    ToolTip.visible: hovered && help !== ""
    ToolTip.text: help
    ToolTip.delay: 500

    background: Rectangle {
        radius: height / 2
        color: button.down ? Qt.rgba(button.ink.r, button.ink.g, button.ink.b, 0.08) : "transparent"
        border.width: 1
        border.color: Qt.rgba(button.ink.r, button.ink.g, button.ink.b, 0.25)
        FocusRing {
            anchors.fill: parent
            radius: height / 2
            visible: button.visualFocus
        }
    }
    contentItem: SymbolImage {
        name: button.symbol
        size: 12
        font.weight: Font.DemiBold
        color: ForegroundStyle.primary
    }
}
