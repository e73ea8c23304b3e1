// The glossy top sheen of clear glass: white at gloss × 0.55 at the top edge,
// gloss × 0.08 a quarter down, clear from the centre, added to the light
// below. Software renderer: the same as a plain gradient.
import QtQuick
import Orvia.glass

Item {
    id: sheen

    // Default 12.
    property real radius: 12
    // Default 1; 0 draws nothing.
    property real gloss: 1
    readonly property real effectiveRadius: Math.max(0, Math.min(radius, width / 2, height / 2))

    ShaderEffect {
        anchors.fill: parent
        visible: GraphicsInfo.api !== GraphicsInfo.Software && sheen.gloss > 0
        property vector2d itemSize: Qt.vector2d(width, height)
        property vector2d halfShape: Qt.vector2d(width / 2, height / 2)
        property real radius: sheen.effectiveRadius
        property real mode: 0
        property real strength: sheen.gloss * 0.55
        property real strength2: sheen.gloss * 0.08
        property real bandX: 0
        property real bandWidth: 0
        property real angle: 0
        fragmentShader: "qrc:/qt/qml/Orvia/glass/shaders/light.frag.qsb"
    }
    Rectangle {
        anchors.fill: parent
        visible: GraphicsInfo.api === GraphicsInfo.Software && sheen.gloss > 0
        radius: sheen.effectiveRadius
        gradient: Gradient {
            GradientStop { position: 0; color: Glass.opacity("white", sheen.gloss * 0.55) }
            GradientStop { position: 0.25; color: Glass.opacity("white", sheen.gloss * 0.08) }
            GradientStop { position: 0.5; color: "transparent" }
        }
    }
}
