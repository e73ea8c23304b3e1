// The scroll-away tab bar and its demo (wheel and touch), the bloom menu, and
// the banner host on the stepped kit clock.
import QtQuick
import QtTest
import Orvia

TestCase {
    id: testCase
    name: "MobileMotion"
    width: 600
    height: 600
    when: windowShown
    visible: true

    Component { id: shrinkDemo; ShrinkTabBarDemo { } }
    Component { id: bannerDemo; BannerHostDemo { width: 360; height: 240 } }
    Component { id: shrinkComponent; GlassShrinkTabBar { } }
    Component {
        id: bloomComponent
        Item {
            width: 300
            height: 300
            property alias menu: menu
            property var ran: []
            GlassBloomMenu {
                id: menu
                anchors.horizontalCenter: parent.horizontalCenter
                anchors.bottom: parent.bottom
                barItems: [{ systemImage: "plus", action: () => ran.push("plus") }, { systemImage: "star" },
                           { systemImage: "hand.thumbsup" }]
                actions: [{ title: "Add Stop", systemImage: "plus", action: () => ran.push("Add Stop") },
                          { title: "Save to Guides", systemImage: "star", action: () => ran.push("Save to Guides") },
                          { title: "Share", systemImage: "square.and.arrow.up" }]
            }
        }
    }
    SignalSpy { id: compactSpy; signalName: "compactChanged" }

    function initTestCase() {
        KitClock.setStepped(true)
    }

    function tabs() {
        return [{ systemImage: "map.fill", label: "Maps" }, { systemImage: "clock.fill", label: "Recents" },
                { systemImage: "person.2.fill", label: "People" }]
    }

    function test_compactPillShowsTheSelection_data() {
        return [
            { tag: "second of three", items: tabs(), selection: 1, symbol: "clock.fill" },
            { tag: "selection -1", items: tabs(), selection: -1, symbol: "circle" },
            { tag: "past the end", items: tabs(), selection: 3, symbol: "circle" },
            { tag: "no items", items: [], selection: 0, symbol: "circle" },
        ]
    }
    function test_compactPillShowsTheSelection(data) {
        const bar = createTemporaryObject(shrinkComponent, testCase,
                                          { x: 100, y: 100, items: data.items, selection: data.selection })
        bar.compact = true
        compare(findChild(bar, "pillSymbol").name, data.symbol)
        const pill = findChild(bar, "pill")
        compare(pill.width, 58)
        compare(pill.height, 40)
        tryCompare(pill, "opacity", 1)
        tryCompare(findChild(bar, "fullBar"), "visible", false)
        mouseClick(pill)
        compare(bar.compact, false)
        compare(bar.selection, data.selection)
        tryCompare(findChild(bar, "fullBar"), "opacity", 1)
    }

    function test_demoCollapsesOncePerChangeOfDirection_data() {
        return [{ tag: "wheel" }, { tag: "touch" }]
    }
    function test_demoCollapsesOncePerChangeOfDirection(data) {
        const demo = createTemporaryObject(shrinkDemo, testCase)
        const reader = findChild(demo, "reader")
        tryVerify(() => reader.contentHeight > reader.height)
        compactSpy.clear()
        compactSpy.target = demo
        // A flick that runs into the end and rebounds is a change of
        // direction of its own: keep the content from overshooting.
        reader.boundsBehavior = Flickable.StopAtBounds
        function scroll(dy) {
            if (data.tag === "wheel") {
                mouseWheel(reader, 100, 100, 0, dy > 0 ? -120 : 120)
            } else {
                const touch = touchEvent(reader)
                touch.press(0, reader, 100, 150).commit()
                for (let i = 1; i <= 5; ++i)
                    touch.move(0, reader, 100, 150 - dy * i / 5).commit()
                touch.release(0, reader, 100, 150 - dy).commit()
            }
        }
        scroll(40)
        tryCompare(demo, "compact", true)
        scroll(40)
        tryVerify(() => !reader.moving && !reader.flicking)
        compare(compactSpy.count, 1)
        scroll(-30)
        tryCompare(demo, "compact", false)
        tryVerify(() => !reader.moving && !reader.flicking)
        compare(compactSpy.count, 2)
    }

    function test_bloomMenuOpensRunsAndFolds() {
        const host = createTemporaryObject(bloomComponent, testCase)
        const menu = host.menu
        const bar = findChild(menu, "bar")
        const items = bar.items
        compare(items.length, 4)
        compare(items[3].systemImage, "ellipsis")
        compare(bar.width, 4 * 56)
        // The ellipsis is the last button.
        mouseClick(bar, 3 * 56 + 28, 22)
        compare(menu.open, true)
        const panel = findChild(menu, "panel")
        tryCompare(panel, "opacity", 1)
        const save = findRow(panel, "Save to Guides")
        verify(save !== null)
        // A tap on the empty end of the row chooses it too.
        mouseClick(save, 180, save.height / 2)
        compare(host.ran, ["Save to Guides"])
        compare(menu.open, false)
        tryCompare(bar, "opacity", 1)
        mouseClick(bar, 3 * 56 + 28, 22)
        tryCompare(panel, "opacity", 1)
        mouseClick(findChild(menu, "closeRow"))
        compare(menu.open, false)
        compare(host.ran, ["Save to Guides"])
        // A bar item runs its own action and leaves the menu closed.
        tryCompare(bar, "opacity", 1)
        mouseClick(bar, 28, 22)
        compare(host.ran, ["Save to Guides", "plus"])
        compare(menu.open, false)
    }

    function findRow(item, title) {
        for (let i = 0; i < item.children.length; ++i) {
            const child = item.children[i]
            if (child.title === title && child.chosen !== undefined) return child
            const found = findRow(child, title)
            if (found) return found
        }
        return null
    }

    function test_bloomMenuWithoutActionsOrBarItems() {
        const host = createTemporaryObject(bloomComponent, testCase)
        const menu = host.menu
        menu.barItems = []
        menu.actions = []
        const bar = findChild(menu, "bar")
        compare(bar.items.length, 1)
        compare(bar.width, 56)
        mouseClick(bar, 28, 22)
        compare(menu.open, true)
        const panel = findChild(menu, "panel")
        verify(findChild(panel, "divider") !== null)
        verify(findChild(panel, "closeRow") !== null)
        tryCompare(panel, "height", findChild(panel, "closeRow").height + 1 + 16)
    }

    function shownMessage(host) { return host.shown.message }

    function test_bannerDemoAgainstTheClock() {
        const demo = createTemporaryObject(bannerDemo, testCase)
        const host = findChild(demo, "host")
        const trigger = findChild(demo, "trigger")
        mouseClick(trigger)
        compare(shownMessage(host), "A faster route is available · #1")
        KitClock.advance(1)
        mouseClick(trigger)
        compare(shownMessage(host), "A faster route is available · #2")
        mouseClick(trigger)
        compare(shownMessage(host), "A faster route is available · #3")
        // Drawn in the front slot, the others on their way out.
        const front = findChild(host, host.front === 0 ? "slot0" : "slot1")
        compare(findChild(front, "banner").message, "A faster route is available · #3")
        KitClock.advance(2.5)
        verify(demo.banner !== null)
        KitClock.advance(0.2)
        compare(demo.banner, null)
        compare(host.shown.id, undefined)
        tryCompare(front, "visible", false)
    }

    function test_bannerActionRunsOnceAndLeaves() {
        const demo = createTemporaryObject(bannerDemo, testCase)
        const host = findChild(demo, "host")
        mouseClick(findChild(demo, "trigger"))
        let runs = 0
        demo.banner.action.connect(() => runs += 1)
        const front = findChild(host, host.front === 0 ? "slot0" : "slot1")
        const button = findChild(findChild(front, "banner"), "actionButton")
        tryCompare(front, "lift", 0)
        mouseClick(button)
        compare(runs, 1)
        compare(demo.banner, null)
        compare(host.pending, false)
    }

    // The pill's tap writes through the bar's own setter: the demo's state
    // still reaches the bar afterwards.
    function test_demoKeepsDrivingTheBarAfterAPillTap() {
        const demo = createTemporaryObject(shrinkDemo, testCase)
        const bar = findChild(demo, "shrinkBar")
        demo.compact = true
        compare(bar.compact, true)
        const pill = findChild(bar, "pill")
        tryCompare(pill, "opacity", 1)
        mouseClick(pill)
        compare(demo.compact, false)
        compare(bar.compact, false)
        demo.compact = true
        compare(bar.compact, true)
    }
}
