// The page of open duplicate results: the toolbar, the sidebar, the group
// table and the group's copies, the banners, and the action bar with the
// selection, Stop and "Review and Delete…"; it presents the review sheet and
// the keep rules sheet.
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Orvia.platform
import Orvia.theme
import Kelvaro.Preferences
import Kelvaro.Widgets
import Kelvaro.Duplicates

// A focus scope: shown, it hands the keyboard to the group list.
FocusScope {
    id: workspace

    required property DuplicateScanViewModel viewModel
    // The review-and-delete sheet is shown.
    property bool reviewing: false
    // The keep rules sheet is shown.
    property bool editingRules: false

    readonly property bool dark: workspace.Environment.colorScheme === "dark"
    readonly property color ink: AppColors.primary(dark, 0.9)
    readonly property color secondary: AppColors.primary(dark, 0.55)
    readonly property color accent: dark ? ThemeStore.darkColor : ThemeStore.lightColor
    readonly property color hairline: AppColors.primary(dark, 0.12)
    // A delete of files or folders is running: no rescan, no new scan.
    readonly property DeleteRun run: workspace.viewModel.selection.run
    readonly property bool deleting: workspace.run.busy
    readonly property string scanSummary: workspace.viewModel.overview.scanSummary
    // The split spans the whole page.
    readonly property real splitWidth: workspace.width
    readonly property bool narrow: splitWidth < 1000
    readonly property real sidebarWidth: narrow ? 200 : 236
    readonly property real detailWidth: narrow ? 250 : 300
    readonly property bool hasSelection: workspace.viewModel.selection.selectedCount >= 1
    readonly property var facetUnder: workspace.viewModel.pages.filters.facetUnder
    readonly property bool browsing: facetUnder !== undefined && facetUnder !== null
    // The two sheets.
    readonly property ReviewDeleteSheet reviewSheet: reviewDeleteSheet
    readonly property KeepRulesSheet rulesSheet: keepRulesSheet

    function exportAs(format: string) {
        const path = Files.chooseSaveFile("Export", "duplicates." + format)
        if (path === "")
            return
        workspace.viewModel.exportTo(format, path)
    }
    function review() {
        workspace.viewModel.selection.refreshPlan()
        workspace.reviewing = true
    }
    // A sheet took the keyboard, and the control that opened it had it
    // before: once the sheet is gone the group list has it again, so the
    // arrows move its rows at once.
    function takeKeys() {
        if (workspace.visible)
            groupTable.takeKeys()
    }

    // Each showing of a sheet starts afresh: the review from the user's
    // Trash setting, the rules with an empty extension.
    onReviewingChanged: {
        if (workspace.reviewing) {
            reviewDeleteSheet.permanently = workspace.viewModel.selection.deletesPermanentlyByDefault()
            reviewDeleteSheet.open()
        } else {
            reviewDeleteSheet.close()
        }
    }
    onEditingRulesChanged: {
        if (workspace.editingRules) {
            keepRulesSheet.newExt = ""
            keepRulesSheet.open()
        } else {
            keepRulesSheet.close()
        }
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        AdaptiveToolbar {
            objectName: "toolbar"
            Layout.fillWidth: true
            Layout.preferredHeight: implicitHeight
            leading: Row {
                spacing: 10
                FindingsSwitch {
                    objectName: "findingsSwitch"
                    anchors.verticalCenter: parent.verticalCenter
                    viewModel: workspace.viewModel
                }
                SegmentedControl {
                    objectName: "sortControl"
                    anchors.verticalCenter: parent.verticalCenter
                    title: "Sort"
                    help: "Sort the groups"
                    options: [{ value: "savings", text: "Reclaim" }, { value: "size", text: "Size" },
                              { value: "count", text: "Copies" }]
                    current: workspace.viewModel.pages.filters.sort
                    onActivated: value => workspace.viewModel.pages.filters.sort = value
                }
            }
            trailing: ResultsToolbarActions {
                viewModel: workspace.viewModel
                scanSummary: workspace.scanSummary
                deleting: workspace.deleting
                onExportRequested: format => workspace.exportAs(format)
            }
            compactTrailing: ResultsToolbarActions {
                compact: true
                viewModel: workspace.viewModel
                scanSummary: workspace.scanSummary
                deleting: workspace.deleting
                onExportRequested: format => workspace.exportAs(format)
            }
        }
        Rectangle { Layout.fillWidth: true; implicitHeight: 1; color: workspace.hairline }

        // The three columns sit by their own geometry, not by layout hints:
        // a row layout laid out while the page was hidden kept the widths of
        // that time once shown, whatever the page's width had become.
        Item {
            id: split
            objectName: "split"
            Layout.fillWidth: true
            Layout.fillHeight: true

            ResultsSidebar {
                objectName: "sidebar"
                width: workspace.sidebarWidth
                height: split.height
                viewModel: workspace.viewModel
            }
            Rectangle {
                x: workspace.sidebarWidth
                width: 1
                height: split.height
                color: workspace.hairline
            }

            ColumnLayout {
                x: workspace.sidebarWidth + 1
                width: Math.max(0, split.width - workspace.sidebarWidth - workspace.detailWidth - 2)
                height: split.height
                spacing: 0

                ScreenCard {
                    objectName: "errorBanner"
                    Layout.fillWidth: true
                    Layout.margins: 10
                    visible: workspace.viewModel.errorMessage !== ""
                    tint: AppColors.dangerRed
                    padding: 10
                    RowLayout {
                        width: parent.width
                        spacing: 8
                        SymbolImage {
                            Layout.alignment: Qt.AlignTop
                            name: "exclamationmark.octagon"
                            size: 14
                            color: AppColors.dangerRed
                        }
                        Text {
                            objectName: "errorText"
                            Layout.fillWidth: true
                            text: workspace.viewModel.errorMessage
                            textFormat: Text.PlainText
                            wrapMode: Text.Wrap
                            font.pixelSize: 12
                            color: workspace.ink
                        }
                        DismissButton {
                            Accessible.name: "Dismiss"
                            onClicked: workspace.viewModel.errorMessage = ""
                        }
                    }
                }

                DeleteReportCard {
                    Layout.fillWidth: true
                    Layout.margins: 10
                    run: workspace.run
                }

                ScreenCard {
                    objectName: "exportBanner"
                    Layout.fillWidth: true
                    Layout.margins: 10
                    visible: workspace.viewModel.exportNotice !== ""
                    tint: AppColors.successGreen
                    padding: 10
                    RowLayout {
                        width: parent.width
                        spacing: 8
                        SymbolImage {
                            Layout.alignment: Qt.AlignTop
                            name: "checkmark.circle"
                            size: 14
                            color: AppColors.successGreen
                        }
                        Text {
                            objectName: "exportText"
                            Layout.fillWidth: true
                            text: workspace.viewModel.exportNotice
                            textFormat: Text.PlainText
                            wrapMode: Text.WrapAnywhere
                            font.pixelSize: 12
                            color: workspace.ink
                        }
                        DismissButton {
                            Accessible.name: "Dismiss"
                            onClicked: workspace.viewModel.dismissExportNotice()
                        }
                    }
                }

                GroupTable {
                    id: groupTable
                    objectName: "groupTable"
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    viewModel: workspace.viewModel
                }
            }
            Rectangle {
                x: split.width - workspace.detailWidth - 1
                width: 1
                height: split.height
                color: workspace.hairline
            }

            ColumnLayout {
                objectName: "detailColumn"
                x: split.width - workspace.detailWidth
                width: workspace.detailWidth
                height: split.height
                spacing: 0

                KeepSummary {
                    Layout.fillWidth: true
                    Layout.margins: 12
                    viewModel: workspace.viewModel
                    onEditRules: workspace.editingRules = true
                }
                Rectangle { Layout.fillWidth: true; implicitHeight: 1; color: workspace.hairline }
                GroupDetail {
                    objectName: "groupDetail"
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    visible: workspace.viewModel.pages.openRowIndex >= 0
                    viewModel: workspace.viewModel
                }
                Text {
                    objectName: "detailPlaceholder"
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    visible: workspace.viewModel.pages.openRowIndex < 0
                    text: "Select a group to see its copies."
                    wrapMode: Text.WordWrap
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    font.pixelSize: 13
                    color: workspace.secondary
                }
            }
        }
        Rectangle { Layout.fillWidth: true; implicitHeight: 1; color: workspace.hairline }

        // The action bar: a running delete, or the selection and its actions.
        RowLayout {
            objectName: "actionBar"
            Layout.fillWidth: true
            Layout.leftMargin: 16
            Layout.rightMargin: 16
            Layout.topMargin: 10
            Layout.bottomMargin: 10
            spacing: 12

            RowLayout {
                objectName: "deleteProgress"
                visible: workspace.run.running
                Layout.fillWidth: true
                spacing: 12
                Text {
                    objectName: "deleteProgressText"
                    text: workspace.run.progress.text
                    font.pixelSize: 13
                    font.weight: Font.Medium
                    color: workspace.ink
                }
                ProgressBar {
                    Layout.fillWidth: true
                    from: 0
                    to: 1
                    value: workspace.run.progress.fraction
                    palette.highlight: AppColors.dangerRed
                }
                Chip {
                    objectName: "stopButton"
                    text: "Stop"
                    symbol: "stop.fill"
                    onClicked: workspace.run.stop()
                }
            }

            RowLayout {
                visible: !workspace.run.running
                Layout.fillWidth: true
                spacing: 12
                // The hint and the sentence after the count give way first, so
                // the buttons keep their width in the narrowest window.
                Text {
                    objectName: "selectionHint"
                    visible: !workspace.hasSelection
                    Layout.fillWidth: true
                    elide: Text.ElideRight
                    text: "Tick copies on the right, or whole groups in the list."
                    font.pixelSize: 12
                    color: workspace.secondary
                }
                Text {
                    objectName: "selectionCount"
                    visible: workspace.hasSelection
                    text: DuplicateTexts.selectionCount(workspace.viewModel.selection.selectedCount,
                                                        workspace.viewModel.selection.selectedBytes)
                    font.pixelSize: 13
                    font.weight: Font.DemiBold
                    color: workspace.ink
                }
                Text {
                    visible: workspace.hasSelection
                    Layout.fillWidth: true
                    elide: Text.ElideRight
                    text: "selected. One copy of each file is always kept."
                    font.pixelSize: 12
                    color: workspace.secondary
                }
                PillButton {
                    objectName: "unselectAllButton"
                    text: "Unselect All"
                    enabled: workspace.hasSelection
                    onClicked: workspace.viewModel.selection.clearSelection()
                }
                PillButton {
                    objectName: "selectAllButton"
                    text: workspace.browsing ? "Select Duplicates in " + DuplicateTexts.lastComponent(workspace.facetUnder)
                                             : "Select All Duplicates"
                    symbol: "checklist"
                    ToolTip.visible: hovered
                    ToolTip.delay: 600
                    ToolTip.text: workspace.browsing
                                  ? PathDisplay.plainToolTip("Select every copy in " + PathDisplay.shown(workspace.facetUnder)
                                                          + " that also exists elsewhere")
                                  : "Select every copy except the one marked KEEP, in every filtered group, not only this page"
                    onClicked: workspace.viewModel.selection.selectAllShown()
                }
                PillButton {
                    objectName: "reviewButton"
                    text: "Review and Delete…"
                    prominent: true
                    enabled: workspace.hasSelection
                    onClicked: workspace.review()
                }
            }
        }
    }

    ReviewDeleteSheet {
        id: reviewDeleteSheet
        viewModel: workspace.viewModel
        colorScheme: workspace.Environment.colorScheme
        onDismissed: {
            workspace.reviewing = false
            workspace.takeKeys()
        }
    }
    KeepRulesSheet {
        id: keepRulesSheet
        prefs: workspace.viewModel.keepPrefs
        colorScheme: workspace.Environment.colorScheme
        onDismissed: {
            workspace.editingRules = false
            workspace.takeKeys()
        }
    }
}
