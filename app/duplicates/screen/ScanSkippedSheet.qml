// "Items Not in This Scan" of a duplicate scan: every folder and file the
// scan could not read, each with its reason and a way to the file manager.
// The disk-space skipped sheet's look and rows.
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Orvia.platform
import Kelvaro

Popup {
    id: sheet

    required property DuplicateScanViewModel viewModel
    // Popups leave the item tree: the screen hands its scheme in.
    property string colorScheme: "light"

    readonly property ScanSkippedList list: viewModel.skippedList
    readonly property bool dark: colorScheme === "dark"

    parent: Overlay.overlay
    anchors.centerIn: parent
    width: Math.min(640, (parent ? parent.width : 640) - 40)
    height: Math.min(540, (parent ? parent.height : 540) - 40)
    padding: 16
    modal: true
    visible: list !== null
    closePolicy: Popup.NoAutoClose

    background: Rectangle {
        radius: 14
        color: sheet.dark ? "#2a2a2c" : "#f7f7f7"
        border.width: 1
        border.color: AppColors.hairline(sheet.dark)
    }

    Shortcut {
        sequence: "Escape"
        enabled: sheet.visible
        onActivated: sheet.viewModel.closeSkippedList()
    }

    ColumnLayout {
        Environment.colorScheme: sheet.colorScheme
        anchors.fill: parent
        spacing: 10

        ListSheetHeader {
            Layout.fillWidth: true
            title: qsTr("Items Not in This Scan")
            summary: sheet.list ? sheet.list.summary : ""
            onDone: sheet.viewModel.closeSkippedList()
        }

        ListView {
            id: rows
            objectName: "skippedRows"
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            spacing: 1
            model: sheet.list
            ScrollBar.vertical: ScrollBar {}
            delegate: SkippedRow {
                required property int index
                width: rows.width
                mapped: false
                Component.onCompleted: if (index >= rows.count - 20) sheet.list.loadMore()
            }
        }
        // Loading, a failure with Retry, or an empty list: under the rows.
        ListSheetFooter {
            objectName: "sheetFooter"
            Layout.fillWidth: true
            Layout.preferredHeight: implicitHeight
            loading: sheet.list ? sheet.list.loading : false
            failure: sheet.list ? sheet.list.failure : ""
            emptyText: rows.count === 0 && sheet.list !== null && sheet.list.loaded ? qsTr("No items.") : ""
            onRetry: sheet.list.loadMore()
        }
    }
}
