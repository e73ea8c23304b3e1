// The Results page's summary of the last disk-space scan.
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Orvia
import Kelvaro

ResultsCard {
    id: card

    required property ResultsOverviewModel overview
    readonly property var texts: overview.diskCard
    readonly property color primary: dark ? Qt.rgba(1, 1, 1, 0.85) : Qt.rgba(0, 0, 0, 0.85)
    readonly property color secondary: dark ? Qt.rgba(1, 1, 1, 0.55) : Qt.rgba(0, 0, 0, 0.5)

    tint: "#38d6f5"
    symbol: "chart.pie"
    title: "Disk Space"
    trailing: texts.date ?? ""

    Text {
        visible: card.texts.body === "running"
        text: "A disk-space scan is running."
        font.pixelSize: 13
        color: card.primary
    }
    Text {
        visible: card.texts.body === "none"
        text: "No disk-space scan yet."
        font.pixelSize: 13
        color: card.secondary
    }

    RowLayout {
        visible: card.texts.body === "shown"
        spacing: 8

        InstrumentReadout {
            size: 14
            label: "Used"
            value: card.texts.used ?? ""
            tint: "#ff942e"
        }
        InstrumentReadout {
            size: 14
            label: "Free"
            value: card.texts.free ?? ""
            tint: "#4de659"
        }
    }
    Text {
        visible: card.texts.body === "shown"
        Layout.fillWidth: true
        text: card.texts.measure ?? ""
        wrapMode: Text.Wrap
        font.pixelSize: 13
        color: card.primary
    }

    ColumnLayout {
        visible: card.texts.body === "shown" && (card.texts.suggestionsTotal ?? "") !== ""
        Layout.fillWidth: true
        spacing: 6

        Text {
            textFormat: Text.StyledText
            text: "<b><font color=\"#4de659\">" + (card.texts.suggestionsTotal ?? "") + "</font></b> can usually be removed:"
            font.pixelSize: 13
            color: card.primary
        }
        Repeater {
            model: card.texts.suggestions ?? []
            delegate: SuggestionRow {
                required property var modelData
                Layout.fillWidth: true
                label: modelData.label
                tint: modelData.color
                fraction: modelData.fraction
                bytes: modelData.bytes
                tooltip: modelData.tooltip
                onClicked: card.overview.openSuggestion(modelData.key)
            }
        }
    }

    Text {
        visible: card.texts.body === "shown" && text !== ""
        Layout.fillWidth: true
        text: card.texts.tray ?? ""
        wrapMode: Text.Wrap
        font.pixelSize: 13
        color: "#e84e4e"
    }
    PillButton {
        text: card.texts.button ?? "Open Disk Space"
        prominent: true
        onClicked: card.texts.body === "shown" ? card.overview.reviewCleanup() : card.overview.openTab("diskSpace")
    }
}
