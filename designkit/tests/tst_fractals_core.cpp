// The fractal core checked against values worked out by hand and against
// plain loops written here from the escape-time formulas: double-double
// arithmetic and parsing, parameters and options, palettes and colouring,
// the Mandelbrot escape field on both paths (exact images and deep zooms),
// the engine's cache key and the render statistics.
#include "doubledouble.h"
#include "mandelbrot.h"
#include "mandelbrotstats.h"
#include "palettes.h"
#include "parameters.h"

#include <QtTest>

#include <cmath>
#include <limits>
#include <set>

using namespace orvia;
using Perturbation = MandelbrotOptions::Perturbation;

// Registers the enum with Qt's meta-type system so it can serve as a QTest data column and be read
// back with QFETCH.
Q_DECLARE_METATYPE(Perturbation)

namespace {

// Quiet NaN, used both as a span the Auto path rule must not switch on and as a DoubleDouble part
// that must never compare equal.
const double kNaN = std::numeric_limits<double>::quiet_NaN();

// The escape loop of one pixel written from the formulas, double precision.
float plainEscape(double cr, double ci, int maxIter, bool smooth, bool cardioid) {
    // The main cardioid test, q(q + xr) <= ci²/4, and the period-2 bulb, a circle of radius 0.25
    // (0.0625 squared) around -1. Points inside either are reported as in the set without
    // iterating.
    if (cardioid) {
        const double xr = cr - 0.25;
        const double q = xr * xr + ci * ci;
        if (q * (q + xr) <= ci * (ci * 0.25) || (cr + 1) * (cr + 1) + ci * ci <= 0.0625) return -1;
    }
    // Smooth colouring needs a far larger escape radius (256, squared 65536) so the log-log
    // correction is accurate. Whole counts use the usual radius 2.
    const double bail = smooth ? 65536 : 4;
    double zr = 0, zi = 0, zr2 = 0, zi2 = 0;
    int n = 0;
    while (n < maxIter) {
        // The order matters: zi must use the old zr, and zr uses squares from the previous step.
        // Updating zr first would corrupt zi.
        zi = ci + zi * (zr + zr);
        zr = cr + (zr2 - zi2);
        zr2 = zr * zr;
        zi2 = zi * zi;
        ++n;
        // n counts the step on which |z|² first exceeds the bailout. For c = (2,0): z1 = 2 gives
        // 4, which is not > 4; z2 = 6 gives 36, so n = 2.
        if (zi2 + zr2 > bail) break;
    }
    // An escape on the last allowed step still leaves n == maxIter, so it counts as in the set.
    // With maxIter 0 the loop never runs and every point is in the set.
    if (n >= maxIter) return -1;
    if (!smooth) return float(n);
    const double m = zi2 + zr2;
    const double l = 1.4426950408889634;
    // l is 1/ln 2, so this is n + 1 − log2(log2|z|). For c = (2,0) with bailout 65536: z runs 2,
    // 6, 38, 1446, giving n = 4, and 5 − log2(10.498) ≈ 1.6080.
    return float((n + 1) - l * std::log(l * (0.5 * std::log(m))));
}

// Pixel spacing is span / w, so span is the horizontal width. Each pixel samples its centre, e.g.
// for w = 24 column 0 sits at cx − 11.5·s. The field is row-major.
std::vector<float> plainField(int w, int h, double cx, double cy, double span, int maxIter, bool smooth,
                              bool cardioid) {
    std::vector<float> f(std::size_t(w) * h);
    const double s = span / w;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const double cr = cx + s * ((x - w / 2.0) + 0.5);
            const double ci = cy + s * ((y - h / 2.0) + 0.5);
            f[std::size_t(y) * w + x] = plainEscape(cr, ci, maxIter, smooth, cardioid);
        }
    }
    return f;
}

// Escape count (bailout 4) in quadruple precision: the reference for the
// deep zooms, independent of the perturbation method.
int quadEscape(__float128 cr, __float128 ci, int maxIter) {
    __float128 zr = 0, zi = 0;
    for (int n = 1; n <= maxIter; ++n) {
        const __float128 t = zr * zr - zi * zi + cr;
        zi = 2 * zr * zi + ci;
        zr = t;
        if (zr * zr + zi * zi > 4) return n;
    }
    return -1;
}

