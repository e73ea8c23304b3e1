import QtQuick
import QtTest
import Kelvaro.Duplicates
import KelvaroFolderFixtures

// The folder screen keeps its look through resizes: short names show whole,
// the reclaim column keeps its width and meters on every row when the window
// widens past the narrow layout, and the set detail shows the ignored count
// in its 330-point pane.
Item {
    id: root
    width: 1300
    height: 800

    TestCase {
        id: testCase
        name: "FolderLook"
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

        function makeView(fixture, width) {
            fixture.scan()
            tryVerify(() => fixture.viewModel.overview.shown)
            tryCompare(fixture.findings, "loading", false)
            const view = viewComponent.createObject(root, {
                viewModel: fixture.viewModel, model: fixture.findings, width: width, height: 800 })
            made.push(view)
            waitForRendering(view)
            return view
        }

        function rightEdge(it, to) {
            return it.mapToItem(to, it.width, 0).x
        }

        // Long parents make the name column ask for more than it can have.
        function longSets() {
            const fixture = createTemporaryObject(fixtureComponent, testCase)
            const deep = "/srv/archive/" + "a-very-long-folder-name/".repeat(8)
            const sets = []
            for (let i = 0; i < 6; ++i)
                sets.push({ index: i, commonParent: deep + i, bytes: 993000 - i * 1000,
                            dirs: [{ path: deep + i + "/git-man" }, { path: deep + i + "/copy/git-man", skipped: 1234 }] })
            fixture.useSets(sets)
            return fixture
        }

        function test_widenPastNarrow() {
            const fixture = longSets()
            const view = makeView(fixture, 960)
            const header = item(view, "sortReclaim")
            for (const width of [960, 1200, 1600, 990, 1010]) {
                view.width = width
                waitForRendering(view)
                const wide = width >= 1000
                compare(header.width, wide ? 140 : 80)
                for (let i = 0; i < 6; ++i) {
                    const line = item(view, "setLine:" + i)
                    const meter = findChild(line, "reclaimMeter")
                    compare(meter.visible, wide, "meter of row " + i + " at " + width)
                    const cell = findChild(line, "reclaimCell")
                    compare(cell.width, wide ? 140 : 80, "reclaim cell of row " + i + " at " + width)
                    // The cells line up under their header.
                    fuzzyCompare(rightEdge(cell, view), rightEdge(header, view), 1)
                    const amount = findChild(line, "reclaimText")
                    verify(amount.width >= amount.implicitWidth - 0.5, "reclaim text of row " + i + " at " + width)
                    verify(rightEdge(amount, view) <= rightEdge(cell, view) + 0.5)
                    if (wide)
                        compare(meter.width, 50, "meter of row " + i + " at " + width + " x " + meter.x + " h " + meter.height)
                }
            }
        }

        function test_ignoredCountShowsAt330() {
            const fixture = longSets()
            const view = makeView(fixture, 1300)
            compare(item(view, "detailPane").width, 330)
            fixture.findings.sets.openAt(0)
            const detail = item(view, "setDetail")
            const copy = item(detail, "copy:1")
            const ignored = item(copy, "ignoredText")
            tryCompare(ignored, "text", "1,234 ignored")
            verify(ignored.visible)
            verify(!ignored.truncated)
            verify(ignored.width >= ignored.implicitWidth - 0.5)
            verify(rightEdge(ignored, copy) <= copy.width)
        }

        // On the narrowest window the parent gives way, never the file count.
        function test_fileCountShowsWhole_data() {
            return [
                { tag: "narrow", width: 900 },
                { tag: "wide", width: 1300 }
            ]
        }
        function test_fileCountShowsWhole(data) {
            const fixture = createTemporaryObject(fixtureComponent, testCase)
            const deep = "/srv/archive/" + "a-very-long-folder-name/".repeat(4)
            fixture.useSets([{ index: 0, commonParent: deep, fileCount: 2418, bytes: 993000,
                               dirs: [{ path: deep + "/git-man" }, { path: deep + "/copy/git-man" }] }])
            const view = makeView(fixture, data.width)
            const line = item(view, "setLine:0")
            const files = findChild(line, "setFiles")
            compare(files.text, " · 2,418 files")
            verify(files.width >= files.implicitWidth - 0.5, "file count cut to " + files.width)
            const place = findChild(line, "setPlace")
            verify(place.text.startsWith("in ") && place.text.includes("…"), "the long parent gives way: " + place.text)
            fuzzyCompare(files.mapToItem(line, 0, 0).x, rightEdge(place, line), 0.5)
            verify(rightEdge(files, line) <= rightEdge(findChild(line, "reclaimCell"), line))
        }

        // The hint and the note beside the selected figures wrap in the room
        // the three buttons leave; none is cut.
        function test_selectionTextsShowWhole_data() {
            return [
                { tag: "narrow", width: 900 },
                { tag: "medium", width: 1100 },
                { tag: "wide", width: 1600 }
            ]
        }
        function test_selectionTextsShowWhole(data) {
            const fixture = createTemporaryObject(fixtureComponent, testCase)
            fixture.useSample()
            const view = makeView(fixture, data.width)
            const bar = item(view, "selectionBar")
            const hint = item(bar, "selectionHint")
            verify(hint.visible)
            verify(!hint.truncated, "hint cut at " + hint.width)
            verify(rightEdge(hint, bar) <= item(bar, "unselectAll").mapToItem(bar, 0, 0).x)
            fixture.findings.ticked.toggleSetAt(0)
            tryVerify(() => item(bar, "selectionFigures").visible)
            waitForRendering(view)
            const figures = item(bar, "selectionFigures")
            const note = item(bar, "selectionNote")
            verify(figures.width >= figures.implicitWidth - 0.5, "figures cut at " + figures.width)
            verify(!note.truncated, "note cut at " + note.width)
            verify(rightEdge(note, bar) <= item(bar, "unselectAll").mapToItem(bar, 0, 0).x)
            // The bar holds its texts whole in height as well.
            verify(note.mapToItem(bar, 0, note.height).y <= bar.height)
        }

        function test_shortNamesShowWhole() {
            const fixture = createTemporaryObject(fixtureComponent, testCase)
            const side = path => ({ path: path, files: 3, shared: 2, bytes: 2500000, sharedBytes: 2000000 })
            fixture.usePairs([{ relation: "overlap", a: side("/tmp/data/doc/xserver-common"), b: side("/tmp/data/doc/xvfb") }])
            const view = makeView(fixture, 960)
            fixture.findings.filters.kind = "overlapping"
            tryCompare(fixture.findings, "loading", false)
            const card = item(view, "overlapCard")
            tryVerify(() => card.visible)
            waitForRendering(view)
            const names = []
            const walk = it => {
                if (it.objectName === "sideName")
                    names.push(it)
                const kids = it.children ?? []
                for (let i = 0; i < kids.length; ++i)
                    walk(kids[i])
            }
            walk(card)
            compare(names.length, 2)
            for (const name of names) {
                verify(name.text === "xserver-common" || name.text === "xvfb")
                verify(!name.truncated, name.text + " is cut at " + name.width)
            }
        }
    }
}
