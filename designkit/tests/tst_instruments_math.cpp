// The instruments' numbers: rounding, meter cells, ramp, sweep, parts bar,
// texts, dot grid, and what bad input (NaN, infinities, huge values) gives.
#include "dotgrid.h"
#include "instrumentmath.h"
#include "instrumenttokens.h"

#include <QTest>

#include <cmath>
#include <limits>

using namespace orvia;
using namespace orvia::instruments;

namespace {
// Quiet NaN and infinity are the bad inputs every data table below feeds in, next to ordinary
// values.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// Each channel may differ from the expected value by less than 1e-3, so ramp tables can list
// colors to two decimals, while alpha must be exactly opaque.
bool near(const QColor& c, double r, double g, double b) {
    return std::abs(c.redF() - r) < 1e-3 && std::abs(c.greenF() - g) < 1e-3 && std::abs(c.blueF() - b) < 1e-3 &&
           c.alphaF() == 1.0f;
}
}  // namespace

class InstrumentsMath : public QObject {
    Q_OBJECT

private slots:
    // roundHalfAway rounds halves away from zero, so 0.5 gives 1 and -0.5 gives -1; NaN gives 0
    // and values outside the qint64 range, infinities included, saturate at its limits.
    void rounding_data() {
        QTest::addColumn<double>("x");
        QTest::addColumn<qint64>("rounded");
        QTest::newRow("half up") << 0.5 << qint64(1);
        QTest::newRow("half down") << -0.5 << qint64(-1);
        QTest::newRow("22.5") << 22.5 << qint64(23);
        QTest::newRow("20.16") << 20.16 << qint64(20);
        QTest::newRow("NaN") << kNaN << qint64(0);
        QTest::newRow("+inf") << kInf << std::numeric_limits<qint64>::max();
        QTest::newRow("-inf") << -kInf << std::numeric_limits<qint64>::min();
        QTest::newRow("1e300") << 1e300 << std::numeric_limits<qint64>::max();
    }
    void rounding() {
        QFETCH(double, x);
        QFETCH(qint64, rounded);
        QCOMPARE(roundHalfAway(x), rounded);
    }

    // Lit cells are value times segments rounded half away, clamped to 0..segments; for example
    // 0.72 × 28 = 20.16 gives 20 and 0.75 × 30 = 22.5 gives 23. The peak cell is the rounded
    // product minus one, clamped to 0..segments-1, so 0.86 × 28 = 24.08 gives index 23, a peak of
    // 0 still gives cell 0, and anything above 1 gives 27.
    void meter_data() {
        QTest::addColumn<double>("value");
        QTest::addColumn<double>("peak");  // NaN column value: no peak given
        QTest::addColumn<bool>("hasPeak");
        QTest::addColumn<int>("segments");
        QTest::addColumn<int>("lit");
        QTest::addColumn<int>("peakIndex");
        QTest::addColumn<QString>("text");
        QTest::newRow("0.72 peak 0.86") << 0.72 << 0.86 << true << 28 << 20 << 23 << "72 percent";
        // 0.5/28 × 28 = 0.5 rounds up to one cell, and the text rounds 1.79 percent to 2.
        QTest::newRow("half a cell") << 0.5 / 28 << 0.0 << false << 28 << 1 << -1 << "2 percent";
        QTest::newRow("22.5 rounds up") << 0.75 << 0.0 << false << 30 << 23 << -1 << "75 percent";
        QTest::newRow("zero") << 0.0 << 0.0 << false << 28 << 0 << -1 << "0 percent";
        QTest::newRow("negative") << -0.2 << 0.0 << false << 28 << 0 << -1 << "0 percent";
        QTest::newRow("above one") << 1.4 << 0.0 << false << 28 << 28 << -1 << "100 percent";
        QTest::newRow("0.724") << 0.724 << 0.0 << false << 28 << 20 << -1 << "72 percent";
        QTest::newRow("peak 0 marks cell 0") << 0.0 << 0.0 << true << 28 << 0 << 0 << "0 percent";
        QTest::newRow("peak above 1 marks the last") << 0.1 << 1.7 << true << 28 << 3 << 27 << "10 percent";
        // A segment count of zero or below counts as one cell, so 0.5 lights it (0.5 rounds up)
        // and 0.4 does not.
        QTest::newRow("segments 0 is 1") << 0.5 << 0.0 << false << 0 << 1 << -1 << "50 percent";
        QTest::newRow("segments -3 is 1") << 0.4 << 0.0 << false << -3 << 0 << -1 << "40 percent";
        // A NaN value lights nothing and reads as 0 percent, and a NaN peak yields no peak index
        // even when a peak is passed.
        QTest::newRow("NaN value") << kNaN << 0.0 << false << 28 << 0 << -1 << "0 percent";
        QTest::newRow("NaN peak draws no peak") << 0.5 << kNaN << true << 28 << 14 << -1 << "50 percent";
        QTest::newRow("+inf value") << kInf << 0.0 << false << 28 << 28 << -1 << "100 percent";
        QTest::newRow("-inf value") << -kInf << 0.0 << false << 28 << 0 << -1 << "0 percent";
        QTest::newRow("+inf peak") << 0.0 << kInf << true << 28 << 0 << 27 << "0 percent";
        QTest::newRow("-inf peak") << 0.0 << -kInf << true << 28 << 0 << 0 << "0 percent";
        QTest::newRow("huge peak") << 0.0 << 1e300 << true << 28 << 0 << 27 << "0 percent";
    }
    void meter() {
        QFETCH(double, value);
        QFETCH(double, peak);
        QFETCH(bool, hasPeak);
        QFETCH(int, segments);
        QFETCH(int, lit);
        QFETCH(int, peakIndex);
        QFETCH(QString, text);
        QCOMPARE(meterLitCount(value, segments), lit);
        // hasPeak decides whether an optional is passed at all; -1 in the table stands for an
        // empty result.
        const auto p = meterPeakIndex(hasPeak ? std::optional<double>(peak) : std::nullopt, segments);
        QCOMPARE(p.value_or(-1), peakIndex);
        QCOMPARE(meterValueText(value), text);
    }

