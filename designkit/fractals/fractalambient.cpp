// Dives follow the wall clock: every screensaver with the same dives and
// duration shows the same dive at the same moment.
#include "fractalambient.h"

#include "fractalgestures.h"

#include <QWheelEvent>

#include <cmath>

namespace orvia {

namespace {

// Holds both engines; the frame's kernel flag picks one.
class AmbientRenderer : public FractalRenderer {
public:
    FractalFrameOutput render(const FractalFrameInput& in) override {
        // The frame's kernel flag picks the engine; both stay alive, so switching kinds builds
        // nothing new.
        return in.sierpinskiKernel ? m_sierpinski->render(in) : m_mandelbrot->render(in);
    }

private:
    std::shared_ptr<FractalRenderer> m_mandelbrot = makeMandelbrotRenderer();
    std::shared_ptr<FractalRenderer> m_sierpinski = makeSierpinskiRenderer();
};

// Smoothstep: 0 -> 0, 0.5 -> 0.5, 1 -> 1, with zero slope at both ends.
double smooth(double x) { return x * x * (3 - 2 * x); }

}  // namespace

namespace FractalDives {

const QList<MandelbrotParameters>& mandelbrotDives() {
    // Built once, on the first call.
    static const QList<MandelbrotParameters> dives = [] {
        const auto dive = [](MandelbrotParameters p, double span, int iterations) {
            p.span = span;
            p.maxIterations = iterations;
            return p;
        };
        return QList<MandelbrotParameters>{
            dive(MandelbrotParameters::seahorseValley(), 1e-13, 6000),
            dive(MandelbrotParameters::miniMandelbrot(), 3e-6, 2000),
            dive(MandelbrotParameters::tripleSpiral(), 5e-6, 1600),
            dive(MandelbrotParameters::elephantValley(), 5e-6, 1400),
        };
    }();
    return dives;
}

const QList<MandelbrotParameters>& sierpinskiDives() {
    static const QList<MandelbrotParameters> dives{
        MandelbrotParameters::fromCenter(0.35714285714285715, 0.12371791482634838, 1e-10, 46),
        MandelbrotParameters::fromCenter(0.6428571428571429, 0.12371791482634838, 1e-10, 46),
        MandelbrotParameters::fromCenter(0.2857142857142857, 0.24743582965269675, 1e-10, 46),
    };
    return dives;
}

QList<MandelbrotParameters> resolve(FractalKind kind, const std::optional<QList<MandelbrotParameters>>& dives) {
    QList<MandelbrotParameters> list = dives
                                           ? *dives
                                           : (kind == FractalKind::Sierpinski ? sierpinskiDives() : mandelbrotDives());
    // An empty list, given or built in, falls back to the Mandelbrot dives even for the Sierpinski
    // kind.
    if (list.isEmpty()) list = mandelbrotDives();
    return list;
}

// The cap for given entries that have no maxIterations.
int defaultIterations(FractalKind kind) { return kind == FractalKind::Sierpinski ? 46 : 2000; }

QList<MandelbrotParameters> fromVariantList(const QVariantList& list, int defaultIterations) {
    const auto coordinate = [](const QVariant& v) -> std::optional<DoubleDouble> {
        // Strings parse at full double-double precision; numbers carry only a double's.
        if (v.typeId() == QMetaType::QString) return DoubleDouble::parse(v.toString());
        bool ok = false;
        const double d = v.toDouble(&ok);
        if (!ok || !std::isfinite(d)) return std::nullopt;
        return DoubleDouble(d);
    };
    QList<MandelbrotParameters> out;
    for (const QVariant& entry : list) {
        const QVariantMap map = entry.toMap();
        const auto x = coordinate(map.value(QStringLiteral("centerX")));
        const auto y = coordinate(map.value(QStringLiteral("centerY")));
        bool spanOk = false;
        const double span = map.value(QStringLiteral("span")).toDouble(&spanOk);
        const QVariant cap = map.value(QStringLiteral("maxIterations"));
        bool capOk = true;
        const int iterations = cap.isValid() ? cap.toInt(&capOk) : defaultIterations;
        // An entry with a bad centre, a missing, non-finite or non-positive span, or a cap that is
        // not an int or is below 1 is skipped without notice.
        if (!x || !y || !spanOk || !std::isfinite(span) || !(span > 0) || !capOk || iterations < 1) continue;
        out.append(MandelbrotParameters(*x, *y, span, iterations));
    }
    return out;
}

DiveState schedule(FractalKind kind, const QList<MandelbrotParameters>& dives, double diveDuration, double t) {
    const QList<MandelbrotParameters>& list = dives.isEmpty() ? mandelbrotDives() : dives;
    // The integer part picks the dive and the fraction p is the progress through it. t = 100 with
    // 45 s dives and 4 dives: x = 2.22, dive 2, p = 0.22; t = -10 gives n = -1, dive 3.
    const double x = t / diveDuration;
    const double fl = std::floor(x);
    const long long c = list.size();
    // A non-finite time shows dive 0 at its start.
    const long long n = std::isfinite(fl) ? static_cast<long long>(fl) : 0;
    const long long index = ((n % c) + c) % c;
    const double p = std::isfinite(fl) ? x - fl : 0;
    const MandelbrotParameters& d = list[qsizetype(index)];
    const bool sierpinski = kind == FractalKind::Sierpinski;
    const double l0 = sierpinski ? 0.22314355131420976 : 1.252762968495368;
    // The span moves log-linearly from exp(l0) at p = 0 to the dive's span at p = 1, so the zoom
    // rate stays constant.
    const double span = std::exp(l0 + p * (std::log(d.span) - l0));
    int iterations = d.maxIterations;
    if (!sierpinski) {
        // 520 iterations per decade of zoom below a span of 3.5, capped by the dive: span 3.5e-3
        // gives 256 + 520 * 3 = 1816. Sierpinski dives keep their own cap.
        const int uncapped = 256 + int(std::trunc(520 * std::log10(std::max(3.5 / span, 1.0))));
        iterations = std::min(uncapped, d.maxIterations);
    }
    // Fades in over the first 6% of each dive and out over the last 6%: p = 0.03 gives opacity
    // 0.5, and the middle of a dive gives 1.
    const double a = std::clamp(p / 0.06, 0.0, 1.0);
    const double b = std::clamp((p - 0.94) / 0.06000000000000005, 0.0, 1.0);
    DiveState state;
    state.params = MandelbrotParameters(d.centerX, d.centerY, span, iterations, d.juliaC);
    state.opacity = smooth(a) * (1 - smooth(b));
    return state;
}

}  // namespace FractalDives

FractalAmbientCanvas::FractalAmbientCanvas(QQuickItem* parent)
    : FractalView(Kind::Mandelbrot, parent, std::make_shared<AmbientRenderer>()),
      m_dives(FractalDives::resolve(m_fractalKind, std::nullopt)) {
    setAnimatePalette(true);
}

void FractalAmbientCanvas::setKindText(const QString& text) {
    const auto kind = fractalKindFromText(text);
    if (!kind || *kind == m_fractalKind) return;
    m_fractalKind = *kind;
    updateDives();
    emit ambientChanged();
    markDirty();
}

void FractalAmbientCanvas::setDives(const QVariantList& dives) {
    // Setting the list already held does nothing.
    if (m_givenDives == dives) return;
    m_givenDives = dives;
    updateDives();
    emit ambientChanged();
    markDirty();
}

void FractalAmbientCanvas::resetDives() {
    // Resetting when no list was given does nothing.
    if (!m_givenDives) return;
    m_givenDives.reset();
    updateDives();
    emit ambientChanged();
    markDirty();
}

void FractalAmbientCanvas::updateDives() {
    std::optional<QList<MandelbrotParameters>> given;
    if (m_givenDives)
        given = FractalDives::fromVariantList(*m_givenDives, FractalDives::defaultIterations(m_fractalKind));
    m_dives = FractalDives::resolve(m_fractalKind, given);
}

void FractalAmbientCanvas::setDiveDuration(double v) {
    // Dives last at least 4 s; a non-finite value resets to 45.
    v = std::isfinite(v) ? std::max(v, 4.0) : 45.0;
    if (v == m_diveDuration) return;
    m_diveDuration = v;
    emit ambientChanged();
    markDirty();
}

void FractalAmbientCanvas::setPalettePeriod(double v) {
    // At least 2 s per palette cycle; a non-finite value resets to 16.
    v = std::isfinite(v) ? std::max(v, 2.0) : 16.0;
    if (v == m_palettePeriod) return;
    m_palettePeriod = v;
    emit ambientChanged();
    markDirty();
}

void FractalAmbientCanvas::setPaused(bool v) {
    if (v == m_paused) return;
    m_paused = v;
    // The clock reading at the moment of pausing is the time every paused frame shows.
    if (v) m_pausedAt = FractalGestures::referenceNow();
    setAnimatePalette(!v);
    emit ambientChanged();
    markDirty();
}

void FractalAmbientCanvas::setFixedTime(double v) {
    if (v == m_fixedTime) return;
    m_fixedTime = v;
    emit ambientChanged();
    markDirty();
}

void FractalAmbientCanvas::wheelEvent(QWheelEvent* event) { event->ignore(); }

void FractalAmbientCanvas::prepareFrame(FractalFrameInput& in) {
    // A fixed time wins over pause, and pause wins over the live clock.
    const double t = m_fixedTime >= 0 ? m_fixedTime : (m_paused ? m_pausedAt : in.now);
    const DiveState state = FractalDives::schedule(m_fractalKind, m_dives, m_diveDuration, t);
    in.params = state.params;
    in.opacity = state.opacity;
    in.scale = renderScale();
    const QSize size = FractalGestures::fieldSize(width(), height(), in.scale);
    in.w = size.width();
    in.h = size.height();
    in.phase = FractalGestures::phase(t, m_palettePeriod, true);
    in.inSet = Rgb{4, 5, 9};
    // AmbientRenderer reads this flag to choose the Sierpinski or the Mandelbrot engine.
    in.sierpinskiKernel = m_fractalKind == FractalKind::Sierpinski;
    in.options = MandelbrotOptions{};
    in.options.colorDensity = 10;
    in.sierpinski = SierpinskiOptions{};
    in.sierpinski.threads = activeProcessorCount();
    in.sierpinski.colorDensity = 2.5;
}

void FractalAmbientCanvas::frameFinished(const FractalFrameOutput& out) {
    // Opacities at or below 0.001 are reported as 0.
    m_opacity = out.input.opacity > 0.001 ? out.input.opacity : 0;
}

}  // namespace orvia
