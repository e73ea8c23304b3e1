// `FractalKind`: which fractal a screensaver, a film or an export draws.
#pragma once

#include <QString>

#include <optional>

namespace orvia {

enum class FractalKind { Mandelbrot, Sierpinski };

QString fractalKindText(FractalKind kind);                         // "mandelbrot", "sierpinski"
std::optional<FractalKind> fractalKindFromText(QStringView text);  // exactly those two
QString fractalKindTitle(FractalKind kind);                        // "Mandelbrot", "Sierpinski"

}  // namespace orvia
