// Catalogue preview: the sample volume by category, "Code" selected. The
// file counts are tertiary small print: readable text raises them to a
// readable grey in the light scheme.
import QtQuick
import Orvia.theme
import Orvia.instruments
import Orvia.instruments.previews

Item {
    width: 420
    height: 220
    ReadableText.enabled: true

    CategoryShareList {
        anchors.fill: parent
        anchors.margins: 16
        items: InstrumentSamples.categoryShareSample()
        selectedID: "Code"
        segments: 30
    }
}
