// A rounded shape blurred with a Gaussian: the tint bloom of clear glass, the
// drop shadows of cards and panes. Lay it over the shape's own rectangle; it
// draws past it by three times the blur. Under the software renderer it is a
// plain gradient ring of the same colour.
import QtQuick

Item {
    id: soft

    // "roundedRect" (default), "capsule" or "circle".
    property string shape: "roundedRect"
    // Default 12.
    property real radius: 12
    // Blur radius in points (twice the Gaussian's sigma); default 12.
    property real blur: 12
    // Default black.
    property color color: "black"

    readonly property real reach: Math.max(1, blur * 1.5)
    readonly property real effectiveRadius: shape === "roundedRect"
                                            ? Math.max(0, Math.min(radius, width / 2, height / 2))
                                            : Math.min(width, height) / 2

    ShaderEffect {
        x: -soft.reach
        y: -soft.reach
        width: soft.width + 2 * soft.reach
        height: soft.height + 2 * soft.reach
        visible: GraphicsInfo.api !== GraphicsInfo.Software
        property vector2d itemSize: Qt.vector2d(width, height)
        property vector2d halfShape: soft.shape === "circle"
                                     ? Qt.vector2d(Math.min(soft.width, soft.height) / 2,
                                                   Math.min(soft.width, soft.height) / 2)
                                     : Qt.vector2d(soft.width / 2, soft.height / 2)
        property real radius: soft.effectiveRadius
        property real sigma: soft.blur / 2
        property vector4d color: Qt.vector4d(soft.color.r * soft.color.a, soft.color.g * soft.color.a,
                                             soft.color.b * soft.color.a, soft.color.a)
        fragmentShader: "qrc:/qt/qml/Orvia/glass/shaders/bloom.frag.qsb"
    }

    Rectangle {
        anchors.fill: parent
        anchors.margins: -soft.blur / 2
        visible: GraphicsInfo.api === GraphicsInfo.Software
        radius: soft.effectiveRadius + soft.blur / 2
        color: Qt.rgba(soft.color.r, soft.color.g, soft.color.b, soft.color.a * 0.5)
    }
}
