// "Items Not in This Scan": the entries a scan could not read or left out,
// each with what its reason means, a way to the file manager and, where
// the screen has a map, to its folder there; filterable by reason where the
// screen gives reason chips. Shown while it has a list.
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Orvia.platform
import Orvia.theme
import Kelvaro.Preferences
import Kelvaro.Widgets

Sheet {
    id: sheet

    // The list while the sheet is open, else null (default null).
    property SkippedList list: null
    // The line under the title (default: the list's own summary).
    property string summary: sheet.list ? sheet.list.summary : ""
    // The reason filters ({ reason, title, count }; default none).
    property var chips: []
    // The entries lie on a map the screen can open (default false).
    property bool mapped: false
    readonly property color accent: sheet.dark ? ThemeStore.darkColor : ThemeStore.lightColor

    // A row's "Open the folder that holds it on the map" was pressed.
    signal openFolder(int row)

    width: Math.min(640, (parent ? parent.width : 640) - 40)
    height: Math.min(540, (parent ? parent.height : 540) - 40)
    padding: 16
    visible: list !== null
    onOpened: if (sheet.list && sheet.list.count === 0) sheet.list.loadMore()

    ColumnLayout {
        Environment.colorScheme: sheet.colorScheme
        anchors.fill: parent
        spacing: 10

        ListSheetHeader {
            Layout.fillWidth: true
            title: qsTr("Items Not in This Scan")
            summary: sheet.summary
            onDone: sheet.closeRequested()
        }

        Flickable {
            Layout.fillWidth: true
            Layout.preferredHeight: chipRow.implicitHeight
            visible: sheet.chips.length > 0
            contentWidth: chipRow.implicitWidth
            clip: true
            Row {
                id: chipRow
                spacing: 6
                Repeater {
                    model: sheet.chips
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
            visible: text !== ""
            text: sheet.list ? sheet.list.reasonExplanation : ""
            wrapMode: Text.WordWrap
            font.pixelSize: 11
            color: ForegroundStyle.secondary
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
                mapped: sheet.mapped
                Component.onCompleted: if (index >= rows.count - 20) sheet.list.loadMore()
                onOpenFolder: sheet.openFolder(index)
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
