// A legend label: a small dot in its colour, then its text.
import QtQuick
import Orvia.platform
import Orvia.theme

Row {
    id: label

    property alias text: title.text
    property color dotColor: ForegroundStyle.secondary

    spacing: 4

    SymbolImage {
        anchors.verticalCenter: parent.verticalCenter
        name: "circle.fill"
        size: 6
        color: label.dotColor
    }
    Text {
        id: title
        anchors.verticalCenter: parent.verticalCenter
        font.pixelSize: 10
        color: ForegroundStyle.secondary
    }
}
