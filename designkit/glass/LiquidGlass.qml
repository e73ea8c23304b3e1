// The kit's one glass verb, as the background of what it dresses: platform
// glass where there is some (never here), else the blur material in the
// shape: ultra thin for clear, regular for regular and identity. A tint lies
// over the frost at 0.8 × its alpha (none for identity); `interactive` has no
// look of its own on the material path.
//   Label { background: LiquidGlass { variant: OrviaGlassVariant.Clear; shape: "capsule" } }
import QtQuick
import Orvia

Item {
    id: verb

    // Default OrviaGlassVariant.Regular.
    property int variant: OrviaGlassVariant.Regular
    // "roundedRect" (default), "capsule" or "circle".
    property string shape: "roundedRect"
    // Corner radius of a rounded rectangle; default 16.
    property real radius: 16
    // Default false.
    property bool interactive: false
    // Default: none (transparent).
    property color tint: "transparent"
    // Whether the frost is really blurred here (false on the plain fill).
    readonly property bool blurred: material.blurred

    Material {
        id: material
        anchors.fill: parent
        kind: Glass.materialKind(verb.variant)
        shape: verb.shape
        radius: verb.radius
        edge: false
        glassTint: Glass.frostTint(verb.variant, verb.tint)
    }
}
