// A small LCD-style readout: a label over a value in the instrument colour.
import QtQuick
import Orvia

Rectangle {
    id: readout

    property string label: ""
    property string value: ""
    property color tint: "#4de659"
    property real size: 14

    implicitWidth: Math.max(labelText.implicitWidth, valueText.implicitWidth) + 20
    implicitHeight: labelText.implicitHeight + valueText.implicitHeight + 10
    radius: 6
    color: Qt.rgba(0, 0, 0, Environment.colorScheme === "dark" ? 0.45 : 0.78)
    border.width: 1
    border.color: Qt.rgba(tint.r, tint.g, tint.b, 0.35)

    Column {
        anchors.centerIn: parent
        spacing: 1

        Text {
            id: labelText
            text: readout.label.toUpperCase()
            font.pixelSize: 8
            font.letterSpacing: 1
            color: Qt.rgba(readout.tint.r, readout.tint.g, readout.tint.b, 0.7)
        }
        Text {
            id: valueText
            text: readout.value
            font.pixelSize: readout.size
            font.family: "monospace"
            color: readout.tint
        }
    }
}
