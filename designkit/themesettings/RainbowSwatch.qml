// The System accent's swatch: a circle of the colour wheel (red, orange,
// yellow, green, blue, purple, back to red, one turn from angle 0), never
// the desktop's accent itself.
import QtQuick
import QtQuick.Shapes

Shape {
    id: swatch

    layer.enabled: true
    layer.samples: 4
    ShapePath {
        strokeColor: "transparent"
        fillGradient: ConicalGradient {
            centerX: swatch.width / 2
            centerY: swatch.height / 2
            angle: 0
            GradientStop { position: 0; color: "red" }
            GradientStop { position: 1 / 6; color: "orange" }
            GradientStop { position: 2 / 6; color: "yellow" }
            GradientStop { position: 3 / 6; color: "green" }
            GradientStop { position: 4 / 6; color: "blue" }
            GradientStop { position: 5 / 6; color: "purple" }
            GradientStop { position: 1; color: "red" }
        }
        PathAngleArc {
            centerX: swatch.width / 2
            centerY: swatch.height / 2
            radiusX: swatch.width / 2
            radiusY: swatch.height / 2
            startAngle: 0
            sweepAngle: 360
        }
    }
}
