// A linear gradient of up to four evenly spaced colours from `start` to
// `end` (unit points of the item, y downward), filling the item.
import QtQuick
import QtQuick.Shapes

Shape {
    id: fill

    property var colors: []
    // Defaults: top left to bottom right.
    property point start: Qt.point(0, 0)
    property point end: Qt.point(1, 1)
    readonly property int count: colors.length

    function stopPosition(i: int): real {
        return count > 1 ? Math.min(i, count - 1) / (count - 1) : 0
    }
    function stopColor(i: int): color {
        return count > 0 ? colors[Math.min(i, count - 1)] : "transparent"
    }

    ShapePath {
        strokeWidth: -1
        strokeColor: "transparent"
        fillGradient: LinearGradient {
            x1: fill.start.x * fill.width
            y1: fill.start.y * fill.height
            x2: fill.end.x * fill.width
            y2: fill.end.y * fill.height
            GradientStop { position: fill.stopPosition(0); color: fill.stopColor(0) }
            GradientStop { position: fill.stopPosition(1); color: fill.stopColor(1) }
            GradientStop { position: fill.stopPosition(2); color: fill.stopColor(2) }
            GradientStop { position: fill.stopPosition(3); color: fill.stopColor(3) }
        }
        startX: 0; startY: 0
        PathLine { x: fill.width; y: 0 }
        PathLine { x: fill.width; y: fill.height }
        PathLine { x: 0; y: fill.height }
        PathLine { x: 0; y: 0 }
    }
}
