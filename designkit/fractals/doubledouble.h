// `DoubleDouble`: the unevaluated sum of two doubles (about 106 bits), the
// number type of every fractal centre and reference orbit.
#pragma once

#include <QString>

#include <optional>
#include <utility>

namespace orvia {

// Every operation is one IEEE double operation after another, rounded to
// nearest, in the written order; this file and its users are compiled with
// -ffp-contract=off so that no a*b+c is fused behind our back (the only
// fused multiply-adds are the explicit std::fma calls).
struct DoubleDouble {
    double hi = 0;
    double lo = 0;

    constexpr DoubleDouble() = default;
    constexpr DoubleDouble(double h, double l = 0) : hi(h), lo(l) {}

    // (s, e): s = a + b rounded, e its exact error.
    static std::pair<double, double> twoSum(double a, double b);
    // The same for |a| >= |b|, in three operations.
    static std::pair<double, double> quickTwoSum(double a, double b);
    // (p, e): p = a * b rounded, e its exact error (one fused multiply-add).
    static std::pair<double, double> twoProduct(double a, double b);

    DoubleDouble doubled() const { return {hi + hi, lo + lo}; }
    // x * x with the shortened cross term of the reference orbits.
    DoubleDouble squared() const;

    // Decimal text: an optional sign, digits, an optional point and digits.
    // The empty text is zero; exponents, spaces and other characters fail.
    static std::optional<DoubleDouble> parse(QStringView text);

    friend DoubleDouble operator+(DoubleDouble x, DoubleDouble y);
    friend DoubleDouble operator-(DoubleDouble x, DoubleDouble y);
    friend DoubleDouble operator*(DoubleDouble x, DoubleDouble y);
    friend DoubleDouble operator/(DoubleDouble x, DoubleDouble y);
    // IEEE comparison field by field: NaN equals nothing, +0 equals -0.
    friend bool operator==(DoubleDouble x, DoubleDouble y) { return x.hi == y.hi && x.lo == y.lo; }
    friend bool operator!=(DoubleDouble x, DoubleDouble y) { return !(x == y); }
};

}  // namespace orvia
