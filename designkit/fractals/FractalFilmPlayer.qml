// Plays a recorded fractal film on black, stretched to the view; the palette
// keeps flowing while the film loops, and a loop-faded film passes through
// black at its ends.
import QtQuick
import Orvia.platform
import Orvia.fractals

Rectangle {
    id: root

    // The recorder that holds the film.
    property alias recorder: canvas.recorder
    // A curated palette name (default "Ocean").
    property alias palette: canvas.palette
    // Film frames per second, at least 1 (default 24).
    property alias playbackFPS: canvas.playbackFPS
    // Seconds per palette cycle; 0 stops the flow (default 8).
    property alias palettePeriod: canvas.palettePeriod
    property alias paused: canvas.paused
    // A fixed moment instead of the clock, for stills (default -1: the clock).
    property alias fixedTime: canvas.fixedTime

    color: "black"

    FilmPlayerCanvas {
        id: canvas
        anchors.fill: parent
        opacity: canvas.frameOpacity
        dark: root.Environment.colorScheme !== "light"
    }
}