// Models the colouring rule. The table holds RGBA entries, so n = size / 4. For n = 512, maxIter =
// 256 and density 12, one iteration spans 24 entries and phase 0.25 shifts by 128. In-set pixels
// take the given colour, and every output alpha is 255.
std::vector<std::uint8_t> plainColors(const std::vector<float>& field, int maxIter, const ColorTable& table, Rgb inSet,
                                      double phase, double density) {
    const int n = int(table.size() / 4);
    // With fewer than two iterations the scale is not divided by maxIter, which also avoids
    // dividing by zero.
    const double scale = maxIter >= 2 ? density * n / maxIter : density * n;
    std::vector<std::uint8_t> out;
    for (float v : field) {
        if (v < 0) {
            out.insert(out.end(), {inSet.r, inSet.g, inSet.b, 255});
            continue;
        }
        // fmod keeps the sign of its first argument, so a negative offset leaves a negative
        // remainder, and the next line wraps it into range.
        double x = std::fmod(phase * n + scale * v, double(n));
        if (x < 0) x += n;
        int i = int(x);
        // x can round up to exactly n. For example, 512 − 1e-14 is 512 in double, which must wrap
        // to entry 0.
        if (i >= n) i = 0;
        out.insert(out.end(), {table[4 * i], table[4 * i + 1], table[4 * i + 2], 255});
    }
    return out;
}

// Builds options with the given fields and leaves every other field at its default, such as
// colorDensity and alwaysRecompute.
MandelbrotOptions options(int threads, bool smooth, Perturbation p = Perturbation::Auto, bool cardioid = true) {
    MandelbrotOptions o;
    o.threads = threads;
    o.smoothColoring = smooth;
    o.perturbation = p;
    o.cardioidCheck = cardioid;
    return o;
}

}  // namespace

