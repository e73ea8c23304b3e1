// An independent glass pane over the wallpaper (glassIsland): always the
// regular variant, the caller's tint only.
import QtQuick
import Orvia.platform
import Orvia.glass

SurfaceFrame {
    id: island

    // "roundedRect", "capsule" (default) or "circle".
    property string shape: "capsule"
    // Corner radius of a rounded rectangle; default 16.
    property real cornerRadius: 16
    // Default true.
    property bool interactive: true
    // Default none.
    property color tint: "transparent"

    contentStyle: Glass.onGlass(Glass.contrastOf(island.Environment.glassContrast))
    background: LiquidGlass {
        shape: island.shape
        radius: island.cornerRadius
        interactive: island.interactive
        tint: island.tint
    }
}
