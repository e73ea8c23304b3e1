// A legend entry: a small dot in its colour, outlined or not, and a text.
import QtQuick
import Orvia.theme

Row {
    id: legend

    property alias text: label.text
    // The dot's fill. Default transparent.
    property color fill: "transparent"
    // A hairline around the dot. Default false.
    property bool outlined: false

    spacing: 5

    Rectangle {
        anchors.verticalCenter: parent.verticalCenter
        width: 8
        height: 8
        radius: 4
        color: legend.fill
        border.width: 1
        border.color: legend.outlined ? ForegroundStyle.secondary : "transparent"
    }
    Text {
        id: label
        anchors.verticalCenter: parent.verticalCenter
        font.pixelSize: 11
        color: ForegroundStyle.secondary
    }
}
