// A toast's surface in its rounded rectangle: the kit's liquid glass, the
// regular material, the thin material with a top-lit rim (floater), or the
// regular material over the toast colour (tinted).
import QtQuick
import Orvia.platform
import Orvia.glass
import Orvia.containers

Item {
    id: surface

    // Default ToastSurface.Glass.
    property int kind: ToastSurface.Glass
    // Default 16.
    property real radius: 16
    // The toast colour; used by the tinted surface.
    property color accent: "transparent"

    Rectangle {
        anchors.fill: parent
        visible: surface.kind === ToastSurface.Tinted
        radius: surface.radius
        color: Glass.opacity(surface.accent, 0.16)
    }
    LiquidGlass {
        anchors.fill: parent
        visible: surface.kind === ToastSurface.Glass
        radius: surface.radius
    }
    Material {
        anchors.fill: parent
        visible: surface.kind !== ToastSurface.Glass
        kind: surface.kind === ToastSurface.Floater ? "thin" : "regular"
        radius: surface.radius
        edge: false
    }
}
