// 2,000 nodes and 3,000 edges at 1200 × 800: the batched drawing, with the
// neighbourhood of n0 in focus.
import QtQuick
import Orvia

Item {
    width: 1200
    height: 800

    ThemedForceGraph {
        id: graph

        anchors.fill: parent
        nodes: ForceGraphSamples.stressNodes(2000, 3000, 6)
        edges: ForceGraphSamples.stressEdges(2000, 3000, 6)
    }

    Component.onCompleted: graph.canvas.hoverNode("n0")
}
