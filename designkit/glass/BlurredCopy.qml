// A Gaussian-blurred copy of an item's picture, as a texture provider
// (`texture`), made in two passes (across, then down) at the item's size.
import QtQuick

Item {
    id: copy

    // The item to blur; it is only sampled.
    property Item source: null
    // Blur radius in points (about twice the Gaussian's sigma). Default 8.
    property real radius: 8
    readonly property alias texture: result
    readonly property real tapSpacing: Math.max(0.05, radius / 2 / 6)

    ShaderEffectSource {
        id: capture
        sourceItem: copy.source
        width: copy.width
        height: copy.height
        visible: false
        smooth: true
    }
    ShaderEffect {
        id: across
        width: copy.width
        height: copy.height
        visible: false
        property variant source: capture
        property vector2d delta: Qt.vector2d(copy.tapSpacing / Math.max(1, copy.width), 0)
        fragmentShader: "qrc:/qt/qml/Orvia/platform/shaders/blur.frag.qsb"
    }
    ShaderEffectSource {
        id: acrossLayer
        sourceItem: across
        width: copy.width
        height: copy.height
        visible: false
        smooth: true
    }
    ShaderEffect {
        id: down
        width: copy.width
        height: copy.height
        visible: false
        property variant source: acrossLayer
        property vector2d delta: Qt.vector2d(0, copy.tapSpacing / Math.max(1, copy.height))
        fragmentShader: "qrc:/qt/qml/Orvia/platform/shaders/blur.frag.qsb"
    }
    ShaderEffectSource {
        id: result
        sourceItem: down
        width: copy.width
        height: copy.height
        visible: false
        smooth: true
    }
}
