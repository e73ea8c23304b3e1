// The composer: the three states against three drafts (controls, live or
// pale, what Return calls), Shift+Return, the pills' forms, the simple bar's
// attach control, the fits-first toolbar, the growing field and the glow.
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtTest
import Orvia

TestCase {
    id: testCase
    name: "ChatComposer"
    width: 900
    height: 600
    when: windowShown
    visible: true

    property var calls: []

    Component {
        id: composerComponent
        ChatComposer {
            width: 600
            onSend: testCase.calls.push("send")
            onStop: testCase.calls.push("stop")
        }
    }
    Component {
        id: menuComponent
        Menu {
            MenuItem { text: "Opal" }
        }
    }

    function make(props) {
        testCase.calls = []
        const composer = createTemporaryObject(composerComponent, testCase, props)
        verify(composer)
        waitForRendering(composer)
        return composer
    }
    function steer() { testCase.calls.push("steer") }

    function test_states_data() {
        const rows = []
        const drafts = [{ name: "empty", text: "", live: false },
                        { name: "blank", text: "  \n \n", live: false },
                        { name: "word", text: " word ", live: true }]
        const states = [{ name: "idle", streaming: false, steer: false, send: true, stop: false, steerButton: false,
                          onReturn: "send" },
                        { name: "idle with steer", streaming: false, steer: true, send: true, stop: false,
                          steerButton: false, onReturn: "send" },
                        { name: "stop only", streaming: true, steer: false, send: false, stop: true,
                          steerButton: false, onReturn: "" },
                        { name: "steer", streaming: true, steer: true, send: false, stop: true, steerButton: true,
                          onReturn: "steer" }]
        for (const s of states) {
            for (const d of drafts) {
                rows.push({ tag: s.name + ", " + d.name, state: s, draft: d })
            }
        }
        return rows
    }
    function test_states(data) {
        const composer = make({ text: data.draft.text, isStreaming: data.state.streaming,
                                steerAction: data.state.steer ? testCase.steer : null })
        const send = findChild(composer, "sendButton")
        const stop = findChild(composer, "stopButton")
        const steerButton = findChild(composer, "steerButton")
        compare(send.visible, data.state.send)
        compare(stop.visible, data.state.stop)
        compare(steerButton.visible, data.state.steerButton)
        const live = data.state.send ? send : data.state.steerButton ? steerButton : null
        if (live) {
            compare(live.enabled, data.draft.live)
            compare(Qt.colorEqual(live.color, composer.accent), data.draft.live)
        }
        if (data.state.stop) {
            // Alone, Stop is filled and in the accent; beside Steer, outlined.
            compare(stop.symbol, data.state.steerButton ? "stop.circle" : "stop.circle.fill")
        }
        const area = findChild(composer, "textArea")
        area.forceActiveFocus()
        keyClick(Qt.Key_Return)
        const expected = data.draft.live && data.state.onReturn !== "" ? [data.state.onReturn] : []
        compare(testCase.calls, expected)
        compare(composer.text, data.draft.text)   // the draft is never changed by a send
    }

    function test_typingLightsSteer() {
        const composer = make({ isStreaming: true, steerAction: testCase.steer })
        const steerButton = findChild(composer, "steerButton")
        verify(!steerButton.enabled)
        findChild(composer, "textArea").forceActiveFocus()
        keyClick(Qt.Key_A)
        compare(composer.text, "a")
        verify(steerButton.enabled)
        mouseClick(steerButton)
        compare(testCase.calls, ["steer"])
    }

    function test_shiftReturnBreaksTheLine() {
        const composer = make({ text: "one" })
        const area = findChild(composer, "textArea")
        area.forceActiveFocus()
        area.cursorPosition = 3
        keyClick(Qt.Key_Return, Qt.ShiftModifier)
        compare(composer.text, "one\n")
        compare(testCase.calls, [])
    }

    function test_modelTapBeatsMenu() {
        let taps = 0
        const composer = make({ modelMenu: createTemporaryObject(menuComponent, testCase),
                                modelTapAction: () => taps++ })
        const pill = findChild(composer, "modelPill")
        compare(pill.form, PillForm.Button)
        verify(pill.height >= 44)
        mouseClick(pill)
        compare(taps, 1)
        verify(!composer.modelMenu.visible)
        compare(pill.Accessible.description, "Opens the model picker")
    }

    function test_pillsWithoutHooksAreDecoration() {
        const composer = make({})
        for (const name of ["profilePill", "modelPill"]) {
            const pill = findChild(composer, name)
            compare(pill.form, PillForm.Decoration, name)
            verify(pill.height < 44, name)
        }
        const attach = findChild(composer, "attach")
        verify(!attach.live)
    }

    function test_simpleAttach_data() {
        return [{ tag: "live", action: true, size: 44 }, { tag: "inert", action: false, size: 32 }]
    }
    function test_simpleAttach(data) {
        let attached = 0
        const composer = make({ style: Chat.pellowMobileComposer, attachAction: data.action ? () => attached++ : null })
        const attach = findChild(composer, "attach")
        compare(attach.width, data.size)
        compare(attach.height, data.size)
        mouseClick(attach)
        compare(attached, data.action ? 1 : 0)
        // Only the field and the send controls besides: no full-bar pieces.
        verify(!findChild(composer, "toolbar").visible)
        verify(!findChild(composer, "costRow").visible)
        verify(!findChild(composer, "glowSurface").visible)
        compare(findChild(composer, "sendButton").size, 28)
    }

    // Narrowing the full bar: the tools go first, then the pills; profile,
    // attach and send stay.
    function test_fitsFirst() {
        const composer = make({ style: Chat.pellow })
        const visibleAt = width => {
            composer.width = width
            return ["webSearch", "improve", "persona", "modelPill", "profilePill", "attach", "sendButton"]
                .filter(n => findChild(composer, n).visible)
        }
        compare(visibleAt(700), ["webSearch", "improve", "persona", "modelPill", "profilePill", "attach", "sendButton"])
        const variants = composer.variant
        compare(variants, 0)
        let width = 700
        while (composer.variant === 0 && width > 100) { width -= 5; composer.width = width }
        compare(composer.variant, 1)
        compare(visibleAt(width), ["modelPill", "profilePill", "attach", "sendButton"])
        while (composer.variant === 1 && width > 100) { width -= 5; composer.width = width }
        compare(composer.variant, 2)
        compare(visibleAt(width), ["profilePill", "attach", "sendButton"])
        compare(visibleAt(60), ["profilePill", "attach", "sendButton"])
    }

    function test_fieldGrowsToSixLines() {
        const composer = make({ text: "1" })
        const field = findChild(composer, "field")
        const area = findChild(composer, "textArea")
        const one = field.height
        composer.text = "1\n2\n3"
        verify(field.height > one)
        composer.text = "1\n2\n3\n4\n5\n6"
        const six = field.height
        verify(Math.abs(six - area.implicitHeight) <= 1)   // six lines still show whole
        composer.text = "1\n2\n3\n4\n5\n6\n7\n8\n9\n10"
        verify(area.implicitHeight > six + 10)
        verify(Math.abs(field.height - six) <= composer.lineHeight / 2)   // stops at six lines
        composer.text = "1\n2\n3\n4\n5\n6\n7\n8"
        compare(field.height, composer.fieldHeight)
        verify(Math.abs(field.height - six) <= composer.lineHeight / 2)
    }

    function test_glow_data() {
        return [{ tag: "glow, unfocused", glow: true, force: false, focus: false, line: 1, active: false },
                { tag: "glow, focused", glow: true, force: false, focus: true, line: 1.5, active: true },
                { tag: "forced on", glow: true, force: true, focus: false, line: 1.5, active: true },
                { tag: "no glow, focused", glow: false, force: false, focus: true, line: 1, active: true }]
    }
    function test_glow(data) {
        const composer = make({})
        composer.style.glow = data.glow
        composer.style.forceGlowOn = data.force
        if (data.focus) findChild(composer, "textArea").forceActiveFocus()
        const surface = findChild(composer, "glowSurface")
        compare(surface.active, data.active)
        compare(surface.lineWidth, data.line)
        const border = findChild(surface, "border")
        if (!data.glow) tryVerify(() => Qt.colorEqual(border.startColor, Qt.rgba(1, 1, 1, 0.08)))   // after the fade
    }
}
