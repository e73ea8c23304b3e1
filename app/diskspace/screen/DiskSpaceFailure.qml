// The face of a failed disk-space scan: why, and Start Over.
import QtQuick
import QtQuick.Layouts
import Kelvaro.Widgets
import Kelvaro.Diskspace

Item {
    id: face

    required property DiskSpaceViewModel viewModel

    ColumnLayout {
        anchors.centerIn: parent
        width: Math.min(parent.width - 40, 400)
        spacing: 16
        ErrorBanner {
            Layout.fillWidth: true
            title: qsTr("Scan Failed")
            message: face.viewModel.scan.errorMessage !== "" ? face.viewModel.scan.errorMessage : qsTr("No reason was reported.")
        }
        PillButton {
            Layout.alignment: Qt.AlignHCenter
            text: qsTr("Start Over")
            onClicked: face.viewModel.newScan()
        }
    }
}
