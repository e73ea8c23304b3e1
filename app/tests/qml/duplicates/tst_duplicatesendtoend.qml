import QtQuick
import QtTest
import Kelvaro.Duplicates
import KelvaroFixtures

// The Duplicates tab on the real engine over a temporary tree, with the
// temporary Trash: scan, Select All Duplicates, review, confirm; the folder
// list across tab changes, Rescan and a restart.
Item {
    id: root
    width: 1280
    height: 800

    TestCase {
        id: testCase
        name: "DuplicatesEndToEnd"
        when: windowShown

        Component {
            id: fixtureComponent
            DuplicateEngineFixture {}
        }
        Component {
            id: viewComponent
            DuplicatesView {
                width: root.width
                height: root.height
            }
        }

        // Counts the ends of a model's restores: a showing of the view has
        // looked for the saved results once it counts one more.
        Component {
            id: restoreCounter
            SignalSpy { signalName: "restoreEnded" }
        }
        // A view made with `props`, once the restore of its showing has ended.
        function shownView(props) {
            const restored = createTemporaryObject(restoreCounter, testCase, { target: props.viewModel })
            const view = createTemporaryObject(viewComponent, root, props)
            tryCompare(restored, "count", 1)
            return view
        }

        function find(parent, name) {
            tryVerify(() => findChild(parent, name) !== null, 5000, "no " + name)
            return findChild(parent, name)
        }

        // The tab is left and shown again (its screen is built anew), then
        // Rescan; a scan of no folder is refused; the next start finds the
        // same folders and results.
        function test_foldersSurviveTabsAndRestart() {
            const fixture = fixtureComponent.createObject(testCase)
            const vm = fixture.viewModel
            let view = shownView({ viewModel: vm })
            vm.setup.setFolders([fixture.root])
            mouseClick(find(view, "scanButton"))
            tryCompare(vm, "status", "complete", 60000)
            compare(fixture.savedRoots(), [fixture.root])

            view.destroy()
            wait(0)
            view = shownView({ viewModel: vm })
            compare(vm.setup.folders, [fixture.root])
            find(view.workspace, "scanActions").rescan()
            tryCompare(vm, "status", "complete", 60000)
            compare(vm.overview.roots, [fixture.root])
            compare(fixture.savedRoots(), [fixture.root])

            // New Scan, every folder removed: Scan refuses, nothing is replaced.
            vm.newScan()
            vm.setup.removeFolder(0)
            compare(vm.setup.folders, [])
            vm.scan()
            compare(vm.status, "idle")
            compare(vm.errorMessage, "Add at least one folder to scan.")
            compare(find(view, "setupError").text, "Add at least one folder to scan.")
            compare(fixture.savedRoots(), [fixture.root])
            vm.setup.setFolders([fixture.root])
            compare(vm.errorMessage, "")

            const next = fixture.restarted()
            const again = shownView({ viewModel: next })
            compare(next.status, "complete")
            compare(next.setup.folders, [fixture.root])
            compare(next.overview.roots, [fixture.root])
            again.destroy()
            view.destroy()
            wait(0)
        }

        function test_scanSelectAllAndTrash() {
            // The fixture outlives the view, which never sees its model go.
            const fixture = fixtureComponent.createObject(testCase)
            const vm = fixture.viewModel
            const view = shownView({ viewModel: vm })
            compare(vm.status, "idle")
            vm.setup.setFolders([fixture.root])
            mouseClick(find(view, "scanButton"))
            tryCompare(vm, "status", "complete", 60000)
            tryVerify(() => vm.pages.rows.count > 0 && !vm.pages.loadingPage, 10000)
            waitForRendering(view)

            mouseClick(find(view, "selectAllButton"))
            tryVerify(() => vm.selection.hasBulk && !vm.selection.planLoading && vm.selection.selectedCount > 0, 10000)
            const count = vm.selection.selectedCount
            mouseClick(find(view, "reviewButton"))
            const sheet = view.workspace.reviewSheet
            tryCompare(sheet, "opened", true)
            compare(sheet.permanently, false)
            const confirm = findChild(sheet.contentItem, "confirmButton")
            tryCompare(confirm, "enabled", true)
            compare(confirm.text, "Move " + count + " to Trash")
            mouseClick(confirm)

            const report = find(view.workspace, "reportText")
            tryVerify(() => report.text.startsWith("Moved " + count + " files to the Trash, freeing "), 30000,
                      "report: " + report.text)
            tryVerify(() => !vm.selection.run.running)
            compare(fixture.trashedNames().length, count)
            // One copy of every group stays.
            verify(fixture.exists("a/photo.jpg") || fixture.exists("b/photo.jpg") || fixture.exists("c/photo copy.jpg"))
            verify(fixture.exists("a/note.txt") || fixture.exists("d/note.txt"))
            verify(fixture.exists("u/unique.dat"))
        }
    }
}
