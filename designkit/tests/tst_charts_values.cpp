// The charts' shared numbers and texts as tables: the default value format,
// scale maxima, colour choice, bar widths, the donut's arcs, shares, hit
// test and summary, the sparkline's points and summary, and the palette the
// charts cycle through.
#include "chartvalues.h"
#include "cyclingpalette.h"
#include "stackedvalues.h"

#include <QtTest>

#include <cmath>
#include <limits>

// Registering the column type lets stackedSummary_data put lists of StackedColumnData into QtTest
// table columns.
Q_DECLARE_METATYPE(orvia::charts::StackedColumnData)

using namespace orvia;
using namespace orvia::charts;

namespace {
// Quiet NaN and infinity feed the non-finite rows of several tables below.
const double kNaN = std::numeric_limits<double>::quiet_NaN();
const double kInf = std::numeric_limits<double>::infinity();
}  // namespace

// Each slot with a _data partner runs once per table row, with that row's columns fetched by name.
// The other slots run once and check a handful of values inline.
class ChartValuesTest : public QObject {
    Q_OBJECT

private slots:
    // These rows show the rule. A whole value prints without decimals, and any other value prints
    // with one decimal rounded from its binary value. Negative zero prints as "0", and non-finite
    // values print as printf spells them.
    void valueFormat_data() {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("whole") << 82.0 << "82";
        QTest::newRow("negative whole") << -7.0 << "-7";
        QTest::newRow("zero") << 0.0 << "0";
        QTest::newRow("negative zero") << -0.0 << "0";
        QTest::newRow("negative half") << -0.5 << "-0.5";
        QTest::newRow("pi") << 3.14159 << "3.1";
        QTest::newRow("two and a half") << 2.5 << "2.5";
        // printf rounds the binary value: 0.25 is exact and ties to even.
        QTest::newRow("tie to even") << 0.25 << "0.2";
        // The double nearest 0.05 lies slightly above it, so it rounds up to "0.1" rather than
        // tying.
        QTest::newRow("0.05") << 0.05 << "0.1";
        QTest::newRow("large whole") << 1e15 << "1000000000000000";
        QTest::newRow("not a number") << kNaN << "nan";
        QTest::newRow("infinity") << kInf << "inf";
        QTest::newRow("minus infinity") << -kInf << "-inf";
        // 1e19 lies beyond the int64 range, so it is not printed as a whole number and gets the
        // one-decimal form. The int64 minimum still prints whole.
        QTest::newRow("past int64") << 1e19 << "10000000000000000000.0";
        QTest::newRow("int64 min") << -9223372036854775808.0 << "-9223372036854775808";
    }
    void valueFormat() {
        QFETCH(double, value);
        QFETCH(QString, text);
        // Whether a NaN prints with a sign depends on its sign bit, so "-nan" is folded into "nan"
        // before comparing.
        QCOMPARE(defaultChartValueFormat(value).replace(QStringLiteral("-nan"), QStringLiteral("nan")), text);
    }

    // A given maximum wins over the values, even when it is below them. Any result that is zero,
    // negative or NaN is floored to 0.0001. Only an empty list with nothing given yields 1.0.
    void scaleMaximum_data() {
        QTest::addColumn<QList<double>>("values");
        QTest::addColumn<QVariant>("given");
        QTest::addColumn<double>("maximum");
        QTest::newRow("largest") << QList<double>{34, 58, 82} << QVariant() << 82.0;
        QTest::newRow("none") << QList<double>{} << QVariant() << 1.0;
        QTest::newRow("all zero") << QList<double>{0, 0} << QVariant() << 0.0001;
        QTest::newRow("all negative") << QList<double>{-3, -1} << QVariant() << 0.0001;
        QTest::newRow("given") << QList<double>{34, 58, 82} << QVariant(50.0) << 50.0;
        QTest::newRow("given zero") << QList<double>{34} << QVariant(0.0) << 0.0001;
        QTest::newRow("given negative") << QList<double>{34} << QVariant(-5.0) << 0.0001;
        QTest::newRow("given nan") << QList<double>{34} << QVariant(kNaN) << 0.0001;
    }
    void scaleMaximum() {
        QFETCH(QList<double>, values);
        QFETCH(QVariant, given);
        QFETCH(double, maximum);
        // An invalid QVariant means no maximum was given. A NaN QVariant is still valid, so it is
        // passed through as a value.
        std::optional<double> g;
        if (given.isValid()) g = given.toDouble();
        QCOMPARE(charts::scaleMaximum(std::vector<double>(values.begin(), values.end()), g), maximum);
    }

