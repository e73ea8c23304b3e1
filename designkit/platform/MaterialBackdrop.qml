// The window's backdrop for blur materials: what lies behind the glass,
// captured and blurred once, for every Material in the window to sample.
//
// Put it in the window over the content that materials float above, and
// hand it down the environment:
//   Item {
//       Environment.overrides: ({ materialBackdrop: backdrop })
//       Wallpaper { id: wallpaper; anchors.fill: parent }
//       MaterialBackdrop { id: backdrop; anchors.fill: parent; source: wallpaper }
//       ... cards with Material backgrounds ...
//   }
// The source is the stage under the glass (wallpaper, scrolled rows, a
// modal's host), never the glass itself: glass on glass samples the same
// stage.
//
// The capture is taken at half size and blurred at a quarter, in two passes
// (across, then down), so the cost does not grow with the number of
// materials: each of them samples the one result in its own single draw.
import QtQuick
import Orvia.platform

Item {
    id: backdrop

    // The item behind the materials; it stays visible and is only sampled.
    property Item source: null
    // Blur radius in points (about twice the Gaussian's sigma). Default 48.
    property real blurRadius: 48
    // The blurred picture, a texture provider the size of this item.
    readonly property alias blurred: blurredLayer
    // False under the software renderer, where shader effects draw nothing,
    // and with reduce transparency, where every material is a plain fill:
    // then nothing is captured or blurred.
    readonly property bool effective: GraphicsInfo.api !== GraphicsInfo.Software && source !== null
                                      && !Appearance.reduceTransparency

    readonly property int quarterWidth: Math.max(1, Math.ceil(width / 4))
    readonly property int quarterHeight: Math.max(1, Math.ceil(height / 4))
    // Distance between two of the 25 taps, in points: sigma spans six taps.
    readonly property real tapSpacing: Math.max(0.5, blurRadius / 2 / 6)

    ShaderEffectSource {
        id: capture
        sourceItem: backdrop.effective ? backdrop.source : null
        sourceRect: Qt.rect(0, 0, backdrop.width, backdrop.height)
        textureSize.width: Math.max(1, Math.ceil(backdrop.width / 2))
        textureSize.height: Math.max(1, Math.ceil(backdrop.height / 2))
        width: backdrop.quarterWidth
        height: backdrop.quarterHeight
        smooth: true
        visible: false
        live: true
        recursive: false
    }

    ShaderEffect {
        id: across
        width: backdrop.quarterWidth
        height: backdrop.quarterHeight
        visible: false
        property variant source: capture
        property vector2d delta: Qt.vector2d(backdrop.tapSpacing / Math.max(1, backdrop.width), 0)
        fragmentShader: "qrc:/qt/qml/Orvia/platform/shaders/blur.frag.qsb"
    }

    ShaderEffectSource {
        id: acrossLayer
        sourceItem: backdrop.effective ? across : null
        width: backdrop.quarterWidth
        height: backdrop.quarterHeight
        smooth: true
        visible: false
        live: true
    }

    ShaderEffect {
        id: down
        width: backdrop.quarterWidth
        height: backdrop.quarterHeight
        visible: false
        property variant source: acrossLayer
        property vector2d delta: Qt.vector2d(0, backdrop.tapSpacing / Math.max(1, backdrop.height))
        fragmentShader: "qrc:/qt/qml/Orvia/platform/shaders/blur.frag.qsb"
    }

    // Blurred once per frame here; each Material only samples this texture.
    ShaderEffectSource {
        id: blurredLayer
        sourceItem: backdrop.effective ? down : null
        width: backdrop.width
        height: backdrop.height
        smooth: true
        visible: false
        live: true
    }
}
