// The reveal slider's thumb: a regular glass circle with a bright rim
// (white 0.7 at the top to 0.18 at the bottom), a top highlight inset 3 and
// a soft shadow 2 below.
import QtQuick
import Orvia.glass

Item {
    id: thumb

    SoftShape {
        anchors.fill: parent
        anchors.topMargin: 2
        anchors.bottomMargin: -2
        shape: "circle"
        blur: 5
        color: Qt.rgba(0, 0, 0, 0.28)
    }
    LiquidGlass {
        anchors.fill: parent
        shape: "circle"
        interactive: true
    }
    Rectangle {
        objectName: "highlight"
        anchors.fill: parent
        anchors.margins: 3
        radius: width / 2
        antialiasing: true
        gradient: Gradient {
            GradientStop { position: 0; color: Qt.rgba(1, 1, 1, 0.5) }
            GradientStop { position: 0.5; color: Qt.rgba(1, 1, 1, 0) }
        }
    }
    RimRing {
        anchors.fill: parent
    }
}
