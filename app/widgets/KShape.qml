// The logo polygon, scaled into the item and filled with one colour.
import QtQuick
import QtQuick.Shapes
import Kelvaro.Widgets

Shape {
    id: shape

    // The fill colour; default black.
    property color color: "black"

    antialiasing: true
    layer.enabled: true
    layer.samples: 4

    ShapePath {
        strokeWidth: -1
        fillColor: shape.color
        fillRule: ShapePath.WindingFill
        PathPolyline { path: LogoShape.points(shape.width, shape.height) }
    }
}
