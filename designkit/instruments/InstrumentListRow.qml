// A row of a master list, one monitored quantity: symbol, wide-face title,
// two short statistics and a live trace thumbnail; filled with the theme's
// accent when selected. The row takes no taps itself.
import QtQuick
import Orvia.platform
import Orvia.theme
import Orvia.instruments

Item {
    id: row

    property string title: ""
    property string systemImage: "gauge"
    // First and second statistic lines, plain text like the title. Default
    // empty.
    property string primary: ""
    property string secondary: ""
    // Samples of the trace, oldest first, and their range. Default none, 0...1.
    property var values: []
    property real rangeFrom: 0
    property real rangeTo: 1
    // Accent of symbol, trace and trace rim. Default the instrument green.
    property color tint: InstrumentTokens.green
    property bool selected: false

    readonly property bool increased: Environment.colorSchemeContrast === "increased"
    readonly property color textColor: selected ? "white" : ForegroundStyle.primary

    implicitWidth: 320
    implicitHeight: Math.max(texts.implicitHeight, 50) + 18

    Accessible.role: Accessible.Button
    Accessible.name: title + ", " + primary + ", " + secondary
    Accessible.selected: selected

    Rectangle {
        anchors.fill: parent
        radius: 8
        color: row.selected ? AppTheme.accent : "transparent"
    }

    SymbolImage {
        id: icon
        x: 12
        width: 26
        anchors.verticalCenter: parent.verticalCenter
        name: row.systemImage
        size: 15
        color: row.selected ? "white" : row.tint
    }

    Column {
        id: texts
        x: icon.x + icon.width + 12
        width: Math.max(0, thumb.x - 8 - x)
        anchors.verticalCenter: parent.verticalCenter
        spacing: 2
        Text {
            width: parent.width
            text: row.title
            textFormat: Text.PlainText
            font: InstrumentTokens.wideFace(17)
            elide: Text.ElideRight
            color: row.textColor
        }
        Text {
            width: parent.width
            text: row.primary
            textFormat: Text.PlainText
            font.pixelSize: 10
            elide: Text.ElideRight
            color: row.textColor
        }
        Text {
            width: parent.width
            text: row.secondary
            textFormat: Text.PlainText
            font.pixelSize: 10
            elide: Text.ElideRight
            color: row.textColor
        }
    }

    Rectangle {
        id: thumb
        anchors.right: parent.right
        anchors.rightMargin: 12
        anchors.verticalCenter: parent.verticalCenter
        width: 84
        height: 50
        radius: 4
        color: Qt.rgba(0, 0, 0, 0.55)
        border.width: 1
        border.color: Qt.rgba(row.tint.r, row.tint.g, row.tint.b, row.increased ? 0.9 : 0.6)
        Accessible.ignored: true

        GlowTrace {
            anchors.fill: parent
            anchors.margins: 3
            series: [{ name: "", values: row.values, color: row.tint }]
            rangeFrom: row.rangeFrom
            rangeTo: row.rangeTo
            gridColumns: 6
            gridRows: 3
            showCaret: true
        }
    }
}
