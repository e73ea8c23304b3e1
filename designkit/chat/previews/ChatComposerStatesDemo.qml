// The composer's three states, each live: idle (Send), streaming without a
// steer action (Stop), streaming with one (Stop and Steer), and a status line
// with the last action.
import QtQuick
import Orvia.platform
import Orvia.theme
import Orvia.chat

Column {
    id: demo

    property string idle: ""
    property string stopping: ""
    property string steering: "Also check the tablet split"
    property string log: "\u2014"
    readonly property chatComposerStyle style: Chat.demoComposerStyle()

    width: 520
    spacing: 10

    ComposerDemoLabel { text: "Idle \u2014 Send" }
    ChatComposer {
        id: idleComposer
        objectName: "idleComposer"
        width: parent.width
        style: demo.style
        onTextChanged: demo.idle = text
        onSend: {
            demo.log = "sent: " + demo.idle
            demo.idle = ""
        }
    }
    ComposerDemoLabel { text: "Streaming \u2014 Stop (no onSteer)" }
    ChatComposer {
        id: stopComposer
        objectName: "stopComposer"
        width: parent.width
        style: demo.style
        isStreaming: true
        onTextChanged: demo.stopping = text
        onStop: demo.log = "stopped"
    }
    ComposerDemoLabel { text: "Streaming \u2014 Steer + Stop (onSteer set)" }
    ChatComposer {
        id: steerComposer
        objectName: "steerComposer"
        width: parent.width
        style: demo.style
        isStreaming: true
        steerAction: function() {
            demo.log = "steered: " + demo.steering
            demo.steering = ""
        }
        onTextChanged: demo.steering = text
        onStop: demo.log = "stopped"
    }
    Text {
        objectName: "status"
        text: "last action: " + demo.log
        textFormat: Text.PlainText
        font.family: "monospace"
        font.pixelSize: TextStyles.caption
        color: demo.ForegroundStyle.secondary
    }
    Binding { target: idleComposer; property: "text"; value: demo.idle }
    Binding { target: stopComposer; property: "text"; value: demo.stopping }
    Binding { target: steerComposer; property: "text"; value: demo.steering }
}
