// The composer's send controls: Send when idle, Stop alone while streaming
// without a steer action, outlined Stop and Steer with one. Send and Steer
// are pale and disabled until the draft has more than white space.
import QtQuick
import Orvia.theme
import Orvia.glass
import Orvia.chat

Row {
    id: controls

    // A ComposerControls value; default Send.
    property int mode: ComposerControls.Send
    property bool canSend: false
    // Symbol size: 28 in the simple bar, 24 in the full bar.
    property real size: 24
    // Default the theme accent.
    property color accent: AppTheme.accent

    signal send()
    signal stop()
    signal steer()

    readonly property color pale: Glass.opacity(controls.ForegroundStyle.secondary, 0.4)

    spacing: 6

    ComposerIconButton {
        objectName: "sendButton"
        visible: controls.mode === ComposerControls.Send
        symbol: "arrow.up.circle.fill"
        size: controls.size
        color: controls.canSend ? controls.accent : controls.pale
        enabled: controls.canSend
        Accessible.name: qsTr("Send message")
        onClicked: controls.send()
    }
    ComposerIconButton {
        objectName: "stopButton"
        visible: controls.mode !== ComposerControls.Send
        readonly property bool alone: controls.mode === ComposerControls.Stop
        symbol: alone ? "stop.circle.fill" : "stop.circle"
        size: controls.size
        color: alone ? controls.accent : controls.ForegroundStyle.secondary
        Accessible.name: qsTr("Stop")
        onClicked: controls.stop()
    }
    ComposerIconButton {
        objectName: "steerButton"
        visible: controls.mode === ComposerControls.StopAndSteer
        symbol: "arrow.up.circle.fill"
        size: controls.size
        color: controls.canSend ? controls.accent : controls.pale
        enabled: controls.canSend
        Accessible.name: qsTr("Steer the running turn")
        onClicked: controls.steer()
    }
}
