// The Julia and Sierpinski kernels and their engines: one-pixel values worked
// out by hand, exact fields against plain loops written here, the cache keys
// and the refusals of short fields.
#include "julia.h"
#include "sierpinski.h"

#include <QtTest>

#include <cmath>
#include <limits>
#include <set>

using namespace orvia;
using Perturbation = MandelbrotOptions::Perturbation;
using Precision = SierpinskiOptions::Precision;

// Lets both enums serve as QTest data columns.
Q_DECLARE_METATYPE(Perturbation)
Q_DECLARE_METATYPE(Precision)

namespace {

// Julia options with one thread by default and the given smoothing and perturbation; everything
// else keeps its defaults.
MandelbrotOptions juliaOptions(bool smooth, Perturbation p, int threads = 1) {
    MandelbrotOptions o;
    o.threads = threads;
    o.smoothColoring = smooth;
    o.perturbation = p;
    return o;
}

// The Julia escape loop of one pixel, from the formulas.
float plainJulia(double x, double y, JuliaConstant c, int maxIter, bool smooth) {
    // Compares |z|^2 with 4 for whole counts. The smooth mode runs on to 65536 before stopping.
    const double bail = smooth ? 65536 : 4;
    int n = 0;
    while (x * x + y * y <= bail && n < maxIter) {
        const double nx = c.x + (x * x - y * y);
        y = c.y + 2.0 * x * y;
        x = nx;
        ++n;
    }
    // Reaching the cap marks the pixel as in the set, -1.
    if (n >= maxIter) return -1;
    if (!smooth) return float(n);
    const double l = 1.4426950408889634;
    // The fractional count is n + 1 minus a double log of |z|, scaled by l.
    return float((n + 1) - l * std::log(l * (0.5 * std::log(x * x + y * y))));
}

// The Sierpinski test of one point in doubles, from the barycentric rule.
float plainSierpinski(double x, double y, int levels, int base) {
    // a, b and c are coordinates with c = 1 - a - b, so they always sum to 1.
    double b = y * 1.1547005383792517;
    double a = x - y * 0.5773502691896258;
    double c = (1 - a) - b;
    // Any negative coordinate puts the point outside the triangle, value 0.
    if (b < 0 || a < 0 || c < 0) return 0;
    for (int k = 0; k < levels; ++k) {
        // When all three coordinates are below 0.5, the point is in the cut-away middle triangle
        // at level k. Example: the centroid (0.5, 0.2887) gives a = b = c = 1/3 at k = 0, so the
        // value is max(0 - base, 0) = 0.
        if (a < 0.5 && b < 0.5 && c < 0.5) return float(std::max(k - base, 0));
        // Moves into the corner whose coordinate is at least 0.5 and doubles the view. For example
        // c' = 2c - 1, a' = 2a, b' = 2b still sum to 2(a + b + c) - 1 = 1.
        if (c >= 0.5) {
            c = 2 * c - 1, a *= 2, b *= 2;
        } else if (a >= 0.5) {
            a = 2 * a - 1, b *= 2, c *= 2;
        } else {
            b = 2 * b - 1, a *= 2, c *= 2;
        }
    }
    // Never cut away within the levels: the point counts as in the set.
    return -1;
}

}  // namespace

class FractalsKernelsTest : public QObject {
    Q_OBJECT

private slots:
    void juliaPresets() {
        const MandelbrotParameters home = JuliaRenderer::home();
        QVERIFY(home.centerX == DoubleDouble() && home.centerY == DoubleDouble());
        QCOMPARE(home.span, 3.2);
        QCOMPARE(home.maxIterations, 256);
        QVERIFY(home.juliaC && home.juliaC->x == -0.8 && home.juliaC->y == 0.156);
        QStringList names;
        for (const auto& p : JuliaRenderer::presets()) names << p.name;
        QCOMPARE(names,
                 QStringList({"Dendrite", "Rabbit", "San Marco", "Siegel Disk", "Spiral", "Galaxy", "Cauliflower"}));
        // Index 3 is Siegel Disk in the list above.
        QCOMPARE(JuliaRenderer::presets().at(3).c.y, -0.587);
    }

