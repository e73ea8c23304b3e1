// The catalogue's force graph: the fourteen-node sample, 520 wide.
import QtQuick
import Orvia.charts
import Orvia.charts.previews

Item {
    readonly property ThemedForceGraph forceGraph: graph

    implicitWidth: 520
    implicitHeight: 230

    ThemedForceGraph {
        id: graph

        anchors.centerIn: parent
        width: Math.min(520, parent.width)
        height: 230
        nodes: ForceGraphSamples.previewNodes()
        edges: ForceGraphSamples.previewEdges()
        physics: ForceGraphSamples.previewPhysics()
        options: ForceGraphSamples.previewOptions()
    }
}
