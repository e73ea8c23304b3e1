// The Results page's summary of the last duplicate scan.
import QtQuick
import QtQuick.Layouts
import Orvia.instruments
import Kelvaro.Widgets
import Kelvaro.Results

ScreenCard {
    id: card

    required property ResultsOverviewModel overview
    readonly property duplicateCardFace texts: card.overview.duplicateCard
    readonly property color primary: AppColors.primary(card.dark, 0.85)
    readonly property color secondary: AppColors.primary(card.dark, 0.55)

    tint: InstrumentTokens.orange
    padding: 14

    ColumnLayout {
        width: parent.width
        spacing: 10

        CardHeader {
            Layout.fillWidth: true
            symbol: "circle.circle"
            title: "Duplicates"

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
        PillButton {
            visible: text !== ""
            text: card.texts.button
            prominent: true
            onClicked: card.overview.openTab("duplicates")
        }

        Row {
            visible: card.texts.state === "shown"
            spacing: 8

            LCDStrip {
                label: "Reclaim"
                value: card.texts.reclaim
                tint: InstrumentTokens.green
                size: 14
            }
            LCDStrip {
                label: "Groups"
                value: card.texts.groups
                tint: InstrumentTokens.orange
                size: 14
            }
        }
        Text {
            visible: card.texts.state === "shown"
            Layout.fillWidth: true
            text: card.texts.finding
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font.pixelSize: 13
            color: card.primary
        }
        Text {
            visible: card.texts.state === "shown" && text !== ""
            Layout.fillWidth: true
            text: card.texts.folders
            wrapMode: Text.Wrap
            font.pixelSize: 12
            color: card.secondary
        }
        Text {
            visible: card.texts.state === "shown" && text !== ""
            Layout.fillWidth: true
            text: card.texts.removed
            wrapMode: Text.Wrap
            font.pixelSize: 12
            color: card.secondary
        }
        // The second button goes below the first where the card is too
        // narrow for both side by side.
        Flow {
            visible: card.texts.state === "shown"
            Layout.fillWidth: true
            spacing: 8

            PillButton {
                text: "Review in Duplicates"
                prominent: true
                onClicked: card.overview.openTab("duplicates")
            }
            PillButton {
                text: "Scan These Folders Again"
                onClicked: card.overview.scanAgain()
            }
        }
    }
}
