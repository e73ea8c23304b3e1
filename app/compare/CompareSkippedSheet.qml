// "Items Not in This Comparison": every folder and file either side's walk
// could not read, under the folder it belongs to, each with its reason and
// a way to the file manager. The skipped sheets' look and rows.
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Orvia.platform
import Kelvaro.Widgets
import Kelvaro.Compare

Sheet {
    id: sheet

    required property CompareFoldersViewModel viewModel

    readonly property CompareSkippedList list: viewModel ? viewModel.skippedList : null

    width: Math.min(640, (parent ? parent.width : 640) - 40)
    height: Math.min(540, (parent ? parent.height : 540) - 40)
    padding: 16
    visible: list !== null
    onCloseRequested: viewModel.closeSkippedList()

    ColumnLayout {
        Environment.colorScheme: sheet.colorScheme
        anchors.fill: parent
        spacing: 10

        ListSheetHeader {
            Layout.fillWidth: true
            title: qsTr("Items Not in This Comparison")
            summary: sheet.list ? sheet.list.summary : ""
            onDone: sheet.viewModel.closeSkippedList()
        }

        CompareSkippedRows {
            objectName: "skippedRows"
            Layout.fillWidth: true
            Layout.fillHeight: true
            model: sheet.list
        }
    }
}
