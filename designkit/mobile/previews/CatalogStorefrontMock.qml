pragma ComponentBehavior: Bound
// A painted shop facade, so the catalogue needs no photo: a warm wall
// gradient, six white awning stripes (3 points each), four wooden display
// blocks and a cyan and an orange side panel, all in proportion to the size
// it fills.
import QtQuick
import Orvia.glass
import Orvia.mobile

Item {
    id: mock

    implicitWidth: 360
    implicitHeight: 240

    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0; color: Qt.rgba(0.92, 0.89, 0.84, 1) }
            GradientStop { position: 1; color: Qt.rgba(0.72, 0.68, 0.62, 1) }
        }
    }
    Repeater {
        model: 6
        delegate: Rectangle {
            required property int index
            y: mock.height * (0.08 + index * 0.045)
            width: mock.width
            height: 3
            color: Qt.rgba(1, 1, 1, 0.7)
        }
    }
    Repeater {
        model: [0.12, 0.34, 0.56, 0.78]
        delegate: Rectangle {
            required property real modelData
            x: mock.width * modelData
            y: mock.height * 0.55
            width: mock.width * 0.16
            height: mock.height * 0.1
            radius: 3
            antialiasing: true
            color: Qt.rgba(0.76, 0.6, 0.42, 1)
        }
    }
    Rectangle {
        y: mock.height * 0.25
        width: mock.width * 0.14
        height: mock.height * 0.2
        color: Glass.opacity(MobileGlass.systemColor("cyan", false), 0.4)
    }
    Rectangle {
        x: mock.width * 0.86
        y: mock.height * 0.25
        width: mock.width * 0.14
        height: mock.height * 0.2
        color: Glass.opacity(MobileGlass.systemColor("orange", false), 0.4)
    }
}
