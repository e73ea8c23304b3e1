// The neon glow of any item: three halos in one colour around the shape of
// `source` (radii 1.5, 6 and 16 points at opacities 0.9, 0.6 and 0.35 times
// `intensity`), as if it were a lit tube. Place it under the source's
// siblings' z order, filling the source:
//   NeonGlow { anchors.fill: logo; source: logo; color: "cyan"; intensity: 0.8 }
// It draws nothing under increased contrast, with an intensity of 0 or
// less, and under the software renderer (which has no shaders).
import QtQuick
import Orvia.platform
import Orvia.instruments

Item {
    id: glow

    // The item whose shape glows. Default none.
    property Item source: null
    // Halo colour. Default the instrument green.
    property color color: InstrumentTokens.green
    // Strength; the halos' opacities are multiplied by it. Default 1.
    property real intensity: 1

    // Room around the source for the widest halo.
    readonly property real pad: 24
    readonly property bool active: source !== null && intensity > 0
                                   && Environment.colorSchemeContrast !== "increased"
                                   && GraphicsInfo.api !== GraphicsInfo.Software
                                   && GraphicsInfo.api !== GraphicsInfo.Unknown

    visible: active
    Accessible.ignored: true

    ShaderEffectSource {
        id: captured
        width: glow.width + 2 * glow.pad
        height: glow.height + 2 * glow.pad
        visible: false
        sourceItem: glow.active ? glow.source : null
        sourceRect: Qt.rect(-glow.pad, -glow.pad, width, height)
        hideSource: false
    }

    ShaderEffect {
        id: across
        width: captured.width
        height: captured.height
        property variant source: captured
        property point texel: Qt.point(1 / Math.max(1, width), 0)
        fragmentShader: "qrc:/qt/qml/Orvia/instruments/shaders/neonglow_h.frag.qsb"
    }

    ShaderEffectSource {
        id: acrossTexture
        width: captured.width
        height: captured.height
        visible: false
        sourceItem: glow.active ? across : null
        hideSource: true
    }

    ShaderEffect {
        x: -glow.pad
        y: -glow.pad
        width: captured.width
        height: captured.height
        visible: glow.active
        property variant source: acrossTexture
        property point texel: Qt.point(0, 1 / Math.max(1, height))
        property color glowColor: glow.color
        property real intensity: glow.intensity
        fragmentShader: "qrc:/qt/qml/Orvia/instruments/shaders/neonglow_v.frag.qsb"
    }
}
