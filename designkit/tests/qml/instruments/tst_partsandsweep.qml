// The parts bar lights stretches by part, and the sweep meter shows a
// fraction or sweeps, resting in the middle under reduce motion.
import QtQuick
import QtTest
import Orvia
import "../looks.js" as Looks

TestCase {
    name: "PartsAndSweep"
    when: windowShown
    visible: true
    width: 400
    height: 120

    SegmentPartsBar {
        id: bar
        width: 380; height: 12
        segments: 90
        parts: [
            { id: "a", fraction: 0.412, color: "magenta" }, { id: "b", fraction: 0.188, color: "lime" },
            { id: "c", fraction: 0.096, color: "cyan" }, { id: "d", fraction: 0.061, color: "orange" },
            { id: "e", fraction: 0.023, color: "white" }, { id: "f", fraction: 0.04, color: "gray" },
        ]
    }
    SegmentSweepMeter { id: sweep; y: 30; width: 380; height: 16 }
    SegmentSweepMeter { id: known; y: 60; width: 380; height: 16; fraction: 0.4 }

    function cleanup() {
        Appearance.preferredScheme = ""
        Appearance.increasedContrast = false
        Appearance.reduceMotion = false
    }

    function test_parts_data() { return Looks.all() }
    function test_parts(data) {
        Appearance.preferredScheme = data.scheme
        Appearance.increasedContrast = data.increased
        const cells = bar.cells
        compare(cells[36], 0)
        compare(cells[37], 1)
        compare(cells[73], 5)
        compare(cells[74], -1)
        compare(bar.unlitOpacity, data.increased ? 0.3 : 0.14)
        bar.segments = -5
        compare(bar.segments, 1)
        bar.segments = 90
        waitForRendering(bar)
    }

    function test_sweep() {
        verify(sweep.sweeping)
        const cells = sweep.children[1]
        cells.clock = 100
        compare(cells.lit, 8)
        Appearance.reduceMotion = true
        compare(cells.lit, 16)
        compare(cells.Accessible.name, "Working")
        verify(!known.sweeping)
        compare(known.children[0].label, "Progress")
        compare(known.children[0].litCount, 13)
        waitForRendering(sweep)
    }
}
