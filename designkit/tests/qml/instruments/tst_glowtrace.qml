// The glow trace: accessibility value from the newest values, the grid in
// the first series' colour, and nothing breaks on odd input.
import QtQuick
import QtTest
import Orvia
import "../looks.js" as Looks

TestCase {
    name: "GlowTrace"
    when: windowShown
    visible: true
    width: 300
    height: 140

    Rectangle { id: back; anchors.fill: parent; color: "black" }
    GlowTrace {
        id: trace
        x: 10; y: 10; width: 280; height: 120
        capacity: 14
        series: [
            { name: "Load", values: [0.4, 0.55, 0.5, 0.72, 0.6, 0.85, 0.7, 0.78, 0.66, 0.74], color: "lime" },
            { name: "Kernel", values: [0.1, 0.18, 0.12, 0.25, 0.2, 0.3, 0.22, 0.26, 0.2, 0.24], color: "red" },
        ]
    }

    function cleanup() {
        Appearance.preferredScheme = ""
        Appearance.increasedContrast = false
    }

    function test_trace_data() { return Looks.all() }
    function test_trace(data) {
        Appearance.preferredScheme = data.scheme
        Appearance.increasedContrast = data.increased
        compare(trace.valueText, "Load latest 0.74, Kernel latest 0.24")
        compare(trace.Accessible.name, "Trace")
        compare(trace.gridColor, Qt.color("lime"))
        waitForRendering(trace)
        const image = grabImage(trace)
        // The newest Load value (0.74) sits at the right edge: the caret.
        const caret = image.pixel(278, Math.round(120 - 120 * 0.74))
        verify(caret.r > 0.8 && caret.g > 0.8, "caret " + caret)
    }

    function test_oddSeries() {
        const old = trace.series
        trace.series = [{ name: "", values: [5] }]
        compare(trace.valueText, "latest 5")
        trace.series = []
        compare(trace.valueText, "")
        trace.series = [{ name: "x", values: [NaN, Infinity, -Infinity, 1e308] }]
        trace.rangeFrom = 1
        trace.rangeTo = 1
        trace.gridColumns = -4
        waitForRendering(trace)
        trace.series = old
        trace.rangeFrom = 0
        trace.rangeTo = 1
        trace.gridColumns = 12
    }
}
