// One card of the breakdown: the largest folders or the largest files below
// the node the map shows, each row with its cleanup check box.
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Orvia.theme
import Orvia.instruments
import Kelvaro.Widgets
import Kelvaro.Diskspace

ScreenCard {
    id: card

    required property DiskSpaceViewModel viewModel
    // The largest files (true) or folders (false). Default false.
    property bool files: false

    readonly property SpaceNodeList list: card.files ? card.viewModel.breakdown.largestFilesList : card.viewModel.breakdown.largestFoldersList

    tint: card.files ? InstrumentTokens.cyan : InstrumentTokens.amber
    padding: 12
    implicitHeight: column.implicitHeight + 2 * padding

    ColumnLayout {
        id: column
        width: card.width - 2 * card.padding
        spacing: 6

        CardHeader {
            Layout.fillWidth: true
            symbol: card.files ? "doc" : "folder"
            title: card.files ? card.viewModel.breakdown.largestFilesTitle : qsTr("Largest Folders")
            Text {
                objectName: "scope"
                text: card.viewModel.breakdown.largestScope
                textFormat: Text.PlainText
                font.pixelSize: 11
                color: ForegroundStyle.secondary
            }
        }
        Chip {
            objectName: "typeChip"
            visible: card.files && card.viewModel.breakdown.largestType !== ""
            text: card.viewModel.breakdown.largestTypeTitle
            symbol: "xmark"
            on: true
            onClicked: card.viewModel.breakdown.largestType = ""
        }
        Text {
            objectName: "emptyText"
            Layout.fillWidth: true
            Layout.minimumHeight: 40
            visible: card.list.count === 0
            text: card.files ? qsTr("No files here.") : qsTr("No folders below this one.")
            verticalAlignment: Text.AlignVCenter
            font.pixelSize: 12
            color: ForegroundStyle.secondary
        }
        // Rows only while the card is on screen: the lists follow every
        // level the map opens, and a hundred rows of controls made for a
        // hidden section held the main thread for seconds after each click.
        // The rows sit in a Column, not in the layout itself: Qt 6.4's layouts can
        // lay out a row the Repeater has just deleted.
        Column {
            id: entryColumn
            Layout.fillWidth: true
            visible: entries.count > 0
            spacing: 6
            Repeater {
                id: entries
                model: card.visible ? card.list : null
                RowLayout {
                    id: entry
                    required property spaceNode node
                    width: entryColumn.width
                    spacing: 6
                    SpaceListRow {
                        Layout.fillWidth: true
                        viewModel: card.viewModel
                        item: entry.node
                        fullBytes: card.list.scale
                    }
                    TrayToggle {
                        viewModel: card.viewModel
                        item: entry.node
                    }
                }
            }
        }
    }
}
