// The tuning bench: value formats (one floating conversion or "%g"), the
// curve formula, and the copy button's clipboard write and 1.5 s label.
#include "bench.h"
#include "kitclock.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QtTest>

using namespace orvia;

class BenchTest : public QObject {
    Q_OBJECT

private slots:
    // A format with exactly one floating conversion is used as written; flags, width, precision
    // and %% are allowed. Any other format falls back to %g, so 2.0 shows as "2". That covers a
    // text, write or integer conversion, a length modifier, two conversions, no conversion and a
    // lone trailing %.
    void formats_data() {
        QTest::addColumn<QString>("format");
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        // 12.6 rounds to 13 under %.0f.
        QTest::newRow("whole") << "%.0f" << 12.6 << "13";
        QTest::newRow("two places") << "%.2f" << 0.5 << "0.50";
        QTest::newRow("flags and width") << "%+08.3f" << 1.5 << "+001.500";
        QTest::newRow("literal text and percent") << "%.0f%% of max" << 42.0 << "42% of max";
        QTest::newRow("exponent") << "%.1e" << 1500.0 << "1.5e+03";
        QTest::newRow("text conversion") << "%s" << 1.5 << "1.5";
        QTest::newRow("write conversion") << "%n" << 1.5 << "1.5";
        QTest::newRow("two conversions") << "%f %f" << 2.0 << "2";
        QTest::newRow("integer conversion") << "%d" << 2.0 << "2";
        QTest::newRow("length modifier") << "%Lf" << 2.0 << "2";
        QTest::newRow("no conversion") << "plain" << 2.0 << "2";
        QTest::newRow("trailing percent") << "%.1f%" << 2.0 << "2";
    }
    void formats() {
        QFETCH(QString, format);
        QFETCH(double, value);
        QFETCH(QString, text);
        QCOMPARE(bench::formatValue(format, value), text);
    }

    void curveFormula() {
        // Both numbers get two decimals and are joined by a middle dot before b. A negative sign
        // is kept.
        QCOMPARE(bench::curveFormula(0.5, 1.25), QStringLiteral("0.50 + 1.25\u00b7b"));
        QCOMPARE(bench::curveFormula(-1, 0), QStringLiteral("-1.00 + 0.00\u00b7b"));
    }

    // The label's window counts from the first tap. The second copy at 1.0 s replaces the
    // clipboard text but does not extend the window, so the label holds at 1.49 s and is gone at
    // 1.51 s.
    void copyShowsCopiedUntilOneAndAHalfSecondsAfterTheFirstTap() {
        KitClock& clock = KitClock::instance();
        // In stepped mode the shared clock moves only through advance(), so the times below are
        // exact. KitClock is one instance for the whole process, so the test sets it back to
        // running at the end.
        clock.setStepped(true);
        QGuiApplication::clipboard()->setText(QStringLiteral("earlier"));
        CopyBenchState state;
        state.copy(QStringLiteral("first"));
        QVERIFY(state.isCopied());
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("first"));
        clock.advance(1.0);
        state.copy(QStringLiteral("second"));
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("second"));
        clock.advance(0.49);
        QVERIFY(state.isCopied());
        clock.advance(0.02);
        QVERIFY(!state.isCopied());
        clock.advance(1.0);
        QVERIFY(!state.isCopied());
        clock.setStepped(false);
    }
};

QTEST_MAIN(BenchTest)
#include "tst_charts_bench.moc"
