// A stand-in map: a dark teal gradient corner to corner with one pale road
// curve, filling whatever size it is given.
import QtQuick
import QtQuick.Shapes

Item {
    id: map

    implicitWidth: 250
    implicitHeight: 500

    Shape {
        anchors.fill: parent
        ShapePath {
            strokeColor: "transparent"
            fillGradient: LinearGradient {
                x1: 0; y1: 0
                x2: map.width; y2: map.height
                GradientStop { position: 0; color: Qt.rgba(0.08, 0.28, 0.26, 1) }
                GradientStop { position: 1; color: Qt.rgba(0.1, 0.22, 0.3, 1) }
            }
            startX: 0; startY: 0
            PathLine { x: map.width; y: 0 }
            PathLine { x: map.width; y: map.height }
            PathLine { x: 0; y: map.height }
            PathLine { x: 0; y: 0 }
        }
    }
    Shape {
        anchors.fill: parent
        layer.enabled: true
        layer.samples: 4
        ShapePath {
            strokeColor: Qt.rgba(1, 1, 1, 0.3)
            strokeWidth: 6
            fillColor: "transparent"
            startX: map.width * 0.2
            startY: 0
            PathCubic {
                x: map.width * 0.65
                y: map.height
                control1X: map.width * 0.5
                control1Y: map.height * 0.35
                control2X: map.width * 0.3
                control2Y: map.height * 0.7
            }
        }
    }
}
