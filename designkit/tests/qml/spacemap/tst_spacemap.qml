// The space map as a user meets it: hover shows the ring and the card, a
// click opens, selects or lists a remainder, shells and empty space do
// nothing, modifiers reach the host, and the pointer never repaints.
import QtQuick
import QtTest
import Orvia
import "../looks.js" as Looks

TestCase {
    id: test
    name: "SpaceMap"
    when: windowShown
    visible: true
    width: 420
    height: 320

    SpaceMap {
        id: map
        width: 400
        height: 300
        backdrop: InstrumentTokens.panel
        groups: [{
            id: "g", label: "All",
            items: [
                { id: "box", label: "box", value: 100, color: "orange",
                  children: [{ id: "box/a", label: "a", value: 50, color: "red" },
                             { id: "box/b", label: "b", value: 30, color: "blue" }],
                  rest: { count: 3, size: 20 } },
                { id: "leaf", label: "leaf", value: 60, color: "green" },
            ],
        }]
    }

    SignalSpy { id: selectedSpy; target: map; signalName: "selected" }
    SignalSpy { id: openedSpy; target: map; signalName: "opened" }
    SignalSpy { id: restSpy; target: map; signalName: "remainderOpened" }

    function painted() {
        tryVerify(() => !map.canvas.paintPending() && map.canvas.paintCount > 0)
    }
    function find(kind, name) {
        for (let i = 0; i < map.canvas.shapeCount; ++i) {
            const info = map.canvas.shapeInfo(i)
            if (info.kind === kind && (name === undefined || info.name === name)) return info
        }
        return null
    }
    function init() {
        map.mapStyle = "bubbles"
        map.opensRemainder = false
        map.selectedID = undefined
        selectedSpy.clear(); openedSpy.clear(); restSpy.clear()
        painted()
    }
    function cleanup() {
        Appearance.preferredScheme = ""
        Appearance.increasedContrast = false
        map.canvas.hoverAt(-1, -1)
    }

    function test_hoverShowsRingAndCard_data() { return Looks.all() }
    function test_hoverShowsRingAndCard(data) {
        Appearance.preferredScheme = data.scheme
        Appearance.increasedContrast = data.increased
        painted()
        const leaf = find("node", "leaf")
        const paints = map.canvas.paintCount
        const layouts = map.canvas.layoutCount
        mouseMove(map, leaf.x, leaf.y)
        compare(map.canvas.hoverTarget.label, "leaf")
        compare(map.canvas.hoverTarget.sizeText, Formatters.byteCount(60))
        compare(map.canvas.cardPosition, Qt.point(Math.min(400 - 260, leaf.x + 14), Math.min(300 - 90, leaf.y + 14)))
        mouseMove(map, leaf.x + 1, leaf.y + 1)
        mouseMove(map, 2, 2)
        compare(map.canvas.hoveredIndex, -1)
        // The pointer moved the ring and the card only.
        compare(map.canvas.paintCount, paints)
        compare(map.canvas.layoutCount, layouts)
    }

    // A new picture under a pointer that stays put (a level opened, the
    // values changed) moves the ring to the shape now under it, even when
    // that shape has the same place in the list as the one before.
    function test_ringFollowsANewPicture() {
        const items = map.groups
        const leaf = find("node", "leaf")
        mouseMove(map, leaf.x, leaf.y)
        compare(map.canvas.hoverTarget.label, "leaf")
        const before = map.canvas.hoveredIndex
        // A larger leaf that still lies under the pointer.
        let grown = false
        for (const value of [90, 80, 70, 64, 61]) {
            map.groups = [{ id: "g", label: "All", items: [items[0].items[0],
                                                           { id: "leaf", label: "leaf", value: value, color: "green" }] }]
            painted()
            tryVerify(() => find("node", "leaf").radius !== leaf.radius)
            if (map.canvas.hoveredIndex === before) { grown = true; break }
        }
        verify(grown)
        const now = map.canvas.shapeInfo(map.canvas.hoveredIndex)
        const ring = findChild(map.canvas, "spaceMap.hoverRing")
        verify(ring.visible)
        fuzzyCompare(ring.x + ring.width / 2, now.x, 0.5)
        fuzzyCompare(ring.y + ring.height / 2, now.y, 0.5)
        fuzzyCompare(ring.width, 2 * now.radius + 4, 0.5)
        map.groups = items
    }

    function test_cardPlacement() {
        map.canvas.hoverAt(10, 10)
        compare(map.canvas.cardPosition, Qt.point(24, 24))
        map.canvas.hoverAt(390, 290)
        compare(map.canvas.cardPosition, Qt.point(140, 210))
    }

    function test_clicks() {
        const box = find("node", "box")
        const a = find("node", "a")
        const leaf = find("node", "leaf")
        const rest = find("rest")
        verify(box.holdsNested)
        mouseClick(map, box.x, box.y - box.radius + 3)
        compare(openedSpy.count, 1)
        compare(openedSpy.signalArguments[0][0].id, "box")
        mouseClick(map, a.x, a.y)
        compare(selectedSpy.count, 1)
        compare(selectedSpy.signalArguments[0][0].id, "box/a")
        mouseClick(map, leaf.x, leaf.y, Qt.LeftButton, Qt.ShiftModifier)
        compare(selectedSpy.count, 2)
        verify(selectedSpy.signalArguments[1][1] & Qt.ShiftModifier)
        // Remainders are inert without a handler.
        mouseClick(map, rest.x, rest.y)
        compare(restSpy.count, 0)
        map.opensRemainder = true
        mouseClick(map, rest.x, rest.y)
        compare(restSpy.count, 1)
        const tap = restSpy.signalArguments[0][0]
        compare(tap.parent.id, "box")
        compare(tap.groupID, "g")
        compare(tap.shown, 2)
        compare(tap.count, 3)
        compare(tap.size, 20)
        // Empty space does nothing.
        mouseClick(map, 2, 2)
        compare(selectedSpy.count + openedSpy.count + restSpy.count, 4)
    }

    function test_shellsAreNeverHit() {
        map.groups = [
            { id: "x", label: "Media", items: [{ id: "m", label: "m", value: 70, color: "red" }] },
            { id: "y", label: "Code", items: [{ id: "c", label: "c", value: 30, color: "green" }] },
        ]
        map.mapStyle = "treemap"
        painted()
        const shell = find("group", "Media")
        verify(shell !== null)
        compare(shell.caption, "Media \u00B7 " + Formatters.byteCount(70))
        mouseClick(map, shell.x + 4, shell.y + 6)
        compare(selectedSpy.count + openedSpy.count, 0)
        compare(map.canvas.shapeAt(shell.x + 4, shell.y + 6), -1)
    }

    function test_layoutOnlyOnChange() {
        const layouts = map.canvas.layoutCount
        map.selectedID = "leaf"
        painted()
        compare(map.canvas.layoutCount, layouts)
        map.mapStyle = "treemap"
        tryCompare(map.canvas, "layoutCount", layouts + 1)
        map.width = 380
        tryCompare(map.canvas, "layoutCount", layouts + 2)
        map.width = 400
        painted()
    }

    function test_accessibility() {
        compare(map.Accessible.description, "2 items, largest box at " + Formatters.byteCount(100))
        compare(map.canvas.accessibilityActions.length, 2)
        compare(map.canvas.accessibilityActions[0], "box, " + Formatters.byteCount(100))
        map.canvas.triggerAccessibilityAction(1)
        compare(selectedSpy.count, 1)
        map.canvas.triggerAccessibilityAction(0)
        compare(openedSpy.count, 1)
    }

    // On the dark panel the map's own captions are light in every look,
    // the light scheme included.
    function test_captionsReadOnThePanel_data() { return Looks.all() }
    function test_captionsReadOnThePanel(data) {
        Appearance.preferredScheme = data.scheme
        Appearance.increasedContrast = data.increased
        const ink = map.canvas.secondaryInk
        verify(ink.r > 0.9 && ink.g > 0.9 && ink.b > 0.9 && ink.a >= 0.5, String(ink))
        map.backdrop = "transparent"
        const plain = map.canvas.secondaryInk
        verify(data.scheme === "dark" ? plain.r > 0.9 : plain.r < 0.1, String(plain))
        map.backdrop = InstrumentTokens.panel
    }

    function test_empty() {
        const old = map.groups
        map.groups = [{ id: "g", label: "All", size: 0, items: [] }]
        tryVerify(() => map.canvas.empty)
        compare(map.Accessible.description, "empty")
        map.groups = old
        tryVerify(() => !map.canvas.empty)
    }
}
