// The map column over canned answers: the map shows the level, a folder
// click opens it, a file click selects it, Shift toggles the tray instead.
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
    DiskSpaceMapArea {
        id: area
        anchors.fill: parent
        viewModel: sample.model
    }

    TestCase {
        name: "MapColumn"
        when: windowShown

        function canvas() {
            return findChild(area, "spaceMap").canvas
        }
        // The centre of the shape drawn for the node with that key.
        function centreOf(key) {
            const c = canvas()
            for (let i = 0; i < c.shapeCount; ++i) {
                const s = c.shapeInfo(i)
                if (s.kind === "node" && s.id === key)
                    return s.circle ? Qt.point(s.x, s.y) : Qt.point(s.x + s.width / 2, s.y + s.height / 2)
            }
            return null
        }
        function click(key, modifiers) {
            const p = centreOf(key)
            verify(p !== null, "no shape for " + key)
            mouseClick(canvas(), p.x, p.y, Qt.LeftButton, modifiers)
        }
        function showLevel() {
            tryVerify(() => sample.model.map.hasLevel && !sample.model.map.loadingLevel)
            tryVerify(() => centreOf("dir-2") !== null && centreOf("file-7") !== null)
        }

        function initTestCase() {
            sample.open()
            tryVerify(() => sample.model.header.hasOverview)
        }
        function init() {
            showLevel()
        }
        function cleanup() {
            sample.model.cleanupTray.clear()
        }

        // The smallest main window leaves the card about 360 points: the
        // map gives way, and the readout, focus bar and help stay inside.
        function test_smallCardKeepsItsContentInside() {
            root.height = 360
            waitForRendering(area)
            const help = findChild(area, "mapHelp")
            const bottom = help.mapToItem(area, 0, help.height).y
            verify(bottom <= area.height, "help ends at " + bottom + " of " + area.height)
            verify(findChild(area, "mapBox").height >= 120)
            root.height = 750
        }

        function test_shiftTogglesTheTrayInsteadOfOpeningOrSelecting_data() {
            return [
                { tag: "folder", key: "dir-2" },
                { tag: "file", key: "file-7" }
            ]
        }
        function test_shiftTogglesTheTrayInsteadOfOpeningOrSelecting(data) {
            const back = sample.model.map.canGoBack
            const selected = sample.model.map.selectedKey
            click(data.key, Qt.ShiftModifier)
            compare(sample.model.cleanupTray.count, 1)
            const marked = sample.model.map.mapGroups[0].items.find(item => item.id === data.key)
            verify(Qt.colorEqual(marked.color, AppColors.dangerRed))
            // The map draws it red.
            const p = centreOf(data.key)
            tryVerify(() => {
                canvas().hoverAt(p.x, p.y)
                return Qt.colorEqual(canvas().hoverTarget.color, AppColors.dangerRed)
            })
            canvas().hoverAt(-10, -10)
            compare(sample.model.map.canGoBack, back)
            compare(sample.model.map.selectedKey, selected)
            showLevel()
            click(data.key, Qt.ShiftModifier)
            compare(sample.model.cleanupTray.count, 0)
        }

        function test_hoverCardDescribesTheItem() {
            const p = centreOf("file-7")
            canvas().hoverAt(p.x, p.y)
            let name = null
            tryVerify(() => (name = findChild(area, "hoverName")) !== null && name.visible)
            compare(name.text, "trip.mov")
            verify(findChild(area, "hoverDetail").text.startsWith("1.8 GB"))
            canvas().hoverAt(-10, -10)
        }

        function test_groupsCarryTheirSizeAndTypeTint() {
            const byFolder = sample.model.map.mapGroups[0]
            compare(byFolder.size, 7560000000)
            verify(byFolder.tint === undefined)
            sample.model.map.groupBy = "type"
            tryVerify(() => !sample.model.map.loadingLevel && sample.model.map.mapGroups.length === 4)
            const code = sample.model.map.mapGroups[0]
            compare(code.id, "code")
            compare(code.label, "Code")
            // The group's own bytes, not the sum of the items drawn.
            compare(code.size, 4200000000)
            verify(Qt.colorEqual(code.tint, AppColors.spaceType("code")))
            // The map draws the group in its tint, captioned with its own bytes.
            let shell = null
            tryVerify(() => {
                for (let i = 0; i < canvas().shapeCount; ++i) {
                    const s = canvas().shapeInfo(i)
                    if (s.kind === "group" && s.name === "Code") shell = s
                }
                return shell !== null
            })
            compare(shell.caption, "Code \u00B7 4.2 GB")
            verify(Qt.colorEqual(shell.color, AppColors.spaceType("code")))
            sample.model.map.groupBy = "folder"
            tryVerify(() => !sample.model.map.loadingLevel && sample.model.map.mapGroups[0].id === "all")
        }

        function test_fileClickSelects() {
            click("file-7", Qt.NoModifier)
            compare(sample.model.map.selectedKey, "file-7")
            compare(sample.model.cleanupTray.count, 0)
        }

        function test_readoutAndFocusBarFollowTheSelection() {
            sample.model.openAll()  // no selection: the level is in focus
            showLevel()
            compare(findChild(area, "levelReadout").label, "All scanned")
            const bar = findChild(area, "focusBar")
            verify(bar.visible)
            compare(findChild(bar, "focusTitle").text, "All scanned folders")
            verify(!findChild(bar, "trashButton").visible)
            verify(!findChild(bar, "trayButton").visible)

            click("file-7", Qt.NoModifier)
            tryCompare(findChild(bar, "focusTitle"), "text", "trip.mov")
            compare(findChild(bar, "focusDetail").text, "1.8 GB on disk · Media")
            verify(findChild(bar, "showInFolderButton").visible)
            verify(!findChild(bar, "openFolderButton").visible)
            const trash = findChild(bar, "trashButton")
            verify(trash.visible && trash.enabled)
            const tray = findChild(bar, "trayButton")
            compare(tray.text, "Add to Cleanup")
            // The button has just been shown: its row places it at the next
            // polish, and a click before that lands where it is not yet.
            for (let item = tray.parent; item && item !== area; item = item.parent)
                waitForItemPolished(item)
            mouseClick(tray)
            compare(sample.model.cleanupTray.count, 1)
            compare(tray.text, "Remove from Cleanup")
            mouseClick(tray)
            compare(sample.model.cleanupTray.count, 0)
        }

        function test_folderClickOpensIt() {
            verify(!sample.model.map.canGoBack)
            click("dir-2", Qt.NoModifier)
            tryVerify(() => sample.model.map.canGoBack)
            compare(sample.model.cleanupTray.count, 0)
            const toolbar = findChild(area, "mapToolbar")
            verify(toolbar.canGoBack)
        }
    }
}
