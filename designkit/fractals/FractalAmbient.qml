// The self-driving fractal screensaver: dives through the given targets (or
// its kind's own) with an exponential zoom while the palette flows, fading through black
// between dives. Pass-through for clicks is the cover's business.
import QtQuick
import Orvia.platform
import Orvia.fractals

Rectangle {
    id: root

    // "mandelbrot" (default) or "sierpinski".
    property alias kind: canvas.kind
    // The dive targets, each {centerX, centerY, span, maxIterations} (the
    // centre as numbers or decimal texts); unset, the kind's own targets.
    property alias dives: canvas.dives
    // Seconds per dive (at least 4; default 45).
    property alias diveDuration: canvas.diveDuration
    // Field pixels per point (default 0.5).
    property alias renderScale: canvas.renderScale
    // A curated palette name (default "Spectrum").
    property alias palette: canvas.palette
    // Seconds per palette cycle (at least 2; default 16).
    property alias palettePeriod: canvas.palettePeriod
    // Freezes the dive and the palette (default false).
    property alias paused: canvas.paused
    // A fixed moment instead of the clock, for stills (default -1: the clock).
    property alias fixedTime: canvas.fixedTime

    color: "black"

    FractalAmbientCanvas {
        id: canvas
        anchors.fill: parent
        renderScale: 0.5
        palette: "Spectrum"
        opacity: canvas.diveOpacity
        dark: root.Environment.colorScheme !== "light"
    }
}
