// The film in QML: `FractalFilmRecorder` records a dive (with progress and
// cancel) and exports it as a movie; `FilmPlayerCanvas` plays a recorded
// film, colouring each frame live so the palette keeps flowing.
#pragma once

#include "fractalfilm.h"
#include "fractalview.h"
#include "movieexport.h"

#include <QFutureWatcher>
#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace orvia {

class FractalFilmRecorder : public QObject {
    Q_OBJECT
    QML_ELEMENT
    // What to record. Defaults: "sierpinski", 320 x 180, 48 frames, detail
    // depth 46, all processors, no loop fade. The path is the kind's
    // built-in one (the seamless triangle loop at the detail depth, or the
    // Seahorse dive capped at maxIterations, default 6000).
    Q_PROPERTY(QString kind READ kind WRITE setKind NOTIFY settingsChanged FINAL)
    Q_PROPERTY(int filmWidth MEMBER m_width NOTIFY settingsChanged FINAL)
    Q_PROPERTY(int filmHeight MEMBER m_height NOTIFY settingsChanged FINAL)
    Q_PROPERTY(int frameCount MEMBER m_frames NOTIFY settingsChanged FINAL)
    Q_PROPERTY(int detailDepth MEMBER m_depth NOTIFY settingsChanged FINAL)
    Q_PROPERTY(int maxIterations MEMBER m_maxIterations NOTIFY settingsChanged FINAL)
    Q_PROPERTY(int threads MEMBER m_threads NOTIFY settingsChanged FINAL)
    Q_PROPERTY(bool loopFade MEMBER m_loopFade NOTIFY settingsChanged FINAL)
    // Progress of the running recording (0 to 1) and of the running export.
    Q_PROPERTY(double progress READ progress NOTIFY progressChanged FINAL)
    Q_PROPERTY(bool recording READ recording NOTIFY stateChanged FINAL)
    Q_PROPERTY(bool hasFilm READ hasFilm NOTIFY stateChanged FINAL)
    // Bytes the film's fields hold (a double: QML numbers).
    Q_PROPERTY(double byteCount READ byteCountValue NOTIFY stateChanged FINAL)
    Q_PROPERTY(double exportProgress READ exportProgress NOTIFY progressChanged FINAL)
    Q_PROPERTY(bool exporting READ exporting NOTIFY stateChanged FINAL)

public:
    explicit FractalFilmRecorder(QObject* parent = nullptr);

    QString kind() const { return fractalKindText(m_kind); }
    void setKind(const QString& text);
    double progress() const { return m_progress; }
    bool recording() const { return m_recording; }
    bool hasFilm() const { return bool(m_film); }
    qint64 byteCount() const { return m_film ? m_film->byteCount() : 0; }
    double byteCountValue() const { return double(byteCount()); }
    double exportProgress() const { return m_exportProgress; }
    bool exporting() const { return m_exporting; }
    std::shared_ptr<const FractalFilm> film() const { return m_film; }
    void setFilm(std::shared_ptr<const FractalFilm> film);

    // Starts a recording (ignored while one runs); `recorded` follows.
    Q_INVOKABLE void record();
    // Stops the recording after its current frame; no film results.
    Q_INVOKABLE void cancel();
    // Exports the film to `path` (a local path or file URL); `exported`
    // follows with "" or the error ("setup", "pixelBuffer", "write").
    Q_INVOKABLE void exportVideo(const QString& path, const QString& palette, double fps = 30, int paletteCycles = 1,
                                 bool dark = true);

signals:
    void settingsChanged();
    void progressChanged();
    void stateChanged();
    void recorded();
    void exported(const QString& error);

private:
    FractalKind m_kind = FractalKind::Sierpinski;
    int m_width = 320, m_height = 180, m_frames = 48, m_depth = 46, m_maxIterations = 6000, m_threads = 0;
    bool m_loopFade = false;
    double m_progress = 0, m_exportProgress = 0;
    bool m_recording = false, m_exporting = false;
    std::shared_ptr<const FractalFilm> m_film;
    QFutureWatcher<std::shared_ptr<const FractalFilm>> m_recordWatcher;
    QFutureWatcher<ExportError> m_exportWatcher;
};

class FilmPlayerCanvas : public orvia::FractalView {
    Q_OBJECT
    QML_ELEMENT
    // The recorder whose film plays (nothing shows without one).
    Q_PROPERTY(orvia::FractalFilmRecorder* recorder READ recorder WRITE setRecorder NOTIFY playerChanged FINAL)
    // Film frames per second of wall-clock time, at least 1 (default 24).
    Q_PROPERTY(double playbackFPS READ playbackFPS WRITE setPlaybackFPS NOTIFY playerChanged FINAL)
    // Seconds per palette cycle; 0 or less stops the flow (default 8).
    Q_PROPERTY(double palettePeriod READ palettePeriodValue WRITE setPalettePeriod NOTIFY playerChanged FINAL)
    Q_PROPERTY(bool paused READ paused WRITE setPaused NOTIFY playerChanged FINAL)
    // A fixed moment (seconds since 1 January 2001) instead of the clock, for stills; negative: the clock.
    Q_PROPERTY(double fixedTime READ fixedTime WRITE setFixedTime NOTIFY playerChanged FINAL)
    Q_PROPERTY(double frameOpacity READ frameOpacity NOTIFY frameShown FINAL)
    Q_PROPERTY(int currentFrame READ currentFrame NOTIFY frameShown FINAL)

public:
    explicit FilmPlayerCanvas(QQuickItem* parent = nullptr);

    FractalFilmRecorder* recorder() const { return m_recorder; }
    void setRecorder(FractalFilmRecorder* r);
    double playbackFPS() const { return m_fps; }
    void setPlaybackFPS(double v);
    double palettePeriodValue() const { return m_period; }
    void setPalettePeriod(double v);
    bool paused() const { return m_paused; }
    void setPaused(bool v);
    double fixedTime() const { return m_fixedTime; }
    void setFixedTime(double v);
    double frameOpacity() const { return m_opacity; }
    int currentFrame() const { return m_frame; }

    // The frame shown at time t: trunc(t x fps) wrapped into the film.
    static int frameAt(double t, double fps, int frameCount);

signals:
    void playerChanged();

protected:
    void wheelEvent(QWheelEvent* event) override;
    void prepareFrame(FractalFrameInput& in) override;
    void frameFinished(const FractalFrameOutput& out) override;

private:
    QPointer<FractalFilmRecorder> m_recorder;
    double m_fps = 24, m_period = 8, m_pausedAt = 0, m_fixedTime = -1, m_opacity = 0;
    bool m_paused = false;
    int m_frame = 0;
};

}  // namespace orvia
