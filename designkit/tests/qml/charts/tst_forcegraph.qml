// The force graph as a person uses it: clicks select and deselect, hover
// focuses over the selection, a drag pins and reheats, equal physics do not
// reheat; what it reports; and a drawn frame's colours and dimming.
import QtQuick
import QtTest
import Orvia

TestCase {
    id: test

    name: "ForceGraph"
    when: windowShown
    visible: true
    width: 520
    height: 560

    Rectangle {
        anchors.fill: parent
        color: "black"
    }

    ThemedForceGraph {
        id: graph

        width: 520
        height: 230
        nodes: ForceGraphSamples.previewNodes()
        edges: ForceGraphSamples.previewEdges()
        physics: ForceGraphSamples.previewPhysics()
        options: ForceGraphSamples.previewOptions()
    }

    SignalSpy {
        id: selects

        target: graph
        signalName: "select"
    }

    // Forces off: the nodes stay where they were seeded. Shown in place of
    // the sample for its own test (the runner's window may be small).
    ThemedForceGraph {
        id: still

        visible: false
        width: 520
        height: 230
        nodes: [{ id: "a", group: 0, color: "#ff0000" }, { id: "b", group: 1, color: "#0000ff" },
            { id: "c", group: 2, color: "#00ff00" }]
        edges: [{ from: "a", to: "b" }]
        physics: ({ repulsion: 0, attraction: 0, gravity: 0, idleEnergy: 0 })
        options: ({ glow: 0, flow: false, labels: "hover" })
    }

    ThemedForceGraph {
        id: empty

        y: 240
        width: 200
        height: 60
    }

    function init() {
        selects.clear()
        // No selection and no hover from an earlier test.
        mouseMove(test, 260, 235)
        if (graph.selectedId !== "") {
            const p = graph.canvas.bodyPosition(graph.canvas.simulationIndex(graph.selectedId))
            mouseClick(graph, p.x, p.y)
        }
        selects.clear()
        tryVerify(() => graph.canvas.frameCount > 2)
    }

    function positionOf(id: string): point {
        return graph.canvas.bodyPosition(Number(id.substring(1)))
    }

    // A point farther than `distance` from every body.
    function emptySpot(distance: real): point {
        for (let y = 10; y < graph.height; y += 10) {
            for (let x = 10; x < graph.width; x += 10) {
                let far = true
                for (let i = 0; i < 14 && far; ++i) {
                    const p = graph.canvas.bodyPosition(i)
                    far = Math.hypot(p.x - x, p.y - y) > distance
                }
                if (far)
                    return Qt.point(x, y)
            }
        }
        return Qt.point(-1, -1)
    }

    function test_accessibility() {
        compare(graph.Accessible.name, "Node graph")
        compare(graph.Accessible.description, "14 nodes, 13 links; largest: n0, n5, n10")
        compare(empty.Accessible.description, "no data")
        verify(empty.canvas.empty)
    }

    function test_clickSelectsAndReclickDeselects() {
        let p = positionOf("n3")
        mouseClick(graph, p.x, p.y)
        compare(graph.selectedId, "n3")
        compare(selects.count, 1)
        compare(selects.signalArguments[0][0].id, "n3")
        p = positionOf("n3")
        mouseClick(graph, p.x, p.y)
        compare(graph.selectedId, "")
        compare(selects.count, 2)
        compare(selects.signalArguments[1][0].id, "n3")
    }

    function test_clickAwayDeselectsSilently() {
        const p = positionOf("n6")
        mouseClick(graph, p.x, p.y)
        compare(graph.selectedId, "n6")
        const spot = emptySpot(26)
        verify(spot.x >= 0)
        mouseClick(graph, spot.x, spot.y)
        compare(graph.selectedId, "")
        compare(selects.count, 1)
    }

    function test_hoverBeatsSelection() {
        let p = positionOf("n3")
        mouseClick(graph, p.x, p.y)
        p = positionOf("n8")
        mouseMove(graph, p.x, p.y)
        compare(graph.hoverId, "n8")
        compare(graph.canvas.focusId, "n8")
        const spot = emptySpot(26)
        mouseMove(graph, spot.x, spot.y)
        compare(graph.hoverId, "")
        compare(graph.canvas.focusId, "n3")
        p = positionOf("n8")
        mouseMove(graph, p.x, p.y)
        mouseMove(test, 260, 235)  // out of the view
        compare(graph.canvas.focusId, "n3")
    }

    function test_dragPinsAndReheats() {
        tryVerify(() => graph.canvas.temperature() < 6, 10000)
        const p = graph.canvas.bodyPosition(4)
        mousePress(graph, p.x, p.y)
        mouseMove(graph, p.x + 2, p.y, -1, Qt.LeftButton)
        verify(!graph.canvas.isPinned(4))  // under 3 points: no drag yet
        mouseMove(graph, p.x + 30, p.y + 10, -1, Qt.LeftButton)
        verify(graph.canvas.isPinned(4))
        verify(graph.canvas.temperature() >= 6)
        const held = graph.canvas.bodyPosition(4)
        // Pointer positions arrive in whole points.
        fuzzyCompare(held.x, p.x + 30, 1)
        fuzzyCompare(held.y, p.y + 10, 1)
        mouseRelease(graph, p.x + 30, p.y + 10)
        verify(!graph.canvas.isPinned(4))
        compare(graph.selectedId, "")  // a drag is not a click
        compare(selects.count, 0)
    }

    function test_physicsReheat() {
        tryVerify(() => graph.canvas.temperature() < 9, 10000)
        const cooled = graph.canvas.temperature()
        graph.physics = ForceGraphSamples.previewPhysics()  // equal, a new object
        verify(graph.canvas.temperature() <= cooled)
        const changed = ForceGraphSamples.previewPhysics()
        changed.fastRepulsion = false
        graph.physics = changed
        verify(graph.canvas.temperature() >= 10)
        graph.physics = ForceGraphSamples.previewPhysics()
    }

    function brightness(image, p: point, channel: string): real {
        const c = image.pixel(Math.round(p.x), Math.round(p.y))
        return channel === "r" ? c.r : channel === "g" ? c.g : c.b
    }

    function test_drawnColoursAndDimming() {
        graph.visible = false
        still.visible = true
        tryVerify(() => still.canvas.frameCount > 3)
        let image = grabImage(still)
        const a = still.canvas.bodyPosition(0)
        const c = still.canvas.bodyPosition(2)
        const red = image.pixel(Math.round(a.x), Math.round(a.y))
        verify(red.r > 0.7 && red.g < 0.25 && red.b < 0.25, "red node centre: " + red + " at " + a + " of " + image.width + "x" + image.height)
        const green = brightness(image, c, "g")
        verify(green > 0.7, "green node centre: " + green)
        // Focusing a (neighbourhood a, b) dims c.
        mouseClick(still, a.x, a.y)
        compare(still.selectedId, "a")
        const frames = still.canvas.frameCount
        tryVerify(() => still.canvas.frameCount > frames + 2)
        image = grabImage(still)
        const dimmed = brightness(image, still.canvas.bodyPosition(2), "g")
        verify(dimmed < green * 0.5, "dimmed " + dimmed + " of " + green)
        verify(brightness(image, still.canvas.bodyPosition(0), "r") > 0.7)
        mouseClick(still, a.x, a.y)
        still.visible = false
        graph.visible = true
    }
}