    // Positions below 0 give the first color and above 1 the last; NaN and +inf give the last
    // color, the same one as at 1.
    void ramp_data() {
        QTest::addColumn<double>("at");
        QTest::addColumn<double>("r");
        QTest::addColumn<double>("g");
        QTest::addColumn<double>("b");
        QTest::newRow("0") << 0.0 << 0.30 << 0.90 << 0.35;
        QTest::newRow("negative") << -3.0 << 0.30 << 0.90 << 0.35;
        QTest::newRow("1") << 1.0 << 1.00 << 0.24 << 0.20;
        QTest::newRow("above") << 7.0 << 1.00 << 0.24 << 0.20;
        QTest::newRow("0.55") << 0.55 << 0.98 << 0.90 << 0.25;
        QTest::newRow("0.78") << 0.78 << 1.00 << 0.58 << 0.18;
        QTest::newRow("0.275 midpoint") << 0.275 << 0.64 << 0.90 << 0.30;
        QTest::newRow("NaN") << kNaN << 1.00 << 0.24 << 0.20;
        QTest::newRow("+inf") << kInf << 1.00 << 0.24 << 0.20;
    }
    void ramp() {
        QFETCH(double, at);
        QFETCH(double, r);
        QFETCH(double, g);
        QFETCH(double, b);
        QVERIFY(near(rampColor(at), r, g, b));
    }
    // With a single cell, cell 0 takes the color at the end of the ramp, not the start.
    void rampOneCellIsRed() { QVERIFY(near(rampCellColor(0, 1), 1.0, 0.24, 0.20)); }

    // Only the low 24 bits of a token pick the color: a set top byte gives the same result as
    // without it, and NaN or infinity give the same color as token 0.
    void tokens() {
        QCOMPARE(InstrumentTokens::color(0x4DE659), InstrumentColors::green());
        QCOMPARE(InstrumentTokens::color(0x7F4DE659), InstrumentColors::green());
        QCOMPARE(InstrumentTokens::color(0x0A0F24), InstrumentColors::panel());
        QCOMPARE(InstrumentTokens::color(kNaN), tokenColor(0));
        QCOMPARE(InstrumentTokens::color(kInf), tokenColor(0));
        QCOMPARE(tokenColor(0x1FF942E), InstrumentColors::orange());
        QCOMPARE(InstrumentColors::ghost().alpha(), 15);
        QCOMPARE(InstrumentColors::cyan(), QColor(56, 214, 245));
    }

