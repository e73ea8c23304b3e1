// Catalogue preview: a ramp meter with a peak and a cyan one, on black.
import QtQuick
import Orvia.instruments

Rectangle {
    width: 420
    height: 170
    color: Qt.rgba(0, 0, 0, 0.8)

    Column {
        anchors.centerIn: parent
        width: parent.width - 32
        spacing: 10
        SegmentMeter { width: parent.width; height: 14; value: 0.72; peak: 0.86; segments: 28; gap: 2; label: "Level" }
        SegmentMeter {
            width: parent.width; height: 14; value: 0.4; segments: 28; gap: 2; label: "Level"
            color: InstrumentTokens.named("cyan", true)
        }
    }
}
