// The miniature's short chat: the user's question and the assistant's
// answer in the agent bubble style, then the message box at the foot.
import QtQuick
import QtQuick.Layouts
import Orvia.chat
import Orvia.studio

ColumnLayout {
    id: chat

    // The studio's state, handed to the message box's hotspot.
    property ThemeStudioModel studio
    // The message box's object name; default "studioMessageBox".
    property string boxName: "studioMessageBox"

    spacing: 10

    ChatBubble {
        objectName: "studioUserBubble"
        Layout.fillWidth: true
        role: ChatRole.User
        text: "Why is the build slow?"
        style: Chat.agent
    }
    ChatBubble {
        objectName: "studioAssistantBubble"
        Layout.fillWidth: true
        role: ChatRole.Assistant
        text: "Two slices rebuild on every edit. One is enough for Debug."
        style: Chat.agent
    }
    Item { Layout.fillHeight: true }
    StudioMessageBox {
        objectName: chat.boxName
        Layout.fillWidth: true
        studio: chat.studio
    }
}
