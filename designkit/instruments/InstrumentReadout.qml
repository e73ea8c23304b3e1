// The hero number of an instrument: a label and a value as a dot-matrix LED
// strip over faint "8" ghosts, on a near-black plate with a tinted rim, a
// neon glow and an outer shadow in the tint. Increased contrast drops the
// ghosts, glow and shadow and strengthens the rim.
import QtQuick
import Orvia.instruments

Item {
    id: readout

    // Left-hand text, also the accessibility name. Default empty.
    property string label: ""
    // Right-hand text, also the accessibility value. Default empty.
    property string value: ""
    // LED colour. Default the instrument green.
    property color tint: InstrumentTokens.green
    // Font size in points. Default 22.
    property real size: 22

    // The face (for tests and hosts that measure it).
    readonly property ReadoutFace face: face

    implicitWidth: face.implicitWidth
    implicitHeight: face.implicitHeight

    Accessible.role: Accessible.StaticText
    Accessible.name: label
    Accessible.description: value

    SoftShadow {
        anchors.fill: face
        anchors.margins: -margin
        visible: !face.increasedContrast
        color: readout.tint
        opacity: 0.25
        blur: 6
        cornerRadius: 5
    }

    ReadoutFace {
        id: face
        anchors.fill: parent
        label: readout.label
        value: readout.value
        tint: readout.tint
        size: readout.size
        Accessible.ignored: true
    }
}
