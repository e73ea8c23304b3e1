// A lighter pane resting on glass (floater): a fill and a top-lit rim, never
// a second layer of glass. Without platform concentric shapes its corners
// are always `cornerRadius`, `concentric` or not.
import QtQuick
import Orvia

SurfaceFrame {
    id: floater

    // Default 18.
    property real cornerRadius: 18
    // Default false.
    property bool concentric: false
    readonly property glassContrast contrast: Glass.contrastOf(floater.Environment.glassContrast)

    contentStyle: Glass.onGlass(contrast)
    background: GlassShape {
        radius: floater.cornerRadius
        fill: Glass.opacity("white", Glass.floaterFillOpacity(floater.contrast.dark))
        rimTop: Glass.opacity("white", 0.35)
        rimBottom: Glass.opacity("white", 0.05)
    }
}
