// The chat bubble: header, avatar sides, divider rule, fills, the content
// item, the copy button with its 1.5 s confirmation on the kit clock, and
// data text shown as plain text.
pragma ComponentBehavior: Bound
import QtQuick
import QtTest
import Orvia

TestCase {
    id: testCase
    name: "ChatBubble"
    width: 800
    height: 600
    when: windowShown
    visible: true

    Component {
        id: bubbleComponent
        ChatBubble {
            width: 700
        }
    }
    Component {
        id: overrideComponent
        ChatBubble {
            width: 700
            role: ChatRole.Assistant
            text: "the copied text"
            content: Rectangle {
                objectName: "override"
                implicitWidth: 120
                implicitHeight: 30
                color: "teal"
            }
        }
    }
    TextEdit {
        id: clipboardReader
        visible: false
    }

    function make(props) {
        const bubble = createTemporaryObject(bubbleComponent, testCase, props)
        verify(bubble)
        waitForRendering(bubble)
        return bubble
    }
    function clipboardText() {
        clipboardReader.text = ""
        clipboardReader.paste()
        return clipboardReader.text
    }
    function cleanup() {
        KitClock.setStepped(false)
    }

    // The divider: only under assistant turns, only in the row layout, and
    // indented by the avatar and 12 when avatars show.
    function test_divider_data() {
        return [
            { tag: "agent assistant", style: Chat.agent, role: ChatRole.Assistant, shown: true, x: 44 },
            { tag: "agent user", style: Chat.agent, role: ChatRole.User, shown: false, x: 44 },
            { tag: "phone assistant", style: Chat.agentPhone, role: ChatRole.Assistant, shown: true, x: 38 },
            { tag: "desktop assistant", style: Chat.pellowDesktop, role: ChatRole.Assistant, shown: true, x: 44 },
            { tag: "mobile assistant (sides)", style: Chat.pellowMobile, role: ChatRole.Assistant, shown: false, x: 0 },
        ]
    }
    function test_divider(data) {
        const bubble = make({ style: data.style, role: data.role, text: "hello" })
        const divider = findChild(bubble, "divider")
        compare(divider.visible, data.shown)
        if (data.shown) compare(divider.x, data.x)
    }

    function test_dividerWithoutAvatarsStartsAtZero() {
        const bubble = make({ role: ChatRole.Assistant, text: "x" })
        bubble.style.showAvatar = false
        compare(findChild(bubble, "divider").x, 0)
    }

    function test_header() {
        const bubble = make({ style: Chat.agent, role: ChatRole.User, text: "hi" })
        compare(findChild(bubble, "speaker").text, "You")
        verify(!findChild(bubble, "time").visible)
        bubble.time = new Date(2026, 0, 2, 9, 41)
        verify(findChild(bubble, "time").visible)
        bubble.role = ChatRole.Assistant
        compare(findChild(bubble, "speaker").text, Chat.agent.assistantName)
        bubble.style.showHeader = false
        verify(!findChild(bubble, "header").visible)
    }

    function test_sidesLayout() {
        const bubble = make({ style: Chat.pellowMobile, role: ChatRole.User, text: "short" })
        bubble.style.showAvatar = true
        waitForRendering(bubble)
        const row = findChild(bubble, "row")
        const avatar = findChild(bubble, "avatar")
        const column = findChild(bubble, "column")
        compare(row.width, 560)
        compare(row.x, bubble.width - 560)
        compare(avatar.x + avatar.width, row.width)
        verify(column.x + column.width <= avatar.x)
        // The filled user bubble hugs its text.
        const fill = findChild(bubble, "fill")
        verify(fill.visible)
        verify(fill.width < 200)
        // An assistant turn sits at the leading edge, plain.
        bubble.role = ChatRole.Assistant
        compare(row.x, 0)
        compare(avatar.x, 0)
        verify(!findChild(bubble, "fill").visible)
    }

    function test_rowLayoutFillHugsText() {
        const bubble = make({ style: Chat.sampleBubbleStyle(), role: ChatRole.User, text: "Ship it" })
        const fill = findChild(bubble, "fill")
        const message = findChild(bubble, "message")
        verify(fill.visible)
        compare(message.x, fill.x + 14)
        verify(fill.width < findChild(bubble, "column").width)
    }

    function test_plainTextShownLiterally() {
        const raw = "<img src=\"http://example.invalid/x.png\"> <b>bold</b>"
        const bubble = make({ role: ChatRole.Assistant, text: raw })
        const message = findChild(bubble, "message")
        compare(message.textFormat, TextEdit.PlainText)
        compare(message.text, raw)
        compare(message.getText(0, message.length), raw)
    }

    function test_copyUnderContentOverride() {
        const bubble = createTemporaryObject(overrideComponent, testCase)
        waitForRendering(bubble)
        const override = findChild(bubble, "override")
        verify(override.visible)
        verify(!findChild(bubble, "message").visible)
        let copied = []
        bubble.copyAction = t => copied.push(t)
        const button = findChild(bubble, "copyButton")
        mouseClick(button)
        compare(clipboardText(), "the copied text")
        compare(copied, ["the copied text"])
    }

    function test_copiedUntilFirstTapExpires() {
        KitClock.setStepped(true)
        const bubble = make({ role: ChatRole.Assistant, text: "copy me" })
        const button = findChild(bubble, "copyButton")
        const symbol = findChild(bubble, "copySymbol")
        compare(symbol.name, "doc.on.doc")
        mouseClick(button)
        compare(symbol.name, "checkmark")
        compare(button.Accessible.name, "Copied")
        KitClock.advance(1.0)
        mouseClick(button)
        KitClock.advance(0.49)
        verify(bubble.copied)
        KitClock.advance(0.01)      // 1.5 s after the first tap
        verify(!bubble.copied)
        compare(symbol.name, "doc.on.doc")
        compare(button.Accessible.name, "Copy message")
        KitClock.advance(1.0)
        verify(!bubble.copied)
    }

    function test_noCopyButtonWithoutShowCopy() {
        const bubble = make({ style: Chat.pellowDesktop, role: ChatRole.Assistant, text: "x",
                              copyAction: t => {} })
        verify(!findChild(bubble, "copyButton").visible)
    }
}
