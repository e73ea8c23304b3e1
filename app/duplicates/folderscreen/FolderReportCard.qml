// The outcome of the last folder delete, in one summary line with the first
// failure below it, until the user dismisses it; a tick only for a delete
// that removed something and where nothing failed.
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Orvia.platform
import Kelvaro

Item {
    id: report

    required property DeleteRun run

    readonly property deleteReportFace face: run.report
    readonly property color tint: face.success ? AppColors.successGreen : AppColors.warningAmber
    readonly property bool dark: report.Environment.colorScheme === "dark"

    implicitHeight: card.implicitHeight + 20

    ScreenCard {
        id: card
        objectName: "reportCard"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: 10
        tint: report.tint
        padding: 10
        implicitHeight: content.implicitHeight + 20

        RowLayout {
            id: content
            width: card.width - 20
            spacing: 8
            SymbolImage {
                Layout.alignment: Qt.AlignTop
                name: report.face.success ? "checkmark.circle" : "exclamationmark.triangle"
                size: 14
                color: report.tint
            }
            ColumnLayout {
                Layout.fillWidth: true
                spacing: 2
                Text {
                    objectName: "reportSummary"
                    Layout.fillWidth: true
                    text: report.face.text
                    wrapMode: Text.WordWrap
                    font.pixelSize: 12
                    color: AppColors.primary(report.dark, 0.9)
                }
                Text {
                    objectName: "reportFailure"
                    visible: report.face.firstFailure !== ""
                    Layout.fillWidth: true
                    text: report.face.firstFailure
                    textFormat: Text.PlainText
                    wrapMode: Text.WrapAnywhere
                    maximumLineCount: 2
                    elide: Text.ElideRight
                    font.pixelSize: 11
                    font.family: "monospace"
                    color: AppColors.primary(report.dark, 0.55)
                }
            }
            AbstractButton {
                objectName: "dismissReport"
                Layout.alignment: Qt.AlignTop
                implicitWidth: 18
                implicitHeight: 18
                Accessible.name: "Dismiss"
                onClicked: report.run.dismissReport()
                contentItem: SymbolImage {
                    name: "xmark"
                    size: 10
                    color: AppColors.primary(report.dark, 0.55)
                }
                background: Item {}
            }
        }
    }
}
