// Catalogue preview: the instrument card sample, padded.
import QtQuick

Item {
    width: 420
    height: 190
    InstrumentCardSample { anchors.centerIn: parent }
}
