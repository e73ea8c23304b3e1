// Names and summaries as the catalogue shows them; code samples in our QML.
#include "chartspecs.h"

namespace orvia {

namespace {
ComponentSpec spec(const char* name, const char* summary, const char* code, double height, const char* preview) {
    return ComponentSpec::fromUtf8(name, ComponentCategory::Charts, summary, code, height, true, preview);
}
}  // namespace

const QList<ComponentSpec>& sparklineSpecs() {
    static const QList<ComponentSpec> specs{
        spec("ThemedSparkline", "Inline trend line for KPI cards and rows.",
             "ThemedSparkline { values: [3, 5, 4, 8, 6, 9]; lineColor: Charts.systemColor(\"teal\", dark) }", 170,
             "qrc:/qt/qml/Orvia/charts/previews/SparklinePreview.qml"),
    };
    return specs;
}

const QList<ComponentSpec>& donutSpecs() {
    static const QList<ComponentSpec> specs{
        spec("ThemedDonut", "Donut breakdown with themed slice colors.",
             "ThemedDonut {\n"
             "    slices: [Charts.item(\"Paid\", 64), Charts.item(\"Due\", 22), Charts.item(\"Overdue\", 14)]\n"
             "}",
             170, "qrc:/qt/qml/Orvia/charts/previews/DonutPreview.qml"),
    };
    return specs;
}

const QList<ComponentSpec>& barListSpecs() {
    static const QList<ComponentSpec> specs{
        spec("ThemedBarList",
             "Labeled horizontal bars \u2014 the 'top N' list chart. Hover isolates a row; valueFormat formats the "
             "trailing value.",
             "ThemedBarList {\n"
             "    items: [Charts.item(\"May\", 34), Charts.item(\"Jun\", 58), Charts.item(\"Jul\", 82)]\n"
             "    valueFormat: v => \"\u00a3\" + Math.trunc(v) + \"k\"\n"
             "}",
             170, "qrc:/qt/qml/Orvia/charts/previews/BarListPreview.qml"),
    };
    return specs;
}

const QList<ComponentSpec>& heatmapSpecs() {
    static const QList<ComponentSpec> specs{
        spec("ThemedHeatmap",
             "Labelled row \u00d7 column intensity matrix (nil cell = no data). Cell hover ring + readout; "
             "columnLabel formats headers.",
             "ThemedHeatmap {\n"
             "    rows: [\"Mon\", \"Tue\"]\n"
             "    columns: [\"09\", \"12\", \"15\"]\n"
             "    cells: [[1, 4, 2], [3, null, 5]]\n"
             "}",
             150, "qrc:/qt/qml/Orvia/charts/previews/HeatmapPreview.qml"),
    };
    return specs;
}

const QList<ComponentSpec>& stackedBarsSpecs() {
    static const QList<ComponentSpec> specs{
        spec("ThemedStackedBars",
             "Composition over time: columns of stacked series. Column hover isolates + glass tooltip capsule; "
             "series colours optional (\u2192 palette); valueFormat formats the axis and tooltip "
             "(ThemedStackedBars.compact is the k/M formatter).",
             "ThemedStackedBars {\n"
             "    columns: [Charts.stackedColumn(\"may\", \"May\", { \"in\": 34, \"out\": 12 })]\n"
             "    series: [Charts.stackedSeries(\"in\", \"Income\"), Charts.stackedSeries(\"out\", \"Spend\")]\n"
             "    valueFormat: Charts.compact\n"
             "}",
             230, "qrc:/qt/qml/Orvia/charts/previews/StackedBarsPreview.qml"),
    };
    return specs;
}

const QList<ComponentSpec>& calendarHeatmapSpecs() {
    static const QList<ComponentSpec> specs{
        spec("ThemedCalendarHeatmap",
             "The contributions calendar: a square per day, weeks as columns, month marks; hover for the day's "
             "lines, click to select (ISO yyyy-MM-dd). Equatable on its data \u2014 gate with .equatable(). The host "
             "measures availableWidth; the grid never self-measures.",
             "ThemedCalendarHeatmap { days: days; end: new Date(); availableWidth: width\n"
             "                        onSelectedChanged: selectedDay = selected }",
             190, "qrc:/qt/qml/Orvia/charts/previews/CalendarHeatmapPreview.qml"),
    };
    return specs;
}

const QList<ComponentSpec>& radialGraphSpecs() {
    static const QList<ComponentSpec> specs{
        spec("ThemedRadialGraph",
             "Fixed hub \u2192 spoke rings (ring 0 = centre). Calm and static \u2014 use ThemedForceGraph for a "
             "living layout.",
             "ThemedRadialGraph { nodes: [{ id: \"hub\", label: \"Agent\", ring: 0 },\n"
             "                            { id: \"a\", label: \"Search\", ring: 1 }]\n"
             "                    edges: [{ from: \"hub\", to: \"a\" }] }",
             230, "qrc:/qt/qml/Orvia/charts/previews/RadialGraphPreview.qml"),
    };
    return specs;
}

const QList<ComponentSpec>& forceGraphSpecs() {
    static const QList<ComponentSpec> specs{
        spec("ThemedForceGraph",
             "The living graph: force-directed layout, curved gradient edges, flow particles, cluster colours by "
             "group. Hover focuses a neighbourhood, click selects, drag grabs a node. ForceGraphPhysics + "
             "ForceGraphOptions dial it (autoLOD sheds flourishes at size); ForceGraphStats collects timings. "
             "PatternRoom: Force Graph \u203a Tune / \u203a Stress.",
             "ThemedForceGraph { nodes: nodes; edges: edges\n"
             "                 physics: ({ repulsion: 1.2, springLength: 95 })\n"
             "                 options: ({ edgeCurvature: 0.18, glow: 0.6, flow: true })\n"
             "                 height: 360; stats: stats; onSelect: node => select(node) }",
             260, "qrc:/qt/qml/Orvia/charts/previews/ForceGraphPreview.qml"),
    };
    return specs;
}

const QList<ComponentSpec>& galleryAndCyclingSpecs() {
    static const QList<ComponentSpec> specs{
        spec("ThemedChartGallery",
             "Every chart at once with sample data, in the active palette \u2014 drop it in a preview or a debug "
             "menu. PatternRoom: Charts & Tables \u203a Gallery.",
             "ThemedChartGallery {}", 170, nullptr),
        spec("chartColorCycling()",
             "Opt-in time-rotating categorical colours for every Themed* chart in a subtree (CyclingPalette): each "
             "series at a distinct hue, a per-chart cycleSeed keeps siblings apart, explicit colours still win. "
             "Off = the static theme palette.",
             "Column { ThemedDonut { slices: slices } ThemedBarList { items: items; cycleSeed: 1 }\n"
             "    ChartColorCycling.enabled: isOn; ChartColorCycling.period: 34 }",
             170, "qrc:/qt/qml/Orvia/charts/previews/ChartColorCyclingPreview.qml"),
    };
    return specs;
}

}  // namespace orvia
