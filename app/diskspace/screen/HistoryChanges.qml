// One column of the History section: the folders that grew (or shrank),
// each a button that opens the folder on the map.
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Orvia.platform
import Orvia.theme
import Orvia.instruments
import Kelvaro.Widgets

ColumnLayout {
    id: column

    property string title: ""
    property color tint: "red"
    property string emptyText: ""
    // { path, id, up, change, enabled, help } per folder.
    property var changes: []

    // A folder's row was clicked: its node id.
    signal open(double id)

    spacing: 4

    Text {
        text: column.title
        font: InstrumentTokens.wideFace(14)
        color: column.tint
    }
    Text {
        visible: column.changes.length === 0
        text: column.emptyText
        font.pixelSize: 12
        color: ForegroundStyle.secondary
    }
    // The rows sit in a Column, not in the layout itself: Qt 6.4's layouts can
    // lay out a row the Repeater has just deleted.
    Column {
        id: changeColumn
        Layout.fillWidth: true
        visible: changeRows.count > 0
        spacing: 4
        Repeater {
            id: changeRows
            model: column.changes
            AbstractButton {
                id: change
                required property var modelData
                readonly property color ink: modelData.up ? AppColors.dangerRed : AppColors.successGreen
                width: changeColumn.width
                implicitHeight: line.implicitHeight + 4
                enabled: modelData.enabled
                hoverEnabled: true
                Accessible.name: modelData.path + " " + modelData.change
                ToolTip.visible: hovered
                ToolTip.text: modelData.help
                ToolTip.delay: 500
                contentItem: Item {}
                onClicked: column.open(modelData.id)
                RowLayout {
                    id: line
                    anchors.fill: parent
                    spacing: 6
                    SymbolImage {
                        name: change.modelData.up ? "arrow.up.right" : "arrow.down.right"
                        size: 10
                        font.bold: true
                        color: change.ink
                    }
                    Text {
                        Layout.fillWidth: true
                        text: change.modelData.path
                        textFormat: Text.PlainText
                        elide: Text.ElideLeft
                        maximumLineCount: 1
                        font.family: "monospace"
                        font.pixelSize: 11
                        color: ForegroundStyle.primary
                    }
                    Text {
                        objectName: "changeSize"
                        Layout.leftMargin: 4
                        text: change.modelData.change
                        font.pixelSize: 11
                        color: change.ink
                    }
                }
            }
        }
    }
}
