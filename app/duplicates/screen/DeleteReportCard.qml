// The report of the last delete of files or folders, the same on both
// results pages: its sentences and the first failure below them, until the
// user dismisses it; a tick only for a delete that removed something and
// where nothing failed.
import QtQuick
import QtQuick.Layouts
import Orvia.platform
import Kelvaro.Widgets

ScreenCard {
    id: card

    required property DeleteRun run

    readonly property deleteReportFace report: card.run.report

    objectName: "reportCard"
    visible: card.report.shown
    tint: card.report.success ? AppColors.successGreen : AppColors.warningAmber
    padding: 10

    RowLayout {
        width: parent.width
        spacing: 8
        SymbolImage {
            Layout.alignment: Qt.AlignTop
            name: card.report.success ? "checkmark.circle" : "exclamationmark.triangle"
            size: 14
            color: card.tint
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 2
            Text {
                objectName: "reportText"
                Layout.fillWidth: true
                text: card.report.text
                wrapMode: Text.Wrap
                font.pixelSize: 12
                color: AppColors.primary(card.dark, 0.9)
            }
            Text {
                objectName: "reportFailure"
                Layout.fillWidth: true
                visible: text !== ""
                text: card.report.firstFailure
                textFormat: Text.PlainText
                elide: Text.ElideMiddle
                font.pixelSize: 11
                font.family: "monospace"
                color: AppColors.primary(card.dark, 0.55)
            }
        }
        DismissButton {
            objectName: "dismissReport"
            Accessible.name: "Dismiss report"
            onClicked: card.run.dismissReport()
        }
    }
}
