// The Results page's summary of the last disk-space scan.
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Orvia.instruments
import Kelvaro.Widgets
import Kelvaro.Results

ScreenCard {
    id: card

    required property ResultsOverviewModel overview
    readonly property diskCardFace texts: card.overview.diskCard
    readonly property color primary: AppColors.primary(card.dark, 0.85)
    readonly property color secondary: AppColors.primary(card.dark, 0.55)

    tint: InstrumentTokens.cyan
    padding: 14

    ColumnLayout {
        width: parent.width
        spacing: 10

        CardHeader {
            Layout.fillWidth: true
            symbol: "chart.pie"
            title: "Disk Space"

            Text {
                visible: text !== ""
                text: card.texts.date
                font.pixelSize: 11
                color: card.secondary
            }
        }

        Text {
            visible: card.texts.state === "running"
            text: card.texts.line
            font.pixelSize: 13
            color: card.primary
        }
        Text {
            visible: card.texts.state === "none"
            text: card.texts.line
            font.pixelSize: 13
            color: card.secondary
        }
        // Why the saved results could not be reopened.
        Text {
            objectName: "savedResultsNotice"
            visible: card.texts.state === "damaged"
            Layout.fillWidth: true
            text: card.texts.notice
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font.pixelSize: 13
            color: AppColors.warningAmber
        }

        Row {
            visible: card.texts.state === "shown"
            spacing: 8

            LCDStrip {
                label: "Used"
                value: card.texts.used
                tint: InstrumentTokens.orange
                size: 14
            }
            LCDStrip {
                label: "Free"
                value: card.texts.free
                tint: InstrumentTokens.green
                size: 14
            }
        }
        Text {
            visible: card.texts.state === "shown"
            Layout.fillWidth: true
            text: card.texts.measure
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font.pixelSize: 13
            color: card.primary
        }

        ColumnLayout {
            visible: card.texts.state === "shown" && card.texts.suggestionsTotal !== ""
            Layout.fillWidth: true
            spacing: 6

            Text {
                textFormat: Text.StyledText
                text: "<b><font color=\"" + InstrumentTokens.green + "\">" + card.texts.suggestionsTotal
                      + "</font></b> can usually be removed:"
                font.pixelSize: 13
                color: card.primary
            }
            // The rows sit in a Column, not in the layout itself: Qt 6.4's layouts can
            // lay out a row the Repeater has just deleted.
            Column {
                id: suggestionColumn
                Layout.fillWidth: true
                visible: suggestionRows.count > 0
                spacing: 6
                Repeater {
                    id: suggestionRows
                    model: card.texts.suggestions
                    delegate: SuggestionRow {
                        required property suggestionRowFace modelData
                        width: suggestionColumn.width
                        label: modelData.label
                        tint: modelData.color
                        fraction: modelData.fraction
                        bytes: modelData.bytes
                        tooltip: modelData.tooltip
                        onClicked: card.overview.openSuggestion(modelData.key)
                    }
                }
            }
        }

        Text {
            visible: card.texts.state === "shown" && text !== ""
            Layout.fillWidth: true
            text: card.texts.tray
            wrapMode: Text.Wrap
            font.pixelSize: 13
            color: AppColors.dangerRed
        }
        PillButton {
            text: card.texts.button
            prominent: true
            onClicked: card.overview.openDiskCard()
        }
    }
}
