// The Trash sheet's phases over canned answers: confirm, keep, run with
// Stop and progress, the report, and the keys.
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
    TrashSheet {
        id: sheet
        viewModel: sample.model
    }

    TestCase {
        name: "TrashSheet"
        when: windowShown

        function find(name) {
            return findChild(sheet.contentItem, name)
        }
        // The report's drawn lines, top to bottom.
        function reportLines(item, into) {
            for (let i = 0; i < item.children.length; ++i) {
                const c = item.children[i]
                if (c.objectName === "reportLine" && c.visible)
                    into.push(c)
                reportLines(c, into)
            }
            return into
        }
        function node(id, name, bytes) {
            return sample.node("dir", id, "/home/sample/" + name, bytes, 3, "code")
        }

        function initTestCase() {
            sample.open()
            tryVerify(() => sample.model.header.hasOverview && !sample.model.map.loadingLevel)
        }
        function cleanup() {
            sample.holdTrash = false
            // A finished run still refreshes the results before it ends; the
            // sheet closes only after that.
            tryVerify(() => !sample.model.trashJob.running)
            sample.model.dismissTrash()
            sample.model.cleanupTray.clear()
        }

        function test_oneItemHasNoStopAndNoKeep() {
            sample.model.confirmTrashNode(node(1, "one", 1500000))
            tryVerify(() => sheet.opened)
            compare(find("trashHeadline").text, "Move this item to the Trash?")
            verify(!find("stopButton").visible)
            verify(find("cancelButton").visible)
            verify(!findChild(find("trashList"), "keepButton").visible)
            sample.holdTrash = true
            find("moveButton").clicked()
            tryVerify(() => sample.model.trashJob.running)
            verify(!find("stopButton").visible)
            verify(!find("cancelButton").enabled)
            compare(find("moveButton").text, "Moving…")
            verify(!find("moveButton").enabled)
            verify(!find("trashProgress").visible)
            keyClick(Qt.Key_Escape)
            verify(sheet.visible)
            sample.releaseTrash()
            tryVerify(() => sample.model.trashJob.hasReport)
            tryVerify(() => find("doneButton") !== null && find("doneButton").visible)
        }

        function test_trayJobKeepsAndRunsWithStop() {
            sample.model.toggleTray(node(1, "a", 100))
            sample.model.toggleTray(node(2, "b", 300))
            sample.model.toggleTray(node(3, "c", 200))
            sample.model.reviewTray()
            tryVerify(() => sheet.opened)
            compare(find("trashHeadline").text, "Move 3 items to the Trash?")
            const list = find("trashList")
            tryCompare(list, "count", 3)
            const keep = findChild(list.itemAtIndex(0), "keepButton")
            verify(keep.visible && keep.enabled)
            keep.clicked()
            tryCompare(list, "count", 2)
            compare(sample.model.cleanupTray.count, 2)
            compare(find("trashHeadline").text, "Move 2 items to the Trash?")

            sample.holdTrash = true
            sample.setProgress(1, 2)
            keyClick(Qt.Key_Return)
            tryVerify(() => sample.model.trashJob.running)
            verify(find("stopButton").visible)
            tryVerify(() => find("trashProgress").visible)
            verify(!findChild(list.itemAtIndex(0), "keepButton").enabled)
            sample.releaseTrash()
            tryVerify(() => sample.model.trashJob.hasReport)
            compare(sample.model.cleanupTray.count, 0)
            tryVerify(() => !sample.model.trashJob.running)
            keyClick(Qt.Key_Return)
            tryVerify(() => !sheet.visible)
        }

        function test_escapeCloses() {
            sample.model.confirmTrashNode(node(4, "d", 10))
            tryVerify(() => sheet.opened)
            keyClick(Qt.Key_Escape)
            tryVerify(() => !sheet.visible)
            verify(!sample.model.trashJob.active)
        }

        // The sheet is busy only while the move runs: its report closes on
        // Escape as on "Done".
        function test_escapeClosesTheReport() {
            sample.model.confirmTrashNode(node(6, "f", 10))
            tryVerify(() => sheet.opened)
            find("moveButton").clicked()
            tryVerify(() => sample.model.trashJob.hasReport && !sample.model.trashJob.running)
            verify(sheet.visible)
            keyClick(Qt.Key_Escape)
            tryVerify(() => !sheet.visible)
            verify(!sample.model.trashJob.active)
        }

        function test_manyFailuresAreCut() {
            sample.setReport(3, 1500000, 25, 20, false, 0, false)
            sample.model.confirmTrashNode(node(5, "e", 10))
            tryVerify(() => sheet.opened)
            find("moveButton").clicked()
            tryVerify(() => sample.model.trashJob.hasReport)
            const lines = sample.model.trashJob.reportLines
            compare(lines[0], "Moved 3 items to the Trash, freeing 1.5 MB")
            compare(sample.model.trashJob.reportRoles[1], "failure")
            compare(sample.model.trashJob.reportRoles[20], "failure")
            compare(sample.model.trashJob.reportRoles[21], "error")
            compare(lines[21], "5 more failures are not listed.")
            compare(lines[22], "The space is freed when the Trash is emptied.")
            // Drawn: the headline, 20 failures in red, the count of the rest.
            let drawn = []
            tryVerify(() => (drawn = reportLines(sheet.contentItem, [])).length === 23)
            verify(drawn[1].text.endsWith("/Projects/build/cache-0.bin: Permission denied"))
            verify(drawn[20].text.endsWith("/Projects/build/cache-19.bin: Permission denied"))
            compare(drawn[21].text, "5 more failures are not listed.")
            verify(Qt.colorEqual(drawn[21].color, AppColors.dangerRed))
            verify(Qt.colorEqual(drawn[20].color, AppColors.dangerRed))
            sample.setReport(2, 6000000000, 0, 0, false, 0, false)
        }
    }
}
