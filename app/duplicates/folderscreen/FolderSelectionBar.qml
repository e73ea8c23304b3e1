// The foot of the duplicate folders screen: what is ticked and the bulk
// actions, or, while a folder delete runs, its progress with Stop.
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Orvia.platform
import Kelvaro.Widgets
import Kelvaro.Duplicates

Item {
    id: bar

    required property FolderFindingsModel model

    // "Review and Delete…" was pressed and the review may open.
    signal reviewRequested()

    readonly property TickedFolders ticked: model.ticked
    readonly property DeleteRun run: ticked.run
    readonly property bool deleting: run.running
    readonly property int outermost: ticked.outermostCount
    readonly property bool identical: !model.filters.overlapping
    readonly property bool dark: bar.Environment.colorScheme === "dark"
    readonly property color secondary: AppColors.primary(dark, 0.55)
    // What the buttons leave of the bar for the texts beside them.
    readonly property real textRoom: idle.width - unselectAll.implicitWidth - reviewDelete.implicitWidth
                                     - (selectPage.visible ? selectPage.implicitWidth + idle.spacing : 0)
                                     - 2 * idle.spacing

    implicitHeight: Math.max(idle.implicitHeight, running.implicitHeight) + 20

    RowLayout {
        id: idle
        objectName: "selectionIdle"
        visible: !bar.deleting
        anchors.fill: parent
        anchors.leftMargin: 16
        anchors.rightMargin: 16
        anchors.topMargin: 10
        anchors.bottomMargin: 10
        spacing: 12

        // The texts take what the buttons leave and wrap there rather than
        // being cut: on a narrow window the note goes below the figures.
        Text {
            objectName: "selectionHint"
            visible: bar.outermost === 0
            text: bar.model.filters.selectionHint
            Layout.fillWidth: true
            Layout.preferredWidth: 0
            wrapMode: Text.WordWrap
            maximumLineCount: 3
            elide: Text.ElideRight
            font.pixelSize: 12
            color: bar.secondary
        }
        GridLayout {
            id: summary
            visible: bar.outermost > 0
            Layout.fillWidth: true
            Layout.preferredWidth: 0
            // Measured against the room the buttons leave in the bar, not
            // the grid's own width, which the column count sets in turn.
            columns: figures.implicitWidth + columnSpacing + note.implicitWidth <= bar.textRoom ? 2 : 1
            columnSpacing: 12
            rowSpacing: 1
            Text {
                id: figures
                objectName: "selectionFigures"
                text: bar.ticked.figures
                font.pixelSize: 13
                font.weight: Font.DemiBold
                color: AppColors.primary(bar.dark, 0.9)
            }
            Text {
                id: note
                objectName: "selectionNote"
                Layout.fillWidth: true
                text: "selected. Each has an untouched copy that is kept."
                wrapMode: Text.WordWrap
                maximumLineCount: 3
                elide: Text.ElideRight
                font.pixelSize: 12
                color: bar.secondary
            }
        }
        PillButton {
            id: unselectAll
            objectName: "unselectAll"
            text: "Unselect All"
            enabled: bar.ticked.selection.count > 0
            onClicked: bar.ticked.clearSelection()
        }
        PillButton {
            id: selectPage
            objectName: "selectPage"
            visible: bar.identical
            text: "Select Duplicates on This Page"
            symbol: "checklist"
            enabled: bar.model.sets.rows.count > 0
            hoverEnabled: true
            ToolTip.visible: hovered
            ToolTip.delay: 600
            ToolTip.text: "Select every copy except one, in every set on this page"
            onClicked: bar.ticked.selectDuplicatesOnThisPage()
        }
        PillButton {
            id: reviewDelete
            objectName: "reviewDelete"
            text: "Review and Delete…"
            prominent: true
            enabled: bar.ticked.selection.count > 0
            onClicked: {
                if (bar.ticked.canReview())
                    bar.reviewRequested()
            }
        }
    }

    RowLayout {
        id: running
        objectName: "selectionDeleting"
        visible: bar.deleting
        anchors.fill: parent
        anchors.leftMargin: 16
        anchors.rightMargin: 16
        anchors.topMargin: 10
        anchors.bottomMargin: 10
        spacing: 12

        Text {
            objectName: "deleteProgress"
            text: bar.run.progress.text
            font.pixelSize: 13
            font.weight: Font.Medium
            color: AppColors.primary(bar.dark, 0.9)
        }
        ProgressBar {
            id: progress
            Layout.fillWidth: true
            value: bar.run.progress.fraction
            Accessible.name: "Delete progress"
            background: Rectangle {
                implicitHeight: 6
                radius: 3
                color: AppColors.primary(bar.dark, 0.1)
            }
            contentItem: Item {
                implicitHeight: 6
                Rectangle {
                    width: progress.visualPosition * parent.width
                    height: parent.height
                    radius: 3
                    color: AppColors.dangerRed
                }
            }
        }
        Chip {
            objectName: "stopDelete"
            text: "Stop"
            symbol: "stop.fill"
            onClicked: bar.run.stop()
        }
    }
}
