// Added lines in green and removed lines in red, in monospaced caption type;
// on a faint capsule in the toolbar.
import QtQuick
import Orvia.platform
import Orvia.containers

Rectangle {
    id: counters

    property string added: ""
    property string removed: ""
    // Draw the capsule behind (toolbar); default false.
    property bool chip: false

    readonly property bool dark: counters.Environment.colorScheme === "dark"

    implicitWidth: row.implicitWidth + (chip ? 20 : 0)
    implicitHeight: row.implicitHeight + (chip ? 10 : 0)
    radius: height / 2
    color: chip ? Qt.rgba(1, 1, 1, 0.1) : "transparent"

    Row {
        id: row
        anchors.centerIn: parent
        spacing: 8
        Text {
            objectName: "added"
            text: counters.added
            textFormat: Text.PlainText
            font.family: "monospace"
            font.pixelSize: TextStyles.caption
            font.weight: Font.DemiBold
            color: Containers.systemColor("green", counters.dark)
        }
        Text {
            objectName: "removed"
            text: counters.removed
            textFormat: Text.PlainText
            font.family: "monospace"
            font.pixelSize: TextStyles.caption
            font.weight: Font.DemiBold
            color: Containers.systemColor("red", counters.dark)
        }
    }
}
