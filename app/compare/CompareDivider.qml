// The divider between the two panes: a hairline with a round badge of two
// arrows in its middle.
import QtQuick
import Orvia.platform
import Orvia.theme

Item {
    id: divider

    readonly property color primary: ForegroundStyle.primary

    implicitWidth: 24

    Rectangle {
        anchors.horizontalCenter: parent.horizontalCenter
        width: 1
        height: parent.height
        color: Qt.rgba(divider.primary.r, divider.primary.g, divider.primary.b, 0.08)
    }
    Rectangle {
        anchors.centerIn: parent
        width: 24
        height: 24
        radius: 12
        color: Qt.rgba(divider.primary.r, divider.primary.g, divider.primary.b, 0.06)
        border.width: 1
        border.color: Qt.rgba(divider.primary.r, divider.primary.g, divider.primary.b, 0.08)
        SymbolImage {
            anchors.centerIn: parent
            name: "arrow.left.arrow.right"
            size: 11
            color: ForegroundStyle.secondary
        }
    }
}
