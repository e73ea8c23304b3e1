// One of the platform materials (ultra thin, thin, regular) in a rounded
// shape: the window's blurred backdrop seen through the shape, tinted for the
// colour scheme. The material draws a plain tinted fill instead under the
// software renderer, with reduce transparency, or where no backdrop is handed
// down the environment (see MaterialBackdrop).
import QtQuick
import Orvia.platform

Item {
    id: material

    // "ultraThin", "thin" or "regular"; default "regular".
    property string kind: "regular"
    // Corner radius; default 0 (a rectangle).
    property real radius: 0
    // Dark appearance; default: the environment's colour scheme.
    property bool dark: Environment.colorScheme === "dark"
    // Whether the backdrop is really blurred here (false on the fallback fill).
    readonly property bool blurred: blur.blurred

    Material {
        id: blur
        objectName: "blurMaterial"
        anchors.fill: parent
        kind: material.kind
        radius: material.radius
        // Surfaces draw their own borders.
        edge: false
        Environment.colorScheme: material.dark ? "dark" : "light"
    }
}
