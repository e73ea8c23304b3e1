// The Mandelbrot-only form of the fractal screensaver.
import QtQuick
import Orvia

FractalAmbient {
    kind: "mandelbrot"
}
