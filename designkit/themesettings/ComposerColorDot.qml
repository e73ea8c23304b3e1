// A message box colour: a 30-point swatch in a 40-point round hit area;
// selected, a white ring 4 points clear of it. No animation.
import QtQuick
import QtQuick.Templates as T
import Orvia.mobile

T.AbstractButton {
    id: dot

    property color color: "gray"
    property string label: ""
    property bool isSelected: false

    implicitWidth: 40
    implicitHeight: 40
    containmentMask: HitShape { target: dot; shape: "circle" }
    Accessible.name: label
    Accessible.checked: isSelected

    contentItem: Item {
        Rectangle {
            anchors.centerIn: parent
            width: 30
            height: 30
            radius: 15
            antialiasing: true
            color: dot.color
        }
        Rectangle {
            objectName: "ring"
            anchors.centerIn: parent
            width: 38
            height: 38
            radius: 19
            antialiasing: true
            color: "transparent"
            border.width: 2.5
            border.color: Qt.rgba(1, 1, 1, dot.isSelected ? 0.95 : 0)
        }
    }
}
