// An oscilloscope-style trace of values over a fixed range, on a grid of
// 16 columns and 4 rows, with a caret on the last value.
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Shapes

Item {
    id: trace

    property var values: []
    property real lo: 0
    property real hi: 1
    property color tint: "#ff942e"

    function pointAt(i: int): point {
        const n = trace.values.length;
        const x = n < 2 ? 0 : i * trace.width / (n - 1);
        const span = trace.hi - trace.lo;
        const f = span > 0 ? (trace.values[i] - trace.lo) / span : 0.5;
        return Qt.point(x, trace.height * (1 - f));
    }

    Repeater {
        model: 15
        delegate: Rectangle {
            required property int index
            x: (index + 1) * trace.width / 16
            width: 1
            height: trace.height
            color: Qt.rgba(trace.tint.r, trace.tint.g, trace.tint.b, 0.12)
        }
    }
    Repeater {
        model: 3
        delegate: Rectangle {
            required property int index
            y: (index + 1) * trace.height / 4
            width: trace.width
            height: 1
            color: Qt.rgba(trace.tint.r, trace.tint.g, trace.tint.b, 0.12)
        }
    }

    Shape {
        anchors.fill: parent
        layer.enabled: true
        layer.samples: 4

        ShapePath {
            strokeColor: trace.tint
            strokeWidth: 2
            fillColor: "transparent"
            startX: trace.values.length > 0 ? trace.pointAt(0).x : 0
            startY: trace.values.length > 0 ? trace.pointAt(0).y : trace.height

            PathPolyline {
                path: {
                    const pts = [];
                    for (let i = 0; i < trace.values.length; ++i)
                        pts.push(trace.pointAt(i));
                    return pts;
                }
            }
        }
    }

    Rectangle {
        visible: trace.values.length > 0
        readonly property point last: trace.values.length > 0 ? trace.pointAt(trace.values.length - 1) : Qt.point(0, 0)
        x: last.x - width / 2
        y: last.y - height / 2
        width: 7
        height: 7
        radius: 3.5
        color: trace.tint
    }
}
