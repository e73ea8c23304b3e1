// The zoomable Julia view: drag to pan, pinch or double-click to zoom, scroll
// to zoom about the pointer.
// The host owns the window through centerX, centerY, span and maxIterations
// (or applyPreset); the picture follows the colour scheme in the environment.
import QtQuick
import Orvia.platform
import Orvia.fractals

JuliaCanvas {
    id: root

    dark: root.Environment.colorScheme !== "light"

    FractalInput {
        view: root
    }
}