    void juliaOnePixel_data() {
        QTest::addColumn<double>("cx");
        QTest::addColumn<int>("maxIter");
        QTest::addColumn<bool>("smooth");
        QTest::addColumn<Perturbation>("mode");
        QTest::addColumn<float>("value");
        QTest::addColumn<qint64>("total");
        QTest::addColumn<qint64>("inSet");
        // With c = 0 and z = 1.5: the whole count takes one step, because 2.25 passes and 5.06
        // exceeds 4. The smooth run squares on through 2.25, 5.06 and 25.6 to 656.8, whose square
        // exceeds 65536 after 4 iterations, hence total 4.
        QTest::newRow("1.5 whole") << 1.5 << 256 << false << Perturbation::Off << 1.0f << 1ll << 0ll;
        QTest::newRow("1.5 smooth") << 1.5 << 256 << true << Perturbation::Off << 1.773584f << 4ll << 0ll;
        QTest::newRow("outside at z0") << 3.0 << 256 << false << Perturbation::Off << 0.0f << 0ll << 0ll;
        // With |z| = 0.5 the orbit shrinks toward 0, so all 256 iterations are spent and the pixel
        // is in the set.
        QTest::newRow("unit disc") << 0.5 << 256 << false << Perturbation::Off << -1.0f << 256ll << 1ll;
        // A cap of 0 marks the pixel in the set without iterating, even at 3.0, which lies
        // outside.
        QTest::newRow("cap 0 direct") << 3.0 << 0 << false << Perturbation::Off << -1.0f << 0ll << 1ll;
        QTest::newRow("cap 0 perturbed") << 0.5 << 0 << false << Perturbation::On << -1.0f << 0ll << 1ll;
        QTest::newRow("disc perturbed") << 0.5 << 256 << false << Perturbation::On << -1.0f << 256ll << 1ll;
        // 1.5 -> 2.25 crosses 4 only at the second step: with cap 1 the
        // direct path keeps it in the set.
        QTest::newRow("crossing at the cap") << 1.5 << 1 << false << Perturbation::Off << -1.0f << 1ll << 1ll;
    }

    void juliaOnePixel() {
        QFETCH(double, cx);
        QFETCH(int, maxIter);
        QFETCH(bool, smooth);
        QFETCH(Perturbation, mode);
        QFETCH(float, value);
        QFETCH(qint64, total);
        QFETCH(qint64, inSet);
        std::vector<float> field(1, 99);
        const auto stats = JuliaRenderer::escapeField(1, 1, maxIter, juliaOptions(smooth, mode), field,
                                                      DoubleDouble(cx), DoubleDouble(0), 3.2, {0, 0});
        // A tolerance, because the smooth value comes through float logarithms.
        QVERIFY2(std::abs(field[0] - value) < 1e-6f, qPrintable(QString::number(field[0], 'g', 9)));
        QCOMPARE(stats.totalIterations, total);
        QCOMPARE(stats.inSetPixels, inSet);
        // A Julia render never skips pixels as cardioid points.
        QCOMPARE(stats.cardioidSkipped, 0ll);
    }

    void juliaExactField_data() {
        QTest::addColumn<bool>("smooth");
        QTest::addColumn<int>("threads");
        for (bool smooth : {false, true}) {
            for (int threads : {1, 3, 8})
                QTest::addRow("%s %d", smooth ? "smooth" : "whole", threads) << smooth << threads;
        }
    }

