// Catalogue preview: the Mandelbrot view from its home window, at 0.6 field pixels
// per point, palette Ocean flowing.
import QtQuick
import Orvia.fractals

FractalPreview {
    width: 804  // the widest row's stage less its padding of 14 each side
    height: 192

    ThemedMandelbrot {
        anchors.fill: parent
        renderScale: 0.6
        palette: "Ocean"
        colorDensity: 12
        animatePalette: true
    }
}
