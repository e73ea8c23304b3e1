import QtQuick
import QtTest
import Kelvaro.Duplicates
import KelvaroFixtures
import "../tabstops.js" as TabStops

// The group list from the keyboard: the shown results take the keys, the
// arrows move the current row, Space ticks it, Return opens it; Ctrl+F
// reaches the path filter of the toolbar form in view.
Item {
    id: root
    width: 1280
    height: 800

    // Takes the keyboard between two looks at a control.
    Item {
        id: neutral
    }

    TestCase {
        id: testCase
        name: "GroupListKeys"
        when: windowShown

        Component {
            id: fixtureComponent
            DuplicateFixture {}
        }
        Component {
            id: viewComponent
            DuplicatesView {}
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
            tryVerify(() => findChild(parent, name) !== null, 3000, "no " + name)
            return findChild(parent, name)
        }

        // A view of `width` showing results with the first page in, of a
        // scan that could not read `skipped` items (none when not given).
        function resultsView(width, skipped) {
            const fixture = fixtureComponent.createObject(testCase)
            const view = shownView({ viewModel: fixture.viewModel, width: width, height: 800 })
            if (skipped)
                fixture.setSkipped(skipped)
            fixture.scan()
            tryCompare(fixture.viewModel, "status", "complete")
            tryVerify(() => fixture.viewModel.pages.rows.count === 100 && !fixture.viewModel.pages.loadingPage)
            waitForRendering(view)
            return { view: view, vm: fixture.viewModel, list: find(view, "groupList") }
        }

        function test_arrowsSpaceReturn() {
            const t = resultsView(1280)
            // The results take the keyboard as they show.
            tryCompare(t.list, "activeFocus", true)
            compare(t.list.currentIndex, 0)
            keyClick(Qt.Key_Down)
            keyClick(Qt.Key_Down)
            compare(t.list.currentIndex, 2)
            const line = t.list.currentItem
            verify(line.activeFocus)
            verify(findChild(line, "currentRing").visible)
            keyClick(Qt.Key_Up)
            compare(t.list.currentIndex, 1)
            const hash = t.list.currentItem.hash
            compare(t.list.currentItem.rowState, 0)
            keyClick(Qt.Key_Space)
            tryCompare(t.list.currentItem, "rowState", 2)
            verify(t.vm.selection.selectedCount > 0)
            keyClick(Qt.Key_Space)
            tryCompare(t.list.currentItem, "rowState", 0)
            keyClick(Qt.Key_Return)
            compare(t.vm.pages.openHash, hash)
            // The ring and the open group stay one row: an arrow opens the
            // row it reaches.
            keyClick(Qt.Key_Down)
            compare(t.list.currentIndex, 2)
            compare(t.vm.pages.openHash, t.list.currentItem.hash)
            compare(t.vm.pages.openRowIndex, 2)
        }

        // A group opened without the keys becomes the ringed row; the top
        // and the foot of the page stop the arrows.
        function test_ringFollowsTheOpenGroup() {
            const t = resultsView(1280)
            tryCompare(t.list, "activeFocus", true)
            t.vm.pages.openHash = "h5"
            compare(t.list.currentIndex, 5)
            verify(findChild(t.list.currentItem, "currentRing").visible)
            keyClick(Qt.Key_Up)
            compare(t.vm.pages.openHash, "h4")
            // A group that is not on the page leaves its first row open.
            t.vm.pages.openHash = "not on this page"
            compare(t.vm.pages.openRowIndex, 0)
            compare(t.list.currentIndex, 0)
            t.vm.pages.openRowAt(0)
            keyClick(Qt.Key_Up)
            compare(t.list.currentIndex, 0)
            t.vm.pages.openRowAt(t.list.count - 1)
            compare(t.list.currentIndex, t.list.count - 1)
            const last = t.vm.pages.openHash
            keyClick(Qt.Key_Down)
            compare(t.vm.pages.openHash, last)
        }

        // The ringed row stays the open one when a delete reloads the page
        // and when the folders page was shown in between.
        function test_ringStaysOnTheOpenRow() {
            const t = resultsView(1280)
            tryCompare(t.list, "activeFocus", true)
            t.vm.pages.openHash = "h5"
            compare(t.list.currentIndex, 5)
            keyClick(Qt.Key_Space)
            tryVerify(() => t.vm.selection.selectedCount > 0)
            t.vm.selection.deleteSelection(false)
            tryVerify(() => t.vm.selection.run.report.shown && !t.vm.selection.run.running)
            tryVerify(() => !t.vm.pages.loadingPage)
            waitForRendering(t.view)
            compare(t.vm.pages.openRowIndex, 5)
            compare(t.list.currentIndex, 5)
            t.list.forceActiveFocus()
            verify(findChild(t.list.currentItem, "currentRing").visible)
            keyClick(Qt.Key_Down)
            compare(t.vm.pages.openHash, "h6")
            compare(t.list.currentIndex, 6)
        }

        // The ringed row is the open one (the group the detail shows), and
        // with the keyboard the ring is drawn on it.
        function ringIsOnTheOpenRow(t, at, why) {
            compare(t.vm.pages.openRowIndex, at, why)
            compare(t.list.currentIndex, at, why)
            verify(t.list.currentItem !== null, why)
            compare(t.list.currentItem.index, at, why)
            compare(t.list.currentItem.hash, t.vm.pages.openRow.hash, why)
            // In view: the list shows where its ring is.
            tryVerify(() => t.list.currentItem.y >= t.list.contentY - 0.5
                            && t.list.currentItem.y + t.list.currentItem.height <= t.list.contentY + t.list.height + 0.5,
                      1000, why + ": the open row is out of view")
        }
        // Runs `change` and waits for the page it asks for.
        function pageAfter(t, change) {
            const asked = t.vm.pages.pageGeneration
            change()
            tryVerify(() => t.vm.pages.pageGeneration > asked && !t.vm.pages.loadingPage)
            waitForRendering(t.view)
        }

        // Whatever replaces the rows, the ringed row stays the open one: a
        // delete that reloads the same rows, moves the open group up or
        // removes it (the page's first is shown then), another sort, a page
        // turned there and back, a filter or a browsed folder set and
        // cleared, the folders page shown in between (and the groups sorted
        // meanwhile). The arrows go on from the open row. 150 groups: the
        // second page holds 50.
        function test_ringIsTheOpenRow_data() {
            return [
                { tag: "delete, the same rows", change: "delete", gone: [], at: 60 },
                { tag: "delete above the open group", change: "delete", gone: ["h1", "h2"], at: 58 },
                { tag: "delete of the open group", change: "delete", gone: ["h60"], at: 0 },
                { tag: "another sort", change: "sort", at: 60 },
                { tag: "next page and back", change: "page", at: 60 },
                { tag: "path filter and back", change: "filter", at: 60 },
                { tag: "browse a folder and back", change: "browse", at: 60 },
                { tag: "folders page and back", change: "findings", at: 60 },
                { tag: "folders page, sorted meanwhile", change: "findingsSort", at: 60 },
            ]
        }
        function test_ringIsTheOpenRow(data) {
            const fixture = fixtureComponent.createObject(testCase)
            fixture.setGroupCount(150)
            fixture.setOverview(["/srv/media", "/mnt/backup"], 0, true)
            const view = shownView({ viewModel: fixture.viewModel, width: 1280, height: 800 })
            fixture.scan()
            tryCompare(fixture.viewModel, "status", "complete")
            tryVerify(() => fixture.viewModel.pages.rows.count === 100 && !fixture.viewModel.pages.loadingPage)
            waitForRendering(view)
            const t = { view: view, vm: fixture.viewModel, list: find(view, "groupList") }
            tryCompare(t.list, "activeFocus", true)
            t.vm.pages.openHash = "h60"
            ringIsOnTheOpenRow(t, 60, "opened")

            if (data.change === "delete") {
                t.vm.selection.toggleRowAt(60)
                tryVerify(() => t.vm.selection.selectedCount > 0)
                fixture.removeGroups(data.gone)
                pageAfter(t, () => t.vm.selection.deleteSelection(false))
                tryVerify(() => t.vm.selection.run.report.shown && !t.vm.selection.run.running)
                tryVerify(() => !t.vm.pages.loadingPage)
            } else if (data.change === "sort") {
                pageAfter(t, () => t.vm.pages.filters.sort = "size")
            } else if (data.change === "page") {
                pageAfter(t, () => t.vm.pages.nextPage())
                compare(t.list.count, 50)
                ringIsOnTheOpenRow(t, 0, "on the next page")
                pageAfter(t, () => t.vm.pages.previousPage())
            } else if (data.change === "filter") {
                pageAfter(t, () => t.vm.pages.filters.filterText = "report")
                ringIsOnTheOpenRow(t, 60, "filtered")
                pageAfter(t, () => t.vm.pages.filters.filterText = "")
            } else if (data.change === "browse") {
                pageAfter(t, () => t.vm.pages.filters.facetUnder = "/srv/media/Photos")
                ringIsOnTheOpenRow(t, 60, "browsing")
                pageAfter(t, () => t.vm.pages.filters.facetUnder = null)
            } else {
                t.vm.findings = "folders"
                tryCompare(find(view, "folderFace"), "visible", true)
                tryCompare(find(view, "resultsFace"), "visible", false)
                if (data.change === "findingsSort")
                    pageAfter(t, () => t.vm.pages.filters.sort = "size")
                t.vm.findings = "files"
                tryCompare(find(view, "resultsFace"), "visible", true)
                waitForRendering(view)
            }
            ringIsOnTheOpenRow(t, data.at, "after the change")
            t.list.forceActiveFocus()
            verify(t.list.currentItem.activeFocus)
            verify(findChild(t.list.currentItem, "currentRing").visible)
            keyClick(Qt.Key_Down)
            ringIsOnTheOpenRow(t, data.at + 1, "one down")
            keyClick(Qt.Key_Up)
            ringIsOnTheOpenRow(t, data.at, "back up")
        }

        // A click makes the row current and gives the list the keyboard back.
        function test_clickMakesCurrent() {
            const t = resultsView(1280)
            const filter = find(t.view, "filterField")
            filter.forceActiveFocus()
            const line = find(t.view, "groupLine:h3")
            mouseClick(line, line.width / 2, line.height / 2)
            compare(t.vm.pages.openHash, "h3")
            verify(t.list.activeFocus)
            compare(t.list.currentItem, line)
            keyClick(Qt.Key_Down)
            compare(t.list.currentIndex, line.index + 1)
        }

        // A locked group takes no tick from Space.
        function test_spaceSkipsLockedGroup() {
            const t = resultsView(1280)
            const line = find(t.view, "groupLine:h6")
            t.list.currentIndex = line.index
            t.list.forceActiveFocus()
            keyClick(Qt.Key_Space)
            compare(line.rowState, 0)
            compare(t.vm.selection.selectedCount, 0)
        }

        // A sheet that closes hands the keyboard back to the group list,
        // whether Escape or its own button closed it.
        function test_keysReturnAfterSheet_data() {
            return [
                { tag: "review, Escape", sheet: "review", close: "escape" },
                { tag: "review, Back", sheet: "review", close: "button" },
                { tag: "keep rules, Escape", sheet: "rules", close: "escape" },
                { tag: "keep rules, Done", sheet: "rules", close: "button" },
                { tag: "skipped, Escape", sheet: "skipped", close: "escape" },
                { tag: "skipped, Done", sheet: "skipped", close: "button" },
            ]
        }
        function test_keysReturnAfterSheet(data) {
            const t = resultsView(1280, data.sheet === "skipped" ? 30 : 0)
            tryCompare(t.list, "activeFocus", true)
            keyClick(Qt.Key_Down)
            compare(t.list.currentIndex, 1)
            // Each sheet opens from its own control, as a user opens it; the
            // click leaves the keyboard with that control.
            let sheet
            let button
            if (data.sheet === "review") {
                keyClick(Qt.Key_Space)
                tryVerify(() => t.vm.selection.selectedCount > 0)
                mouseClick(find(t.view, "reviewButton"))
                sheet = t.view.workspace.reviewSheet
                button = find(sheet.contentItem, "backButton")
            } else if (data.sheet === "rules") {
                mouseClick(find(t.view, "changeRules"))
                sheet = t.view.workspace.rulesSheet
                button = find(sheet.contentItem, "doneButton")
            } else {
                const link = find(t.view, "unreadLine")
                tryCompare(link, "visible", true)
                mouseClick(link)
                sheet = find(t.view, "skippedSheet")
                button = find(sheet.contentItem, "doneButton")
            }
            tryCompare(sheet, "opened", true)
            if (data.close === "escape")
                keyClick(Qt.Key_Escape)
            else
                mouseClick(button)
            tryCompare(sheet, "visible", false)
            tryCompare(t.list, "activeFocus", true)
            keyClick(Qt.Key_Down)
            compare(t.list.currentIndex, 2)
            verify(t.list.currentItem.activeFocus)
        }

        // Every stop of the Tab key shows that it has the keyboard. A row's
        // own tick is no stop: the list takes Space for its current row.
        function test_everyTabStopIsMarked() {
            const t = resultsView(1100)
            tryCompare(t.list, "activeFocus", true)
            const tab = TabStops.round(testCase, root, root.Window, neutral, 80)
            verify(tab.stops.length > 15 && tab.stops.length < 60, tab.stops.length + " stops")
            verify(!tab.stops.some(stop => stop.objectName === "tick"), "a row's tick took the focus")
            compare(tab.unmarked, [])
        }

        function test_ctrlFReachesTheShownFilter_data() {
            return [{ tag: "full toolbar", width: 1600 }, { tag: "compact toolbar", width: 960 }]
        }
        function test_ctrlFReachesTheShownFilter(data) {
            const t = resultsView(data.width)
            tryCompare(t.list, "activeFocus", true)
            keyClick(Qt.Key_F, Qt.ControlModifier)
            const fields = []
            const walk = item => {
                if (item.objectName === "filterField")
                    fields.push(item)
                const kids = item.children ?? []
                for (let i = 0; i < kids.length; ++i)
                    walk(kids[i])
            }
            walk(t.view)
            compare(fields.length, 2)
            const shown = fields.filter(f => f.visible)
            compare(shown.length, 1)
            verify(shown[0].activeFocus)
            keyClick(Qt.Key_A)
            compare(t.vm.pages.filters.filterText, "a")
        }
    }
}
