// The screen's faces by the model's status: the start form with nothing
// saved, the workspace once results are open, the start form again after
// "New Scan"; the scanning face's texts.
import QtQuick
import QtTest
import Kelvaro.Diskspace
import KelvaroFixtures
import "../tabstops.js" as TabStops

Item {
    id: root
    width: 1100
    height: 750

    DiskSpaceSample {
        id: sample
    }

    // Takes the keyboard between two looks at a control.
    Item {
        id: neutral
    }
    DiskSpaceView {
        id: view
        anchors.fill: parent
        viewModel: sample.model
    }

    TestCase {
        id: testCase
        name: "Faces"
        when: windowShown


        function face(name) {
            return findChild(view, name)
        }
        function shown() {
            return ["startFace", "progressFace", "failureFace", "resultsFace"].filter(n => face(n).visible)
        }

        function test_facesFollowTheStatus() {
            // Nothing saved: the restore leaves the start form.
            compare(sample.model.scan.status, "idle")
            compare(shown(), ["startFace"])
            sample.open()
            tryVerify(() => sample.model.scan.status === "complete")
            compare(shown(), ["resultsFace"])
            tryVerify(() => sample.model.map.hasLevel && !sample.model.map.loadingLevel)
            sample.model.newScan()
            compare(sample.model.scan.status, "idle")
            compare(shown(), ["startFace"])
        }

        // Rescan, New Scan, the skipped links, the section tabs and the
        // focus bar's buttons show that they have the keyboard.
        function test_everyTabStopIsMarked() {
            sample.open()
            tryVerify(() => sample.model.scan.status === "complete")
            tryVerify(() => sample.model.map.hasLevel && !sample.model.map.loadingLevel)
            // A file in focus: the focus bar offers its buttons.
            sample.model.clickMapItem("file-7", Qt.NoModifier)
            tryVerify(() => findChild(view, "revealButton") !== null && findChild(view, "revealButton").visible)
            waitForRendering(view)
            neutral.forceActiveFocus()
            const tab = TabStops.round(testCase, root, root.Window, neutral, 40)
            const names = tab.stops.map(stop => stop.objectName)
            for (const name of ["rescanButton", "newScanButton", "unreadLink", "leftOutLink", "revealButton"])
                verify(names.includes(name), name + " in " + names)
            compare(tab.unmarked, [])
            sample.model.newScan()
        }

        // A long start form (a notice about damaged saved results and many
        // folders) scrolls to its end with its margin above the edge.
        function test_longStartFormEndsAboveTheEdge() {
            compare(shown(), ["startFace"])
            const folders = []
            for (let i = 0; i < 14; ++i)
                folders.push("/tmp/folder " + i)
            sample.model.startForm.addFolders(folders)
            const form = face("startFace")
            waitForRendering(form)
            verify(form.contentHeight > form.height, form.contentHeight + " in " + form.height)
            form.contentItem.contentY = form.contentHeight - form.height
            waitForRendering(form)
            const button = findChild(form, "scanFoldersButton")
            const bottom = button.mapToItem(form, 0, button.height).y
            verify(bottom <= form.height - 20, "the button ends at " + bottom + " of " + form.height)
            for (let i = folders.length - 1; i >= 0; --i)
                sample.model.startForm.removeFolder(i)
        }

        function test_scanningFaceTexts() {
            const progress = face("progressFace")
            compare(progress.model, sample.model.scan.progressView)
            compare(sample.model.scan.progressView.title, "Measuring folders…")
            compare(sample.model.scan.progressView.headline, "Measuring folders…")
            compare(sample.model.scan.progressView.cancelTitle, "Cancel")
        }
    }
}
