// The agent IDE screen: the build-status toolbar over three glass islands —
// conversations rail, the shared agent chat and the diff pane — grouped so
// their glass merges. Owns no data: the host passes the values and binds the
// selection and the draft, which the view writes only on user action.
//   AgentWorkbench { status: page.status; conversations: page.conversations; turns: page.turns
//                    file: page.file; diff: page.diff; onSend: page.send() }
import QtQuick
import Orvia.glass
import Orvia.chat

Item {
    id: bench

    property workbenchStatus status
    // workbenchConversation values; default none.
    property var conversations: []
    // The selected conversation's id, "" for none; written on a row tap.
    property string selection: ""
    property string chatTitle: ""
    // undefined (default) for no second line.
    property var chatSubtitle
    // Default null.
    property AgentChatTurns turns: null
    // The composer's text; written only when the user types.
    property string draft: ""
    // Default false.
    property bool isStreaming: false
    property workbenchFileHeader file
    // workbenchDiffLine values; default none.
    property var diff: []
    // Tint of the three column islands (not the toolbar); default none.
    property color tint: "transparent"
    // Default Chat.agent.
    property chatBubbleStyle bubbleStyle: Chat.agent
    // Default Chat.pellow.
    property chatComposerStyle composerStyle: Chat.pellow
    // function(); default null.
    property var steerAction: null
    // function(); shows "New Conversation" when set; default null.
    property var newConversationAction: null

    signal send()
    signal stop()

    implicitWidth: 250 + 380 + 480 + 32
    implicitHeight: 620

    GlassGroup {
        anchors.fill: parent
        spacing: 16

        Column {
            width: bench.width
            spacing: 14
            WorkbenchToolbar {
                id: toolbar
                objectName: "toolbar"
                width: parent.width
                status: bench.status
            }
            Row {
                width: parent.width
                height: Math.max(0, bench.height - toolbar.height - 14)
                spacing: 16
                WorkbenchRail {
                    objectName: "rail"
                    height: parent.height
                    tint: bench.tint
                    conversations: bench.conversations
                    selection: bench.selection
                    newConversationAction: bench.newConversationAction
                    onPicked: id => bench.selection = id
                }
                WorkbenchChat {
                    id: chatColumn
                    objectName: "chat"
                    width: Math.min(380, Math.max(0, bench.width - 250 - 480 - 32))
                    height: parent.height
                    tint: bench.tint
                    chatTitle: bench.chatTitle
                    chatSubtitle: bench.chatSubtitle
                    turns: bench.turns
                    isStreaming: bench.isStreaming
                    steerAction: bench.steerAction
                    bubbleStyle: bench.bubbleStyle
                    composerStyle: bench.composerStyle
                    onDraftChanged: bench.draft = draft
                    onSend: bench.send()
                    onStop: bench.stop()
                }
                WorkbenchDiffPane {
                    objectName: "diffPane"
                    width: Math.max(480, bench.width - 250 - 380 - 32)
                    height: parent.height
                    tint: bench.tint
                    file: bench.file
                    diff: bench.diff
                }
            }
        }
    }
    Binding { target: chatColumn; property: "draft"; value: bench.draft }
}
