// A small capsule stating a status in white on the status colour at 0.75
// (darkened where white would not read on it over white, MobileGlass),
// legible on any backdrop: a white dot and the text.
//   StatusChip { text: "Busy"; color: "green" }
import QtQuick
import Orvia.platform
import Orvia.mobile

Item {
    id: chip

    property string text: ""
    // The status colour.
    property color color: "gray"

    implicitWidth: row.implicitWidth + 16
    implicitHeight: row.implicitHeight + 8
    Accessible.role: Accessible.StaticText
    Accessible.name: text

    Rectangle {
        objectName: "fill"
        anchors.fill: parent
        radius: height / 2
        antialiasing: true
        color: MobileGlass.statusChipFill(chip.color)
    }
    Row {
        id: row
        x: 8
        y: 4
        spacing: 5
        Rectangle {
            anchors.verticalCenter: parent.verticalCenter
            width: 6
            height: 6
            radius: 3
            antialiasing: true
            color: "white"
        }
        Text {
            objectName: "chipText"
            text: chip.text
            textFormat: Text.PlainText
            font.pixelSize: TextStyles.caption2
            font.weight: Font.Bold
            color: "white"
        }
    }
}
