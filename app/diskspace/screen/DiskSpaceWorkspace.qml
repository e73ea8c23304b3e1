// The results face: the volume header, the section strip and the chosen section, the last
// failure's banner, the cleanup notice and tray bar, and the Trash sheet.
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Orvia.platform
import Kelvaro.Widgets
import Kelvaro.Diskspace

Item {
    id: workspace

    required property DiskSpaceViewModel viewModel

    readonly property bool dark: workspace.Environment.colorScheme === "dark"

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 12
        spacing: 10

        VolumeHeader {
            objectName: "volumeHeader"
            Layout.fillWidth: true
            viewModel: workspace.viewModel
        }

        // A failed Trash run or level load, until the next action.
        ErrorStrip {
            objectName: "errorBanner"
            Layout.fillWidth: true
            visible: workspace.viewModel.scan.errorMessage !== ""
            title: qsTr("Something went wrong")
            message: workspace.viewModel.scan.errorMessage
        }

        SubTabBar {
            Layout.fillWidth: true
            label: qsTr("Disk Space sections")
            selection: workspace.viewModel.sections.section
            tabs: [
                { key: "map", label: qsTr("Map"), badge: workspace.viewModel.map.mapBadge },
                { key: "suggestions", label: qsTr("Suggestions"), badge: workspace.viewModel.sections.suggestionsBadge,
                  disabled: workspace.viewModel.sections.suggestionsDisabled },
                { key: "breakdown", label: qsTr("Breakdown"), badge: qsTr("types · largest") },
                { key: "history", label: qsTr("History"), badge: workspace.viewModel.sections.historyBadge,
                  disabled: workspace.viewModel.sections.historyDisabled }
            ]
            onSelected: key => workspace.viewModel.sections.section = key
        }

        DiskSpaceMapArea {
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.minimumHeight: 280
            visible: workspace.viewModel.sections.section === "map"
            viewModel: workspace.viewModel
        }
        ScrollView {
            objectName: "breakdownScroll"
            Layout.fillWidth: true
            Layout.fillHeight: true
            visible: workspace.viewModel.sections.section === "breakdown"
            contentWidth: availableWidth
            ScrollBar.vertical.policy: ScrollBar.AsNeeded
            BreakdownSection {
                width: parent.width
                viewModel: workspace.viewModel
            }
        }
        ScrollView {
            objectName: "suggestionsScroll"
            Layout.fillWidth: true
            Layout.fillHeight: true
            visible: workspace.viewModel.sections.section === "suggestions"
            contentWidth: availableWidth
            SuggestionsCard {
                width: parent.width
                viewModel: workspace.viewModel
            }
        }
        ScrollView {
            objectName: "historyScroll"
            Layout.fillWidth: true
            Layout.fillHeight: true
            visible: workspace.viewModel.sections.section === "history"
            contentWidth: availableWidth
            HistoryPanel {
                width: parent.width
                viewModel: workspace.viewModel
            }
        }

        TrayNotice {
            Layout.alignment: Qt.AlignHCenter
            text: workspace.viewModel.cleanupTray.notice
        }

        CleanupTrayBar {
            Layout.fillWidth: true
            visible: workspace.viewModel.cleanupTray.count > 0
            viewModel: workspace.viewModel
        }
    }

    TrashSheet {
        viewModel: workspace.viewModel
        colorScheme: workspace.Environment.colorScheme
    }
    RemainderSheet {
        viewModel: workspace.viewModel
        colorScheme: workspace.Environment.colorScheme
    }
    SkippedSheet {
        list: workspace.viewModel.skipped.list
        summary: workspace.viewModel.skipped.summary
        chips: workspace.viewModel.skipped.chips
        mapped: true
        colorScheme: workspace.Environment.colorScheme
        onCloseRequested: workspace.viewModel.skipped.close()
        onOpenFolder: row => workspace.viewModel.skipped.openRow(row)
    }
}
