// The application's label-and-value readout for a screen's prominent
// figures: the kit's LED readout with the four values passed through.
import QtQuick
import Orvia.instruments

Item {
    id: strip

    // Left-hand text of the readout.
    required property string label
    // Right-hand text of the readout.
    required property string value
    // LED colour.
    required property color tint
    // Font size in points.
    required property real size

    implicitWidth: readout.implicitWidth
    implicitHeight: readout.implicitHeight

    InstrumentReadout {
        id: readout
        anchors.fill: parent
        label: strip.label
        value: strip.value
        tint: strip.tint
        size: strip.size
    }
}
