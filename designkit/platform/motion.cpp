#include "motion.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace orvia {
namespace {

constexpr double kSettleEpsilon = 0.001;
constexpr double kMaxSeconds = 10.0;
// Qt 6.4's spline easing writes past its buffers with more than 10 segments
// (seen under valgrind); QML animations use the same code.
constexpr int kSplineSegments = 10;

struct Spring {
    double omega;  // undamped angular frequency
    double zeta;   // damping fraction
};

Spring makeSpring(double response, double dampingFraction) {
    const double r = std::max(response, 0.001);
    return {2.0 * std::numbers::pi / r, std::max(dampingFraction, 0.0)};
}

// Displacement from rest, 1 - position, and its time derivative.
void state(const Spring& s, double t, double& offset, double& slope) {
    const double w = s.omega;
    const double z = s.zeta;
    if (z < 1.0 - 1e-9) {
        const double wd = w * std::sqrt(1.0 - z * z);
        const double decay = std::exp(-z * w * t);
        const double c = std::cos(wd * t);
        const double sn = std::sin(wd * t);
        offset = decay * (c + (z * w / wd) * sn);
        // d/dt of the offset simplifies to -(w² / wd) e^{-zwt} sin(wd t).
        slope = -decay * (w * w / wd) * sn;
    } else if (z <= 1.0 + 1e-9) {
        const double decay = std::exp(-w * t);
        offset = decay * (1.0 + w * t);
        slope = -decay * w * w * t;
    } else {
        const double q = std::sqrt(z * z - 1.0);
        const double r1 = -w * (z - q);
        const double r2 = -w * (z + q);
        // offset = a e^{r1 t} + b e^{r2 t}, offset(0) = 1, slope(0) = 0.
        const double a = -r2 / (r1 - r2);
        const double b = 1.0 - a;
        offset = a * std::exp(r1 * t) + b * std::exp(r2 * t);
        slope = a * r1 * std::exp(r1 * t) + b * r2 * std::exp(r2 * t);
    }
}

}  // namespace

double Motion::springValue(double response, double dampingFraction, double seconds) {
    double offset = 0;
    double slope = 0;
    state(makeSpring(response, dampingFraction), std::max(seconds, 0.0), offset, slope);
    return 1.0 - offset;
}

double Motion::springVelocity(double response, double dampingFraction, double seconds) {
    double offset = 0;
    double slope = 0;
    state(makeSpring(response, dampingFraction), std::max(seconds, 0.0), offset, slope);
    return -slope;
}

double Motion::settlingSeconds(double response, double dampingFraction) {
    const Spring s = makeSpring(response, dampingFraction);
    // Walk back from the cap in 1 ms steps to the last moment the spring was
    // still outside the band; everything after it stays inside.
    constexpr double step = 0.001;
    for (double t = kMaxSeconds; t > 0; t -= step) {
        double offset = 0;
        double slope = 0;
        state(s, t, offset, slope);
        if (std::abs(offset) >= kSettleEpsilon) return std::min(t + step, kMaxSeconds);
    }
    return step;
}

int Motion::springDuration(double response, double dampingFraction, double) {
    return static_cast<int>(std::lround(settlingSeconds(response, dampingFraction) * 1000.0));
}

QVariantList Motion::springCurve(double response, double dampingFraction, double) {
    const Spring s = makeSpring(response, dampingFraction);
    const double total = settlingSeconds(response, dampingFraction);
    // Cubic Hermite pieces between knots, written as Bezier control points in
    // normalised time. Knots crowd towards the start, where the curve bends
    // most (t grows with the square of the knot index).
    QVariantList points;
    double prevX = 0;
    double prevY = 0;
    double prevSlope = 0;  // dy/dx in normalised units
    for (int i = 1; i <= kSplineSegments; ++i) {
        const double u = static_cast<double>(i) / kSplineSegments;
        const double x = u * u;
        double offset = 0;
        double slope = 0;
        state(s, x * total, offset, slope);
        const double y = i == kSplineSegments ? 1.0 : 1.0 - offset;
        const double dydx = i == kSplineSegments ? 0.0 : -slope * total;
        const double h = x - prevX;
        points << prevX + h / 3.0 << prevY + prevSlope * h / 3.0 << x - h / 3.0 << y - dydx * h / 3.0 << x << y;
        prevX = x;
        prevY = y;
        prevSlope = dydx;
    }
    return points;
}

QVariantList Motion::bezier(double x1, double y1, double x2, double y2) { return {x1, y1, x2, y2, 1.0, 1.0}; }

}  // namespace orvia
