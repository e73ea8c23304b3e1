// Catalogue preview: a treemap of the flat sample list on the panel
// colour, as the bubbles are: its white labels stay readable in the light
// scheme too, where the tiles' colours come out pale on a light stage.
import QtQuick
import Orvia.instruments
import Orvia.spacemap
import Orvia.spacemap.previews

Rectangle {
    width: 600
    height: 200
    color: InstrumentTokens.panel

    ThemedTreemap {
        anchors.fill: parent
        anchors.margins: 8
        items: SpaceMapSamples.flatList()
    }
}