    // The width is 200 × value / maximum, with no cap at the track width: 164 of 82 gives 400.
    // Zero, negative and NaN values get a 2-wide sliver. With the floored maximum, 1 / 0.0001 ×
    // 200 gives 2,000,000.
    void barFill_data() {
        QTest::addColumn<double>("value");
        QTest::addColumn<double>("maximum");
        QTest::addColumn<double>("width");
        QTest::newRow("full") << 82.0 << 82.0 << 200.0;
        QTest::newRow("share") << 41.0 << 82.0 << 100.0;
        QTest::newRow("zero") << 0.0 << 82.0 << 2.0;
        QTest::newRow("negative") << -5.0 << 82.0 << 2.0;
        QTest::newRow("not a number") << kNaN << 82.0 << 2.0;
        QTest::newRow("over the maximum") << 164.0 << 82.0 << 400.0;
        QTest::newRow("floored maximum") << 1.0 << 0.0001 << 2000000.0;
    }
    void barFill() {
        QFETCH(double, value);
        QFETCH(double, maximum);
        QFETCH(double, width);
        QCOMPARE(barFillWidth(200, value, maximum), width);
    }

    // The colour is chosen in this order: the element's own colour, then the chart's colour, then
    // a palette colour when the hue argument is a number. Otherwise the fallback is used.
    void colourChoice() {
        const QColor own(Qt::red), chart(Qt::green), fallback(Qt::blue);
        QCOMPARE(chartColor(own, chart, 0.5, 0, 0, 3, fallback), own);
        QCOMPARE(chartColor(QColor(), chart, 0.5, 0, 0, 3, fallback), chart);
        QCOMPARE(chartColor(QColor(), QColor(), QVariant(), 0, 0, 3, fallback), fallback);
        // A QVariant holding nullptr counts as no hue, just like an invalid one.
        QCOMPARE(chartColor(QColor(), QColor(), QVariant::fromValue(nullptr), 0, 0, 3, fallback), fallback);
        CyclingPalette palette;
        palette.seed = 2;
        // With a hue given, the colour must match a CyclingPalette whose seed is the fourth
        // argument, asked for the given index and count.
        QCOMPARE(chartColor(QColor(), QColor(), 0.25, 2, 1, 3, fallback), palette.color(1, 3, 0.25));
        // One element has no index offset.
        const QColor single = chartColor(QColor(), QColor(), 0.25, 0, 0, 1, fallback);
        // hsvHueF returns float, so the expected hue is cast to match for QCOMPARE.
        QCOMPARE(single.hsvHueF(), float(0.25));
        // Odd indexes are 0.12 darker.
        QVERIFY(std::fabs(chartColor(QColor(), QColor(), 0.0, 0, 1, 4, fallback).valueF() - 0.80) < 0.01);
    }

