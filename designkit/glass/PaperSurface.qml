// A card for apps whose light mode is paper (paperSurface): slightly grey
// with a hairline in light, the reading slab's dark well in dark.
import QtQuick
import Orvia.platform
import Orvia.glass

SurfaceFrame {
    id: paper

    // Default 14.
    property real cornerRadius: 14
    readonly property bool dark: paper.Environment.colorScheme === "dark"

    background: GlassShape {
        radius: paper.cornerRadius
        fill: Glass.opacity("black", paper.dark ? 0.22 : 0.045)
        rimTop: paper.dark ? Glass.opacity("white", 0.1) : Glass.opacity("black", 0.07)
    }
}
