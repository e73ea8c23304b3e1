// Seahorse Valley with the read-out of the point under a resting pointer.
import QtQuick
import Orvia

ThemedMandelbrot {
    id: view

    function rest() {
        view.hoverAt(view.width * 0.62, view.height * 0.41)
    }

    animatePalette: false
    palette: "Fire"
    Component.onCompleted: view.applyPreset("Seahorse Valley")
    onWidthChanged: view.rest()
    onHeightChanged: view.rest()
}
