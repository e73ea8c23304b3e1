// Barycentric membership: a = x - y/sqrt3, b = 2y/sqrt3, c = 1 - a - b.
// At each level a point in the middle triangle (all three below 0.5) is cut
// away; otherwise it moves into its corner triangle and the coordinates
// double. The zoom base skips the levels coarser than the view.
#include "sierpinski.h"

#include "fractalworkers.h"
#include "mandelbrot.h"

#include <cmath>

namespace orvia {

namespace {

// These are 2/√3 and 1/√3. They map (x, y) to barycentric coordinates of the triangle with corners
// (0, 0), (1, 0) and (0.5, √3/2); for example, the apex gives b = 1 and a = 0.
constexpr double kTwoOverSqrt3 = 1.1547005383792517;
constexpr double kOneOverSqrt3 = 0.5773502691896258;

// A negative coordinate means the point lies outside the triangle. It returns 0 early and adds
// nothing to counter.
float plainPixel(double x, double y, int levels, int base, std::int64_t& counter) {
    double b = y * kTwoOverSqrt3;
    if (b < 0) return 0;
    double a = x - y * kOneOverSqrt3;
    if (a < 0) return 0;
    double c = (1 - a) - b;
    if (c < 0) return 0;
    for (int k = 0; k < levels; ++k) {
        // The point lies in the middle triangle cut at level k. counter gets the absolute level,
        // but the returned value is relative to base. With base 3, a cut at k = 5 gives 2, and a
        // cut at k = 2 gives 0.
        if (c < 0.5 && a < 0.5 && b < 0.5) {
            counter += k;
            return float(std::max(k - base, 0));
        }
        // The order is c, then a, then b, so a tie at 0.5 goes to c's corner. Doubling all three
        // and subtracting 1 from the chosen one keeps the sum at 1: (2c - 1) + 2a + 2b = 1.
        if (c >= 0.5) {
            c = 2 * c - 1, a = 2 * a, b = 2 * b;
        } else if (a >= 0.5) {
            a = 2 * a - 1, b = 2 * b, c = 2 * c;
        } else {
            b = 2 * b - 1, a = 2 * a, c = 2 * c;
        }
    }
    // The point survived every level and counts as the full levels.
    counter += levels;
    return SierpinskiRenderer::inSetMarker;
}

// Does the same walk in DoubleDouble. The pixel offset is added to the full-precision centre
// before any rounding, so deep zooms keep the tiny offsets. Comparisons use only .hi.
float extendedPixel(DoubleDouble cx, DoubleDouble cy, double xOffset, double yOffset, int levels, int base,
                    std::int64_t& counter) {
    const DoubleDouble one(1);
    const DoubleDouble y = cy + DoubleDouble(yOffset);
    // t is -y/√3, so a = x + t.
    const DoubleDouble t = y * DoubleDouble(-kOneOverSqrt3);
    DoubleDouble b = y * DoubleDouble(kTwoOverSqrt3);
    if (b.hi < 0) return 0;
    const DoubleDouble x = cx + DoubleDouble(xOffset);
    DoubleDouble a = x + t;
    DoubleDouble c = (one - a) - b;
    // b was tested first, so x is not built for points below the base line.
    if (c.hi < 0 || a.hi < 0) return 0;
    for (int k = 0; k < levels; ++k) {
        if (c.hi < 0.5 && a.hi < 0.5 && b.hi < 0.5) {
            counter += k;
            return float(std::max(k - base, 0));
        }
        if (c.hi >= 0.5) {
            c = c.doubled() - one, a = a.doubled(), b = b.doubled();
        } else if (a.hi >= 0.5) {
            a = a.doubled() - one, b = b.doubled(), c = c.doubled();
        } else {
            b = b.doubled() - one, a = a.doubled(), c = c.doubled();
        }
    }
    counter += levels;
    return SierpinskiRenderer::inSetMarker;
}

}  // namespace

QString SierpinskiOptions::precisionText(Precision p) {
    switch (p) {
    case Precision::Auto: return QStringLiteral("auto");
    case Precision::Extended: return QStringLiteral("extended");
    case Precision::Double: return QStringLiteral("double");
    }
    return QString();
}

std::optional<SierpinskiOptions::Precision> SierpinskiOptions::precisionFromText(QStringView text) {
    if (text == u"auto") return Precision::Auto;
    if (text == u"extended") return Precision::Extended;
    if (text == u"double") return Precision::Double;
    return std::nullopt;
}

// Auto switches at 1e-12, a smaller span than the Mandelbrot perturbation threshold of 1e-9.
bool SierpinskiOptions::usesExtended(double span) const {
    switch (precision) {
    case Precision::Auto: return span < 1e-12;
    case Precision::Extended: return true;
    case Precision::Double: return false;
    }
    return false;
}

namespace SierpinskiRenderer {

std::int64_t membershipField(int w, int h, int depth, int threads, SierpinskiOptions::Precision precision,
                             std::vector<float>& field, DoubleDouble centerX, DoubleDouble centerY, double span) {
    if (w < 1 || h < 1) return 0;
    if (field.size() < std::size_t(w) * std::size_t(h)) return 0;
    // z is the zoom relative to the full 3.5 width, never below 1. Spans at or below 1e-300 are
    // capped so log2 stays finite. Span 0.035 gives z = 100, base 6, and with depth 40, levels =
    // 46.
    double z = span <= 1e-300 ? 3.5e300 : std::max(3.5 / span, 1.0);
    if (!(z >= 1)) z = 1;  // a NaN span: no zoom base
    const int base = std::max(int(std::floor(std::log2(z))), 0);
    const int levels = base + std::max(depth, 1);
    SierpinskiOptions rule;
    rule.precision = precision;
    const bool extended = rule.usesExtended(span);
    // h is at least 1 here, so there is at least one worker.
    const int workers = std::min(h, resolvedWorkerCount(threads));
    // Pixels are square, with the step taken from the width. Each offset is measured to a pixel's
    // centre, hence the + 0.5.
    const double step = span / w;
    const double halfW = w / 2.0;
    const double halfH = h / 2.0;
    // Each worker adds into its own local counter and stores it in its own slot, so no counter is
    // shared. The slots are summed after runInterleaved returns.
    std::vector<std::int64_t> counters(std::size_t(workers), 0);
    float* out = field.data();
    runInterleaved(workers, [&](int k) {
        std::int64_t counter = 0;
        for (int j = k; j < h; j += workers) {
            const double yOffset = step * ((j - halfH) + 0.5);
            float* row = out + std::size_t(j) * w;
            for (int i = 0; i < w; ++i) {
                const double xOffset = step * ((i - halfW) + 0.5);
                row[i] = extended ? extendedPixel(centerX, centerY, xOffset, yOffset, levels, base, counter)
                                  : plainPixel(centerX.hi + xOffset, centerY.hi + yOffset, levels, base, counter);
            }
        }
        counters[k] = counter;
    });
    std::int64_t total = 0;
    for (std::int64_t c : counters) total += c;
    return total;
}

}  // namespace SierpinskiRenderer

// Sizes are clamped to 1. The buffers are reassigned, and so zeroed, only when the pixel count
// changes. The key holds both the hi and lo parts of the centre, so a change only in the low part
// still recomputes. An unchanged key without force returns a default Refresh with recomputed
// false.
SierpinskiEngine::Refresh SierpinskiEngine::refresh(const MandelbrotParameters& params, int w, int h, int threads,
                                                    bool extended, bool force) {
    w = std::max(w, 1);
    h = std::max(h, 1);
    const std::size_t n = std::size_t(w) * std::size_t(h);
    if (m_field.size() != n) m_field.assign(n, 0.0f);
    // m_pixels is only sized here; this method never writes colours into it.
    if (m_pixels.size() != 4 * n) m_pixels.assign(4 * n, 0);
    const Key key{w,
                  h,
                  params.centerX.hi,
                  params.centerX.lo,
                  params.centerY.hi,
                  params.centerY.lo,
                  params.span,
                  params.maxIterations,
                  threads,
                  extended};
    if (!force && m_lastKey && *m_lastKey == key) return {};
    const std::int64_t start = monotonicNanos();
    const std::int64_t total = SierpinskiRenderer::membershipField(
        w, h, params.maxIterations, threads,
        extended ? SierpinskiOptions::Precision::Extended : SierpinskiOptions::Precision::Double, m_field,
        params.centerX, params.centerY, params.span);
    // The key is stored only after a computation, so the next identical call is skipped.
    m_lastKey = key;
    return {true, total, double(monotonicNanos() - start) / 1e9};
}

}  // namespace orvia
