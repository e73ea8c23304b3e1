// The themed table's behaviour: empty state, stripes, selection and the
// primary action, hover hand-over, row menus, the header, widths, resizing.
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtTest
import Orvia

TestCase {
    id: testCase
    name: "ThemedTable"
    width: 1000
    height: 500
    when: windowShown
    visible: true

    Component {
        id: textCell
        Text {
            required property var row
            text: row.name
        }
    }
    Component {
        id: tableComponent
        ThemedTable {
            width: 900
            height: 400
            columns: [
                TableCol { title: "Address"; width: 200; cell: textCell },
                TableCol { title: "Region"; cell: textCell },
                TableCol { title: ""; cell: textCell }
            ]
        }
    }
    Component {
        id: menuComponent
        Menu {
            required property var row
            objectName: "menu-" + row.id
            MenuItem { text: "Reveal" }
        }
    }

    function fiveRows() {
        const rows = []
        for (let i = 0; i < 5; ++i) rows.push({ id: i + 10, name: "Row " + i })
        return rows
    }
    function make(props) {
        const table = createTemporaryObject(tableComponent, testCase, props || {})
        verify(table)
        waitForRendering(table)
        // The list makes its rows when it is next polished.
        const last = Math.min(table.count, 5) - 1
        if (last >= 0) tryVerify(() => findChild(table, "row-" + last) !== null)
        return table
    }

    function test_emptyShowsTrayAndNoRows() {
        const table = make({ rows: [] })
        const empty = findChild(table, "emptyState")
        verify(empty.visible)
        compare(empty.children[0].name, "tray")
        compare(empty.children[1].text, "No rows")
        compare(table.count, 0)
        compare(findChild(table, "row-0"), null)
    }

    function test_stripesOnRowsOneAndThree() {
        const table = make({ rows: fiveRows(), striped: true, selectable: false })
        for (let i = 0; i < 5; ++i) {
            const row = findChild(table, "row-" + i)
            const striped = i % 2 === 1
            compare(Qt.colorEqual(row.children[0].color, table.style.rowStripe), striped, "row " + i)
            compare(row.separated, false)
        }
    }

    function test_separatorsBetweenRowsOnly() {
        const table = make({ rows: fiveRows() })
        verify(findChild(table, "row-0").separated)
        verify(!findChild(table, "row-4").separated)
        const single = make({ rows: [{ id: 1, name: "One" }] })
        verify(!findChild(single, "row-0").separated)
    }

    function test_clickSelectsAndActsEveryTime() {
        let calls = []
        const table = make({ rows: fiveRows(), primaryAction: row => calls.push(row.id) })
        const row = findChild(table, "row-1")
        mouseClick(row, 50, row.height / 2)
        compare(table.selection, 11)
        mouseClick(row, 50, row.height / 2)
        compare(table.selection, 11)
        compare(calls, [11, 11])
        verify(row.selected)
    }

    function test_withoutSelectionClickStillActs() {
        let calls = 0
        const table = make({ rows: fiveRows(), selectable: false, primaryAction: () => calls++ })
        const row = findChild(table, "row-2")
        mouseClick(row, 50, row.height / 2)
        compare(calls, 1)
        verify(!row.selected)
    }

    function test_hoverSurvivesEnterBeforeLeave() {
        const table = make({ rows: fiveRows() })
        table.hoverRow(10, true)
        table.hoverRow(11, true)
        table.hoverRow(10, false)
        compare(table.hoveredId, 11)
        table.hoverRow(11, false)
        compare(table.hoveredId, undefined)
    }

    function test_rightClickOpensThatRowsMenu() {
        const table = make({ rows: fiveRows(), rowContextMenu: menuComponent })
        const row = findChild(table, "row-3")
        mouseClick(row, 50, row.height / 2, Qt.RightButton)
        const menu = findChild(row, "menu-13")
        verify(menu)
        tryCompare(menu, "opened", true)
        menu.close()
    }

    function test_rightClickWithoutBuilderOpensNothing() {
        const table = make({ rows: fiveRows() })
        const row = findChild(table, "row-3")
        mouseClick(row, 50, row.height / 2, Qt.RightButton)
        compare(table.selection, undefined)
    }

    function test_headerIsOneUpperCaseElidedLine() {
        const table = make({ rows: fiveRows(), width: 300 })
        table.columns[0].title = "A very long address heading that cannot fit"
        const title = findChild(table, "header-0")
        compare(title.font.capitalization, Font.AllUppercase)
        compare(title.maximumLineCount, 1)
        compare(title.elide, Text.ElideRight)
        tryVerify(() => title.truncated)
    }

    function test_widthsShareOrScroll_data() {
        return [
            { tag: "900", width: 900, scrolls: false, layout: 900, cells: [200, 326, 326] },
            { tag: "400", width: 400, scrolls: true, layout: 508, cells: [200, 130, 130] },
        ]
    }
    function test_widthsShareOrScroll(data) {
        const table = make({ rows: fiveRows(), resizable: true, width: data.width })
        compare(table.widths.needsHorizontalScroll, data.scrolls)
        compare(table.layoutWidth, data.layout)
        compare(table.cellWidths, data.cells)
        compare(findChild(table, "row-0").width, data.layout)
    }

    function test_grabbersResizeAndSaveAtDragEnd() {
        const table = make({ rows: fiveRows(), resizable: true, storageKey: "tst.table" })
        table.columns[0].width = 120
        const key = "themedTable.widths.tst.table"
        UserDefaults.remove(key)
        verify(!findChild(table, "grabber-2").visible)
        const grabber = findChild(table, "grabber-0")
        verify(grabber.visible)
        compare(grabber.Accessible.name, "Resize Address column")
        compare(findChild(table, "grabber-1").Accessible.name, "Resize Region column")
        mousePress(grabber, 5, 5)
        for (let dx = -10; dx >= -100; dx -= 10) mouseMove(grabber, 5 + dx, 5)
        verify(!UserDefaults.contains(key))
        mouseRelease(grabber, 5 - 100, 5)
        compare(table.cellWidths[0], 40)
        compare(UserDefaults.value(key), { "0": 40 })
    }

    function test_doubleClickSavesEvenWithNothingToRemove() {
        const table = make({ rows: fiveRows(), resizable: true, storageKey: "tst.reset" })
        const key = "themedTable.widths.tst.reset"
        UserDefaults.remove(key)
        const grabber = findChild(table, "grabber-1")
        mouseDoubleClickSequence(grabber, 5, 5)
        compare(UserDefaults.value(key), {})
    }

    function test_untitledColumnIsNamedByPosition() {
        const table = make({ rows: fiveRows(), resizable: true })
        compare(table.widths.grabberLabel("", 2), "Resize column 3 column")
    }

    function test_savedWidthsLoadOnShow() {
        UserDefaults.setValue("themedTable.widths.tst.load", { "0": 180, "x": 50 })
        const table = make({ rows: fiveRows(), storageKey: "tst.load" })
        compare(table.cellWidths[0], 180)
    }
}
