// An inline trend line for KPI cards and table rows: the series across the
// whole box, lowest value at the bottom edge, highest at the top, with a
// soft fill under it and a dot on the last point. No axes, no interaction.
import QtQuick
import Orvia.platform
import Orvia.theme
import Orvia.charts

SparklineCanvas {
    id: sparkline

    // Colour of line, fill and dot; default undefined (automatic: cycling
    // palette while chart colours cycle, else the theme accent).
    property var lineColor: undefined
    // Offsets the cycling palette's hue; default 0.
    property int cycleSeed: 0

    readonly property bool dark: sparkline.Environment.colorScheme === "dark"
    readonly property var environmentValues: sparkline.Environment.values

    color: Charts.color(sparkline.lineColor, undefined, sparkline.environmentValues.chartColorCyclePhase,
                        sparkline.cycleSeed, 0, 1, Charts.accentColor(AppTheme.accentColor, sparkline.dark))
    Accessible.role: Accessible.Graphic
    Accessible.name: "Trend line"
    Accessible.description: Charts.sparklineSummary(sparkline.values)
}
