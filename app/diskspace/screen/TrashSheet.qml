// The modal sheet through which disk-space items go to the Trash: confirm
// with the list and what is checked first, run with progress and Stop, then
// the report. It cannot be closed while a run is under way.
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Orvia.platform
import Orvia.instruments
import Kelvaro.Widgets
import Kelvaro.Diskspace

Sheet {
    id: sheet

    required property DiskSpaceViewModel viewModel

    readonly property int count: viewModel.trashJob.items.count

    width: 520
    padding: 20
    visible: viewModel.trashJob.active
    busy: viewModel.trashJob.running
    onCloseRequested: viewModel.dismissTrash()

    Shortcut {
        sequences: ["Return", "Enter"]
        enabled: sheet.visible && !sheet.viewModel.trashJob.running
        onActivated: sheet.viewModel.trashJob.hasReport ? sheet.viewModel.dismissTrash()
                                                    : sheet.viewModel.runTrashJob()
    }

    Item {
        Environment.colorScheme: sheet.colorScheme
        width: sheet.availableWidth
        implicitWidth: sheet.availableWidth
        implicitHeight: sheet.viewModel.trashJob.hasReport ? report.implicitHeight : confirm.implicitHeight

        TrashReport {
            id: report
            anchors.left: parent.left
            anchors.right: parent.right
            visible: sheet.viewModel.trashJob.hasReport
            viewModel: sheet.viewModel
        }

        ColumnLayout {
            id: confirm
            anchors.left: parent.left
            anchors.right: parent.right
            visible: !sheet.viewModel.trashJob.hasReport
            spacing: 12

            Text {
                objectName: "trashHeadline"
                text: sheet.viewModel.trashJob.headline
                font.pixelSize: 15
                font.weight: Font.DemiBold
                color: AppColors.primary(sheet.dark, 0.9)
            }
            ListView {
                id: list
                objectName: "trashList"
                Layout.fillWidth: true
                Layout.preferredHeight: Math.min(contentHeight, 300)
                clip: true
                spacing: 4
                model: sheet.viewModel.trashJob.items
                boundsBehavior: Flickable.StopAtBounds
                ScrollBar.vertical: ScrollBar { policy: list.contentHeight > list.height ? ScrollBar.AlwaysOn : ScrollBar.AsNeeded }
                delegate: TrashItemRow {
                    required property var model
                    width: list.width
                    viewModel: sheet.viewModel
                    node: model.node
                }
            }
            Text {
                Layout.fillWidth: true
                text: sheet.viewModel.trashJob.explanation
                wrapMode: Text.WordWrap
                font.pixelSize: 11
                color: AppColors.primary(sheet.dark, 0.55)
            }
            ColumnLayout {
                objectName: "trashProgress"
                Layout.fillWidth: true
                visible: sheet.viewModel.trashJob.showsProgress
                spacing: 4
                SegmentMeter {
                    Layout.fillWidth: true
                    Layout.preferredHeight: 10
                    value: sheet.viewModel.trashJob.progressValue
                    segments: 40
                    gap: 2
                    color: InstrumentTokens.red
                    label: qsTr("Moving to the Trash")
                }
                Text {
                    text: sheet.viewModel.trashJob.progressText
                    font.pixelSize: 11
                    color: AppColors.primary(sheet.dark, 0.55)
                }
            }
            RowLayout {
                Layout.fillWidth: true
                spacing: 10
                Item { Layout.fillWidth: true }
                PillButton {
                    objectName: "stopButton"
                    visible: sheet.viewModel.trashJob.canStop
                    text: qsTr("Stop")
                    symbol: "stop.fill"
                    onClicked: sheet.viewModel.stopTrash()
                }
                PillButton {
                    objectName: "cancelButton"
                    visible: !sheet.viewModel.trashJob.canStop
                    enabled: !sheet.viewModel.trashJob.running
                    text: qsTr("Cancel")
                    onClicked: sheet.viewModel.dismissTrash()
                }
                PillButton {
                    objectName: "moveButton"
                    text: sheet.viewModel.trashJob.running ? qsTr("Moving…") : qsTr("Move to Trash")
                    symbol: "trash"
                    destructive: true
                    enabled: !sheet.viewModel.trashJob.running && sheet.count > 0
                    onClicked: sheet.viewModel.runTrashJob()
                }
            }
        }
    }
}
