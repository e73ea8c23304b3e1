// The scene of a picked screensaver (OrviaScreensaver.Knot, .Attractor or
// .Lissajous) in a tint, its level clamped to 0…1: the knot with p 2 and q 3,
// the attractor with 5000 points. Fills the space it is given.
import QtQuick
import Orvia.ambient

Item {
    id: saver

    // Default OrviaScreensaver.Knot.
    property int scene: OrviaScreensaver.Knot
    // Default the platform's cyan.
    property color tint: "#64D2FF"
    // Any number; drawn clamped to 0…1. Default 0.3.
    property real level: 0.3
    readonly property real drawnLevel: Screensavers.clampedLevel(level)

    TorusKnotView {
        anchors.fill: parent
        visible: saver.scene === OrviaScreensaver.Knot
        tint: saver.tint
        level: saver.drawnLevel
        p: 2
        q: 3
    }
    CliffordAttractorView {
        anchors.fill: parent
        visible: saver.scene === OrviaScreensaver.Attractor
        tint: saver.tint
        level: saver.drawnLevel
        points: 5000
    }
    LissajousView {
        anchors.fill: parent
        visible: saver.scene === OrviaScreensaver.Lissajous
        tint: saver.tint
        level: saver.drawnLevel
    }
}
