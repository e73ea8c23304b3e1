// The composer's two looks: the full bar with another model and the effort
// pill, and the simple phone bar.
import QtQuick
import Orvia.chat

Column {
    id: demo

    property string a: ""
    property string b: ""

    width: 480
    spacing: 12

    ChatComposer {
        id: full
        objectName: "fullComposer"
        width: parent.width
        style: Chat.demoComposerStyle(true)
        onTextChanged: demo.b = text
    }
    ChatComposer {
        id: simple
        objectName: "simpleComposer"
        width: parent.width
        style: Chat.pellowMobileComposer
        onTextChanged: demo.a = text
    }
    Binding { target: full; property: "text"; value: demo.b }
    Binding { target: simple; property: "text"; value: demo.a }
}
