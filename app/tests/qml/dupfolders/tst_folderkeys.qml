import QtQuick
import QtTest
import Kelvaro
import KelvaroFolderFixtures
import "../tabstops.js" as TabStops

// The folder findings from the keyboard: the shown list takes the keys, the
// arrows move the current row, Space ticks a set, Return opens a set or a
// pair; Ctrl+F reaches the path filter.
Item {
    id: root
    width: 1300
    height: 800

    // Takes the keyboard between two looks at a control.
    Item {
        id: neutral
    }

    TestCase {
        id: testCase
        name: "FolderKeys"
        when: windowShown

        Component {
            id: fixtureComponent
            FolderScreenFixture {}
        }
        Component {
            id: viewComponent
            FolderResultsView {}
        }

        property var made: []

        function cleanup() {
            for (const shown of made)
                shown.destroy()
            made = []
            wait(0)
        }

        function item(parent, name) {
            tryVerify(() => findChild(parent, name) !== null, 3000, "no " + name)
            return findChild(parent, name)
        }

        function dir(path) {
            return { path: path, locked: false }
        }
        function side(path) {
            return { path: path, files: 10, shared: 10, bytes: 10000, sharedBytes: 10000 }
        }

        function makeView(fixture) {
            fixture.scan()
            tryVerify(() => fixture.viewModel.overview.shown)
            tryCompare(fixture.findings, "loading", false)
            const view = viewComponent.createObject(root, {
                viewModel: fixture.viewModel, model: fixture.findings, width: 1300, height: 800, focus: true })
            made.push(view)
            waitForRendering(view)
            return view
        }

        function threeSets() {
            const fixture = createTemporaryObject(fixtureComponent, testCase)
            fixture.useSets([
                { index: 0, commonParent: "/s", dirs: [dir("/s/a"), dir("/s/b")] },
                { index: 1, commonParent: "/t", dirs: [dir("/t/a"), dir("/t/b")] },
                { index: 2, commonParent: "/u", dirs: [dir("/u/a"), dir("/u/b")] }
            ])
            fixture.usePairs([{ relation: "a_in_b", a: side("/p/a"), b: side("/p/b") },
                              { relation: "a_in_b", a: side("/q/a"), b: side("/q/b") }])
            return fixture
        }

        // Every stop of the Tab key shows that it has the keyboard, the
        // column titles that sort the sets among them.
        function test_everyTabStopIsMarked() {
            const view = makeView(threeSets())
            tryCompare(item(view, "setList"), "activeFocus", true)
            const tab = TabStops.round(testCase, root, root.Window, neutral, 60)
            verify(tab.stops.some(stop => stop.objectName === "sortSize"), "no sort title among the stops")
            compare(tab.unmarked, [])
        }

        function test_setKeys() {
            const fixture = threeSets()
            const view = makeView(fixture)
            const list = item(view, "setList")
            tryCompare(list, "activeFocus", true)
            compare(list.currentIndex, 0)
            keyClick(Qt.Key_Down)
            compare(list.currentIndex, 1)
            verify(findChild(list.currentItem, "currentRing").visible)
            keyClick(Qt.Key_Return)
            compare(fixture.findings.sets.openSet, 1)
            keyClick(Qt.Key_Space)
            tryVerify(() => fixture.findings.ticked.selection.contains("/t/b") || fixture.findings.ticked.selection.contains("/t/a"))
            compare(list.currentItem.tickState, 2)
            keyClick(Qt.Key_Space)
            tryCompare(list.currentItem, "tickState", 0)
            keyClick(Qt.Key_Down)
            keyClick(Qt.Key_Down)
            compare(list.currentIndex, 2)
            // A click makes its row current.
            const first = item(view, "setLine:0")
            mouseClick(first, first.width / 2, 20)
            compare(list.currentIndex, 0)
            compare(fixture.findings.sets.openSet, 0)
            verify(first.activeFocus)
        }

        // Closing a sheet gives the list the keyboard back: the button that
        // opened it kept the focus, so the arrows went nowhere.
        function test_keysReturnAfterReview() {
            const fixture = threeSets()
            const view = makeView(fixture)
            const list = item(view, "setList")
            tryCompare(list, "activeFocus", true)
            keyClick(Qt.Key_Space)
            tryCompare(list.currentItem, "tickState", 2)
            const review = item(view, "reviewDelete")
            mouseClick(review)
            const sheet = item(view, "reviewSheet")
            tryCompare(sheet, "opened", true)
            keyClick(Qt.Key_Escape)
            tryCompare(sheet, "visible", false)
            tryCompare(list, "activeFocus", true)
            keyClick(Qt.Key_Down)
            compare(list.currentIndex, 1)
        }

        function test_pairKeys() {
            const fixture = threeSets()
            const view = makeView(fixture)
            fixture.findings.filters.kind = "overlapping"
            tryCompare(fixture.findings, "loading", false)
            const list = item(view, "pairList")
            tryCompare(list, "activeFocus", true)
            tryCompare(list, "count", 2)
            keyClick(Qt.Key_Down)
            compare(list.currentIndex, 1)
            keyClick(Qt.Key_Return)
            compare(fixture.findings.pairs.openPair, list.currentItem.pairId)
        }

        function test_ctrlF() {
            const fixture = threeSets()
            const view = makeView(fixture)
            tryCompare(item(view, "setList"), "activeFocus", true)
            keyClick(Qt.Key_F, Qt.ControlModifier)
            const fields = []
            const walk = it => {
                if (it.objectName === "pathFilter")
                    fields.push(it)
                const kids = it.children ?? []
                for (let i = 0; i < kids.length; ++i)
                    walk(kids[i])
            }
            walk(view)
            const shown = fields.filter(f => f.visible)
            compare(shown.length, 1)
            verify(shown[0].activeFocus)
        }
    }
}
