// A flat fill with a top-lit inner rim in a rounded shape, in one draw; under
// the software renderer a plain rounded rectangle with the rim's mean colour.
import QtQuick

Item {
    id: shapeItem

    // "roundedRect" (default), "capsule" or "circle".
    property string shape: "roundedRect"
    // Default 12.
    property real radius: 12
    // Default transparent.
    property color fill: "transparent"
    // The rim's colour at the top and at the bottom edge; default none.
    property color rimTop: "transparent"
    property color rimBottom: rimTop
    // Default 1; 0 draws no rim.
    property real rimWidth: 1

    readonly property real shapeWidth: shape === "circle" ? Math.min(width, height) : width
    readonly property real shapeHeight: shape === "circle" ? Math.min(width, height) : height
    readonly property real effectiveRadius: shape === "roundedRect"
                                            ? Math.max(0, Math.min(radius, width / 2, height / 2))
                                            : Math.min(width, height) / 2
    readonly property bool shaded: GraphicsInfo.api !== GraphicsInfo.Software

    function premultiplied(c: color): vector4d {
        return Qt.vector4d(c.r * c.a, c.g * c.a, c.b * c.a, c.a)
    }

    ShaderEffect {
        anchors.fill: parent
        visible: shapeItem.shaded
        property vector2d itemSize: Qt.vector2d(width, height)
        property vector2d halfShape: Qt.vector2d(shapeItem.shapeWidth / 2, shapeItem.shapeHeight / 2)
        property real radius: shapeItem.effectiveRadius
        property real rimWidth: shapeItem.rimWidth
        property vector4d fill: shapeItem.premultiplied(shapeItem.fill)
        property vector4d rimTop: shapeItem.premultiplied(shapeItem.rimTop)
        property vector4d rimBottom: shapeItem.premultiplied(shapeItem.rimBottom)
        fragmentShader: "qrc:/qt/qml/Orvia/glass/shaders/shape.frag.qsb"
    }

    Rectangle {
        anchors.centerIn: parent
        visible: !shapeItem.shaded
        width: shapeItem.shapeWidth
        height: shapeItem.shapeHeight
        radius: shapeItem.effectiveRadius
        antialiasing: true
        color: shapeItem.fill
        border.width: shapeItem.rimWidth
        border.color: Qt.rgba((shapeItem.rimTop.r + shapeItem.rimBottom.r) / 2,
                              (shapeItem.rimTop.g + shapeItem.rimBottom.g) / 2,
                              (shapeItem.rimTop.b + shapeItem.rimBottom.b) / 2,
                              (shapeItem.rimTop.a + shapeItem.rimBottom.a) / 2)
    }
}
