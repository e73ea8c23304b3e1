// The window of every fractal view, dive and film (`MandelbrotParameters`),
// the escape-time switches (`MandelbrotOptions`) and the named presets.
#pragma once

#include "doubledouble.h"

#include <QList>
#include <QString>

#include <optional>
#include <utility>

namespace orvia {

// The active processor count, at least 1.
int activeProcessorCount();
// `threads` when above 0, else the active processor count.
int resolvedWorkerCount(int threads);

struct JuliaConstant {
    double x = 0;
    double y = 0;
    friend bool operator==(JuliaConstant a, JuliaConstant b) { return a.x == b.x && a.y == b.y; }
};

struct MandelbrotParameters {
    DoubleDouble centerX;
    DoubleDouble centerY;
    double span = 3.5;
    int maxIterations = 256;  // the detail depth for the Sierpinski renderer
    std::optional<JuliaConstant> juliaC;

    MandelbrotParameters() = default;
    MandelbrotParameters(DoubleDouble cx, DoubleDouble cy, double span_, int maxIterations_,
                         std::optional<JuliaConstant> c = std::nullopt)
        : centerX(cx), centerY(cy), span(span_), maxIterations(maxIterations_), juliaC(c) {}
    // Centre as plain doubles (zero low parts).
    static MandelbrotParameters fromCenter(double x, double y, double span, int maxIterations,
                                           std::optional<JuliaConstant> c = std::nullopt);
    // Centre as decimal texts; a text that does not parse gives (0, 0).
    static MandelbrotParameters fromTexts(QStringView x, QStringView y, double span, int maxIterations);

    std::pair<double, double> center() const { return {centerX.hi, centerY.hi}; }
    double zoom() const { return 3.5 / span; }
    QString centerXText() const;
    QString centerYText() const;

    friend bool operator==(const MandelbrotParameters& a, const MandelbrotParameters& b) {
        return a.centerX == b.centerX && a.centerY == b.centerY && a.span == b.span &&
               a.maxIterations == b.maxIterations && a.juliaC == b.juliaC;
    }
    friend bool operator!=(const MandelbrotParameters& a, const MandelbrotParameters& b) { return !(a == b); }

    static const MandelbrotParameters& home();
    static const MandelbrotParameters& seahorseValley();
    static const MandelbrotParameters& elephantValley();
    static const MandelbrotParameters& tripleSpiral();
    static const MandelbrotParameters& misiurewiczSpiral();
    static const MandelbrotParameters& dendriteStar();
    static const MandelbrotParameters& miniMandelbrot();
    static const MandelbrotParameters& sierpinskiHome();

    // The seven presets with their display names, for pickers.
    static const QList<struct NamedParameters>& curatedPresets();
};

struct NamedParameters {
    QString name;
    MandelbrotParameters params;
};

struct MandelbrotOptions {
    enum class Perturbation { Auto, On, Off };

    int threads = 0;            // 0 or less: one per active processor
    bool cardioidCheck = true;  // direct path only
    bool smoothColoring = true;
    double colorDensity = 12;
    bool alwaysRecompute = false;
    Perturbation perturbation = Perturbation::Auto;

    static QString perturbationText(Perturbation p);
    // Exactly "auto", "on" or "off".
    static std::optional<Perturbation> perturbationFromText(QStringView text);
    static const QList<Perturbation>& allPerturbations();

    // auto: span < 1e-9 (a NaN span gives false).
    bool usesPerturbation(double span) const;
    int resolvedThreads() const { return resolvedWorkerCount(threads); }

    friend bool operator==(const MandelbrotOptions&, const MandelbrotOptions&) = default;
};

}  // namespace orvia
