// The face of a running disk-space scan: what is being measured, and Cancel.
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Orvia
import Kelvaro

Item {
    id: face

    required property DiskSpaceViewModel viewModel

    readonly property bool dark: face.Environment.colorScheme === "dark"

    ColumnLayout {
        anchors.centerIn: parent
        width: Math.min(parent.width - 40, 480)
        spacing: 14
        Text {
            Layout.alignment: Qt.AlignHCenter
            text: qsTr("Measuring folders…")
            font.pixelSize: 20
            font.weight: Font.Light
            color: AppColors.primary(face.dark, 0.9)
        }
        BusyIndicator {
            Layout.alignment: Qt.AlignHCenter
            running: face.visible
        }
        PillButton {
            Layout.alignment: Qt.AlignHCenter
            text: face.viewModel.cancelling ? qsTr("Stopping…") : qsTr("Cancel")
            enabled: !face.viewModel.cancelling
            onClicked: face.viewModel.cancel()
        }
    }
}
