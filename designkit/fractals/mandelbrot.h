// The Mandelbrot escape field (direct and perturbation paths) and
// `MandelbrotEngine`, which keeps the field under its geometry key so that an
// unchanged frame only recolours.
#pragma once

#include "palettes.h"
#include "parameters.h"

#include <QImage>

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace orvia {

struct MandelbrotFieldStats {
    std::int64_t totalIterations = 0;
    qint64 inSetPixels = 0;
    qint64 cardioidSkipped = 0;
    friend bool operator==(const MandelbrotFieldStats&, const MandelbrotFieldStats&) = default;
};

// The escape value after n iterations with final |z|^2 = m.
float escapeValue(int n, double m, bool smooth);

// Wraps w x h RGBA bytes (row 0 on top) without copying.
QImage wrapPixels(std::uint8_t* pixels, int w, int h);

// Nanoseconds of a monotonic clock.
std::int64_t monotonicNanos();

namespace MandelbrotRenderer {
constexpr float inSetMarker = -1.0f;

// Writes w x h values into `field` (which must hold at least that many;
// otherwise nothing is written and the statistics are zero).
MandelbrotFieldStats escapeField(int w, int h, int maxIterations, int threads, bool cardioidCheck, bool smoothColoring,
                                 MandelbrotOptions::Perturbation perturbation, std::vector<float>& field,
                                 DoubleDouble centerX, DoubleDouble centerY, double span);

// The reference orbit's leading parts at the exact centre (Z0 included).
void referenceOrbit(DoubleDouble cx, DoubleDouble cy, int maxIterations, std::vector<double>& xr,
                    std::vector<double>& xi);
}  // namespace MandelbrotRenderer

struct FractalFrame {
    QImage image;  // over the engine's pixels: valid until its next frame
    bool recomputed = false;
    std::optional<MandelbrotFieldStats> fieldStats;
    double computeSeconds = 0;
    double colorSeconds = 0;
    qint64 pixels = 0;
};

namespace detail {
// The frame step of the escape-time engines: sizes the buffers to w x h
// (zero-filled when the size changed), recomputes the field through
// `compute` when asked (timed), colours it and wraps the pixels.
FractalFrame frameStep(int w, int h, std::vector<float>& field, std::vector<std::uint8_t>& pixels, bool recompute,
                       const std::function<MandelbrotFieldStats()>& compute, int maxIterations, const ColorTable& table,
                       Rgb inSet, int threads, double phase, double colorDensity);
}  // namespace detail

class MandelbrotEngine {
public:
    struct Geometry {
        int w = 0, h = 0;
        double cxHi = 0, cxLo = 0, cyHi = 0, cyLo = 0;
        double span = 0;
        int maxIter = 0;
        bool cardioid = false, smooth = false;
        int threads = 0;
        bool perturb = false;
        friend bool operator==(const Geometry&, const Geometry&) = default;
    };

    FractalFrame renderFrame(int w, int h, const MandelbrotParameters& params, const MandelbrotOptions& options,
                             const ColorTable& table, Rgb inSet, double phase);

    const std::vector<float>& field() const { return m_field; }
    const std::vector<std::uint8_t>& pixels() const { return m_pixels; }
    const std::optional<Geometry>& lastGeometry() const { return m_lastGeometry; }

private:
    std::vector<float> m_field;
    std::vector<std::uint8_t> m_pixels;
    std::optional<Geometry> m_lastGeometry;
};

}  // namespace orvia
