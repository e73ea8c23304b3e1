// The proportional scale's steps and their grid snapping.
#include "designtokens.h"

#include <cmath>

namespace orvia {

double snapToGrid(double value) {
    // std::round rounds exact halves away from zero. The threshold looks at
    // the unsnapped value, so 7.9 lands on 8.0 through the quarter grid.
    if (value < 8) return std::round(value * 4) / 4;
    return std::round(value * 2) / 2;
}

double ThemeScale::step(double n) const { return snapToGrid(base * std::pow(ratio, n / 2)); }
double ThemeScale::xs() const { return snapToGrid(base * std::pow(ratio, -1.5)); }
double ThemeScale::sm() const { return snapToGrid(base / ratio); }
double ThemeScale::md() const { return snapToGrid(base * std::pow(ratio, -0.5)); }
double ThemeScale::lg() const { return snapToGrid(base); }
double ThemeScale::xl() const { return snapToGrid(base * std::sqrt(ratio)); }
double ThemeScale::xxl() const { return snapToGrid(base * ratio); }

}  // namespace orvia