    // Invalid colours are dropped, and each later repeat of an earlier colour is dropped.
    // First-seen order is kept. Alpha takes part in equality, so the half-transparent blue stays.
    void distinctPalette_data() {
        QTest::addColumn<QList<QColor>>("palette");
        QTest::addColumn<QList<QColor>>("distinct");
        const QColor blue(0x0A, 0x84, 0xFF), green(0x30, 0xD1, 0x58), orange(0xFF, 0x9F, 0x0A);
        QTest::newRow("all different") << QList<QColor>{blue, green, orange} << QList<QColor>{blue, green, orange};
        // The default accent is the running role's blue.
        QTest::newRow("accent equals running")
            << QList<QColor>{blue, blue, green, orange} << QList<QColor>{blue, green, orange};
        QTest::newRow("repeat further on")
            << QList<QColor>{green, blue, orange, green} << QList<QColor>{green, blue, orange};
        QTest::newRow("same colour, other alpha") << QList<QColor>{blue, QColor(0x0A, 0x84, 0xFF, 0x80)}
                                                  << QList<QColor>{blue, QColor(0x0A, 0x84, 0xFF, 0x80)};
        QTest::newRow("invalid left out") << QList<QColor>{QColor(), blue, QColor()} << QList<QColor>{blue};
        QTest::newRow("empty") << QList<QColor>{} << QList<QColor>{};
    }
    void distinctPalette() {
        QFETCH(QList<QColor>, palette);
        QFETCH(QList<QColor>, distinct);
        QCOMPARE(distinctChartColors(palette), distinct);
    }

    // Each sweep is 360 × value / total: 64 of 100 gives 230.4°. The total of all zeros is floored
    // to 0.0001, so every sweep comes out 0 instead of NaN.
    void donutArcs() {
        const std::vector<double> sweeps = donutSweeps({64, 22, 14});
        QCOMPARE(sweeps.size(), size_t(3));
        QVERIFY(std::fabs(sweeps[0] - 230.4) < 1e-9);
        QVERIFY(std::fabs(sweeps[1] - 79.2) < 1e-9);
        QVERIFY(std::fabs(sweeps[2] - 50.4) < 1e-9);
        QCOMPARE(donutTotal({0, 0, 0}), 0.0001);
        for (double s : donutSweeps({0, 0})) QCOMPARE(s, 0.0);
    }

    // The share is 100 × value / total, rounded. Non-finite values and a floored zero total give
    // 0.
    void donutShares_data() {
        QTest::addColumn<double>("value");
        QTest::addColumn<double>("total");
        QTest::addColumn<int>("percent");
        QTest::newRow("64 of 100") << 64.0 << 100.0 << 64;
        QTest::newRow("third") << 1.0 << 3.0 << 33;
        QTest::newRow("half up") << 1.0 << 200.0 << 1;  // 0.5 rounds away from zero
        QTest::newRow("zero total") << 0.0 << 0.0001 << 0;
        QTest::newRow("not a number") << kNaN << 100.0 << 0;
        QTest::newRow("infinite") << kInf << 100.0 << 0;
    }
    void donutShares() {
        QFETCH(double, value);
        QFETCH(double, total);
        QFETCH(int, percent);
        QCOMPARE(donutSharePercent(value, total), percent);
    }

    // The angle runs clockwise from the top. With slices of 64, 22 and 14, slice 0 spans
    // 0°–230.4°, slice 1 spans 230.4°–309.6°, and the rest is slice 2. The point (15, 75) lies
    // near 243°, and (45, 11) lies just left of 360°.
    void donutHits_data() {
        // Diameter 110, line width 20: the band's middle at radius 45.
        QTest::addColumn<QPointF>("point");
        QTest::addColumn<int>("slice");
        QTest::newRow("top, first slice") << QPointF(55, 10) << 0;
        QTest::newRow("right, first slice") << QPointF(100, 55) << 0;
        QTest::newRow("bottom-left, second") << QPointF(55 - 40, 55 + 20) << 1;
        QTest::newRow("left of top, third") << QPointF(45, 11) << 2;
        QTest::newRow("centre hole") << QPointF(55, 55) << -1;
        // A point 11.5 from the band's middle still hits, and one 12.5 away misses. The corner and
        // the hole are far outside either distance.
        QTest::newRow("inside tolerance") << QPointF(55, 55 - 45 - 11.5) << 0;
        QTest::newRow("outside tolerance") << QPointF(55, 55 - 45 - 12.5) << -1;
        QTest::newRow("corner") << QPointF(0, 0) << -1;
    }
    void donutHits() {
        QFETCH(QPointF, point);
        QFETCH(int, slice);
        QCOMPARE(donutHitTest({64, 22, 14}, 110, 20, point), slice);
    }

