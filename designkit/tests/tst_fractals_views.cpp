// The zoomable views' rules as tables (field size, the half-resolution
// window, pan, pinch, zoom about a point, the wheel, read-outs), the
// screensaver's dive schedule, and the views on the OpenGL scene graph: the
// image on screen is the engine's bytes, the gestures move the window.
#include "fractalambient.h"
#include "fractalgestures.h"
#include "fractalview.h"
#include "julia.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQmlExtensionPlugin>
#include <QQuickView>
#include <QtTest>

#include <cmath>
#include <memory>

Q_IMPORT_QML_PLUGIN(OrviaPlugin)

using namespace orvia;
namespace G = orvia::FractalGestures;

namespace {

// Builds a black window of the given size, compiles the QML snippet under the Orvia imports, and
// hangs the created item into the scene. A snippet that fails to compile is reported with qWarning
// and leaves the window empty, so rootItem then returns nullptr and the caller's QVERIFY fails.
std::unique_ptr<QQuickView> showView(const QByteArray& qml, QSize size) {
    auto view = std::make_unique<QQuickView>();
    view->setColor(Qt::black);
    view->resize(size);
    view->engine()->addImportPath(QStringLiteral("qrc:/qt/qml"));
    QQmlComponent component(view->engine());
    // The snippet names only its root object; the imports are prepended here. The URL is the
    // component's base and the name its errors carry.
    component.setData("import QtQuick\nimport Orvia\n" + qml, QUrl("qrc:/fractals-test.qml"));
    auto* item = qobject_cast<QQuickItem*>(component.create());
    if (!item) {
        qWarning() << component.errors();
        return view;
    }
    // Both parents are needed: the QObject parent makes the window own and delete the item, and
    // the parent item puts it in the scene so it is drawn and sized.
    item->setParent(view.get());
    item->setParentItem(view->contentItem());
    view->show();
    return view;
}

// Returns the first child of the window's content item as a FractalView, or nullptr when there is
// none or it is of another type.
FractalView* rootItem(QQuickView& view) {
    const auto children = view.contentItem()->childItems();
    return children.isEmpty() ? nullptr : qobject_cast<FractalView*>(children.first());
}

}  // namespace

// Lets QTest::addColumn and QFETCH carry a list of dive targets in givenDives_data.
Q_DECLARE_METATYPE(QList<orvia::MandelbrotParameters>)

class FractalsViewsTest : public QObject {
    Q_OBJECT

private slots:
    // Each row feeds the field-size rule: at rest the field is the view times renderScale (400 ×
    // 0.6 = 240, 300 × 0.6 = 180); within the window after an input the scale is halved (120 ×
    // 90). The field never drops below one point, and halves round away from zero.
    void fieldSizes_data() {
        // Frame times and the last input in seconds since 1 January 2001, as
        // the views read them; each difference is exact in binary.
        QTest::addColumn<double>("now");
        // Zero stands for no input at all, so the time since input is the whole of now and the
        // view counts as at rest.
        QTest::addColumn<double>("lastInteraction");
        QTest::addColumn<QSizeF>("view");
        QTest::addColumn<double>("renderScale");
        QTest::addColumn<QSize>("field");
        const double input = 787000000;
        QTest::newRow("at rest") << input + 10 << input << QSizeF(400, 300) << 0.6 << QSize(240, 180);
        QTest::newRow("no input yet") << input << 0.0 << QSizeF(400, 300) << 0.6 << QSize(240, 180);
        QTest::newRow("just after input") << input << input << QSizeF(400, 300) << 0.6 << QSize(120, 90);
        QTest::newRow("inside the window") << input + 0.25 << input << QSizeF(400, 300) << 0.6 << QSize(120, 90);
        // With lastInteraction 0 the difference is exactly now: the largest double below 0.28
        // still halves, 0.28 itself does not, so the window holds while the difference is under
        // 0.28.
        QTest::newRow("end of the window") << 0.27999999999999997 << 0.0 << QSizeF(400, 300) << 0.6 << QSize(120, 90);
        QTest::newRow("after the window") << 0.28 << 0.0 << QSizeF(400, 300) << 0.6 << QSize(240, 180);
        QTest::newRow("one point") << input + 10 << input << QSizeF(1, 1) << 0.6 << QSize(1, 1);
        QTest::newRow("one point just after input") << input << input << QSizeF(1, 1) << 0.6 << QSize(1, 1);
        // A 0 × 0 view still gets a one-point field.
        QTest::newRow("empty") << input + 10 << input << QSizeF(0, 0) << 1.0 << QSize(1, 1);
        // 5 × 0.5 = 2.5 rounds to 3 and 3 × 0.5 = 1.5 to 2.
        QTest::newRow("halves away from zero") << input + 10 << input << QSizeF(5, 3) << 0.5 << QSize(3, 2);
    }

