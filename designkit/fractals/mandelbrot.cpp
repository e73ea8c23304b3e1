// The escape loops. Pixel (x, y) of a w x h field samples the centre plus
// s * ((x - w/2) + 0.5, (y - h/2) + 0.5) with s = span / w; the imaginary
// part grows downward, row 0 is the top row.
#include "mandelbrot.h"

#include "fractalworkers.h"

#include <chrono>
#include <cmath>

namespace orvia {

namespace {

// 1/ln 2: multiplied by a natural logarithm, it gives the base-2 logarithm.
constexpr double kInvLn2 = 1.4426950408889634;

// Per-worker tallies: worker k writes only tallies[k], so no locking is needed, and escapeField
// sums them afterwards. Each pixel skipped by the cardioid test adds maxIterations to total.
struct Slot {
    std::int64_t total = 0;
    qint64 inSet = 0;
    qint64 skipped = 0;
};

// Worker k takes rows k, k + workers, k + 2·workers and so on, so with 4 workers, worker 1 gets
// rows 1, 5 and 9. For w = 4, x = 0..3 sample cx − 1.5s, −0.5s, +0.5s and +1.5s, which centres
// each sample on the middle of its pixel.
void directRows(int k, int workers, int w, int h, int maxIterations, bool cardioid, double bailout, bool smooth,
                double cx, double cy, double s, float* field, Slot& slot) {
    const double halfW = w / 2.0;
    const double halfH = h / 2.0;
    for (int y = k; y < h; y += workers) {
        const double ci = cy + s * ((y - halfH) + 0.5);
        float* row = field + std::size_t(y) * w;
        for (int x = 0; x < w; ++x) {
            const double cr = cx + s * ((x - halfW) + 0.5);
            // Points in the main cardioid, or in the disk of radius 1/4 around −1, are in the set,
            // so they are marked without iterating.
            if (cardioid) {
                const double xr = cr - 0.25;
                const double q = xr * xr + ci * ci;
                const double b = cr + 1;
                if (q * (q + xr) <= ci * (ci * 0.25) || b * b + ci * ci <= 0.0625) {
                    row[x] = MandelbrotRenderer::inSetMarker;
                    slot.total += maxIterations;
                    ++slot.inSet;
                    ++slot.skipped;
                    continue;
                }
            }
            // The do-while below always runs at least once, so a limit below 1 marks the pixel
            // here without adding any iterations.
            if (maxIterations < 1) {
                row[x] = MandelbrotRenderer::inSetMarker;
                ++slot.inSet;
                continue;
            }
            // zr2 and zi2 hold the squares of the current z, which the update and the bailout test
            // share. zi is updated first because it needs the old zr.
            double zr = 0, zi = 0, zr2 = 0, zi2 = 0;
            int n = 0;
            do {
                zi = ci + zi * (zr + zr);
                zr = cr + (zr2 - zi2);
                zr2 = zr * zr;
                zi2 = zi * zi;
                ++n;
            } while (!(zi2 + zr2 > bailout) && n < maxIterations);
            slot.total += n;
            // A pixel that escapes on the last allowed iteration leaves n equal to maxIterations
            // and is marked as in the set.
            if (n < maxIterations) {
                row[x] = escapeValue(n, zi2 + zr2, smooth);
            } else {
                row[x] = MandelbrotRenderer::inSetMarker;
                ++slot.inSet;
            }
        }
    }
}

// Iterates each pixel's offset d from the reference orbit X as d' = 2·X[m]·d + d² + dc and z =
// X[m+1] + d', where dc is the pixel's offset from the centre. Below, t + i·u is d·X[m].
void perturbedRows(int k, int workers, int w, int h, int maxIterations, double bailout, bool smooth, double s,
                   const std::vector<double>& xr, const std::vector<double>& xi, float* field, Slot& slot) {
    const double halfW = w / 2.0;
    const double halfH = h / 2.0;
    const int length = int(xr.size());
    for (int y = k; y < h; y += workers) {
        const double dci = s * ((y - halfH) + 0.5);
        float* row = field + std::size_t(y) * w;
        for (int x = 0; x < w; ++x) {
            if (maxIterations < 1) {
                row[x] = MandelbrotRenderer::inSetMarker;
                ++slot.inSet;
                continue;
            }
            const double dcr = s * ((x - halfW) + 0.5);
            double dr = 0, di = 0;
            int m = 0;
            int n = 0;
            for (;;) {
                const double zr0 = xr[m];
                const double zi0 = xi[m];
                const double t = dr * zr0 - di * zi0;
                const double u = di * zr0 + dr * zi0;
                const double ndr = dcr + ((dr * dr - di * di) + (t + t));
                const double ndi = dci + (di * (dr + dr) + (u + u));
                const double zr = xr[m + 1] + ndr;
                const double zi = xi[m + 1] + ndi;
                ++n;
                const double mag = zr * zr + zi * zi;
                if (mag > bailout) {
                    row[x] = escapeValue(n, mag, smooth);
                    slot.total += n;
                    if (n >= maxIterations) ++slot.inSet;
                    break;
                }
                // When |z| falls below |d|, or the next step would read past the end of the orbit,
                // z becomes the new offset and m restarts at 0. This leaves z unchanged because
                // X[0] is 0.
                if (mag < ndr * ndr + ndi * ndi || m + 1 >= length - 1) {
                    dr = zr;
                    di = zi;
                    m = 0;
                } else {
                    dr = ndr;
                    di = ndi;
                    ++m;
                }
                // A pixel that reaches the limit without escaping counts exactly maxIterations of
                // work.
                if (n >= maxIterations) {
                    row[x] = MandelbrotRenderer::inSetMarker;
                    slot.total += maxIterations;
                    ++slot.inSet;
                    break;
                }
            }
        }
    }
}

}  // namespace

// The smooth value is n + 1 − log2(log2 |z|), since 0.5·ln m is ln |z|. For example, n = 10 and m
// = 65536 give |z| = 256, log2 256 = 8, log2 8 = 3, so the value is 8.
float escapeValue(int n, double m, bool smooth) {
    if (!smooth) return float(n);
    return float((n + 1) - kInvLn2 * std::log(kInvLn2 * (0.5 * std::log(m))));
}

// A null pointer or an empty size gives a null image. Rows are 4·w bytes apart.
QImage wrapPixels(std::uint8_t* pixels, int w, int h) {
    if (!pixels || w < 1 || h < 1) return QImage();
    return QImage(pixels, w, h, 4 * w, QImage::Format_RGBA8888);
}

std::int64_t monotonicNanos() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

namespace MandelbrotRenderer {

// Iterates the centre in double-double arithmetic and keeps only the hi parts. It stops after
// maxIterations steps or once |Z|² exceeds 1e6, so a limit of 0 or less leaves just Z0.
void referenceOrbit(DoubleDouble cx, DoubleDouble cy, int maxIterations, std::vector<double>& xr,
                    std::vector<double>& xi) {
    xr.clear();
    xi.clear();
    const std::size_t capacity = std::size_t(std::max(maxIterations, 0)) + 1;
    xr.reserve(capacity);
    xi.reserve(capacity);
    DoubleDouble zr, zi;
    xr.push_back(0);
    xi.push_back(0);
    for (int k = 0; k < maxIterations; ++k) {
        const DoubleDouble nr = (zr.squared() - zi.squared()) + cx;
        const DoubleDouble ni = (zi * zr).doubled() + cy;
        zr = nr;
        zi = ni;
        xr.push_back(zr.hi);
        xi.push_back(zi.hi);
        if (zr.hi * zr.hi + zi.hi * zi.hi > 1e6) break;
    }
}

MandelbrotFieldStats escapeField(int w, int h, int maxIterations, int threads, bool cardioidCheck, bool smoothColoring,
                                 MandelbrotOptions::Perturbation perturbation, std::vector<float>& field,
                                 DoubleDouble centerX, DoubleDouble centerY, double span) {
    if (w < 1 || h < 1) return {};
    if (field.size() < std::size_t(w) * std::size_t(h)) return {};
    MandelbrotOptions rule;
    rule.perturbation = perturbation;
    // A default MandelbrotOptions with only the mode set chooses the path from the mode and the
    // span alone.
    const bool perturb = rule.usesPerturbation(span);
    // At most one worker per row.
    const int workers = std::min(h, resolvedWorkerCount(threads));
    // Without smoothing the bailout is |z| > 2; with smoothing it is |z| > 256.
    const double bailout = smoothColoring ? 65536.0 : 4.0;
    // The same step is used on both axes: w = 800 and span 3.2 give s = 0.004, so 600 rows cover
    // 2.4 vertically.
    const double s = span / w;
    std::vector<Slot> tallies(static_cast<std::size_t>(workers));
    float* out = field.data();
    // The orbit is built once here, before the workers read it. This path ignores cardioidCheck,
    // while the direct path uses only the hi parts of the centre.
    if (perturb) {
        std::vector<double> xr, xi;
        referenceOrbit(centerX, centerY, maxIterations, xr, xi);
        runInterleaved(workers, [&](int k) {
            perturbedRows(k, workers, w, h, maxIterations, bailout, smoothColoring, s, xr, xi, out, tallies[k]);
        });
    } else {
        runInterleaved(workers, [&](int k) {
            directRows(k, workers, w, h, maxIterations, cardioidCheck, bailout, smoothColoring, centerX.hi, centerY.hi,
                       s, out, tallies[k]);
        });
    }
    MandelbrotFieldStats stats;
    for (const Slot& slot : tallies) {
        stats.totalIterations += slot.total;
        stats.inSetPixels += slot.inSet;
        stats.cardioidSkipped += slot.skipped;
    }
    return stats;
}

}  // namespace MandelbrotRenderer

namespace detail {

// A field whose size is unchanged is kept, so a frame without recompute recolours the last
// computed values. fieldStats is set only on recompute.
FractalFrame frameStep(int w, int h, std::vector<float>& field, std::vector<std::uint8_t>& pixels, bool recompute,
                       const std::function<MandelbrotFieldStats()>& compute, int maxIterations, const ColorTable& table,
                       Rgb inSet, int threads, double phase, double colorDensity) {
    const std::size_t n = std::size_t(w) * std::size_t(h);
    // The field is sized before compute runs, since the compute closures write into this vector
    // and escapeField refuses one that is too small.
    if (field.size() != n) field.assign(n, 0.0f);
    if (pixels.size() != 4 * n) pixels.assign(4 * n, 0);
    FractalFrame frame;
    frame.pixels = qint64(n);
    if (recompute) {
        const std::int64_t start = monotonicNanos();
        frame.fieldStats = compute();
        frame.computeSeconds = double(monotonicNanos() - start) / 1e9;
        frame.recomputed = true;
    }
    const std::int64_t colorStart = monotonicNanos();
    MandelbrotRenderer::colorize(field.data(), field.size(), w, h, maxIterations, table, inSet, threads, pixels.data(),
                                 pixels.size(), phase, colorDensity);
    frame.image = wrapPixels(pixels.data(), w, h);
    frame.colorSeconds = double(monotonicNanos() - colorStart) / 1e9;
    return frame;
}

}  // namespace detail

// Recomputes when alwaysRecompute is set, when no field exists yet, or when any geometry value has
// changed. Table, inSet, phase and density are not in the key, so changing them only recolours.
FractalFrame MandelbrotEngine::renderFrame(int w, int h, const MandelbrotParameters& params,
                                           const MandelbrotOptions& options, const ColorTable& table, Rgb inSet,
                                           double phase) {
    w = std::max(w, 1);
    h = std::max(h, 1);
    const int threads = options.resolvedThreads();
    // Both halves of each centre coordinate are compared, so a move that shows only in the lo
    // parts still recomputes.
    const Geometry key{w,
                       h,
                       params.centerX.hi,
                       params.centerX.lo,
                       params.centerY.hi,
                       params.centerY.lo,
                       params.span,
                       params.maxIterations,
                       options.cardioidCheck,
                       options.smoothColoring,
                       threads,
                       options.usesPerturbation(params.span)};
    const bool recompute = options.alwaysRecompute || !m_lastGeometry || !(*m_lastGeometry == key);
    FractalFrame frame = detail::frameStep(
        w, h, m_field, m_pixels, recompute,
        [&] {
            return MandelbrotRenderer::escapeField(w, h, params.maxIterations, options.threads, options.cardioidCheck,
                                                   options.smoothColoring, options.perturbation, m_field,
                                                   params.centerX, params.centerY, params.span);
        },
        params.maxIterations, table, inSet, threads, phase, options.colorDensity);
    // The key is stored only after the field has been written, so it always describes the field's
    // contents.
    if (recompute) m_lastGeometry = key;
    return frame;
}

}  // namespace orvia
