// The left column of the results: what the scan found (space in extra
// copies, scanned bytes, groups, copies, cloud-only files left out) above
// the facet panel.
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Orvia.platform
import Orvia.instruments
import Kelvaro.Widgets
import Kelvaro.Duplicates

Item {
    id: sidebar

    required property DuplicateScanViewModel viewModel

    readonly property duplicateOverviewFace overview: sidebar.viewModel.overview
    readonly property bool dark: sidebar.Environment.colorScheme === "dark"
    readonly property color secondary: AppColors.primary(dark, 0.55)

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 14
        spacing: 14

        ColumnLayout {
            objectName: "stats"
            Layout.fillWidth: true
            visible: sidebar.overview.shown
            spacing: 6
            LCDStrip {
                objectName: "reclaimTotal"
                label: "Reclaim"
                value: sidebar.overview.reclaimText
                tint: InstrumentTokens.green
                size: 14
            }
            SegmentMeter {
                objectName: "shareMeter"
                Layout.fillWidth: true
                Layout.preferredHeight: 10
                value: sidebar.overview.reclaimShare
                segments: 24
                direction: Qt.Horizontal
                color: InstrumentTokens.green
                gap: 2
                label: "Share of the scanned bytes in extra copies"
            }
            Text {
                objectName: "scannedLine"
                Layout.fillWidth: true
                text: sidebar.overview.scannedLine
                wrapMode: Text.WordWrap
                font.pixelSize: 11
                color: sidebar.secondary
            }
            Text {
                objectName: "cloudOnlyLine"
                Layout.fillWidth: true
                visible: text !== ""
                text: sidebar.overview.cloudOnlyLine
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
                text: sidebar.overview.unreadLine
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
