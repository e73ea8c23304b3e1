// Frame jobs run on the views' own pool; the kernels inside them fan out on
// the kernel pool (fractalworkers.cpp), so a job never waits on its own pool.
#include "fractalview.h"

#include "apptheme.h"
#include "fractalgestures.h"

#include <QQuickWindow>
#include <QSGImageNode>
#include <QThreadPool>
#include <QTimer>
#include <QWheelEvent>
#include <QtConcurrent/QtConcurrentRun>

#include <cmath>

namespace orvia {

namespace {

QThreadPool& viewPool() {
    static QThreadPool* pool = [] {
        auto* p = new QThreadPool;
        p->setMaxThreadCount(4);
        return p;
    }();
    return *pool;
}

FractalFrameOutput fromFrame(const FractalFrame& frame, const std::vector<float>& field, const FractalFrameInput& in) {
    FractalFrameOutput out;
    out.image = frame.image.copy();
    out.field = field;
    out.recomputed = frame.recomputed;
    if (frame.fieldStats) out.stats = *frame.fieldStats;
    out.computeSeconds = frame.computeSeconds;
    out.colorSeconds = frame.colorSeconds;
    out.input = in;
    return out;
}

class MandelbrotJobRenderer : public FractalRenderer {
public:
    FractalFrameOutput render(const FractalFrameInput& in) override {
        const FractalFrame f = m_engine.renderFrame(in.w, in.h, in.params, in.options, *in.table, in.inSet, in.phase);
        return fromFrame(f, m_engine.field(), in);
    }

private:
    MandelbrotEngine m_engine;
};

class JuliaJobRenderer : public FractalRenderer {
public:
    FractalFrameOutput render(const FractalFrameInput& in) override {
        const FractalFrame f = m_engine.renderFrame(in.w, in.h, in.params, in.options, *in.table, in.inSet, in.phase);
        return fromFrame(f, m_engine.field(), in);
    }

private:
    JuliaEngine m_engine;
};

class SierpinskiJobRenderer : public FractalRenderer {
public:
    FractalFrameOutput render(const FractalFrameInput& in) override {
        const int threads = resolvedWorkerCount(in.sierpinski.threads);
        const SierpinskiEngine::Refresh r = m_engine.refresh(
            in.params, in.w, in.h, threads, in.sierpinski.usesExtended(in.params.span), in.sierpinski.alwaysRecompute);
        const std::int64_t start = monotonicNanos();
        MandelbrotRenderer::colorize(m_engine.field().data(), m_engine.field().size(), in.w, in.h,
                                     in.params.maxIterations, *in.table, in.inSet, in.sierpinski.threads,
                                     m_engine.pixels().data(), m_engine.pixels().size(), in.phase,
                                     in.sierpinski.colorDensity);
        FractalFrameOutput out;
        out.image = wrapPixels(m_engine.pixels().data(), in.w, in.h).copy();
        out.colorSeconds = double(monotonicNanos() - start) / 1e9;
        out.field = m_engine.field();
        out.recomputed = r.recomputed;
        out.stats.totalIterations = r.levelTotal;
        out.computeSeconds = r.seconds;
        out.input = in;
        return out;
    }

private:
    SierpinskiEngine m_engine;
};

}  // namespace

std::shared_ptr<FractalRenderer> makeMandelbrotRenderer() { return std::make_shared<MandelbrotJobRenderer>(); }

std::shared_ptr<FractalRenderer> makeJuliaRenderer() { return std::make_shared<JuliaJobRenderer>(); }

std::shared_ptr<FractalRenderer> makeSierpinskiRenderer() { return std::make_shared<SierpinskiJobRenderer>(); }

FractalView::FractalView(Kind kind, QQuickItem* parent, std::shared_ptr<FractalRenderer> renderer)
    : QQuickItem(parent), m_kind(kind), m_renderer(std::move(renderer)) {
    setFlag(ItemHasContents, true);
    switch (kind) {
    case Kind::Mandelbrot:
        m_params = MandelbrotParameters::home();
        if (!m_renderer) m_renderer = makeMandelbrotRenderer();
        break;
    case Kind::Julia:
        m_params = JuliaRenderer::home();
        if (!m_renderer) m_renderer = makeJuliaRenderer();
        break;
    case Kind::Sierpinski:
        m_params = MandelbrotParameters::sierpinskiHome();
        if (!m_renderer) m_renderer = makeSierpinskiRenderer();
        break;
    }
    m_watcher = new QFutureWatcher<FractalFrameOutput>(this);
    connect(m_watcher, &QFutureWatcherBase::finished, this, [this] { finishJob(m_watcher->result()); });
    // The theme palette follows the theme's accent and role colours.
    AppTheme& theme = AppTheme::shared();
    for (auto signal : {&AppTheme::colorsChanged, &AppTheme::accentColorChanged, &AppTheme::accentLightChanged,
                        &AppTheme::accentDarkChanged, &AppTheme::runningHexChanged, &AppTheme::successHexChanged,
                        &AppTheme::warningHexChanged, &AppTheme::idleHexChanged}) {
        connect(&theme, signal, this, [this] {
            if (m_palette.kind == MandelbrotPalette::Kind::Theme) rebuildTable();
        });
    }
    rebuildTable();
}

FractalView::~FractalView() = default;

QStringList FractalView::paletteNames() {
    QStringList names;
    for (const NamedPalette& p : MandelbrotPalette::curated()) names << p.name;
    return names;
}

QStringList FractalView::presetNames() const {
    QStringList names;
    for (const NamedParameters& p : MandelbrotParameters::curatedPresets()) names << p.name;
    return names;
}

void FractalView::applyPreset(const QString& name) {
    for (const NamedParameters& p : MandelbrotParameters::curatedPresets()) {
        if (p.name == name) setParameters(p.params);
    }
}

void FractalView::setParameters(const MandelbrotParameters& p) {
    if (p == m_params) return;
    m_params = p;
    emit parametersChanged();
    refreshReadout();
    markDirty();
}

void FractalView::setCenterX(double v) {
    MandelbrotParameters p = m_params;
    p.centerX = DoubleDouble(v);
    setParameters(p);
}

void FractalView::setCenterY(double v) {
    MandelbrotParameters p = m_params;
    p.centerY = DoubleDouble(v);
    setParameters(p);
}

void FractalView::setSpan(double v) {
    if (!std::isfinite(v) || v <= 0) return;
    MandelbrotParameters p = m_params;
    p.span = v;
    setParameters(p);
}

void FractalView::setMaxIterations(int v) {
    MandelbrotParameters p = m_params;
    p.maxIterations = v;
    setParameters(p);
}

#define ORVIA_FRACTAL_OPTION(setter, field, type) \
    void FractalView::setter(type v) {            \
        if (field == v) return;                   \
        field = v;                                \
        emit optionsChanged();                    \
        markDirty();                              \
    }
ORVIA_FRACTAL_OPTION(setCardioidCheck, m_options.cardioidCheck, bool)
ORVIA_FRACTAL_OPTION(setSmoothColoring, m_options.smoothColoring, bool)
ORVIA_FRACTAL_OPTION(setAlwaysRecompute, m_options.alwaysRecompute, bool)
#undef ORVIA_FRACTAL_OPTION

void FractalView::setThreads(int v) {
    if (m_options.threads == v) return;
    m_options.threads = v;
    m_sierpinski.threads = v;
    emit optionsChanged();
    markDirty();
}

double FractalView::colorDensity() const {
    return m_kind == Kind::Sierpinski ? m_sierpinski.colorDensity : m_options.colorDensity;
}

void FractalView::setColorDensity(double v) {
    if (colorDensity() == v) return;
    m_options.colorDensity = v;
    m_sierpinski.colorDensity = v;
    emit optionsChanged();
    markDirty();
}

void FractalView::setPerturbation(const QString& v) {
    const auto p = MandelbrotOptions::perturbationFromText(v);
    if (!p || *p == m_options.perturbation) return;
    m_options.perturbation = *p;
    emit optionsChanged();
    markDirty();
}

void FractalView::setPrecision(const QString& v) {
    const auto p = SierpinskiOptions::precisionFromText(v);
    if (!p || *p == m_sierpinski.precision) return;
    m_sierpinski.precision = *p;
    emit optionsChanged();
    markDirty();
}

void FractalView::setRenderScale(double v) {
    if (!(v > 0) || m_renderScale == v) return;
    m_renderScale = v;
    emit lookChanged();
    markDirty();
}

void FractalView::setPalette(const QString& name) {
    const auto p = MandelbrotPalette::named(name);
    if (!p || name == m_paletteName) return;
    m_paletteName = name;
    m_palette = *p;
    rebuildTable();
    emit lookChanged();
}

void FractalView::setAnimatePalette(bool v) {
    if (m_animatePalette == v) return;
    m_animatePalette = v;
    emit lookChanged();
    markDirty();
}

void FractalView::setDark(bool v) {
    if (m_dark == v) return;
    m_dark = v;
    rebuildTable();
    emit lookChanged();
}

void FractalView::setStats(MandelbrotStats* s) {
    if (m_stats == s) return;
    m_stats = s;
    emit lookChanged();
}

Rgb FractalView::inSetColor() const {
    if (m_kind == Kind::Sierpinski) return m_dark ? Rgb{8, 9, 14} : Rgb{248, 248, 246};
    return m_dark ? Rgb{6, 7, 12} : Rgb{250, 250, 248};
}

void FractalView::rebuildTable() {
    m_table = std::make_shared<const ColorTable>(m_palette.lut(512, AppTheme::shared().chartPalette(m_dark)));
    markDirty();
}

void FractalView::markDirty() {
    m_dirty = true;
    update();
}

void FractalView::markInteraction() {
    m_lastInteraction = FractalGestures::referenceNow();
    // The full resolution returns on the first frame after the window.
    QTimer::singleShot(int(FractalGestures::interactionWindow * 1000) + 20, this, [this] { markDirty(); });
}

void FractalView::dragTo(double translationX, double translationY) {
    if (!m_dragStartX) {
        m_dragStartX = m_params.centerX;
        m_dragStartY = m_params.centerY;
    }
    if (!(width() > 0)) return;
    markInteraction();
    MandelbrotParameters p = m_params;
    FractalGestures::drag(p, *m_dragStartX, *m_dragStartY, width(), QPointF(translationX, translationY));
    setParameters(p);
}

void FractalView::endDrag() {
    m_dragStartX.reset();
    m_dragStartY.reset();
}

void FractalView::pinchTo(double magnification) {
    if (!m_pinchStartSpan) m_pinchStartSpan = m_params.span;
    markInteraction();
    MandelbrotParameters p = m_params;
    FractalGestures::pinch(p, *m_pinchStartSpan, magnification);
    setParameters(p);
}

void FractalView::endPinch() { m_pinchStartSpan.reset(); }

void FractalView::doubleTap(double x, double y) {
    markInteraction();
    MandelbrotParameters p = m_params;
    FractalGestures::zoomAt(p, QPointF(x, y), size(), 0.4);
    setParameters(p);
}

bool FractalView::scroll(double dy) {
    if (!m_hover || !(width() > 0)) return false;
    markInteraction();
    MandelbrotParameters p = m_params;
    FractalGestures::zoomAt(p, *m_hover, size(), FractalGestures::scrollFactor(dy));
    setParameters(p);
    return true;
}

void FractalView::wheelEvent(QWheelEvent* event) {
    const double dy = FractalGestures::wheelDelta(event->pixelDelta(), event->angleDelta());
    if (!m_hover) m_hover = event->position();
    event->setAccepted(dy != 0 && scroll(dy));
}

void FractalView::hoverAt(double x, double y) {
    m_hover = QPointF(x, y);
    refreshReadout();
}

void FractalView::hoverExit() {
    m_hover.reset();
    refreshReadout();
}

void FractalView::refreshReadout() {
    QString text;
    const double w = width();
    if (m_hover && w > 0 && m_kind != Kind::Julia && !m_shown.field.empty()) {
        const double scale = m_shown.input.scale;
        const qint64 px = qint64(m_hover->x() * scale);
        const qint64 py = qint64(m_hover->y() * scale);
        const qint64 index = (px >= 0 && px < m_shown.input.w) ? py * m_shown.input.w + px : -1;
        const int n = FractalGestures::countAt(m_shown.field, index, m_params.maxIterations);
        const double x = (m_hover->x() - w * 0.5) * (m_params.span / w) + m_params.centerX.hi;
        const double y = (m_hover->y() - height() * 0.5) * (m_params.span / w) + m_params.centerY.hi;
        text = m_kind == Kind::Mandelbrot ? FractalGestures::escapeReadout(x, y, n, m_params.maxIterations)
                                          : FractalGestures::depthReadout(x, y, n, m_params.maxIterations);
    }
    const bool changed = text != m_readout;
    m_readout = text;
    if (changed || !m_hover) emit readoutChanged();
}

void FractalView::itemChange(ItemChange change, const ItemChangeData& value) {
    if (change == ItemSceneChange) {
        disconnect(m_frameConnection);
        if (value.window) {
            m_frameConnection = connect(value.window, &QQuickWindow::afterAnimating, this, &FractalView::tick);
            markDirty();
        }
    }
    QQuickItem::itemChange(change, value);
}

void FractalView::geometryChange(const QRectF& now, const QRectF& old) {
    QQuickItem::geometryChange(now, old);
    if (now.size() != old.size()) markDirty();
}

void FractalView::tick() {
    if (m_inFlight || !isVisible()) return;
    const double now = FractalGestures::referenceNow();
    const double scale = FractalGestures::effectiveScale(m_renderScale, now, m_lastInteraction);
    const bool rescale = m_framesShown > 0 && scale != m_shown.input.scale;
    if (m_dirty || m_animatePalette || rescale || m_options.alwaysRecompute || m_framesShown == 0) startJob();
}

void FractalView::startJob() {
    FractalFrameInput in;
    in.now = FractalGestures::referenceNow();
    in.scale = FractalGestures::effectiveScale(m_renderScale, in.now, m_lastInteraction);
    const QSize size = FractalGestures::fieldSize(width(), height(), in.scale);
    in.w = size.width();
    in.h = size.height();
    in.params = m_params;
    in.options = m_options;
    in.sierpinski = m_sierpinski;
    in.table = m_table;
    in.inSet = inSetColor();
    in.phase = FractalGestures::phase(in.now, palettePeriod(), m_animatePalette);
    prepareFrame(in);
    m_dirty = false;
    m_inFlight = true;
    std::shared_ptr<FractalRenderer> renderer = m_renderer;
    m_watcher->setFuture(QtConcurrent::run(&viewPool(), [renderer, in] { return renderer->render(in); }));
}

void FractalView::finishJob(FractalFrameOutput out) {
    m_inFlight = false;
    m_shown = std::move(out);
    m_imageDirty = true;
    ++m_framesShown;
    if (m_stats) {
        m_stats->recordFrame(FractalGestures::referenceNow());
        if (m_shown.recomputed) {
            m_stats->recordCompute(m_shown.computeSeconds, qint64(m_shown.input.w) * m_shown.input.h, m_shown.stats);
        }
        m_stats->recordDraw(m_shown.colorSeconds * 1000);
    }
    refreshReadout();
    frameFinished(m_shown);
    emit frameShown();
    update();
}

QSGNode* FractalView::updatePaintNode(QSGNode* old, UpdatePaintNodeData*) {
    auto* node = static_cast<QSGImageNode*>(old);
    if (m_shown.image.isNull() || !window()) {
        delete node;
        return nullptr;
    }
    if (!node) {
        node = window()->createImageNode();
        node->setOwnsTexture(true);
        m_imageDirty = true;
    }
    if (m_imageDirty) {
        m_imageDirty = false;
        node->setTexture(window()->createTextureFromImage(m_shown.image));
    }
    // Pixel for pixel when the field matches the item's device pixels;
    // stretched smoothly otherwise.
    const double dpr = window()->effectiveDevicePixelRatio();
    const bool exact = std::abs(m_shown.image.width() - width() * dpr) < 0.5 &&
                       std::abs(m_shown.image.height() - height() * dpr) < 0.5;
    node->setFiltering(exact ? QSGTexture::Nearest : QSGTexture::Linear);
    node->setRect(boundingRect());
    node->setSourceRect(QRectF(0, 0, m_shown.image.width(), m_shown.image.height()));
    return node;
}

MandelbrotCanvas::MandelbrotCanvas(QQuickItem* parent) : FractalView(Kind::Mandelbrot, parent) {}

JuliaCanvas::JuliaCanvas(QQuickItem* parent) : FractalView(Kind::Julia, parent) {
    setPalette(QStringLiteral("Violet"));
}

QStringList JuliaCanvas::presetNames() const {
    QStringList names;
    for (const auto& p : JuliaRenderer::presets()) names << p.name;
    return names;
}

void JuliaCanvas::applyPreset(const QString& name) {
    for (const auto& p : JuliaRenderer::presets()) {
        if (p.name != name) continue;
        MandelbrotParameters params = parameters();
        params.juliaC = p.c;
        setParameters(params);
    }
}

void JuliaCanvas::setJuliaCx(double v) {
    MandelbrotParameters p = parameters();
    p.juliaC = JuliaConstant{v, juliaCy()};
    setParameters(p);
}

void JuliaCanvas::setJuliaCy(double v) {
    MandelbrotParameters p = parameters();
    p.juliaC = JuliaConstant{juliaCx(), v};
    setParameters(p);
}

SierpinskiCanvas::SierpinskiCanvas(QQuickItem* parent) : FractalView(Kind::Sierpinski, parent) {
    setPalette(QStringLiteral("Fire"));
}

void SierpinskiCanvas::applyPreset(const QString& name) {
    if (name == u"Home") setParameters(MandelbrotParameters::sierpinskiHome());
}

}  // namespace orvia
