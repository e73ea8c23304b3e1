import QtQuick
import QtTest
import Orvia.platform
import Orvia.theme
import Orvia.instruments
import Kelvaro.Compare
import KelvaroFixtures

// The compare page driven like a user: choosing folders, comparing over a
// fake engine, filtering, expanding and selecting rows.
// The test case is invisible; the page is drawn in the visible root.
Item {
    id: root
    width: 1100
    height: 670

    TestCase {
        id: testCase
        name: "ComparePage"
        when: windowShown

        Component {
            id: fixtureComponent
            CompareFixture {}
        }
        Component {
            id: pageComponent
            SplitPaneCompareView {
                width: 1100
                height: 670
            }
        }

        function makePage() {
            const fixture = createTemporaryObject(fixtureComponent, testCase)
            const page = createTemporaryObject(pageComponent, root, { viewModel: fixture.viewModel })
            waitForRendering(page)
            return { fixture: fixture, page: page, vm: fixture.viewModel }
        }

        // A page showing the sample result.
        function comparedPage() {
            const t = makePage()
            t.vm.folderA = "/home/alex/site"
            t.vm.folderB = "/home/alex/backup/site"
            t.vm.compare()
            tryCompare(t.vm, "status", "complete")
            tryCompare(t.page.treeA, "building", false)
            tryCompare(t.page.treeB, "building", false)
            waitForRendering(t.page)
            return t
        }

        // The row's delegate, once the list has laid it out.
        function row(parent, name) {
            tryVerify(() => findChild(parent, "row:" + name) !== null, 2000, "no row " + name)
            return findChild(parent, "row:" + name)
        }

        function rowNames(tree) {
            const names = []
            for (let i = 0; i < tree.count; ++i)
                names.push(tree.data(tree.index(i, 0), FileTreeModel.NameRole))
            return names
        }

        function cleanup() {
            Files.stopAnsweringChoosers()
        }

        function test_nothingChosen() {
            const t = makePage()
            for (const side of ["paneA", "paneB"]) {
                const pane = findChild(t.page, side)
                compare(findChild(pane, "pathText").text, "No folder selected")
                compare(findChild(pane, "placeholderText").text, "Select a folder to compare.")
                verify(findChild(pane, "placeholder").visible)
            }
        }

        function test_chooseOnlyA() {
            const t = makePage()
            Files.answerChoosers(["/home/alex/site"])
            mouseClick(findChild(findChild(t.page, "paneA"), "chooseButton"))
            compare(Files.lastChooserRequest().title, "Select Folder A")
            compare(Files.lastChooserRequest().several, false)
            compare(t.vm.folderA, "/home/alex/site")
            const paneA = findChild(t.page, "paneA")
            compare(findChild(paneA, "pathText").text, "/home/alex/site")
            const hint = findChild(paneA, "placeholderText")
            compare(hint.text, "Click **Compare Folders** to start.")
            compare(hint.textFormat, Text.MarkdownText)
            const paneB = findChild(t.page, "paneB")
            compare(findChild(paneB, "placeholderText").text, "Select a folder to compare.")
            // A chooser closed without a folder changes nothing.
            Files.answerChoosers([])
            mouseClick(findChild(paneB, "chooseButton"))
            compare(Files.lastChooserRequest().title, "Select Folder B")
            compare(t.vm.folderB, "")
            compare(t.vm.folderA, "/home/alex/site")
        }

        function test_filterBothPanes() {
            const t = comparedPage()
            t.page.toggleFilter("modified")
            compare(t.page.activeFilter, "modified")
            tryCompare(t.page.treeA, "building", false)
            tryCompare(t.page.treeB, "building", false)
            compare(rowNames(t.page.treeA), ["src", "Cargo.lock"])
            compare(rowNames(t.page.treeB), ["src", "Cargo.lock"])
            // The same chip again clears the filter; another replaces it.
            t.page.toggleFilter("modified")
            compare(t.page.activeFilter, "")
            t.page.toggleFilter("only_a")
            t.page.toggleFilter("only_b")
            compare(t.page.activeFilter, "only_b")
            tryCompare(t.page.treeB, "building", false)
            compare(rowNames(t.page.treeB), ["src", "CHANGELOG.md"])
            tryCompare(t.page.treeA, "building", false)
            compare(t.page.treeA.count, 0)
            // A pane with entries but none of the filter's shows no placeholder.
            verify(!findChild(findChild(t.page, "paneA"), "placeholder").visible)
            // The filter survives into the next result.
            t.vm.compare()
            tryCompare(t.vm, "status", "complete")
            compare(t.page.activeFilter, "only_b")
            tryCompare(t.page.treeB, "building", false)
            compare(rowNames(t.page.treeB), ["src", "CHANGELOG.md"])
        }

        function chip(page, status) {
            return findChild(findChild(page, "compareHeader"), "chip:" + status)
        }

        function test_headerChipsFilter() {
            const t = makePage()
            verify(!findChild(t.page, "compareHeader").visible)
            t.vm.folderA = "/home/alex/site"
            t.vm.folderB = "/home/alex/backup/site"
            t.vm.compare()
            tryCompare(t.vm, "status", "complete")
            waitForRendering(t.page)
            verify(findChild(t.page, "compareHeader").visible)
            mouseClick(chip(t.page, "modified"))
            compare(t.page.activeFilter, "modified")
            verify(chip(t.page, "modified").active)
            tryCompare(t.page.treeA, "building", false)
            tryCompare(t.page.treeB, "building", false)
            compare(rowNames(t.page.treeA), ["src", "Cargo.lock"])
            compare(rowNames(t.page.treeB), ["src", "Cargo.lock"])
            // The same chip again clears the filter.
            mouseClick(chip(t.page, "modified"))
            compare(t.page.activeFilter, "")
            verify(!chip(t.page, "modified").active)
            tryCompare(t.page.treeA, "building", false)
            verify(rowNames(t.page.treeA).indexOf("docs") >= 0)
            // Another chip replaces the filter.
            mouseClick(chip(t.page, "only_a"))
            mouseClick(chip(t.page, "only_b"))
            compare(t.page.activeFilter, "only_b")
            verify(!chip(t.page, "only_a").active)
            tryCompare(t.page.treeB, "building", false)
            compare(rowNames(t.page.treeB), ["src", "CHANGELOG.md"])
        }

        function test_headerVerdictAndMeters_data() {
            return [
                { tag: "6/3/0/1", identical: 6, onlyA: 3, onlyB: 0, modified: 1,
                  label: "Differs", value: "4", lit: [12, 6, 0, 2] },
                { tag: "empty", identical: 0, onlyA: 0, onlyB: 0, modified: 0,
                  label: "Identical", value: "OK", lit: [0, 0, 0, 0] },
            ]
        }

        function test_headerVerdictAndMeters(data) {
            const t = makePage()
            const names = n => Array.from({ length: n }, (_, i) => "f" + i + ".txt")
            const report = {
                folder_a: "/a", folder_b: "/b",
                is_identical: data.onlyA + data.onlyB + data.modified === 0,
                summary: { identical_count: data.identical, only_in_a_count: data.onlyA,
                           only_in_b_count: data.onlyB, modified_count: data.modified },
                identical: names(data.identical), only_in_a: names(data.onlyA),
                only_in_b: names(data.onlyB), modified: names(data.modified)
            }
            t.fixture.useReport(JSON.stringify(report))
            t.vm.folderA = "/a"
            t.vm.folderB = "/b"
            t.vm.compare()
            tryCompare(t.vm, "status", "complete")
            waitForRendering(t.page)
            const verdict = findChild(t.page, "verdict")
            compare(verdict.value, data.value)
            compare(verdict.label, data.label)
            compare(Qt.colorEqual(verdict.tint, data.value === "OK" ? InstrumentTokens.green : InstrumentTokens.red), true)
            const statuses = ["identical", "only_a", "only_b", "modified"]
            for (let i = 0; i < 4; ++i) {
                const meter = findChild(chip(t.page, statuses[i]), "meter")
                verify(!isNaN(meter.value), statuses[i])
                compare(meter.segments, 20)
                compare(meter.litCount, data.lit[i], statuses[i])
            }
        }

        function test_folderClickOnlyToggles() {
            const t = comparedPage()
            t.page.selectedFile = "A-README.md"
            const docs = row(t.page, "docs")
            const chevron = findChild(docs, "chevron")
            compare(chevron.rotation, 0)
            mouseClick(docs)
            compare(t.page.selectedFile, "A-README.md")
            verify(t.page.treeA.data(t.page.treeA.index(rowNames(t.page.treeA).indexOf("docs"), 0),
                                     FileTreeModel.IsExpandedRole))
            verify(chevron.rotation < 90)  // turning, not turned at once
            tryCompare(chevron, "rotation", 90, 1000)
            verify(rowNames(t.page.treeA).indexOf("guide.md") >= 0)
            mouseClick(row(t.page, "docs"))
            tryCompare(chevron, "rotation", 0, 1000)
            compare(rowNames(t.page.treeA).indexOf("guide.md"), -1)
        }

        function test_selection() {
            const t = comparedPage()
            mouseClick(row(t.page, "docs"))  // expand
            const readme = row(findChild(t.page, "paneA"), "README.md")
            mouseClick(readme)
            compare(t.page.selectedFile, "A-README.md")
            verify(readme.isSelected)
            const readmeB = row(findChild(t.page, "paneB"), "README.md")
            verify(!readmeB.isSelected)
            // The selection collapsed nothing.
            verify(rowNames(t.page.treeA).indexOf("guide.md") >= 0)
            // A nested file marks its top-level folder, never itself.
            const guide = row(findChild(t.page, "paneA"), "guide.md")
            mouseClick(guide)
            compare(t.page.selectedFile, "A-docs")
            verify(!guide.isSelected)
            verify(row(findChild(t.page, "paneA"), "docs").isSelected)
            verify(!readme.isSelected)
            // Pane B after pane A: only pane B's row stays marked.
            mouseClick(readmeB)
            compare(t.page.selectedFile, "B-README.md")
            verify(readmeB.isSelected)
            verify(!row(findChild(t.page, "paneA"), "docs").isSelected)
        }

        function test_newResultOrFilterCollapses() {
            const t = comparedPage()
            mouseClick(row(t.page, "docs"))
            verify(rowNames(t.page.treeA).indexOf("guide.md") >= 0)
            t.page.toggleFilter("identical")
            tryCompare(t.page.treeA, "building", false)
            compare(rowNames(t.page.treeA).indexOf("guide.md"), -1)
            t.page.toggleFilter("identical")
            tryCompare(t.page.treeA, "building", false)
            waitForRendering(t.page)
            mouseClick(row(t.page, "docs"))
            verify(rowNames(t.page.treeA).indexOf("guide.md") >= 0)
            t.vm.compare()
            tryCompare(t.vm, "status", "complete")
            tryCompare(t.page.treeA, "building", false)
            compare(rowNames(t.page.treeA).indexOf("guide.md"), -1)
        }

        function test_iconColoursAndIndent() {
            const t = comparedPage()
            const paneA = findChild(t.page, "paneA")
            compare(row(paneA, "archive.tar.gz").iconTint, "secondary")
            compare(Qt.colorEqual(row(paneA, "archive.tar.gz").iconColor,
                                  row(paneA, "archive.tar.gz").ForegroundStyle.secondary), true)
            mouseClick(row(paneA, "tools"))
            const build = row(paneA, "Build.PY")
            compare(build.iconTint, "accent")
            compare(Qt.colorEqual(build.iconColor, t.page.accent), true)
            compare(build.leadingPadding, 30)
            for (const name of ["assets", "fonts", "web"]) {
                waitForRendering(t.page)
                mouseClick(row(paneA, name))
            }
            const woff = row(paneA, "woff")
            compare(woff.depth, 3)
            compare(woff.leadingPadding, 66)
            // A folder has no status dot.
            verify(!findChild(woff, "dot").visible)
            verify(findChild(build, "dot").visible)
        }

        function test_oneSideEmptyAndLaterChoice() {
            const t = makePage()
            t.fixture.useReport('{"folder_a":"/a","folder_b":"/b","is_identical":false,"summary":{"identical_count":0,'
                                + '"only_in_a_count":1,"only_in_b_count":0,"modified_count":0},"identical":[],'
                                + '"only_in_a":["lonely.txt"],"only_in_b":[],"modified":[]}')
            t.vm.folderA = "/a"
            t.vm.folderB = "/b"
            t.vm.compare()
            tryCompare(t.vm, "status", "complete")
            tryCompare(t.page.treeA, "building", false)
            tryCompare(t.page.treeB, "building", false)
            const paneA = findChild(t.page, "paneA")
            const paneB = findChild(t.page, "paneB")
            verify(!findChild(paneA, "placeholder").visible)
            verify(findChild(paneB, "placeholder").visible)
            compare(findChild(paneB, "placeholderText").text, "Click **Compare Folders** to start.")
            // Choosing a folder now puts the comparison away: its tree and
            // figures were of the old folder, not of the one on the path box.
            Files.answerChoosers(["/c"])
            mouseClick(findChild(paneA, "chooseButton"))
            compare(findChild(paneA, "pathText").text, "/c")
            compare(findChild(paneB, "pathText").text, "/b")
            tryCompare(t.page.treeA, "building", false)
            compare(rowNames(t.page.treeA), [])
            compare(t.vm.status, "idle")
            verify(!findChild(t.page, "compareHeader").visible)
            verify(findChild(paneA, "placeholder").visible)
        }

        function test_failureAndStartOver() {
            const t = makePage()
            t.fixture.failRuns()
            t.vm.folderA = "/gone/site"
            t.vm.folderB = "/home/alex/site"
            t.page.toggleFilter("modified")
            t.vm.compare()
            tryCompare(t.vm, "status", "error")
            const banner = findChild(t.page, "errorBanner")
            verify(banner.visible)
            compare(banner.title, "Comparison Failed")
            compare(banner.message, "Could not complete the scan.")
            verify(!findChild(t.page, "panes").visible)
            mouseClick(findChild(t.page, "startOverButton"))
            compare(t.vm.status, "idle")
            verify(findChild(t.page, "panes").visible)
            verify(!banner.visible)
            compare(findChild(findChild(t.page, "paneA"), "pathText").text, "/gone/site")
            compare(findChild(findChild(t.page, "paneB"), "pathText").text, "/home/alex/site")
            compare(findChild(findChild(t.page, "paneA"), "placeholderText").text, "Click **Compare Folders** to start.")
            compare(t.page.activeFilter, "modified")
        }

        // A folder that cannot be listed: the banner names it and why.
        function test_failureNamesTheFolder() {
            const t = makePage()
            t.fixture.refuseFolder("/home/alex/locked", 13)  // EACCES
            t.vm.folderA = "/home/alex/site"
            t.vm.folderB = "/home/alex/locked"
            t.vm.compare()
            tryCompare(t.vm, "status", "error")
            compare(findChild(t.page, "errorBanner").message,
                    "The folder “/home/alex/locked” cannot be read: permission denied.")
            compare(t.fixture.runCount(), 0)
        }

        // What the walks could not read: a line under the header that opens
        // the sheet listing each entry under its folder, with its reason.
        function test_skippedLinkAndSheet() {
            const t = makePage()
            t.fixture.useReport(JSON.stringify({
                folder_a: "/home/alex/site", folder_b: "/home/alex/backup", is_identical: true,
                summary: { identical_count: 1, only_in_a_count: 0, only_in_b_count: 0, modified_count: 0 },
                identical: ["index.html"], only_in_a: [], only_in_b: [], modified: [],
                unread_in_a: [{ reason: "denied", path: "private", dir: true }],
                unread_in_b: [{ reason: "unreadable", path: "logs/<b>old&amp;.log", dir: false }]
            }))
            t.vm.folderA = "/home/alex/site"
            t.vm.folderB = "/home/alex/backup"
            t.vm.compare()
            tryCompare(t.vm, "status", "complete")
            const bar = findChild(t.page, "skippedBar")
            verify(bar.visible)
            const link = findChild(t.page, "skippedLink")
            compare(link.text, "2 folders or files could not be read and are not compared.")
            waitForRendering(t.page)
            mouseClick(link)
            const sheet = findChild(t.page, "skippedSheet")
            tryVerify(() => sheet.opened)
            compare(findChild(sheet, "sheetSummary").text,
                    "2 items could not be read. They are not in the comparison.")
            const rows = findChild(sheet, "skippedRows")
            tryCompare(rows, "count", 2)
            tryVerify(() => findChild(rows, "sectionHeader") !== null)
            compare(findChild(rows, "sectionHeader").text, "Folder A")
            tryVerify(() => rows.itemAtIndex(1) !== null && findChild(rows.itemAtIndex(1), "rowName") !== null)
            compare(findChild(rows.itemAtIndex(0), "rowName").text, "private")
            compare(findChild(rows.itemAtIndex(0), "rowFolder").text, "/home/alex/site")
            compare(findChild(rows.itemAtIndex(0), "reasonBadge").text, "No permission")
            compare(findChild(rows.itemAtIndex(1), "rowName").text, "<b>old&amp;.log")
            compare(findChild(rows.itemAtIndex(1), "rowFolder").text, "/home/alex/backup/logs")
            compare(findChild(rows.itemAtIndex(1), "reasonBadge").text, "Could not be read")
            verify(!findChild(rows.itemAtIndex(0), "openFolderButton").visible)
            findChild(sheet, "doneButton").clicked()
            tryVerify(() => !sheet.visible)
            compare(t.vm.skippedList, null)
            // A result without such entries shows no line.
            t.fixture.useSampleReport()
            t.vm.compare()
            tryCompare(t.vm, "status", "complete")
            verify(!bar.visible)
        }

        function test_cancelReturnsToThePanes() {
            const t = makePage()
            t.fixture.holdRuns()
            t.vm.folderA = "/home/alex/site"
            t.vm.folderB = "/home/alex/backup"
            t.vm.compare()
            t.fixture.waitForHeldRun(120, "/home/alex/site/docs")
            compare(t.vm.status, "scanning")
            verify(!findChild(t.page, "panes").visible)
            verify(t.vm.progressView.hasProgress)
            const panel = findChild(t.page, "progressPanel")
            verify(panel.visible)
            compare(panel.title, "Comparing folders…")
            const cancel = findChild(t.page, "cancelButton")
            mouseClick(cancel)
            verify(t.vm.progressView.cancelling)
            verify(!cancel.enabled)
            t.fixture.releaseRun()
            tryCompare(t.vm, "status", "idle")
            verify(findChild(t.page, "panes").visible)
            verify(!panel.visible)
            verify(!findChild(t.page, "compareHeader").visible)
            verify(!t.vm.hasResult)
            compare(t.vm.errorMessage, "")
        }
    }
}
