/*
 * Packs circles and splits rectangles for the space map. pack clamps the radii and sets the first
 * two circles tangent across the origin and the third tangent to both. Each later circle is placed
 * tangent to the front-chain link (a, b); if a nearby chain circle overlaps it, the chain is cut
 * short and the placement is retried. After each insertion, the link nearest the origin becomes
 * the next place, and enclose finally recentres the heap. squarify turns values into areas and
 * lays them in rows along the shorter side of the shrinking free rectangle, keeping each row's
 * worst aspect ratio from growing.
 */
#include "spacepacking.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace orvia::spacemap {
namespace {

// Both pack and squarify clamp through here; the single v > 0 test covers NaN because every
// comparison with NaN is false.
double nonNegative(double v) {
    return v > 0 ? v : 0.0;  // NaN and negatives are 0
}

// Puts c tangent to first circle f and second circle s.
void place(Circle& c, const Circle& f, const Circle& s) {
    // (dx, dy) points from s to f; c must end at distance s.r + c.r from s and f.r + c.r from f.
    const double dx = f.x - s.x;
    const double dy = f.y - s.y;
    const double d2 = dx * dx + dy * dy;
    // With no direction between coincident centres, or a NaN distance, c goes to the right of s on
    // its row.
    if (!(d2 > 0)) {
        c.x = s.x + c.r;
        c.y = s.y;
        return;
    }
    // a2 and b2 are the squared centre distances c needs from s and from f. Example: s at (0,0)
    // and f at (2,0), all radii 1, give a2 = b2 = 4 and take the else branch: t = 0.5 and h =
    // sqrt(0.75) = 0.866, so c lands at (1, 1.732), 2 from both.
    const double a2 = (s.r + c.r) * (s.r + c.r);
    const double b2 = (f.r + c.r) * (f.r + c.r);
    // t is the fraction along (dx, dy) where c's foot lands, and h is the offset along the
    // perpendicular (-dy, dx); the max with 0 keeps sqrt real when the circles cannot both be
    // reached. The work is measured from whichever of f and s needs the shorter distance.
    if (b2 < a2) {
        const double t = (d2 + b2 - a2) / (2 * d2);
        const double h = std::sqrt(std::max(0.0, b2 / d2 - t * t));
        c.x = f.x - t * dx - h * dy;
        c.y = f.y - t * dy + h * dx;
    } else {
        const double t = (d2 + a2 - b2) / (2 * d2);
        const double h = std::sqrt(std::max(0.0, a2 / d2 - t * t));
        c.x = s.x + t * dx - h * dy;
        c.y = s.y + t * dy + h * dx;
    }
}

// The 1e-6 slack lets exactly tangent circles pass, and a pair whose radii sum to no more than
// that never counts as overlapping.
bool overlaps(const Circle& j, const Circle& i) {
    const double d = j.r + i.r - 1e-6;
    const double dx = i.x - j.x;
    const double dy = i.y - j.y;
    return d > 0 && dx * dx + dy * dy < d * d;
}

// The point on pq at fraction p.r / (p.r + q.r) from p, which is the touching point of tangent
// circles; its squared distance from the origin ranks the link, lower meaning closer to the
// centre. A link of two zero radii scores 0.
double pairScore(const Circle& p, const Circle& q) {
    const double w = p.r + q.r;
    if (!(w > 0)) return 0;
    const double x = (p.x * q.r + q.x * p.r) / w;
    const double y = (p.y * q.r + q.y * p.r) / w;
    return x * x + y * y;
}

// Shifts every circle so the bounding-box centre becomes the origin and returns the largest r +
// centre distance. Example: r = 1 circles at x = -1 and x = 1 give a box from -2 to 2 and radius
// 2. pack calls this only with at least two circles.
double enclose(std::vector<Circle>& circles) {
    double minX = std::numeric_limits<double>::infinity();
    double maxX = -minX;
    double minY = minX;
    double maxY = -minX;
    for (const Circle& c : circles) {
        minX = std::min(minX, c.x - c.r);
        maxX = std::max(maxX, c.x + c.r);
        minY = std::min(minY, c.y - c.r);
        maxY = std::max(maxY, c.y + c.r);
    }
    const double cx = (minX + maxX) / 2;
    const double cy = (minY + maxY) / 2;
    double radius = 0;
    for (Circle& c : circles) {
        c.x -= cx;
        c.y -= cy;
        radius = std::max(radius, c.r + std::sqrt(c.x * c.x + c.y * c.y));
    }
    return radius;
}

}  // namespace

