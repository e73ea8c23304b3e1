// The radial graph on the catalogue's sample: positions, sizes, link
// strokes, label places and what it reports.
import QtQuick
import QtTest
import Orvia

TestCase {
    name: "RadialGraph"
    when: windowShown
    visible: true
    width: 400
    height: 300

    RadialGraphPreview { id: graph }

    function test_sampleLayout() {
        const l = graph.drawnLayout()
        compare(l.links.length, 5)
        for (const link of l.links) {
            fuzzyCompare(link.width, 3.0, 1e-9)
            fuzzyCompare(link.opacity, 0.8, 1e-9)
        }
        compare(l.nodes.length, 6)
        const hub = l.nodes[5]
        compare(hub.label, "Agent")
        compare(hub.radius, 25)
        fuzzyCompare(hub.labelCenter.y, 135, 1e-9)
        const search = l.nodes[0]
        compare(search.label, "Search")
        fuzzyCompare(search.center.x, 160, 1e-9)
        fuzzyCompare(search.center.y, 56, 1e-9)
        compare(search.radius, 10.5)
        fuzzyCompare(l.nodes[1].center.x, 201.85, 0.01)
        fuzzyCompare(l.nodes[1].center.y, 86.4, 0.01)
        fuzzyCompare(l.nodes[4].center.x, 118.15, 0.01)
    }

    function test_accessibility() {
        compare(graph.Accessible.name, "Relationship graph around Agent")
        compare(graph.Accessible.description, "6 nodes, 5 links; heaviest: Search, Files, Shell")
    }
}
