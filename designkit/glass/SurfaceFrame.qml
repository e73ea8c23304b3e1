// What every glass surface is built on: a background behind the content, the
// content padded inside, and the environment the content is dressed in (a
// widget style and, for the control slab, a colour scheme), written on the
// content only so the background keeps the outer environment. The first
// content item fills the padded area.
import QtQuick
import Orvia.platform
import Orvia.glass

Item {
    id: frame

    default property alias content: holder.data
    // Drawn behind the content, filling the frame; default none.
    property Item background: null
    // Default 0; each side defaults to `padding`.
    property real padding: 0
    property real leftPadding: padding
    property real rightPadding: padding
    property real topPadding: padding
    property real bottomPadding: padding
    // The widget style written for the content; undefined writes none.
    property var contentStyle
    // "dark" or "light" to force the content's scheme; "" (default) keeps it.
    property string contentScheme: ""
    // The radius a concentric surface takes inside the nearest container
    // shape (`GlassContainer`, a slab): the container's radius less this
    // frame's margin to it; `concentricFallback` outside any container.
    property real concentricFallback: 0
    readonly property real concentricRadius: {
        // Read again when the frame moves or resizes, and once everything
        // around it is placed.
        const geometry = [frame.placed, frame.x, frame.y, frame.width, frame.height]
        return geometry.length > 0 ? Glass.concentricRadius(frame.Environment.values["glassContainer"], frame,
                                                           frame.concentricFallback)
                                   : frame.concentricFallback
    }
    property bool placed: false
    Component.onCompleted: frame.placed = true

    implicitWidth: holder.implicitWidth + leftPadding + rightPadding
    implicitHeight: holder.implicitHeight + topPadding + bottomPadding

    onBackgroundChanged: {
        if (!background) return
        background.parent = frame
        background.z = -1
        background.anchors.fill = frame
    }

    Item {
        id: holder
        readonly property Item first: holder.children.length > 0 ? holder.children[0] : null
        x: frame.leftPadding
        y: frame.topPadding
        width: Math.max(0, frame.width - frame.leftPadding - frame.rightPadding)
        height: Math.max(0, frame.height - frame.topPadding - frame.bottomPadding)
        implicitWidth: first ? first.implicitWidth : 0
        implicitHeight: first ? first.implicitHeight : 0
        Environment.glassWidgetStyle: frame.contentStyle
        Environment.overrides: frame.contentScheme !== "" ? ({ colorScheme: frame.contentScheme }) : ({})
        onFirstChanged: if (first) first.anchors.fill = holder
    }
}
