// The left column of the results: what the scan found (space in extra
// copies, scanned bytes, groups, copies, cloud-only files left out) above
// the facet panel.
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Orvia.platform
import Orvia.instruments
import Kelvaro

Item {
    id: sidebar

    required property DuplicateScanViewModel viewModel

    readonly property var overview: sidebar.viewModel.overview
    readonly property bool hasOverview: overview.bytesScanned !== undefined
    // What the rows show to reclaim, added up; 0 until the engine answered.
    readonly property real reclaim: Math.max(0, sidebar.viewModel.reclaimBytes)
    readonly property bool dark: sidebar.Environment.colorScheme === "dark"
    readonly property color secondary: AppColors.primary(dark, 0.55)

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 14
        spacing: 14

        ColumnLayout {
            objectName: "stats"
            Layout.fillWidth: true
            visible: sidebar.hasOverview
            spacing: 6
            LCDStrip {
                objectName: "reclaimTotal"
                label: "Reclaim"
                value: sidebar.viewModel.reclaimBytes < 0 ? "…" : Formatters.byteCount(sidebar.reclaim)
                tint: InstrumentTokens.green
                size: 14
            }
            SegmentMeter {
                objectName: "shareMeter"
                Layout.fillWidth: true
                Layout.preferredHeight: 10
                value: sidebar.reclaim / Math.max(1, sidebar.overview.bytesScanned ?? 0)
                segments: 24
                direction: Qt.Horizontal
                color: InstrumentTokens.green
                gap: 2
                label: "Share of the scanned bytes in extra copies"
            }
            Text {
                objectName: "scannedLine"
                Layout.fillWidth: true
                text: DuplicateTexts.scannedLine(sidebar.overview.bytesScanned ?? 0,
                                                 sidebar.overview.duplicateGroups ?? 0,
                                                 sidebar.overview.duplicateFiles ?? 0)
                wrapMode: Text.WordWrap
                font.pixelSize: 11
                color: sidebar.secondary
            }
            Text {
                objectName: "cloudOnlyLine"
                Layout.fillWidth: true
                visible: (sidebar.overview.datalessSkipped ?? 0) !== 0
                text: DuplicateTexts.cloudOnlyLine(sidebar.overview.datalessSkipped ?? 0,
                                                   sidebar.overview.datalessBytes ?? 0)
                wrapMode: Text.WordWrap
                font.pixelSize: 11
                color: AppColors.warningAmber
                HoverHandler { id: cloudHover }
                ToolTip.visible: cloudHover.hovered
                ToolTip.text: "Their content is in the cloud, not on this disk. Reading them would download them."
            }
            UnreadLink {
                objectName: "unreadLine"
                Layout.fillWidth: true
                text: DuplicateTexts.unreadLine(sidebar.overview.failedPaths ?? 0)
                help: qsTr("List what is not in this scan, and why")
                onClicked: sidebar.viewModel.openSkippedList()
            }
        }

        FacetList {
            Layout.fillWidth: true
            Layout.fillHeight: true
            viewModel: sidebar.viewModel
        }
    }
}
