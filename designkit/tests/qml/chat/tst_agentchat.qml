// The agent chat panel and its transcript (following the end), the chat
// demos and the workbench demo.
pragma ComponentBehavior: Bound
import QtQuick
import QtTest
import Orvia

TestCase {
    id: testCase
    name: "AgentChat"
    width: 1200
    height: 800
    when: windowShown
    visible: true

    Component {
        id: panelComponent
        AgentChatPanel {
            width: 560
            height: 320
            turns: AgentChatTurns {}
        }
    }
    Component { id: statesComponent; ChatComposerStatesDemo {} }
    Component { id: stylesComponent; ChatComposerStylesDemo {} }
    Component { id: workbenchComponent; WorkbenchDemo { width: 822 } }
    // A reply streamed into the last turn on the kit clock.
    Component {
        id: streamComponent
        KitTimer {
            property AgentChatTurns turns
            property int left: 40
            interval: 0.05
            repeat: true
            onTriggered: {
                turns.appendText(turns.count - 1, "more words in the streaming reply ")
                if (--left === 0) running = false
            }
        }
    }

    function cleanup() {
        KitClock.setStepped(false)
        Appearance.preferredScheme = ""
    }
    function make(props) {
        const panel = createTemporaryObject(panelComponent, testCase, props)
        verify(panel)
        waitForRendering(panel)
        return panel
    }
    function fill(turns, count) {
        for (let i = 0; i < count; ++i)
            turns.append(i % 2 ? ChatRole.Assistant : ChatRole.User, "Turn " + i + " with a few words to wrap.")
    }
    function atEnd(list) {
        return Math.abs(list.contentY + list.height - (list.contentHeight + list.originY + list.bottomMargin)) < 1.5
            || list.atYEnd
    }

    function test_followsTheEnd() {
        const panel = make({})
        const list = panel.transcript
        tryVerify(() => list.followCount >= 1)        // first show
        fill(panel.turns, 12)
        // Wait for the rows to be laid out and followed, not just for an empty list's end.
        tryVerify(() => list.followCount >= 2 && list.contentHeight > list.height && atEnd(list))
        // Scroll up; an edit of an earlier turn keeps the position.
        list.contentY = list.originY
        const before = list.followCount
        panel.turns.setText(2, "An earlier turn now says something much longer than before, over several lines "
                               + "of text that wrap in the column.")
        wait(0)
        compare(list.contentY, list.originY)
        compare(list.followCount, before)
        // A change of the last turn's text brings the reader back to the end.
        panel.turns.appendText(11, " and more")
        tryVerify(() => atEnd(list))
        // Replacing the last turn by one with the same text does not scroll.
        list.contentY = list.originY
        const top = list.contentY
        const count = list.followCount
        panel.turns.replace(11, ChatRole.Assistant, panel.turns.lastText)
        wait(0)
        compare(list.followCount, count)
        compare(list.contentY, top)
    }

    function test_streamingReplyEndsAtItsEnd() {
        KitClock.setStepped(true)
        const panel = make({ isStreaming: true })
        fill(panel.turns, 6)
        panel.turns.append(ChatRole.Assistant, "")
        const list = panel.transcript
        const stream = createTemporaryObject(streamComponent, testCase, { turns: panel.turns })
        stream.running = true
        for (let i = 0; i < 40; ++i) {
            KitClock.advance(0.05)
            wait(0)
            verify(atEnd(list), "after chunk " + i)
        }
        // The last bubble's bottom is in view.
        const last = list.itemAtIndex(6)
        verify(last)
        verify(last.y + last.height <= list.contentY + list.height + 1)
    }

    function test_layout() {
        const panel = make({ width: 900, height: 400 })
        const column = findChild(panel, "column")
        compare(column.width, 640)
        compare(column.x, 18 + (900 - 36 - 640) / 2)
        const transcript = findChild(panel, "transcript")
        const composer = findChild(panel, "composer")
        compare(composer.y - (transcript.y + transcript.height), 14)
        compare(transcript.spacing, 14)
        verify(findChild(panel, "slab").visible)
        panel.mounted = false
        compare(column.x, (900 - 640) / 2)
        compare(column.y, 0)
        verify(!findChild(panel, "slab").visible)
    }

    function test_panelWiresTheComposer() {
        let steered = 0
        const panel = make({})
        const composer = findChild(panel, "composer")
        compare(composer.controlsMode, ComposerControls.Send)
        panel.isStreaming = true
        compare(composer.controlsMode, ComposerControls.Stop)
        panel.steerAction = () => steered++
        compare(composer.controlsMode, ComposerControls.StopAndSteer)
        panel.draft = "go"
        compare(composer.text, "go")
        const area = findChild(composer, "textArea")
        area.forceActiveFocus()
        area.cursorPosition = area.length
        keyClick(Qt.Key_Return)
        compare(steered, 1)
        // Typing writes the draft back, and a later host change still arrives.
        keyClick(Qt.Key_X)
        compare(panel.draft, "gox")
        panel.draft = ""
        compare(composer.text, "")
    }

    function test_statesDemo() {
        const demo = createTemporaryObject(statesComponent, testCase)
        waitForRendering(demo)
        const status = findChild(demo, "status")
        compare(status.text, "last action: \u2014")
        compare(findChild(demo, "steerComposer").text, "Also check the tablet split")
        // Idle: send.
        const idle = findChild(demo, "idleComposer")
        findChild(idle, "textArea").forceActiveFocus()
        keyClick(Qt.Key_H)
        keyClick(Qt.Key_I)
        keyClick(Qt.Key_Return)
        compare(status.text, "last action: sent: hi")
        compare(idle.text, "")
        compare(demo.idle, "")
        // Stop in both streaming composers.
        demo.log = "\u2014"
        mouseClick(findChild(findChild(demo, "stopComposer"), "stopButton"))
        compare(status.text, "last action: stopped")
        // Steer before anything was typed.
        mouseClick(findChild(findChild(demo, "steerComposer"), "steerButton"))
        compare(status.text, "last action: steered: Also check the tablet split")
        compare(findChild(demo, "steerComposer").text, "")
    }

    function test_stylesDemoChangesNothingElse() {
        const demo = createTemporaryObject(stylesComponent, testCase)
        waitForRendering(demo)
        const full = findChild(demo, "fullComposer")
        verify(findChild(full, "effortPill").visible)
        verify(findChild(demo, "simpleComposer").style.simple)
        full.text = "x"
        mouseClick(findChild(full, "sendButton"))
        compare(demo.b, "x")
        compare(demo.a, "")
    }

    function test_workbenchDemo() {
        const demo = createTemporaryObject(workbenchComponent, testCase)
        waitForRendering(demo)
        const bench = findChild(demo, "workbench")
        compare(bench.scale, 0.72)
        compare(findChild(bench, "warnings").text, "3")
        const counters = findChild(bench, "counters")
        compare(findChild(counters, "added").text, "+516")
        compare(findChild(counters, "removed").text, "\u2212209")
        compare(findChild(bench, "badge").text, "M")
        // Line 27 plain, 29 red, 30 and 31 green; the marker on changed lines only.
        const lines = [0, 1, 2, 3].map(i => findChild(bench, "diffLine-" + i))
        compare(lines.map(l => findChild(l, "number").text), ["27", "29", "30", "31"])
        compare(lines[0].color.a, 0)
        verify(lines[1].color.r > lines[1].color.g)
        verify(lines[2].color.g > lines[2].color.r)
        verify(lines[3].color.g > lines[3].color.r)
        verify(!findChild(lines[0], "marker").gradient)
        verify(!!findChild(lines[1], "marker").gradient)
        // The first conversation is selected; a tap selects the second.
        const first = findChild(bench, "conversation-0")
        const second = findChild(bench, "conversation-1")
        verify(first.selected)
        verify(!second.selected)
        mouseClick(second)
        verify(second.selected)
        verify(!first.selected)
        verify(!findChild(bench, "newConversation").visible)
        // Shown again: the first is selected again.
        demo.visible = false
        demo.visible = true
        verify(first.selected)
    }

    // WCAG relative luminance and contrast of a colour drawn over `ground`.
    function luminance(c) {
        const f = v => v <= 0.03928 ? v / 12.92 : Math.pow((v + 0.055) / 1.055, 2.4)
        return 0.2126 * f(c.r) + 0.7152 * f(c.g) + 0.0722 * f(c.b)
    }
    function over(c, ground) {
        return Qt.rgba(c.r * c.a + ground.r * (1 - c.a), c.g * c.a + ground.g * (1 - c.a),
                       c.b * c.a + ground.b * (1 - c.a), 1)
    }
    function contrast(a, b) {
        const la = luminance(a), lb = luminance(b)
        return (Math.max(la, lb) + 0.05) / (Math.min(la, lb) + 0.05)
    }
    // The diff's code, numbers included, reads on its dark well in both
    // schemes (the well's fill over a white page is the lightest it gets).
    function test_diffInks_data() {
        return [{ tag: "light", scheme: "light" }, { tag: "dark", scheme: "dark" }]
    }
    function test_diffInks(data) {
        Appearance.preferredScheme = data.scheme
        const demo = createTemporaryObject(workbenchComponent, testCase)
        waitForRendering(demo)
        const bench = findChild(demo, "workbench")
        const wellFill = Glass.wellFillOpacity(data.scheme === "dark", Glass.defaultContrast.boost)
        const ground = over(Qt.rgba(0, 0, 0, Math.min(1, wellFill)), Qt.rgba(1, 1, 1, 1))
        let runs = 0
        for (let i = 0; i < 4; ++i) {
            const line = findChild(bench, "diffLine-" + i)
            const lineGround = over(line.color, ground)
            const number = findChild(line, "number")
            verify(contrast(over(number.color, lineGround), lineGround) >= 3, "number " + i)
            const code = findChild(line, "code")
            for (let k = 0; k < code.children.length; ++k) {
                const run = code.children[k]
                if (run.text === undefined || run.text.trim() === "")
                    continue
                const ratio = contrast(over(run.color, lineGround), lineGround)
                verify(ratio >= 4.5, "line " + i + " '" + run.text + "': " + ratio.toFixed(2))
                ++runs
            }
        }
        verify(runs >= 4, "runs: " + runs)
    }
}
