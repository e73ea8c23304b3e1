// The zoomable fractal views: one item per kind over the engines, with the
// frame step off the GUI thread (one job per view in flight, the newest
// parameters starting the next), the finished image shown by a scene-graph
// image node, and the gestures' rules applied to the view's parameters.
// ThemedMandelbrot.qml, ThemedJulia.qml and ThemedSierpinski.qml add the
// input handlers and the read-out capsule.
#pragma once

#include "julia.h"
#include "mandelbrot.h"
#include "mandelbrotstats.h"
#include "sierpinski.h"

#include <QFutureWatcher>
#include <QImage>
#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

#include <memory>
#include <optional>

namespace orvia {

class FractalFilm;

// What one frame job computes from: a copy of the view's state.
struct FractalFrameInput {
    int w = 1, h = 1;
    MandelbrotParameters params;
    MandelbrotOptions options;
    SierpinskiOptions sierpinski;
    std::shared_ptr<const ColorTable> table;
    Rgb inSet;
    double phase = 0;
    double scale = 1;
    double now = 0;
    bool sierpinskiKernel = false;  // for renderers that hold both engines
    double opacity = 1;
    std::shared_ptr<const FractalFilm> film;  // the film player's film and frame
    int filmFrame = 0;
};

struct FractalFrameOutput {
    QImage image;  // owns its bytes: no job writes it once shown
    std::vector<float> field;
    bool recomputed = false;
    MandelbrotFieldStats stats;
    double computeSeconds = 0;
    double colorSeconds = 0;
    FractalFrameInput input;
};

// A view's engine behind one interface; used by one job at a time.
class FractalRenderer {
public:
    virtual ~FractalRenderer() = default;
    virtual FractalFrameOutput render(const FractalFrameInput& in) = 0;
};

// The engine of one kind behind the job interface.
std::shared_ptr<FractalRenderer> makeMandelbrotRenderer();
std::shared_ptr<FractalRenderer> makeJuliaRenderer();
std::shared_ptr<FractalRenderer> makeSierpinskiRenderer();

class FractalView : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("the base of MandelbrotCanvas, JuliaCanvas and SierpinskiCanvas")
    // The window, as the host's parameters. centerX and centerY are the
    // leading parts; the trailing parts are kept across pans and zooms and
    // reset when the host writes a leading part.
    Q_PROPERTY(double centerX READ centerX WRITE setCenterX NOTIFY parametersChanged FINAL)
    Q_PROPERTY(double centerY READ centerY WRITE setCenterY NOTIFY parametersChanged FINAL)
    Q_PROPERTY(double span READ span WRITE setSpan NOTIFY parametersChanged FINAL)
    Q_PROPERTY(int maxIterations READ maxIterations WRITE setMaxIterations NOTIFY parametersChanged FINAL)
    Q_PROPERTY(QString centerXText READ centerXText NOTIFY parametersChanged FINAL)
    Q_PROPERTY(QString centerYText READ centerYText NOTIFY parametersChanged FINAL)
    Q_PROPERTY(double zoom READ zoom NOTIFY parametersChanged FINAL)
    Q_PROPERTY(QStringList presetNames READ presetNames CONSTANT FINAL)
    // Options. Defaults: threads 0 (all processors), cardioid check and
    // smooth colouring on, density 12 (2.5 for the triangle), perturbation
    // and precision "auto".
    Q_PROPERTY(int threads READ threads WRITE setThreads NOTIFY optionsChanged FINAL)
    Q_PROPERTY(bool cardioidCheck READ cardioidCheck WRITE setCardioidCheck NOTIFY optionsChanged FINAL)
    Q_PROPERTY(bool smoothColoring READ smoothColoring WRITE setSmoothColoring NOTIFY optionsChanged FINAL)
    Q_PROPERTY(double colorDensity READ colorDensity WRITE setColorDensity NOTIFY optionsChanged FINAL)
    Q_PROPERTY(bool alwaysRecompute READ alwaysRecompute WRITE setAlwaysRecompute NOTIFY optionsChanged FINAL)
    Q_PROPERTY(QString perturbation READ perturbation WRITE setPerturbation NOTIFY optionsChanged FINAL)
    Q_PROPERTY(QString precision READ precision WRITE setPrecision NOTIFY optionsChanged FINAL)
    // Look. renderScale (default 1) is field pixels per point; the palette
    // is a curated name (default "Ocean"); animatePalette defaults to true;
    // dark picks the in-set colour and the theme palette's colours.
    Q_PROPERTY(double renderScale READ renderScale WRITE setRenderScale NOTIFY lookChanged FINAL)
    Q_PROPERTY(QString palette READ palette WRITE setPalette NOTIFY lookChanged FINAL)
    Q_PROPERTY(bool animatePalette READ animatePalette WRITE setAnimatePalette NOTIFY lookChanged FINAL)
    Q_PROPERTY(bool dark READ dark WRITE setDark NOTIFY lookChanged FINAL)
    Q_PROPERTY(orvia::MandelbrotStats* stats READ stats WRITE setStats NOTIFY lookChanged FINAL)
    // Shown state.
    Q_PROPERTY(QString readout READ readout NOTIFY readoutChanged FINAL)
    Q_PROPERTY(QSize fieldSize READ fieldSize NOTIFY frameShown FINAL)
    Q_PROPERTY(int framesShown READ framesShown NOTIFY frameShown FINAL)
    Q_PROPERTY(bool hovered READ hovered NOTIFY readoutChanged FINAL)

public:
    enum class Kind { Mandelbrot, Julia, Sierpinski };

