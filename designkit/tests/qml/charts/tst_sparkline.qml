// The sparkline: its colour rule and summary, and the column reduction of
// a long series.
import QtQuick
import QtTest
import Orvia

TestCase {
    id: test
    name: "Sparkline"
    when: windowShown
    visible: true
    width: 400
    height: 200

    ThemedSparkline {
        id: line
        width: 220
        height: 44
        values: [3, 5, 4, 8, 6, 9]
    }
    Item {
        id: cycling
        y: 60
        width: 220
        height: 44
        ChartColorCycling.enabled: false
        ThemedSparkline {
            id: cycled
            anchors.fill: parent
            values: [1, 2]
            cycleSeed: 1
        }
    }

    function cleanup() {
        line.values = [3, 5, 4, 8, 6, 9]
        line.lineColor = undefined
        cycling.ChartColorCycling.enabled = false
    }

    function test_summary() {
        compare(line.Accessible.name, "Trend line")
        compare(line.Accessible.description, "6 points, latest 9, range 3 to 9, rising")
        line.values = [5]
        compare(line.Accessible.description, "no data")
    }

    function test_colourRule() {
        compare(line.color, Charts.accentColor(AppTheme.accentColor, line.dark))
        line.lineColor = "teal"
        compare(line.color, Qt.color("teal"))
        cycling.ChartColorCycling.enabled = true
        const phase = cycling.ChartColorCycling.phase
        compare(cycled.color, Charts.color(undefined, undefined, phase, 1, 0, 1, "black"))
    }

    function test_longSeriesIsReducedPerColumn() {
        const v = []
        for (let i = 0; i < 100000; ++i) v.push(Math.sin(i / 50))
        line.values = v
        verify(line.drawnPoints <= 4 * Math.ceil(220 * Screen.devicePixelRatio))
        verify(line.drawnPoints > 200)
        compare(line.Accessible.description.indexOf("100000 points"), 0)
    }
}
