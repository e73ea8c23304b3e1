// The catalogue's force graph with the pointer over n1: its neighbourhood
// lit, the rest dimmed, the callout above it.
import QtQuick
import Orvia

Item {
    width: 520
    height: 230

    ForceGraphPreview {
        id: preview

        anchors.fill: parent
    }

    Component.onCompleted: preview.forceGraph.canvas.hoverNode("n1")
}
