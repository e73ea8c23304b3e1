// The catalogue's workbench: sample status, two conversations (the first
// selected each time the demo is shown), two turns, a four-line diff, scaled
// to 0.72 about its top centre.
import QtQuick
import Orvia.chat

Item {
    id: demo

    property string selection: ""
    property string draft: ""
    readonly property var convs: Workbench.sampleConversations()

    implicitWidth: 1142 * 0.72
    implicitHeight: 460

    AgentChatTurns {
        id: sampleTurns
        Component.onCompleted: {
            sampleTurns.append(ChatRole.User, "Fix the window height calculation on launch.")
            sampleTurns.append(ChatRole.Assistant, "Found it \u2014 all three panels reported `idealHeight: 600`.")
        }
    }
    AgentWorkbench {
        id: bench
        objectName: "workbench"
        width: 1142
        height: demo.height / 0.72
        x: (demo.width - width) / 2
        transformOrigin: Item.Top
        scale: 0.72
        status: Workbench.status("OrviaPellowOS", "Build Succeeded \u00B7 16:00", 3, 516, 209)
        conversations: demo.convs
        chatTitle: "Fix window height calculation"
        chatSubtitle: "Orvia Agent \u00B7 18 Jun, 8:41"
        turns: sampleTurns
        file: Workbench.fileHeader("SpatialWorkspaceView.qml", 516, 209, "M")
        diff: Workbench.sampleDiff()
        bubbleStyle: Chat.agent
        composerStyle: Chat.pellow
        onSelectionChanged: demo.selection = selection
        onDraftChanged: demo.draft = draft
    }
    Binding { target: bench; property: "selection"; value: demo.selection }
    Binding { target: bench; property: "draft"; value: demo.draft }
    // Each time the demo comes on screen the first conversation is selected.
    onVisibleChanged: if (visible) demo.selection = demo.convs.length > 0 ? demo.convs[0].id : ""
    Component.onCompleted: demo.selection = demo.convs.length > 0 ? demo.convs[0].id : ""
}
