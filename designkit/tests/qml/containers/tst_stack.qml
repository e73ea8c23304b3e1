// The customizable stack driven by the mouse: live moves, locked blocks,
// hiding and showing, the outline radius, and the persisted layout.
import QtQuick
import QtTest
import Orvia

TestCase {
    id: testCase
    name: "CustomizableStack"
    width: 500
    height: 500
    when: windowShown
    visible: true

    Component {
        id: demoComponent
        CustomizableStackDemo {}
    }
    Component {
        id: persistedComponent
        PersistedCustomizableStack {
            width: 300
            blocks: [
                DashboardBlock { persistID: "hero"; title: "Hero"; icon: "star.fill" },
                DashboardBlock { persistID: "stats"; title: "Stats"; icon: "chart.bar.fill" },
                DashboardBlock { persistID: "feed"; title: "Feed"; icon: "list.bullet" }
            ]
            content: Component {
                Rectangle {
                    required property DashboardBlock block
                    implicitHeight: 40
                    color: "gray"
                }
            }
        }
    }

    function dragHandle(stack, from, to) {
        const handle = findChild(findChild(stack, "block-" + from), "handle")
        const target = findChild(stack, "block-" + to)
        const start = stack.mapFromItem(handle, 5, 5)
        const end = stack.mapFromItem(target, target.width / 2, target.height / 2)
        mousePress(stack, start.x, start.y)
        const steps = 12
        for (let i = 1; i <= steps; ++i)
            mouseMove(stack, start.x + (end.x - start.x) * i / steps, start.y + (end.y - start.y) * i / steps)
        mouseRelease(stack, end.x, end.y)
    }

    function test_customizingOffHasNoDecoration() {
        const demo = createTemporaryObject(demoComponent, testCase)
        compare(demo.stackItem.visibleIds, ["hero", "stats", "feed"])
        verify(!findChild(findChild(demo, "block-stats"), "handle").visible)
        verify(!findChild(demo, "hiddenSection").visible)
    }

    function test_dragFeedIntoStats() {
        const demo = createTemporaryObject(demoComponent, testCase)
        demo.customizing = true
        waitForRendering(demo)
        dragHandle(demo.stackItem, "feed", "stats")
        compare(demo.stackItem.order, ["hero", "feed", "stats"])
        compare(demo.stackItem.dragging, "")
    }

    function test_lockedBlockHasPinAndNoHandle() {
        const demo = createTemporaryObject(demoComponent, testCase)
        demo.customizing = true
        const hero = findChild(demo, "block-hero")
        verify(findChild(hero, "pin").visible)
        verify(!findChild(hero, "handle").visible)
        dragHandle(demo.stackItem, "stats", "hero")
        compare(demo.stackItem.order, ["hero", "stats", "feed"])
    }

    function test_hideAndShowThroughChips() {
        const demo = createTemporaryObject(demoComponent, testCase)
        demo.customizing = true
        waitForRendering(demo)
        mouseClick(findChild(findChild(demo, "block-stats"), "hide"))
        compare(demo.stackItem.hidden, ["stats"])
        waitForRendering(demo)
        mouseClick(findChild(findChild(demo, "block-feed"), "hide"))
        compare(demo.stackItem.visibleIds, ["hero"])
        compare(demo.stackItem.chipIds, ["stats", "feed"])
        verify(findChild(demo, "hiddenSection").visible)
        waitForRendering(demo)
        mouseClick(findChild(demo, "chip-stats"))
        compare(demo.stackItem.visibleIds, ["hero", "stats"])
        demo.customizing = false
        verify(!findChild(demo, "hiddenSection").visible)
    }

    function test_outlineFollowsTheScale() {
        const base = AppTheme.scaleBase
        compare(CustomizableLayout.outlineRadius(AppTheme.scaleBase, AppTheme.scaleRatio), 12)
        const demo = createTemporaryObject(demoComponent, testCase)
        demo.customizing = true
        const outline = findChild(findChild(demo, "block-stats"), "outline")
        compare(outline.radius, 12)
        AppTheme.scaleBase = 20
        compare(outline.radius, 15.5)
        AppTheme.scaleBase = base
    }

    function test_persistedLoadsAndWritesBothKeys() {
        UserDefaults.setValue("tst.home.order", ["stats", "zz", "hero"])
        UserDefaults.remove("tst.home.hidden")
        const stack = createTemporaryObject(persistedComponent, testCase, { storageKey: "tst.home" })
        compare(stack.order, ["stats", "hero", "feed"])
        verify(!UserDefaults.contains("tst.home.hidden"))
        stack.customizing = true
        mouseClick(findChild(findChild(stack, "block-feed"), "hide"))
        compare(UserDefaults.value("tst.home.order"), ["stats", "hero", "feed"])
        compare(UserDefaults.value("tst.home.hidden"), ["feed"])
        CustomizableLayout.resetCustomizableLayout("tst.home")
        const fresh = createTemporaryObject(persistedComponent, testCase, { storageKey: "tst.home" })
        compare(fresh.order, ["hero", "stats", "feed"])
    }
}
