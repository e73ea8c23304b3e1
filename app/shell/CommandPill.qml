// A capsule action button: prominent ones are filled with the accent.
import QtQuick
import QtQuick.Controls
import Orvia

AbstractButton {
    id: pill

    property string title: ""
    property string symbol: ""
    property bool prominent: true
    property bool compact: true
    // Default: the window's accent.
    property color accent: palette.highlight
    readonly property bool dark: Environment.colorScheme === "dark"
    readonly property color ink: prominent ? (dark ? "black" : "white") : (dark ? "white" : "black")

    text: title
    leftPadding: compact ? 12 : 16
    rightPadding: compact ? 12 : 16
    topPadding: compact ? 5 : 7
    bottomPadding: compact ? 5 : 7
    opacity: enabled ? 1 : 0.45

    background: Rectangle {
        radius: height / 2
        color: pill.prominent ? Qt.darker(pill.accent, pill.pressed ? 1.15 : 1.0)
                              : Qt.rgba(pill.ink.r, pill.ink.g, pill.ink.b, pill.pressed ? 0.16 : 0.08)
    }
    contentItem: Row {
        spacing: 6

        SymbolImage {
            anchors.verticalCenter: parent.verticalCenter
            visible: pill.symbol !== ""
            name: pill.symbol
            size: 12
            color: pill.ink
        }
        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: pill.title
            color: pill.ink
            font.pixelSize: pill.compact ? 12 : 13
            font.weight: Font.DemiBold
        }
    }
}
