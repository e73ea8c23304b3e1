// The summary column of the duplicate folders screen: the space the
// identical folder copies can free as the results stand, the counts of sets
// and pairs, how many folders were compared, what could not be read, and the
// rule by which a folder may be deleted.
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Orvia.platform
import Orvia.instruments
import Kelvaro.Widgets
import Kelvaro.Duplicates

Item {
    id: sidebar

    required property FolderFindingsModel model
    // Opens the list of what the scan could not read.
    signal unreadRequested()

    readonly property folderOverviewFace overview: model.overview
    readonly property bool hasOverview: overview.shown
    readonly property bool dark: sidebar.Environment.colorScheme === "dark"

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 14
        spacing: 8

        LCDStrip {
            objectName: "sidebarReclaim"
            visible: sidebar.hasOverview
            label: "Reclaim"
            value: sidebar.overview.reclaim
            tint: InstrumentTokens.green
            size: 14
        }
        SegmentMeter {
            objectName: "sidebarMeter"
            visible: sidebar.hasOverview
            Layout.fillWidth: true
            Layout.preferredHeight: 10
            value: sidebar.overview.reclaimShare
            segments: 24
            direction: Qt.Horizontal
            color: InstrumentTokens.green
            gap: 2
            label: "Share of the scanned bytes in identical folder copies"
        }
        Text {
            objectName: "sidebarCounts"
            visible: sidebar.hasOverview
            Layout.fillWidth: true
            text: sidebar.overview.counts
            wrapMode: Text.WordWrap
            font.pixelSize: 11
            color: AppColors.primary(sidebar.dark, 0.55)
        }
        Text {
            objectName: "sidebarCompared"
            visible: sidebar.hasOverview
            Layout.fillWidth: true
            text: sidebar.overview.compared
            wrapMode: Text.WordWrap
            font.pixelSize: 11
            color: AppColors.primary(sidebar.dark, 0.55)
        }
        Text {
            id: incomplete
            objectName: "sidebarIncomplete"
            visible: sidebar.hasOverview && text !== ""
            Layout.fillWidth: true
            text: sidebar.overview.incomplete
            wrapMode: Text.WordWrap
            font.pixelSize: 11
            color: AppColors.warningAmber
            HoverHandler { id: incompleteHover }
            ToolTip.visible: incompleteHover.hovered
            ToolTip.delay: 600
            ToolTip.text: "Folders that could not be read completely are never treated as redundant."
        }
        UnreadLink {
            objectName: "sidebarUnread"
            Layout.fillWidth: true
            text: sidebar.overview.unread
            help: qsTr("List what is not in this scan, and why")
            onClicked: sidebar.unreadRequested()
        }
        Item { Layout.fillHeight: true }
        Text {
            objectName: "sidebarRule"
            Layout.fillWidth: true
            text: "A copy can be deleted only while another copy of the same content stays completely untouched: not selected, not inside a selected folder, with nothing selected inside it."
            wrapMode: Text.WordWrap
            font.pixelSize: 11
            color: AppColors.primary(sidebar.dark, 0.35)
        }
    }
}
