// A volume's headline numbers as instrument readouts beside a green-to-red
// fullness meter with "N% full" under it.
pragma ComponentBehavior: Bound
import QtQuick
import Orvia.theme
import Orvia.instruments

Row {
    id: capacity

    // The readouts in order: { label, value, tint } (the label is also the
    // identity). Default none.
    property var readouts: []
    // Fill level, 1 = full. Default 0.
    property real fullness: 0
    // Accessibility label of the fullness meter. Default "Disk used".
    property string fullnessLabel: "Disk used"
    // Cells of the fullness meter (at least 1). Default 28.
    property int segments: 28
    // Font size of each readout. Default 15.
    property real readoutSize: 15

    spacing: 10

    Repeater {
        model: capacity.readouts
        InstrumentReadout {
            required property var modelData
            // A readout being removed has no parent any more.
            anchors.verticalCenter: parent ? parent.verticalCenter : undefined
            label: modelData.label
            value: modelData.value
            tint: modelData.tint
            size: capacity.readoutSize
        }
    }

    Column {
        anchors.verticalCenter: parent.verticalCenter
        width: Math.max(140, implicitWidth)
        spacing: 3

        SegmentMeter {
            width: parent.width
            height: 12
            value: capacity.fullness
            segments: Math.max(capacity.segments, 1)
            gap: 2
            label: capacity.fullnessLabel
        }
        Text {
            text: InstrumentTexts.fullness(capacity.fullness)
            font.family: "monospace"
            font.pixelSize: 10
            color: ForegroundStyle.secondary
            Accessible.ignored: true
        }
    }
}