    void fieldSizes() {
        QFETCH(double, now);
        QFETCH(double, lastInteraction);
        QFETCH(QSizeF, view);
        QFETCH(double, renderScale);
        QFETCH(QSize, field);
        // Two separate steps: effectiveScale folds the recent-input halving into renderScale, and
        // fieldSize multiplies the view by that scale and rounds.
        const double scale = G::effectiveScale(renderScale, now, lastInteraction);
        QCOMPARE(G::fieldSize(view.width(), view.height(), scale), field);
    }

    // Pure gesture arithmetic on the home window (centre −0.5, 0, span 3.5) against a 400 × 300
    // view, with no QML.
    void gestures() {
        MandelbrotParameters p = MandelbrotParameters::home();
        const DoubleDouble startX = p.centerX, startY = p.centerY;
        // Repeated change events with growing translations do not accumulate.
        for (double t : {30.0, 60.0, 100.0}) G::drag(p, startX, startY, 400, QPointF(t, 0));
        // Only the last translation counts: 100 px of a 400 px width is a quarter of the 3.5 span,
        // 0.875, and dragging right moves the centre left.
        QCOMPARE(p.centerX.hi, -0.5 - 0.875);
        QCOMPARE(p.centerY.hi, 0.0);

        p = MandelbrotParameters::home();
        // Zooming about the view's middle keeps the centre and scales the span by the factor, 3.5
        // × 0.4 = 1.4.
        G::zoomAt(p, QPointF(200, 150), QSizeF(400, 300), 0.4);
        QCOMPARE(p.centerX.hi, -0.5);
        QCOMPARE(p.span, 3.5 * 0.4);
        p = MandelbrotParameters::home();
        // The point under x = 400 (plane x 1.25) stays put: the new centre is 1.25 − 0.5 × 1.4 =
        // 0.55, a shift of (1 − 0.4) × 0.5 × 3.5 = 0.3 × 3.5.
        G::zoomAt(p, QPointF(400, 150), QSizeF(400, 300), 0.4);
        QVERIFY(std::abs(p.centerX.hi - (-0.5 + 0.3 * 3.5)) < 1e-15);
        // 0.4 raised to the 2000th power is far below what a double holds; the span stops at
        // minZoomSpan and the repeated corner zooms leave a finite centre.
        for (int i = 0; i < 2000; ++i) G::zoomAt(p, QPointF(10, 10), QSizeF(400, 300), 0.4);
        QCOMPARE(p.span, G::minZoomSpan);
        QVERIFY(std::isfinite(p.centerX.hi) && std::isfinite(p.centerY.hi));
    }

    // pinch divides the span at gesture start by the magnification: 3.5 / 0.5 = 7. Zero and
    // negative values are floored so that the span becomes 3.5 / 0.01 = 350, and NaN or infinity
    // leave the span alone.
    void spanStaysFinite_data() {
        QTest::addColumn<double>("magnification");
        QTest::addColumn<double>("span");
        QTest::newRow("pinch out 2x") << 0.5 << 7.0;
        QTest::newRow("floor of the magnification") << 0.0 << 350.0;
        QTest::newRow("negative") << -3.0 << 350.0;
        QTest::newRow("NaN keeps the span") << double(NAN) << 3.5;
        QTest::newRow("infinite keeps the span") << double(INFINITY) << 3.5;
    }

