// Catalogue preview: the sample volume by category, "Code" selected.
import QtQuick
import Orvia.instruments
import Orvia.catalogue

Item {
    width: 420
    height: 220

    CategoryShareList {
        anchors.fill: parent
        anchors.margins: 16
        items: InstrumentSamples.categoryShareSample()
        selectedID: "Code"
        segments: 30
    }
}
