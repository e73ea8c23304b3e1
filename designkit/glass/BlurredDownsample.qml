// A Gaussian blur of a large radius made cheaply: the source captured at a
// quarter of its size and blurred there in two passes, then drawn back up.
import QtQuick

Item {
    id: blur

    property Item source: null
    // Blur radius in points (about twice the sigma). Default 60.
    property real radius: 60
    readonly property int quarterWidth: Math.max(1, Math.ceil(width / 4))
    readonly property int quarterHeight: Math.max(1, Math.ceil(height / 4))
    readonly property real tapSpacing: Math.max(0.5, radius / 2 / 6)

    ShaderEffectSource {
        id: capture
        sourceItem: blur.source
        textureSize.width: blur.quarterWidth
        textureSize.height: blur.quarterHeight
        width: blur.quarterWidth
        height: blur.quarterHeight
        smooth: true
        visible: false
    }
    ShaderEffect {
        id: across
        width: blur.quarterWidth
        height: blur.quarterHeight
        visible: false
        property variant source: capture
        property vector2d delta: Qt.vector2d(blur.tapSpacing / Math.max(1, blur.width), 0)
        fragmentShader: "qrc:/qt/qml/Orvia/platform/shaders/blur.frag.qsb"
    }
    ShaderEffectSource {
        id: acrossLayer
        sourceItem: across
        width: blur.quarterWidth
        height: blur.quarterHeight
        smooth: true
        visible: false
    }
    ShaderEffect {
        anchors.fill: parent
        property variant source: acrossLayer
        property vector2d delta: Qt.vector2d(0, blur.tapSpacing / Math.max(1, blur.height))
        fragmentShader: "qrc:/qt/qml/Orvia/platform/shaders/blur.frag.qsb"
    }
}
