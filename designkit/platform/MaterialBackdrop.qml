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
import QtQuick
import Qt5Compat.GraphicalEffects
import Orvia

Item {
    id: backdrop

    // The item behind the materials; it stays visible and is only sampled.
    property Item source: null
    // Blur radius in points. Default 48.
    property real blurRadius: 48
    // The blurred picture, a texture provider the size of this item.
    readonly property alias blurred: blurredLayer
    // False under the software renderer, where shader effects draw nothing,
    // and with reduce transparency, where every material is a plain fill:
    // then nothing is captured or blurred.
    readonly property bool effective: GraphicsInfo.api !== GraphicsInfo.Software && source !== null
                                      && !Appearance.reduceTransparency

    ShaderEffectSource {
        id: capture
        sourceItem: backdrop.effective ? backdrop.source : null
        sourceRect: Qt.rect(0, 0, backdrop.width, backdrop.height)
        width: backdrop.width
        height: backdrop.height
        visible: false
        live: true
        recursive: false
    }

    FastBlur {
        id: blur
        width: backdrop.width
        height: backdrop.height
        source: capture
        radius: backdrop.blurRadius
        transparentBorder: false
        visible: false
    }

    // Blurred once per frame here; each Material only samples this texture.
    ShaderEffectSource {
        id: blurredLayer
        sourceItem: backdrop.effective ? blur : null
        width: backdrop.width
        height: backdrop.height
        hideSource: true
        visible: false
        live: true
    }
}
