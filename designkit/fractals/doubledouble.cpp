// The error-free transforms and the double-double operations.
#include "doubledouble.h"

#include <cmath>

namespace orvia {

// Works for any order of magnitudes: bb is the part of s that came from b, and e collects what
// rounding lost from both b and a. For a = 1, b = 2^-60: s = 1, bb = 0, e = 2^-60 + 0.
std::pair<double, double> DoubleDouble::twoSum(double a, double b) {
    const double s = a + b;
    const double bb = s - a;
    const double e = (b - bb) + (a - (s - bb));
    return {s, e};
}

// Needs |a| >= |b|; then s - a is exact and e is the whole rounding error of s.
std::pair<double, double> DoubleDouble::quickTwoSum(double a, double b) {
    const double s = a + b;
    const double e = b - (s - a);
    return {s, e};
}

// The fused multiply-add rounds only once, so a*b - p comes out exact unless it overflows or
// underflows.
std::pair<double, double> DoubleDouble::twoProduct(double a, double b) {
    const double p = a * b;
    const double e = std::fma(a, b, -p);
    return {p, e};
}

// twoSum of the high parts, inlined; the low parts are added in plain double into its error, then
// s + t is renormalised so lo stays below half an ulp of hi.
DoubleDouble operator+(DoubleDouble x, DoubleDouble y) {
    const double s = x.hi + y.hi;
    const double v = s - x.hi;
    const double e = (y.hi - v) + (x.hi - (s - v));
    const double t = (x.lo + y.lo) + e;
    const double hi = s + t;
    return {hi, t - (hi - s)};
}

// The same as operator+ with y.hi negated: -y.hi takes b's place in the error term.
DoubleDouble operator-(DoubleDouble x, DoubleDouble y) {
    const double s = x.hi - y.hi;
    const double v = s - x.hi;
    const double e = (-y.hi - v) + (x.hi - (s - v));
    const double t = (x.lo - y.lo) + e;
    const double hi = s + t;
    return {hi, t - (hi - s)};
}

// x.lo * y.lo is dropped, and the two cross terms are plain rounded products.
DoubleDouble operator*(DoubleDouble x, DoubleDouble y) {
    const double p = x.hi * y.hi;
    const double e = std::fma(x.hi, y.hi, -p);
    const double c = x.lo * y.hi + x.hi * y.lo;
    const double e2 = e + c;
    const double hi = p + e2;
    return {hi, e2 - (hi - p)};
}

// The cross term 2*hi*lo is formed as hi*lo + hi*lo; lo*lo is dropped.
DoubleDouble DoubleDouble::squared() const {
    const double p = hi * hi;
    const double e = std::fma(hi, hi, -p) + (hi * lo + hi * lo);
    const double h = p + e;
    return {h, e + (p - h)};
}

// Long division in three quotient digits: q1 from the high parts, q2 from the first remainder r,
// q3 from the leading part of the second.
DoubleDouble operator/(DoubleDouble x, DoubleDouble y) {
    const double q1 = x.hi / y.hi;
    const DoubleDouble r = x - y * DoubleDouble(q1);
    const double q2 = r.hi / y.hi;
    // Only the leading part of r - y * q2 is needed: the subtraction's s + t.
    const DoubleDouble m = y * DoubleDouble(q2);
    const double s = r.hi - m.hi;
    const double v = s - r.hi;
    const double e = (-m.hi - v) + (r.hi - (s - v));
    const double t = (r.lo - m.lo) + e;
    const double r2hi = s + t;
    const double q3 = r2hi / y.hi;
    const auto [a, b] = DoubleDouble::quickTwoSum(q1, q2);
    return DoubleDouble(a, b) + DoubleDouble(q3);
}

// "-" alone, "." and the empty text all give zero; "5." and ".5" are accepted; a second point
// lands in the fraction and fails there. The fraction is divided once by 10^k, so "-1.25" is 1 +
// 25/100, then negated.
std::optional<DoubleDouble> DoubleDouble::parse(QStringView text) {
    bool negative = false;
    if (text.startsWith(u'-')) {
        negative = true;
        text = text.mid(1);
    } else if (text.startsWith(u'+')) {
        text = text.mid(1);
    }
    const qsizetype point = text.indexOf(u'.');
    const QStringView whole = point < 0 ? text : text.left(point);
    const QStringView fraction = point < 0 ? QStringView() : text.mid(point + 1);
    const DoubleDouble ten(10);
    DoubleDouble a;
    for (const QChar ch : whole) {
        if (ch < u'0' || ch > u'9') return std::nullopt;
        a = a * ten + DoubleDouble(ch.unicode() - u'0');
    }
    if (!fraction.isEmpty()) {
        DoubleDouble f;
        DoubleDouble scale(1);
        for (const QChar ch : fraction) {
            if (ch < u'0' || ch > u'9') return std::nullopt;
            f = f * ten + DoubleDouble(ch.unicode() - u'0');
            scale = scale * ten;
        }
        a = a + f / scale;
    }
    return negative ? DoubleDouble() - a : a;
}

}  // namespace orvia
