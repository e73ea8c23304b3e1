// The Mandelbrot view at its home window, palette still.
import QtQuick
import Orvia

ThemedMandelbrot {
    animatePalette: false
}
