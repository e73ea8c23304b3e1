// Catalogue preview: packed bubbles of the flat sample list on the panel
// colour.
import QtQuick
import Orvia.instruments
import Orvia.spacemap
import Orvia.spacemap.previews

Rectangle {
    width: 600
    height: 240
    color: InstrumentTokens.panel

    ThemedPackedBubbles {
        anchors.fill: parent
        anchors.margins: 8
        items: SpaceMapSamples.flatList()
    }
}
