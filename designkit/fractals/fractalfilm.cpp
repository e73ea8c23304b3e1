// Recording computes every frame's field with the kernels and keeps it at
// half precision; the colouring is the colouring pass read from halves,
// normalised by the film's detail depth instead of a per-frame count.
#include "fractalfilm.h"

#include "fractalworkers.h"
#include "mandelbrot.h"
#include "sierpinski.h"

#include <QMetaObject>
#include <QPromise>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentRun>

#include <cmath>

namespace orvia {

std::uint16_t toHalf(float v) {
    if (v > 65504.0f) v = 65504.0f;
    if (v < -65504.0f) v = -65504.0f;
    const _Float16 h = static_cast<_Float16>(v);  // nearest, ties to even
    std::uint16_t bits;
    std::memcpy(&bits, &h, sizeof bits);
    return bits;
}

float fromHalf(std::uint16_t bits) {
    _Float16 h;
    std::memcpy(&h, &bits, sizeof h);
    return static_cast<float>(h);
}

FractalFilm::FractalFilm(FractalKind kind, int width, int height, int frameCount, int detailDepth, bool loopFade,
                         std::vector<std::uint16_t> fields)
    : m_kind(kind),
      m_width(std::max(width, 1)),
      m_height(std::max(height, 1)),
      m_frameCount(std::max(frameCount, 1)),
      m_detailDepth(detailDepth),
      m_loopFade(loopFade),
      m_fields(std::move(fields)) {
    m_fields.resize(std::size_t(m_frameCount) * m_width * m_height, 0);
}

float FractalFilm::value(int f, int row, int column) const {
    return fromHalf(m_fields[(std::size_t(f) * m_height + row) * m_width + column]);
}

double FractalFilm::colorScale(int entries) const { return density() * entries / double(std::max(m_detailDepth, 1)); }

double FractalFilm::fadeFactor(double q) {
    const auto s = [](double x) { return x * x * (3 - 2 * x); };
    const double a = std::clamp(q / 0.08, 0.0, 1.0);
    const double b = std::clamp((q - 0.92) / 0.07999999999999996, 0.0, 1.0);
    return s(a) * (1 - s(b));
}

void FractalFilm::colorFrame(int f, const ColorTable& table, Rgb inSet, double offset, double scale,
                             std::vector<std::uint8_t>& pixels) const {
    const std::size_t n = std::size_t(m_width) * m_height;
    if (pixels.size() < 4 * n || table.size() < 4 || f < 0 || f >= m_frameCount) return;
    const int entries = int(table.size() / 4);
    const std::uint16_t* frame = m_fields.data() + std::size_t(f) * n;
    const int workers = std::min(activeProcessorCount(), std::max(m_height, 1));
    runInterleaved(workers, [&](int k) {
        for (int r = k; r < m_height; r += workers) {
            const std::uint16_t* row = frame + std::size_t(r) * m_width;
            std::uint8_t* out = pixels.data() + 4 * std::size_t(r) * m_width;
            for (int c = 0; c < m_width; ++c, out += 4) {
                const double v = fromHalf(row[c]);
                if (v < 0) {
                    out[0] = inSet.r, out[1] = inSet.g, out[2] = inSet.b;
                } else {
                    const std::uint8_t* e = table.data() + 4 * colorIndex(v, offset, scale, entries);
                    out[0] = e[0], out[1] = e[1], out[2] = e[2];
                }
                out[3] = 255;
            }
        }
    });
}

DivePath FractalFilm::sierpinskiLoopPath(int depth) {
    return [depth](double t) {
        return MandelbrotParameters::fromCenter(0.35714285714285715, 0.12371791482634838, 0.42 * std::exp2(-3 * t),
                                                depth);
    };
}

DivePath FractalFilm::mandelbrotDivePath(int maxIterations) {
    return [maxIterations](double t) {
        MandelbrotParameters p = MandelbrotParameters::seahorseValley();
        const double l0 = std::log(3.5);
        p.span = std::exp(l0 + t * (std::log(1e-11) - l0));
        const int count = 256 + int(std::trunc(500 * std::log10(std::max(3.5 / p.span, 1.0))));
        p.maxIterations = std::min(count, maxIterations);
        return p;
    };
}

QFuture<std::shared_ptr<const FractalFilm>> FractalFilm::record(FractalKind kind, int width, int height, int frameCount,
                                                                int detailDepth, int threads, bool loopFade,
                                                                DivePath path, QObject* context,
                                                                std::function<void(double)> progress) {
    static QThreadPool* pool = [] {
        auto* p = new QThreadPool;
        p->setMaxThreadCount(2);
        return p;
    }();
    const int w = std::max(width, 1), h = std::max(height, 1), frames = std::max(frameCount, 1);
    QPointer<QObject> target(context);
    return QtConcurrent::run(pool, [=](QPromise<std::shared_ptr<const FractalFilm>>& promise) {
        const std::size_t n = std::size_t(w) * h;
        if (double(frames) * double(n) * 2 > double(maxFieldBytes)) {
            promise.addResult(std::shared_ptr<const FractalFilm>());
            return;
        }
        std::vector<std::uint16_t> fields(std::size_t(frames) * n, 0);
        std::vector<float> work(n, 0.0f);
        for (int i = 0; i < frames; ++i) {
            const MandelbrotParameters params = path(double(i) / double(frames));
            if (kind == FractalKind::Sierpinski) {
                SierpinskiRenderer::membershipField(w, h, params.maxIterations, threads,
                                                    SierpinskiOptions::Precision::Auto, work, params.centerX,
                                                    params.centerY, params.span);
            } else {
                MandelbrotRenderer::escapeField(w, h, params.maxIterations, threads, true, true,
                                                MandelbrotOptions::Perturbation::Auto, work, params.centerX,
                                                params.centerY, params.span);
            }
            std::uint16_t* out = fields.data() + std::size_t(i) * n;
            for (std::size_t k = 0; k < n; ++k) out[k] = toHalf(work[k]);
            const double p = double(i + 1) / double(frames);
            if (progress && target)
                QMetaObject::invokeMethod(
                    target, [progress, p] { progress(p); }, Qt::QueuedConnection);
            if (promise.isCanceled()) return;
        }
        promise.addResult(
            std::make_shared<const FractalFilm>(kind, w, h, frames, detailDepth, loopFade, std::move(fields)));
    });
}

}  // namespace orvia
