// The views that name one disk-space item over canned answers: its status
// badges, its context menu per kind and tray state, and the "By Type"
// legend that filters the largest files.
import QtQuick
import QtTest
import Kelvaro.Diskspace
import KelvaroFixtures

Item {
    id: root
    width: 1100
    height: 750

    DiskSpaceSample {
        id: sample
    }
    TypeLegend {
        id: legend
        width: 270
        viewModel: sample.model
    }
    SpaceBadges {
        id: badges
        y: 400
        item: sample.node("file", 30, "/data/linked.bin", 100, 1, "other", true)
    }
    SpaceContextMenu {
        id: menu
        viewModel: sample.model
        item: sample.node("file", 31, "/data/x.bin", 100)
    }

    TestCase {
        name: "ItemViews"
        when: windowShown

        // The menu's entries that are shown, by object name.
        function shownEntries() {
            const out = []
            for (let i = 0; i < menu.count; ++i) {
                const entry = menu.itemAt(i)
                if (entry.objectName !== "" && entry.visible)
                    out.push(entry.objectName)
            }
            return out
        }
        function entry(name) {
            for (let i = 0; i < menu.count; ++i)
                if (menu.itemAt(i).objectName === name)
                    return menu.itemAt(i)
            return null
        }

        function initTestCase() {
            sample.open()
            tryVerify(() => sample.model.sections.loaded && sample.model.map.hasLevel)
        }
        function cleanup() {
            menu.close()
            sample.model.cleanupTray.clear()
            sample.model.breakdown.largestType = ""
        }

        function test_badgesOfAHardLinkedFile() {
            const shown = []
            for (let i = 0; i < badges.children.length; ++i)
                if (badges.children[i].objectName.startsWith("badge:"))
                    shown.push(badges.children[i].objectName)
            compare(shown, ["badge:link"])
            compare(findChild(badges, "badge:link").help, "Hard-linked. Other links keep its space in use.")
        }

        function test_menuPerKind_data() {
            return [
                { tag: "file", kind: "file", path: "/data/x.bin",
                  entries: ["menuShowInFolder", "menuReveal", "menuOpen", "menuTray", "menuTrash"] },
                { tag: "folder", kind: "dir", path: "/data/sub",
                  entries: ["menuOpenFolder", "menuReveal", "menuOpen", "menuDuplicates", "menuTray", "menuTrash"] }
            ]
        }
        function test_menuPerKind(data) {
            menu.item = sample.node(data.kind, 31, data.path, 100)
            menu.open()
            compare(shownEntries(), data.entries)
            compare(entry("menuTray").text, "Add to Cleanup")
            verify(entry("menuTrash").enabled)
        }

        function test_menuFollowsTheTray() {
            const folder = sample.node("dir", 40, "/data/sub", 100)
            menu.item = sample.node("file", 41, "/data/sub/in.bin", 10)
            menu.open()
            entry("menuTray").triggered()
            compare(sample.model.cleanupTray.count, 1)
            menu.open()
            compare(entry("menuTray").text, "Remove from Cleanup")
            sample.model.cleanupTray.clear()
            sample.model.toggleTray(folder)
            menu.open()
            verify(!entry("menuTray").visible)
            compare(entry("menuCovered").text, "In the cleanup with sub")
            verify(entry("menuCovered").visible && !entry("menuCovered").enabled)
        }

        function test_legendListsTheTypesAndFilters() {
            compare(findChild(legend, "legendScope").text, "whole scan")
            const items = sample.model.breakdown.typeLegend
            compare(items.map(item => item.label), ["Code", "Media", "Documents", "Other"])
            const shares = findChild(legend, "typeShares")
            shares.toggled(items[1])
            compare(sample.model.breakdown.largestType, "media")
            compare(shares.selectedID, "media")
            shares.toggled(items[1])
            compare(sample.model.breakdown.largestType, "")
            compare(shares.selectedID, undefined)
        }
    }
}
