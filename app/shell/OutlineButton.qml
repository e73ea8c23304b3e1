// A quiet text button with a thin capsule outline.
import QtQuick
import QtQuick.Controls
import Orvia.platform

AbstractButton {
    id: button

    readonly property bool dark: Environment.colorScheme === "dark"
    readonly property color primary: dark ? "white" : "black"

    leftPadding: 12
    rightPadding: 12
    topPadding: 6
    bottomPadding: 6

    background: Rectangle {
        radius: height / 2
        color: button.pressed ? Qt.rgba(button.primary.r, button.primary.g, button.primary.b, 0.08) : "transparent"
        border.width: 1
        border.color: Qt.rgba(button.primary.r, button.primary.g, button.primary.b, 0.25)
    }
    contentItem: Text {
        text: button.text
        font.pixelSize: 12
        color: button.dark ? Qt.rgba(1, 1, 1, 0.55) : Qt.rgba(0, 0, 0, 0.5)
    }
}
