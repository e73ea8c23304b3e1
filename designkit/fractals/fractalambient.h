// The self-driving fractal screensaver: the default dives,
// the dive schedule (an exponential zoom onto each target with fades through
// black) and `FractalAmbientCanvas`, which renders it live.
#pragma once

#include "fractalkind.h"
#include "fractalview.h"

#include <QVariantList>

namespace orvia {

struct DiveState {
    MandelbrotParameters params;
    double opacity = 0;
};

namespace FractalDives {
const QList<MandelbrotParameters>& mandelbrotDives();
const QList<MandelbrotParameters>& sierpinskiDives();
// The kind's defaults when `dives` is absent; an empty list becomes the
// Mandelbrot dives for either kind.
QList<MandelbrotParameters> resolve(FractalKind kind, const std::optional<QList<MandelbrotParameters>>& dives);
// Dive targets given from QML: each entry a map with `centerX` and `centerY`
// (numbers, or decimal texts for full double-double precision), `span` (the
// span reached at the dive's end) and `maxIterations` (the iteration cap, or
// the level depth of a Sierpinski dive; `defaultIterations` when absent).
// Entries without a finite centre, a finite span above 0 or a cap of at least
// 1 are left out.
QList<MandelbrotParameters> fromVariantList(const QVariantList& list, int defaultIterations);
// The cap of a given target that names none: 2000, or 46 levels.
int defaultIterations(FractalKind kind);
// The state at t seconds since 1 January 2001 UTC (diveDuration >= 4).
DiveState schedule(FractalKind kind, const QList<MandelbrotParameters>& dives, double diveDuration, double t);
}  // namespace FractalDives

class FractalAmbientCanvas : public orvia::FractalView {
    Q_OBJECT
    QML_ELEMENT
    // "mandelbrot" (default) or "sierpinski".
    Q_PROPERTY(QString kind READ kindText WRITE setKindText NOTIFY ambientChanged FINAL)
    // The dive targets, in order (see FractalDives::fromVariantList); unset
    // (or reset), the kind's own. A list left empty dives through the
    // Mandelbrot targets.
    Q_PROPERTY(QVariantList dives READ dives WRITE setDives RESET resetDives NOTIFY ambientChanged FINAL)
    // How many targets are dived through, in turn.
    Q_PROPERTY(int diveCount READ diveCount NOTIFY ambientChanged FINAL)
    // Seconds per dive, at least 4 (default 45).
    Q_PROPERTY(double diveDuration READ diveDuration WRITE setDiveDuration NOTIFY ambientChanged FINAL)
    // Seconds per palette cycle, at least 2 (default 16).
    Q_PROPERTY(double palettePeriod READ palettePeriodValue WRITE setPalettePeriod NOTIFY ambientChanged FINAL)
    // Freezes the dive and the palette where they are (default false).
    Q_PROPERTY(bool paused READ paused WRITE setPaused NOTIFY ambientChanged FINAL)
    // A fixed moment in seconds since 1 January 2001 instead of the clock
    // (negative, the default: the clock), for stills.
    Q_PROPERTY(double fixedTime READ fixedTime WRITE setFixedTime NOTIFY ambientChanged FINAL)
    // The shown frame's fade (0 at a dive's ends, 1 in its middle).
    Q_PROPERTY(double diveOpacity READ diveOpacity NOTIFY frameShown FINAL)

public:
    explicit FractalAmbientCanvas(QQuickItem* parent = nullptr);

    QString kindText() const { return fractalKindText(m_fractalKind); }
    void setKindText(const QString& text);
    QVariantList dives() const { return m_givenDives.value_or(QVariantList()); }
    void setDives(const QVariantList& dives);
    void resetDives();
    int diveCount() const { return int(m_dives.size()); }
    // The targets in force.
    const QList<MandelbrotParameters>& resolvedDives() const { return m_dives; }
    double diveDuration() const { return m_diveDuration; }
    void setDiveDuration(double v);
    double palettePeriodValue() const { return m_palettePeriod; }
    void setPalettePeriod(double v);
    bool paused() const { return m_paused; }
    void setPaused(bool v);
    double fixedTime() const { return m_fixedTime; }
    void setFixedTime(double v);
    double diveOpacity() const { return m_opacity; }

signals:
    void ambientChanged();

protected:
    // The screensaver takes no wheel: scrolling reaches the content below.
    void wheelEvent(QWheelEvent* event) override;
    void prepareFrame(FractalFrameInput& in) override;
    void frameFinished(const FractalFrameOutput& out) override;

private:
    void updateDives();

    FractalKind m_fractalKind = FractalKind::Mandelbrot;
    std::optional<QVariantList> m_givenDives;
    QList<MandelbrotParameters> m_dives;
    double m_diveDuration = 45;
    double m_palettePeriod = 16;
    bool m_paused = false;
    double m_pausedAt = 0;
    double m_fixedTime = -1;
    double m_opacity = 0;
};

}  // namespace orvia
