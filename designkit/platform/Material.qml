// A blur material (frosted glass): the window's blurred backdrop seen
// through the item's shape, tinted for the colour scheme, in one draw. With
// reduce transparency, under the software renderer, or without a backdrop in
// the environment, it is a plain tinted fill.
import QtQuick
import Orvia.platform

Item {
    id: material

    // "ultraThin", "thin", "regular" (default), "thick" or "ultraThick".
    property string kind: "regular"
    // Corner radius in points. Default 12. Capsules and circles ignore it.
    property real radius: 12
    // "roundedRect" (default), "capsule" (half the shorter side as radius) or
    // "circle" (the largest circle centred in the item).
    property string shape: "roundedRect"
    // Draw the hairline edge that separates glass from glass. Default true.
    property bool edge: true
    // A colour laid over the frost at its own alpha; default transparent.
    property color glassTint: "transparent"

    readonly property bool dark: Environment.colorScheme === "dark"
    readonly property var environmentValues: material.Environment.values
    readonly property MaterialBackdrop backdrop: environmentValues["materialBackdrop"] ?? null
    readonly property bool blurred: backdrop !== null && backdrop.effective
                                    && !Appearance.reduceTransparency

    // Tint opacity over the blur, by kind; the fallback fill is near-opaque.
    readonly property real tintOpacity: {
        const table = { ultraThin: 0.28, thin: 0.45, regular: 0.62, thick: 0.78, ultraThick: 0.88 }
        return table[kind] !== undefined ? table[kind] : table.regular
    }
    readonly property color tint: dark ? Qt.rgba(0.16, 0.16, 0.17, 1) : Qt.rgba(0.97, 0.97, 0.98, 1)
    // The edge's colour; default white at 0.14 (dark) or 0.55 (light).
    property color edgeColor: dark ? Qt.rgba(1, 1, 1, 0.14) : Qt.rgba(1, 1, 1, 0.55)
    // The corner radius the shape really has.
    readonly property real effectiveRadius: shape === "roundedRect"
                                            ? Math.max(0, Math.min(radius, width / 2, height / 2))
                                            : Math.min(width, height) / 2

    // Where this item sits on the backdrop, refreshed each frame while
    // anything animates (mapToItem is not a binding).
    property rect backdropRect: Qt.rect(0, 0, width, height)
    function updateBackdropRect() {
        if (!backdrop) return
        const p = material.mapToItem(backdrop, 0, 0)
        const r = Qt.rect(p.x, p.y, width, height)
        if (r.x !== backdropRect.x || r.y !== backdropRect.y || r.width !== backdropRect.width
                || r.height !== backdropRect.height)
            backdropRect = r
    }
    function premultiplied(c: color, alpha: real): vector4d {
        const a = Math.max(0, Math.min(1, c.a * alpha))
        return Qt.vector4d(c.r * a, c.g * a, c.b * a, a)
    }
    onWidthChanged: updateBackdropRect()
    onHeightChanged: updateBackdropRect()
    onXChanged: updateBackdropRect()
    onYChanged: updateBackdropRect()
    onBackdropChanged: updateBackdropRect()
    Component.onCompleted: updateBackdropRect()
    Connections {
        target: material.Window.window
        enabled: material.blurred
        function onAfterAnimating() { material.updateBackdropRect() }
    }

    ShaderEffect {
        id: glass
        anchors.fill: parent
        visible: material.blurred
        property variant source: material.blurred ? material.backdrop.blurred : null
        property vector4d sampleRect: {
            const b = material.backdrop
            const w = b ? Math.max(1, b.width) : 1
            const h = b ? Math.max(1, b.height) : 1
            const r = material.backdropRect
            return Qt.vector4d(r.x / w, r.y / h, r.width / w, r.height / h)
        }
        property vector2d itemSize: Qt.vector2d(width, height)
        property vector2d halfShape: material.shape === "circle"
                                     ? Qt.vector2d(Math.min(width, height) / 2, Math.min(width, height) / 2)
                                     : Qt.vector2d(width / 2, height / 2)
        property real radius: material.effectiveRadius
        property real edgeWidth: material.edge ? 1 : 0
        property vector4d fill: material.premultiplied(material.tint, material.tintOpacity)
        property vector4d tint: material.premultiplied(material.glassTint, 1)
        property vector4d edgeColor: material.premultiplied(material.edgeColor, 1)
        fragmentShader: "qrc:/qt/qml/Orvia/platform/shaders/material.frag.qsb"
    }

    // The fallback: the scheme's fill, the caller's tint and the edge.
    Rectangle {
        anchors.centerIn: parent
        visible: !material.blurred
        width: material.shape === "circle" ? Math.min(parent.width, parent.height) : parent.width
        height: material.shape === "circle" ? width : parent.height
        radius: material.effectiveRadius
        antialiasing: true
        color: Qt.rgba(material.tint.r, material.tint.g, material.tint.b, 0.96)
        border.width: material.edge ? 1 : 0
        border.color: material.edgeColor

        Rectangle {
            anchors.fill: parent
            visible: material.glassTint.a > 0
            radius: parent.radius
            antialiasing: true
            color: material.glassTint
        }
    }
}
