// The screensaver half way into the Seahorse Valley dive.
import QtQuick
import Orvia

FractalAmbient {
    fixedTime: 22.5
    renderScale: 0.25
}
