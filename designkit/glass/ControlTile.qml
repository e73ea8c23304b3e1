// A lighter tile on glass (controlTile): white at 0.10 + 0.08 × boost, 0.05
// more while the pointer is over an interactive tile, and a top-lit rim.
// It changes neither the scheme nor the style of its content.
import QtQuick
import Orvia.platform
import Orvia.glass

SurfaceFrame {
    id: tile

    // "roundedRect" (default), "capsule" or "circle".
    property string shape: "roundedRect"
    // Default 16.
    property real cornerRadius: 16
    // Default true.
    property bool interactive: true
    readonly property bool hovering: interactive && hover.hovered
    readonly property real fillOpacity: Glass.tileFillOpacity(
        Glass.contrastOf(tile.Environment.glassContrast).boost, hovering)

    background: GlassShape {
        shape: tile.shape
        radius: tile.cornerRadius
        fill: Glass.opacity("white", tile.fillOpacity)
        rimTop: Glass.opacity("white", 0.35)
        rimBottom: Glass.opacity("white", 0.05)
        Behavior on fill { ColorAnimation { duration: 120; easing.type: Easing.OutQuad } }

        HoverHandler {
            id: hover
            enabled: tile.interactive
        }
    }
}