    // With reduced motion, and with a NaN or infinite clock, 32 segments give index 16 instead of
    // a position that moves with time; zero segments give 0.
    void sweep_data() {
        QTest::addColumn<int>("segments");
        QTest::addColumn<double>("seconds");
        QTest::addColumn<bool>("reduce");
        QTest::addColumn<int>("lit");
        QTest::newRow("t = 100 s") << 32 << 100.0 << false << 8;
        QTest::newRow("reduce motion") << 32 << 100.0 << true << 16;
        QTest::newRow("turning point") << 7 << 0.5 << false << 7;
        QTest::newRow("zero segments") << 0 << 5.0 << false << 0;
        QTest::newRow("NaN clock") << 32 << kNaN << false << 16;
        QTest::newRow("inf clock") << 32 << kInf << false << 16;
    }
    void sweep() {
        QFETCH(int, segments);
        QFETCH(double, seconds);
        QFETCH(bool, reduce);
        QFETCH(int, lit);
        QCOMPARE(sweepLitIndex(segments, seconds, reduce), lit);
    }

    // Each part spans from its rounded cumulative start to its rounded cumulative end, clamped to
    // the segment count. In "volume" the ends are 37.08, 54, 62.64, 68.13, 70.2 and 73.8, which
    // round to 37, 54, 63, 68, 70 and 74 and give the counts 37, 17, 9, 5, 2 and 4.
    void parts_data() {
        QTest::addColumn<QList<double>>("fractions");
        QTest::addColumn<int>("segments");
        QTest::addColumn<QList<int>>("firstCells");  // first cell of each part, -1 none
        QTest::addColumn<QList<int>>("cellCounts");
        QTest::newRow("half and quarter") << QList<double>{0.5, 0.25} << 10 << QList<int>{0, 5} << QList<int>{5, 3};
        // 0.001 × 90 still gets one cell, but the next part starts at the same rounded position 0
        // and takes that cell over.
        QTest::newRow("tiny part overwritten")
            << QList<double>{0.001, 0.5} << 90 << QList<int>{-1, 0} << QList<int>{0, 45};
        QTest::newRow("tiny part alone") << QList<double>{0.001} << 90 << QList<int>{0} << QList<int>{1};
        QTest::newRow("volume") << QList<double>{0.412, 0.188, 0.096, 0.061, 0.023, 0.04} << 90
                                << QList<int>{0, 37, 54, 63, 68, 70} << QList<int>{37, 17, 9, 5, 2, 4};
        // Cumulative 1.2 is clamped to 10, so the second part gets only 4 cells and the third gets
        // none.
        QTest::newRow("over full") << QList<double>{0.6, 0.6, 0.2} << 10 << QList<int>{0, 6, -1} << QList<int>{6, 4, 0};
        // Zero, negative and NaN fractions get no cells and do not move the start, so 0.3 begins
        // at cell 0; an infinite fraction fills the rest of the bar.
        QTest::newRow("bad fractions skipped")
            << QList<double>{0.0, -1.0, kNaN, 0.3} << 10 << QList<int>{-1, -1, -1, 0} << QList<int>{0, 0, 0, 3};
        QTest::newRow("infinite fraction") << QList<double>{0.2, kInf} << 10 << QList<int>{0, 2} << QList<int>{2, 8};
        // Zero segments still give one cell, which the only part takes.
        QTest::newRow("zero segments") << QList<double>{0.5} << 0 << QList<int>{0} << QList<int>{1};
    }
    void parts() {
        QFETCH(QList<double>, fractions);
        QFETCH(int, segments);
        QFETCH(QList<int>, firstCells);
        QFETCH(QList<int>, cellCounts);
        const auto cells = partsCells(std::vector<double>(fractions.begin(), fractions.end()), segments);
        // The first index and the count of cells carrying each part number are rebuilt here; a
        // part with no cells keeps -1 and 0.
        for (int part = 0; part < fractions.size(); ++part) {
            int first = -1;
            int count = 0;
            for (size_t c = 0; c < cells.size(); ++c) {
                if (cells[c] != part) continue;
                if (first < 0) first = int(c);
                ++count;
            }
            QCOMPARE(first, firstCells[part]);
            QCOMPARE(count, cellCounts[part]);
        }
    }