    // A point exactly on a slice's start angle belongs to that later slice.
    void donutBoundaryHitsTheLaterSlice() {
        // Two halves: straight down is 180°, the start of the second.
        QCOMPARE(donutHitTest({1, 1}, 110, 20, QPointF(55, 100)), 1);
        // With all values zero there are no slices to hit, so even a point on the band returns -1.
        QCOMPARE(donutHitTest({0, 0}, 110, 20, QPointF(55, 10)), -1);
    }

    // Each label is paired with its rounded share. ", total …" is appended only when the total
    // text is non-empty. No labels gives "no data" whatever the total.
    void donutSummary() {
        QCOMPARE(donutAccessibilityValue({"Paid", "Due", "Overdue"}, {64, 22, 14}, QString()),
                 QStringLiteral("Paid 64 percent, Due 22 percent, Overdue 14 percent"));
        QCOMPARE(donutAccessibilityValue({"A", "B"}, {1, 1}, QStringLiteral("$2")),
                 QStringLiteral("A 50 percent, B 50 percent, total $2"));
        QCOMPARE(donutAccessibilityValue({}, {}, QStringLiteral("$2")), QStringLiteral("no data"));
    }

    // Fewer than two values give "no data". The trend compares only the last value with the first,
    // so 2, 7, 2 reads "flat" despite its peak.
    void sparklineSummary_data() {
        QTest::addColumn<QList<double>>("values");
        QTest::addColumn<QString>("text");
        QTest::newRow("rising") << QList<double>{3, 5, 4, 8, 6, 9} << "6 points, latest 9, range 3 to 9, rising";
        QTest::newRow("flat") << QList<double>{5, 5, 5} << "3 points, latest 5, range 5 to 5, flat";
        QTest::newRow("moves, ends level") << QList<double>{2, 7, 2} << "3 points, latest 2, range 2 to 7, flat";
        QTest::newRow("falling") << QList<double>{4, 2.5} << "2 points, latest 2.5, range 2.5 to 4, falling";
        QTest::newRow("one") << QList<double>{4} << "no data";
        QTest::newRow("none") << QList<double>{} << "no data";
    }
    void sparklineSummary() {
        QFETCH(QList<double>, values);
        QFETCH(QString, text);
        QCOMPARE(charts::sparklineSummary(std::vector<double>(values.begin(), values.end())), text);
    }

    // x spreads the values evenly across the width of 100. y maps the lowest value to the bottom
    // (40) and the highest to the top (0). When all values are equal they all sit on the bottom,
    // and a single value yields no points.
    void sparklinePoints_data() {
        QTest::addColumn<QList<double>>("values");
        QTest::addColumn<QList<QPointF>>("points");
        QTest::newRow("corners") << QList<double>{3, 9} << QList<QPointF>{{0, 40}, {100, 0}};
        QTest::newRow("equal values on the bottom")
            << QList<double>{5, 5, 5} << QList<QPointF>{{0, 40}, {50, 40}, {100, 40}};
        QTest::newRow("negative values") << QList<double>{-2, 0, 2} << QList<QPointF>{{0, 40}, {50, 20}, {100, 0}};
        QTest::newRow("one value") << QList<double>{1} << QList<QPointF>{};
    }
    void sparklinePoints() {
        QFETCH(QList<double>, values);
        QFETCH(QList<QPointF>, points);
        QCOMPARE(charts::sparklinePoints(std::vector<double>(values.begin(), values.end()), 100, 40, 100), points);
    }

