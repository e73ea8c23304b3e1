// The phone shell's pieces (link pill, top bar, cards, glyphs, rows, chips)
// and the three recipe screens in their phone frames.
import QtQuick
import QtTest
import Orvia

TestCase {
    id: testCase
    name: "MobileShell"
    width: 800
    height: 700
    when: windowShown
    visible: true

    Component { id: pillComponent; ShellLinkPill { node: "atlas" } }
    Component {
        id: topBarComponent
        ShellTopBar {
            width: 340
            property alias lead: lead
            Rectangle { id: lead; implicitWidth: 80; implicitHeight: 30 }
        }
    }
    Component { id: cardComponent; ShellCard { width: 340; Rectangle { implicitWidth: 50; implicitHeight: 20 } } }
    Component { id: headerComponent; ShellCardHeader { width: 300; icon: "checklist"; title: "Work" } }
    Component { id: glyphComponent; ShellGlyph { icon: "hammer.fill"; color: "purple" } }
    Component { id: rowComponent; ShellRow { width: 300; icon: "hammer.fill"; title: "Implementer"; detail: "step 10" } }
    Component { id: chipComponent; StatusChip { text: "Busy"; color: "yellow" } }
    Component { id: filterComponent; ShellFilterChips { width: 300 } }
    Component { id: frameComponent; Loader { } }

    function initTestCase() {
        KitClock.setStepped(true)
    }

    function test_linkPill_data() {
        return [
            { tag: "live", live: true, label: "Connected to atlas" },
            { tag: "not live", live: false, label: "atlas, not connected" },
        ]
    }
    function test_linkPill(data) {
        const pill = createTemporaryObject(pillComponent, testCase, { live: data.live, showsChevron: false })
        compare(pill.Accessible.name, data.label)
        compare(pill.height, 40)
        const dot = findChild(pill, "dot")
        compare(dot.color === pill.ForegroundStyle.secondary, !data.live)
        pill.node = "a machine with a very long name that cannot fit on one line"
        verify(pill.width < 260)
    }

    function test_topBarHeights() {
        const bar = createTemporaryObject(topBarComponent, testCase)
        compare(bar.height, 44)
        bar.lead.implicitHeight = 60
        tryCompare(bar, "height", 60)
        compare(findChild(bar, "leading").x, 0)
        compare(findChild(bar, "trailing").width, 0)
    }

    function test_cardPadding() {
        const card = createTemporaryObject(cardComponent, testCase)
        compare(card.width, 340)
        compare(card.height, 20 + 32)
        card.padding = 0
        compare(card.height, 20)
    }

    function test_cardHeaderAllButton() {
        const header = createTemporaryObject(headerComponent, testCase, { x: 10, y: 10 })
        const all = findChild(header, "allButton")
        verify(!all.visible)
        let calls = 0
        header.action = () => calls += 1
        verify(all.visible)
        tryCompare(all, "height", 44)
        compare(all.Accessible.name, "All Work")
        mouseClick(all, all.width / 2, 2)    // the top of the 44-point area
        compare(calls, 1)
    }

    function test_glyphSizes() {
        const glyph = createTemporaryObject(glyphComponent, testCase)
        compare(glyph.width, 38)
        fuzzyCompare(findChild(glyph, "symbol").size, 15.96, 1e-9)
        fuzzyCompare(findChild(glyph, "square").radius, 11.4, 1e-9)
    }

    function test_rowHeightAndTruncation() {
        const row = createTemporaryObject(rowComponent, testCase)
        compare(row.height, 44)
        row.title = "A title much longer than the room there is left in this row of three hundred points"
        compare(findChild(row, "title").lineCount, 1)
        verify(findChild(row, "title").truncated)
    }

    // A light status colour keeps its white words: the fill, at 0.75, is
    // the colour darkened in its own hue until white reads on it at 4.5:1
    // even where the chip lies on white (plain yellow gave 1.1:1).
    function test_statusChipKeepsWhiteOnLightColours() {
        const chip = createTemporaryObject(chipComponent, testCase)
        const fill = findChild(chip, "fill")
        compare(fill.color.a, 0.75)
        fuzzyCompare(fill.color.r, fill.color.g, 0.01)
        compare(fill.color.b, 0)
        verify(fill.color.r < 1)
        const words = findChild(chip, "chipText")
        compare(words.color, Qt.color("white"))
        const lin = v => v <= 0.03928 ? v / 12.92 : Math.pow((v + 0.055) / 1.055, 2.4)
        const a = fill.color.a
        const laid = [fill.color.r, fill.color.g, fill.color.b].map(v => lin(a * v + (1 - a)))
        const lum = 0.2126 * laid[0] + 0.7152 * laid[1] + 0.0722 * laid[2]
        verify(1.05 / (lum + 0.05) >= 4.5, "white on the chip over white: " + (1.05 / (lum + 0.05)).toFixed(2))
    }

    function test_filterChips() {
        const chips = createTemporaryObject(filterComponent, testCase, { x: 10, y: 10, selection: "b",
            options: [{ label: "All", value: "a" }, { label: "Busy", value: "b" }, { label: "Also busy", value: "b" }] })
        const fills = [0, 1, 2].map(i => findChild(findChild(chips, "chip" + i), "fill"))
        compare(fills.map(f => f.color.a > 0), [false, true, true])
        let writes = 0
        chips.selectionChanged.connect(() => writes += 1)
        mouseClick(findChild(chips, "chip0"))
        compare(chips.selection, "a")
        compare(fills.map(f => f.color.a > 0), [true, false, false])
        chips.selection = "nobody"
        compare(fills.map(f => f.color.a > 0), [false, false, false])
        compare(fills[0].border.width, 1)
        compare(findChild(chips, "chip0").height, 32)
    }

    function frame(url) {
        const loader = createTemporaryObject(frameComponent, testCase, { source: url })
        tryVerify(() => loader.status === Loader.Ready)
        return loader.item
    }

    function test_previewsAreExactPhones_data() {
        return [{ tag: "Browse" }, { tag: "Media" }, { tag: "Map" }]
    }
    function test_previewsAreExactPhones(data) {
        const phone = frame("qrc:/qt/qml/Orvia/mobile/previews/" + data.tag + "ScreenPreview.qml")
        compare(phone.width, 250)
        compare(phone.height, 500)
        const border = findChild(phone, "border")
        compare(border.radius, 38)
        compare(border.border.width, 3)
    }

    function test_browseScreenScrollsAndShrinks() {
        const phone = frame("qrc:/qt/qml/Orvia/mobile/previews/BrowseScreenPreview.qml")
        const reader = findChild(phone, "reader")
        const bar = findChild(phone, "shrinkBar")
        tryVerify(() => reader.contentHeight > reader.height)
        const last = findChild(phone, "result23")
        verify(last !== null)
        mouseWheel(reader, 100, 200, 0, -120)
        tryCompare(bar, "compact", true)
        reader.contentY = reader.contentHeight - reader.height
        // The last row clears the tab bar's room.
        const bottom = last.mapToItem(phone, 0, last.height).y
        verify(bottom <= 500 - 90)
        mouseWheel(reader, 100, 200, 0, 120)
        tryCompare(bar, "compact", false)
    }

    function test_mediaScreenIsLightWithPageTwoOfFour() {
        const phone = frame("qrc:/qt/qml/Orvia/mobile/previews/MediaScreenPreview.qml")
        const dots = findChild(phone, "dots")
        compare(dots.Environment.colorScheme, "light")
        compare(dots.Accessible.name, "Page 2 of 4")
    }

    function test_mapScreenAddRaisesNumberedBanners() {
        const phone = frame("qrc:/qt/qml/Orvia/mobile/previews/MapScreenPreview.qml")
        const add = findChild(phone, "add")
        const host = findChild(phone, "host")
        let ids = []
        for (let n = 1; n <= 3; ++n) {
            mouseClick(add, add.width / 2, 36)
            compare(host.shown.message, "A faster route is available · #" + n)
            ids.push(host.shown.id)
        }
        compare(new Set(ids).size, 3)
        KitClock.advance(2.7)
        compare(host.banner, null)
    }
}
