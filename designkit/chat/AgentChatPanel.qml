// The whole agent chat: the transcript of turns drawn as bubbles, following
// its end, over the composer, in one column at most the bubble style's width,
// on one glass slab (unless the host mounts it on its own surface). Owns no
// data: the host owns the turns, the draft and the streaming flag.
//   AgentChatPanel { turns: page.turns; draft: page.draft; onDraftChanged: page.draft = draft
//                    onSend: page.send() }
pragma ComponentBehavior: Bound
import QtQuick
import Orvia.theme
import Orvia.glass
import Orvia.chat

Item {
    id: panel

    // The turns, oldest first; default null.
    property AgentChatTurns turns: null
    // The composer's text; written only when the user types.
    property string draft: ""
    // Default false.
    property bool isStreaming: false
    // function(): offer Steer while streaming; default null.
    property var steerAction: null
    // Default Chat.agent.
    property chatBubbleStyle bubbleStyle: Chat.agent
    // Default Chat.pellow.
    property chatComposerStyle composerStyle: Chat.pellow
    // Draw the glass slab; default true.
    property bool mounted: true

    signal send()
    signal stop()

    readonly property real inset: mounted ? 18 : 0
    readonly property alias transcript: list

    implicitWidth: 560
    implicitHeight: 380

    LiquidGlass {
        objectName: "slab"
        visible: panel.mounted
        anchors.fill: parent
        variant: OrviaGlassVariant.Regular
        shape: "roundedRect"
        radius: 24
    }
    Item {
        id: column
        objectName: "column"
        readonly property real room: Math.max(0, panel.width - 2 * panel.inset)
        width: Math.min(room, panel.bubbleStyle.maxContentWidth)
        x: panel.inset + (room - width) / 2
        y: panel.inset
        height: Math.max(0, panel.height - 2 * panel.inset)

        FollowingTranscript {
            id: list
            objectName: "transcript"
            width: column.width
            height: Math.max(0, column.height - composer.height - panel.bubbleStyle.messageSpacing)
            turns: panel.turns
            spacing: panel.bubbleStyle.messageSpacing
            topMargin: 4
            delegate: ChatBubble {
                required property string turnId
                required property bool hasTime
                required role
                required text
                required time
                objectName: "turn-" + turnId
                width: list.width
                style: panel.bubbleStyle
            }
        }
        ChatComposer {
            id: composer
            objectName: "composer"
            y: column.height - height
            width: column.width
            style: panel.composerStyle
            isStreaming: panel.isStreaming
            steerAction: panel.steerAction
            onTextChanged: panel.draft = text
            onSend: panel.send()
            onStop: panel.stop()
        }
        // A Binding, not a plain binding: the composer writes its text when
        // the user types, and the host's later changes must still arrive.
        Binding { target: composer; property: "text"; value: panel.draft }
    }
}
