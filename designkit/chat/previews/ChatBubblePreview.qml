// The catalogue's bubble pair: a user turn and an assistant turn in the
// sample style (the IDE row with a filled user turn and no divider).
import QtQuick
import Orvia.chat

Column {
    width: 520
    spacing: Chat.sampleBubbleStyle().messageSpacing

    ChatBubble {
        objectName: "userBubble"
        width: parent.width
        role: ChatRole.User
        text: "Ship it"
        style: Chat.sampleBubbleStyle()
    }
    ChatBubble {
        objectName: "assistantBubble"
        width: parent.width
        role: ChatRole.Assistant
        text: "On it \u2014 running the build now."
        style: Chat.sampleBubbleStyle()
    }
}
