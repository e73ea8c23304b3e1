// Julia escape loops: the pixel is z0 and c is fixed. The perturbation path
// follows one double-double orbit from the centre and iterates only the
// pixels' offsets from it; no per-pixel term is added since c is shared.
#include "julia.h"

#include "fractalworkers.h"

namespace orvia {

namespace {

// Computes a Julia escape field row by row and totals its statistics. escapeField picks the direct
// or perturbed path, then runInterleaved gives worker k the rows k, k+workers, k+2·workers and so
// on, so the workers write disjoint rows of one shared field. Each worker also writes only its own
// Slot, and the slots are summed once every worker has returned. JuliaEngine::renderFrame keeps a
// key of the last computed inputs and asks for a fresh field only when that key changes.
struct Slot {
    std::int64_t total = 0;
    qint64 inSet = 0;
};

void directRows(int k, int workers, int w, int h, int maxIterations, double bailout, bool smooth, double cx, double cy,
                double s, JuliaConstant c, float* field, Slot& slot) {
    // Pixel centres are offset from the window centre. With w = 4, col 0 maps to cx - 1.5·s and
    // col 3 to cx + 1.5·s, so the row spans w·s = span.
    const double halfW = w / 2.0;
    const double halfH = h / 2.0;
    for (int row = k; row < h; row += workers) {
        const double y0 = cy + s * ((row - halfH) + 0.5);
        float* out = field + std::size_t(row) * w;
        for (int col = 0; col < w; ++col) {
            double x = cx + s * ((col - halfW) + 0.5);
            double y = y0;
            double mag = x * x + y * y;
            int n = 0;
            // A pixel that starts outside the bailout keeps n = 0. The guard also keeps the
            // do-while from running when maxIterations is below 1.
            if (mag <= bailout && maxIterations >= 1) {
                do {
                    const double nx = c.x + (x * x - y * y);
                    y = c.y + 2.0 * x * y;
                    x = nx;
                    mag = x * x + y * y;
                    ++n;
                } while (mag <= bailout && n < maxIterations);
            }
            slot.total += n;
            // A pixel that survives all maxIterations steps gets the in-set marker, not an escape
            // value.
            if (n < maxIterations) {
                out[col] = escapeValue(n, mag, smooth);
            } else {
                out[col] = JuliaRenderer::inSetMarker;
                ++slot.inSet;
            }
        }
    }
}

void perturbedRows(int k, int workers, int w, int h, int maxIterations, double bailout, bool smooth, double s,
                   const std::vector<double>& X, const std::vector<double>& Y, float* field, Slot& slot) {
    const double halfW = w / 2.0;
    const double halfH = h / 2.0;
    const int length = int(X.size());
    for (int row = k; row < h; row += workers) {
        const double dy0 = s * ((row - halfH) + 0.5);
        float* out = field + std::size_t(row) * w;
        for (int col = 0; col < w; ++col) {
            // With no iterations allowed, every pixel counts as in the set, which matches the
            // direct path.
            if (maxIterations < 1) {
                out[col] = JuliaRenderer::inSetMarker;
                ++slot.inSet;
                continue;
            }
            double dx = s * ((col - halfW) + 0.5);
            double dy = dy0;
            int i = 0;
            for (int step = 1;; ++step) {
                const double xi = X[i], yi = Y[i];
                // This is the offset recurrence dz' = dz² + 2·Z·dz. It has no c term because every
                // pixel shares the same c.
                const double ndx = dx * dx - dy * dy + 2.0 * (dx * xi - dy * yi);
                const double ndy = 2.0 * dx * dy + 2.0 * (dy * xi + dx * yi);
                dx = ndx;
                dy = ndy;
                ++i;
                const double zx = X[i] + dx;
                const double zy = Y[i] + dy;
                const double r = zx * zx + zy * zy;
                if (r > bailout) {
                    out[col] = escapeValue(step, r, smooth);
                    slot.total += step;
                    if (step >= maxIterations) ++slot.inSet;
                    break;
                }
                // The offset is rebased onto the start of the reference orbit in two cases: when
                // the full value is smaller than the offset, or when the orbit has run out. The
                // pixel then continues from the same full value z.
                if (r < dx * dx + dy * dy || i >= length - 1) {
                    dx = zx - X[0];
                    dy = zy - Y[0];
                    i = 0;
                }
                // This check comes after the rebase, so a pixel that reaches the limit is marked
                // in set whatever the orbit index is.
                if (step >= maxIterations) {
                    out[col] = JuliaRenderer::inSetMarker;
                    slot.total += maxIterations;
                    ++slot.inSet;
                    break;
                }
            }
        }
    }
}

}  // namespace

namespace JuliaRenderer {

const QList<Preset>& presets() {
    // The function-local static builds the list once, on first use, and every later call returns
    // that same list.
    static const QList<Preset> list{
        {QStringLiteral("Dendrite"), {0, 1}},           {QStringLiteral("Rabbit"), {-0.123, 0.745}},
        {QStringLiteral("San Marco"), {-0.75, 0}},      {QStringLiteral("Siegel Disk"), {-0.391, -0.587}},
        {QStringLiteral("Spiral"), {-0.7269, 0.1889}},  {QStringLiteral("Galaxy"), {-0.8, 0.156}},
        {QStringLiteral("Cauliflower"), {0.285, 0.01}},
    };
    return list;
}

// If no preset is named "Galaxy", the default JuliaConstant is used. The home window is centred on
// the origin with span 3.2 and 256 iterations.
MandelbrotParameters home() {
    JuliaConstant galaxy;
    for (const Preset& p : presets()) {
        if (p.name == u"Galaxy") {
            galaxy = p.c;
            break;
        }
    }
    return MandelbrotParameters::fromCenter(0, 0, 3.2, 256, galaxy);
}

MandelbrotFieldStats escapeField(int w, int h, int maxIterations, const MandelbrotOptions& options,
                                 std::vector<float>& field, DoubleDouble centerX, DoubleDouble centerY, double span,
                                 JuliaConstant c) {
    if (w < 1 || h < 1) return {};
    // A field too small for w·h floats yields empty statistics and is left untouched.
    if (field.size() < std::size_t(w) * std::size_t(h)) return {};
    const bool perturb = options.usesPerturbation(span);
    // Capping the worker count at h gives each worker at least one row.
    const int workers = std::min(h, options.resolvedThreads());
    // With smooth colouring the squared bailout is 65536 (radius 256). Without it the squared
    // bailout is 4 (radius 2).
    const double bailout = options.smoothColoring ? 65536.0 : 4.0;
    const bool smooth = options.smoothColoring;
    const double s = span / w;
    std::vector<Slot> tallies(static_cast<std::size_t>(workers));
    float* out = field.data();
    if (perturb) {
        std::vector<double> X, Y;
        // The reference orbit holds at most maxIterations + 1 points: the centre plus one point
        // per step.
        X.reserve(std::size_t(std::max(maxIterations, 0)) + 1);
        Y.reserve(X.capacity());
        DoubleDouble zr = centerX, zi = centerY;
        X.push_back(zr.hi);
        Y.push_back(zi.hi);
        for (int k = 0; k < maxIterations; ++k) {
            const DoubleDouble nr = (zr.squared() - zi.squared()) + DoubleDouble(c.x);
            const DoubleDouble ni = (zr * zi).doubled() + DoubleDouble(c.y);
            zr = nr;
            zi = ni;
            X.push_back(zr.hi);
            Y.push_back(zi.hi);
            // The reference orbit stops early once |Z|² exceeds 1e6. When that happens, pixels
            // reach the rebase case at the orbit's end.
            if (zr.hi * zr.hi + zi.hi * zi.hi > 1e6) break;
        }
        runInterleaved(workers, [&](int k) {
            perturbedRows(k, workers, w, h, maxIterations, bailout, smooth, s, X, Y, out, tallies[k]);
        });
    } else {
        runInterleaved(workers, [&](int k) {
            directRows(k, workers, w, h, maxIterations, bailout, smooth, centerX.hi, centerY.hi, s, c, out, tallies[k]);
        });
    }
    MandelbrotFieldStats stats;
    for (const Slot& slot : tallies) {
        stats.totalIterations += slot.total;
        stats.inSetPixels += slot.inSet;
    }
    return stats;
}

}  // namespace JuliaRenderer

FractalFrame JuliaEngine::renderFrame(int w, int h, const MandelbrotParameters& params,
                                      const MandelbrotOptions& options, const ColorTable& table, Rgb inSet,
                                      double phase) {
    w = std::max(w, 1);
    h = std::max(h, 1);
    const JuliaConstant c = params.juliaC.value_or(JuliaConstant{});
    const Key key{w,
                  h,
                  params.centerX.hi,
                  params.centerX.lo,
                  params.centerY.hi,
                  params.centerY.lo,
                  params.span,
                  params.maxIterations,
                  c.x,
                  c.y,
                  options.smoothColoring,
                  options.resolvedThreads(),
                  options.usesPerturbation(params.span)};
    // Only inputs that shape the field are in the key. The table, inSet, phase and colour density
    // are left out, so changing them alone does not set recompute.
    const bool recompute = options.alwaysRecompute || !m_lastKey || !(*m_lastKey == key);
    FractalFrame frame = detail::frameStep(
        w, h, m_field, m_pixels, recompute,
        [&] {
            return JuliaRenderer::escapeField(w, h, params.maxIterations, options, m_field, params.centerX,
                                              params.centerY, params.span, c);
        },
        params.maxIterations, table, inSet, options.threads, phase, options.colorDensity);
    // The key is stored only after a recompute, so a frame that reused the field leaves the stored
    // key as it was.
    if (recompute) m_lastKey = key;
    return frame;
}

}  // namespace orvia
