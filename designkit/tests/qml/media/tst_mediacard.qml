// The media card: the click rule with and without callbacks (Ctrl-click
// included), the spoken value, the thumbnail loads, fading, the checkbox and
// the generating ring.
pragma ComponentBehavior: Bound
import QtQuick
import QtTest
import Orvia

TestCase {
    id: testCase
    name: "ThemedMediaCard"
    width: 600
    height: 400
    when: windowShown
    visible: true

    property var calls: []

    Component {
        id: cardComponent
        ThemedMediaCard {
            width: 180
            title: "Harbour at dusk"
            subtitle: "Lark 2"
        }
    }

    function make(props) {
        testCase.calls = []
        const card = createTemporaryObject(cardComponent, testCase, props)
        verify(card)
        waitForRendering(card)
        return card
    }
    function toggle() { testCase.calls.push("toggle") }
    function open() { testCase.calls.push("open") }

    function test_click_data() {
        return [
            { tag: "ready opens", selected: false, ctrl: false, ready: true, open: true, toggle: true, call: "open" },
            { tag: "ctrl toggles", selected: false, ctrl: true, ready: true, open: true, toggle: true, call: "toggle" },
            { tag: "selected deselects", selected: true, ctrl: false, ready: true, open: true, toggle: true,
              call: "toggle" },
            { tag: "generating toggles", selected: false, ctrl: false, ready: false, open: true, toggle: true,
              call: "toggle" },
            { tag: "no open toggles", selected: false, ctrl: false, ready: true, open: false, toggle: true,
              call: "toggle" },
            { tag: "no toggle, selected: nothing", selected: true, ctrl: false, ready: true, open: true,
              toggle: false, call: "" },
            { tag: "no toggle, ctrl: nothing", selected: false, ctrl: true, ready: true, open: true, toggle: false,
              call: "" },
            { tag: "no callbacks", selected: false, ctrl: false, ready: true, open: false, toggle: false, call: "" },
        ]
    }
    function test_click(data) {
        const card = make({ isSelected: data.selected,
                            state: data.ready ? MediaCards.ready() : MediaCards.generating(),
                            openAction: data.open ? testCase.open : null,
                            toggleSelectAction: data.toggle ? testCase.toggle : null })
        const title = findChild(card, "title")
        mouseClick(title, 5, 5, Qt.LeftButton, data.ctrl ? Qt.ControlModifier : Qt.NoModifier)
        compare(testCase.calls, data.call === "" ? [] : [data.call])
        compare(findChild(card, "checkbox").visible, data.toggle)
    }

    function test_checkboxToggles() {
        const card = make({ state: MediaCards.ready(), openAction: testCase.open,
                            toggleSelectAction: testCase.toggle })
        const box = findChild(card, "checkbox")
        compare(box.opacity, 0)
        mouseMove(card, 90, 100)
        tryCompare(box, "opacity", 1)
        mouseClick(box)
        compare(testCase.calls, ["toggle"])
        card.isSelected = true
        mouseMove(testCase, 590, 390)
        tryCompare(box, "opacity", 1)
    }

    function test_spoken_data() {
        return [
            { tag: "failed, stamp, subtitle", state: MediaCards.failed("Quota exceeded"), badge: true,
              value: "failed: Quota exceeded, Trash, Lark 2", shown: "Quota exceeded" },
            { tag: "failed without message", state: MediaCards.failed(), badge: false, value: "failed, Lark 2",
              shown: "Failed" },
            { tag: "generating", state: MediaCards.generating(), badge: false, value: "generating, Lark 2",
              shown: "" },
        ]
    }
    function test_spoken(data) {
        const card = make({ state: data.state, badge: data.badge ? MediaCards.trashed(true) : null })
        compare(card.accessibleValue, data.value)
        compare(card.Accessible.name, "Image, Harbour at dusk")
        compare(findChild(card, "failure").visible, data.shown !== "")
        if (data.shown !== "") compare(findChild(card, "failureText").text, data.shown)
        compare(findChild(card, "stamp").visible, data.badge)
    }

    function test_thumbnailLoads() {
        let calls = 0
        const image = MediaCards.sampleImage(40, 30)
        const loader = () => { calls++; return image }
        const card = make({ state: MediaCards.generating(), thumbnail: loader })
        compare(calls, 1)                      // loaded even while generating
        verify(!findChild(card, "image").visible)
        card.thumbnail = () => { calls++; return null }
        compare(calls, 1)                      // a new loader alone loads nothing
        card.thumbnail = loader
        card.state = MediaCards.ready()
        compare(calls, 2)                      // a new state loads again
        verify(findChild(card, "image").visible)
        card.state = MediaCards.failed("a")
        card.state = MediaCards.failed("b")
        compare(calls, 4)                      // each failure message is its own state
        card.title = "Another"
        compare(calls, 5)
    }

    function test_readyWithoutImageShowsTheKind() {
        const card = make({ kind: OrviaMediaKind.Music, state: MediaCards.ready(), thumbnail: () => null })
        verify(findChild(card, "placeholder").visible)
        compare(findChild(card, "kindSymbol").name, "waveform")
        verify(!findChild(card, "image").visible)
    }

    function test_dimmedFadesOnlyTheThumbnail() {
        const card = make({ dimmed: true, badge: MediaCards.trashed(false), toggleSelectAction: testCase.toggle,
                            isSelected: true })
        compare(findChild(card, "placeholder").parent.opacity, 0.6)
        compare(findChild(card, "stamp").opacity, 1)
        compare(findChild(card, "kindBadge").opacity, 1)
        compare(findChild(card, "checkbox").opacity, 1)
        compare(findChild(card, "title").opacity, 1)
    }

    // The generating ring fills its 20 points and is drawn in the card's
    // scheme, whatever the window's palette (light here).
    function test_generatingRing_data() {
        return [{ tag: "light", dark: false }, { tag: "dark", dark: true }]
    }
    function test_generatingRing(data) {
        const card = make({ state: MediaCards.generating() })
        card.Environment.colorScheme = data.dark ? "dark" : "light"
        const ring = findChild(card, "generatingIndicator")
        verify(ring.visible)
        compare(ring.contentItem.width, 20)
        const c = ring.contentItem.color
        const lightness = 0.2126 * c.r + 0.7152 * c.g + 0.0722 * c.b
        verify(data.dark ? lightness > 0.5 : lightness < 0.5, String(c))
    }
}
