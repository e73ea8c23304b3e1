// Container shapes and the glass behaviours the desktop keeps as values: a
// concentric floater or well follows the nearest slab or GlassContainer at
// its margin, a plain one keeps its own radius; the scroll-edge effect and
// the tab bar's minimising keep their values and draw only where they can
// (tst_glass_scrolledge.qml shows them drawn).
import QtQuick
import QtTest
import Orvia

TestCase {
    name: "GlassContainer"
    width: 400
    height: 400
    when: windowShown
    visible: true

    GlassSlab {
        id: slab
        width: 320
        cornerRadius: 34
        padding: 10
        Column {
            Floater {
                id: concentricFloater
                width: 300
                height: 70
                concentric: true
                cornerRadius: 18
            }
            Floater {
                id: plainFloater
                width: 300
                height: 70
                cornerRadius: 18
            }
        }
    }

    Item {
        id: container
        y: 200
        width: 200
        height: 120
        GlassContainer.cornerRadius: 30
        GlassWell {
            id: concentricWell
            x: 12
            y: 8
            width: 150
            height: 60
            concentric: true
            cornerRadius: 14
        }
        Item {
            id: nearer
            x: 100
            width: 100
            height: 100
            GlassContainer.cornerRadius: 8
            GlassWell {
                id: tightWell
                x: 20
                y: 20
                width: 60
                height: 60
                concentric: true
                cornerRadius: 14
            }
        }
    }

    GlassWell {
        id: outsideWell
        y: 340
        width: 100
        height: 40
        concentric: true
        cornerRadius: 14
    }

    ListView {
        id: list
        x: 300
        width: 50
        height: 50
        ScrollEdgeEffect.style: ScrollEdgeEffect.Soft
        ScrollEdgeEffect.edges: Qt.TopEdge
    }
    Item {
        id: plainList
        x: 300
        width: 50
        height: 50
    }
    GlassTabBar {
        id: tabs
        y: 380
        TabBarMinimize.behavior: TabBarMinimize.OnScrollDown
    }

    function shapeOf(surface) {
        for (let i = 0; i < surface.children.length; ++i) {
            if (surface.children[i].z === -1)
                return surface.children[i]
        }
        return null
    }

    function test_concentricCorners_data() {
        return [
            { tag: "floater in a slab, 10 in", surface: concentricFloater, radius: 24 },
            { tag: "plain floater in a slab", surface: plainFloater, radius: 18 },
            { tag: "well in a container, 8 from its top", surface: concentricWell, radius: 22 },
            { tag: "the nearer container wins", surface: tightWell, radius: 0 },
            { tag: "no container: its own radius", surface: outsideWell, radius: 14 },
        ]
    }
    function test_concentricCorners(data) {
        compare(data.surface.concentric ? data.surface.concentricRadius : data.surface.cornerRadius, data.radius)
        compare(shapeOf(data.surface).radius, data.radius)
    }

    function test_moving_reshapes() {
        concentricWell.y = 4
        compare(shapeOf(concentricWell).radius, 26)
        concentricWell.y = 8
        compare(shapeOf(concentricWell).radius, 22)
    }

    function test_theBehavioursKeepTheirValues() {
        compare(list.ScrollEdgeEffect.style, ScrollEdgeEffect.Soft)
        compare(list.ScrollEdgeEffect.edges, Qt.TopEdge)
        compare(list.ScrollEdgeEffect.drawn, true)
        compare(plainList.ScrollEdgeEffect.style, ScrollEdgeEffect.Automatic)
        // Only a scrolling view has edges to fade.
        plainList.ScrollEdgeEffect.edges = Qt.TopEdge
        compare(plainList.ScrollEdgeEffect.drawn, false)
        // A tab bar with no view to follow stays as it is.
        compare(tabs.TabBarMinimize.behavior, TabBarMinimize.OnScrollDown)
        compare(tabs.TabBarMinimize.drawn, false)
    }
}