    // Fullness is clamped to 0..1 and rounded half away, so 0.125 reads 13%, NaN 0% and infinity
    // 100%.
    void fullness_data() {
        QTest::addColumn<double>("fullness");
        QTest::addColumn<QString>("text");
        QTest::newRow("0.82") << 0.82 << "82% full";
        QTest::newRow("0.125") << 0.125 << "13% full";
        QTest::newRow("1.3") << 1.3 << "100% full";
        QTest::newRow("zero") << 0.0 << "0% full";
        QTest::newRow("negative") << -1.0 << "0% full";
        QTest::newRow("NaN") << kNaN << "0% full";
        QTest::newRow("inf") << kInf << "100% full";
    }
    void fullness() {
        QFETCH(double, fullness);
        QFETCH(QString, text);
        QCOMPARE(fullnessText(fullness), text);
    }

    // Every non-space character becomes 8 and spaces stay, so the digit pattern keeps the width of
    // the real text.
    void ghosts() {
        QCOMPARE(ghostText(QStringLiteral("42.1 GB")), QStringLiteral("8888 88"));
        QCOMPARE(ghostText(QString()), QString());
        QCOMPARE(ghostText(QStringLiteral("a b")), QStringLiteral("8 8"));
    }

    // Whole values print with no decimals and others with two; 1e19 lies beyond the qint64 range,
    // so it prints in fixed notation with two decimals, and NaN and inf print as words.
    void traceValues_data() {
        QTest::addColumn<double>("v");
        QTest::addColumn<QString>("text");
        QTest::newRow("whole") << 42.0 << "42";
        QTest::newRow("fraction") << 0.74 << "0.74";
        QTest::newRow("negative whole") << -3.0 << "-3";
        QTest::newRow("beyond int64") << 1e19 << "10000000000000000000.00";
        QTest::newRow("NaN") << kNaN << "nan";
        QTest::newRow("inf") << kInf << "inf";
    }
    void traceValues() {
        QFETCH(double, v);
        QFETCH(QString, text);
        QCOMPARE(traceValueText(v), text);
    }

    // Zero or negative sizes, a non-positive or NaN pitch, a pitch so small that the dots would be
    // too many, and an infinite size all give an empty path.
    void dotGrid_data() {
        QTest::addColumn<double>("w");
        QTest::addColumn<double>("h");
        QTest::addColumn<double>("pitch");
        QTest::addColumn<int>("dots");
        QTest::newRow("10 x 10 pitch 4") << 10.0 << 10.0 << 4.0 << 9;
        QTest::newRow("zero width") << 0.0 << 10.0 << 4.0 << 0;
        QTest::newRow("zero height") << 10.0 << 0.0 << 4.0 << 0;
        QTest::newRow("pitch 0") << 10.0 << 10.0 << 0.0 << 0;
        QTest::newRow("negative pitch") << 10.0 << 10.0 << -2.0 << 0;
        QTest::newRow("NaN pitch") << 10.0 << 10.0 << kNaN << 0;
        QTest::newRow("pitch far too small") << 100.0 << 100.0 << 1e-9 << 0;
        QTest::newRow("inf size") << kInf << 10.0 << 2.0 << 0;
    }
    void dotGrid() {
        QFETCH(double, w);
        QFETCH(double, h);
        QFETCH(double, pitch);
        QFETCH(int, dots);
        const QPainterPath path = dotGridPath(QSizeF(w, h), pitch);
        // QPainterPath stores each added ellipse as 13 elements, one move and four cubic curves of
        // three elements each, so dividing by 13 counts the dots.
        QCOMPARE(int(path.elementCount() / 13), dots);
        // A 10 × 10 area with pitch 4 places dots at 0, 4 and 8 on each axis, 3 × 3 = 9 in all.
        if (dots == 9) {
            // Dots of diameter 3.12 at origins 0, 4 and 8.
            QCOMPARE(path.boundingRect(), QRectF(0, 0, 8 + 3.12, 8 + 3.12));
        }
    }
};

QTEST_MAIN(InstrumentsMath)
#include "tst_instruments_math.moc"
