// The sheet listing the items folded into a "more" piece of the map,
// largest first, a page at a time as the rows come into view.
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Orvia.platform
import Kelvaro.Widgets
import Kelvaro.Diskspace

Sheet {
    id: sheet

    required property DiskSpaceViewModel viewModel

    readonly property SpaceRemainderList list: viewModel.remainder.list

    width: 620
    height: 520
    padding: 16
    visible: list !== null
    onOpened: if (sheet.list && rows.count === 0) sheet.list.loadMore()
    onCloseRequested: viewModel.remainder.close()

    ColumnLayout {
        Environment.colorScheme: sheet.colorScheme
        anchors.fill: parent
        spacing: 10

        ListSheetHeader {
            Layout.fillWidth: true
            title: sheet.list ? sheet.list.title : ""
            summary: sheet.list ? sheet.list.summary : ""
            onDone: sheet.viewModel.remainder.close()
        }

        ListView {
            id: rows
            objectName: "remainderRows"
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.minimumHeight: 320
            clip: true
            spacing: 1
            model: sheet.list
            ScrollBar.vertical: ScrollBar {}
            delegate: RemainderRow {
                required property int index
                width: rows.width
                viewModel: sheet.viewModel
                onShown: if (index >= rows.count - 20) sheet.list.loadMore()
                onLeaveForMap: sheet.viewModel.remainder.close()
            }
        }
        // Loading, a failure with Retry, or an empty list: under the rows.
        ListSheetFooter {
            objectName: "sheetFooter"
            Layout.fillWidth: true
            Layout.preferredHeight: implicitHeight
            loading: sheet.list ? sheet.list.loading : false
            failure: sheet.list ? sheet.list.failure : ""
            onRetry: sheet.list.loadMore()
        }
    }
}
