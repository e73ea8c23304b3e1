// The sheet of glass (glassSlab): the theme's glass variant and tint behind
// the content, which dresses for glass at the contrast above it.
//   GlassSlab { cornerRadius: 26; padding: 14; Label { text: "On glass" } }
import QtQuick
import Orvia.platform
import Orvia.glass

SurfaceFrame {
    id: slab

    // Default 26.
    property real cornerRadius: 26
    // Default none: the theme's glass tint.
    property color tint: "transparent"

    // The container shape of the concentric surfaces inside.
    GlassContainer.cornerRadius: slab.cornerRadius
    contentStyle: Glass.onGlass(Glass.contrastOf(slab.Environment.glassContrast))
    background: ThemedLiquidGlass {
        radius: slab.cornerRadius
        callerTint: slab.tint
    }
}
