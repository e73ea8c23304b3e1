// The two geometric cores of the space map: circle packing (the front-chain
// algorithm, deterministic, circles taken in the given order) and the
// squarified treemap split of one rectangle.
#pragma once

#include "spacerect.h"

#include <vector>

namespace orvia::spacemap {

struct Circle {
    double x = 0;
    double y = 0;
    double r = 0;
    bool operator==(const Circle&) const = default;
};

struct Packing {
    std::vector<Circle> circles;  // in input order
    double radius = 0;            // enclosing radius
};

// Places circles of the given radii side by side without overlap around
// the origin and centres the heap on its bounding box. Negative and NaN
// radii count as 0. Bounded work: past 8 n^2 + 1000 attempts the remaining
// circles go to a row.
Packing pack(const std::vector<double>& radii);

// One rectangle per value, in order, covering `in` in proportion to the
// values (negative and NaN count as 0), squarified row by row.
std::vector<Rect> squarify(const std::vector<double>& values, const Rect& in);

}  // namespace orvia::spacemap
