// Catalogue preview: the Sierpinski view from its home window, at 0.6 field pixels
// per point, palette Fire flowing.
import QtQuick
import Orvia.fractals

FractalPreview {
    width: 804  // the widest row's stage less its padding of 14 each side
    height: 192

    ThemedSierpinski {
        anchors.fill: parent
        renderScale: 0.6
        palette: "Fire"
        colorDensity: 2.5
        animatePalette: true
    }
}
