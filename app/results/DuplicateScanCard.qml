// The Results page's summary of the last duplicate scan.
import QtQuick
import QtQuick.Layouts
import Orvia
import Kelvaro

ResultsCard {
    id: card

    required property ResultsOverviewModel overview
    readonly property var texts: overview.duplicateCard
    readonly property color primary: dark ? Qt.rgba(1, 1, 1, 0.85) : Qt.rgba(0, 0, 0, 0.85)
    readonly property color secondary: dark ? Qt.rgba(1, 1, 1, 0.55) : Qt.rgba(0, 0, 0, 0.5)

    tint: "#ff942e"
    symbol: "circle.circle"
    title: "Duplicates"
    trailing: texts.date ?? ""

    Text {
        visible: card.texts.body === "running"
        text: "A duplicate scan is running."
        font.pixelSize: 13
        color: card.primary
    }
    Text {
        visible: card.texts.body === "none"
        text: "No duplicate scan yet."
        font.pixelSize: 13
        color: card.secondary
    }
    PillButton {
        visible: card.texts.body !== "shown"
        text: card.texts.body === "running" ? "Open Duplicates" : "Find Duplicates"
        prominent: true
        onClicked: card.overview.openTab("duplicates")
    }

    RowLayout {
        visible: card.texts.body === "shown"
        spacing: 8

        InstrumentReadout {
            size: 14
            label: "Reclaim"
            value: card.texts.reclaim ?? ""
            tint: "#4de659"
        }
        InstrumentReadout {
            size: 14
            label: "Groups"
            value: card.texts.groups ?? ""
            tint: "#ff942e"
        }
    }
    Text {
        visible: card.texts.body === "shown"
        Layout.fillWidth: true
        text: card.texts.finding ?? ""
        wrapMode: Text.Wrap
        font.pixelSize: 13
        color: card.primary
    }
    Text {
        visible: card.texts.body === "shown" && text !== ""
        Layout.fillWidth: true
        text: card.texts.folders ?? ""
        wrapMode: Text.Wrap
        font.pixelSize: 12
        color: card.secondary
    }
    Text {
        visible: card.texts.body === "shown" && text !== ""
        Layout.fillWidth: true
        text: card.texts.removed ?? ""
        wrapMode: Text.Wrap
        font.pixelSize: 12
        color: card.secondary
    }
    RowLayout {
        visible: card.texts.body === "shown"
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
