// The segment meter lights cells by rounding, keeps a peak cell, glows only
// without increased contrast, and survives any number it is given.
import QtQuick
import QtTest
import Orvia
import "../looks.js" as Looks

TestCase {
    name: "SegmentMeter"
    when: windowShown
    visible: true
    width: 320
    height: 200

    Rectangle { anchors.fill: parent; color: "black" }

    SegmentMeter {
        id: meter
        x: 10; y: 10
        width: 28 * 10 - 2
        height: 14
        value: 0.72
        peak: 0.86
        segments: 28
    }

    SegmentMeter {
        id: upright
        x: 10; y: 40
        width: 12
        height: 100
        direction: Qt.Vertical
        segments: 10
        value: 0.3
        color: "cyan"
    }

    function look(data) {
        Appearance.preferredScheme = data.scheme
        Appearance.increasedContrast = data.increased
    }

    function cleanup() {
        Appearance.preferredScheme = ""
        Appearance.increasedContrast = false
        meter.value = 0.72
        meter.peak = 0.86
        meter.segments = 28
    }

    // The centre of cell i of the horizontal meter, in its own coordinates.
    function cellCentre(i) { return Qt.point(i * 10 + 4, 7) }

    function test_cells_data() { return Looks.all() }
    function test_cells(data) {
        look(data)
        compare(meter.litCount, 20)
        compare(meter.peakIndex, 23)
        compare(meter.valueText, "72 percent")
        compare(meter.Accessible.name, "Level")
        compare(meter.Accessible.description, "72 percent")
        compare(meter.glowVisible, !data.increased)
        compare(meter.ghostOpacity, data.increased ? 0.32 : 0.16)
        waitForRendering(meter)
        const image = grabImage(meter)
        const lit = image.pixel(cellCentre(0).x, cellCentre(0).y)
        const ghost = image.pixel(cellCentre(21).x, cellCentre(21).y)
        const peak = image.pixel(cellCentre(23).x, cellCentre(23).y)
        // Lit cell 0 is the ramp's green; the peak cell is lit; ghosts dim.
        verify(lit.g > 0.8, "lit cell " + lit)
        verify(peak.r > 0.9, "peak cell " + peak)
        verify(ghost.r < (data.increased ? 0.45 : 0.25), "ghost cell " + ghost)
        verify(ghost.r > 0.05, "ghost visible " + ghost)
    }

    function test_verticalFillsFromTheBottom_data() { return Looks.all() }
    function test_verticalFillsFromTheBottom(data) {
        look(data)
        compare(upright.litCount, 3)
        waitForRendering(upright)
        const image = grabImage(upright)
        const bottom = image.pixel(6, 95)
        const top = image.pixel(6, 5)
        verify(bottom.b > 0.8 && bottom.g > 0.8, "bottom lit " + bottom)
        verify(top.b < 0.5, "top unlit " + top)
    }

    function test_badInput_data() {
        return [
            { tag: "NaN value", value: NaN, peak: undefined, lit: 0, peakIndex: -1 },
            { tag: "NaN peak", value: 0.5, peak: NaN, lit: 14, peakIndex: -1 },
            { tag: "+inf", value: Infinity, peak: Infinity, lit: 28, peakIndex: 27 },
            { tag: "-inf", value: -Infinity, peak: -Infinity, lit: 0, peakIndex: 0 },
            { tag: "huge", value: 1e300, peak: -1e300, lit: 28, peakIndex: 0 },
        ]
    }
    function test_badInput(data) {
        meter.value = data.value
        meter.peak = data.peak
        compare(meter.litCount, data.lit)
        compare(meter.peakIndex, data.peakIndex)
        waitForRendering(meter)
        verify(grabImage(meter) !== null)
    }

    function test_segmentsNeverBelowOne() {
        meter.segments = 0
        compare(meter.segments, 1)
        meter.segments = -5
        compare(meter.segments, 1)
        meter.value = 0.5
        compare(meter.litCount, 1)
    }
}
