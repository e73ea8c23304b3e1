// Catalogue preview: the instrument card sample, padded.
import QtQuick
import Orvia.catalogue

Item {
    width: 420
    height: 190
    InstrumentCardSample { anchors.centerIn: parent }
}