    explicit FractalView(Kind kind, QQuickItem* parent = nullptr, std::shared_ptr<FractalRenderer> renderer = nullptr);
    ~FractalView() override;

    static QStringList paletteNames();

    const MandelbrotParameters& parameters() const { return m_params; }
    void setParameters(const MandelbrotParameters& p);
    double centerX() const { return m_params.centerX.hi; }
    void setCenterX(double v);
    double centerY() const { return m_params.centerY.hi; }
    void setCenterY(double v);
    double span() const { return m_params.span; }
    void setSpan(double v);
    int maxIterations() const { return m_params.maxIterations; }
    void setMaxIterations(int v);
    QString centerXText() const { return m_params.centerXText(); }
    QString centerYText() const { return m_params.centerYText(); }
    double zoom() const { return m_params.zoom(); }
    virtual QStringList presetNames() const;

    int threads() const { return m_options.threads; }
    void setThreads(int v);
    bool cardioidCheck() const { return m_options.cardioidCheck; }
    void setCardioidCheck(bool v);
    bool smoothColoring() const { return m_options.smoothColoring; }
    void setSmoothColoring(bool v);
    double colorDensity() const;
    void setColorDensity(double v);
    bool alwaysRecompute() const { return m_options.alwaysRecompute; }
    void setAlwaysRecompute(bool v);
    QString perturbation() const { return MandelbrotOptions::perturbationText(m_options.perturbation); }
    void setPerturbation(const QString& v);
    QString precision() const { return SierpinskiOptions::precisionText(m_sierpinski.precision); }
    void setPrecision(const QString& v);

    double renderScale() const { return m_renderScale; }
    void setRenderScale(double v);
    QString palette() const { return m_paletteName; }
    void setPalette(const QString& name);
    bool animatePalette() const { return m_animatePalette; }
    void setAnimatePalette(bool v);
    bool dark() const { return m_dark; }
    void setDark(bool v);
    MandelbrotStats* stats() const { return m_stats; }
    void setStats(MandelbrotStats* s);

    QString readout() const { return m_readout; }
    QSize fieldSize() const { return m_shown.input.w > 0 ? QSize(m_shown.input.w, m_shown.input.h) : QSize(); }
    int framesShown() const { return m_framesShown; }
    bool hovered() const { return m_hover.has_value(); }
    // The image on screen (a copy of what the last finished job made).
    QImage shownImage() const { return m_shown.image; }

