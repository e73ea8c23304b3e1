// A blur material (frosted glass): the window's blurred backdrop seen
// through the item's rounded shape, tinted for the colour scheme. With reduce
// transparency, under the software renderer, or without a backdrop in the
// environment, it is a plain tinted fill.
import QtQuick
import Qt5Compat.GraphicalEffects
import Orvia

Item {
    id: material

    // "ultraThin", "thin", "regular" (default), "thick" or "ultraThick".
    property string kind: "regular"
    // Corner radius in points. Default 12.
    property real radius: 12
    // Draw the hairline edge that separates glass from glass. Default true.
    property bool edge: true

    readonly property bool dark: Environment.colorScheme === "dark"
    readonly property Item backdrop: Environment.values.materialBackdrop ?? null
    readonly property bool blurred: backdrop !== null && backdrop.effective
                                    && !Appearance.reduceTransparency

    // Tint opacity over the blur, by kind; the fallback fill is near-opaque.
    readonly property real tintOpacity: {
        const table = { ultraThin: 0.28, thin: 0.45, regular: 0.62, thick: 0.78, ultraThick: 0.88 }
        return table[kind] !== undefined ? table[kind] : table.regular
    }
    readonly property color tint: dark ? Qt.rgba(0.16, 0.16, 0.17, 1) : Qt.rgba(0.97, 0.97, 0.98, 1)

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

    ShaderEffectSource {
        id: sample
        anchors.fill: parent
        visible: false
        sourceItem: material.blurred ? material.backdrop.blurred : null
        sourceRect: material.backdropRect
    }

    Rectangle {
        id: shape
        anchors.fill: parent
        radius: material.radius
        visible: false
    }

    OpacityMask {
        anchors.fill: parent
        visible: material.blurred
        source: sample
        maskSource: shape
    }

    Rectangle {
        anchors.fill: parent
        radius: material.radius
        color: material.tint
        opacity: material.blurred ? material.tintOpacity : 0.96
    }

    Rectangle {
        anchors.fill: parent
        radius: material.radius
        visible: material.edge
        color: "transparent"
        border.width: 1
        border.color: material.dark ? Qt.rgba(1, 1, 1, 0.14) : Qt.rgba(1, 1, 1, 0.55)
    }
}
