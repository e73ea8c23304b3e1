// Drapes the fractal screensaver over the content below while `active`
// holds (an idle or unfocused window); clicks pass through to the content.
// The cover fades in and out over 0.5 s and drops its engines when hidden.
pragma ComponentBehavior: Bound

import QtQuick
import Orvia

Item {
    id: cover

    // Whether the screensaver shows (default false).
    property bool active: false
    // "mandelbrot" (default) or "sierpinski".
    property string kind: "mandelbrot"
    // A curated palette name (default "Spectrum").
    property string palette: "Spectrum"
    // Field pixels per point (default 0.5).
    property real renderScale: 0.5

    anchors.fill: parent
    opacity: cover.active ? 1 : 0
    visible: opacity > 0

    Behavior on opacity {
        NumberAnimation {
            duration: 500
            easing.type: Easing.InOutQuad
        }
    }

    Loader {
        anchors.fill: parent
        active: cover.visible
        sourceComponent: FractalAmbient {
            kind: cover.kind
            diveDuration: 45
            palettePeriod: 16
            palette: cover.palette
            renderScale: cover.renderScale
        }
    }
}