// Empty input gives an empty packing, and one circle stays at the origin with its own radius as
// the enclosing radius.
Packing pack(const std::vector<double>& radii) {
    const size_t n = radii.size();
    Packing out;
    out.circles.resize(n);
    for (size_t i = 0; i < n; ++i) out.circles[i].r = nonNegative(radii[i]);
    std::vector<Circle>& c = out.circles;
    if (n == 0) return out;
    if (n == 1) {
        out.radius = c[0].r;
        return out;
    }
    // The first two touch across the origin. Example: r0 = 1 and r1 = 2 put c0 at x = -2 and c1 at
    // x = 1, centres 3 apart.
    c[0].x = -c[1].r;
    c[1].x = c[0].r;
    if (n >= 3) {
        place(c[2], c[1], c[0]);
        // The front chain as a cyclic list of indices, with the score of
        // each link (p, next[p]): placed circles never move, so a link's
        // score holds until the link changes.
        std::vector<size_t> next(n, 0);
        std::vector<size_t> prev(n, 0);
        std::vector<double> score(n, 0);
        const auto link = [&](size_t p, size_t q) {
            next[p] = q;
            prev[q] = p;
            score[p] = pairScore(c[p], c[q]);
        };
        // The initial chain runs 0 → 1 → 2 → 0, and insertion starts at the link (0, 1).
        link(0, 1);
        link(1, 2);
        link(2, 0);
        size_t a = 0;
        size_t b = 1;
        // steps counts every placement attempt, retries included, across all circles; n = 10
        // allows 1800.
        const double limit = 8.0 * double(n) * double(n) + 1000.0;
        double steps = 0;
        for (size_t i = 3; i < n; ++i) {
            bool inserted = false;
            while (!inserted) {
                if (++steps > limit) {
                    // Give up packing: the rest goes to a row on the right.
                    double right = -std::numeric_limits<double>::infinity();
                    // right is the rightmost edge of the circles already placed; the rest follow
                    // it on y = 0, each touching the one before.
                    for (size_t k = 0; k < i; ++k) right = std::max(right, c[k].x + c[k].r);
                    for (size_t k = i; k < n; ++k) {
                        c[k].x = right + c[k].r;
                        c[k].y = 0;
                        right += 2 * c[k].r;
                    }
                    out.radius = enclose(c);
                    return out;
                }
                // Tentative spot tangent to a and b, checked below against the chain on both
                // sides.
                place(c[i], c[a], c[b]);
                // j walks forward from b and k backward from a; sj and sk add up the radii passed,
                // and the side that has covered less steps next, so both walks spread evenly.
                size_t j = next[b];
                size_t k = prev[a];
                double sj = c[b].r;
                double sk = c[a].r;
                bool retry = false;
                // The walk meets itself within one turn of the chain.
                for (size_t guard = 0; guard <= n; ++guard) {
                    if (sj <= sk) {
                        // An overlap ahead drops the chain circles between a and j from the front;
                        // b becomes j and the placement is redone.
                        if (overlaps(c[j], c[i])) {
                            link(a, j);
                            b = j;
                            retry = true;
                            break;
                        }
                        sj += c[j].r;
                        j = next[j];
                    } else {
                        // An overlap behind drops the circles between k and b; a becomes k.
                        if (overlaps(c[k], c[i])) {
                            link(k, b);
                            a = k;
                            retry = true;
                            break;
                        }
                        sk += c[k].r;
                        k = prev[k];
                    }
                    // The two walks have met, so every chain circle has been checked.
                    if (j == next[k]) break;
                }
                if (retry) continue;
                // i goes between a and b; both new links get fresh scores through link.
                link(i, b);
                link(a, i);
                // Scans the whole chain for the lowest-scoring link, which becomes the next (a,
                // b).
                double best = score[a];
                size_t bestA = a;
                for (size_t p = next[i]; p != i; p = next[p]) {
                    if (score[p] < best) {
                        best = score[p];
                        bestA = p;
                    }
                }
                a = bestA;
                b = next[a];
                inserted = true;
            }
        }
    }
    out.radius = enclose(c);
    return out;
}

