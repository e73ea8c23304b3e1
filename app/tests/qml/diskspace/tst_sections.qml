// The breakdown and suggestions over canned answers: the largest folders
// and files with their scope and title, size bars against the first row,
// the cleanup check boxes following the tray, and the suggestion kinds.
import QtQuick
import QtTest
import Kelvaro.Widgets
import Kelvaro.Diskspace
import KelvaroFixtures

Item {
    id: root
    width: 1100
    height: 750

    DiskSpaceSample {
        id: sample
    }
    BreakdownSection {
        id: breakdown
        width: parent.width
        viewModel: sample.model
    }
    SuggestionsCard {
        id: suggestions
        y: 400
        width: parent.width
        viewModel: sample.model
    }
    HistoryPanel {
        id: history
        y: 400
        width: parent.width
        visible: false
        viewModel: sample.model
    }

    TestCase {
        name: "Breakdown"
        when: windowShown

        function rows(list) {
            const out = []
            const find = item => {
                for (let i = 0; i < item.children.length; ++i) {
                    const c = item.children[i]
                    if (c.item !== undefined && c.fullBytes !== undefined)
                        out.push(c)
                    else
                        find(c)
                }
            }
            find(list)
            return out
        }
        function toggles(list) {
            const out = []
            const find = item => {
                for (let i = 0; i < item.children.length; ++i) {
                    const c = item.children[i]
                    if (c.face !== undefined && c.item !== undefined)
                        out.push(c)
                    else
                        find(c)
                }
            }
            find(list)
            return out
        }

        function initTestCase() {
            sample.open()
            tryVerify(() => sample.model.sections.loaded && sample.model.breakdown.largestFilesList.count === 2)
        }
        function cleanup() {
            sample.model.cleanupTray.clear()
        }

        function test_headersAndRows() {
            const folders = findChild(breakdown, "largestFolders")
            const files = findChild(breakdown, "largestFiles")
            compare(findChild(folders, "scope").text, "whole scan")
            compare(files.viewModel.breakdown.largestFilesTitle, "Top 2 Files")
            verify(!findChild(files, "typeChip").visible)
            verify(!findChild(files, "emptyText").visible)
            const fileRows = rows(files)
            compare(fileRows.length, 2)
            compare(findChild(fileRows[0], "rowName").text, "trip.mov")
            verify(findChild(fileRows[0], "rowFolder").text.endsWith("/Movies"))
            compare(findChild(fileRows[0], "rowSize").text, "1.8 GB")
            compare(fileRows[1].fullBytes, 1800000000)
        }

        function test_suggestionKinds() {
            compare(findChild(suggestions, "total").text, "1.15 GB can usually be removed")
            verify(findChild(suggestions, "chip:caches").enabled === false)
            compare(findChild(suggestions, "chip:caches").opacity, 0.4)
            const build = findChild(suggestions, "chip:build_output")
            verify(build.selected)
            compare(findChild(suggestions, "addAllButton").text, "Add to Cleanup")
            findChild(suggestions, "addAllButton").clicked()
            compare(sample.model.cleanupTray.count, 1)
            findChild(suggestions, "chip:partial_downloads").clicked()
            compare(sample.model.sections.suggestKind, "partial_downloads")
            verify(findChild(suggestions, "explanation").text.endsWith(" The largest 1 of 3 are listed."))
            verify(!findChild(suggestions, "showAllButton").visible)
            verify(!findChild(suggestions, "noneFound").visible)
            build.clicked()
            compare(sample.model.sections.suggestKind, "build_output")
        }

        function test_historyOpensAFolderThatGrew() {
            suggestions.visible = false
            history.visible = true
            compare(findChild(history, "scans").text, "4 scans")
            compare(findChild(history, "scannedLegend").text, "Scanned 6 GB")
            verify(findChild(history, "since").visible)
            verify(!findChild(history, "firstScan").visible)
            const grew = findChild(history, "grew")
            verify(grew.visible)
            compare(grew.changes.length, 1)
            compare(findChild(history, "shrank").changes[0].change, "\u22121.5 MB")
            // Drawn in green, the growth in red.
            const shrinkText = findChild(findChild(history, "shrank"), "changeSize")
            compare(shrinkText.text, "\u22121.5 MB")
            verify(Qt.colorEqual(shrinkText.color, AppColors.successGreen))
            verify(Qt.colorEqual(findChild(grew, "changeSize").color, AppColors.dangerRed))
            verify(!findChild(history, "shrank").changes[0].enabled)
            grew.open(grew.changes[0].id)
            tryVerify(() => sample.model.map.canGoBack)
            compare(sample.model.sections.section, "map")
            history.visible = false
            suggestions.visible = true
        }

        function test_checkBoxesFollowTheTray() {
            const folders = findChild(breakdown, "largestFolders")
            const files = findChild(breakdown, "largestFiles")
            const folderToggles = toggles(folders)
            compare(folderToggles.length, 2)
            const projects = folderToggles[0]
            compare(projects.face.tooltip, "Add to the cleanup")
            projects.clicked()
            compare(sample.model.cleanupTray.count, 1)
            verify(projects.face.checked && projects.enabled)
            compare(projects.face.accessibleName, "Remove Projects from the cleanup")
            // Inside the folder now in the tray: checked, disabled, faint row.
            const site = folderToggles[1]
            verify(site.face.checked && !site.enabled)
            compare(site.face.tooltip, "In the cleanup with Projects")
            const intro = rows(files)[1]
            compare(intro.opacity, 0.55)
            compare(rows(files)[0].opacity, 1)
            projects.clicked()
            compare(sample.model.cleanupTray.count, 0)
            verify(site.enabled && !site.face.checked)
            compare(intro.opacity, 1)
        }
    }
}
