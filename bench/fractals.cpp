// Fractal figures for BENCHMARKS.md: mega-iterations per second of both
// escape paths on one worker and on all, the deepest screensaver frame at
// 1280 x 800 x 0.5, recording the catalogue's sample film, and the longest
// GUI-thread stall while that recording runs. With --films DIR it records
// and exports the films the shots play instead.
//
//   kelvaro_bench_fractals [--runs N] [--quick]
//   kelvaro_bench_fractals --films DIR
#include "fractalambient.h"
#include "fractalfilm.h"
#include "mandelbrot.h"
#include "movieexport.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFutureWatcher>
#include <QGuiApplication>
#include <QTimer>

#include <algorithm>
#include <cstdio>

using namespace orvia;

namespace {

// Sorts a copy and returns the element at index size/2, so an even count gives the upper of the
// two middle values (four rates 3, 5, 7, 9 give 7); callers pass at least one value because main
// keeps runs at 1 or more.
double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// Mega-iterations per second of one field computation.
double megaIterations(const MandelbrotParameters& p, int w, int h, int threads, MandelbrotOptions::Perturbation mode,
                      int runs) {
    // The product is taken in size_t so large fields do not overflow int, and one buffer is reused
    // by every run.
    std::vector<float> field(std::size_t(w) * h);
    std::vector<double> rates;
    for (int r = 0; r < runs; ++r) {
        QElapsedTimer t;
        t.start();
        const MandelbrotFieldStats s = MandelbrotRenderer::escapeField(w, h, p.maxIterations, threads, true, true, mode,
                                                                       field, p.centerX, p.centerY, p.span);
        // Rate is total iterations over wall seconds in millions: 2e9 iterations in 0.5 s gives
        // 4000 Mit/s.
        const double seconds = double(t.nsecsElapsed()) / 1e9;
        rates.push_back(double(s.totalIterations) / seconds / 1e6);
    }
    // The median of the runs keeps one slow run from moving the figure.
    return median(rates);
}

std::shared_ptr<const FractalFilm> recordBlocking(FractalKind kind, int w, int h, int frames, int depth, bool fade,
                                                  double* stallMs = nullptr) {
    // Sierpinski films follow a loop path that depends on depth; every other kind takes the
    // Mandelbrot dive.
    const DivePath path = kind == FractalKind::Sierpinski ? FractalFilm::sierpinskiLoopPath(depth)
                                                          : FractalFilm::mandelbrotDivePath();
    // Context object passed to record for the recording; it lives on this stack until the result
    // is read below.
    QObject context;
    int progressCalls = 0;
    auto future = FractalFilm::record(kind, w, h, frames, depth, 0, fade, path, &context,
                                      [&progressCalls](double) { ++progressCalls; });
    // A 1 ms timer on this (the GUI) thread measures how long it is kept waiting.
    QElapsedTimer gap;
    gap.start();
    // Worst gap in milliseconds between two ticks: with the 1 ms timer, a 40 ms block of this
    // thread shows as about 40.
    double worst = 0;
    QTimer tick;
    tick.setInterval(1);
    QObject::connect(&tick, &QTimer::timeout, [&] {
        worst = std::max(worst, double(gap.nsecsElapsed()) / 1e6);
        gap.restart();
    });
    tick.start();
    QFutureWatcher<std::shared_ptr<const FractalFilm>> watcher;
    QEventLoop loop;
    // The watcher's finished signal ends the nested loop, so the timer keeps ticking and measuring
    // while recording runs.
    QObject::connect(&watcher, &QFutureWatcherBase::finished, &loop, &QEventLoop::quit);
    watcher.setFuture(future);
    // A future already done skips the loop, and worst then keeps only what ticks had run.
    if (!future.isFinished()) loop.exec();
    // One more pass delivers events still queued when the loop quit, before the stall is reported.
    QCoreApplication::processEvents();
    if (stallMs) *stallMs = worst;
    return future.result();
}

int films(const QString& dir) {
    struct Film {
        const char* name;
        int w, h;
    };
    // Each film is recorded at 48 frames, depth 46, with fade on, then exported at 24 fps with the
    // ocean palette.
    for (const Film& f : {Film{"fractal-film.mov", 320, 180}, Film{"fractal-film-161x91.mov", 161, 91}}) {
        const auto film = recordBlocking(FractalKind::Sierpinski, f.w, f.h, 48, 46, true);
        MovieExport settings;
        settings.destination = dir + QLatin1Char('/') + QLatin1String(f.name);
        settings.palette = MandelbrotPalette::ocean();
        settings.fps = 24;
        const ExportError error = exportVideo(*film, settings);
        std::printf("%s: %s\n", qPrintable(settings.destination),
                    error == ExportError::None ? "written" : qPrintable(exportErrorText(error)));
        // The first failed export stops the loop with exit code 1; films written before it stay on
        // disk.
        if (error != ExportError::None) return 1;
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    // The films mode is chosen only when --films is followed by exactly one more argument.
    if (args.size() == 3 && args[1] == QLatin1String("--films")) return films(args[2]);
    const bool quick = args.contains(QStringLiteral("--quick"));
    int runs = quick ? 1 : 5;
    const qsizetype at = args.indexOf(QStringLiteral("--runs"));
    // at > 0 skips the program name; a value that is not a number parses as 0 and is raised to 1.
    if (at > 0 && at + 1 < args.size()) runs = std::max(args[at + 1].toInt(), 1);
    const int all = activeProcessorCount();
    // Quick mode shrinks both escape-path fields to 64 x 64 so a run finishes fast.
    const int side = quick ? 64 : 400;

    std::printf("| figure | 1 worker | %d workers |\n|---|---|---|\n", all);
    // Seahorse Valley at its preset span (direct) and at 1e-13 (perturbation), 4000 iterations.
    MandelbrotParameters direct = MandelbrotParameters::seahorseValley();
    direct.maxIterations = 4000;
    MandelbrotParameters deep = direct;
    // The deep parameters differ from direct only in span, so the two rows compare the escape
    // paths at one centre and 4000 iterations.
    deep.span = 1e-13;
    using P = MandelbrotOptions::Perturbation;
    std::printf("| direct path, Mit/s (Seahorse, span 0.005, %dx%d) | %.0f | %.0f |\n", side, side,
                megaIterations(direct, side, side, 1, P::Off, runs),
                megaIterations(direct, side, side, all, P::Off, runs));
    std::printf("| perturbation, Mit/s (Seahorse, span 1e-13, %dx%d) | %.0f | %.0f |\n", side, side,
                megaIterations(deep, side, side, 1, P::On, runs), megaIterations(deep, side, side, all, P::On, runs));

    // The deepest screensaver frame: the end of the Seahorse dive, 1280 x 800 at 0.5.
    const DiveState end = FractalDives::schedule(FractalKind::Mandelbrot, FractalDives::mandelbrotDives(), 45, 44.99);
    const int fw = quick ? 64 : 640, fh = quick ? 40 : 400;
    MandelbrotEngine engine;
    MandelbrotOptions options;
    options.colorDensity = 10;
    options.alwaysRecompute = true;
    const ColorTable table = MandelbrotPalette::spectrum().lut(512);
    std::vector<double> frameMs;
    // Each run renders the same end-of-dive parameters; the median of the frame times is printed.
    for (int r = 0; r < runs; ++r) {
        QElapsedTimer t;
        t.start();
        engine.renderFrame(fw, fh, end.params, options, table, {4, 5, 9}, 0.3);
        frameMs.push_back(double(t.nsecsElapsed()) / 1e6);
    }
    std::printf("\nDeepest screensaver frame (span %.3g, %d iterations, %dx%d field): %.1f ms\n", end.params.span,
                end.params.maxIterations, fw, fh, median(frameMs));

    // The catalogue's sample film: Sierpinski, 1280 x 720, 240 frames, depth 46.
    QElapsedTimer t;
    // The timer starts before recordBlocking, so the reported seconds cover the whole blocking
    // record including its event loop.
    t.start();
    double stall = 0;
    // Quick mode records 64 x 36 with 12 frames instead of 1280 x 720 with 240.
    const auto film = quick ? recordBlocking(FractalKind::Sierpinski, 64, 36, 12, 46, false, &stall)
                            : recordBlocking(FractalKind::Sierpinski, 1280, 720, 240, 46, false, &stall);
    // Megabytes are byteCount divided by 1e6, printed with no decimals.
    std::printf(
        "Recording the sample film (%dx%d, %d frames, %.0f MB): %.2f s; longest GUI-thread stall meanwhile: "
        "%.1f ms\n",
        film->width(), film->height(), film->frameCount(), double(film->byteCount()) / 1e6,
        double(t.nsecsElapsed()) / 1e9, stall);
    return 0;
}
