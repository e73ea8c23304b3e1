import QtQuick
import QtTest
import Orvia

// The zoomable views driven by real pointer input: the drag pans by the
// span per point, the wheel zooms about the pointer, hovering shows the
// read-out capsule, and each view renders its field at renderScale.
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
        width: 201
        height: 151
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

        function test_doubleClickZooms() {
            mouseDoubleClickSequence(mandelbrot, 200, 150)
            fuzzyCompare(mandelbrot.span, 3.5 * 0.4, 1e-12)
        }

        function test_hoverShowsTheReadout() {
            mouseMove(mandelbrot, 200, 150)
            tryVerify(() => mandelbrot.framesShown > 0 && mandelbrot.readout.indexOf("-0.500000 + 0.000000i") === 0)
            verify(mandelbrot.hovered)
        }

        function test_sierpinskiReadout() {
            sierpinski.visible = true
            sierpinski.hoverAt(100.5, 75.5)
            tryCompare(sierpinski, "readout", "0.5000, 0.2887 \u00b7 depth 0")
            sierpinski.visible = false
        }

        function test_juliaRendersWithoutReadout() {
            julia.visible = true
            tryVerify(() => julia.framesShown > 0)
            compare(julia.fieldSize.width, 60)
            compare(julia.fieldSize.height, 40)
            julia.hoverAt(10, 10)
            compare(julia.readout, "")
            julia.visible = false
        }
    }
}
