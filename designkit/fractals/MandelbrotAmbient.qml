// The Mandelbrot-only form of the fractal screensaver.
import QtQuick

FractalAmbient {
    kind: "mandelbrot"
}
