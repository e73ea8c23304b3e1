// The coordinate read-out under the pointer: monospaced 10 pt white text on a
// black capsule, 8 points from the left edge and 6 above the bottom edge.
import QtQuick

Rectangle {
    id: capsule

    property string text

    x: 8
    y: (parent ? parent.height : 0) - height - 6
    width: label.implicitWidth + 14
    height: label.implicitHeight + 8
    radius: height / 2
    color: Qt.rgba(0, 0, 0, 0.55)
    visible: text !== ""

    Text {
        id: label
        anchors.centerIn: parent
        text: capsule.text
        color: Qt.rgba(1, 1, 1, 0.92)
        font.family: "monospace"
        font.pointSize: 10
    }
}
