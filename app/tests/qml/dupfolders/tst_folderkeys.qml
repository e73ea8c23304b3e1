import QtQuick
import QtTest
import Kelvaro.Duplicates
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

        function someSets(indices) {
            return indices.map(i => ({ index: i, commonParent: "/", dirs: [dir("/a/s" + i), dir("/b/s" + i)] }))
        }
        function somePairs(names) {
            return names.map(n => ({ relation: "a_in_b", a: side("/" + n + "/a"), b: side("/" + n + "/b") }))
        }
        // The list's current row is the open one, the only row drawn open.
        function ringIsOnTheOpenRow(list, at, why) {
            compare(list.currentIndex, at, why)
            verify(list.currentItem !== null, why)
            for (let i = 0; i < list.count; ++i)
                compare(list.itemAtIndex(i).open, i === at, why + ": row " + i)
        }

        // Whatever replaces or hides the rows, the ringed row stays the open
        // one (the set or pair the detail shows): a delete that moves the
        // open row up, the other sort, the other kind shown and back, the
        // page hidden while another row opens. The arrows open the row they
        // reach.
        function test_ringIsTheOpenRow_data() {
            return [
                { tag: "sets: delete above the open set", list: "setList", change: "delete", at: 1 },
                { tag: "sets: sorted the other way", list: "setList", change: "sort", at: 1 },
                { tag: "sets: overlapping and back", list: "setList", change: "kind", at: 2 },
                { tag: "sets: hidden, another opened", list: "setList", change: "hide", at: 3 },
                { tag: "pairs: delete above the open pair", list: "pairList", change: "delete", at: 1 },
                { tag: "pairs: identical and back", list: "pairList", change: "kind", at: 2 },
                { tag: "pairs: hidden, another opened", list: "pairList", change: "hide", at: 3 },
            ]
        }
        function test_ringIsTheOpenRow(data) {
            const fixture = createTemporaryObject(fixtureComponent, testCase)
            fixture.useSets(someSets([0, 1, 2, 3]))
            fixture.usePairs(somePairs(["p", "q", "r", "s"]))
            const view = makeView(fixture)
            const findings = fixture.findings
            const pairs = data.list === "pairList"
            if (pairs)
                findings.filters.kind = "overlapping"
            const list = item(view, data.list)
            tryCompare(list, "activeFocus", true)
            tryCompare(list, "count", 4)
            const open = row => pairs ? findings.pairs.openPair = list.itemAtIndex(row).pairId
                                      : findings.sets.openAt(row)
            open(2)
            ringIsOnTheOpenRow(list, 2, "opened")

            const reloaded = () => {
                tryVerify(() => list.count === (data.change === "delete" ? 3 : 4) && !findings.loading)
                waitForRendering(view)
            }
            if (data.change === "delete") {
                findings.ticked.toggleSetAt(0)
                tryVerify(() => findings.ticked.selection.count === 1)
                fixture.useSets(someSets([1, 2, 3]))
                fixture.usePairs(somePairs(["q", "r", "s"]))
                findings.ticked.deleteSelection(true)
                tryVerify(() => findings.ticked.run.report.shown && !findings.ticked.run.busy)
                reloaded()
            } else if (data.change === "sort") {
                fixture.useSets(someSets([3, 2, 1, 0]))
                findings.filters.sort = "size"
                tryVerify(() => list.itemAtIndex(0) && list.itemAtIndex(0).name === "s3")
                reloaded()
            } else if (data.change === "kind") {
                findings.filters.kind = pairs ? "identical" : "overlapping"
                waitForRendering(view)
                findings.filters.kind = pairs ? "overlapping" : "identical"
                waitForRendering(view)
            } else {
                view.visible = false
                open(3)
                view.visible = true
                waitForRendering(view)
            }
            ringIsOnTheOpenRow(list, data.at, "after the change")
            list.forceActiveFocus()
            verify(list.currentItem.activeFocus)
            verify(findChild(list.currentItem, "currentRing").visible)
            keyClick(Qt.Key_Up)
            ringIsOnTheOpenRow(list, data.at - 1, "one up")
            keyClick(Qt.Key_Down)
            ringIsOnTheOpenRow(list, data.at, "back down")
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
