// Raw values and titles of the fractal kinds.
#include "fractalkind.h"

namespace orvia {

QString fractalKindText(FractalKind kind) {
    return kind == FractalKind::Sierpinski ? QStringLiteral("sierpinski") : QStringLiteral("mandelbrot");
}

std::optional<FractalKind> fractalKindFromText(QStringView text) {
    if (text == u"mandelbrot") return FractalKind::Mandelbrot;
    if (text == u"sierpinski") return FractalKind::Sierpinski;
    return std::nullopt;
}

QString fractalKindTitle(FractalKind kind) {
    return kind == FractalKind::Sierpinski ? QStringLiteral("Sierpinski") : QStringLiteral("Mandelbrot");
}

}  // namespace orvia
