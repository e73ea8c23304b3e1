// Catalogue preview: a greeting on a reading surface in the pane style, over
// an orange, yellow and purple gradient in a rounded rectangle.
import QtQuick
import QtQuick.Shapes
import Orvia.platform
import Orvia.theme
import Orvia.glass

Item {
    id: sample

    readonly property real r: 12

    width: 520
    implicitHeight: reading.implicitHeight + 36

    Shape {
        anchors.fill: parent
        ShapePath {
            strokeColor: "transparent"
            fillGradient: LinearGradient {
                x1: 0; y1: 0
                x2: sample.width; y2: sample.height
                GradientStop { position: 0; color: "#FF9500" }
                GradientStop { position: 0.5; color: "#FFCC00" }
                GradientStop { position: 1; color: "#AF52DE" }
            }
            startX: sample.r; startY: 0
            PathLine { x: sample.width - sample.r; y: 0 }
            PathArc { x: sample.width; y: sample.r; radiusX: sample.r; radiusY: sample.r }
            PathLine { x: sample.width; y: sample.height - sample.r }
            PathArc { x: sample.width - sample.r; y: sample.height; radiusX: sample.r; radiusY: sample.r }
            PathLine { x: sample.r; y: sample.height }
            PathArc { x: 0; y: sample.height - sample.r; radiusX: sample.r; radiusY: sample.r }
            PathLine { x: 0; y: sample.r }
            PathArc { x: sample.r; y: 0; radiusX: sample.r; radiusY: sample.r }
        }
    }
    ReadingSurface {
        id: reading
        anchors.fill: parent
        anchors.margins: 18
        cornerRadius: 22
        padding: 16
        Environment.readingSurfaceStyle: "pane"
        Text {
            text: "Hello! How can I help you today? The pane holds this line against gold filigree and "
                  + "starfields alike."
            wrapMode: Text.Wrap
            font.pixelSize: TextStyles.callout
            color: ForegroundStyle.primary
        }
    }
}
