// A transcript that follows its end: a list of turns that scrolls to the
// end marker when first shown, when the number of turns changes and when the
// last turn's text changes; each time only after the list has laid the
// changed row out at its new height, so a streaming reply never stops short.
// An earlier turn's edit keeps the scroll position.
//   FollowingTranscript { turns: page.turns; delegate: ChatBubble { … } }
import QtQuick
import QtQuick.Controls
import Orvia.chat

ListView {
    id: transcript

    // Default null.
    property AgentChatTurns turns: null
    // The identity of the end marker; default "transcript-end".
    property string endID: "transcript-end"
    // How many times it scrolled to the end (for tests and hosts).
    property int followCount: 0

    function followEnd() {
        transcript.forceLayout()
        transcript.positionViewAtEnd()
        transcript.followCount += 1
    }

    model: transcript.turns
    clip: true
    boundsBehavior: Flickable.StopAtBounds
    ScrollBar.vertical: ScrollBar {
        policy: ScrollBar.AsNeeded
    }
    footer: Item {
        objectName: "transcript-end"
        width: 1
        height: 1
    }
    Component.onCompleted: transcript.followEnd()

    Connections {
        target: transcript.turns
        function onCountChanged() { transcript.followEnd() }
        function onLastTextChanged() { transcript.followEnd() }
    }
}