    // Input, forwarded by the QML handlers. Points are in the item's coordinates.
    Q_INVOKABLE virtual void applyPreset(const QString& name);
    Q_INVOKABLE void dragTo(double translationX, double translationY);
    Q_INVOKABLE void endDrag();
    Q_INVOKABLE void pinchTo(double magnification);
    Q_INVOKABLE void endPinch();
    Q_INVOKABLE void doubleTap(double x, double y);
    Q_INVOKABLE bool scroll(double dy);
    Q_INVOKABLE void hoverAt(double x, double y);
    Q_INVOKABLE void hoverExit();

    Rgb inSetColor() const;

signals:
    void parametersChanged();
    void optionsChanged();
    void lookChanged();
    void readoutChanged();
    void frameShown();

protected:
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData*) override;
    void itemChange(ItemChange change, const ItemChangeData& value) override;
    void geometryChange(const QRectF& now, const QRectF& old) override;
    void wheelEvent(QWheelEvent* event) override;

    virtual double palettePeriod() const { return 18; }
    // Last word on a frame's input before its job starts.
    virtual void prepareFrame(FractalFrameInput&) {}
    virtual void frameFinished(const FractalFrameOutput&) {}
    Kind kind() const { return m_kind; }
    void markInteraction();
    void markDirty();

private:
    void tick();
    void startJob();
    void finishJob(FractalFrameOutput out);
    void rebuildTable();
    void refreshReadout();

    Kind m_kind;
    MandelbrotParameters m_params;
    MandelbrotOptions m_options;
    SierpinskiOptions m_sierpinski;
    bool m_densitySet = false;
    double m_renderScale = 1;
    QString m_paletteName = QStringLiteral("Ocean");
    MandelbrotPalette m_palette = MandelbrotPalette::ocean();
    bool m_animatePalette = true;
    bool m_dark = true;
    QPointer<MandelbrotStats> m_stats;
    std::shared_ptr<const ColorTable> m_table;

    std::shared_ptr<FractalRenderer> m_renderer;
    QFutureWatcher<FractalFrameOutput>* m_watcher = nullptr;
    bool m_inFlight = false;
    bool m_dirty = true;
    FractalFrameOutput m_shown;
    bool m_imageDirty = false;
    int m_framesShown = 0;

    std::optional<DoubleDouble> m_dragStartX, m_dragStartY;
    std::optional<double> m_pinchStartSpan;
    std::optional<QPointF> m_hover;
    double m_lastInteraction = 0;
    QString m_readout;
    QMetaObject::Connection m_frameConnection;
};

class MandelbrotCanvas : public orvia::FractalView {
    Q_OBJECT
    QML_ELEMENT
public:
    explicit MandelbrotCanvas(QQuickItem* parent = nullptr);
};

class JuliaCanvas : public orvia::FractalView {
    Q_OBJECT
    QML_ELEMENT
    // The constant c; the host may animate it (the set morphs).
    Q_PROPERTY(double juliaCx READ juliaCx WRITE setJuliaCx NOTIFY parametersChanged FINAL)
    Q_PROPERTY(double juliaCy READ juliaCy WRITE setJuliaCy NOTIFY parametersChanged FINAL)
public:
    explicit JuliaCanvas(QQuickItem* parent = nullptr);
    QStringList presetNames() const override;
    void applyPreset(const QString& name) override;
    double juliaCx() const { return parameters().juliaC.value_or(JuliaConstant{}).x; }
    double juliaCy() const { return parameters().juliaC.value_or(JuliaConstant{}).y; }
    void setJuliaCx(double v);
    void setJuliaCy(double v);
};

class SierpinskiCanvas : public orvia::FractalView {
    Q_OBJECT
    QML_ELEMENT
public:
    explicit SierpinskiCanvas(QQuickItem* parent = nullptr);
    QStringList presetNames() const override { return {QStringLiteral("Home")}; }
    void applyPreset(const QString& name) override;

protected:
    double palettePeriod() const override { return 16; }
};

}  // namespace orvia
