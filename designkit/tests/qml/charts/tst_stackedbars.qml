// The stacked bars: axis texts, segment stacking, the tooltip of a hovered
// column, hover isolation and the summary.
import QtQuick
import QtTest
import Orvia

TestCase {
    id: test
    name: "StackedBars"
    when: windowShown
    visible: true
    width: 500
    height: 400

    ThemedStackedBars {
        id: bars
        width: 360
        columns: test.months()
        series: [Charts.stackedSeries("in", "Income"), Charts.stackedSeries("out", "Spend")]
        barAreaHeight: 130
    }

    function months() {
        return [Charts.stackedColumn("may", "May", { "in": 3400, "out": 1200 }),
                Charts.stackedColumn("jun", "Jun", { "in": 5800, "out": 2100 }),
                Charts.stackedColumn("jul", "Jul", { "in": 8200, "out": 2600 })]
    }

    function findChild(item, name) {
        if (!item) return null
        if (item.objectName === name) return item
        for (let i = 0; i < item.children.length; ++i) {
            const found = findChild(item.children[i], name)
            if (found) return found
        }
        return null
    }

    function cleanup() {
        bars.columns = months()
        bars.hovered = undefined
        bars.valueFormat = null
        mouseMove(test, 490, 390)
    }

    function test_summaryAndAxis() {
        compare(bars.Accessible.name, "Stacked bar chart")
        compare(bars.Accessible.description,
                "3 columns, from May to Jul, total 23K, highest Jul at 11K, series: Income, Spend")
        compare(findChild(bars, "stackedBars.axis.0").text, "11K")
        compare(findChild(bars, "stackedBars.axis.4").text, "0")
        bars.columns = []
        compare(bars.Accessible.description, "no data")
        const axis = []
        for (let k = 0; k < 5; ++k) axis.push(findChild(bars, "stackedBars.axis." + k).text)
        compare(axis, ["1", "1", "1", "0", "0"])
    }

    function test_segmentsStackFromTheBottom() {
        const jul = bars.segments(bars.columns[2])
        compare(jul.length, 2)
        fuzzyCompare(jul[0].height + jul[1].height, 130, 0.001)
        fuzzyCompare(jul[0].y + jul[0].height, 130, 0.001)
        fuzzyCompare(jul[1].y + jul[1].height, jul[0].y, 0.001)
        compare(jul[0].color, bars.seriesColors[0])
        // Two series without colours of their own are told apart under the
        // default accent (the running role's blue).
        verify(!Qt.colorEqual(bars.seriesColors[0], bars.seriesColors[1]))
        // A key of no series counts toward the total, draws nothing.
        bars.columns = [Charts.stackedColumn("a", "A", { "in": 1, "ghost": 999 })]
        compare(bars.scaleMax, 1000)
        compare(bars.segments(bars.columns[0]).length, 1)
        compare(bars.segments(bars.columns[0])[0].height, 0.5)
    }

    function test_hoverShowsTheTooltip() {
        const jun = findChild(bars, "stackedBars.column.jun")
        const may = findChild(bars, "stackedBars.column.may")
        mouseMove(jun, jun.width / 2, jun.height - 5)
        tryCompare(bars, "hovered", "jun")
        compare(findChild(bars, "stackedBars.tooltip.title").text, "Jun")
        compare(findChild(bars, "stackedBars.tooltip.total").text, "8K")
        tryCompare(findChild(bars, "stackedBars.tooltip"), "opacity", 1)
        tryCompare(may, "opacity", 0.45)
        mouseMove(test, 490, 390)
        tryCompare(bars, "hovered", undefined)
        tryCompare(findChild(bars, "stackedBars.tooltip"), "opacity", 0)
        tryCompare(may, "opacity", 1)
    }

    function test_formatReachesAxisTooltipAndSummary() {
        bars.valueFormat = v => "$" + Math.round(v)
        compare(findChild(bars, "stackedBars.axis.0").text, "$10800")
        verify(bars.Accessible.description.indexOf("total $23300") > 0)
    }
}
