// The scroll-edge effect's bands and the tab bar's minimising follow the
// scroll position: a band shows only while content has gone under its edge,
// the bar turns compact only while its view scrolls the chosen way.
import QtQuick
import QtTest
import Orvia

TestCase {
    name: "GlassScrollEdge"
    width: 400
    height: 600
    when: windowShown
    visible: true

    Flickable {
        id: flick
        width: 200
        height: 200
        contentWidth: 200
        contentHeight: 1000
        ScrollEdgeEffect.style: ScrollEdgeEffect.Soft
        ScrollEdgeEffect.edges: Qt.TopEdge | Qt.BottomEdge
        ScrollEdgeEffect.color: "#102030"
        Rectangle {
            width: 200
            height: 1000
            color: "orange"
        }
    }

    Flickable {
        id: hardFlick
        x: 210
        width: 150
        height: 100
        contentWidth: 600
        contentHeight: 100
        ScrollEdgeEffect.style: ScrollEdgeEffect.Hard
        ScrollEdgeEffect.edges: Qt.LeftEdge
    }

    ListView {
        id: list
        y: 220
        width: 200
        height: 200
        model: 40
        delegate: Rectangle {
            required property int index
            width: 200
            height: 40
            color: index % 2 ? "white" : "lightgray"
        }
    }

    GlassShrinkTabBar {
        id: bar
        y: 440
        items: [{ systemImage: "map.fill", label: "Maps" }, { systemImage: "clock.fill", label: "Recent" }]
        TabBarMinimize.scrollView: list
        TabBarMinimize.behavior: TabBarMinimize.OnScrollDown
    }

    // The bands drawn over a view, by their edge.
    function bands(view) {
        const found = {}
        for (let i = 0; i < view.children.length; ++i) {
            const c = view.children[i]
            if (c.objectName !== "scrollEdgeFade")
                continue
            if (c.width < c.height)
                found[c.x === 0 ? "left" : "right"] = c
            else
                found[c.y === 0 ? "top" : "bottom"] = c
        }
        return found
    }

    function init() {
        flick.contentY = 0
        hardFlick.contentX = 0
        list.contentY = 0
        bar.TabBarMinimize.behavior = TabBarMinimize.OnScrollDown
        bar.TabBarMinimize.expand()
        bar.compact = false
    }

    function test_bandsFollowTheScroll_data() {
        return [
            { tag: "at the top", y: 0, top: 0, bottom: 1 },
            { tag: "half a fade under the top", y: 22, top: 0.5, bottom: 1 },
            { tag: "in the middle", y: 400, top: 1, bottom: 1 },
            { tag: "at the bottom", y: 800, top: 1, bottom: 0 },
            { tag: "overshoot past the top", y: -30, top: 0, bottom: 1 },
        ]
    }
    function test_bandsFollowTheScroll(data) {
        flick.contentY = data.y
        const b = bands(flick)
        verify(b.top && b.bottom)
        verify(!b.left && !b.right)
        compare(flick.ScrollEdgeEffect.drawn, true)
        fuzzyCompare(flick.ScrollEdgeEffect.strength(Qt.TopEdge), data.top, 1e-9)
        fuzzyCompare(flick.ScrollEdgeEffect.strength(Qt.BottomEdge), data.bottom, 1e-9)
        fuzzyCompare(b.top.opacity, data.top, 1e-6)
        fuzzyCompare(b.bottom.opacity, data.bottom, 1e-6)
        compare(b.top.visible, data.top > 0)
        compare(b.bottom.visible, data.bottom > 0)
        // The bands lie on the view's edges and leave its content alone.
        compare(b.top.height, 44)
        compare(b.bottom.y, flick.height - 44)
        compare(b.top.width, flick.width)
        compare(flick.contentItem.children.length, 1)
    }

    // Whether two colours differ by at most 4 in every channel.
    function near(a, b) {
        const d = 4 / 255
        return Math.abs(a.r - b.r) <= d && Math.abs(a.g - b.g) <= d && Math.abs(a.b - b.b) <= d
    }

    function test_theBandsShowTheirColour() {
        flick.contentY = 400
        waitForRendering(flick)
        const shot = grabImage(flick)
        // Nearly solid at the very edge, the content half-way down.
        verify(near(shot.pixel(100, 0), Qt.color("#102030")), String(shot.pixel(100, 0)))
        verify(near(shot.pixel(100, 100), Qt.color("orange")))
        verify(near(shot.pixel(100, 199), Qt.color("#102030")), String(shot.pixel(100, 199)))
        flick.contentY = 0
        waitForRendering(flick)
        verify(near(grabImage(flick).pixel(100, 0), Qt.color("orange")))
    }

    function test_hardIsAShortBand() {
        compare(hardFlick.ScrollEdgeEffect.length, 14)
        hardFlick.contentX = 7
        const b = bands(hardFlick)
        verify(b.left && !b.top)
        compare(b.left.width, 14)
        fuzzyCompare(b.left.opacity, 0.5, 1e-6)
        compare(hardFlick.ScrollEdgeEffect.strength(Qt.TopEdge), 0)
    }

    function test_edgesComeAndGo() {
        flick.contentY = 400
        flick.ScrollEdgeEffect.edges = Qt.BottomEdge
        verify(!bands(flick).top)
        verify(bands(flick).bottom)
        flick.ScrollEdgeEffect.edges = 0
        compare(flick.ScrollEdgeEffect.drawn, false)
        verify(!bands(flick).bottom)
        flick.ScrollEdgeEffect.edges = Qt.TopEdge | Qt.BottomEdge
        compare(bands(flick).top.opacity, 1)
    }

    function test_tabBarMinimizes_data() {
        return [
            { tag: "on scroll down: down", behavior: TabBarMinimize.OnScrollDown, steps: [300], compact: true },
            { tag: "on scroll down: down then up", behavior: TabBarMinimize.OnScrollDown, steps: [300, 200], compact: false },
            { tag: "on scroll down: a step of 2 is no step", behavior: TabBarMinimize.OnScrollDown, steps: [300, 298], compact: true },
            { tag: "on scroll down: back at the top", behavior: TabBarMinimize.OnScrollDown, steps: [300, 301, 0], compact: false },
            { tag: "on scroll up: down", behavior: TabBarMinimize.OnScrollUp, steps: [300], compact: false },
            { tag: "on scroll up: down then up", behavior: TabBarMinimize.OnScrollUp, steps: [300, 200], compact: true },
            { tag: "never", behavior: TabBarMinimize.Never, steps: [300], compact: false },
            { tag: "automatic", behavior: TabBarMinimize.Automatic, steps: [300], compact: false },
        ]
    }
    function test_tabBarMinimizes(data) {
        bar.TabBarMinimize.behavior = data.behavior
        for (const y of data.steps)
            list.contentY = y
        compare(bar.TabBarMinimize.minimized, data.compact)
        compare(bar.compact, data.compact)
    }

    function test_aTapOnThePillBringsTheBarBack() {
        list.contentY = 300
        compare(bar.compact, true)
        const pill = findChild(bar, "pill")
        tryVerify(() => pill.opacity > 0.99)
        mouseClick(bar, bar.width / 2, bar.height / 2)
        compare(bar.compact, false)
        compare(bar.TabBarMinimize.minimized, false)
        list.contentY = 400
        compare(bar.compact, true)
    }
}