// Each slot checks one part of the core. The _data slots supply rows to the slot of the same name
// without the suffix.
class FractalsCoreTest : public QObject {
    Q_OBJECT

private slots:
    // The accepted grammar is an optional single sign, digits and at most one point. The empty
    // text and a lone minus parse as zero. Exponents, spaces, hex and doubled signs are refused.
    // The seahorse rows carry more digits than a double holds, and the excess must land in lo.
    void parse_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<double>("hi");
        QTest::addColumn<double>("lo");
        QTest::newRow("empty") << "" << true << 0.0 << 0.0;
        QTest::newRow("lone minus") << "-" << true << 0.0 << 0.0;
        QTest::newRow("leading point") << ".5" << true << 0.5 << 0.0;
        QTest::newRow("trailing point") << "5." << true << 5.0 << 0.0;
        QTest::newRow("plus") << "+7" << true << 7.0 << 0.0;
        QTest::newRow("seahorse x") << "-0.743643887037158704752191506114774" << true << -0.7436438870371587
                                    << -3.6289525150633864e-17;
        QTest::newRow("seahorse y") << "0.131825904205311970493132056385139" << true << 0.13182590420531198
                                    << -1.2892807754956675e-17;
        QTest::newRow("second point") << "1.2.3" << false << 0.0 << 0.0;
        QTest::newRow("exponent") << "1e5" << false << 0.0 << 0.0;
        QTest::newRow("leading space") << " 1" << false << 0.0 << 0.0;
        QTest::newRow("two minus") << "--1" << false << 0.0 << 0.0;
        QTest::newRow("plus minus") << "+-1" << false << 0.0 << 0.0;
        QTest::newRow("hex") << "0x10" << false << 0.0 << 0.0;
    }

    void parse() {
        QFETCH(QString, text);
        QFETCH(bool, valid);
        QFETCH(double, hi);
        QFETCH(double, lo);
        const auto v = DoubleDouble::parse(text);
        QCOMPARE(v.has_value(), valid);
        if (!valid) return;
        QCOMPARE(v->hi, hi);  // bit for bit: QCOMPARE on doubles is fuzzy, so also compare bytes
        // The byte comparison also separates −0.0 from +0.0. So "-" must produce a positive zero.
        QCOMPARE(std::memcmp(&v->hi, &hi, sizeof hi), 0);
        QCOMPARE(std::memcmp(&v->lo, &lo, sizeof lo), 0);
    }

    void arithmetic() {
        // 1e-30 is far below half an ulp of 1, so it cannot join hi and must be kept exactly in
        // lo. Subtracting 1 moves it up into hi with lo 0.
        const DoubleDouble sum = DoubleDouble(1) + DoubleDouble(1e-30);
        QVERIFY(sum.hi == 1 && sum.lo == 1e-30);
        const DoubleDouble back = sum - DoubleDouble(1);
        QVERIFY(back.hi == 1e-30 && back.lo == 0);
        // 1/3 * 3 comes back to 1 within the format's precision.
        const DoubleDouble third = DoubleDouble(1) / DoubleDouble(3);
        const DoubleDouble one = third * DoubleDouble(3);
        QVERIFY(std::abs((one - DoubleDouble(1)).hi) < 1e-31);
        // (1 + 2⁻³⁰)² = 1 + 2⁻²⁹ + 2⁻⁶⁰. The last term does not fit in the 53-bit product, so it
        // comes back exactly as the error.
        const auto [p, e] = DoubleDouble::twoProduct(1 + 0x1p-30, 1 + 0x1p-30);
        QVERIFY(p == 1 + 0x1p-29 && e == 0x1p-60);
        // Equality follows double ==: signed zeros are equal, and a NaN in either part makes the
        // values unequal.
        QVERIFY(DoubleDouble(0) == DoubleDouble(-0.0));
        const DoubleDouble nan(kNaN);
        QVERIFY(!(nan == nan));
        QVERIFY(!(DoubleDouble(1, kNaN) == DoubleDouble(1, kNaN)));
    }

    // Checks presets, equality and text parsing. Changing only lo must make parameters unequal, so
    // comparison covers both parts. Unparsable text yields a zero coordinate while the other text
    // is still parsed. The preset names must come back in exactly this order.
    void parameters() {
        QCOMPARE(MandelbrotParameters::home().zoom(), 1.0);
        QVERIFY(std::abs(MandelbrotParameters::seahorseValley().zoom() - 700) < 1e-9);
        QCOMPARE(MandelbrotParameters::seahorseValley().maxIterations, 800);
        MandelbrotParameters a = MandelbrotParameters::home();
        MandelbrotParameters b = a;
        b.centerX.lo = 1e-20;
        QVERIFY(a != b);
        const auto letters = MandelbrotParameters::fromTexts(u"abc", u"0.25", 1, 10);
        QVERIFY(letters.centerX == DoubleDouble());
        QCOMPARE(letters.centerY.hi, 0.25);
        QStringList names;
        for (const auto& p : MandelbrotParameters::curatedPresets()) names << p.name;
        QCOMPARE(names, QStringList({"Home", "Seahorse Valley", "Elephant Valley", "Triple Spiral",
                                     "Misiurewicz Spiral", "Dendrite Star", "Mini Mandelbrot"}));
        QCOMPARE(MandelbrotParameters::home().centerXText(), QStringLiteral("-0.5"));
    }

    // Auto uses perturbation only for spans strictly below 1e-9: 1e-9 itself stays direct while
    // the next smaller double switches. NaN fails the comparison and stays direct. On and Off
    // ignore the span.
    void options_data() {
        QTest::addColumn<Perturbation>("mode");
        QTest::addColumn<double>("span");
        QTest::addColumn<bool>("perturb");
        QTest::newRow("auto at 1e-9") << Perturbation::Auto << 1e-9 << false;
        QTest::newRow("auto below") << Perturbation::Auto << std::nextafter(1e-9, 0.0) << true;
        QTest::newRow("auto 9e-10") << Perturbation::Auto << 9e-10 << true;
        QTest::newRow("auto NaN") << Perturbation::Auto << kNaN << false;
        QTest::newRow("on") << Perturbation::On << 3.5 << true;
        QTest::newRow("off") << Perturbation::Off << 1e-30 << false;
    }

    void options() {
        QFETCH(Perturbation, mode);
        QFETCH(double, span);
        QFETCH(bool, perturb);
        // Qualified with :: because the slot named options hides the free helper inside the class.
        QCOMPARE(::options(0, true, mode).usesPerturbation(span), perturb);
    }

    // Mode names are case-sensitive. An explicit positive thread count is kept, while a negative
    // one falls back to the processor count.
    void optionTexts() {
        QCOMPARE(MandelbrotOptions::perturbationFromText(u"auto"), std::optional(Perturbation::Auto));
        QCOMPARE(MandelbrotOptions::perturbationFromText(u"off"), std::optional(Perturbation::Off));
        QVERIFY(!MandelbrotOptions::perturbationFromText(u"Auto"));
        QCOMPARE(::options(2, true).resolvedThreads(), 2);
        QCOMPARE(::options(-3, true).resolvedThreads(), activeProcessorCount());
        QVERIFY(activeProcessorCount() >= 1);
    }

    void palettes() {
        // Asking any curated palette for zero entries gives an empty table.
        for (const auto& p : MandelbrotPalette::curated()) QVERIFY(p.palette.lut(0).empty());
        const ColorTable spectrum = MandelbrotPalette::spectrumLUT(512);
        QCOMPARE(std::vector<int>(spectrum.begin(), spectrum.begin() + 4), std::vector<int>({249, 37, 37, 255}));
        const ColorTable grey = MandelbrotPalette::grayscaleLUT(512);
        QCOMPARE(std::vector<int>(grey.begin(), grey.begin() + 4), std::vector<int>({20, 20, 20, 255}));
        QCOMPARE(std::vector<int>(grey.begin() + 4 * 256, grey.begin() + 4 * 257),
                 std::vector<int>({255, 255, 255, 255}));
        // Entry 511 nearly matches entry 1, so the grey ramp climbs to white at the middle and
        // falls back, and the table wraps without a visible seam.
        QVERIFY(std::abs(int(grey[4 * 511]) - int(grey[4])) <= 1);
        // Fire runs past hue 1 and wraps to reds and oranges: red stays full
        // throughout, and its middle entry (hue 1.16, that is 0.16) is orange.
        const ColorTable fire = MandelbrotPalette::fire().lut(512);
        for (int i = 0; i < 512; ++i) QCOMPARE(int(fire[4 * i]), 255);
        QVERIFY(fire[4 * 256 + 1] > 200 && fire[4 * 256 + 2] < 30);
        // The empty theme list runs blue, cyan, white and back to blue.
        const ColorTable theme = MandelbrotPalette::themeLUT({}, 3);
        QVERIFY(theme[2] > theme[0]);                                 // blue
        QVERIFY(theme[4 + 1] > theme[4] && theme[4 + 2] > theme[4]);  // cyan
        QCOMPARE(std::vector<int>(theme.begin() + 8, theme.end()), std::vector<int>({255, 255, 255, 255}));
        // Palette lookup by name is also case-sensitive.
        QCOMPARE(MandelbrotPalette::named(u"Violet").value(), MandelbrotPalette::violet());
        QVERIFY(!MandelbrotPalette::named(u"violet"));
    }

    // Offset and scale are in table entries, and the expected index is (offset + scale·value) mod
    // 512 wrapped non-negative. Worked cases: 30·24 = 720 gives 208; 24 − 100 = −76 gives 436;
    // −1e-14 wraps to exactly 512, which must become 0. NaN and infinity both map to entry 0.
    void colorIndexRule_data() {
        QTest::addColumn<double>("value");
        QTest::addColumn<double>("offset");
        QTest::addColumn<double>("scale");
        QTest::addColumn<int>("index");
        QTest::newRow("value 0 at phase 0.25") << 0.0 << 128.0 << 24.0 << 128;
        QTest::newRow("one unit is 24 entries") << 1.0 << 0.0 << 24.0 << 24;
        QTest::newRow("wraps") << 30.0 << 0.0 << 24.0 << 208;
        QTest::newRow("negative remainder") << 1.0 << -100.0 << 24.0 << 436;
        QTest::newRow("rounds up to N") << 1.0 << -1e-14 << 0.0 << 0;
        QTest::newRow("NaN") << double(NAN) << 0.0 << 24.0 << 0;
        QTest::newRow("infinite") << double(INFINITY) << 0.0 << 24.0 << 0;
    }

    void colorIndexRule() {
        QFETCH(double, value);
        QFETCH(double, offset);
        QFETCH(double, scale);
        QFETCH(int, index);
        QCOMPARE(colorIndex(value, offset, scale, 512), index);
    }

    void colorize() {
        const std::vector<float> field{-1, 0, 1, 12.7f, -1, 255};
        const ColorTable table = MandelbrotPalette::spectrumLUT(512);
        for (double phase : {0.0, 0.3, 0.999}) {
            // Pre-filled with 7 so any byte left unwritten would show in the comparison.
            std::vector<std::uint8_t> px(24, 7);
            // Six field values colour a 3×2 image of 24 bytes. The first value is in the set, so
            // its pixel must take the in-set colour.
            MandelbrotRenderer::colorize(field.data(), field.size(), 3, 2, 256, table, {6, 7, 12}, 2, px.data(),
                                         px.size(), phase, 12);
            QCOMPARE(px, plainColors(field, 256, table, {6, 7, 12}, phase, 12));
            QCOMPARE(std::vector<int>(px.begin(), px.begin() + 4), std::vector<int>({6, 7, 12, 255}));
        }
        // Short tables and buffers leave the pixels as they were.
        std::vector<std::uint8_t> px(24, 7);
        // A 3-byte table holds no complete RGBA entry. That, and a 23-byte buffer one short of
        // 3·2·4, must each leave every byte untouched.
        MandelbrotRenderer::colorize(field.data(), field.size(), 3, 2, 256, ColorTable(3, 1), {1, 2, 3}, 1, px.data(),
                                     px.size(), 0, 12);
        QCOMPARE(px, std::vector<std::uint8_t>(24, 7));
        MandelbrotRenderer::colorize(field.data(), field.size(), 3, 2, 256, table, {1, 2, 3}, 1, px.data(), 23, 0, 12);
        QCOMPARE(px, std::vector<std::uint8_t>(24, 7));
    }

    // A 1×1 field samples exactly its centre (cx, 0), since the half-pixel offset cancels. Rows
    // pin the escape value and the three counters on both paths: the cap that equals the escape
    // step, the cardioid skip, and a cap of 0. A skipped pixel still adds maxIter to the total,
    // and the perturbed path reports no skips.
    void onePixel_data() {
        QTest::addColumn<double>("cx");
        QTest::addColumn<int>("maxIter");
        QTest::addColumn<bool>("smooth");
        QTest::addColumn<bool>("cardioid");
        QTest::addColumn<Perturbation>("mode");
        QTest::addColumn<float>("value");
        QTest::addColumn<qint64>("total");
        QTest::addColumn<qint64>("inSet");
        QTest::addColumn<qint64>("skipped");
        QTest::newRow("(2,0) whole") << 2.0 << 256 << false << true << Perturbation::Off << 2.0f << 2ll << 0ll << 0ll;
        QTest::newRow("(2,0) smooth") << 2.0 << 256 << true << true << Perturbation::Off << 1.6079777f << 4ll << 0ll
                                      << 0ll;
        QTest::newRow("(2,0) cap 2 direct")
            << 2.0 << 2 << false << true << Perturbation::Off << -1.0f << 2ll << 1ll << 0ll;
        QTest::newRow("(2,0) cap 2 perturbed")
            << 2.0 << 2 << false << true << Perturbation::On << 2.0f << 2ll << 1ll << 0ll;
        QTest::newRow("(0,0) cardioid") << 0.0 << 300 << true << true << Perturbation::Off << -1.0f << 300ll << 1ll
                                        << 1ll;
        QTest::newRow("(0,0) iterated") << 0.0 << 300 << true << false << Perturbation::Off << -1.0f << 300ll << 1ll
                                        << 0ll;
        QTest::newRow("(0,0) perturbed") << 0.0 << 300 << true << true << Perturbation::On << -1.0f << 300ll << 1ll
                                         << 0ll;
        QTest::newRow("cap 0 direct") << 2.0 << 0 << false << false << Perturbation::Off << -1.0f << 0ll << 1ll << 0ll;
        QTest::newRow("cap 0 perturbed") << 2.0 << 0 << false << false << Perturbation::On << -1.0f << 0ll << 1ll
                                         << 0ll;
    }

    void onePixel() {
        QFETCH(double, cx);
        QFETCH(int, maxIter);
        QFETCH(bool, smooth);
        QFETCH(bool, cardioid);
        QFETCH(Perturbation, mode);
        QFETCH(float, value);
        QFETCH(qint64, total);
        QFETCH(qint64, inSet);
        QFETCH(qint64, skipped);
        // Pre-filled with 99 so a pixel the renderer failed to write would be caught.
        std::vector<float> field(1, 99);
        const auto stats = MandelbrotRenderer::escapeField(1, 1, maxIter, 1, cardioid, smooth, mode, field,
                                                           DoubleDouble(cx), DoubleDouble(0), 3.5);
        QCOMPARE(field[0], value);
        QCOMPARE(stats.totalIterations, total);
        QCOMPARE(stats.inSetPixels, inSet);
        QCOMPARE(stats.cardioidSkipped, skipped);
    }

    // A field of 11 floats does not match 4×3 = 12. The call must return empty stats and write
    // nothing, and a zero width is refused the same way.
    void refusedFields() {
        std::vector<float> field(11, 5);
        auto stats = MandelbrotRenderer::escapeField(4, 3, 100, 2, true, true, Perturbation::Off, field,
                                                     DoubleDouble(-0.5), DoubleDouble(0), 3.5);
        QCOMPARE(stats, MandelbrotFieldStats());
        QCOMPARE(field, std::vector<float>(11, 5));
        stats = MandelbrotRenderer::escapeField(0, 3, 100, 2, true, true, Perturbation::Off, field, DoubleDouble(-0.5),
                                                DoubleDouble(0), 3.5);
        QCOMPARE(stats, MandelbrotFieldStats());
        QCOMPARE(field, std::vector<float>(11, 5));
    }

    // One row for each colouring mode and worker count. Splitting the rows among workers must not
    // change a single bit.
    void exactImage_data() {
        QTest::addColumn<bool>("smooth");
        QTest::addColumn<int>("threads");
        for (bool smooth : {false, true}) {
            for (int threads : {1, 3, 8}) {
                QTest::addRow("%s, %d workers", smooth ? "smooth" : "whole", threads) << smooth << threads;
            }
        }
    }

    void exactImage() {
        QFETCH(bool, smooth);
        QFETCH(int, threads);
        const int w = 24, h = 16;
        const auto& home = MandelbrotParameters::home();
        // The reference uses literal −0.5, 0 and 3.5, so this relies on the home preset having
        // exactly that centre and span.
        const std::vector<float> expected = plainField(w, h, -0.5, 0, 3.5, 256, smooth, true);
        std::vector<float> field(std::size_t(w) * h);
        MandelbrotRenderer::escapeField(w, h, 256, threads, true, smooth, Perturbation::Off, field, home.centerX,
                                        home.centerY, home.span);
        // Exact byte equality requires the direct path to perform the same double operations in
        // the same order as plainEscape.
        QCOMPARE(std::memcmp(field.data(), expected.data(), field.size() * sizeof(float)), 0);

        // The frame's bytes are the test's own colouring, row 0 on top, RGBA.
        MandelbrotEngine engine;
        const ColorTable table = MandelbrotPalette::ocean().lut(512);
        MandelbrotOptions o = ::options(threads, smooth);
        const FractalFrame frame = engine.renderFrame(w, h, home, o, table, {6, 7, 12}, 0.25);
        const auto colours = plainColors(expected, 256, table, {6, 7, 12}, 0.25, o.colorDensity);
        QCOMPARE(frame.image.format(), QImage::Format_RGBA8888);
        QCOMPARE(frame.image.size(), QSize(w, h));
        for (int y = 0; y < h; ++y) {
            QCOMPARE(std::memcmp(frame.image.constScanLine(y), colours.data() + 4 * w * y, 4 * w), 0);
        }
        // The in-set centre pixel reads back as the in-set colour through QImage.
        QCOMPARE(frame.image.pixelColor(8, 8), QColor(6, 7, 12));
    }

    // At span 1e-20 the pixel spacing, about 3e-22, is far below a double's resolution near 0.74,
    // about 1e-16. So the direct field collapses to one value, while perturbation must resolve
    // real detail. Quadruple precision, whose ulp there is near 1e-34, supplies the reference, and
    // 99% agreement is required.
    void seahorseDeepZoom() {
        const int w = 32, h = 24, maxIter = 20000;
        const auto& sea = MandelbrotParameters::seahorseValley();
        std::vector<float> direct(std::size_t(w) * h), perturbed(std::size_t(w) * h);
        MandelbrotRenderer::escapeField(w, h, maxIter, 0, true, false, Perturbation::Off, direct, sea.centerX,
                                        sea.centerY, 1e-20);
        QCOMPARE(std::set<float>(direct.begin(), direct.end()).size(), std::size_t(1));
        MandelbrotRenderer::escapeField(w, h, maxIter, 0, true, false, Perturbation::On, perturbed, sea.centerX,
                                        sea.centerY, 1e-20);
        QVERIFY(std::set<float>(perturbed.begin(), perturbed.end()).size() > 4);
        const double s = 1e-20 / w;
        int agree = 0;
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) {
                // hi + lo is exact in quadruple precision. The tiny pixel offset computed in
                // double adds a relative error far below one pixel.
                const __float128 cr = __float128(sea.centerX.hi) + __float128(sea.centerX.lo) +
                                      __float128(s * ((x - w / 2.0) + 0.5));
                const __float128 ci = __float128(sea.centerY.hi) + __float128(sea.centerY.lo) +
                                      __float128(s * ((y - h / 2.0) + 0.5));
                if (float(quadEscape(cr, ci, maxIter)) == perturbed[std::size_t(y) * w + x]) ++agree;
            }
        }
        QVERIFY2(agree * 100 >= 99 * w * h, qPrintable(QStringLiteral("%1 of %2 agree").arg(agree).arg(w * h)));
    }

    // At span 1e-4 both paths are within double precision, so their integer escape counts must
    // agree on 99% of the 30000 pixels. The cardioid check is off on both paths so neither gets
    // the shortcut. More than 1000 distinct values show the view has real structure.
    void elephantPathsAgree() {
        const int w = 200, h = 150;
        const auto& e = MandelbrotParameters::elephantValley();
        std::vector<float> direct(std::size_t(w) * h), perturbed(std::size_t(w) * h);
        MandelbrotRenderer::escapeField(w, h, 600, 0, false, true, Perturbation::Off, direct, e.centerX, e.centerY,
                                        1e-4);
        MandelbrotRenderer::escapeField(w, h, 600, 0, false, true, Perturbation::On, perturbed, e.centerX, e.centerY,
                                        1e-4);
        int agree = 0;
        // Only integer parts are compared, because the smooth fractions may differ slightly
        // between the paths.
        for (std::size_t i = 0; i < direct.size(); ++i) agree += std::trunc(direct[i]) == std::trunc(perturbed[i]);
        QVERIFY2(agree * 100 >= 99 * w * h, qPrintable(QStringLiteral("%1 of %2 agree").arg(agree).arg(w * h)));
        QVERIFY(std::set<float>(direct.begin(), direct.end()).size() > 1000);
    }

    // The engine keeps the last field and recomputes only when its key changes. Everything that
    // affects escape values is in the key; colouring inputs are not.
    void cacheKey() {
        MandelbrotEngine engine;
        MandelbrotParameters p = MandelbrotParameters::home();
        MandelbrotOptions o = ::options(0, true);
        const ColorTable ocean = MandelbrotPalette::ocean().lut(512);
        auto frame = engine.renderFrame(20, 10, p, o, ocean, {6, 7, 12}, 0);
        QVERIFY(frame.recomputed && frame.fieldStats);
        // Palette, density and phase only recolour.
        o.colorDensity = 3;
        frame = engine.renderFrame(20, 10, p, o, MandelbrotPalette::fire().lut(512), {6, 7, 12}, 0.7);
        // A recolour-only frame reports no field stats and zero compute time.
        QVERIFY(!frame.recomputed && !frame.fieldStats && frame.computeSeconds == 0);
        // Threads 0 and the processor count share a key.
        o.threads = activeProcessorCount();
        QVERIFY(!engine.renderFrame(20, 10, p, o, ocean, {6, 7, 12}, 0).recomputed);
        // The low part of the centre is part of the key.
        p.centerX.lo = 1e-18;
        QVERIFY(engine.renderFrame(20, 10, p, o, ocean, {6, 7, 12}, 0).recomputed);
        QVERIFY(!engine.renderFrame(20, 10, p, o, ocean, {6, 7, 12}, 0).recomputed);
        // So are the size and the path decision.
        QVERIFY(engine.renderFrame(21, 10, p, o, ocean, {6, 7, 12}, 0).recomputed);
        // At span 3.5, Auto picks the direct path, so forcing On changes the path decision and
        // therefore the key.
        o.perturbation = Perturbation::On;
        QVERIFY(engine.renderFrame(21, 10, p, o, ocean, {6, 7, 12}, 0).recomputed);
        o.alwaysRecompute = true;
        for (int i = 0; i < 3; ++i) {
            frame = engine.renderFrame(21, 10, p, o, ocean, {6, 7, 12}, 0);
            QVERIFY(frame.recomputed && frame.fieldStats);
        }
        // pixels is 21 × 10 for the last frame.
        QCOMPARE(frame.pixels, qint64(210));
    }

    // Times are in seconds and intervals in milliseconds: 10 to 10.016 is 16 ms. A gap of 2000 ms,
    // a zero step or a backward step records no interval, but the timestamp still becomes
    // lastFrameAt. The next normal interval then counts again.
    void statsFrames_data() {
        QTest::addColumn<QList<double>>("times");
        QTest::addColumn<double>("frameMs");
        QTest::addColumn<int>("ring");
        QTest::newRow("first frame") << QList<double>{10} << 0.0 << 0;
        QTest::newRow("16 ms") << QList<double>{10, 10.016} << 16.0 << 1;
        QTest::newRow("2000 ms ignored") << QList<double>{10, 12} << 0.0 << 0;
        QTest::newRow("0 ms ignored") << QList<double>{10, 10} << 0.0 << 0;
        QTest::newRow("backwards ignored") << QList<double>{10, 9} << 0.0 << 0;
        QTest::newRow("after a gap") << QList<double>{10, 13, 13.02} << 20.0 << 1;
    }

    void statsFrames() {
        QFETCH(QList<double>, times);
        QFETCH(double, frameMs);
        QFETCH(int, ring);
        MandelbrotStats stats;
        for (double t : times) stats.recordFrame(t);
        QVERIFY(std::abs(stats.frameMs() - frameMs) < 1e-6);
        QCOMPARE(int(stats.recentFrameMs().size()), ring);
        QCOMPARE(stats.lastFrameAt().value(), times.last());
        if (frameMs > 0) {
            QVERIFY(std::abs(stats.fps() - 1000 / frameMs) < 1e-6);
            QVERIFY(std::abs(stats.worstFrameMs() - frameMs) < 1e-6);
        }
    }

    // The worst frame starts at the 100 ms interval and decays by 0.985 per frame, but it never
    // falls below the newest interval. Across 123 timestamps, 122 intervals pass through a ring of
    // 120, so the 100 ms one is pushed out.
    void statsRingAndMedian() {
        MandelbrotStats stats;
        double t = 0;
        stats.recordFrame(t);
        t += 0.1;
        stats.recordFrame(t);
        double worst = 100;
        for (int i = 0; i < 121; ++i) {
            t += 0.016;
            stats.recordFrame(t);
            worst = std::max(worst * 0.985, stats.recentFrameMs().back());
            QVERIFY(std::abs(stats.worstFrameMs() - worst) < 1e-6);
        }
        QCOMPARE(int(stats.recentFrameMs().size()), 120);
        QVERIFY(std::abs(stats.recentFrameMs().front() - 16) < 1e-6);  // the 100 ms frame left the ring

        MandelbrotStats four;
        // The intervals are 10, 30, 20 and 40 ms. The expected 30 is the upper of the two middle
        // values once sorted, not their mean of 25.
        for (double x : {0.0, 0.010, 0.040, 0.060, 0.100}) four.recordFrame(x);
        QVERIFY(std::abs(four.medianFrameMs() - 30) < 1e-6);
        QVERIFY(std::abs(four.medianFPS() - 1000.0 / 30) < 1e-6);
        four.reset();
        QCOMPARE(four.medianFrameMs(), 0.0);
        QVERIFY(!four.lastFrameAt());
    }

    // 5000 iterations over 100 pixels averages 50, 25 in-set pixels are 0.25 and 10 skipped are
    // 0.1. 5000 iterations in 10 ms is 0.5 million per second.
    void statsCompute() {
        MandelbrotStats stats;
        stats.recordCompute(0.010, 100, {5000, 25, 10});
        QCOMPARE(stats.computeMs(), 10.0);
        QCOMPARE(stats.avgIterations(), 50.0);
        QCOMPARE(stats.inSetFraction(), 0.25);
        QCOMPARE(stats.cardioidSkipFraction(), 0.1);
        QVERIFY(std::abs(stats.megaIterPerSec() - 0.5) < 1e-12);
        stats.recordCompute(0.020, 0, {5000, 25, 10});
        // Consistent with a moving average that weights the new sample by 0.2: 10 + 0.2·(20 − 10)
        // = 12.
        QCOMPARE(stats.computeMs(), 12.0);
        // Zero pixels give zero averages rather than a division by zero.
        QCOMPARE(stats.avgIterations(), 0.0);
        QCOMPARE(stats.inSetFraction(), 0.0);
        stats.recordCompute(0, 10, {5000, 25, 10});
        // Zero seconds likewise give a zero rate.
        QCOMPARE(stats.megaIterPerSec(), 0.0);
        stats.recordDraw(4);
        stats.recordDraw(9);
        // The same weighting applies to draws: 4 + 0.2·(9 − 4) = 5.
        QCOMPARE(stats.drawMs(), 5.0);
        stats.reset();
        QCOMPARE(stats.drawMs(), 0.0);
        QCOMPARE(stats.totalIterations(), qint64(5000));  // the workload stays
    }
};

QTEST_GUILESS_MAIN(FractalsCoreTest)
#include "tst_fractals_core.moc"
