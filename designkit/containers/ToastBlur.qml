// The blur transition's layer effect: the card's layer blurred with the
// kit's Gaussian shader, across and then down. `radius` is 16 off screen
// and 0 once the toast is shown.
import QtQuick

Item {
    id: effect

    // The card's layer (set by the layer).
    property variant source
    // Blur radius in points; default 0.
    property real radius: 0
    readonly property real tapSpacing: Math.max(0.05, radius / 2 / 6)

    ShaderEffect {
        id: across
        width: effect.width
        height: effect.height
        visible: false
        property variant source: effect.source
        property vector2d delta: Qt.vector2d(effect.tapSpacing / Math.max(1, effect.width), 0)
        fragmentShader: "qrc:/qt/qml/Orvia/platform/shaders/blur.frag.qsb"
    }
    ShaderEffectSource {
        id: acrossLayer
        sourceItem: across
        width: effect.width
        height: effect.height
        visible: false
        smooth: true
    }
    ShaderEffect {
        anchors.fill: parent
        property variant source: acrossLayer
        property vector2d delta: Qt.vector2d(0, effect.tapSpacing / Math.max(1, effect.height))
        fragmentShader: "qrc:/qt/qml/Orvia/platform/shaders/blur.frag.qsb"
    }
}
