// The workbench's diff pane: the file header (name, counts, badge) over the
// lines in a well; the lines do not scroll. At least 480 wide on a glass
// island.
pragma ComponentBehavior: Bound
import QtQuick
import Orvia.platform
import Orvia.theme
import Orvia.glass
import Orvia.containers
import Orvia.chat

GlassIsland {
    id: pane

    property workbenchFileHeader file
    // workbenchDiffLine values; default none.
    property var diff: []
    // Default none.
    property color tint: "transparent"

    readonly property bool dark: pane.Environment.colorScheme === "dark"

    shape: "roundedRect"
    cornerRadius: 20
    interactive: false
    padding: 14

    Column {
        spacing: 8
        Item {
            width: parent.width
            height: header.implicitHeight
            Row {
                id: header
                anchors.verticalCenter: parent.verticalCenter
                spacing: 8
                SymbolImage {
                    anchors.verticalCenter: parent.verticalCenter
                    name: "chevron.down"
                    size: TextStyles.caption2
                    color: pane.ForegroundStyle.secondary
                }
                SymbolImage {
                    anchors.verticalCenter: parent.verticalCenter
                    name: "chevron.left.forwardslash.chevron.right"
                    size: TextStyles.caption
                    color: Containers.systemColor("orange", pane.dark)
                }
                Text {
                    objectName: "fileName"
                    anchors.verticalCenter: parent.verticalCenter
                    text: pane.file.name
                    textFormat: Text.PlainText
                    font.family: "monospace"
                    font.pixelSize: TextStyles.callout
                    font.weight: Font.DemiBold
                    color: pane.ForegroundStyle.primary
                }
            }
            Row {
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                spacing: 8
                WorkbenchCounters {
                    objectName: "fileCounters"
                    anchors.verticalCenter: parent.verticalCenter
                    added: pane.file.addedText
                    removed: pane.file.removedText
                }
                Rectangle {
                    anchors.verticalCenter: parent.verticalCenter
                    width: 18
                    height: 18
                    radius: 4
                    color: Containers.systemColor("blue", pane.dark)
                    Text {
                        objectName: "badge"
                        anchors.centerIn: parent
                        text: pane.file.badge
                        textFormat: Text.PlainText
                        font.pixelSize: TextStyles.caption2
                        font.weight: Font.Bold
                        color: "white"
                    }
                }
            }
        }
        GlassWell {
            width: parent.width
            height: lines.implicitHeight + 16
            cornerRadius: 12
            padding: 8
            Column {
                id: lines
                Repeater {
                    model: pane.diff
                    delegate: WorkbenchDiffRow {
                        required property var modelData
                        required property int index
                        objectName: "diffLine-" + index
                        width: lines.width
                        diffLine: modelData
                    }
                }
            }
        }
    }
}
