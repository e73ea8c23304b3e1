// Catalogue preview: paid, due and overdue shares with the legend, centred
// in a 150 × 150 frame.
import QtQuick
import Orvia.charts

Item {
    width: 150
    height: 150

    ThemedDonut {
        anchors.centerIn: parent
        slices: [Charts.item("Paid", 64), Charts.item("Due", 22), Charts.item("Overdue", 14)]
    }
}
