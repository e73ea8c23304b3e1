// Catalogue preview: a treemap of the flat sample list.
import QtQuick
import Orvia.spacemap

Item {
    width: 600
    height: 200

    ThemedTreemap {
        anchors.fill: parent
        anchors.margins: 8
        items: SpaceMapSamples.flatList()
    }
}
