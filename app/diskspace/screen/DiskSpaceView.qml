// The Disk Space tab: the start form, the scan in progress, the failure, or
// the results workspace, by the model's status. Saved results are reopened
// each time the tab becomes visible.
import QtQuick
import Kelvaro.Widgets
import Kelvaro.Diskspace

Item {
    id: view

    required property DiskSpaceViewModel viewModel

    onVisibleChanged: if (visible) viewModel.restore()
    Component.onCompleted: if (visible) viewModel.restore()

    DiskSpaceStartForm {
        objectName: "startFace"
        anchors.fill: parent
        visible: view.viewModel.scan.status === "idle"
        viewModel: view.viewModel
    }
    ScanProgressView {
        objectName: "progressFace"
        anchors.fill: parent
        visible: view.viewModel.scan.status === "scanning"
        model: view.viewModel.scan.progressView
        onCancel: view.viewModel.cancel()
    }
    DiskSpaceFailure {
        objectName: "failureFace"
        anchors.fill: parent
        visible: view.viewModel.scan.status === "error"
        viewModel: view.viewModel
    }
    DiskSpaceWorkspace {
        objectName: "resultsFace"
        anchors.fill: parent
        visible: view.viewModel.scan.status === "complete"
        viewModel: view.viewModel
    }
}