    void sparklineReductionKeepsEveryExtent() {
        // 100,000 values over 200 columns: at most four points a column, the
        // ends and the global extremes kept.
        std::vector<double> values(100000);
        // Before the two planted extremes, every value stays below 97 in magnitude. That makes
        // ±500 the global range.
        for (size_t i = 0; i < values.size(); ++i) values[i] = std::sin(double(i) * 0.013) * double(i % 97);
        values[4321] = 500;
        values[77777] = -500;
        const QList<QPointF> points = charts::sparklinePoints(values, 200, 50, 200);
        // At most four points per column bounds the count at 800. More than 200 shows that columns
        // keep more than one point.
        QVERIFY(points.size() <= 800);
        QVERIFY(points.size() > 200);
        // values[0] is 0 and the range is −500 to 500, so the first point's y is 50 − 50 × 500 /
        // 1000 = 25.
        QCOMPARE(points.front(), QPointF(0, 50 - 50 * (values[0] + 500) / 1000));
        QCOMPARE(points.back().x(), 200.0);
        bool top = false, bottom = false;
        for (const QPointF& p : points) {
            top = top || p.y() == 0;
            bottom = bottom || p.y() == 50;
        }
        QVERIFY(top && bottom);
        // x must rise strictly, so no two kept points share an x.
        for (qsizetype i = 1; i < points.size(); ++i) QVERIFY(points[i].x() > points[i - 1].x());
    }

    // Under a thousand, values round to whole numbers with halves away from zero: 0.5 gives "1".
    // Thousands use K rounded to whole thousands with ties to even, so 2.5K gives "2K". The unit
    // comes from the unrounded value: 999,999 stays "1000K" and 999.5 stays "1000". Millions use M
    // with one decimal.
    void compactFormat_data() {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("1000") << 1000.0 << "1K";
        QTest::newRow("1500") << 1500.0 << "2K";
        QTest::newRow("2500 ties to even") << 2500.0 << "2K";
        QTest::newRow("999,999") << 999999.0 << "1000K";
        QTest::newRow("-1500") << -1500.0 << "-2K";
        QTest::newRow("1,000,000") << 1000000.0 << "1.0M";
        QTest::newRow("12,345,678") << 12345678.0 << "12.3M";
        QTest::newRow("0.5") << 0.5 << "1";
        QTest::newRow("999.5") << 999.5 << "1000";
        QTest::newRow("-0.4") << -0.4 << "0";
        QTest::newRow("not a number") << kNaN << "nan";
        QTest::newRow("infinity") << kInf << "inf";
    }
    void compactFormat() {
        QFETCH(double, value);
        QFETCH(QString, text);
        QCOMPARE(compact(value).replace(QStringLiteral("-nan"), QStringLiteral("nan")), text);
    }

    // A positive segment is value / maximum × height, but never under 0.5: 1 of 1000 over 100
    // would be 0.1. Zero and negative values give 0. The axis steps from the maximum down to 0 in
    // five values.
    void stackedGeometry() {
        QCOMPARE(segmentHeight(1, 1000, 100), 0.5);
        QCOMPARE(segmentHeight(500, 1000, 100), 50.0);
        QCOMPARE(segmentHeight(0, 1000, 100), 0.0);
        QCOMPARE(segmentHeight(-3, 1000, 100), 0.0);
        QCOMPARE(axisValues(8), (QList<double>{8, 6, 4, 2, 0}));
        QCOMPARE(labelStride(5), 1);
        QCOMPARE(labelStride(6), 1);
        // Every stride row fits the count divided by 6, rounded up: 12 gives 2 and 30 gives 5.
        QCOMPARE(labelStride(12), 2);
        QCOMPARE(labelStride(30), 5);
        QCOMPARE(columnGap(20), 3.0);
        // At 21 columns the gap drops from 3 to 1.5.
        QCOMPARE(columnGap(21), 1.5);
        QCOMPARE(stackedScaleMaximum({}, std::nullopt), 1.0);
        const StackedColumnData negative{"a", "A", {{"x", -3}, {"y", 1}}};
        // The column total sums segments with their signs, so −3 + 1 gives −2. The stacked maximum
        // then floors that to 0.0001, and it floors a given 0 the same way.
        QCOMPARE(columnTotal(negative), -2.0);
        QCOMPARE(stackedScaleMaximum({negative}, std::nullopt), 0.0001);
        QCOMPARE(stackedScaleMaximum({negative}, 0.0), 0.0001);
    }

