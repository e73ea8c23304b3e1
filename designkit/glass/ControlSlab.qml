// The control-centre slab (controlSlab): glass, a black base at
// `baseOpacity`, a white rim at 0.16, clipped. Its content reads the dark
// scheme and the dark on-glass style whatever the outer scheme.
import QtQuick
import Orvia.platform
import Orvia.glass

SurfaceFrame {
    id: slab

    // Default 22.
    property real cornerRadius: 22
    // Default 0.55.
    property real baseOpacity: 0.55

    contentScheme: "dark"
    contentStyle: Glass.onGlass(Glass.contrast(Glass.contrastOf(slab.Environment.glassContrast).boost, "dark"))
    clip: true
    background: Item {
        LiquidGlass {
            anchors.fill: parent
            radius: slab.cornerRadius
        }
        GlassShape {
            anchors.fill: parent
            radius: slab.cornerRadius
            fill: Glass.opacity("black", slab.baseOpacity)
            rimTop: Glass.opacity("white", 0.16)
        }
    }
}
