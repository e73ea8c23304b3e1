// "Items Not in This Scan": the entries the scan skipped, filterable by
// reason, each with what the reason means and a way to its folder.
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Orvia.platform
import Orvia.theme
import Kelvaro

Sheet {
    id: sheet

    required property DiskSpaceViewModel viewModel

    readonly property SpaceSkippedList list: viewModel.skipped.list
    readonly property color accent: dark ? ThemeStore.darkColor : ThemeStore.lightColor

    width: 640
    height: 540
    padding: 16
    visible: list !== null
    onOpened: if (sheet.list && sheet.list.count === 0) sheet.list.loadMore()
    onCloseRequested: viewModel.skipped.close()

    ColumnLayout {
        Environment.colorScheme: sheet.colorScheme
        anchors.fill: parent
        spacing: 10

        ListSheetHeader {
            Layout.fillWidth: true
            title: qsTr("Items Not in This Scan")
            summary: sheet.viewModel.skipped.summary
            onDone: sheet.viewModel.skipped.close()
        }

        Flickable {
            Layout.fillWidth: true
            Layout.preferredHeight: chipRow.implicitHeight
            visible: sheet.viewModel.skipped.chips.length > 0
            contentWidth: chipRow.implicitWidth
            clip: true
            Row {
                id: chipRow
                spacing: 6
                Repeater {
                    model: sheet.viewModel.skipped.chips
                    SkippedReasonChip {
                        required property var modelData
                        objectName: "reason:" + modelData.reason
                        title: modelData.title
                        count: modelData.count
                        selected: sheet.list !== null && sheet.list.reason === modelData.reason
                        accent: sheet.accent
                        onClicked: sheet.list.selectRaw(modelData.reason)
                    }
                }
            }
        }

        Text {
            objectName: "reasonExplanation"
            Layout.fillWidth: true
            visible: sheet.list !== null && sheet.list.reason !== ""
            text: sheet.list && sheet.list.reason !== "" ? DiskSpaceTexts.skipExplanation(sheet.list.reason) : ""
            wrapMode: Text.WordWrap
            font.pixelSize: 11
            color: ForegroundStyle.secondary
        }

        ListView {
            id: rows
            objectName: "skippedRows"
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.minimumHeight: 320
            clip: true
            spacing: 1
            model: sheet.list
            ScrollBar.vertical: ScrollBar {}
            delegate: SkippedRow {
                required property int index
                width: rows.width
                Component.onCompleted: if (index >= rows.count - 20) sheet.list.loadMore()
                onOpenFolder: sheet.viewModel.skipped.openRow(index)
            }
        }
        // Loading, a failure with Retry, or an empty list: under the rows.
        ListSheetFooter {
            objectName: "sheetFooter"
            Layout.fillWidth: true
            Layout.preferredHeight: implicitHeight
            loading: sheet.list ? sheet.list.loading : false
            failure: sheet.list ? sheet.list.failure : ""
            emptyText: rows.count === 0 ? qsTr("No items.") : ""
            onRetry: sheet.list.loadMore()
        }
    }
}
