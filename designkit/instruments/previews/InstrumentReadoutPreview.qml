// Catalogue preview: the "Reclaim" readout at size 22.
import QtQuick
import Orvia.instruments

Item {
    width: 420
    height: 170

    InstrumentReadout {
        anchors.centerIn: parent
        label: "Reclaim"
        value: "42.1 GB"
        tint: InstrumentTokens.named("green", true)
        size: 22
    }
}
