/*
 * Rounds a text's natural width up to a whole pixel, tolerating rounding noise.
 */
#include "textfit.h"

#include <cmath>

namespace kelvaro::app {

double wholeTextWidth(double implicitWidth) {
    if (!(implicitWidth > 0) || !std::isfinite(implicitWidth)) return 0;
    return std::ceil(implicitWidth - 0.001);
}

}  // namespace kelvaro::app
