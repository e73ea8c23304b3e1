// The bar list: bar widths against the scale, the empty text, the colour
// rule, hover isolation (also when the next row's enter comes first) and
// what each row reports.
import QtQuick
import QtTest
import Orvia

TestCase {
    id: test
    name: "BarList"
    when: windowShown
    visible: true
    width: 400
    height: 300

    ThemedBarList {
        id: bars
        width: 300
        items: [Charts.item("May", 34), Charts.item("Jun", 58), Charts.item("Jul", 82)]
    }
    Item {
        id: cycling
        y: 150
        width: 300
        height: 100
        ChartColorCycling.enabled: false
        ThemedBarList {
            id: cycled
            width: 300
            items: [Charts.item("Solo", 5)]
            cycleSeed: 3
        }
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
        bars.items = [Charts.item("May", 34), Charts.item("Jun", 58), Charts.item("Jul", 82)]
        bars.maxValue = undefined
        bars.barColor = undefined
        bars.valueFormat = null
        bars.hovered = undefined
        cycling.ChartColorCycling.enabled = false
        mouseMove(test, 390, 290)
    }

    function test_barsScaleToTheLargestValue() {
        const track = findChild(bars, "barList.bar.Jul")
        const full = findChild(bars, "barList.fill.Jul")
        const first = findChild(bars, "barList.fill.May")
        verify(track.width > 100)
        compare(full.width, track.width)
        fuzzyCompare(first.width, track.width * 34 / 82, 0.001)
    }

    function test_maximumFloorsAndOverflows() {
        bars.maxValue = 41
        const track = findChild(bars, "barList.bar.Jul")
        fuzzyCompare(findChild(bars, "barList.fill.Jul").width, track.width * 2, 0.001)
        bars.maxValue = 0
        verify(findChild(bars, "barList.fill.May").width > track.width * 1000)
        bars.maxValue = undefined
        bars.items = [Charts.item("a", 0), Charts.item("b", -4)]
        compare(findChild(bars, "barList.fill.a").width, 2)
        compare(findChild(bars, "barList.fill.b").width, 2)
    }

    function test_noItemsSaysNoData() {
        bars.items = []
        waitForRendering(bars)
        let shown = null
        for (let i = 0; i < bars.children.length; ++i) {
            const c = bars.children[i]
            if (c.visible && c.text !== undefined) shown = c
        }
        verify(shown)
        compare(shown.text, "No data")
        compare(shown.color, bars.style.secondaryLabel)
    }

    function test_valueTextsAndFormat() {
        compare(findChild(bars, "barList.value.Jun").text, "58")
        bars.valueFormat = v => "\u00a3" + Math.trunc(v) + "k"
        compare(findChild(bars, "barList.value.Jun").text, "\u00a358k")
        compare(findChild(bars, "barList.row.Jun").Accessible.name, "Jun, \u00a358k")
        bars.items = [Charts.item("pi", 3.14159)]
        bars.valueFormat = null
        compare(findChild(bars, "barList.value.pi").text, "3.1")
    }

    function test_colourRule() {
        const accent = Charts.accentColor(AppTheme.accentColor, bars.dark)
        compare(findChild(bars, "barList.fill.May").color, accent)
        bars.barColor = "red"
        compare(findChild(bars, "barList.fill.May").color, Qt.color("red"))
        bars.items = [Charts.item("own", 3, "green"), Charts.item("other", 2)]
        compare(findChild(bars, "barList.fill.own").color, Qt.color("green"))
        compare(findChild(bars, "barList.fill.other").color, Qt.color("red"))
    }

    function test_cyclingSingleItemHasNoIndexOffset() {
        cycling.ChartColorCycling.enabled = true
        const phase = cycled.phase
        verify(typeof phase === "number")
        const fill = findChild(cycled, "barList.fill.Solo")
        const palette = Charts.color(undefined, undefined, phase, 3, 0, 1, "black")
        compare(fill.color, palette)
    }

    function test_hoverIsolatesARow() {
        const may = findChild(bars, "barList.row.May")
        const jun = findChild(bars, "barList.row.Jun")
        mouseMove(may, 10, may.height / 2)
        tryCompare(bars, "hovered", "May")
        tryCompare(jun, "opacity", bars.style.dimmedOpacity)
        tryCompare(may, "opacity", 1)
        compare(findChild(bars, "barList.value.May").font.weight, Font.DemiBold)
        compare(findChild(bars, "barList.value.Jun").font.weight, Font.Normal)
        mouseMove(test, 390, 290)
        tryCompare(bars, "hovered", undefined)
        tryCompare(jun, "opacity", 1)
    }

    function test_enterBeforeExitKeepsTheNewRow() {
        // The row handlers' own rule: an exit clears only its own id.
        bars.hovered = "Jun"
        const may = findChild(bars, "barList.row.May")
        mouseMove(may, 10, may.height / 2)
        tryCompare(bars, "hovered", "May")
        bars.hovered = "Jul"   // the next row's enter arrives first
        mouseMove(test, 390, 290)
        compare(bars.hovered, "Jul")
    }
}
