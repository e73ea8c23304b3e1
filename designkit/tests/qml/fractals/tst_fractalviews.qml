import QtQuick
import QtTest
import Orvia

// The zoomable views driven by real pointer input: the drag pans by the
// span per point, the wheel zooms about the pointer, hovering shows the
// read-out capsule, and each view renders its field at renderScale. (Double
// clicks are tested from C++: Qt Quick Test spaces its clicks further apart
// than the double-click interval, so a tap handler sees two single taps.)
Item {
    id: root
    width: 400
    height: 300

    ThemedMandelbrot {
        id: mandelbrot
        anchors.fill: parent
        animatePalette: false
    }

    ThemedSierpinski {
        id: sierpinski
        width: 200
        height: 150
        visible: false
        animatePalette: false
    }

    ThemedJulia {
        id: julia
        width: 120
        height: 80
        visible: false
        renderScale: 0.5
    }

    TestCase {
        name: "FractalViews"
        when: windowShown

        function init() {
            mandelbrot.applyPreset("Home")
            mandelbrot.renderScale = 1
        }

        // The smaller views lie over the Mandelbrot view's corner: hide them
        // again even when a test fails, or they take its pointer input.
        function cleanup() {
            sierpinski.visible = false
            julia.visible = false
        }

        function test_fieldFollowsRenderScale() {
            mandelbrot.renderScale = 0.6
            tryVerify(() => mandelbrot.fieldSize.width === 240 && mandelbrot.fieldSize.height === 180)
        }

        function test_dragPans() {
            mouseDrag(mandelbrot, 100, 150, 100, 0)
            compare(mandelbrot.centerX, -1.375)
            compare(mandelbrot.centerY, 0)
            compare(mandelbrot.span, 3.5)
        }

        function test_wheelZoomsAboutThePointer() {
            mouseMove(mandelbrot, 200, 150)
            mouseWheel(mandelbrot, 200, 150, 0, 120)
            fuzzyCompare(mandelbrot.span, 3.5 * Math.pow(1.0025, -8), 1e-12)
            compare(mandelbrot.centerX, -0.5)
        }

        function test_hoverShowsTheReadout() {
            mouseMove(mandelbrot, 200, 150)
            tryVerify(() => mandelbrot.framesShown > 0 && mandelbrot.readout.indexOf("-0.500000 + 0.000000i") === 0)
            verify(mandelbrot.hovered)
        }

        // The pointer at the middle of the view rests on the centroid, cut
        // away at the first level (above the zoom's base level).
        function test_sierpinskiReadout() {
            sierpinski.visible = true
            mouseMove(sierpinski, 100, 75)
            tryCompare(sierpinski, "readout", "0.5000, 0.2887 \u00b7 depth 0")
            verify(sierpinski.hovered)
        }

        function test_juliaRendersWithoutReadout() {
            julia.visible = true
            tryVerify(() => julia.framesShown > 0)
            compare(julia.fieldSize.width, 60)
            compare(julia.fieldSize.height, 40)
            julia.hoverAt(10, 10)
            compare(julia.readout, "")
        }
    }
}
