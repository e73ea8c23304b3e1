// The Sierpinski view at its home window, the read-out at the centroid.
import QtQuick
import Orvia

ThemedSierpinski {
    id: view

    function rest() {
        view.hoverAt(view.width / 2, view.height / 2)
    }

    animatePalette: false
    onWidthChanged: view.rest()
    onHeightChanged: view.rest()
}
