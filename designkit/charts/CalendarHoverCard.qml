// The calendar's hover card: the day's title over its lines, on a small
// rounded control-background card with a hairline and a soft shadow.
pragma ComponentBehavior: Bound
import QtQuick
import Orvia.theme
import Orvia.charts

Item {
    id: card

    // Default "".
    property string title: ""
    // Default none.
    property var lines: []
    // Default false.
    property bool dark: false

    implicitWidth: content.implicitWidth + 16
    implicitHeight: content.implicitHeight + 12
    width: implicitWidth
    height: implicitHeight

    Rectangle {
        anchors.fill: parent
        anchors.topMargin: 2
        radius: 6
        color: Qt.rgba(0, 0, 0, 0.15)
        opacity: 0.6
    }
    Rectangle {
        anchors.fill: parent
        radius: 6
        color: Charts.controlBackground(card.dark)
        border.width: 0.5
        border.color: AppTheme.separator
    }
    Column {
        id: content
        x: 8
        y: 6
        spacing: 3
        Text {
            text: card.title
            textFormat: Text.PlainText
            font.pixelSize: 11
            font.weight: Font.DemiBold
            color: card.ForegroundStyle.primary
        }
        Repeater {
            model: card.lines
            Text {
                required property var modelData
                text: String(modelData)
                textFormat: Text.PlainText
                font.pixelSize: 10
                color: card.ForegroundStyle.secondary
            }
        }
    }
}
