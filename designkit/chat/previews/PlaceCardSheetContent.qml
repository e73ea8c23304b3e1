// The place card assembled from the mobile glass parts: a header row with
// two round buttons around the title, an action row and a stat strip. Only
// sample data; no action does anything.
import QtQuick
import Orvia.platform
import Orvia.theme
import Orvia.containers
import Orvia.mobile

Column {
    id: card

    readonly property bool dark: card.Environment.colorScheme === "dark"

    width: 368
    spacing: 14

    Item {
        width: parent.width
        height: Math.max(share.height, titles.implicitHeight)
        GlassCircleButton {
            id: share
            objectName: "shareButton"
            anchors.verticalCenter: parent.verticalCenter
            systemImage: "square.and.arrow.up"
            size: 40
        }
        Column {
            id: titles
            anchors.centerIn: parent
            spacing: 2
            Text {
                anchors.horizontalCenter: parent.horizontalCenter
                text: "Corvane La Ca\u00F1ada"
                textFormat: Text.PlainText
                font.pixelSize: TextStyles.title3
                font.weight: Font.Bold
                color: card.ForegroundStyle.primary
            }
            Text {
                anchors.horizontalCenter: parent.horizontalCenter
                text: "Electronics Store"
                textFormat: Text.PlainText
                font.pixelSize: TextStyles.subheadline
                color: card.ForegroundStyle.secondary
            }
        }
        GlassCircleButton {
            objectName: "closeButton"
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            systemImage: "xmark"
            size: 40
        }
    }
    GlassActionRow {
        objectName: "actions"
        width: parent.width
        tint: Containers.systemColor("blue", card.dark)
        actions: [
            { title: "Add Stop", systemImage: "plus", prominent: true, action: () => {} },
            { title: "Call", systemImage: "phone.fill", prominent: false, action: () => {} },
            { title: "Website", systemImage: "safari.fill", prominent: false, action: () => {} }
        ]
    }
    GlassStatStrip {
        objectName: "stats"
        width: parent.width
        stats: [
            { label: "Hours", value: "Open", valueColor: Containers.systemColor("green", card.dark) },
            { label: "Ratings", value: "91%", systemImage: "hand.thumbsup.fill" },
            { label: "Distance", value: "250 m" }
        ]
    }
}
