// Catalogue preview: a selected "CPU" row and a "Memory" row.
import QtQuick
import Orvia.instruments

Item {
    width: 420
    height: 150

    Column {
        anchors.fill: parent
        anchors.margins: 8
        spacing: 4
        InstrumentListRow {
            width: parent.width
            title: "CPU"; systemImage: "cpu"
            primary: "8 logical processors"; secondary: "63.0%"
            values: [0.3, 0.5, 0.45, 0.7, 0.62, 0.8, 0.6, 0.66]
            tint: InstrumentTokens.named("green", true)
            selected: true
        }
        InstrumentListRow {
            width: parent.width
            title: "Memory"; systemImage: "memorychip"
            primary: "18.0 GB / 24.0 GB"; secondary: "75.0%"
            values: [0.7, 0.72, 0.74, 0.73, 0.75, 0.76, 0.75, 0.75]
            tint: InstrumentTokens.named("pink", true)
        }
    }
}
