// The Results page's history of the scanned volume: its disk use over the
// recorded scans and the folders that grew most since the previous one.
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Orvia.instruments
import Kelvaro.Widgets
import Kelvaro.Results

ScreenCard {
    id: card

    required property ResultsOverviewModel overview
    readonly property historyCardFace texts: card.overview.historyCard
    readonly property color primary: AppColors.primary(card.dark, 0.85)
    readonly property color secondary: AppColors.primary(card.dark, 0.55)

    tint: InstrumentTokens.orange
    padding: 14

    ColumnLayout {
        width: parent.width
        spacing: 8

        CardHeader {
            Layout.fillWidth: true
            symbol: "clock.arrow.circlepath"
            title: card.texts.title
            count: card.texts.count
        }

        Text {
            text: card.texts.range
            font.pixelSize: 11
            color: card.secondary
        }

        Item {
            Layout.fillWidth: true
            Layout.preferredHeight: 118
            Accessible.role: Accessible.Graphic
            Accessible.name: card.texts.accessibleLabel
            Accessible.description: card.texts.accessibleValue

            Rectangle {
                anchors.fill: parent
                radius: 6
                color: Qt.rgba(0, 0, 0, 0.5)
            }
            GlowTrace {
                anchors.fill: parent
                anchors.margins: 4
                series: [{ name: "Disk used", values: card.texts.values, color: InstrumentTokens.orange }]
                rangeFrom: card.texts.lo
                rangeTo: card.texts.hi
                gridColumns: 16
                gridRows: 4
                showCaret: true
                Accessible.ignored: true
            }
            Rectangle {
                anchors.fill: parent
                radius: 6
                color: "transparent"
                border.width: 1
                border.color: AppColors.faded(InstrumentTokens.orange, 0.35)
            }
        }

        RowLayout {
            Layout.fillWidth: true

            Text {
                text: card.texts.firstDate
                font.pixelSize: 11
                color: card.secondary
            }
            Item {
                Layout.fillWidth: true
            }
            Text {
                text: card.texts.lastDate
                font.pixelSize: 11
                color: card.secondary
            }
        }

        Text {
            visible: text !== ""
            text: card.texts.growthTitle
            font.pixelSize: 13
            color: card.primary
        }
        // The rows sit in a Column, not in the layout itself: Qt 6.4's layouts can
        // lay out a row the Repeater has just deleted.
        Column {
            id: growthColumn
            Layout.fillWidth: true
            visible: growthRows.count > 0
            spacing: 8
            Repeater {
                id: growthRows
                model: card.texts.growth
                delegate: GrowthRow {
                    required property growthRowFace modelData
                    width: growthColumn.width
                    path: modelData.path
                    delta: modelData.delta
                    enabled: modelData.enabled
                    onClicked: card.overview.openGrowth(modelData.index)
                }
            }
        }
    }
}
