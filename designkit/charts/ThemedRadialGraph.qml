// A calm relationship graph: hubs in the centre, the other nodes on the
// rings their callers give, straight links; nothing moves.
import QtQuick
import Orvia.platform
import Orvia.theme
import Orvia.glass
import Orvia.charts

RadialGraphCanvas {
    id: graph

    readonly property glassWidgetStyle style: Glass.resolve(graph.Environment.glassWidgetStyle,
                                                            graph.ForegroundStyle.primary,
                                                            graph.ForegroundStyle.secondary)
    readonly property bool dark: graph.Environment.colorScheme === "dark"

    // Width as offered; height default 200.
    implicitHeight: 200
    accent: Charts.accentColor(AppTheme.accentColor, graph.dark)
    danger: Charts.dangerColor(AppTheme.dangerHex, graph.dark)
    labelColor: graph.style.label
    secondaryLabelColor: graph.style.secondaryLabel
    Accessible.role: Accessible.Graphic
    Accessible.name: graph.accessibleLabel
    Accessible.description: graph.accessibleValue
}
