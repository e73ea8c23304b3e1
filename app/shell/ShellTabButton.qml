// One tab of the header's tab strip: symbol and title on a capsule that is
// filled while the tab is chosen.
import QtQuick
import QtQuick.Controls
import Orvia.platform
import Kelvaro.Widgets

AbstractButton {
    id: button

    // The screen's row in the window's table of screens: its tab's raw
    // text, title and symbol.
    required property string key
    required property string title
    required property string symbol
    property bool selected: false
    property color accent: "#00c7be"
    property bool instrument: false
    readonly property bool dark: Environment.colorScheme === "dark"
    readonly property color ink: !selected ? (dark ? Qt.rgba(1, 1, 1, 0.55) : Qt.rgba(0, 0, 0, 0.5))
                               : instrument ? (dark ? Qt.rgba(0, 0, 0, 0.85) : "white")
                               : accent

    text: title
    leftPadding: 14
    rightPadding: 14
    topPadding: 5
    bottomPadding: 5
    Accessible.role: Accessible.PageTab
    Accessible.checked: selected

    background: Rectangle {
        radius: height / 2
        color: button.selected ? Qt.rgba(button.accent.r, button.accent.g, button.accent.b,
                                         button.instrument ? 1.0 : 0.12) : "transparent"
        Behavior on color {
            enabled: !Appearance.reduceMotion
            ColorAnimation {
                duration: 150
                easing.type: Easing.InOutQuad
            }
        }
        FocusRing {
            anchors.fill: parent
            radius: height / 2
            visible: button.visualFocus
            tint: button.selected && button.instrument ? button.ink : button.accent
        }
    }

    contentItem: Row {
        spacing: 5

        SymbolImage {
            anchors.verticalCenter: parent.verticalCenter
            name: button.symbol
            size: 11
            color: button.ink
        }
        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: button.title
            color: button.ink
            font.pixelSize: 12
            font.weight: button.selected ? Font.DemiBold : Font.Normal
        }
    }
}
