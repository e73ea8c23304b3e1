// The report of a finished Trash run: what moved and freed, a stop, what
// changed since the scan, the listed failures, and "Done".
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Orvia.platform
import Kelvaro.Widgets
import Kelvaro.Diskspace

ColumnLayout {
    id: report

    required property DiskSpaceViewModel viewModel

    readonly property bool dark: report.Environment.colorScheme === "dark"

    spacing: 12

    // The ordinary face, for the lines that are not monospaced.
    Text {
        id: plain
        visible: false
    }

    // The rows sit in a Column, not in the layout itself: Qt 6.4's layouts can
    // lay out a row the Repeater has just deleted.
    Column {
        id: reportColumn
        Layout.fillWidth: true
        visible: reportLines.count > 0
        spacing: 12
        Repeater {
            id: reportLines
            model: report.viewModel.trashJob.reportLines

            Text {
                id: line
                objectName: "reportLine"
                required property string modelData
                required property int index
                readonly property string role: report.viewModel.trashJob.reportRoles[index] ?? ""

                width: reportColumn.width
                text: modelData
                textFormat: Text.PlainText
                wrapMode: role === "failure" ? Text.NoWrap : Text.WordWrap
                elide: role === "failure" ? Text.ElideMiddle : Text.ElideNone
                maximumLineCount: role === "failure" ? 2 : 100
                font.pixelSize: role === "headline" ? 15 : role === "failure" ? 10.5 : role === "note" ? 11 : 12
                font.weight: role === "headline" ? Font.DemiBold : Font.Normal
                font.family: role === "failure" ? "monospace" : plain.font.family
                color: role === "warning" ? AppColors.warningAmber
                     : role === "failure" || role === "error" ? AppColors.dangerRed
                     : role === "note" ? AppColors.primary(report.dark, 0.55) : AppColors.primary(report.dark, 0.9)
            }
        }
    }

    RowLayout {
        Layout.fillWidth: true
        Item { Layout.fillWidth: true }
        PillButton {
            objectName: "doneButton"
            text: qsTr("Done")
            prominent: true
            onClicked: report.viewModel.dismissTrash()
        }
    }
}
