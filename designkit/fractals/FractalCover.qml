// Drapes the fractal screensaver over the content below while `active`
// holds (an idle or unfocused window); clicks pass through to the content.
// The cover fades in and out over 0.5 s and drops its engines when hidden.
// No bound component behaviour here: Qt 6.4's Loader cannot make a bound
// inline component (it makes it in a context of its own), so the loaded
// screensaver takes the cover's settings through bindings from outside.
import QtQuick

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

    // The screensaver (and its engines) exists only while the cover shows.
    Loader {
        id: loader
        anchors.fill: parent
        active: cover.visible
        sourceComponent: FractalAmbient {
            diveDuration: 45
            palettePeriod: 16
        }
    }
    Binding {
        target: loader.item
        property: "kind"
        value: cover.kind
    }
    Binding {
        target: loader.item
        property: "palette"
        value: cover.palette
    }
    Binding {
        target: loader.item
        property: "renderScale"
        value: cover.renderScale
    }
}
