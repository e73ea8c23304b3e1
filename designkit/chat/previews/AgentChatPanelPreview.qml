// The catalogue's agent chat: a user turn and the assistant's answer, 560
// wide, idle, on its glass slab.
import QtQuick
import Orvia.chat

AgentChatPanel {
    width: 560
    height: 380
    turns: AgentChatTurns {
        Component.onCompleted: {
            append(ChatRole.User, "Fix the window height calculation on launch \u2014 it opens too short.")
            append(ChatRole.Assistant, "Found it. All three panels reported `idealHeight: 600`, so the split view "
                   + "detail settled at 600 and the root's `implicitHeight: 750` never won.")
        }
    }
}
