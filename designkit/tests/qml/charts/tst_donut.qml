// The donut: arcs, shares, the centre, ring and legend hover, and what it
// reports.
import QtQuick
import QtTest
import Orvia

TestCase {
    id: test
    name: "Donut"
    when: windowShown
    visible: true
    width: 400
    height: 300

    ThemedDonut {
        id: donut
        slices: [Charts.item("Paid", 64), Charts.item("Due", 22), Charts.item("Overdue", 14)]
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
        donut.slices = [Charts.item("Paid", 64), Charts.item("Due", 22), Charts.item("Overdue", 14)]
        donut.centerText = ""
        donut.centerSubtext = ""
        donut.hovered = undefined
        mouseMove(test, 390, 290)
    }

    function test_sharesAndSummary() {
        compare(Charts.sharePercent(64, donut.total), 64)
        compare(donut.Accessible.name, "Breakdown")
        compare(donut.Accessible.description, "Paid 64 percent, Due 22 percent, Overdue 14 percent")
        donut.centerText = "$100"
        donut.centerSubtext = "Invoices"
        compare(donut.Accessible.name, "Invoices")
        compare(donut.Accessible.description,
                "Paid 64 percent, Due 22 percent, Overdue 14 percent, total $100")
        donut.slices = []
        compare(donut.Accessible.description, "no data")
    }

    function test_paletteWrapsAfterItsColours() {
        const n = Charts.palette(donut.dark).length
        const s = []
        for (let i = 0; i <= n; ++i) s.push(Charts.item("s" + i, 1))
        donut.slices = s
        compare(donut.sliceColor(n), donut.sliceColor(0))
        compare(donut.sliceColor(0), AppTheme.chartPalette(donut.dark)[0])
        // Under the default blue accent too, no two slices of a turn of the
        // palette share a colour.
        for (let i = 0; i < n; ++i)
            for (let j = i + 1; j < n; ++j)
                verify(!Qt.colorEqual(donut.sliceColor(i), donut.sliceColor(j)), i + " and " + j)
    }

    function test_ringHoverShowsTheSliceInTheCentre() {
        donut.centerText = "$100"
        const ring = findChild(donut, "donut.ring")
        mouseMove(ring, 55, 10)
        tryCompare(donut, "hovered", "Paid")
        compare(findChild(donut, "donut.centerText").text, "64")
        compare(findChild(donut, "donut.centerSubtext").text, "Paid")
        tryCompare(findChild(donut, "donut.legend.Due"), "opacity", donut.style.dimmedOpacity)
        mouseMove(ring, 55, 55)   // the centre hole
        tryCompare(donut, "hovered", undefined)
        compare(findChild(donut, "donut.centerText").text, "$100")
    }

    function test_legendHover() {
        const row = findChild(donut, "donut.legend.Overdue")
        verify(row)
        // Hover only once the column has placed its rows.
        const due = findChild(donut, "donut.legend.Due")
        tryVerify(() => row.y >= due.y + due.height)
        mouseMove(row, 3, row.height / 2)
        tryCompare(donut, "hovered", "Overdue")
        compare(findChild(donut, "donut.centerText").text, "14")
        tryCompare(findChild(donut, "donut.legend.Paid"), "opacity", donut.style.dimmedOpacity)
        mouseMove(test, 390, 290)
        tryCompare(donut, "hovered", undefined)
    }
}
