// A progress bar for work whose total may not be counted yet: with a
// fraction, a segment meter in one colour; without one, a short lit block
// sweeping back and forth at 14 cells a second (resting in the middle under
// reduce motion). Fills the height its container gives.
import QtQuick
import Orvia.platform
import Orvia.instruments

Item {
    id: sweep

    // Progress 0...1; undefined (the default) while no total is known.
    property var fraction: undefined
    // Number of cells, at least 1. Default 32.
    property int segments: 32
    // Colour of lit cells and glow. Default the instrument green.
    property color color: InstrumentTokens.green

    readonly property bool sweeping: fraction === undefined || fraction === null
    readonly property int cellCount: Math.max(segments, 1)

    implicitHeight: 16

    SegmentMeter {
        id: meter
        anchors.fill: parent
        visible: !sweep.sweeping
        value: sweep.sweeping ? 0 : Number(sweep.fraction)
        segments: sweep.cellCount
        color: sweep.color
        gap: 3
        label: "Progress"
    }

    SweepSegments {
        id: cells
        anchors.fill: parent
        visible: sweep.sweeping
        segments: sweep.cellCount
        color: sweep.color
        parked: Appearance.reduceMotion
        Accessible.role: Accessible.ProgressBar
        Accessible.name: "Working"
        Component.onCompleted: tick()
    }

    Timer {
        interval: 80
        repeat: true
        running: sweep.sweeping && sweep.visible && !Appearance.reduceMotion
        onTriggered: cells.tick()
    }
}
