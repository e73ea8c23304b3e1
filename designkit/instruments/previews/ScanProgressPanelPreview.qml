// Catalogue preview: a panel reading files at 41% with a stall warning, on
// the raised panel colour.
import QtQuick
import Orvia.platform
import Orvia.instruments

Rectangle {
    width: 480
    height: 200
    color: InstrumentTokens.panelRaised
    // The panel is dark in both schemes, so its texts are the dark scheme's.
    Environment.colorScheme: "dark"

    ScanProgressPanel {
        anchors.fill: parent
        anchors.margins: 16
        title: "Reading files\u2026"
        detail: "12.4 GB of 30.1 GB read"
        counterLabel: "Files"
        counterValue: "68,354"
        tint: InstrumentTokens.green
        fraction: 0.41
        stallNote: "Still on ~/Cloud/Documents after 8 s \u2014 the cloud drive may be downloading it."
        stallIsWarning: true
    }
}
