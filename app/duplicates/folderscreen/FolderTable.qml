// One page of the folder findings: the title with the filter summary, the
// range and paging, the column header with the page tick box and the sort
// headers (identical sets), and the rows of sets or pairs.
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Orvia.platform
import Kelvaro.Widgets
import Kelvaro.Duplicates

Item {
    id: table

    required property FolderFindingsModel model

    readonly property bool narrow: table.Environment.resultsNarrow
    readonly property bool overlapping: model.filters.overlapping

    // The list shown takes the keyboard: the arrows move its current row.
    function takeKeys() {
        (table.overlapping ? pairList : setList).forceActiveFocus()
    }
    readonly property bool dark: table.Environment.colorScheme === "dark"
    readonly property real reclaimWidth: narrow ? 80 : 140
    readonly property color secondary: AppColors.primary(dark, 0.55)

    // A small bordered button with one symbol.
    component PageButton: AbstractButton {
        id: pageButton
        property string symbol
        implicitWidth: 22 + 8
        implicitHeight: 20 + 2
        hoverEnabled: true
        opacity: enabled ? 1 : 0.4
        Accessible.name: text
        contentItem: SymbolImage {
            name: pageButton.symbol
            size: 12
            color: AppColors.primary(table.dark, 0.85)
        }
        background: Rectangle {
            radius: 5
            color: pageButton.down ? AppColors.primary(table.dark, 0.12) : AppColors.subtleFill(table.dark)
            border.width: 1
            border.color: AppColors.primary(table.dark, 0.18)
            FocusRing {
                anchors.fill: parent
                radius: 5
                visible: pageButton.visualFocus
            }
        }
    }

    // A column title that sorts the sets by that column.
    component SortHeader: AbstractButton {
        id: header
        property string sortKey
        readonly property bool current: table.model.filters.sort === sortKey
        implicitHeight: 30
        hoverEnabled: true
        Accessible.name: text
        ToolTip.visible: hovered
        ToolTip.delay: 600
        ToolTip.text: "Sort by " + text.toLowerCase()
        onClicked: table.model.filters.sort = sortKey
        contentItem: Text {
            text: header.text + (header.current ? " ▾" : "")
            horizontalAlignment: Text.AlignRight
            verticalAlignment: Text.AlignVCenter
            font.pixelSize: 11
            font.weight: Font.DemiBold
            font.letterSpacing: 0.6
            color: header.current ? AppColors.primary(table.dark, 0.9) : table.secondary
        }
        background: FocusRing { visible: header.visualFocus }
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        // Title and summary at the leading edge, range and paging at the
        // trailing edge; the summary takes what is left and is cut short.
        Item {
            Layout.fillWidth: true
            Layout.preferredHeight: 38

            Text {
                id: title
                objectName: "tableTitle"
                anchors.left: parent.left
                anchors.leftMargin: 14
                anchors.verticalCenter: parent.verticalCenter
                text: table.overlapping ? "Overlapping Folders" : "Identical Folders"
                font.pixelSize: 13
                font.weight: Font.DemiBold
                color: AppColors.primary(table.dark, 0.9)
            }
            Text {
                objectName: "filterSummary"
                anchors.left: title.right
                anchors.leftMargin: 10
                anchors.right: range.left
                anchors.rightMargin: 18
                anchors.verticalCenter: parent.verticalCenter
                text: table.model.filters.summary
                elide: Text.ElideRight
                maximumLineCount: 1
                font.pixelSize: 12
                color: table.secondary
            }
            Text {
                id: range
                objectName: "rangeText"
                anchors.right: paging.left
                anchors.rightMargin: 10
                anchors.verticalCenter: parent.verticalCenter
                text: table.model.rangeText
                font.pixelSize: 12
                color: table.secondary
            }
            Row {
                id: paging
                anchors.right: parent.right
                anchors.rightMargin: 14
                anchors.verticalCenter: parent.verticalCenter
                PageButton {
                    objectName: "previousPage"
                    text: "Previous page"
                    symbol: "chevron.left"
                    enabled: table.model.hasPreviousPage
                    onClicked: table.model.previousPage()
                }
                PageButton {
                    objectName: "nextPage"
                    text: "Next page"
                    symbol: "chevron.right"
                    enabled: table.model.hasNextPage
                    onClicked: table.model.nextPage()
                }
            }
        }
        Rectangle {
            Layout.fillWidth: true
            Layout.preferredHeight: 1
            color: AppColors.hairline(table.dark)
        }

        RowLayout {
            visible: !table.overlapping
            Layout.fillWidth: true
            Layout.preferredHeight: 30
            Layout.leftMargin: 12
            Layout.rightMargin: 12
            spacing: 10

            AbstractButton {
                id: pageTick
                objectName: "pageTick"
                Layout.preferredWidth: 20
                Layout.preferredHeight: 20
                enabled: table.model.sets.rows.count > 0
                hoverEnabled: true
                opacity: enabled ? 1 : 0.4
                Accessible.name: "Select every copy except one, in every set on this page"
                ToolTip.visible: hovered
                ToolTip.delay: 600
                ToolTip.text: "Select every copy except one, in every set on this page"
                onClicked: table.model.ticked.pageFullySelected ? table.model.ticked.unselectPage() : table.model.ticked.selectDuplicatesOnThisPage()
                contentItem: Item {
                    SelectMark {
                        anchors.centerIn: parent
                        selected: table.model.ticked.pageFullySelected
                    }
                }
                background: FocusRing { visible: pageTick.visualFocus }
            }
            Text {
                Layout.fillWidth: true
                text: "FOLDER"
                font.pixelSize: 11
                font.weight: Font.DemiBold
                font.letterSpacing: 0.6
                color: table.secondary
            }
            SortHeader {
                objectName: "sortCount"
                Layout.preferredWidth: 54
                text: "COPIES"
                sortKey: "count"
            }
            SortHeader {
                objectName: "sortSize"
                Layout.preferredWidth: 70
                text: "SIZE"
                sortKey: "size"
            }
            SortHeader {
                objectName: "sortReclaim"
                Layout.preferredWidth: table.reclaimWidth
                text: "RECLAIM"
                sortKey: "reclaim"
            }
        }
        Rectangle {
            visible: !table.overlapping
            Layout.fillWidth: true
            Layout.preferredHeight: 1
            color: AppColors.hairline(table.dark)
        }

        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true

            OpenRowList {
                id: setList
                objectName: "setList"
                anchors.fill: parent
                focus: !table.overlapping
                visible: !table.overlapping
                opacity: table.model.loading ? 0.6 : 1
                model: table.model.sets.rows
                openRow: table.model.sets.openRowIndex
                onOpenRequested: row => table.model.sets.openAt(row)
                delegate: SetLine {
                    width: setList.width
                    sets: table.model.sets
                    ticked: table.model.ticked
                    narrow: table.narrow
                }
            }
            OpenRowList {
                id: pairList
                objectName: "pairList"
                anchors.fill: parent
                focus: table.overlapping
                visible: table.overlapping
                opacity: table.model.loading ? 0.6 : 1
                model: table.model.pairs.rows
                openRow: table.model.pairs.openRowIndex
                onOpenRequested: row => table.model.pairs.openAt(row)
                delegate: PairLine {
                    width: pairList.width
                    pairs: table.model.pairs
                }
            }
            Text {
                objectName: "emptyText"
                visible: table.model.currentCount === 0 && !table.model.loading
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.top: parent.top
                anchors.margins: 24
                text: table.model.filters.emptyText
                wrapMode: Text.WordWrap
                font.pixelSize: 13
                color: table.secondary
            }
        }
    }
}
