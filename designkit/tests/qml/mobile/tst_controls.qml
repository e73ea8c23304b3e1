// The icon controls, rows, fields, tab bar, segments, banner, dots, chips and
// toggle row: what they light, what a tap writes, their sizes and hit areas.
import QtQuick
import QtTest
import Orvia

TestCase {
    id: testCase
    name: "MobileControls"
    width: 700
    height: 600
    when: windowShown
    visible: true

    Component { id: circleComponent; GlassCircleButton { systemImage: "xmark" } }
    Component { id: stackComponent; GlassControlStack { width: 48 } }
    Component { id: barComponent; GlassFloatingBar { } }
    Component { id: tabBarComponent; GlassTabBar { } }
    Component { id: segmentedComponent; GlassSegmented { } }
    Component { id: dotsComponent; GlassPageDots { } }
    Component { id: pillComponent; GlassProgressPill { label: "Uploading…" } }
    Component { id: backComponent; GlassBackChip { } }
    Component { id: bannerComponent; GlassBanner { width: 320; title: "Route updated"; systemImage: "car.fill" } }
    Component { id: toggleComponent; GlassToggleRow { width: 300; title: "Avoid Tolls"; systemImage: "road.lanes" } }
    Component { id: actionRowComponent; GlassActionRow { width: 320 } }
    Component { id: searchComponent; GlassSearchField { width: 300 } }
    Component { id: quickComponent; GlassQuickAction { title: "Home"; systemImage: "house.fill" } }
    Component { id: chipComponent; GlassInfoChip { systemImage: "sun.max.fill"; title: "26°" } }
    Component { id: previewComponent; Loader { } }

    SignalSpy { id: spy; signalName: "clicked" }

    function test_circleButtonTakesTapsInsideTheCircleOnly() {
        const button = createTemporaryObject(circleComponent, testCase, { x: 20, y: 20 })
        compare(button.width, 40)
        compare(findChild(button, "symbol").size, 16.8)
        spy.clear()
        spy.target = button
        mouseClick(button, 2, 2)       // corner of the square
        mouseClick(button, 38, 38)
        compare(spy.count, 0)
        mouseClick(button, 20, 20)
        mouseClick(button, 20, 2)      // the circle's top edge
        compare(spy.count, 2)
    }

    function test_stackAndBarSizesAndActions() {
        let ran = []
        const items = [{ systemImage: "car.fill", action: () => ran.push("car") },
                       { systemImage: "location.fill", action: () => ran.push("location") },
                       { systemImage: "plus" }]
        const stack = createTemporaryObject(stackComponent, testCase, { x: 20, y: 20, items: items })
        compare(stack.height, 3 * 52 + 2)
        const dividers = findChildren(stack, "divider").filter(d => d.visible)
        compare(dividers.length, 2)
        compare(dividers[0].width, 48 * 0.55)
        // A click in an item's transparent corner runs that item.
        mouseClick(stack, 1, 52 + 2)
        mouseClick(stack, 24, 10)
        mouseClick(stack, 24, 2 * 52 + 20)   // no action: nothing happens
        compare(ran, ["location", "car"])
        stack.items = [items[0]]
        compare(findChildren(stack, "divider").filter(d => d.visible).length, 0)

        const bar = createTemporaryObject(barComponent, testCase, { x: 200, y: 20, items: items })
        compare(bar.width, 3 * 56)
        compare(bar.height, 44)
        mouseClick(bar, 56 + 2, 2)
        compare(ran, ["location", "car", "location"])
        bar.items = []
        compare(bar.width, 0)
    }

    function findChildren(item, name) {
        let found = []
        for (let i = 0; i < item.children.length; ++i) {
            const child = item.children[i]
            if (child.objectName === name) found.push(child)
            found = found.concat(findChildren(child, name))
        }
        return found
    }

    function tabs() {
        return [{ systemImage: "map.fill", label: "Maps" }, { systemImage: "clock.fill", label: "Recents" },
                { systemImage: "person.2.fill", label: "People" }]
    }
    function highlightOf(item) { return findChild(item, "highlight") }

    function test_tabBarLightsTheSelectionAndWritesTaps_data() {
        return [
            { tag: "1 of 3", selection: 1, lit: [false, true, false] },
            { tag: "0 of 3", selection: 0, lit: [true, false, false] },
            { tag: "past the end", selection: 3, lit: [false, false, false] },
            { tag: "negative", selection: -1, lit: [false, false, false] },
        ]
    }
    function test_tabBarLightsTheSelectionAndWritesTaps(data) {
        const bar = createTemporaryObject(tabBarComponent, testCase, { x: 20, y: 20, items: tabs(), selection: data.selection })
        for (let i = 0; i < 3; ++i) {
            const tab = findChild(bar, "tab" + i)
            tryVerify(() => tab.x !== undefined && tab.width >= 58)
            compare(highlightOf(tab).opacity > 0, data.lit[i], "tab " + i)
        }
        const third = findChild(bar, "tab2")
        mouseClick(third)
        compare(bar.selection, 2)
        tryCompare(highlightOf(third), "opacity", 1)
        if (data.selection !== 2)
            verify(highlightOf(third).opacity === 1)
    }

    function test_tabBarEmptyAndOwnerWritesJump() {
        const bar = createTemporaryObject(tabBarComponent, testCase, { x: 20, y: 20, items: [] })
        compare(bar.width, 8)
        compare(bar.height, 8)
        bar.items = tabs()
        bar.selection = 1
        // An owner's plain write does not animate.
        compare(highlightOf(findChild(bar, "tab1")).opacity, 1)
        compare(highlightOf(findChild(bar, "tab0")).opacity, 0)
    }

    function test_segmentsBySameValue() {
        const control = createTemporaryObject(segmentedComponent, testCase, {
            x: 20, y: 20, selection: "a",
            segments: [{ title: "Alpha", value: "a" }, { title: "Beta", value: "b" },
                       { title: "Alpha again", value: "a", systemImage: "star" }] })
        const s0 = findChild(control, "segment0")
        const s1 = findChild(control, "segment1")
        const s2 = findChild(control, "segment2")
        compare(highlightOf(s0).opacity, 1)
        compare(highlightOf(s1).opacity, 0)
        compare(highlightOf(s2).opacity, 1)
        verify(s0.width !== s2.width)
        mouseClick(s1)
        compare(control.selection, "b")
        tryCompare(highlightOf(s0), "opacity", 0)
        control.selection = "nothing"
        compare(highlightOf(s1).opacity, 0)
        control.segments = []
        tryCompare(control, "width", 6)
        tryCompare(control, "height", 6)
    }

    function test_pageDots_data() {
        return [
            { tag: "2 of 4", current: 1, total: 4, dots: 4, solid: 1, label: "Page 2 of 4" },
            { tag: "4 of 4", current: 3, total: 4, dots: 4, solid: 3, label: "Page 4 of 4" },
            { tag: "total 1", current: 0, total: 1, dots: 1, solid: 0, label: "Page 1 of 1" },
            { tag: "total 0", current: 0, total: 0, dots: 1, solid: 0, label: "Page 1 of 0" },
            { tag: "outside", current: 9, total: 3, dots: 3, solid: -1, label: "Page 10 of 3" },
        ]
    }
    function test_pageDots(data) {
        const dots = createTemporaryObject(dotsComponent, testCase, { current: data.current, total: data.total })
        compare(dots.Accessible.name, data.label)
        for (let i = 0; i < data.dots; ++i) {
            const dot = findChild(dots, "dot" + i)
            verify(dot !== null)
            compare(dot.width, 7)
            compare(dot.color.a > 0.5, i === data.solid, "dot " + i)
        }
        compare(findChild(dots, "dot" + data.dots), null)
    }

    function test_progressPill_data() {
        return [
            { tag: "0.64", progress: 0.64, text: "64%", fill: 0.64 * 64 },
            { tag: "0.644", progress: 0.644, text: "64%", fill: 0.644 * 64 },
            { tag: "0", progress: 0, text: "0%", fill: 0 },
            { tag: "1", progress: 1, text: "100%", fill: 64 },
            { tag: "negative", progress: -0.5, text: "-50%", fill: 0 },
        ]
    }
    function test_progressPill(data) {
        const pill = createTemporaryObject(pillComponent, testCase, { progress: data.progress })
        compare(findChild(pill, "percent").text, data.text)
        fuzzyCompare(findChild(pill, "fill").width, data.fill, 1e-9)
        compare(pill.Accessible.description, data.text)
    }

    function test_backChipForms() {
        const chip = createTemporaryObject(backComponent, testCase, { x: 20, y: 20 })
        compare(chip.width, 40)
        compare(chip.height, 40)
        verify(findChild(chip, "round").visible)
        spy.clear()
        spy.target = chip
        mouseClick(chip, 20, 20)
        compare(spy.count, 1)
        chip.title = ""
        verify(findChild(chip, "capsule").visible)
        compare(chip.height, 40)
        verify(chip.width > 40)
        chip.title = "Library"
        mouseClick(chip, chip.width / 2, 20)
        compare(spy.count, 2)
    }

    function test_bannerActionOnceAndOnlyOnTheButton() {
        const banner = createTemporaryObject(bannerComponent, testCase, { x: 20, y: 20 })
        let actions = 0
        banner.action.connect(() => actions += 1)
        verify(!findChild(banner, "actionButton").visible)
        verify(!findChild(banner, "message").visible)
        banner.actionLabel = "Go"
        banner.message = "A faster route is available"
        const button = findChild(banner, "actionButton")
        tryVerify(() => button.visible && button.width > 0 && button.x > 200)
        mouseClick(banner, 30, banner.height / 2)
        compare(actions, 0)
        mouseClick(button)
        compare(actions, 1)
        compare(button.x + button.width, banner.width - 28)
        // Two lines of message at most.
        banner.message = "one\ntwo\nthree\nfour"
        tryVerify(() => findChild(banner, "message").lineCount === 2)
    }

    function test_toggleRowWritesAndKeepsItsHeight() {
        const row = createTemporaryObject(toggleComponent, testCase, { x: 20, y: 20 })
        compare(row.height, 52)
        const toggle = findChild(row, "switch")
        compare(toggle.Accessible.name, "Avoid Tolls")
        mouseClick(toggle)
        compare(row.isOn, true)
        // A long subtitle wraps and makes the row taller.
        row.subtitle = "A long subtitle that wraps over more than one line in a row of three hundred points"
        tryVerify(() => row.height > 52)
    }

    function test_togglePreviewSpringsBack() {
        const loader = createTemporaryObject(previewComponent, testCase,
                                             { source: "qrc:/qt/qml/Orvia/mobile/previews/GlassToggleRowPreview.qml" })
        const row = loader.item
        const toggle = findChild(row, "switch")
        compare(toggle.checked, true)
        mouseClick(toggle)
        compare(row.isOn, true)
        compare(toggle.checked, true)
    }

    function test_actionRowSharesTheWidth() {
        let ran = 0
        const row = createTemporaryObject(actionRowComponent, testCase, { x: 20, y: 20,
            actions: [{ title: "Add Stop", systemImage: "plus", prominent: true, action: () => ran += 1 },
                      { title: "Call", systemImage: "phone.fill" },
                      { title: "A very long website title that cannot fit", systemImage: "safari.fill" }] })
        const titles = findChildren(row, "actionTitle")
        compare(titles.length, 3)
        tryVerify(() => titles[0].parent.width > 0)
        fuzzyCompare(titles[0].parent.width, (320 - 20) / 3, 0.5)
        fuzzyCompare(titles[2].parent.width, (320 - 20) / 3, 0.5)
        compare(titles[2].lineCount, 1)
        compare(titles[0].color, Qt.color("white"))
        mouseClick(titles[0].parent, 2, 2)
        compare(ran, 1)
    }

    function test_searchFieldWritesEditsAndStays44High() {
        const field = createTemporaryObject(searchComponent, testCase, { x: 20, y: 20 })
        compare(field.height, 44)
        compare(findChild(field, "capsule").height, 44)
        const input = findChild(field, "input")
        input.forceActiveFocus()
        keyClick(Qt.Key_A)
        keyClick(Qt.Key_B)
        compare(field.text, "ab")
    }

    function test_quickActionCircleAndTexts() {
        const action = createTemporaryObject(quickComponent, testCase, { x: 20, y: 20 })
        spy.clear()
        spy.target = action
        const left = (action.width - 72) / 2
        mouseClick(action, left + 2, 2)        // outside the circle
        compare(spy.count, 0)
        mouseClick(action, action.width / 2, 36)
        mouseClick(action, action.width / 2, 72 + 12)   // the title
        compare(spy.count, 2)
        verify(!findChild(action, "subtitle").visible)
    }

    function test_infoChipSingleLine() {
        const chip = createTemporaryObject(chipComponent, testCase)
        verify(!findChild(chip, "subtitle").visible)
        const single = chip.height
        chip.subtitle = "AQI ●"
        tryVerify(() => chip.height > single)
    }

    Component {
        id: ownedBarComponent
        Item {
            property int tab: 1
            property alias bar: ownedBar
            GlassTabBar {
                id: ownedBar
                items: [{ systemImage: "map.fill" }, { systemImage: "clock.fill" }, { systemImage: "person.2.fill" }]
                selection: parent.tab
                onSelectionChanged: parent.tab = selection
            }
        }
    }
    function test_ownerStillDrivesTheBarAfterATap() {
        const owner = createTemporaryObject(ownedBarComponent, testCase)
        const third = findChild(owner.bar, "tab2")
        tryVerify(() => third.width >= 58)
        mouseClick(third)
        compare(owner.tab, 2)
        owner.tab = 0
        compare(owner.bar.selection, 0)
        compare(highlightOf(findChild(owner.bar, "tab0")).opacity, 1)
    }
}
