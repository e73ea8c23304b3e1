// The remainder and skipped sheets over canned answers: their summaries,
// rows and reason chips, and the ways out (Done, Escape, a row's button).
import QtQuick
import QtTest
import Kelvaro.Widgets
import Kelvaro.Diskspace
import KelvaroFixtures

Item {
    id: root
    width: 1100
    height: 750

    DiskSpaceSample {
        id: sample
    }
    RemainderSheet {
        id: remainder
        viewModel: sample.model
    }
    SkippedSheet {
        id: skipped
        list: sample.model.skipped.list
        summary: sample.model.skipped.summary
        chips: sample.model.skipped.chips
        mapped: true
        onCloseRequested: sample.model.skipped.close()
        onOpenFolder: row => sample.model.skipped.openRow(row)
    }

    TestCase {
        name: "ListSheets"
        when: windowShown

        function find(sheet, name) {
            return findChild(sheet.contentItem, name)
        }

        function initTestCase() {
            sample.open()
            tryVerify(() => sample.model.header.hasOverview && sample.model.map.hasLevel && !sample.model.map.loadingLevel)
        }
        function cleanup() {
            sample.model.remainder.close()
            sample.model.skipped.close()
            tryVerify(() => !remainder.visible && !skipped.visible)
        }

        function test_remainderListsWhatIsFolded() {
            sample.model.openMapRemainder("", "all", 2, 6, 1000)
            tryVerify(() => remainder.opened)
            tryCompare(sample.model.remainder.list, "loading", false)
            const rows = find(remainder, "remainderRows")
            tryCompare(rows, "count", 6)
            compare(find(remainder, "sheetSummary").text, "1 KB in all · largest first · 6 of 6 loaded")
            // The rows are made after the count changes.
            tryVerify(() => rows.itemAtIndex(0) !== null && rows.itemAtIndex(1) !== null)
            const folderRow = rows.itemAtIndex(0)
            verify(findChild(folderRow, "openFolderButton").visible)
            verify(!findChild(rows.itemAtIndex(1), "openFolderButton").visible)
            // A click selects and keeps the sheet; opening a folder closes it.
            mouseClick(rows.itemAtIndex(1), 40, 10)
            compare(sample.model.map.selectedKey, "file-7")
            verify(remainder.visible)
            mouseClick(findChild(folderRow, "openFolderButton"))
            tryVerify(() => !remainder.visible)
            compare(sample.model.remainder.list, null)
        }

        function test_remainderEscapeCloses() {
            sample.model.openMapRemainder("", "all", 2, 6, 1000)
            tryVerify(() => remainder.opened)
            keyClick(Qt.Key_Escape)
            tryVerify(() => !remainder.visible)
        }

        function test_skippedByReason() {
            sample.model.skipped.open()
            tryVerify(() => skipped.opened)
            compare(find(skipped, "sheetSummary").text,
                    "1 item could not be read, 2 items excluded. Their size is not in the totals.")
            const rows = find(skipped, "skippedRows")
            tryCompare(rows, "count", 3)
            verify(find(skipped, "reason:").selected)
            verify(!find(skipped, "reasonExplanation").visible)
            tryVerify(() => rows.itemAtIndex(1) !== null && findChild(rows.itemAtIndex(1), "rowName") !== null)
            compare(findChild(rows.itemAtIndex(1), "rowName").text, ".env")
            verify(findChild(rows.itemAtIndex(1), "rowFolder").text.endsWith("/Projects"))
            compare(findChild(rows.itemAtIndex(0), "reasonBadge").text, "No permission")
            mouseClick(find(skipped, "reason:excluded"))
            tryCompare(sample.model.skipped.list, "reason", "excluded")
            verify(find(skipped, "reason:excluded").selected)
            compare(find(skipped, "reasonExplanation").text, "Folders and files listed under Settings › Never Scan.")
            find(skipped, "doneButton").clicked()
            tryVerify(() => !skipped.visible)
            compare(sample.model.skipped.list, null)
        }
    }
}
