// The workbench's conversations rail: an optional "New Conversation" button,
// one row per conversation (the selected one on the accent), rows pushed to
// the top; 250 wide on a glass island.
pragma ComponentBehavior: Bound
import QtQuick
import Orvia.platform
import Orvia.theme
import Orvia.glass

GlassIsland {
    id: rail

    // workbenchConversation values; default none.
    property var conversations: []
    // The selected conversation's id ("" for none).
    property string selection: ""
    // function(); shows the button when set; default null.
    property var newConversationAction: null

    // A row was tapped.
    signal picked(string id)

    shape: "roundedRect"
    cornerRadius: 20
    interactive: false
    padding: 14
    width: 250

    Column {
        spacing: 10
        Rectangle {
            objectName: "newConversation"
            visible: rail.newConversationAction !== null && rail.newConversationAction !== undefined
            width: newLabel.implicitWidth + 20
            height: newLabel.implicitHeight + 12
            radius: height / 2
            color: Qt.rgba(1, 1, 1, 0.12)
            Accessible.role: Accessible.Button
            Accessible.name: newLabel.text
            Text {
                id: newLabel
                anchors.centerIn: parent
                text: qsTr("New Conversation")
                font.pixelSize: TextStyles.caption
                color: rail.ForegroundStyle.primary
            }
            TapHandler {
                onTapped: {
                    const run = rail.newConversationAction
                    run()
                }
            }
        }
        Repeater {
            model: rail.conversations
            delegate: Rectangle {
                id: row
                required property var modelData
                required property int index
                readonly property bool selected: rail.selection !== "" && rail.selection === modelData.id
                objectName: "conversation-" + index
                width: rail.width - 28
                height: rowText.implicitHeight + 14
                radius: 10
                color: selected ? Glass.opacity(AppTheme.accent, 0.85) : "transparent"
                Accessible.role: Accessible.Button
                Accessible.name: modelData.title
                Accessible.selected: selected
                Column {
                    id: rowText
                    x: 10
                    y: 7
                    width: parent.width - 20
                    spacing: 2
                    Text {
                        width: parent.width
                        text: row.modelData.title
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                        maximumLineCount: 1
                        font.pixelSize: TextStyles.callout
                        font.weight: row.selected ? Font.DemiBold : Font.Normal
                        color: row.selected ? "white" : rail.ForegroundStyle.primary
                    }
                    Text {
                        width: parent.width
                        text: row.modelData.date
                        textFormat: Text.PlainText
                        font.pixelSize: TextStyles.caption2
                        color: row.selected ? Qt.rgba(1, 1, 1, 0.8) : rail.ForegroundStyle.secondary
                    }
                }
                TapHandler {
                    onTapped: rail.picked(row.modelData.id)
                }
            }
        }
    }
}
