// Catalogue preview: an agent hub with five tools around it, 320 × 200.
import QtQuick
import Orvia.charts

ThemedRadialGraph {
    width: 320
    height: 200
    nodes: [
        { id: "hub", label: "Agent", ring: 0, weight: 2 },
        { id: "Search", label: "Search", ring: 1 },
        { id: "Files", label: "Files", ring: 1 },
        { id: "Shell", label: "Shell", ring: 1 },
        { id: "Web", label: "Web", ring: 1 },
        { id: "Memory", label: "Memory", ring: 1 }
    ]
    edges: [
        { from: "hub", to: "Search" }, { from: "hub", to: "Files" }, { from: "hub", to: "Shell" },
        { from: "hub", to: "Web" }, { from: "hub", to: "Memory" }
    ]
}
