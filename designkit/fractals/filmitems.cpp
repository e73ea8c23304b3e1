// Recording and export run off the GUI thread; their progress arrives here
// queued, in order.
#include "filmitems.h"

#include "apptheme.h"
#include "fractalgestures.h"

#include <QUrl>
#include <QWheelEvent>

#include <cmath>

namespace orvia {

namespace {

// Colours a recorded film frame instead of computing a fractal.
class FilmRenderer : public FractalRenderer {
public:
    FractalFrameOutput render(const FractalFrameInput& in) override {
        FractalFrameOutput out;
        out.input = in;
        // Without a film or a colour table the output carries only its input and no image.
        if (!in.film || !in.table) return out;
        const FractalFilm& film = *in.film;
        const std::size_t bytes = std::size_t(film.width()) * film.height() * 4;
        // The buffer is reused across frames and reallocated only on a size change; 320 x 180
        // needs 230400 bytes.
        if (m_pixels.size() != bytes) m_pixels.assign(bytes, 0);
        // The table holds 4 bytes per colour, so in.phase * entries shifts the palette by that
        // fraction of its length.
        const int entries = int(in.table->size() / 4);
        const std::int64_t start = monotonicNanos();
        film.colorFrame(in.filmFrame, *in.table, in.inSet, in.phase * entries, film.colorScale(entries), m_pixels);
        // copy() gives the image its own pixels, so the next frame's reuse of m_pixels cannot
        // change an image already handed out.
        out.image = wrapPixels(m_pixels.data(), film.width(), film.height()).copy();
        out.colorSeconds = double(monotonicNanos() - start) / 1e9;
        return out;
    }

private:
    std::vector<std::uint8_t> m_pixels;
};

}  // namespace

FractalFilmRecorder::FractalFilmRecorder(QObject* parent) : QObject(parent) {
    connect(&m_recordWatcher, &QFutureWatcherBase::finished, this, [this] {
        m_recording = false;
        const auto future = m_recordWatcher.future();
        // A cancelled or failed recording yields no result or a null one; the previous film is
        // then kept.
        if (future.resultCount() > 0 && future.result()) m_film = future.result();
        emit stateChanged();
        emit recorded();
    });
    connect(&m_exportWatcher, &QFutureWatcherBase::finished, this, [this] {
        m_exporting = false;
        emit stateChanged();
        emit exported(exportErrorText(m_exportWatcher.result()));
    });
}

void FractalFilmRecorder::setKind(const QString& text) {
    const auto kind = fractalKindFromText(text);
    // Unknown text and the current kind are both ignored without a signal.
    if (!kind || *kind == m_kind) return;
    m_kind = *kind;
    emit settingsChanged();
}

void FractalFilmRecorder::setFilm(std::shared_ptr<const FractalFilm> film) {
    m_film = std::move(film);
    emit stateChanged();
}

void FractalFilmRecorder::record() {
    if (m_recording) return;
    m_recording = true;
    m_progress = 0;
    emit progressChanged();
    emit stateChanged();
    // The path is fixed when the recording starts; later setting changes do not affect it.
    const DivePath path = m_kind == FractalKind::Sierpinski ? FractalFilm::sierpinskiLoopPath(m_depth)
                                                            : FractalFilm::mandelbrotDivePath(m_maxIterations);
    m_recordWatcher.setFuture(FractalFilm::record(m_kind, m_width, m_height, m_frames, m_depth, m_threads, m_loopFade,
                                                  path, this, [this](double p) {
                                                      m_progress = p;
                                                      emit progressChanged();
                                                  }));
}

void FractalFilmRecorder::cancel() {
    if (m_recording) m_recordWatcher.cancel();
}

void FractalFilmRecorder::exportVideo(const QString& path, const QString& palette, double fps, int paletteCycles,
                                      bool dark) {
    if (m_exporting) return;
    MovieExport settings;
    const QUrl url(path);
    // File URLs become local paths; anything else is used as given.
    settings.destination = url.isLocalFile() ? url.toLocalFile() : path;
    // An unknown palette name falls back to ocean.
    settings.palette = MandelbrotPalette::named(palette).value_or(MandelbrotPalette::ocean());
    settings.themeColors = AppTheme::shared().chartPalette(dark);
    settings.fps = fps;
    settings.paletteCycles = paletteCycles;
    // The progress callback can outlive the recorder; the guarded pointer lets the queued update
    // do nothing once it is gone.
    QPointer<FractalFilmRecorder> self(this);
    settings.progress = [self](double p) {
        QMetaObject::invokeMethod(
            self,
            [self, p] {
                if (!self) return;
                self->m_exportProgress = p;
                emit self->progressChanged();
            },
            Qt::QueuedConnection);
    };
    m_exporting = true;
    m_exportProgress = 0;
    emit stateChanged();
    m_exportWatcher.setFuture(exportVideoAsync(m_film, settings));
}

FilmPlayerCanvas::FilmPlayerCanvas(QQuickItem* parent)
    : FractalView(Kind::Mandelbrot, parent, std::make_shared<FilmRenderer>()) {
    setAnimatePalette(true);
}

int FilmPlayerCanvas::frameAt(double t, double fps, int frameCount) {
    // fps below 1 counts as 1; a non-finite product or an empty film gives frame 0.
    const double raw = std::trunc(t * std::max(fps, 1.0));
    if (!std::isfinite(raw) || frameCount < 1) return 0;
    const long long n = frameCount;
    // fmod keeps the value inside long long range before the cast; the second modulo wraps
    // negatives. t = 10.5 s at 24 fps with 48 frames: 252 -> 12; t = -0.5 s: -12 -> 36.
    const long long r = static_cast<long long>(std::fmod(raw, double(n)));
    return int(((r % n) + n) % n);
}

void FilmPlayerCanvas::setRecorder(FractalFilmRecorder* r) {
    if (m_recorder == r) return;
    // Drops every connection from the old recorder to this canvas, not only stateChanged.
    if (m_recorder) disconnect(m_recorder, nullptr, this, nullptr);
    m_recorder = r;
    if (r) connect(r, &FractalFilmRecorder::stateChanged, this, [this] { markDirty(); });
    emit playerChanged();
    markDirty();
}

void FilmPlayerCanvas::setPlaybackFPS(double v) {
    // A non-finite rate resets to the default 24.
    v = std::isfinite(v) ? std::max(v, 1.0) : 24.0;
    if (v == m_fps) return;
    m_fps = v;
    emit playerChanged();
}

void FilmPlayerCanvas::setPalettePeriod(double v) {
    if (v == m_period) return;
    m_period = v;
    emit playerChanged();
}

void FilmPlayerCanvas::setPaused(bool v) {
    if (v == m_paused) return;
    m_paused = v;
    // The clock reading at the moment of pausing is the time every paused frame shows.
    if (v) m_pausedAt = FractalGestures::referenceNow();
    setAnimatePalette(!v);
    emit playerChanged();
    markDirty();
}

void FilmPlayerCanvas::setFixedTime(double v) {
    if (v == m_fixedTime) return;
    m_fixedTime = v;
    emit playerChanged();
    markDirty();
}

void FilmPlayerCanvas::wheelEvent(QWheelEvent* event) { event->ignore(); }

void FilmPlayerCanvas::prepareFrame(FractalFrameInput& in) {
    // A fixed time wins over pause, and pause wins over the live clock.
    const double t = m_fixedTime >= 0 ? m_fixedTime : (m_paused ? m_pausedAt : in.now);
    in.film = m_recorder ? m_recorder->film() : nullptr;
    if (!in.film) return;
    const int frames = in.film->frameCount();
    in.filmFrame = frameAt(t, m_fps, frames);
    in.phase = FractalGestures::phase(t, m_period, m_period > 0);
    in.w = in.film->width();
    in.h = in.film->height();
    if (in.film->kind() == FractalKind::Sierpinski) {
        // A Sierpinski film's background follows the light or dark theme; a Mandelbrot interior
        // stays near-black.
        in.inSet = dark() ? Rgb{8, 9, 14} : Rgb{248, 248, 246};
    } else {
        in.inSet = Rgb{4, 5, 9};
    }
    // The fade uses the frame's position in the loop, frame / frames, which lies in [0, 1).
    in.opacity = in.film->loopFade() ? FractalFilm::fadeFactor(double(in.filmFrame) / double(frames)) : 1.0;
}

void FilmPlayerCanvas::frameFinished(const FractalFrameOutput& out) {
    m_frame = out.input.filmFrame;
    // Without a film the reported opacity is 0.
    m_opacity = out.input.film ? out.input.opacity : 0;
}

}  // namespace orvia
