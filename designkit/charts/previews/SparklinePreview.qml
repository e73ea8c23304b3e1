// Catalogue preview: a teal trend line in a 220 × 44 box.
import QtQuick
import Orvia.platform
import Orvia.charts

Item {
    id: preview
    width: 220
    height: 44

    ThemedSparkline {
        anchors.fill: parent
        values: [3, 5, 4, 8, 6, 9, 7, 11]
        lineColor: Charts.systemColor("teal", preview.Environment.colorScheme === "dark")
        lineWidth: 1.5
    }
}
