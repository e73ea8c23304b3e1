// The Results page's history of the scanned volume: its disk use over the
// recorded scans and the folders that grew most since the previous one.
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Kelvaro

ResultsCard {
    id: card

    required property ResultsOverviewModel overview
    readonly property var texts: overview.historyCard
    readonly property color primary: dark ? Qt.rgba(1, 1, 1, 0.85) : Qt.rgba(0, 0, 0, 0.85)
    readonly property color secondary: dark ? Qt.rgba(1, 1, 1, 0.55) : Qt.rgba(0, 0, 0, 0.5)

    tint: "#ff942e"
    symbol: "clock.arrow.circlepath"
    title: texts.title ?? ""
    count: texts.count ?? ""
    spacing: 8

    Text {
        text: card.texts.range ?? ""
        font.pixelSize: 11
        color: card.secondary
    }

    Rectangle {
        Layout.fillWidth: true
        Layout.preferredHeight: 118
        radius: 6
        color: Qt.rgba(0, 0, 0, 0.5)
        border.width: 1
        border.color: Qt.rgba(1, 0.58, 0.18, 0.35)
        Accessible.role: Accessible.Graphic
        Accessible.name: card.texts.accessibleLabel ?? ""
        Accessible.description: card.texts.accessibleValue ?? ""

        TraceLine {
            anchors.fill: parent
            anchors.margins: 4
            values: card.texts.values ?? []
            lo: card.texts.lo ?? 0
            hi: card.texts.hi ?? 1
        }
    }

    RowLayout {
        Layout.fillWidth: true

        Text {
            text: card.texts.firstDate ?? ""
            font.pixelSize: 11
            color: card.secondary
        }
        Item {
            Layout.fillWidth: true
        }
        Text {
            text: card.texts.lastDate ?? ""
            font.pixelSize: 11
            color: card.secondary
        }
    }

    Text {
        visible: text !== ""
        text: card.texts.growthTitle ?? ""
        font.pixelSize: 13
        color: card.primary
    }
    Repeater {
        model: card.texts.growth ?? []
        delegate: AbstractButton {
            id: growthRow
            required property var modelData
            Layout.fillWidth: true
            implicitHeight: 18
            enabled: modelData.enabled
            hoverEnabled: true
            ToolTip.visible: hovered
            ToolTip.text: "Open on the Disk Space map"
            ToolTip.delay: 600
            onClicked: card.overview.openGrowth(modelData.index)

            contentItem: RowLayout {
                Text {
                    Layout.fillWidth: true
                    text: growthRow.modelData.path
                    font.pixelSize: 11
                    font.family: "monospace"
                    elide: Text.ElideLeft
                    color: card.primary
                    opacity: growthRow.enabled ? 1 : 0.5
                }
                Text {
                    text: growthRow.modelData.delta
                    font.pixelSize: 12
                    color: "#e84e4e"
                }
            }
        }
    }
}
