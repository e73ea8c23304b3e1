// The workbench's chat column: title and optional subtitle, the following
// transcript of bubbles and the composer, at most 380 wide on a glass island.
pragma ComponentBehavior: Bound
import QtQuick
import Orvia.platform
import Orvia.theme
import Orvia.glass
import Orvia.chat

GlassIsland {
    id: chat

    property string chatTitle: ""
    // undefined (default) for no second line; "" still takes one.
    property var chatSubtitle
    // Default null.
    property AgentChatTurns turns: null
    property string draft: ""
    property bool isStreaming: false
    property var steerAction: null
    property chatBubbleStyle bubbleStyle: Chat.agent
    property chatComposerStyle composerStyle: Chat.pellow

    signal send()
    signal stop()

    shape: "roundedRect"
    cornerRadius: 20
    interactive: false
    padding: 16

    Item {
        Column {
            id: header
            width: parent.width
            spacing: 3
            Text {
                objectName: "chatTitle"
                width: parent.width
                text: chat.chatTitle
                textFormat: Text.PlainText
                elide: Text.ElideRight
                font.pixelSize: TextStyles.headline
                font.weight: Font.DemiBold
                color: chat.ForegroundStyle.primary
            }
            Text {
                objectName: "chatSubtitle"
                visible: chat.chatSubtitle !== undefined && chat.chatSubtitle !== null
                width: parent.width
                text: visible ? String(chat.chatSubtitle) : ""
                textFormat: Text.PlainText
                elide: Text.ElideRight
                font.pixelSize: TextStyles.caption2
                color: chat.ForegroundStyle.secondary
            }
        }
        FollowingTranscript {
            id: list
            objectName: "transcript"
            y: header.height + 12
            width: parent.width
            height: Math.max(0, parent.height - y - 8 - 12 - composer.height)
            turns: chat.turns
            spacing: chat.bubbleStyle.messageSpacing
            topMargin: 4
            bottomMargin: 4
            delegate: ChatBubble {
                required property string turnId
                required role
                required text
                required time
                objectName: "turn-" + turnId
                width: list.width
                style: chat.bubbleStyle
            }
        }
        ChatComposer {
            id: composer
            objectName: "composer"
            y: parent.height - height
            width: parent.width
            style: chat.composerStyle
            isStreaming: chat.isStreaming
            steerAction: chat.steerAction
            onTextChanged: chat.draft = text
            onSend: chat.send()
            onStop: chat.stop()
        }
        Binding { target: composer; property: "text"; value: chat.draft }
    }
}
