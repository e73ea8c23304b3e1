// The calendar: columns and squares from the data and the width, levels,
// titles and lines, selection by click, the hover card, and the rebuild
// rule of the end day.
import QtQuick
import QtTest
import Orvia

TestCase {
    id: test
    name: "CalendarHeatmap"
    when: windowShown
    visible: true
    width: 700
    height: 300

    ThemedCalendarHeatmap {
        id: calendar
        end: new Date(2025, 2, 5, 15, 30)
        availableWidth: 560
        days: [
            { date: "2025-03-04", value: 4, lines: ["4 commits"] },
            { date: "2025-03-03", value: 2, lines: ["2 commits"] },
            { date: "2025-03-04", value: 9, lines: ["duplicate"] },
            { date: "2025-01-10", value: 0, lines: [] }
        ]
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
        calendar.selected = undefined
        mouseMove(test, 690, 290)
    }

    function test_cellsAndTexts() {
        const cell = findChild(calendar, "calendarHeatmap.cell.2025-03-04")
        verify(cell)
        compare(cell.Accessible.name, "Tue, Mar 4, 2025")
        // The first of two equal keys wins; both count for the maximum.
        compare(cell.Accessible.description, "4 commits")
        compare(calendar.layout.maximum, 9)
        const empty = findChild(calendar, "calendarHeatmap.cell.2025-03-02")
        verify(empty)
        compare(empty.Accessible.description, "No activity")
        const none = findChild(calendar, "calendarHeatmap.cell.2025-01-10")
        compare(none.Accessible.description, "")
    }

    function test_clickSelectsAndClears() {
        const cell = findChild(calendar, "calendarHeatmap.cell.2025-03-03")
        mouseClick(cell)
        compare(calendar.selected, "2025-03-03")
        mouseClick(cell)
        compare(calendar.selected, undefined)
        const other = findChild(calendar, "calendarHeatmap.cell.2025-03-02")
        mouseClick(cell)
        mouseClick(other)
        compare(calendar.selected, "2025-03-02")
    }

    function test_hoverCard() {
        const cell = findChild(calendar, "calendarHeatmap.cell.2025-03-02")
        mouseMove(cell, 2, 2)
        tryCompare(calendar, "hovered", "2025-03-02")
        const card = calendar.findCell("2025-03-02")
        compare(card.title, "Sun, Mar 2, 2025")
    }

    function test_sameEndDayDoesNotRebuild() {
        const before = calendar.layout.rebuilds
        calendar.end = new Date(2025, 2, 5, 23, 0)
        compare(calendar.layout.rebuilds, before)
        calendar.end = new Date(2025, 2, 6, 1, 0)
        compare(calendar.layout.rebuilds, before + 1)
        calendar.end = new Date(2025, 2, 5, 15, 30)
    }

    function test_strayEarlyKeyIsCapped() {
        const saved = calendar.days
        calendar.days = [{ date: "0001-01-01", value: 1, lines: [] }, { date: "2025-03-04", value: 1, lines: [] }]
        compare(calendar.layout.columns.length, 530)
        calendar.days = saved
    }
}
