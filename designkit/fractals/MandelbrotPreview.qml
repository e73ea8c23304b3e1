// Catalogue preview: the Mandelbrot view from its home window, at 0.6 field pixels
// per point, palette Ocean flowing.
import QtQuick
import Orvia

FractalPreview {
    width: 832
    height: 192

    ThemedMandelbrot {
        anchors.fill: parent
        renderScale: 0.6
        palette: "Ocean"
        colorDensity: 12
        animatePalette: true
    }
}
