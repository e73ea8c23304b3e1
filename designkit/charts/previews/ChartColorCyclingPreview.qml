// Catalogue preview: a donut beside a bar list with chart colours cycling,
// centred with a margin so the ring keeps clear of the frame's edge.
import QtQuick
import Orvia.theme
import Orvia.charts

Item {
    implicitWidth: pair.implicitWidth + 32
    implicitHeight: pair.implicitHeight + 32

    Row {
        id: pair
        anchors.centerIn: parent
        spacing: 24
        ChartColorCycling.enabled: true

        ThemedDonut {
            anchors.verticalCenter: parent.verticalCenter
            slices: [Charts.item("A", 40), Charts.item("B", 30), Charts.item("C", 20), Charts.item("D", 10)]
            showLegend: false
        }
        ThemedBarList {
            anchors.verticalCenter: parent.verticalCenter
            width: 220
            items: [Charts.item("Alpha", 9), Charts.item("Beta", 6), Charts.item("Gamma", 4)]
            labelWidth: 60
            cycleSeed: 1
        }
    }
}
