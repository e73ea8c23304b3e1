// The Disk Space tab: the start form, the scan in progress, the failure, or
// the results workspace, by the model's status. Saved results are reopened
// each time the tab becomes visible.
import QtQuick
import Kelvaro

Item {
    id: view

    required property DiskSpaceViewModel viewModel

    onVisibleChanged: if (visible) viewModel.restore()
    Component.onCompleted: if (visible) viewModel.restore()

    DiskSpaceStartForm {
        anchors.fill: parent
        visible: view.viewModel.status === "idle"
        viewModel: view.viewModel
    }
    DiskSpaceScanning {
        anchors.fill: parent
        visible: view.viewModel.status === "scanning"
        viewModel: view.viewModel
    }
    DiskSpaceFailure {
        anchors.fill: parent
        visible: view.viewModel.status === "error"
        viewModel: view.viewModel
    }
    DiskSpaceWorkspace {
        anchors.fill: parent
        visible: view.viewModel.status === "complete"
        viewModel: view.viewModel
    }
}
