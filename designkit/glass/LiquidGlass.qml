// The kit's one glass verb, as the background of what it dresses: platform
// glass where there is some (never here), else the blur material in the
// shape: ultra thin for clear, regular for regular and identity. A tint lies
// over the frost at 0.8 × its alpha (none for identity); `interactive` has no
// look of its own on the material path. Glass on glass (inside a pane that
// writes `Environment.glassBelow`) samples the same backdrop as the pane
// below, so it draws an edge and a lift of frost to stand apart from it.
//   Label { background: LiquidGlass { variant: OrviaGlassVariant.Clear; shape: "capsule" } }
import QtQuick
import Orvia.platform
import Orvia.theme
import Orvia.glass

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
    // Whether this glass lies on another pane of glass.
    readonly property var environmentValues: verb.Environment.values
    readonly property bool onGlass: verb.environmentValues["glassBelow"] === true
    readonly property bool dark: verb.Environment.colorScheme === "dark"

    Material {
        id: material
        anchors.fill: parent
        kind: Glass.materialKind(verb.variant)
        shape: verb.shape
        radius: verb.radius
        edge: verb.onGlass
        edgeColor: verb.dark ? Qt.rgba(1, 1, 1, 0.3) : Qt.rgba(0, 0, 0, 0.16)
        glassTint: verb.onGlass && verb.tint.a === 0
                   ? (verb.dark ? Qt.rgba(1, 1, 1, 0.1) : Qt.rgba(1, 1, 1, 0.5))
                   : Glass.frostTint(verb.variant, verb.tint)
    }
}