    // Totals are written by the formatter passed in. With compact, 23,300 gives "23K" and Jul's
    // 10,800 gives "11K". "from … to …" appears only with two or more columns. A tie names the
    // first column. "highest" is left out when no column is above zero, and "series:" is left out
    // when there are no series. "columns" stays plural for one.
    void stackedSummary_data() {
        QTest::addColumn<QList<StackedColumnData>>("columns");
        QTest::addColumn<QList<QString>>("series");
        QTest::addColumn<QString>("text");
        const QList<StackedColumnData> months{{"may", "May", {{"in", 3400}, {"out", 1200}}},
                                              {"jun", "Jun", {{"in", 5800}, {"out", 2100}}},
                                              {"jul", "Jul", {{"in", 8200}, {"out", 2600}}}};
        QTest::newRow("months") << months << QList<QString>{"Income", "Spend"}
                                << "3 columns, from May to Jul, total 23K, highest Jul at 11K, series: Income, Spend";
        QTest::newRow("one column") << QList<StackedColumnData>{{"mon", "Mon", {{"x", 5}}}} << QList<QString>{"X"}
                                    << "1 columns, total 5, highest Mon at 5, series: X";
        QTest::newRow("tie names the first") << QList<StackedColumnData>{{"a", "A", {{"x", 5}}}, {"b", "B", {{"x", 5}}}}
                                             << QList<QString>{} << "2 columns, from A to B, total 10, highest A at 5";
        QTest::newRow("nothing above zero") << QList<StackedColumnData>{{"a", "A", {{"x", 0}}}} << QList<QString>{"X"}
                                            << "1 columns, total 0, series: X";
        QTest::newRow("no columns") << QList<StackedColumnData>{} << QList<QString>{"X"} << "no data";
    }
    void stackedSummary() {
        QFETCH(QList<StackedColumnData>, columns);
        QFETCH(QList<QString>, series);
        QFETCH(QString, text);
        // compact is passed as the number formatter, so totals read like compactFormat's table.
        QCOMPARE(charts::stackedSummary(columns, series, &compact), text);
    }

    // Missing cells are skipped. An empty grid or an all-missing one gives 1.0, and all zeros give
    // the 0.0001 floor.
    void heatmapValues() {
        using Row = QList<std::optional<double>>;
        QCOMPARE(heatmapMaximum({}), 1.0);
        QCOMPARE(heatmapMaximum({Row{std::nullopt}}), 1.0);
        QCOMPARE(heatmapMaximum({Row{0.0, 0.0}}), 0.0001);
        QCOMPARE(heatmapMaximum({Row{1.0, 4.0, 2.0}, Row{3.0, std::nullopt, 5.0}}), 5.0);
        // The intensity is 0.16 + 0.84 × value / maximum: 4 of 5 gives 0.16 + 0.672 = 0.832, and 0
        // gives 0.16.
        QVERIFY(std::fabs(heatmapIntensity(4, 5) - 0.832) < 1e-12);
        QVERIFY(std::fabs(heatmapIntensity(1, 5) - 0.328) < 1e-12);
        QCOMPARE(heatmapIntensity(0, 0.0001), 0.16);
        QCOMPARE(heatmapReadout("Mon", "09", 2.5), QStringLiteral("Mon \u00b7 09 = 2.5"));
    }
};

// Only values and strings are checked, so the test runs without a GUI application or window.
QTEST_GUILESS_MAIN(ChartValuesTest)
#include "tst_charts_values.moc"
