// The living graph: a force-directed layout that keeps moving, curved
// gradient edges with flow particles, cluster colours by group. Hovering
// focuses a node's neighbourhood, a click selects (a second click on the
// selected node deselects), a drag grabs a node.
import QtQuick
import Orvia.platform
import Orvia.theme
import Orvia.glass
import Orvia.charts

Item {
    id: graph

    // { id, label, group, weight, color } maps. Default none ("No data").
    property var nodes: []
    // { from, to, weight } maps. Default none.
    property var edges: []
    // { repulsion, springLength, attraction, gravity, idleEnergy,
    // fastRepulsion }; default ({}) (every dial at its default).
    property var physics: ({})
    // { edgeCurvature, glow, flow, flowSpeed, labels, autoLOD }; default ({}).
    property var options: ({})
    // Frame timings, written every frame when set. Default null.
    property ForceGraphStats stats: null
    readonly property string selectedId: canvas.selectedId
    readonly property string hoverId: canvas.hoverId
    readonly property ForceGraphCanvas canvas: canvas

    // After every click on a node, with the node's map.
    signal select(var node)

    readonly property glassWidgetStyle style: Glass.resolve(graph.Environment.glassWidgetStyle,
                                                            graph.ForegroundStyle.primary,
                                                            graph.ForegroundStyle.secondary)
    readonly property bool dark: graph.Environment.colorScheme === "dark"
    // Reading `accent` keeps the palette current when the theme's colours change.
    readonly property var chartColors: AppTheme.accent.valid ? Charts.palette(graph.dark) : Charts.palette(graph.dark)

    // Width as offered; fills the height it is given (360 when unsized).
    implicitHeight: 360
    Accessible.role: Accessible.Graphic
    Accessible.name: "Node graph"
    Accessible.description: canvas.accessibleSummary

    Text {
        anchors.centerIn: parent
        visible: canvas.empty
        text: "No data"
        font.pixelSize: TextStyles.caption
        color: graph.style.secondaryLabel
    }

    ForceGraphCanvas {
        id: canvas

        anchors.fill: parent
        nodes: graph.nodes
        edges: graph.edges
        physics: graph.physics
        options: graph.options
        stats: graph.stats
        palette: graph.chartColors
        labelColor: graph.style.label
        secondaryLabelColor: graph.style.secondaryLabel
        dimmedOpacity: graph.style.dimmedOpacity
        onSelect: node => graph.select(node)
    }
}
