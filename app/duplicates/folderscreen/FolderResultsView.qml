// The folder half of the duplicate results page: the toolbar of the folder
// findings, the summary sidebar, the page of identical sets or overlapping
// pairs, the open set or pair, the report and notice, the selection bar and
// the review sheet.
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Orvia.platform
import Orvia.theme
import Kelvaro.Widgets
import Kelvaro.Duplicates

// A focus scope: shown, it hands the keyboard to the list of sets or pairs.
FocusScope {
    id: view

    required property DuplicateScanViewModel viewModel
    required property FolderFindingsModel model
    // The review sheet is shown.
    property bool reviewing: false

    // Rescan and New Scan wait while a delete of either page runs.
    readonly property bool anyDeleting: view.model.ticked.run.busy
    readonly property bool narrow: columns.width < 1000
    readonly property bool overlapping: model.filters.overlapping
    readonly property bool dark: view.Environment.colorScheme === "dark"
    readonly property color hairline: AppColors.hairline(dark)

    onReviewingChanged: reviewing ? sheet.open() : sheet.close()

    // The trailing toolbar group, in its full or compact form.
    component TrailingGroup: Item {
        id: trailing
        property bool compact: false

        implicitWidth: trailingRow.implicitWidth
        implicitHeight: trailingRow.implicitHeight
        // Reaches the toolbar's end, so the actions sit at the right.
        width: Math.max(implicitWidth, toolbar.width - x - 12)
        height: implicitHeight

        // Ctrl+F reaches the path filter of the form in view.
        Shortcut {
            sequence: "Ctrl+F"
            enabled: trailing.visible
            onActivated: {
                pathFilter.forceActiveFocus(Qt.ShortcutFocusReason)
                pathFilter.selectAll()
            }
        }

        RowLayout {
            id: trailingRow
            anchors.fill: parent
            spacing: 10

            ComboBox {
                objectName: "minBytesPicker"
                model: view.model.filters.sizeChoices.labels
                currentIndex: view.model.filters.sizeChoices.indexOf(view.model.filters.minBytes)
                onActivated: index => view.model.filters.minBytes = view.model.filters.sizeChoices.valueAt(index)
                Accessible.name: "Smallest folder"
                font.pixelSize: 12
            }
            Rectangle {
                Layout.minimumWidth: 110
                Layout.maximumWidth: 260
                // Narrower in the compact form, as on the files page, so the
                // wider Identical controls still fit one row with it.
                Layout.preferredWidth: trailing.compact ? 150 : 200
                implicitHeight: filterRow.implicitHeight + 10
                radius: 8
                color: AppColors.subtleFill(view.dark)
                RowLayout {
                    id: filterRow
                    anchors.fill: parent
                    anchors.leftMargin: 9
                    anchors.rightMargin: 9
                    spacing: 6
                    SymbolImage {
                        name: "magnifyingglass"
                        size: 12
                        color: AppColors.primary(view.dark, 0.55)
                    }
                    TextField {
                        id: pathFilter
                        objectName: "pathFilter"
                        Layout.fillWidth: true
                        placeholderText: "Filter by path"
                        text: view.model.filters.filterText
                        onTextEdited: view.model.filters.filterText = text
                        font.pixelSize: 13
                        leftPadding: 0
                        rightPadding: 0
                        topPadding: 0
                        bottomPadding: 0
                        color: AppColors.primary(view.dark, 0.9)
                        placeholderTextColor: AppColors.primary(view.dark, 0.4)
                        background: Item {}
                    }
                }
            }
            Item {
                Layout.fillWidth: true
                Layout.minimumWidth: 8
            }
            Text {
                objectName: "removedCount"
                visible: text !== ""
                text: view.model.overview.removedCount
                font.pixelSize: 12
                color: AppColors.warningAmber
            }
            ScanActions {
                objectName: trailing.compact ? "scanActionsCompact" : "scanActions"
                compact: trailing.compact
                disabled: view.anyDeleting
                rescanHelp: "Scan the same folders again"
                onRescan: view.viewModel.scan()
                onNewScan: view.viewModel.newScan()
            }
        }
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        AdaptiveToolbar {
            id: toolbar
            Layout.fillWidth: true
            Layout.preferredHeight: implicitHeight
            leading: RowLayout {
                spacing: 10
                FindingsSwitch {
                    viewModel: view.viewModel
                }
                SegmentedControl {
                    objectName: "kindControl"
                    title: "Kind"
                    help: "Identical folders, or pairs where one folder holds most of another"
                    options: [
                        { value: "identical", text: view.model.sets.segment },
                        { value: "overlapping", text: view.model.pairs.segment }
                    ]
                    current: view.model.filters.kind
                    onActivated: value => view.model.filters.kind = value
                }
                SegmentedControl {
                    objectName: "sortControl"
                    visible: !view.overlapping
                    title: "Sort"
                    help: "Sort the sets"
                    options: [
                        { value: "reclaim", text: "Reclaim" },
                        { value: "size", text: "Size" },
                        { value: "count", text: "Copies" }
                    ]
                    current: view.model.filters.sort
                    onActivated: value => view.model.filters.sort = value
                }
                CheckBox {
                    id: hidePartial
                    objectName: "hidePartial"
                    visible: view.overlapping
                    text: "Hide partial overlaps"
                    font.pixelSize: 12
                    contentItem: Text {
                        leftPadding: hidePartial.indicator.width + hidePartial.spacing
                        verticalAlignment: Text.AlignVCenter
                        text: hidePartial.text
                        font: hidePartial.font
                        color: AppColors.primary(view.dark, 0.85)
                    }
                    checked: view.model.filters.redundantOnly
                    onToggled: view.model.filters.redundantOnly = checked
                    hoverEnabled: true
                    ToolTip.visible: hovered
                    ToolTip.delay: 600
                    ToolTip.text: "Hide pairs where each folder still has files the other lacks"
                }
            }
            trailing: TrailingGroup {}
            compactTrailing: TrailingGroup { compact: true }
        }
        Rectangle {
            Layout.fillWidth: true
            Layout.preferredHeight: 1
            color: view.hairline
        }

        Item {
            id: columns
            objectName: "columnArea"
            Layout.fillWidth: true
            Layout.fillHeight: true
            Environment.resultsNarrow: view.narrow

            RowLayout {
                anchors.fill: parent
                spacing: 0

                FolderSidebar {
                    objectName: "folderSidebar"
                    Layout.preferredWidth: view.narrow ? 200 : 236
                    Layout.fillHeight: true
                    model: view.model
                    onUnreadRequested: view.viewModel.openSkippedList()
                }
                Rectangle {
                    Layout.preferredWidth: 1
                    Layout.fillHeight: true
                    color: view.hairline
                }
                ColumnLayout {
                    objectName: "listColumn"
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    spacing: 0

                    DeleteReportCard {
                        Layout.fillWidth: true
                        Layout.margins: 10
                        run: view.model.ticked.run
                    }
                    Rectangle {
                        objectName: "noticeBand"
                        visible: view.model.notice !== ""
                        Layout.fillWidth: true
                        implicitHeight: noticeText.implicitHeight + 20
                        color: AppColors.faded(AppColors.warningAmber, 0.14)
                        Text {
                            id: noticeText
                            anchors.fill: parent
                            anchors.margins: 10
                            text: view.model.notice
                            textFormat: Text.PlainText
                            wrapMode: Text.WordWrap
                            font.pixelSize: 12
                            color: AppColors.primary(view.dark, 0.9)
                        }
                    }
                    FolderTable {
                        id: folderTable
                        Layout.fillWidth: true
                        Layout.fillHeight: true
                        model: view.model
                    }
                }
                Rectangle {
                    Layout.preferredWidth: 1
                    Layout.fillHeight: true
                    color: view.hairline
                }
                Item {
                    id: detailPane
                    objectName: "detailPane"
                    Layout.preferredWidth: view.narrow ? 280 : 330
                    Layout.fillHeight: true

                    ScrollView {
                        id: pairScroll
                        anchors.fill: parent
                        visible: view.overlapping && view.model.pairs.rows.count > 0
                        contentWidth: availableWidth
                        ScrollBar.vertical.policy: ScrollBar.AsNeeded
                        OverlapCard {
                            objectName: "overlapCard"
                            width: pairScroll.availableWidth
                            viewModel: view.viewModel
                            model: view.model
                        }
                    }
                    SetDetail {
                        objectName: "setDetail"
                        anchors.fill: parent
                        visible: !view.overlapping && view.model.sets.rows.count > 0
                        model: view.model
                    }
                    Text {
                        objectName: "detailPlaceholder"
                        anchors.fill: parent
                        anchors.margins: 12
                        visible: view.overlapping ? view.model.pairs.rows.count === 0 : view.model.sets.rows.count === 0
                        text: view.overlapping ? "Select a pair to see its two folders." : "Select a set to see its copies."
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                        wrapMode: Text.WordWrap
                        font.pixelSize: 13
                        color: AppColors.primary(view.dark, 0.55)
                    }
                }
            }
        }
        Rectangle {
            Layout.fillWidth: true
            Layout.preferredHeight: 1
            color: view.hairline
        }
        FolderSelectionBar {
            objectName: "selectionBar"
            Layout.fillWidth: true
            model: view.model
            onReviewRequested: view.reviewing = true
        }
    }

    FolderReviewSheet {
        id: sheet
        objectName: "reviewSheet"
        model: view.model
        colorScheme: view.Environment.colorScheme
        // The button that opened it kept the focus: the list has the
        // keyboard again, so the arrows move its rows at once.
        onClosed: {
            view.reviewing = false
            folderTable.takeKeys()
        }
    }
}
