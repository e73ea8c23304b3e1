// Catalogue preview: the Sierpinski view from its home window, at 0.6 field pixels
// per point, palette Fire flowing.
import QtQuick
import Orvia

FractalPreview {
    width: 832
    height: 192

    ThemedSierpinski {
        anchors.fill: parent
        renderScale: 0.6
        palette: "Fire"
        colorDensity: 2.5
        animatePalette: true
    }
}