    void spanStaysFinite() {
        QFETCH(double, magnification);
        QFETCH(double, span);
        MandelbrotParameters p = MandelbrotParameters::home();
        // The second argument is the span when the gesture began, so each call is measured from it
        // rather than from the last step.
        G::pinch(p, 3.5, magnification);
        QCOMPARE(p.span, span);
        // Zooming out without end stops at 1e6 and leaves a finite centre.
        for (int i = 0; i < 100; ++i) {
            G::pinch(p, p.span, 0.01);
            G::zoomAt(p, QPointF(399, 1), QSizeF(400, 300), 1.6);
        }
        QCOMPARE(p.span, G::maxSpan);
        QVERIFY(std::isfinite(p.centerX.hi) && std::isfinite(p.centerX.lo) && std::isfinite(p.centerY.hi));
    }

    // wheelDelta takes the pixel delta when there is one and otherwise the angle delta in eighths
    // of a degree over 15 (120 → 8). scrollFactor is 1.0025 to the power −dy, kept within 0.6 and
    // 1.6.
    void wheel_data() {
        QTest::addColumn<QPoint>("pixel");
        QTest::addColumn<QPoint>("angle");
        QTest::addColumn<double>("dy");
        QTest::addColumn<double>("factor");
        QTest::newRow("trackpad 100") << QPoint(0, 100) << QPoint(0, 0) << 100.0 << std::pow(1.0025, -100);
        QTest::newRow("one notch") << QPoint(0, 0) << QPoint(0, 120) << 8.0 << std::pow(1.0025, -8);
        // 1.0025^−400 is about 0.37, below the 0.6 floor; with dy −400 the factor is about 2.7,
        // above the 1.6 cap.
        QTest::newRow("in past the floor") << QPoint(0, 400) << QPoint(0, 0) << 400.0 << 0.6;
        QTest::newRow("out past the cap") << QPoint(0, -400) << QPoint(0, 0) << -400.0 << 1.6;
    }

    void wheel() {
        QFETCH(QPoint, pixel);
        QFETCH(QPoint, angle);
        QFETCH(double, dy);
        QFETCH(double, factor);
        QCOMPARE(G::wheelDelta(pixel, angle), dy);
        QCOMPARE(G::scrollFactor(dy), factor);
        QVERIFY(std::abs(G::scrollFactor(100) - 0.779) < 0.0005);
    }

