// The paged list of duplicate groups: the title row with the range and the
// pager, the column headers (select all, sort), and one line per group.
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Orvia.platform
import Kelvaro.Widgets
import Kelvaro.Duplicates

Item {
    id: table

    required property DuplicateScanViewModel viewModel

    readonly property bool dark: table.Environment.colorScheme === "dark"
    readonly property color ink: AppColors.primary(dark, 0.9)
    readonly property color secondary: AppColors.primary(dark, 0.55)
    readonly property color hairline: AppColors.primary(dark, 0.12)
    readonly property int pageCount: table.viewModel.pages.pageCount

    // The group list takes the keyboard: the arrows move its current row.
    function takeKeys() {
        list.forceActiveFocus()
    }

    // A column title that sorts by its value, largest first; " ▾" marks the
    // current sort, and a click on it changes nothing.
    component SortHeader: AbstractButton {
        id: header
        required property string title
        required property bool current
        readonly property bool dark: header.Environment.colorScheme === "dark"
        Layout.alignment: Qt.AlignVCenter
        padding: 3
        background: FocusRing { visible: header.visualFocus }
        contentItem: Text {
            text: header.title + (header.current ? " ▾" : "")
            horizontalAlignment: Text.AlignRight
            font.pixelSize: 11
            font.weight: Font.DemiBold
            font.letterSpacing: 0.6
            color: AppColors.primary(header.dark, header.current ? 0.9 : 0.55)
        }
        ToolTip.visible: hovered
        ToolTip.delay: 600
        ToolTip.text: "Sort by " + title.toLowerCase()
        Accessible.name: "Sort by " + title.toLowerCase()
    }

    component PagerButton: Button {
        id: pager
        required property string symbol
        readonly property bool dark: pager.Environment.colorScheme === "dark"
        implicitWidth: 30
        implicitHeight: 24
        padding: 0
        background: Rectangle {
            radius: 5
            color: pager.down ? AppColors.primary(pager.dark, 0.12) : AppColors.subtleFill(pager.dark)
            border.width: 1
            border.color: AppColors.primary(pager.dark, 0.15)
            FocusRing {
                anchors.fill: parent
                radius: 5
                visible: pager.visualFocus
            }
        }
        contentItem: SymbolImage {
            name: pager.symbol
            size: 12
            color: AppColors.primary(pager.dark, 0.9)
            opacity: pager.enabled ? 1 : 0.35
        }
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        RowLayout {
            Layout.fillWidth: true
            Layout.preferredHeight: 38
            Layout.leftMargin: 14
            Layout.rightMargin: 14
            spacing: 10
            Text {
                text: "Duplicate Files"
                font.pixelSize: 13
                font.weight: Font.DemiBold
                color: table.ink
            }
            Text {
                objectName: "filterSummary"
                Layout.fillWidth: true
                Layout.minimumWidth: 8
                text: table.viewModel.pages.filters.summary
                textFormat: Text.PlainText
                elide: Text.ElideRight
                font.pixelSize: 12
                color: table.secondary
            }
            Text {
                objectName: "rangeText"
                text: table.viewModel.pages.rangeText
                font.pixelSize: 12
                color: table.secondary
            }
            Row {
                PagerButton {
                    objectName: "previousPage"
                    symbol: "chevron.left"
                    Accessible.name: "Previous page"
                    enabled: table.viewModel.pages.page > 0 && !table.viewModel.pages.loadingPage
                    onClicked: table.viewModel.pages.previousPage()
                }
                PagerButton {
                    objectName: "nextPage"
                    symbol: "chevron.right"
                    Accessible.name: "Next page"
                    enabled: table.viewModel.pages.page + 1 < table.pageCount && !table.viewModel.pages.loadingPage
                    onClicked: table.viewModel.pages.nextPage()
                }
            }
        }
        Rectangle { Layout.fillWidth: true; implicitHeight: 1; color: table.hairline }

        RowLayout {
            Layout.fillWidth: true
            Layout.preferredHeight: 30
            Layout.leftMargin: 12
            Layout.rightMargin: 12
            spacing: 10
            AbstractButton {
                id: selectAll
                objectName: "selectAllMark"
                Layout.preferredWidth: 20
                Layout.alignment: Qt.AlignVCenter
                contentItem: SelectMark { selected: table.viewModel.selection.hasBulk }
                background: FocusRing { visible: selectAll.visualFocus }
                ToolTip.visible: hovered
                ToolTip.delay: 600
                ToolTip.text: "Select every copy except the kept one, in every group that matches the filters"
                Accessible.name: "Select every copy except the kept one, in every group that matches the filters"
                onClicked: table.viewModel.selection.hasBulk ? table.viewModel.selection.clearSelection()
                                                             : table.viewModel.selection.selectAllDuplicates()
            }
            Text {
                Layout.fillWidth: true
                text: "NAME"
                font.pixelSize: 11
                font.weight: Font.DemiBold
                font.letterSpacing: 0.6
                color: table.secondary
            }
            SortHeader {
                objectName: "sort:count"
                Layout.preferredWidth: 54
                title: "COPIES"
                current: table.viewModel.pages.filters.sort === "count"
                onClicked: table.viewModel.pages.filters.sort = "count"
            }
            SortHeader {
                objectName: "sort:size"
                Layout.preferredWidth: 70
                title: "SIZE"
                current: table.viewModel.pages.filters.sort === "size"
                onClicked: table.viewModel.pages.filters.sort = "size"
            }
            SortHeader {
                objectName: "sort:savings"
                Layout.preferredWidth: 82
                title: "RECLAIM"
                current: table.viewModel.pages.filters.sort === "savings"
                onClicked: table.viewModel.pages.filters.sort = "savings"
            }
        }
        Rectangle { Layout.fillWidth: true; implicitHeight: 1; color: table.hairline }

        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true

            OpenRowList {
                id: list
                objectName: "groupList"
                anchors.fill: parent
                opacity: table.viewModel.pages.loadingPage ? 0.6 : 1
                model: table.viewModel.pages.rows
                focus: true
                openRow: table.viewModel.pages.openRowIndex
                onOpenRequested: row => table.viewModel.pages.openRowAt(row)
                delegate: GroupLine {
                    width: list.width
                    viewModel: table.viewModel
                }
            }
            Text {
                objectName: "emptyText"
                anchors.fill: parent
                anchors.margins: 24
                visible: table.viewModel.pages.rows.count === 0 && !table.viewModel.pages.loadingPage
                text: "No duplicate groups match the filters."
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                font.pixelSize: 13
                color: table.secondary
            }
        }
    }
}
