import QtQuick
import QtTest
import Kelvaro.Widgets
import Kelvaro.Duplicates
import KelvaroFolderFixtures

// The folders page over the real engine: a scan with folder analysis of a
// temporary tree, one identical folder ticked in the list, reviewed and
// moved to the temporary Trash, and the green report.
Item {
    id: root
    width: 1300
    height: 800

    TestCase {
        id: testCase
        name: "FolderEndToEnd"
        when: windowShown

        Component {
            id: fixtureComponent
            FolderEndToEndFixture {}
        }
        Component {
            id: viewComponent
            FolderResultsView {
                width: 1300
                height: 800
            }
        }

        function test_identicalFolderToTrash() {
            const fixture = createTemporaryObject(fixtureComponent, testCase)
            const vm = fixture.viewModel
            vm.scan()
            tryVerify(() => vm.overview.shown, 30000)
            compare(vm.findings, "folders")
            const view = viewComponent.createObject(root, { viewModel: vm, model: vm.folderFindings })
            tryCompare(vm.folderFindings, "loading", false, 10000)
            tryVerify(() => vm.folderFindings.sets.rows.count >= 1, 10000)
            // Tick the set of the two identical folders p and q in its row,
            // once the list has made a row for every set.
            const setRow = () => {
                for (let i = 0; i < vm.folderFindings.sets.rows.count; ++i) {
                    const line = findChild(view, "setLine:" + i)
                    if (line && line.name.match(/^[pq]$/))
                        return i
                }
                return -1
            }
            tryVerify(() => setRow() >= 0, 10000, "no set of p and q")
            const row = setRow()
            mouseClick(findChild(findChild(view, "setLine:" + row), "setTick"))
            tryVerify(() => vm.folderFindings.ticked.selection.count === 1, 10000)
            const bar = findChild(view, "selectionBar")
            mouseClick(findChild(bar, "reviewDelete"))
            const sheet = findChild(view, "reviewSheet")
            tryCompare(sheet, "opened", true)
            compare(findChild(sheet.contentItem, "reviewTitle").text, "Move 1 folder to the Trash")
            mouseClick(findChild(sheet.contentItem, "reviewConfirm"))
            tryVerify(() => vm.folderFindings.ticked.run.report.shown, 30000)
            const card = findChild(view, "reportCard")
            tryCompare(card, "visible", true)
            verify(findChild(card, "reportText").text.startsWith("Moved 1 folder to the Trash, freeing "))
            verify(Qt.colorEqual(card.tint, AppColors.successGreen))
            // One of the twins went to the Trash, the other stays.
            verify(fixture.exists("p") !== fixture.exists("q"))
            compare(fixture.trashed().length, 1)
            verify(["p", "q"].indexOf(fixture.trashed()[0]) >= 0)
            // The screen goes before the model it shows.
            view.destroy()
            wait(0)
        }
    }
}
