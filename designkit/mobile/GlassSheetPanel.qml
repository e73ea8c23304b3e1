// The map-style bottom panel: a grabber capsule over the caller's content on
// a rounded slab of regular glass. It takes the full width offered; content
// narrower than that sits at the leading edge, with the grabber centred over
// it. The grabber is a cue only: the panel has no gesture.
//   GlassSheetPanel { width: 300; Text { text: "Sheet content" } }
import QtQuick
import Orvia.platform
import Orvia.theme
import Orvia.glass

Item {
    id: panel

    // Corner radius of the slab; default 30.
    property real cornerRadius: 30
    // Default true.
    property bool showsGrabber: true
    // The content: its first item, placed at the leading edge.
    default property alias content: holder.data

    readonly property Item first: holder.children.length > 0 ? holder.children[0] : null
    // Where the content starts: 16 below the top without a grabber, else
    // 8 + 5 + 14 (the grabber's padding, itself and the gap).
    readonly property real contentTop: showsGrabber ? 27 : 16
    readonly property real columnWidth: Math.max(showsGrabber ? 40 : 0, holder.childrenRect.width)

    implicitWidth: Math.max(showsGrabber ? 40 : 0, first ? first.implicitWidth : 0) + 32
    implicitHeight: contentTop + holder.childrenRect.height + 16

    LiquidGlass {
        anchors.fill: parent
        radius: panel.cornerRadius
    }

    Rectangle {
        objectName: "grabber"
        visible: panel.showsGrabber
        x: 16 + (panel.columnWidth - width) / 2
        y: 8
        width: 40
        height: 5
        radius: 2.5
        antialiasing: true
        color: Glass.opacity(panel.ForegroundStyle.primary, 0.28)
        Accessible.ignored: true
    }

    Item {
        id: holder
        objectName: "content"
        // The glass inside lies on this pane.
        Environment.overrides: ({ glassBelow: true })
        x: 16
        y: panel.contentTop
        width: Math.max(0, panel.width - 32)
        height: childrenRect.height
    }
}
