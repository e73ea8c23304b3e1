// Catalogue preview: the sample volume's parts and the space used elsewhere
// on 90 cells, on the panel colour.
import QtQuick
import Orvia.instruments
import Orvia.instruments.previews

Rectangle {
    width: 420
    height: 80
    color: InstrumentTokens.panel

    SegmentPartsBar {
        anchors.centerIn: parent
        width: parent.width - 32
        height: 12
        segments: 90
        parts: InstrumentSamples.partsBarSample()
    }
}