    // Escape read-outs print six decimals and a true minus sign (U+2212) before a negative
    // imaginary part; a count equal to the cap reads "in set". Depth read-outs print four decimals
    // and read "on fractal" at the cap.
    void readouts_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        QTest::newRow("escape") << G::escapeReadout(-0.5, 0.25, 12, 256) << "-0.500000 + 0.250000i \u00b7 escape 12";
        QTest::newRow("negative imaginary")
            << G::escapeReadout(0.1, -0.25, 3, 256) << "0.100000 \u2212 0.250000i \u00b7 escape 3";
        QTest::newRow("in set") << G::escapeReadout(0, 0, 256, 256) << "0.000000 + 0.000000i \u00b7 in set";
        QTest::newRow("depth") << G::depthReadout(0.5, 0.28867513459481287, 0, 40) << "0.5000, 0.2887 \u00b7 depth 0";
        QTest::newRow("on fractal") << G::depthReadout(0, 0, 40, 40) << "0.0000, 0.0000 \u00b7 on fractal";
    }

    void readouts() {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        QCOMPARE(text, expected);
    }

    // countAt reads the field at an index: a negative entry counts as the cap (in set), a fraction
    // is truncated (12.7 → 12), and an index outside the field gives 0.
    void countUnderPointer() {
        const std::vector<float> field{-1, 12.7f, 0};
        QCOMPARE(G::countAt(field, 0, 256), 256);
        QCOMPARE(G::countAt(field, 1, 256), 12);
        QCOMPARE(G::countAt(field, 3, 256), 0);
        QCOMPARE(G::countAt(field, -1, 256), 0);
    }

    // phase is count over period, keeping only its fractional part when animated (27 / 18 = 1.5 →
    // 0.5); with animation off it is 0.
    void palettePhase() {
        QCOMPARE(G::phase(27, 18, true), 0.5);
        QCOMPARE(G::phase(27, 18, false), 0.0);
        QCOMPARE(G::phase(-9, 18, true), -0.5);  // the sign is kept, as the colouring wraps
    }

    // schedule maps a clock time onto the dive list: the index is the time over the dive length
    // (45 here), wrapped into the list, and the position within the dive sets span, cap and
    // opacity.
    void diveSchedule() {
        const auto& dives = FractalDives::mandelbrotDives();
        QCOMPARE(dives.size(), 4);
        // Seahorse Valley half way through its dive.
        DiveState s = FractalDives::schedule(FractalKind::Mandelbrot, dives, 45, 22.5);
        // Half way through the first dive the span is near 5.916e-7 and the cap 3777, on the way
        // to 6000.
        QVERIFY(std::abs(s.params.span / 5.916e-7 - 1) < 1e-3);
        QCOMPARE(s.params.maxIterations, 3777);
        QCOMPARE(s.opacity, 1.0);
        QVERIFY(s.params.centerX == MandelbrotParameters::seahorseValley().centerX);
        // The first instant of a dive is black; the cap is reached before the end.
        QCOMPARE(FractalDives::schedule(FractalKind::Mandelbrot, dives, 45, 45).opacity, 0.0);
        QCOMPARE(FractalDives::schedule(FractalKind::Mandelbrot, dives, 45, 44.9).params.maxIterations, 6000);
        // The index follows the clock and wraps, also before the reference date.
        QVERIFY(FractalDives::schedule(FractalKind::Mandelbrot, dives, 45, 45 * 5 + 1).params.centerX ==
                MandelbrotParameters::miniMandelbrot().centerX);
        QVERIFY(FractalDives::schedule(FractalKind::Mandelbrot, dives, 45, -1).params.centerX ==
                MandelbrotParameters::elephantValley().centerX);
        // Sierpinski dives start at 1.25 and keep their depth.
        s = FractalDives::schedule(FractalKind::Sierpinski, FractalDives::sierpinskiDives(), 45, 0);
        QCOMPARE(s.params.span, 1.25);
        QCOMPARE(s.params.maxIterations, 46);
        // An empty list dives through the Mandelbrot targets, for either kind.
        QCOMPARE(FractalDives::resolve(FractalKind::Sierpinski, QList<MandelbrotParameters>{}), dives);
        QCOMPARE(FractalDives::resolve(FractalKind::Sierpinski, std::nullopt), FractalDives::sierpinskiDives());
        QCOMPARE(fractalKindFromText(u"sierpinski"), std::optional(FractalKind::Sierpinski));
        // Kind names are matched case-sensitively.
        QVERIFY(!fractalKindFromText(u"Sierpinski"));
        QCOMPARE(fractalKindTitle(FractalKind::Mandelbrot), QStringLiteral("Mandelbrot"));
    }

    // fromVariantList turns QML-style maps into dive targets, with 77 as the cap when an entry
    // gives none.
    void givenDives_data() {
        QTest::addColumn<QVariantList>("given");
        QTest::addColumn<QList<MandelbrotParameters>>("dives");
        // The cap key is written only when a cap is passed, so rows can test the default.
        const auto target = [](QVariant x, QVariant y, QVariant span, QVariant cap = {}) {
            QVariantMap m{{"centerX", x}, {"centerY", y}, {"span", span}};
            if (cap.isValid()) m.insert("maxIterations", cap);
            return QVariant(m);
        };
        QTest::newRow("numbers") << QVariantList{target(-0.75, 0.1, 1e-6, 900)}
                                 << QList{MandelbrotParameters::fromCenter(-0.75, 0.1, 1e-6, 900)};
        // Centre coordinates given as text go through fromTexts, which keeps digits beyond a
        // double's precision; the row compares against that exact parse.
        QTest::newRow("decimal texts keep their precision")
            << QVariantList{target("-0.743643887037158704752191506114774", "0.131825904205311970493132056385139", 1e-13,
                                   6000)}
            << QList{MandelbrotParameters::fromTexts(u"-0.743643887037158704752191506114774",
                                                     u"0.131825904205311970493132056385139", 1e-13, 6000)};
        QTest::newRow("no cap takes the default")
            << QVariantList{target(0.25, 0, 1e-4)} << QList{MandelbrotParameters::fromCenter(0.25, 0, 1e-4, 77)};
        // Each entry is checked on its own: zero, negative or NaN span, a centre that is not a
        // number or is infinite, a zero cap and a value that is not a map are each dropped, and
        // the one valid entry stays.
        QTest::newRow("bad entries are left out") << QVariantList{target(0.1, 0.2, 0),
                                                                  target(0.1, 0.2, -1),
                                                                  target("x", 0.2, 1e-3),
                                                                  target(0.1, 0.2, 1e-3, 0),
                                                                  target(qInf(), 0.2, 1e-3),
                                                                  target(0.1, 0.2, qQNaN()),
                                                                  QVariant(3),
                                                                  target(0.3, 0.4, 1e-3, 10)}
                                                  << QList{MandelbrotParameters::fromCenter(0.3, 0.4, 1e-3, 10)};
        QTest::newRow("none") << QVariantList{} << QList<MandelbrotParameters>{};
    }
    void givenDives() {
        QFETCH(QVariantList, given);
        QFETCH(QList<MandelbrotParameters>, dives);
        QCOMPARE(FractalDives::fromVariantList(given, 77), dives);
    }

    // The screensaver dives through its user's targets, and through its
    // kind's own when it is given none.
    void screensaverTakesGivenDives() {
        // The canvas is created straight from the engine, with no window, since only its
        // properties and signal are read; fixedTime sets its clock.
        QQmlEngine engine;
        engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
        QQmlComponent component(&engine);
        component.setData(
            "import QtQuick\nimport Orvia\n"
            "FractalAmbientCanvas { fixedTime: 22.5 }",
            QUrl("qrc:/fractals-dives.qml"));
        std::unique_ptr<QObject> object(component.create());
        QVERIFY2(object, qPrintable(component.errorString()));
        auto* canvas = qobject_cast<FractalAmbientCanvas*>(object.get());
        QVERIFY(canvas);
        // Made after creation, the spy counts only the changes below.
        QSignalSpy changed(canvas, &FractalAmbientCanvas::ambientChanged);
        QCOMPARE(canvas->resolvedDives(), FractalDives::mandelbrotDives());
        canvas->setKindText(QStringLiteral("sierpinski"));
        QCOMPARE(canvas->resolvedDives(), FractalDives::sierpinskiDives());

        const QVariantList two{
            QVariantMap{{"centerX", 0.5}, {"centerY", 0.25}, {"span", 1e-6}},
            QVariantMap{{"centerX", 0.25}, {"centerY", 0.125}, {"span", 1e-8}, {"maxIterations", 30}}};
        canvas->setProperty("dives", two);
        QCOMPARE(canvas->diveCount(), 2);
        // The first given target has no cap and takes 46, the cap of the Sierpinski dives at this
        // point; the second keeps its own 30.
        QCOMPARE(canvas->resolvedDives(), (QList{MandelbrotParameters::fromCenter(0.5, 0.25, 1e-6, 46),
                                                 MandelbrotParameters::fromCenter(0.25, 0.125, 1e-8, 30)}));
        // The property reads back the list exactly as given, not the resolved targets.
        QCOMPARE(canvas->property("dives").toList(), two);
        // The second dive follows the first on the clock.
        const DiveState second = FractalDives::schedule(FractalKind::Sierpinski, canvas->resolvedDives(),
                                                        canvas->diveDuration(), 45 + 22.5);
        QCOMPARE(second.params.centerX.hi, 0.25);
        QCOMPARE(second.params.maxIterations, 30);

        // A kind change keeps the given targets; their defaulted caps follow the kind.
        canvas->setKindText(QStringLiteral("mandelbrot"));
        // After the switch to Mandelbrot the first target's defaulted cap becomes 2000, while the
        // second keeps its explicit cap.
        QCOMPARE(canvas->resolvedDives().first().maxIterations, 2000);
        // Nothing usable given: the Mandelbrot targets.
        canvas->setProperty("dives", QVariantList{QVariantMap{{"span", 1}}});
        QCOMPARE(canvas->resolvedDives(), FractalDives::mandelbrotDives());
        // Reset: the kind's own again.
        canvas->setKindText(QStringLiteral("sierpinski"));
        // Resetting through the meta-property is how QML's reset runs; reset returns false when
        // the property has no reset function.
        QVERIFY(canvas->metaObject()->property(canvas->metaObject()->indexOfProperty("dives")).reset(canvas));
        QCOMPARE(canvas->resolvedDives(), FractalDives::sierpinskiDives());
        // One ambientChanged for each of the six changes above: three kind changes, two dives
        // writes and the reset.
        QCOMPARE(changed.count(), 6);
    }

    void shownImageIsTheEngines_data() {
        QTest::addColumn<bool>("dark");
        QTest::newRow("dark") << true;
        QTest::newRow("light") << false;
    }

    // The grabbed window must equal, byte for byte, a frame rendered independently by a
    // MandelbrotEngine with the ocean palette at 512 entries, the scheme's in-set colour and
    // palette phase 0 (animatePalette is off).
    void shownImageIsTheEngines() {
        QFETCH(bool, dark);
        const auto view = showView(
            QByteArray("MandelbrotCanvas { width: 48; height: 32; animatePalette: false; dark: ") +
                (dark ? "true" : "false") + " }",
            QSize(48, 32));
        QVERIFY(QTest::qWaitForWindowExposed(view.get()));
        auto* canvas = qobject_cast<FractalView*>(rootItem(*view));
        QVERIFY(canvas);
        QTRY_VERIFY(canvas->framesShown() >= 1);
        // A field equal to the window's pixel size is what makes the byte-for-byte comparison
        // possible.
        QCOMPARE(canvas->fieldSize(), QSize(48, 32));
        MandelbrotEngine engine;
        const ColorTable table = MandelbrotPalette::ocean().lut(512);
        const Rgb inSet = dark ? Rgb{6, 7, 12} : Rgb{250, 250, 248};
        const FractalFrame frame = engine.renderFrame(48, 32, MandelbrotParameters::home(), MandelbrotOptions{}, table,
                                                      inSet, 0);
        // QTRY_COMPARE retries until the shown frame matches, since frames reach the screen
        // asynchronously.
        QTRY_COMPARE(view->grabWindow().convertToFormat(QImage::Format_RGBA8888), frame.image);
        // The in-set middle of the home view shows the scheme's in-set colour.
        QCOMPARE(view->grabWindow().pixelColor(16, 16), QColor(inSet.r, inSet.g, inSet.b));
    }

    // The same gesture rules driven through the canvas's own methods on a 400 × 300 view.
    void gesturesMoveTheWindow() {
        const auto view = showView("MandelbrotCanvas { width: 400; height: 300; animatePalette: false }",
                                   QSize(400, 300));
        auto* canvas = qobject_cast<FractalView*>(rootItem(*view));
        QVERIFY(canvas);
        QSignalSpy changed(canvas, &FractalView::parametersChanged);
        canvas->dragTo(50, 0);
        canvas->dragTo(100, 0);
        canvas->endDrag();
        // dragTo also takes the total translation: the 100 px drag ends at −1.375, as in the pure
        // gesture test.
        QCOMPARE(canvas->centerX(), -1.375);
        // scroll zooms about the hovered point, so with nothing hovered it refuses and returns
        // false.
        QVERIFY(!canvas->scroll(100));  // no pointer over the view
        canvas->hoverAt(200, 150);
        QVERIFY(canvas->scroll(100));
        QCOMPARE(canvas->span(), 3.5 * std::pow(1.0025, -100));
        // The hovered point is the middle, so the scroll changes the span and leaves the centre.
        QCOMPARE(canvas->centerX(), -1.375);
        canvas->pinchTo(0.5);
        canvas->pinchTo(0.25);
        canvas->endPinch();
        // pinchTo is measured from the span at pinch start: 0.25 gives four times that span, not 2
        // × 4.
        QCOMPARE(canvas->span(), 3.5 * std::pow(1.0025, -100) * 4);
        // Five parametersChanged emissions across these seven calls.
        QCOMPARE(changed.count(), 5);
        canvas->applyPreset(QStringLiteral("Seahorse Valley"));
        QVERIFY(canvas->parameters() == MandelbrotParameters::seahorseValley());
        // zoom is the home span over the current one: 3.5 / 0.005 = 700.
        QCOMPARE(canvas->zoom(), 3.5 / 0.005);
        // The read-out names the escape count under the pointer once a frame is shown.
        QTRY_VERIFY(canvas->framesShown() >= 1 && canvas->readout().contains(u" \u00b7 "));
    }

    // A double click from the window system (both clicks within the
    // double-click interval) zooms 2.5 times about the point clicked.
    void doubleClickZooms_data() {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QPoint>("at");
        QTest::addColumn<double>("centerX");
        QTest::addColumn<double>("centerY");
        QTest::addColumn<double>("span");
        // k is the centre shift per pixel for a 2.5-times zoom: the clicked point stays fixed, so
        // the centre moves (1 − 0.4) of the clicked offset, at 3.5 / 400 plane units per pixel.
        const double k = 0.6 * (3.5 / 400);
        QTest::newRow("middle keeps the centre") << "ThemedMandelbrot" << QPoint(200, 150) << -0.5 << 0.0 << 3.5 * 0.4;
        QTest::newRow("right of the middle")
            << "ThemedMandelbrot" << QPoint(300, 150) << -0.5 + 100 * k << 0.0 << 3.5 * 0.4;
        // A click 100 px above the middle moves the centre to −100 k, so the plane's y runs down
        // the screen.
        QTest::newRow("above the middle") << "ThemedMandelbrot" << QPoint(200, 50) << -0.5 << -100 * k << 3.5 * 0.4;
        const double ks = 0.6 * (1.25 / 400);
        // The Sierpinski home window has span 1.25; a click 100 px left of the middle moves the
        // centre by −100 × 0.6 × 1.25 / 400.
        QTest::newRow("sierpinski") << "ThemedSierpinski" << QPoint(100, 150) << 0.5 - 100 * ks << 0.28867513459481287
                                    << 1.25 * 0.4;
    }

    void doubleClickZooms() {
        QFETCH(QString, type);
        QFETCH(QPoint, at);
        QFETCH(double, centerX);
        QFETCH(double, centerY);
        QFETCH(double, span);
        const auto view = showView(type.toUtf8() + " { width: 400; height: 300; animatePalette: false }",
                                   QSize(400, 300));
        QVERIFY(QTest::qWaitForWindowExposed(view.get()));
        auto* canvas = rootItem(*view);
        QVERIFY(canvas);
        // mouseDClick sends press, release, second press and release as one double-click, the path
        // the window system takes.
        QTest::mouseDClick(view.get(), Qt::LeftButton, {}, at);
        QCOMPARE(canvas->span(), span);
        QCOMPARE(canvas->centerX(), centerX);
        QVERIFY(std::abs(canvas->centerY() - centerY) < 1e-15);
        // A single click changes nothing.
        QTest::mouseClick(view.get(), Qt::LeftButton, {}, at);
        QCOMPARE(canvas->span(), span);
    }

    void sierpinskiReadoutAtTheCentroid() {
        const auto view = showView("SierpinskiCanvas { width: 201; height: 151; animatePalette: false }",
                                   QSize(201, 151));
        auto* canvas = qobject_cast<FractalView*>(rootItem(*view));
        QVERIFY(canvas);
        // With a 201 × 151 view, (100.5, 75.5) is its exact middle, so the read-out shows the home
        // centre at depth 0.
        canvas->hoverAt(100.5, 75.5);
        QTRY_COMPARE(canvas->readout(), QStringLiteral("0.5000, 0.2887 \u00b7 depth 0"));
    }

    void juliaHasNoReadout() {
        const auto view = showView("JuliaCanvas { width: 60; height: 40; animatePalette: false }", QSize(60, 40));
        auto* canvas = qobject_cast<JuliaCanvas*>(rootItem(*view));
        QVERIFY(canvas);
        // The Julia canvas starts with a real part of −0.8; the Rabbit preset changes its
        // imaginary part.
        QCOMPARE(canvas->juliaCx(), -0.8);
        canvas->applyPreset(QStringLiteral("Rabbit"));
        QCOMPARE(canvas->juliaCy(), 0.745);
        canvas->hoverAt(30, 20);
        QTRY_VERIFY(canvas->framesShown() >= 1);
        // Even with a frame shown and a hovered point, the Julia canvas gives an empty read-out.
        QCOMPARE(canvas->readout(), QString());
    }
};

QTEST_MAIN(FractalsViewsTest)
#include "tst_fractals_views.moc"
