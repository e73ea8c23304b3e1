import QtQuick
import QtQuick.Controls
import QtTest
import Orvia.platform
import Kelvaro.Widgets
import Kelvaro.Duplicates
import KelvaroFolderFixtures

// The duplicate folders screen over the real duplicate models fed by fake
// results: the findings switch, the widths, the rows, the set detail with
// its keeper and blocked copies, the pair card's ticks, the review sheet,
// the selection bar with a held delete and the report card.
Item {
    id: root
    width: 1300
    height: 800

    TestCase {
        id: testCase
        name: "FolderScreen"
        when: windowShown

        Component {
            id: fixtureComponent
            FolderScreenFixture {}
        }
        Component {
            id: viewComponent
            FolderResultsView {}
        }
        Component {
            id: switchComponent
            FindingsSwitch {}
        }

        // Screens made by a test; they go before the fixture whose models
        // they show.
        property var made: []

        function cleanup() {
            for (const shown of made)
                shown.destroy()
            made = []
            wait(0)
        }

        function makeFixture() {
            return createTemporaryObject(fixtureComponent, testCase)
        }

        function show(component, properties) {
            const shown = component.createObject(root, properties)
            made.push(shown)
            return shown
        }

        // A screen of `width` over results scanned with the fixture's answers.
        function makeView(fixture, width) {
            fixture.scan()
            tryVerify(() => fixture.viewModel.overview.shown)
            tryCompare(fixture.findings, "loading", false)
            const view = show(viewComponent, {
                viewModel: fixture.viewModel, model: fixture.findings, width: width || 1300, height: 800 })
            waitForRendering(view)
            return view
        }

        function dir(path, locked) {
            return { path: path, locked: locked === true }
        }

        function side(path, files, shared) {
            return { path: path, files: files, shared: shared, bytes: files * 1000, sharedBytes: shared * 1000 }
        }

        function item(parent, name) {
            tryVerify(() => findChild(parent, name) !== null, 3000, "no " + name)
            return findChild(parent, name)
        }

        function test_switchHiddenWithoutFolderAnalysis_data() {
            return [
                { tag: "no results", scan: false, dirs: true },
                { tag: "no folder analysis", scan: true, dirs: false }
            ]
        }
        function test_switchHiddenWithoutFolderAnalysis(data) {
            const fixture = makeFixture()
            fixture.useOverview({ dirs: data.dirs, sets: 3, overlaps: 2, groups: 1204 })
            if (data.scan) {
                fixture.scan()
                tryVerify(() => fixture.viewModel.overview.shown)
            }
            const control = show(switchComponent, { viewModel: fixture.viewModel })
            verify(!control.visible)
        }

        function test_switchSegments() {
            const fixture = makeFixture()
            fixture.useOverview({ sets: 3, overlaps: 2, groups: 1204 })
            fixture.scan()
            tryVerify(() => fixture.viewModel.overview.shown)
            const control = show(switchComponent, { viewModel: fixture.viewModel })
            verify(control.visible)
            compare(control.options.map(o => o.text), ["Folders 5", "Files 1,204"])
            compare(control.help, "Whole duplicate folders, or duplicate files")
            compare(control.current, "folders")
            control.activated("files")
            compare(fixture.viewModel.findings, "files")
        }

        function test_widths_data() {
            return [
                { tag: "999 narrow", width: 999, sidebar: 200, detail: 280, narrow: true },
                { tag: "1000 wide", width: 1000, sidebar: 236, detail: 330, narrow: false }
            ]
        }
        function test_widths(data) {
            const fixture = makeFixture()
            fixture.useSets([{ index: 0, dirs: [dir("/s/a"), dir("/s/b")] }])
            const view = makeView(fixture, data.width)
            compare(item(view, "columnArea").width, data.width)
            compare(item(view, "folderSidebar").width, data.sidebar)
            compare(item(view, "detailPane").width, data.detail)
            compare(item(view, "columnArea").Environment.resultsNarrow, data.narrow)
            const line = item(view, "setLine:0")
            compare(findChild(line, "reclaimMeter").visible, !data.narrow)
            compare(item(view, "sortReclaim").width, data.narrow ? 80 : 140)
        }

        function test_pairRows_data() {
            return [
                { tag: "a in b", relation: "a_in_b", badge: "A ⊂ B", green: true, a: side("/x/a", 120, 120),
                  b: side("/x/b", 300, 120), share: "40%" },
                { tag: "partial, 1 of 8", relation: "overlap", badge: "PARTIAL", green: false, a: side("/x/a", 8, 1),
                  b: side("/x/b", 2, 1), share: "13%" },
                { tag: "empty sides", relation: "same_content", badge: "SAME", green: true, a: side("/x/a", 0, 0),
                  b: side("/x/b", 0, 0), share: "0%" }
            ]
        }
        function test_pairRows(data) {
            const fixture = makeFixture()
            fixture.usePairs([{ relation: data.relation, a: data.a, b: data.b }])
            const view = makeView(fixture)
            fixture.findings.filters.kind = "overlapping"
            const line = item(view, "pairLine:0")
            const badge = findChild(line, "relationBadge")
            compare(badge.text, data.badge)
            // The font's "⊂" reads as a c at this size: the badge draws it.
            compare(findChild(badge, "subsetSign").visible, data.badge.includes("⊂"))
            compare(Qt.colorEqual(badge.textColor, data.green ? AppColors.successGreen : AppColors.warningAmber), true)
            compare(findChild(line, "pairShare").text, data.share)
            // The sort control gives way to the checkbox.
            verify(!findChild(view, "sortControl").visible)
            verify(findChild(view, "hidePartial").visible)
        }

        function test_emptyPages_data() {
            return [
                { tag: "identical, size filter", kind: "identical", minBytes: 1048576,
                  text: "No identical folders match the filters. Folders smaller than the size filter are hidden.",
                  placeholder: "Select a set to see its copies." },
                { tag: "identical, any size", kind: "identical", minBytes: 0,
                  text: "No identical folders match the filters.", placeholder: "Select a set to see its copies." },
                { tag: "overlapping", kind: "overlapping", minBytes: 1048576,
                  text: "No overlapping folders match the filters.", placeholder: "Select a pair to see its two folders." }
            ]
        }
        function test_emptyPages(data) {
            const fixture = makeFixture()
            const view = makeView(fixture)
            fixture.findings.filters.kind = data.kind
            fixture.findings.filters.minBytes = data.minBytes
            tryCompare(fixture.findings, "loading", false)
            compare(item(view, "emptyText").text, data.text)
            verify(findChild(view, "emptyText").visible)
            compare(item(view, "rangeText").text, "none")
            verify(!findChild(view, "previousPage").enabled)
            verify(!findChild(view, "nextPage").enabled)
            compare(item(view, "detailPlaceholder").text, data.placeholder)
            verify(findChild(view, "detailPlaceholder").visible)
        }

        // Copy /t/sub of the second set is kept and /s/b/sub ticked, so /s/b
        // holds a ticked folder; ticking /s/x too leaves /s/a no untouched copy.
        function blockedFixture() {
            const fixture = makeFixture()
            fixture.useSets([
                { index: 0, commonParent: "/s", dirs: [dir("/s/a"), dir("/s/b"), dir("/s/x")] },
                { index: 1, commonParent: "/", dirs: [dir("/t/sub"), dir("/s/b/sub")] }
            ])
            return fixture
        }

        function test_blockedCopy() {
            const fixture = blockedFixture()
            const view = makeView(fixture)
            fixture.findings.ticked.toggleSetAt(1)
            tryVerify(() => fixture.findings.ticked.selection.contains("/s/b/sub"))
            const ticked = item(view, "setLine:1")
            compare(findChild(ticked, "setTick").contentItem.children[0].rowState, 2)
            const detail = item(view, "setDetail")
            const copyX = item(detail, "copy:2")
            mouseClick(copyX, 12, 10)
            verify(fixture.findings.ticked.selection.contains("/s/x"))
            const copyA = item(detail, "copy:0")
            compare(findChild(copyA, "copyMark").opacity, 0.35)
            compare(copyA.help, "At least one copy must stay completely untouched.")
            // A blocked copy cannot be ticked by a tap.
            mouseClick(copyA, 12, 10)
            verify(!fixture.findings.ticked.selection.contains("/s/a"))
            // A ticked copy can always be unticked.
            mouseClick(copyX, 12, 10)
            verify(!fixture.findings.ticked.selection.contains("/s/x"))
            compare(findChild(item(detail, "copy:0"), "copyMark").opacity, 1)
        }

        function test_keeperAndLoading() {
            const fixture = makeFixture()
            fixture.useSets([{ index: 7, count: 4, commonParent: "/m", dirs: [dir("/m/a"), dir("/m/b")] }])
            fixture.useMembers(7, [dir("/m/a"), dir("/m/b"), dir("/m/c", true), dir("/m/d")])
            const view = makeView(fixture)
            const detail = item(view, "setDetail")
            // The pane loads the other copies as soon as it shows the set.
            tryCompare(detail.detailModel, "complete", true)
            compare(detail.detailModel.loadingLine, "")
            compare(findChild(detail, "copyList").count, 4)
            // Keep on the last copy ticks the others, never the protected one.
            mouseClick(findChild(item(detail, "copy:3"), "keepButton"))
            tryVerify(() => fixture.findings.ticked.selection.contains("/m/a"))
            verify(fixture.findings.ticked.selection.contains("/m/b"))
            verify(!fixture.findings.ticked.selection.contains("/m/c"))
            verify(!fixture.findings.ticked.selection.contains("/m/d"))
            // The protected copy is not ticked, so no copy is the keeper yet.
            verify(!findChild(item(detail, "copy:3"), "keepBadge").visible)
            compare(detail.detailModel.name, "a")
        }

        // After Keep, the tooltip over the copy says why the keeper cannot
        // be ticked: never an empty tooltip.
        function test_keepLeavesNoEmptyTooltip() {
            const fixture = makeFixture()
            fixture.useSets([{ index: 7, count: 3, commonParent: "/m", dirs: [dir("/m/a"), dir("/m/b")] }])
            fixture.useMembers(7, [dir("/m/a"), dir("/m/b"), dir("/m/c")])
            const view = makeView(fixture)
            const detail = item(view, "setDetail")
            tryCompare(detail.detailModel, "complete", true)
            const row = item(detail, "copy:2")
            const keep = findChild(row, "keepButton")
            mouseMove(keep, keep.width / 2, keep.height / 2)
            const tip = keep.ToolTip.toolTip
            tryCompare(tip, "visible", true)
            compare(tip.text, "Keep this copy and select the others for deletion")
            mouseClick(keep)
            tryVerify(() => findChild(row, "keepBadge").visible)
            tryCompare(tip, "visible", true)
            compare(tip.text, "At least one copy must stay completely untouched.")
        }

        function test_sameContentTicks() {
            const fixture = makeFixture()
            fixture.usePairs([{ relation: "same_content", a: side("/p/a", 4, 4), b: side("/p/b", 4, 4) }])
            const view = makeView(fixture)
            fixture.findings.filters.kind = "overlapping"
            const card = item(view, "overlapCard")
            const tickA = findChild(findChild(card, "sideA"), "sideTick")
            const tickB = findChild(findChild(card, "sideB"), "sideTick")
            verify(tickA.enabled && tickB.enabled)
            mouseClick(tickA)
            verify(fixture.findings.ticked.selection.contains("/p/a"))
            verify(!tickB.enabled)
            compare(tickB.opacity, 0.45)
            compare(findChild(findChild(card, "sideB"), "sideTickHolder").help,
                    "The folder that keeps these files safe is already selected, or has something selected inside it")
            verify(tickA.enabled)
            mouseClick(tickA)
            verify(!fixture.findings.ticked.selection.contains("/p/a"))
            verify(tickB.enabled)
            // The row shows the tick of either folder.
            mouseClick(tickB)
            compare(item(view, "pairLine:0").ticked, true)
        }

        function test_compareChip() {
            const fixture = makeFixture()
            fixture.usePairs([{ relation: "a_in_b", a: side("/p/a", 4, 4), b: side("/p/b", 8, 4) }])
            const view = makeView(fixture)
            fixture.findings.filters.kind = "overlapping"
            const chip = item(view, "compareChip")
            verify(!chip.visible)
            fixture.installCompare()
            verify(chip.visible)
            mouseClick(chip)
            compare(fixture.comparedFolders(), "/p/a|/p/b")
        }

        function test_reviewSheet() {
            const fixture = makeFixture()
            fixture.useSets([{ index: 0, bytes: 4200000, commonParent: "/s", dirs: [dir("/s/a"), dir("/s/b")] }])
            const view = makeView(fixture)
            const bar = item(view, "selectionBar")
            compare(item(bar, "selectionHint").text, "Tick copies on the right, or whole sets in the list.")
            verify(!findChild(bar, "reviewDelete").enabled)
            verify(!findChild(bar, "unselectAll").enabled)
            fixture.findings.ticked.toggleSetAt(0)
            tryVerify(() => fixture.findings.ticked.selection.count === 1)
            compare(item(bar, "selectionFigures").text, "1 folder · 4.2 MB")
            mouseClick(findChild(bar, "reviewDelete"))
            verify(view.reviewing)
            const sheet = findChild(view, "reviewSheet")
            tryCompare(sheet, "opened", true)
            compare(findChild(sheet.contentItem, "reviewTitle").text, "Move 1 folder to the Trash")
            compare(findChild(sheet.contentItem, "reviewConfirm").text, "Move 1 to Trash")
            verify(findChild(sheet.contentItem, "reviewConfirm").prominent)
            sheet.permanently = true
            compare(findChild(sheet.contentItem, "reviewTitle").text, "Delete 1 folder permanently")
            compare(findChild(sheet.contentItem, "reviewConfirm").text, "Delete 1 Permanently")
            verify(findChild(sheet.contentItem, "reviewConfirm").destructive)
            verify(findChild(sheet.contentItem, "reviewExplanation").text.endsWith("There is no undo."))
            // Escape closes without deleting; the next review starts in the Trash mode.
            keyClick(Qt.Key_Escape)
            tryCompare(sheet, "visible", false)
            verify(!view.reviewing)
            compare(fixture.deleteCalls(), 0)
            mouseClick(findChild(bar, "reviewDelete"))
            tryCompare(sheet, "opened", true)
            verify(!sheet.permanently)
            // Return never confirms.
            keyClick(Qt.Key_Return)
            compare(fixture.deleteCalls(), 0)
            mouseClick(findChild(sheet.contentItem, "reviewBack"))
            tryCompare(sheet, "visible", false)
        }

        function test_deleteWithStopAndReport() {
            const fixture = makeFixture()
            fixture.useSets([{ index: 0, bytes: 4200000, commonParent: "/s", dirs: [dir("/s/a"), dir("/s/b"), dir("/s/c")] }])
            fixture.useReport({ deleted: 1, freed: 4200000, cancelled: true, skipped: 2, failedCount: 1,
                                failed: [["/s/c", "Permission denied"]] })
            const view = makeView(fixture)
            fixture.findings.ticked.toggleSetAt(0)
            tryVerify(() => fixture.findings.ticked.selection.count === 2)
            const bar = item(view, "selectionBar")
            mouseClick(findChild(bar, "reviewDelete"))
            const sheet = findChild(view, "reviewSheet")
            tryCompare(sheet, "opened", true)
            sheet.permanently = true
            fixture.holdDelete()
            mouseClick(findChild(sheet.contentItem, "reviewConfirm"))
            fixture.waitForDelete()
            fixture.setDeleteProgress(1, 2)
            tryCompare(bar, "deleting", true)
            tryCompare(item(bar, "deleteProgress"), "text", "Verifying and deleting… 1 of 2")
            // Neither Rescan nor New Scan while a delete runs.
            verify(!findChild(view, "scanActions").enabled)
            verify(!findChild(view, "scanActionsCompact").enabled)
            mouseClick(findChild(bar, "stopDelete"))
            compare(fixture.cancels(), 1)
            fixture.releaseDelete()
            tryCompare(bar, "deleting", false)
            verify(findChild(view, "scanActions").enabled)
            const card = item(view, "reportCard")
            tryCompare(card, "visible", true)
            compare(findChild(card, "reportText").text,
                    "Deleted 1 folder, freeing 4.2 MB. Stopped before the end. Skipped 2: changed since the scan, or no copy would have been left. Could not delete 1 folder.")
            compare(findChild(card, "reportFailure").text, "/s/c: Permission denied")
            verify(Qt.colorEqual(card.tint, AppColors.warningAmber))
            // The wording stays with the delete it reports.
            fixture.findings.ticked.toggleSetAt(0)
            compare(findChild(card, "reportText").text.indexOf("Deleted "), 0)
            mouseClick(findChild(card, "dismissReport"))
            verify(!card.visible)
        }

        // Typing in "Filter by path" replaces a full page by a short one
        // while the open set's copies are at hand; the screen redraws the
        // rows that are left.
        function test_typedFilter() {
            const fixture = makeFixture()
            const sets = []
            for (let i = 0; i < 100; ++i)
                sets.push({ index: i, dirs: [dir("/s/" + i + "/a"), dir("/t/" + i + "/b")] })
            fixture.useSets(sets)
            const view = makeView(fixture)
            const field = item(view, "pathFilter")
            mouseClick(field)
            for (const key of [Qt.Key_Slash, Qt.Key_S, Qt.Key_Slash, Qt.Key_7])
                keyClick(key)
            compare(fixture.findings.filters.filterText, "/s/7")
            tryCompare(fixture.findings, "currentCount", 11)
            tryCompare(fixture.findings, "loading", false)
            waitForRendering(view)
            compare(item(view, "rangeText").text, "1–11 of 11")
            compare(item(view, "setList").count, 11)
            compare(item(view, "setLine:10").visible, true)
            // Back to every set.
            for (let i = 0; i < 4; ++i)
                keyClick(Qt.Key_Backspace)
            tryCompare(fixture.findings, "currentCount", 100)
            tryCompare(fixture.findings, "loading", false)
            waitForRendering(view)
        }

        function test_pagingAndSort() {
            const fixture = makeFixture()
            const sets = []
            for (let i = 0; i < 100; ++i)
                sets.push({ index: i, dirs: [dir("/s/" + i + "/a"), dir("/s/" + i + "/b")] })
            fixture.useSets(sets, 1234)
            const view = makeView(fixture)
            compare(item(view, "rangeText").text, "1–100 of 1,234")
            verify(!findChild(view, "previousPage").enabled)
            verify(findChild(view, "nextPage").enabled)
            compare(item(view, "sortReclaim").contentItem.text, "RECLAIM ▾")
            mouseClick(item(view, "sortSize"))
            compare(fixture.findings.filters.sort, "size")
            compare(item(view, "sortSize").contentItem.text, "SIZE ▾")
            compare(item(view, "sortReclaim").contentItem.text, "RECLAIM")
        }
    }
}