// Returns n rectangles in value order. All are zero rectangles when the total is not positive or
// not finite, or when in is null or has no area.
std::vector<Rect> squarify(const std::vector<double>& values, const Rect& in) {
    const size_t n = values.size();
    std::vector<Rect> out(n, Rect(0, 0, 0, 0));
    if (n == 0) return out;
    double total = 0;
    for (double v : values) total += nonNegative(v);
    // Areas go through whole / total instead of a per-unit scale.
    if (!(total > 0) || in.isNull() || !(in.width() > 0) || !(in.height() > 0) || !std::isfinite(total)) return out;
    // Value times area, then divided by the total: a share of the whole is
    // then the whole area exactly, where a rounded area per unit would not be.
    const double whole = in.width() * in.height();
    std::vector<double> area(n);
    // Example: values {1, 1} in a 2 × 1 frame give areas 1 and 1.
    for (size_t i = 0; i < n; ++i) area[i] = nonNegative(values[i]) * whole / total;

    double fx = in.x();
    double fy = in.y();
    double fw = in.width();
    double fh = in.height();
    size_t s = 0;
    while (s < n) {
        // Rows lie along the shorter side. If no free room is left, the remaining entries stay
        // zero rectangles.
        const double side = std::min(fw, fh);
        if (!(side > 0)) break;
        const double side2 = side * side;
        double sum = area[s];
        double largest = area[s];
        double smallest = area[s];
        const double inf = std::numeric_limits<double>::infinity();
        // The aspect ratio of a one-item row; a zero area has no ratio and counts as infinitely
        // bad.
        double worst = sum > 0 ? std::max(side2 / sum, sum / side2) : inf;
        // Continuing the example: side 1 and the first area 1 give worst = 1; adding the second
        // makes max(1/4, 4/1) = 4, so row [0, 1) closes.
        size_t e = s + 1;  // the row is [s, e)
        while (e < n) {
            const double a = area[e];
            const double newSum = sum + a;
            const double newLargest = std::max(largest, a);
            const double newSmallest = std::min(smallest, a);
            // A row holding only zero areas so far takes the next item whatever its area, and a
            // zero area after positive ones starts a new row.
            if (newSum > 0 && newSmallest > 0) {
                const double newWorst = std::max(side2 * newLargest / (newSum * newSum),
                                                 (newSum * newSum) / (side2 * newSmallest));
                // Growth stops as soon as the next item would make the worst ratio in the row
                // worse.
                if (worst < newWorst) break;
                worst = newWorst;
            } else if (worst != inf) {
                break;
            }
            sum = newSum;
            largest = newLargest;
            smallest = newSmallest;
            ++e;
        }
        // The last row takes what is left of the free rectangle, which its
        // areas add up to: its far edge is the frame's own, not a rounding of it.
        const bool last = e == n && sum > 0;
        // In the example, fh = 1 ≤ fw = 2 gives a column 1 wide at x = 0. The last row then fills
        // the remaining 1 × 1 as the frame's own width.
        if (fh <= fw) {
            // A column at the left edge.
            const double colW = last ? fw : sum / fh;
            double y = fy;
            for (size_t i = s; i < e; ++i) {
                // Each height is the item's share of the row, so the column spans fh exactly.
                const double h = sum > 0 ? area[i] / sum * fh : 0;
                out[i] = Rect(fx, y, colW, h);
                y += h;
            }
            fx += colW;
            // The clamp keeps rounding from leaving a negative free width.
            fw = std::max(fw - colW, 0.0);
        } else {
            // A strip along the top edge.
            const double stripH = last ? fh : sum / fw;
            double x = fx;
            for (size_t i = s; i < e; ++i) {
                const double w = sum > 0 ? area[i] / sum * fw : 0;
                out[i] = Rect(x, fy, w, stripH);
                x += w;
            }
            fy += stripH;
            fh = std::max(fh - stripH, 0.0);
        }
        // The next row starts where this one ended, in the rectangle that is left.
        s = e;
    }
    return out;
}

}  // namespace orvia::spacemap
