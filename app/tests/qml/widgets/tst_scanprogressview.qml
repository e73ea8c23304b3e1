import QtQuick
import QtTest
import Kelvaro.Widgets
import KelvaroFixtures

// The scan progress card shows its model's texts, hides the path and the
// note when there are none, and its Cancel button emits cancel until the
// scan is stopping.
Item {
    id: root
    width: 800
    height: 500

    ScanProgressModel {
        id: progress
        title: "Looking for duplicates"
    }

    ProgressSnapshots {
        id: snapshots
    }

    ScanProgressView {
        id: view
        anchors.fill: parent
        model: progress
    }

    SignalSpy {
        id: cancelSpy
        target: view
        signalName: "cancel"
    }

    TestCase {
        name: "ScanProgressView"
        when: windowShown

        function init() {
            progress.cancelling = false
            snapshots.show(progress, {})
            cancelSpy.clear()
        }

        function panel() {
            const p = findChild(view, "panel")
            verify(p)
            return p
        }

        function test_beforeTheFirstSnapshot() {
            const p = panel()
            compare(p.title, "Looking for duplicates")
            compare(p.detail, "")
            compare(p.counterLabel, "Files")
            compare(p.counterValue, "0")
            compare(p.fraction, undefined)
            compare(p.path, undefined)
            compare(p.stallNote, undefined)
            compare(findChild(view, "cancelButton").text, "Cancel")
        }

        function test_snapshotTexts() {
            snapshots.show(progress, { phase: 4, filesFound: 300, done: 50, total: 200,
                                   currentPath: "/home/me/a.bin", stalledMs: 7500 })
            const p = panel()
            compare(p.title, "Comparing full contents")
            compare(p.detail, progress.counters)
            verify(p.detail.indexOf("50 of 200 files compared") >= 0)
            tryCompare(p, "fraction", 0.25)
            compare(p.stallNote, "Still reading /home/me/a.bin (8 s)")
            compare(p.stallIsWarning, false)
            compare(p.path, "/home/me/a.bin")
        }

        function test_scanningStallIsAWarning() {
            snapshots.show(progress, { phase: 1, filesFound: 12, currentPath: "x/y", pathIsTail: true, stalledMs: 5000 })
            const p = panel()
            compare(p.fraction, undefined)
            verify(p.stallNote.indexOf("Waiting 5 s to open …x/y.") === 0)
            compare(p.stallIsWarning, true)
        }

        function test_cancelEmits() {
            snapshots.show(progress, { phase: 1, filesFound: 3 })
            const button = findChild(view, "cancelButton")
            verify(button.visible && button.width > 0)
            mouseClick(button)
            compare(cancelSpy.count, 1)
        }

        function test_cancellingDisablesTheButton() {
            snapshots.show(progress, { phase: 1, filesFound: 3, currentPath: "/a", stalledMs: 9000 })
            progress.cancelling = true
            const p = panel()
            compare(p.title, "Stopping…")
            compare(p.path, undefined)
            compare(p.stallNote, undefined)
            const button = findChild(view, "cancelButton")
            compare(button.text, "Stopping…")
            compare(button.enabled, false)
            mouseClick(button)
            compare(cancelSpy.count, 0)
        }

        function test_cardIsCentredAndAtMost560Wide() {
            const card = panel().parent.parent
            compare(card.width, 560)
            fuzzyCompare(card.mapToItem(view, 0, 0).x + card.width / 2, view.width / 2, 0.5)
            root.width = 400
            compare(card.width, 352)
            root.width = 800
        }
    }
}