    void juliaExactField() {
        QFETCH(bool, smooth);
        QFETCH(int, threads);
        const int w = 24, h = 16;
        const JuliaConstant c{-0.8, 0.156};
        std::vector<float> field(std::size_t(w) * h);
        JuliaRenderer::escapeField(w, h, 200, juliaOptions(smooth, Perturbation::Off, threads), field,
                                   DoubleDouble(0.1), DoubleDouble(-0.05), 3.2, c);
        // Pixel centres lie at (x - w/2 + 0.5) * s from the centre, and y uses the same scale s.
        // For w = 24, s is 0.1333 and pixel 0 sits 11.5 steps left of 0.1.
        const double s = 3.2 / w;
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) {
                const float expected = plainJulia(0.1 + s * ((x - w / 2.0) + 0.5), -0.05 + s * ((y - h / 2.0) + 0.5), c,
                                                  200, smooth);
                // An exact compare: for every thread count, the direct path must match the double
                // formula bit for bit, row-major.
                QCOMPARE(field[std::size_t(y) * w + x], expected);
            }
        }
    }

    void juliaPathsAgree() {
        const int w = 120, h = 90;
        const JuliaConstant c{-0.7269, 0.1889};
        std::vector<float> direct(std::size_t(w) * h), perturbed(direct.size());
        JuliaRenderer::escapeField(w, h, 400, juliaOptions(false, Perturbation::Off, 0), direct, DoubleDouble(0.2),
                                   DoubleDouble(0.1), 0.05, c);
        JuliaRenderer::escapeField(w, h, 400, juliaOptions(false, Perturbation::On, 0), perturbed, DoubleDouble(0.2),
                                   DoubleDouble(0.1), 0.05, c);
        int agree = 0;
        for (std::size_t i = 0; i < direct.size(); ++i) agree += direct[i] == perturbed[i];
        // At least 99% of 120 x 90 = 10800 pixels must agree, that is 10692.
        QVERIFY2(agree * 100 >= 99 * w * h, qPrintable(QString::number(agree)));
    }

    void juliaEngineKey() {
        JuliaEngine engine;
        MandelbrotParameters p = JuliaRenderer::home();
        MandelbrotOptions o = juliaOptions(true, Perturbation::Auto, 0);
        const ColorTable table = MandelbrotPalette::violet().lut(512);
        FractalFrame f = engine.renderFrame(30, 20, p, o, table, {6, 7, 12}, 0);
        // The first render computes the field, and its stats report no cardioid skips.
        QVERIFY(f.recomputed && f.fieldStats && f.fieldStats->cardioidSkipped == 0);
        // A new table and phase 0.5 reuse the field: no stats and no compute time, yet a new image
        // is coloured.
        f = engine.renderFrame(30, 20, p, o, MandelbrotPalette::fire().lut(512), {6, 7, 12}, 0.5);
        QVERIFY(!f.recomputed && !f.fieldStats && f.computeSeconds == 0 && !f.image.isNull());
        // Colour density changes only the colouring, so the field is kept.
        o.colorDensity = 2;
        QVERIFY(!engine.renderFrame(30, 20, p, o, table, {6, 7, 12}, 0).recomputed);
        o.cardioidCheck = !o.cardioidCheck;  // no effect on a Julia set
        QVERIFY(!engine.renderFrame(30, 20, p, o, table, {6, 7, 12}, 0).recomputed);
        p.juliaC = JuliaConstant{-0.8, 0.157};
        // A new constant, a change of smoothing, or a change of the thread count from 0 to one
        // above the processor count each force a new field.
        QVERIFY(engine.renderFrame(30, 20, p, o, table, {6, 7, 12}, 0).recomputed);
        o.smoothColoring = false;
        QVERIFY(engine.renderFrame(30, 20, p, o, table, {6, 7, 12}, 0).recomputed);
        o.threads = activeProcessorCount() + 1;
        QVERIFY(engine.renderFrame(30, 20, p, o, table, {6, 7, 12}, 0).recomputed);
        // No Julia constant: the set of z^2, the unit disc; sizes below 1 render 1 x 1.
        p = JuliaRenderer::home();
        p.juliaC.reset();
        // Without a constant the iteration is plain z^2. A size of 0 x -4 renders 1 x 1, centred
        // at 0, which stays at 0 and is in the set.
        f = engine.renderFrame(0, -4, p, o, table, {6, 7, 12}, 0);
        QCOMPARE(f.image.size(), QSize(1, 1));
        QCOMPARE(engine.field().at(0), -1.0f);
    }

    void sierpinskiOnePixel_data() {
        QTest::addColumn<double>("cx");
        QTest::addColumn<double>("cy");
        QTest::addColumn<double>("span");
        QTest::addColumn<Precision>("precision");
        QTest::addColumn<float>("value");
        QTest::addColumn<qint64>("total");
        for (Precision p : {Precision::Double, Precision::Extended}) {
            const char* tag = p == Precision::Double ? "double" : "extended";
            // The corner centroid (0.75, 0.1443) has a = 2/3 and b = c = 1/6. One corner step
            // gives 1/3 each, so the point is cut away at k = 1: that is 1 with base 0 and 0 with
            // base 1, in one level either way.
            QTest::addRow("corner centroid, base 0, %s", tag) << 0.75 << 0.14433756729740643 << 3.5 << p << 1.0f << 1ll;
            QTest::addRow("corner centroid, base 1, %s", tag)
                << 0.75 << 0.14433756729740643 << 1.25 << p << 0.0f << 1ll;
            // The vertex (0, 0) is never cut away, so it is marked -1 after a total of 41.
            QTest::addRow("vertex, %s", tag) << 0.0 << 0.0 << 1.25 << p << -1.0f << 41ll;
            // A point below the base has b < 0: it is outside, value 0, and costs no levels.
            QTest::addRow("outside, %s", tag) << 0.5 << -0.1 << 1.25 << p << 0.0f << 0ll;
            QTest::addRow("centroid, %s", tag) << 0.5 << 0.28867513459481287 << 1.25 << p << 0.0f << 0ll;
        }
    }

    void sierpinskiOnePixel() {
        QFETCH(double, cx);
        QFETCH(double, cy);
        QFETCH(double, span);
        QFETCH(Precision, precision);
        QFETCH(float, value);
        QFETCH(qint64, total);
        std::vector<float> field(1, 99);
        const auto result = SierpinskiRenderer::membershipField(1, 1, 40, 1, precision, field, DoubleDouble(cx),
                                                                DoubleDouble(cy), span);
        QCOMPARE(field[0], value);
        // The returned count is the number of levels walked.
        QCOMPARE(qint64(result), total);
    }

    void sierpinskiExactField_data() {
        QTest::addColumn<int>("threads");
        QTest::newRow("1") << 1;
        QTest::newRow("3") << 3;
        QTest::newRow("8") << 8;
    }

    void sierpinskiExactField() {
        QFETCH(int, threads);
        const int w = 25, h = 21;
        const auto& home = MandelbrotParameters::sierpinskiHome();
        std::vector<float> field(std::size_t(w) * h);
        SierpinskiRenderer::membershipField(w, h, home.maxIterations, threads, Precision::Double, field, home.centerX,
                                            home.centerY, home.span);
        const double s = home.span / w;
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) {
                const float expected = plainSierpinski(home.centerX.hi + s * ((x - w / 2.0) + 0.5),
                                                       home.centerY.hi + s * ((y - h / 2.0) + 0.5), 41, 1);
                QCOMPARE(field[std::size_t(y) * w + x], expected);
            }
        }
        QCOMPARE(field[std::size_t(h / 2) * w + w / 2], 0.0f);  // the centroid: cut away above the base
        // The corner pixel lies outside the triangle.
        QCOMPARE(field[0], 0.0f);
    }

    void sierpinskiDeepAgrees() {
        // Above 1e-12 both precisions see the same points; far below it the
        // double path no longer tells the pixels apart.
        const int w = 40, h = 30;
        const DoubleDouble cx(0.35714285714285715), cy(0.12371791482634838);
        std::vector<float> plain(std::size_t(w) * h), extended(plain.size());
        SierpinskiRenderer::membershipField(w, h, 46, 0, Precision::Double, plain, cx, cy, 1e-6);
        SierpinskiRenderer::membershipField(w, h, 46, 0, Precision::Extended, extended, cx, cy, 1e-6);
        int agree = 0;
        for (std::size_t i = 0; i < plain.size(); ++i) agree += plain[i] == extended[i];
        // At a span of 1e-6, 99% of 1200 pixels (1188) must agree between precisions.
        QVERIFY(agree * 100 >= 99 * w * h);
        SierpinskiRenderer::membershipField(w, h, 46, 0, Precision::Double, plain, cx, cy, 1e-20);
        SierpinskiRenderer::membershipField(w, h, 46, 0, Precision::Extended, extended, cx, cy, 1e-20);
        // This check looks only at the double field: at a span of 1e-20 every pixel gets one
        // value.
        QCOMPARE(std::set<float>(plain.begin(), plain.end()).size(), std::size_t(1));
    }

    void sierpinskiRefusals() {
        std::vector<float> field(5, 7);
        // A field of 5 can't hold 3 x 2 = 6 pixels, so the call returns 0 and writes nothing.
        QCOMPARE(SierpinskiRenderer::membershipField(3, 2, 40, 1, Precision::Auto, field, DoubleDouble(0.5),
                                                     DoubleDouble(0.2), 1.25),
                 std::int64_t(0));
        QCOMPARE(field, std::vector<float>(5, 7));
        // A zero width is refused the same way.
        QCOMPARE(SierpinskiRenderer::membershipField(0, 2, 40, 1, Precision::Auto, field, DoubleDouble(0.5),
                                                     DoubleDouble(0.2), 1.25),
                 std::int64_t(0));
        // A zero or NaN span neither crashes nor leaves the field unwritten.
        std::vector<float> one(1, 7);
        SierpinskiRenderer::membershipField(1, 1, 40, 1, Precision::Auto, one, DoubleDouble(0.2), DoubleDouble(0.1), 0);
        QVERIFY(one[0] != 7);
        one[0] = 7;
        SierpinskiRenderer::membershipField(1, 1, 40, 1, Precision::Auto, one, DoubleDouble(0.2), DoubleDouble(0.1),
                                            std::numeric_limits<double>::quiet_NaN());
        QVERIFY(one[0] != 7);
    }

    void sierpinskiOptions() {
        SierpinskiOptions o;
        // Auto switches to extended only for spans strictly below 1e-12; an explicit precision
        // ignores the span.
        QVERIFY(!o.usesExtended(1e-12));
        QVERIFY(o.usesExtended(9.99e-13));
        o.precision = Precision::Extended;
        QVERIFY(o.usesExtended(1));
        o.precision = Precision::Double;
        QVERIFY(!o.usesExtended(1e-30));
        QCOMPARE(SierpinskiOptions::precisionFromText(u"extended"), std::optional(Precision::Extended));
        // Text matching is case-sensitive: "extended" parses, "Double" does not.
        QVERIFY(!SierpinskiOptions::precisionFromText(u"Double"));
    }

    void sierpinskiEngineKey() {
        SierpinskiEngine engine;
        MandelbrotParameters p = MandelbrotParameters::sierpinskiHome();
        // The first refresh computes; an identical second refresh reuses the field, with zero
        // levelTotal and zero seconds.
        auto r = engine.refresh(p, 16, 12, 2, false, false);
        QVERIFY(r.recomputed && r.seconds >= 0);
        const std::vector<float> first = engine.field();
        r = engine.refresh(p, 16, 12, 2, false, false);
        QVERIFY(!r.recomputed && r.levelTotal == 0 && r.seconds == 0);
        QCOMPARE(engine.field(), first);
        // Flipping either flag, or changing the third number from 2 to 3, computes again.
        QVERIFY(engine.refresh(p, 16, 12, 2, false, true).recomputed);
        QVERIFY(engine.refresh(p, 16, 12, 2, true, false).recomputed);
        QVERIFY(engine.refresh(p, 16, 12, 3, true, false).recomputed);
        // A change only in the low part of centerY still computes again, because the key sees the
        // whole DoubleDouble.
        p.centerY.lo = 1e-20;
        QVERIFY(engine.refresh(p, 16, 12, 3, true, false).recomputed);
        // Four bytes per pixel of RGBA.
        QCOMPARE(engine.pixels().size(), std::size_t(16 * 12 * 4));
    }
};

QTEST_GUILESS_MAIN(FractalsKernelsTest)
#include "tst_fractals_kernels.moc"
