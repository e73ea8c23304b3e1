// The History section: the scanned size and the disk's use over the scans
// of the same folders, and the folders that grew or shrank since the
// previous scan (a click opens one on the map).
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Orvia.theme
import Orvia.instruments
import Kelvaro.Widgets
import Kelvaro.Diskspace

ScreenCard {
    id: panel

    required property DiskSpaceViewModel viewModel
    readonly property historyFace face: panel.viewModel.sections.historyView

    padding: 12
    implicitHeight: column.implicitHeight + 2 * padding

    ColumnLayout {
        id: column
        width: panel.width - 2 * panel.padding
        spacing: 8

        CardHeader {
            Layout.fillWidth: true
            symbol: "clock.arrow.circlepath"
            title: qsTr("History")
            Text {
                objectName: "scans"
                visible: panel.face.hasHistory
                text: panel.face.scans
                font.pixelSize: 11
                color: ForegroundStyle.secondary
            }
        }
        Text {
            objectName: "noHistory"
            visible: !panel.face.hasHistory
            text: qsTr("No history yet.")
            font.pixelSize: 12
            color: ForegroundStyle.secondary
        }

        Rectangle {
            objectName: "chart"
            Layout.fillWidth: true
            Layout.preferredHeight: 120
            visible: panel.face.hasHistory
            radius: 6
            color: Qt.rgba(0, 0, 0, 0.5)
            border.width: 1
            border.color: Qt.rgba(InstrumentTokens.green.r, InstrumentTokens.green.g, InstrumentTokens.green.b, 0.35)
            Accessible.role: Accessible.Chart
            Accessible.name: panel.face.chartLabel
            Accessible.description: panel.face.chartValue
            GlowTrace {
                anchors.fill: parent
                anchors.margins: 4
                series: panel.face.series
                rangeFrom: 0
                rangeTo: 1
                gridColumns: 8
                gridRows: 4
                showCaret: true
                Accessible.ignored: true
            }
        }
        Row {
            visible: panel.face.hasHistory
            spacing: 10
            DotLabel {
                objectName: "scannedLegend"
                text: panel.face.scannedLegend
                dotColor: InstrumentTokens.green
            }
            DotLabel {
                objectName: "usedLegend"
                text: panel.face.usedLegend
                dotColor: InstrumentTokens.orange
            }
        }

        Text {
            objectName: "firstScan"
            Layout.fillWidth: true
            visible: panel.face.hasHistory && !panel.face.hasPrevious
            text: qsTr("This is the first scan of these folders on this disk. Scan again later to see what changed.")
            wrapMode: Text.WordWrap
            font.pixelSize: 12
            color: ForegroundStyle.secondary
        }
        Text {
            objectName: "since"
            visible: panel.face.hasPrevious
            text: panel.face.since
            font.pixelSize: 11
            font.weight: Font.DemiBold
            color: ForegroundStyle.secondary
        }
        RowLayout {
            Layout.fillWidth: true
            visible: panel.face.hasPrevious
            spacing: 16
            HistoryChanges {
                objectName: "grew"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                Layout.alignment: Qt.AlignTop
                title: qsTr("Grew")
                tint: AppColors.dangerRed
                emptyText: qsTr("No folders grew.")
                changes: panel.face.growth
                onOpen: id => panel.viewModel.openCrumb(id)
            }
            HistoryChanges {
                objectName: "shrank"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                Layout.alignment: Qt.AlignTop
                title: qsTr("Shrank")
                tint: AppColors.successGreen
                emptyText: qsTr("No folders shrank.")
                changes: panel.face.shrink
                onOpen: id => panel.viewModel.openCrumb(id)
            }
        }
    }
}
