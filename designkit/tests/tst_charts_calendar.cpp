// The contributions calendar's arithmetic: week columns with pad cells and
// month labels, the column cap, square sizes, intensity levels, titles and
// the demo's sample days.
#include "calendarheatmap.h"

#include <QtTest>

#include <cmath>
#include <limits>

using namespace orvia::calendar;

class CalendarTest : public QObject {
    Q_OBJECT

private slots:
    // Weeks start on Sunday. 20 February 2025 is a Thursday, so the first column begins on Sunday
    // 16 February, and the columns of 16 Feb, 23 Feb and 2 Mar make three. The second column runs
    // to 1 March and so carries "Mar", while the third adds no label. The last column fills 2 to 5
    // March in rows 0 to 3. Rows 4 to 6 are pad cells with no date and ids of the form
    // pad-column-row.
    void endOnAWednesdayPadsTheLastColumn() {
        // Sunday-first; 5 March 2025 is a Wednesday.
        const QLocale us(QLocale::English, QLocale::UnitedStates);
        const QList<Column> cols = weeks({{"2025-02-20", 1, {}}}, std::nullopt, QDate(2025, 3, 5), Qt::Sunday, us);
        QCOMPARE(cols.size(), 3);
        QCOMPARE(cols.front().cells.front().date, QStringLiteral("2025-02-16"));
        QCOMPARE(cols.front().monthLabel, QStringLiteral("Feb"));
        QCOMPARE(cols.at(1).monthLabel, QStringLiteral("Mar"));  // holds 1 March
        const QList<Cell>& last = cols.back().cells;
        QCOMPARE(last.size(), 7);
        QCOMPARE(last.at(3).date, QStringLiteral("2025-03-05"));
        QCOMPARE(last.at(4).date, QString());
        QCOMPARE(last.at(4).id, QStringLiteral("pad-2-4"));
        QVERIFY(cols.at(2).monthLabel.isEmpty());
    }

    void rangeFromStartAndDefaults() {
        // With no days and no start, the range is 52 week columns ending at the week of end.
        // 2025-13-01 has no month 13, so, like "garbage", it does not widen the range.
        const QLocale us(QLocale::English, QLocale::UnitedStates);
        // No days: 52 columns ending with the week of `end`.
        QCOMPARE(weeks({}, std::nullopt, QDate(2025, 3, 5), Qt::Sunday, us).size(), 52);
        // A start mid-week begins on that week's first day.
        const auto cols = weeks({}, QDate(2025, 3, 5), QDate(2025, 3, 8), Qt::Monday, us);
        QCOMPARE(cols.size(), 1);
        QCOMPARE(cols.front().cells.front().date, QStringLiteral("2025-03-03"));
        // A start after the week of `end`: nothing.
        QCOMPARE(weeks({}, QDate(2025, 4, 1), QDate(2025, 3, 8), Qt::Monday, us).size(), 0);
        // Unreadable keys are left out of the range.
        QCOMPARE(
            weeks({{"garbage", 1, {}}, {"2025-13-01", 1, {}}}, std::nullopt, QDate(2025, 3, 5), Qt::Sunday, us).size(),
            52);
    }

    void strayEarlyKeyIsCapped() {
        const QLocale us(QLocale::English, QLocale::UnitedStates);
        // A key in year 1 would need thousands of columns. The range is cut to kMaxColumns,
        // keeping the newest weeks, so the last column still holds 5 March in row 3.
        const auto cols = weeks({{"0001-01-01", 1, {}}}, std::nullopt, QDate(2025, 3, 5), Qt::Sunday, us);
        QCOMPARE(cols.size(), kMaxColumns);
        QCOMPARE(cols.back().cells.at(3).date, QStringLiteral("2025-03-05"));
    }

    void cellSizes_data() {
        QTest::addColumn<double>("width");
        QTest::addColumn<int>("columns");
        QTest::addColumn<double>("size");
        // The width less 24 and 52 is shared among the columns: (560 − 24 − 52) / 27 = 484 / 27 ≈
        // 17.93. A zero, tiny or not-a-number width falls back to 11, and so do no columns. A very
        // wide canvas stops at 34.
        QTest::newRow("27 columns in 560") << 560.0 << 27 << (560.0 - 24 - 52) / 27;
        QTest::newRow("zero width") << 0.0 << 27 << 11.0;
        QTest::newRow("one point") << 1.0 << 27 << 11.0;
        QTest::newRow("not a number") << std::nan("") << 27 << 11.0;
        QTest::newRow("very wide") << 5000.0 << 10 << 34.0;
        QTest::newRow("very narrow") << 100.0 << 52 << 11.0;
        QTest::newRow("no columns") << 560.0 << 0 << 11.0;
    }
    void cellSizes() {
        QFETCH(double, width);
        QFETCH(int, columns);
        QFETCH(double, size);
        QCOMPARE(cellSize(width, columns), size);
    }

    void levels_data() {
        QTest::addColumn<double>("ratio");
        QTest::addColumn<double>("level");
        // A ratio moves up to the next quarter: 0.1 gives 0.25. A ratio exactly on 0.25, 0.5 or
        // 0.75 goes to the level above it. Both 1 and not-a-number give full intensity.
        QTest::newRow("0.1") << 0.1 << 0.25;
        QTest::newRow("0.25") << 0.25 << 0.5;
        QTest::newRow("0.5") << 0.5 << 0.75;
        QTest::newRow("0.75") << 0.75 << 1.0;
        QTest::newRow("1") << 1.0 << 1.0;
        QTest::newRow("not a number") << std::nan("") << 1.0;
    }
    void levels() {
        QFETCH(double, ratio);
        QFETCH(double, level);
        QCOMPARE(intensityLevel(ratio), level);
    }

    void titlesAndMaximum() {
        const QLocale us(QLocale::English, QLocale::UnitedStates);
        // A key that is not a date is shown as given. maximum() of no days is 1, and a largest
        // value of zero or below is lifted to 0.0001. The largest value is found whatever the date
        // order.
        QCOMPARE(dayTitle("2025-03-04", us), QStringLiteral("Tue, Mar 4, 2025"));
        QCOMPARE(dayTitle("not a day", us), QStringLiteral("not a day"));
        QCOMPARE(dayTitle(QString(), us), QString());
        QCOMPARE(maximum({}), 1.0);
        QCOMPARE(maximum({{"2025-01-01", -2, {}}}), 0.0001);
        QCOMPARE(maximum({{"2025-01-01", 2, {}}, {"1999-01-01", 7, {}}}), 7.0);
    }

    void sampleDaysCycleThroughThreeValues() {
        // Starting at the given day, there are 180 days whose values cycle 0, 2, 4. Each day's
        // line reads like "4 commits".
        const QList<Day> days = sampleDays(QDate(2025, 3, 5));
        QCOMPARE(days.size(), 180);
        QCOMPARE(days.at(0).date, QStringLiteral("2025-03-05"));
        QCOMPARE(days.at(0).value, 0.0);
        QCOMPARE(days.at(1).value, 2.0);
        QCOMPARE(days.at(2).value, 4.0);
        QCOMPARE(days.at(2).lines, QStringList{QStringLiteral("4 commits")});
        for (const Day& d : days) QVERIFY(d.value == 0 || d.value == 2 || d.value == 4);
    }
};

QTEST_GUILESS_MAIN(CalendarTest)
#include "tst_charts_calendar.moc"
