import QtQuick
import QtTest
import Orvia.platform
import Kelvaro.Widgets
import Kelvaro.Duplicates
import KelvaroFixtures

// The Duplicates tab over the fake engine and fake results: faces, seeds,
// the table, ticking, the detail, the review sheet, the banners and widths.
Item {
    id: root
    width: 1280
    height: 800

    TestCase {
        id: testCase
        name: "DuplicatesView"
        when: windowShown

        Component {
            id: fixtureComponent
            DuplicateFixture {}
        }
        Component {
            id: viewComponent
            DuplicatesView {
                width: root.width
                height: root.height
            }
        }

        // The fixture outlives the view (it is not destroyed with the test's
        // temporary objects), so the view never sees its model go away.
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

        function makeFixture() {
            return fixtureComponent.createObject(testCase)
        }

        function makeView() {
            const fixture = makeFixture()
            const view = shownView({ viewModel: fixture.viewModel })
            return { fixture: fixture, view: view, vm: fixture.viewModel }
        }

        // A view showing results with the first page in.
        function resultsView() {
            const t = makeView()
            t.fixture.scan()
            tryCompare(t.vm, "status", "complete")
            tryVerify(() => t.vm.pages.rows.count === 100 && !t.vm.pages.loadingPage)
            waitForRendering(t.view)
            return t
        }

        function find(parent, name) {
            tryVerify(() => findChild(parent, name) !== null, 3000, "no " + name)
            return findChild(parent, name)
        }

        function cleanup() {
            Files.stopAnsweringChoosers()
        }

        // Saved results that cannot be read: the setup form says why.
        function test_damagedSavedResults() {
            const t = makeView()
            const notice = find(t.view, "savedResultsNotice")
            compare(notice.visible, false)
            t.fixture.restoreDamaged()
            tryCompare(notice, "visible", true)
            compare(notice.text, "The saved results could not be read: Scan results could not be opened. "
                    + "The file was kept as “last.kvs.damaged”.")
            compare(t.vm.status, "idle")
            verify(find(t.view, "setupFace").visible)
        }

        function test_faces() {
            const t = makeView()
            compare(t.vm.status, "idle")
            verify(find(t.view, "setupFace").visible)
            compare(find(t.view, "noFoldersHint").visible, true)
            compare(find(t.view, "scanButton").enabled, false)
            t.vm.setup.setFolders(["/srv/media"])
            compare(find(t.view, "foldersHeader").count, "1")
            compare(find(t.view, "noFoldersHint").visible, false)
            compare(find(t.view, "scanButton").enabled, true)
            t.fixture.failRuns()
            mouseClick(find(t.view, "scanButton"))
            tryCompare(t.vm, "status", "error")
            const failure = find(t.view, "failureBanner")
            compare(failure.title, "Scan Failed")
            verify(failure.message.length > 0)
            mouseClick(find(t.view, "startOverButton"))
            compare(t.vm.status, "idle")
            compare(t.vm.setup.folders, ["/srv/media"])
        }

        // The findings switch leads the toolbar only for results with folder
        // analysis, and the folder page replaces the file results only then.
        function test_findingsPage_data() {
            return [
                { tag: "with folder analysis", folders: true },
                { tag: "without folder analysis", folders: false },
            ]
        }
        function test_findingsPage(data) {
            const t = makeView()
            t.fixture.setOverview(["/srv/media"], 0, data.folders)
            t.fixture.scan()
            tryCompare(t.vm, "status", "complete")
            const files = find(t.view, "resultsFace")
            const folders = find(t.view, "folderFace")
            const toggle = find(files, "findingsSwitch")
            compare(t.vm.findings, "files")
            compare(toggle.visible, data.folders)
            verify(files.visible)
            verify(!folders.visible)
            t.vm.findings = "folders"
            compare(folders.visible, data.folders)
            compare(files.visible, !data.folders)
            t.vm.findings = "files"
            verify(files.visible)
            verify(!folders.visible)
        }

        // What the scan could not read: the count on either results page is
        // a link to the sheet that lists every entry with its reason.
        function test_skippedSheet_data() {
            return [
                { tag: "files page", folders: false, link: "unreadLine" },
                { tag: "folders page", folders: true, link: "sidebarUnread" },
            ]
        }
        function test_skippedSheet(data) {
            const t = makeView()
            t.fixture.setOverview(["/srv/media", "/mnt/backup"], 0, data.folders)
            t.fixture.setSkipped(230)
            t.fixture.scan()
            tryCompare(t.vm, "status", "complete")
            if (data.folders)
                t.vm.findings = "folders"
            const page = find(t.view, data.folders ? "folderFace" : "resultsFace")
            const link = find(page, data.link)
            tryVerify(() => link.visible)
            compare(link.text, "230 folders or files could not be read and were left out.")
            // The page settles (its first rows in, its columns laid out)
            // before the click, so the click lands where the link is drawn.
            tryVerify(() => !t.vm.pages.loadingPage)
            waitForRendering(page)
            mouseClick(link)
            const sheet = find(t.view, "skippedSheet")
            tryVerify(() => sheet.opened)
            compare(find(sheet, "sheetSummary").text,
                    "230 items could not be read. They are not in the duplicate results.")
            const rows = find(sheet, "skippedRows")
            tryCompare(rows, "count", 200)
            tryVerify(() => rows.itemAtIndex(1) !== null && findChild(rows.itemAtIndex(1), "rowName") !== null)
            compare(findChild(rows.itemAtIndex(1), "rowName").text, "IMG_4001.HEIC")
            compare(findChild(rows.itemAtIndex(1), "rowFolder").text, "/mnt/backup/old-phone/DCIM/Camera")
            compare(findChild(rows.itemAtIndex(1), "reasonBadge").text, "Could not be read")
            compare(findChild(rows.itemAtIndex(0), "reasonBadge").text, "No permission")
            verify(!findChild(rows.itemAtIndex(0), "openFolderButton").visible)
            rows.positionViewAtEnd()
            tryCompare(rows, "count", 230)
            find(sheet, "doneButton").clicked()
            tryVerify(() => !sheet.visible)
            compare(t.vm.skippedList, null)
        }

        // The files page shows the scan's space savings, the folders page
        // what the identical folder copies took at scan time.
        function test_reclaimOnBothPages() {
            const t = makeView()
            t.fixture.setOverview(["/srv/media"], 0, true)
            t.fixture.scan()
            tryCompare(t.vm, "status", "complete")
            const files = find(find(t.view, "resultsFace"), "reclaimTotal")
            compare(files.value, t.vm.overview.reclaimText)
            t.vm.findings = "folders"
            const folders = find(find(t.view, "folderFace"), "sidebarReclaim")
            compare(folders.value, Formatters.byteCount(t.vm.overview.reclaimable))
            verify(folders.value !== files.value)
        }

        function test_addFolders() {
            const t = makeView()
            Files.answerChoosers(["/a", "/b"])
            mouseClick(find(t.view, "addFolderButton"))
            compare(Files.lastChooserRequest().several, true)
            compare(t.vm.setup.folders, ["/a", "/b"])
            t.vm.setup.removeFolder(0)
            // The same folder twice is listed twice.
            Files.answerChoosers(["/b"])
            mouseClick(find(t.view, "addFolderButton"))
            compare(t.vm.setup.folders, ["/b", "/b"])
            Files.answerChoosers([])
            mouseClick(find(t.view, "addFolderButton"))
            compare(t.vm.setup.folders, ["/b", "/b"])
        }

        function test_removeFolderRow() {
            const t = makeView()
            t.vm.setup.setFolders(["/a", "/b", "/c"])
            waitForRendering(t.view)
            const row = find(t.view, "folderRow:1")
            // Until the layout has placed them the rows lie on top of each
            // other, and a click would reach the last one.
            const last = find(t.view, "folderRow:2")
            tryVerify(() => last.y > row.y + row.height / 2)
            mouseClick(findChild(row, "removeFolder"))
            compare(t.vm.setup.folders, ["/a", "/c"])
        }

        function test_includeHiddenFollowsFolders() {
            const t = makeView()
            t.vm.setup.includeHidden = false
            t.vm.setup.analyzeDirs = true
            const toggle = find(t.view, "toggle:Include hidden files")
            compare(toggle.checked, true)
            compare(toggle.parent.enabled, false)
            t.vm.setup.analyzeDirs = false
            compare(toggle.checked, false)
            compare(t.vm.setup.includeHidden, false)
        }

        function test_seed_data() {
            return [
                { tag: "results", status: "complete" },
                { tag: "failure", status: "error" },
                { tag: "scanning", status: "scanning" },
            ]
        }
        function test_seed(data) {
            const t = data.status === "complete" ? resultsView() : makeView()
            if (data.status === "error") {
                t.vm.setup.setFolders(["/x"])
                t.fixture.failRuns()
                t.fixture.scan()
                tryCompare(t.vm, "status", "error")
            }
            if (data.status === "scanning") {
                t.fixture.holdRuns()
                t.fixture.scan()
                t.fixture.waitForHeldRun(10, "/srv/media/a")
                compare(t.vm.status, "scanning")
            }
            const before = t.vm.setup.folders
            t.vm.startWithFolder("/home/seeded")
            if (data.status === "scanning") {
                compare(t.vm.status, "scanning")
                compare(t.vm.setup.folders, before)
                t.fixture.releaseRun()
                tryCompare(t.vm, "status", "complete")
                return
            }
            compare(t.vm.status, "idle")
            compare(t.vm.setup.folders, ["/home/seeded"])
            compare(t.vm.errorMessage, "")
        }

        // A folder taken before the screen is shown stays through the
        // restore of the showing.
        function test_seedBeforeShowingStaysAfterRestore() {
            const fixture = makeFixture()
            fixture.viewModel.startWithFolder("/home/later")
            const view = shownView({ viewModel: fixture.viewModel })
            compare(fixture.viewModel.setup.folders, ["/home/later"])
        }

        function test_newScanStaysAfterLeaving() {
            const t = resultsView()
            t.vm.newScan()
            compare(t.vm.status, "idle")
            const restored = createTemporaryObject(restoreCounter, testCase, { target: t.vm })
            t.view.visible = false
            t.view.visible = true
            tryCompare(restored, "count", 1)
            compare(t.vm.status, "idle")
            verify(find(t.view, "setupFace").visible)
        }

        function test_rangeAndPager() {
            const t = resultsView()
            const range = find(t.view, "rangeText")
            compare(range.text, "1–100 of 1,234")
            compare(find(t.view, "previousPage").enabled, false)
            mouseClick(find(t.view, "nextPage"))
            tryCompare(range, "text", "101–200 of 1,234")
            compare(find(t.view, "previousPage").enabled, true)
            t.vm.pages.filters.filterText = "nothing matches"
            t.fixture.setGroupCount(0)
            t.vm.pages.filters.filterText = "nothing matches at all"
            tryCompare(range, "text", "none")
            tryCompare(find(t.view, "emptyText"), "visible", true)
            compare(find(t.view, "nextPage").enabled, false)
        }

        // A column title sorts by its value, largest first, and " ▾" marks
        // the current sort; clicking the current title again changes
        // nothing and reloads nothing.
        function test_columnTitleSortsLargestFirst() {
            const t = resultsView()
            const size = find(t.view, "sort:size")
            const count = find(t.view, "sort:count")
            const reclaim = find(t.view, "sort:savings")
            compare(reclaim.contentItem.text, "RECLAIM ▾")
            compare(size.contentItem.text, "SIZE")
            mouseClick(size)
            tryCompare(t.vm.pages.filters, "sort", "size")
            tryCompare(t.vm.pages, "loadingPage", false)
            compare(size.contentItem.text, "SIZE ▾")
            compare(reclaim.contentItem.text, "RECLAIM")
            const generation = t.vm.pages.pageGeneration
            mouseClick(size)
            compare(t.vm.pages.filters.sort, "size")
            compare(t.vm.pages.pageGeneration, generation)
            compare(t.vm.pages.loadingPage, false)
            compare(size.contentItem.text, "SIZE ▾")
            mouseClick(count)
            tryCompare(t.vm.pages.filters, "sort", "count")
            compare(count.contentItem.text, "COPIES ▾")
            compare(size.contentItem.text, "SIZE")
        }

        function test_tickCycle() {
            const t = resultsView()
            // Group h2 has four copies, three removable.
            const line = find(t.view, "groupLine:h2")
            const tick = findChild(line, "tick")
            compare(line.rowState, 0)
            t.vm.pages.openHash = "h2"
            tryCompare(t.vm.pages.openRow, "hash", "h2")
            mouseClick(find(t.view, "copy:1"))
            tryCompare(line, "rowState", 1)
            mouseClick(tick)
            tryCompare(line, "rowState", 2)
            compare(find(t.view, "tickAllCount").text, "3 of 3")
            mouseClick(tick)
            tryCompare(line, "rowState", 0)
            compare(t.vm.selection.selectedCount, 0)
        }

        function test_lockedGroup() {
            const t = resultsView()
            const line = find(t.view, "groupLine:h6")
            compare(findChild(line, "tick").enabled, false)
            compare(findChild(line, "reclaim").text, "none")
        }

        function test_detailTexts() {
            const t = resultsView()
            t.vm.pages.openHash = "h3"
            tryCompare(find(t.view, "moreNote"), "text",
                       "1 more copy is not listed. The selection rule applies to them too.")
            t.vm.pages.openHash = "h2"
            tryVerify(() => find(t.view, "cloneLine").text.startsWith("3 are clones"))
            // The open group is not on the page: the first is shown.
            t.vm.pages.openHash = "elsewhere"
            compare(t.vm.pages.openRowIndex, 0)
        }

        function test_keepThisCopy() {
            const t = resultsView()
            t.vm.pages.openHash = "h1"
            tryCompare(t.vm.pages.openRow, "hash", "h1")
            const footer = find(t.view, "pinFooter")
            compare(footer.visible, false)
            const copy = find(t.view, "copy:1")
            mouseClick(findChild(copy, "keepButton"))
            // The footer at once, the badge after the page reloads.
            compare(footer.visible, true)
            tryVerify(() => t.vm.pages.openRow.copies[1].badge === "KEEP · CHOSEN")
            compare(findChild(find(t.view, "copy:1"), "keepBadge").text, "KEEP · CHOSEN")
            mouseClick(find(t.view, "useKeepRules"))
            compare(footer.visible, false)
            tryVerify(() => t.vm.pages.openRow.copies[0].badge === "KEEP")
        }

        function openReview(t) {
            mouseClick(find(t.view, "reviewButton"))
            const sheet = t.view.workspace.reviewSheet
            tryCompare(sheet, "opened", true)
            return sheet
        }

        function test_reviewHandPicked() {
            const t = resultsView()
            t.vm.pages.openHash = "h1"
            tryCompare(t.vm.pages.openRow, "hash", "h1")
            mouseClick(find(t.view, "copy:1"))
            tryCompare(t.vm.selection, "selectedCount", 1)
            compare(find(t.view, "selectionCount").text.indexOf("1 copy · "), 0)
            const sheet = openReview(t)
            sheet.permanently = false
            const title = findChild(sheet.contentItem, "reviewTitle")
            const confirm = findChild(sheet.contentItem, "confirmButton")
            compare(title.text, "Move 1 file to the Trash")
            compare(confirm.text, "Move 1 to Trash")
            compare(confirm.prominent, true)
            compare(findChild(sheet.contentItem, "locations").visible, false)
            // Escape closes without acting.
            keyClick(Qt.Key_Escape)
            tryCompare(t.view.workspace, "reviewing", false)
            compare(t.fixture.callCount("delete_selection"), 0)
        }

        function test_reviewBulkPermanent() {
            const t = resultsView()
            t.fixture.setPlan('{"groups":1,"files":2,"bytes":2000,"locked":1,"untouched":1,"from":{"base":"/srv","facets":[{"key":"/srv","count":1,"bytes":1000},{"key":"/srv/a","count":1,"bytes":1}],"total":2}}')
            mouseClick(find(t.view, "selectAllButton"))
            tryCompare(t.vm.selection, "selectedCount", 2)
            const sheet = openReview(t)
            tryCompare(t.vm.selection, "planLoading", false)
            sheet.permanently = true
            const content = sheet.contentItem
            compare(findChild(content, "reviewTitle").text, "Delete 2 files permanently")
            const confirm = findChild(content, "confirmButton")
            compare(confirm.text, "Delete 2 Permanently")
            compare(confirm.destructive, true)
            compare(confirm.prominent, false)
            verify(findChild(content, "reviewNote").text.endsWith("There is no undo."))
            compare(findChild(content, "locationsCaption").text, "LOCATIONS · IN /srv")
            // The explanation's lines with their tones.
            const box = findChild(content, "explanation").children[0]
            const lines = []
            for (let i = 0; i < box.children.length; ++i)
                if (box.children[i].objectName === "reviewLine")
                    lines.push(box.children[i])
            compare(lines.map(l => l.text),
                    ["Copies are deleted from 1 group. The copy marked KEEP in each group is kept.",
                     "1 protected copy is kept regardless.",
                     "1 matching group has no copies to delete under the keep rules."])
            compare(lines.map(l => "" + l.color), ["" + sheet.ink, "" + AppColors.warningAmber, "" + sheet.secondary])
            compare(findChild(content, "location:0").children.length > 0, true)
            // Return never confirms.
            keyClick(Qt.Key_Return)
            compare(t.fixture.callCount("delete_selection"), 0)
            mouseClick(confirm)
            tryCompare(t.view.workspace, "reviewing", false)
            tryVerify(() => t.vm.selection.run.report.permanent)
            tryVerify(() => find(t.view.workspace, "reportText").text.startsWith("Deleted 1 file, freeing"))
        }

        function test_countingDisablesConfirm() {
            const t = resultsView()
            mouseClick(find(t.view, "selectAllButton"))
            tryCompare(t.vm.selection, "planLoading", false)
            t.fixture.holdPlan()
            const sheet = openReview(t)
            const content = sheet.contentItem
            tryCompare(findChild(content, "reviewSubtitle"), "text", "Counting what would be deleted…")
            compare(findChild(content, "confirmButton").enabled, false)
            t.fixture.releasePlan()
            tryCompare(t.vm.selection, "planLoading", false)
            compare(findChild(content, "confirmButton").enabled, true)
            // A failed plan leaves a bulk selection without a plan: no confirm.
            t.fixture.setPlan("")
            t.vm.selection.refreshPlan()
            tryCompare(t.vm.selection, "planLoading", false)
            compare(findChild(content, "confirmButton").enabled, false)
            sheet.close()
        }

        function test_deleteProgressAndStop() {
            const t = resultsView()
            t.vm.pages.openHash = "h1"
            tryCompare(t.vm.pages.openRow, "hash", "h1")
            mouseClick(find(t.view, "copy:1"))
            t.fixture.holdDelete(3, 10)
            t.vm.selection.deleteSelection(false)
            tryVerify(() => find(t.view, "deleteProgressText").text === "Moving to the Trash… 3 of 10", 5000)
            mouseClick(find(t.view, "stopButton"))
            tryVerify(() => t.fixture.cancelCount() === 1)
            // Seeds are dropped while a delete runs.
            t.vm.startWithFolder("/home/seeded")
            compare(t.vm.status, "complete")
            t.fixture.releaseDelete()
            tryVerify(() => !t.vm.selection.run.running)
        }

        function test_exportSaysWhereItWrote() {
            const t = resultsView()
            Files.answerChoosers(["/home/alex/duplicates.json"])
            t.view.workspace.exportAs("json")
            const banner = find(t.view, "exportBanner")
            tryCompare(banner, "visible", true)
            compare(find(t.view, "exportText").text, "The results were exported to “/home/alex/duplicates.json”.")
            verify(!find(t.view, "errorBanner").visible)
        }

        function test_exportFailure() {
            const t = resultsView()
            t.fixture.failExport("could not write the export")
            Files.answerChoosers(["/nowhere/duplicates.csv"])
            t.view.workspace.exportAs("csv")
            compare(Files.lastChooserRequest().suggestedName, "duplicates.csv")
            tryCompare(find(t.view, "errorBanner"), "visible", true)
            verify(find(t.view, "errorText").text.startsWith("Could not export the results: "))
        }

        function test_facets() {
            const t = resultsView()
            t.vm.browser.facetBy = "name"
            tryCompare(t.vm.browser.facets, "count", 100)
            tryCompare(find(t.view, "facetNote"), "text",
                       "The 100 largest of 1,500 are shown. Filter the list to see others.")
            waitForRendering(t.view)
            mouseClick(find(t.view, "facet:IMG_4000.jpg"))
            compare(t.vm.pages.filters.facetName, "IMG_4000.jpg")
            const chip = find(t.view, "nameChip")
            tryCompare(chip, "visible", true)
            compare(chip.text, "name: IMG_4000.jpg")
            mouseClick(chip)
            compare(t.vm.pages.filters.facetName, undefined)
            t.vm.browser.facetBy = "type"
            tryVerify(() => findChild(t.view, "facet:") !== null)
            t.vm.pages.filters.facetExt = ""
            tryCompare(find(t.view, "extChip"), "text", "type: (no extension)")
        }

        function test_treeAndLimit() {
            const t = resultsView()
            const photos = find(t.view, "node:/srv/media/Photos")
            compare(photos.name, "/srv/media/Photos")
            compare(find(t.view, "limitButton").visible, false)
            mouseClick(findChild(photos, "folderButton"))
            compare(t.vm.pages.filters.facetUnder, "/srv/media/Photos")
            tryCompare(find(t.view, "onlyChip"), "visible", true)
            const limit = find(t.view, "limitButton")
            tryCompare(limit, "visible", true)
            compare(limit.text, "Limit Deletion to Photos")
            compare(find(t.view, "selectAllButton").text, "Select Duplicates in Photos")
            mouseClick(limit)
            compare(t.vm.selection.deleteOnly, ["/srv/media/Photos"])
            tryCompare(find(t.view, "limitCard"), "visible", true)
            // Expanding loads the children, named below their folder.
            mouseClick(findChild(find(t.view, "node:/srv/media/Photos"), "disclosure"))
            const child = find(t.view, "node:/srv/media/Photos/2019")
            compare(child.name, "2019")
            compare(child.depth, 1)
            mouseClick(find(t.view, "onlyChip"))
            compare(t.vm.pages.filters.facetUnder, undefined)
        }

        function test_keepRules() {
            const t = resultsView()
            mouseClick(find(t.view, "changeRules"))
            const sheet = t.view.workspace.rulesSheet
            tryCompare(sheet, "opened", true)
            const content = sheet.contentItem
            const choose = findChild(content, "chooseRuleFolder")
            compare(choose.enabled, false)
            sheet.newExt = "   "
            compare(choose.enabled, false)
            sheet.newExt = " JPG "
            compare(choose.enabled, true)
            // A cancelled chooser keeps the typed text and adds nothing.
            Files.answerChoosers([])
            mouseClick(choose)
            compare(sheet.newExt, " JPG ")
            Files.answerChoosers(["/srv/photos"])
            mouseClick(choose)
            compare(Files.lastChooserRequest().confirmLabel, "Choose")
            compare(sheet.newExt, "")
            const rules = t.vm.keepPrefs.byType
            compare(rules.length, 1)
            compare(rules[0].ext, ".jpg")
            compare(rules[0].preferUnder, ["/srv/photos"])
            tryVerify(() => findChild(content, "typeRule:.jpg") !== null)
            mouseClick(findChild(content, "resetDefaults"))
            compare(t.vm.keepPrefs.avoidUnder, t.vm.keepPrefs.suggestedAvoid())
            verify(findChild(content, "rulesSummary").text.startsWith("Keeping 1 rule by type"))
            mouseClick(findChild(content, "doneButton"))
            tryCompare(t.view.workspace, "editingRules", false)
            t.vm.keepPrefs.byType = []
        }

        function test_widths_data() {
            return [
                { tag: "999", width: 999, sidebar: 200, detail: 250 },
                { tag: "999.5", width: 999.5, sidebar: 200, detail: 250 },
                { tag: "1000", width: 1000, sidebar: 236, detail: 300 },
            ]
        }
        function test_widths(data) {
            const t = resultsView()
            const workspace = t.view.workspace
            t.view.width = data.width
            tryCompare(workspace, "sidebarWidth", data.sidebar)
            compare(workspace.detailWidth, data.detail)
            verify(Math.abs(workspace.splitWidth - data.width) < 0.01)
        }

        // The columns are laid out at those widths, whichever width the page
        // was first shown at and however often it crosses the line since.
        function test_columnsFollowWidth_data() {
            return [
                { tag: "narrow first", widths: [900, 1600, 999, 1000, 900, 1280] },
                { tag: "wide first", widths: [1600, 900, 1600] },
                { tag: "folders page first, narrow", widths: [900, 1600, 900], foldersFirst: true },
                { tag: "folders page first, wide", widths: [1600, 900, 1600], foldersFirst: true },
            ]
        }
        function test_columnsFollowWidth(data) {
            const fixture = makeFixture()
            const view = shownView({ viewModel: fixture.viewModel, width: data.widths[0] })
            if (data.foldersFirst) {
                // Results with folder analysis open on the folders page; the
                // file results are laid out while hidden, then shown.
                fixture.setOverview(["/srv/media"], 0, true)
            }
            fixture.scan()
            tryCompare(fixture.viewModel, "status", "complete")
            tryVerify(() => fixture.viewModel.pages.rows.count === 100 && !fixture.viewModel.pages.loadingPage)
            if (data.foldersFirst) {
                fixture.viewModel.findings = "folders"
                verify(find(view, "folderFace").visible)
                waitForRendering(view)
                fixture.viewModel.findings = "files"
                verify(find(view, "resultsFace").visible)
            }
            const sidebar = find(view, "sidebar")
            const detail = find(view, "detailColumn")
            for (const width of data.widths) {
                view.width = width
                waitForRendering(view)
                const wide = width >= 1000
                tryCompare(sidebar, "width", wide ? 236 : 200, 3000, "sidebar at " + width)
                tryCompare(detail, "width", wide ? 300 : 250, 3000, "detail at " + width)
            }
        }

        // The same for the folders page, resized while the file results are
        // shown and then shown itself.
        function test_folderColumnsFollowWidth_data() {
            return [
                { tag: "wide, then narrow while hidden", first: 1600, then: 900 },
                { tag: "narrow, then wide while hidden", first: 900, then: 1600 },
            ]
        }
        function test_folderColumnsFollowWidth(data) {
            const fixture = makeFixture()
            const view = shownView({ viewModel: fixture.viewModel, width: data.first })
            fixture.setOverview(["/srv/media"], 0, true)
            fixture.scan()
            tryCompare(fixture.viewModel, "status", "complete")
            fixture.viewModel.findings = "folders"
            const folders = find(view, "folderFace")
            verify(folders.visible)
            waitForRendering(view)
            fixture.viewModel.findings = "files"
            waitForRendering(view)
            view.width = data.then
            waitForRendering(view)
            fixture.viewModel.findings = "folders"
            verify(folders.visible)
            const wide = data.then >= 1000
            tryCompare(find(folders, "folderSidebar"), "width", wide ? 236 : 200)
            tryCompare(find(folders, "detailPane"), "width", wide ? 330 : 280)
        }
    }
}
