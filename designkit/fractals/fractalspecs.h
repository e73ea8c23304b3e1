// The catalogue entries of the fractal renderers, one list per component file.
#pragma once

#include "componentspec.h"

namespace orvia {

const QList<ComponentSpec>& mandelbrotSpecs();      // ThemedMandelbrot
const QList<ComponentSpec>& juliaSpecs();           // ThemedJulia
const QList<ComponentSpec>& sierpinskiSpecs();      // ThemedSierpinski
const QList<ComponentSpec>& fractalAmbientSpecs();  // FractalAmbient
const QList<ComponentSpec>& fractalFilmSpecs();     // FractalFilm · FractalFilmPlayer

}  // namespace orvia
