// Catalogue preview: the Julia view from its home window, at 0.6 field pixels
// per point, palette Violet flowing.
import QtQuick
import Orvia.fractals

FractalPreview {
    width: 804  // the widest row's stage less its padding of 14 each side
    height: 192

    ThemedJulia {
        anchors.fill: parent
        renderScale: 0.6
        palette: "Violet"
        colorDensity: 12
        animatePalette: true
    }
}
