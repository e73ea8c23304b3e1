// A lighter pane resting on glass (floater): a fill and a top-lit rim, never
// a second layer of glass. `concentric` curves its corners parallel to the
// enclosing slab or `GlassContainer` at its margin from it (`cornerRadius`
// outside any); otherwise its corners are `cornerRadius`.
import QtQuick
import Orvia.platform
import Orvia.glass

SurfaceFrame {
    id: floater

    // Default 18.
    property real cornerRadius: 18
    // Default false.
    property bool concentric: false
    readonly property glassContrast contrast: Glass.contrastOf(floater.Environment.glassContrast)

    concentricFallback: floater.cornerRadius
    contentStyle: Glass.onGlass(contrast)
    background: GlassShape {
        radius: floater.concentric ? floater.concentricRadius : floater.cornerRadius
        fill: Glass.opacity("white", Glass.floaterFillOpacity(floater.contrast.dark))
        rimTop: Glass.opacity("white", 0.35)
        rimBottom: Glass.opacity("white", 0.05)
    }
}
