// The heatmap: intensities, value texts, the no-data tile, the hover ring and
// readout, and what each tile reports.
import QtQuick
import QtTest
import Orvia

TestCase {
    id: test
    name: "Heatmap"
    when: windowShown
    visible: true
    width: 400
    height: 300

    ThemedHeatmap {
        id: heat
        rows: ["Mon", "Tue"]
        columns: ["09", "12", "15"]
        cells: [[1, 4, 2], [3, null, 5]]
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
        heat.color = undefined
        heat.hoveredRow = -1
        heat.hoveredColumn = -1
        mouseMove(test, 390, 290)
    }

    function test_tiles() {
        compare(heat.scaleMax, 5)
        const four = findChild(heat, "heatmap.cell.0.1")
        fuzzyCompare(four.intensity, 0.832, 1e-9)
        compare(four.Accessible.name, "Mon, 12")
        compare(four.Accessible.description, "4")
        const empty = findChild(heat, "heatmap.cell.1.1")
        compare(empty.present, false)
        compare(empty.color, heat.style.track)
        compare(empty.Accessible.description, "no data")
    }

    function test_baseColourRule() {
        compare(heat.baseColor, Charts.dangerColor(AppTheme.dangerHex, heat.dark))
        heat.color = "blue"
        compare(heat.baseColor, Qt.color("blue"))
    }

    function test_hoverRingAndReadout() {
        const cell = findChild(heat, "heatmap.cell.1.2")
        mouseMove(cell, cell.width / 2, cell.height / 2)
        tryCompare(heat, "hoveredRow", 1)
        compare(heat.hoveredColumn, 2)
        compare(findChild(heat, "heatmap.readout").text, "Tue \u00b7 15 = 5")
        tryCompare(findChild(heat, "heatmap.ring.1.2"), "opacity", 1)
        const empty = findChild(heat, "heatmap.cell.1.1")
        mouseMove(empty, empty.width / 2, empty.height / 2)
        tryCompare(heat, "hoveredColumn", 1)
        compare(heat.readout, "")
        compare(findChild(heat, "heatmap.ring.1.1").opacity, 0)
        mouseMove(test, 390, 290)
        tryCompare(heat, "hoveredRow", -1)
    }
}
