// Catalogue preview: Scanned, Used and Free beside an 82% fullness meter.
import QtQuick
import Orvia.platform
import Orvia.instruments

Rectangle {
    width: 640
    height: 90
    color: InstrumentTokens.panel
    // The panel is dark in both schemes, so its texts are the dark scheme's.
    Environment.colorScheme: "dark"

    CapacityReadouts {
        anchors.centerIn: parent
        readouts: [
            { label: "Scanned", value: "780 GB", tint: InstrumentTokens.green },
            { label: "Used", value: "820 GB", tint: InstrumentTokens.orange },
            { label: "Free", value: "180 GB", tint: InstrumentTokens.cyan },
        ]
        fullness: 0.82
        fullnessLabel: "Disk used"
        segments: 28
        readoutSize: 15
    }
}
