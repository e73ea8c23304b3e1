// The Duplicates tab in one of its states, over the fake results: "empty",
// "folders" (three, one very long), "scanning", "results" (a bulk
// selection, a pinned group open), "locked" and "clones" (such a group open),
// "problems" (the error banner and an amber report), "reviewTrash",
// "reviewPermanent", "keepRules" (two rules by type), "skipped" (the sheet of
// what the scan could not read). The shot waits for `shotReady`.
import QtQuick
import Orvia
import Kelvaro.Duplicates
import KelvaroFixtures

Item {
    id: shot

    property string stage: "empty"
    // The stage's steps ran once the first page was in.
    property bool done: false
    // The saved results were looked for since the view appeared.
    property bool restored: false

    readonly property DuplicateScanViewModel vm: fixture.viewModel
    // The results page with what it shows fully answered: the page, the
    // folder tree, the open group, no plan being counted.
    readonly property bool resultsIn: shot.done && shot.vm.status === "complete" && shot.vm.pages.rows.count > 0
                                      && !shot.vm.pages.loadingPage && shot.vm.browser.tree.count > 0
                                      && !shot.vm.selection.planLoading && shot.vm.pages.openRow.shown
    // The shot is taken once the stage shows what it is meant to show.
    readonly property bool shotReady: {
        switch (shot.stage) {
        case "empty":
        case "folders":
            return shot.restored
        case "scanning":
            return shot.vm.progressView.hasProgress
        case "results":
            return shot.resultsIn && shot.vm.selection.hasBulk && shot.vm.selection.plan.shown
        case "problems":
            return shot.resultsIn && shot.vm.selection.run.report.shown && !shot.vm.selection.run.running
                   && shot.vm.errorMessage !== ""
        case "reviewTrash":
        case "reviewPermanent":
            return shot.resultsIn && view.workspace.reviewSheet.opened && shot.vm.selection.plan.shown
        case "keepRules":
            return shot.resultsIn && view.workspace.rulesSheet.opened
        case "skipped":
            return shot.resultsIn && shot.vm.skippedList !== null && shot.vm.skippedList.loaded
        default:
            return shot.resultsIn
        }
    }

    DuplicateFixture {
        id: fixture
    }

    DuplicatesView {
        id: view
        anchors.fill: parent
        viewModel: fixture.viewModel
    }

    Connections {
        target: fixture.viewModel
        function onRestoreEnded() { shot.restored = true }
    }
    Connections {
        target: fixture.viewModel.pages
        enabled: shot.stage !== "empty" && shot.stage !== "folders" && shot.stage !== "scanning"
        function onRowsChanged() {
            const vm = fixture.viewModel
            if (shot.done)
                return
            shot.done = true
            if (shot.stage === "results") {
                vm.pages.openHash = "h1"
                vm.selection.setPinAt(1, "/srv/media/Photos/Edited/Quarterly report draft 1 (final).pdf")
                vm.selection.selectAllDuplicates()
            } else if (shot.stage === "locked") {
                vm.pages.openHash = "h6"
            } else if (shot.stage === "clones") {
                vm.pages.openHash = "h2"
            } else if (shot.stage === "problems") {
                vm.errorMessage = "Could not export the results: could not open /media/alex/Archive/duplicates.csv for writing"
                fixture.setReport('{"deleted":1204,"freed_bytes":38123000000,"skipped_changed":2,"failed_count":3,"failed":[["/srv/media/Photos/2019/Family Trip to the Mountains in Late Summer/IMG_4012.jpg","Permission denied"]],"cancelled":true,"needs_rescan":false}')
                vm.selection.setSelectionAt(1, [1], true)
                vm.selection.deleteSelection(true)
            } else if (shot.stage === "reviewTrash" || shot.stage === "reviewPermanent") {
                vm.selection.selectAllDuplicates()
                vm.selection.setSelectionAt(0, [1], true)
                view.workspace.review()
                view.workspace.reviewSheet.permanently = shot.stage === "reviewPermanent"
            } else if (shot.stage === "keepRules") {
                view.workspace.editingRules = true
            } else if (shot.stage === "skipped") {
                vm.openSkippedList()
            }
        }
    }
    Component.onCompleted: {
        Appearance.reduceMotion = true
        const vm = fixture.viewModel
        // The shots share one home, so the rules the keep-rules shot stores
        // would reach every shot after it: each stage sets its own.
        if (shot.stage === "keepRules") {
            vm.keepPrefs.preferUnder = ["/srv/media/Photos", "/mnt/backup/2021-03-14 full copy of the laptop/Users/alex/Pictures"]
            vm.keepPrefs.avoidUnder = ["/srv/media/Downloads", "/tmp"]
            vm.keepPrefs.byType = [{ ext: ".jpg", preferUnder: ["/srv/media/Photos/Edited"], avoidUnder: [], fallback: "oldest" },
                                   { ext: ".pdf", preferUnder: ["/mnt/backup/Documents"], avoidUnder: [], fallback: "newest" }]
        } else {
            vm.keepPrefs.preferUnder = []
            vm.keepPrefs.avoidUnder = vm.keepPrefs.suggestedAvoid()
            vm.keepPrefs.byType = []
            vm.keepPrefs.fallback = "oldest"
        }
        if (shot.stage === "empty")
            return
        vm.setup.setFolders(["/srv/media/Photos", "/mnt/backup/2021-03-14 full copy of the laptop/Users/alex/Pictures/Imported/From the old phone and the camera card",
                       "/srv/media/Downloads"])
        if (shot.stage === "folders")
            return
        if (shot.stage === "skipped")
            fixture.setSkipped(1342)
        if (shot.stage === "scanning") {
            fixture.holdRuns()
            fixture.scan()
            fixture.waitForHeldRun(48211, "/srv/media/Photos/2019/Family Trip to the Mountains in Late Summer/IMG_4012.jpg")
            return
        }
        fixture.scan()
    }
}
