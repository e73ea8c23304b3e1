// A zone recessed into glass (well): dark in both schemes, its content
// dressed with white inks. Light scheme: black at 0.79 + boost, solid from
// boost 0.21 on.
import QtQuick
import Orvia.platform
import Orvia.glass

SurfaceFrame {
    id: well

    // Default 14.
    property real cornerRadius: 14
    // Default false.
    property bool concentric: false
    readonly property glassContrast contrast: Glass.contrastOf(well.Environment.glassContrast)

    concentricFallback: well.cornerRadius
    contentStyle: Glass.onInset(contrast)
    background: GlassShape {
        radius: well.concentric ? well.concentricRadius : well.cornerRadius
        fill: Glass.opacity("black", Glass.wellFillOpacity(well.contrast.dark, well.contrast.boost))
        rimTop: Glass.opacity("white", 0.1)
    }
}
