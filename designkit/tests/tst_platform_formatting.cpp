// Byte counts, grouped counts, dates and text styles as the screens show them.
#include "formatters.h"
#include "textstyles.h"

#include <QGuiApplication>
#include <QTest>
#include <QTimeZone>

#include <cstddef>
#include <cstdint>
#include <limits>

using namespace orvia;

// Every check pins the US English locale unless a test names another, so the texts do not depend
// on the machine's settings.
class FormattingTest : public QObject {
    Q_OBJECT

    const QLocale us{QLocale::English, QLocale::UnitedStates};

private slots:
    void byteCounts_data() {
        QTest::addColumn<qint64>("bytes");
        QTest::addColumn<QString>("expected");
        // Zero has its own text and one byte is singular. Up to 999 bytes are shown as whole
        // numbers, and units step by 1000.
        QTest::newRow("zero") << qint64(0) << "Zero KB";
        QTest::newRow("one") << qint64(1) << "1 byte";
        QTest::newRow("few") << qint64(372) << "372 bytes";
        QTest::newRow("below a KB") << qint64(999) << "999 bytes";
        QTest::newRow("one KB") << qint64(1000) << "1 KB";
        // Kilobytes show no decimals and round half up: 1499 is 1.499 KB, shown as 1, and 1500 is
        // 1.5 KB, shown as 2.
        QTest::newRow("KB rounds") << qint64(1499) << "1 KB";
        QTest::newRow("KB rounds up") << qint64(1500) << "2 KB";
        QTest::newRow("KB whole") << qint64(512000) << "512 KB";
        QTest::newRow("almost a MB") << qint64(999499) << "999 KB";
        // 999500 bytes round to 1000 KB, which moves up a unit and reads 1 MB rather than 1000 KB.
        QTest::newRow("rounds into MB") << qint64(999500) << "1 MB";
        // Megabytes keep one decimal, so 1234567 gives 1.2 MB. Gigabytes and larger keep two, so
        // 1234567890 gives 1.23 GB. Trailing zeros are dropped.
        QTest::newRow("MB one digit") << qint64(1234567) << "1.2 MB";
        QTest::newRow("MB trailing zero dropped") << qint64(5000000) << "5 MB";
        QTest::newRow("GB") << qint64(1200000000) << "1.2 GB";
        QTest::newRow("GB two digits") << qint64(1234567890) << "1.23 GB";
        QTest::newRow("GB large") << qint64(123456789012) << "123.46 GB";
        // 999960000 bytes is 999.96 MB, which at one decimal rounds to 1000.0 MB and so is shown
        // as 1 GB.
        QTest::newRow("rounds into GB") << qint64(999960000) << "1 GB";
        QTest::newRow("TB") << qint64(2500000000000) << "2.5 TB";
        QTest::newRow("PB") << qint64(1000000000000000) << "1 PB";
        // These are the ends of the signed range. 9223372036854775807 reads 9.22 EB. The minimum
        // has no positive qint64 of the same size, yet it still reads -9.22 EB.
        QTest::newRow("max") << std::numeric_limits<qint64>::max() << "9.22 EB";
        QTest::newRow("negative") << qint64(-1234567) << "-1.2 MB";
        QTest::newRow("negative byte") << qint64(-1) << "-1 byte";
        QTest::newRow("min") << std::numeric_limits<qint64>::min() << "-9.22 EB";
    }

    void byteCounts() {
        QFETCH(qint64, bytes);
        QFETCH(QString, expected);
        QCOMPARE(byteCountText(bytes, us), expected);
    }

    // The engine's sizes are unsigned and reach past the signed range.
    void unsignedByteCounts_data() {
        QTest::addColumn<quint64>("bytes");
        QTest::addColumn<QString>("expected");
        QTest::newRow("zero") << quint64(0) << "Zero KB";
        QTest::newRow("one") << quint64(1) << "1 byte";
        QTest::newRow("GB") << quint64(1234567890) << "1.23 GB";
        QTest::newRow("just past signed max") << quint64(std::numeric_limits<qint64>::max()) + 1 << "9.22 EB";
        // The unsigned maximum 18446744073709551615 is about 18.4467 EB, which rounds to 18.45.
        QTest::newRow("max") << std::numeric_limits<quint64>::max() << "18.45 EB";
    }

    void unsignedByteCounts() {
        QFETCH(quint64, bytes);
        QFETCH(QString, expected);
        QCOMPARE(byteCountText(bytes, us), expected);
    }

    // Every integer type a caller holds goes through the form of its
    // signedness, without a cast.
    void byteCountsOfOtherIntegers() {
        QCOMPARE(byteCountText(std::uint64_t(std::numeric_limits<quint64>::max()), us), QStringLiteral("18.45 EB"));
        QCOMPARE(byteCountText(std::size_t(1500), us), QStringLiteral("2 KB"));
        QCOMPARE(byteCountText(std::int64_t(-1234567), us), QStringLiteral("-1.2 MB"));
        // A plain int literal -1 and an unsigned 0u each reach an overload without a cast.
        QCOMPARE(byteCountText(-1, us), QStringLiteral("-1 byte"));
        QCOMPARE(byteCountText(0u, us), QStringLiteral("Zero KB"));
    }

    void byteCountsFollowTheLocale() {
        const QLocale de(QLocale::German, QLocale::Germany);
        // German uses a decimal comma, while the unit words stay the same; bytes is not
        // translated.
        QCOMPARE(byteCountText(1234567890, de), QStringLiteral("1,23 GB"));
        QCOMPARE(byteCountText(372, de), QStringLiteral("372 bytes"));
    }

    void qmlNumbersAreClamped() {
        // Formatters reads the default locale, so it is set to US here. The default stays changed
        // for the later tests in this run.
        QLocale::setDefault(us);
        // The QML form takes a double. 1e30 is beyond qint64, so it clamps to the maximum and
        // reads 9.22 EB; NaN is treated as zero.
        QCOMPARE(Formatters::byteCount(1e30), QStringLiteral("9.22 EB"));
        QCOMPARE(Formatters::byteCount(qQNaN()), QStringLiteral("Zero KB"));
        QCOMPARE(Formatters::grouped(1373), QStringLiteral("1,373"));
    }

    void groupedCounts() {
        QCOMPARE(groupedCount(qint64(0), us), QStringLiteral("0"));
        QCOMPARE(groupedCount(qint64(1373), us), QStringLiteral("1,373"));
        QCOMPARE(groupedCount(qint64(-1234567), us), QStringLiteral("-1,234,567"));
        // The unsigned maximum is grouped in full, with no rounding to a unit.
        QCOMPARE(groupedCount(std::numeric_limits<quint64>::max(), us), QStringLiteral("18,446,744,073,709,551,615"));
        // German groups digits with a full stop.
        QCOMPARE(groupedCount(qint64(1373), QLocale(QLocale::German)), QStringLiteral("1.373"));
    }

    void dates() {
        // With TZ set to UTC, the local time of the instant is 09:41, so the expected strings do
        // not depend on the machine's zone.
        qputenv("TZ", "UTC");
        const QDateTime when = dateFromMillis(1765705260000);  // 2025-12-14 09:41 UTC
        QCOMPARE(abbreviatedDate(when, us), QStringLiteral("Dec 14, 2025"));
        QCOMPARE(abbreviatedDateTime(when, us), QStringLiteral("Dec 14, 2025, 9:41 AM"));
        // The time is shortened to hours and minutes, also where the
        // locale's short format has seconds.
        QCOMPARE(abbreviatedDateTime(when, QLocale::c()).right(7), QStringLiteral(", 09:41"));
        // German must end the same way: a comma, a space and a 24-hour 09:41.
        QCOMPARE(abbreviatedDateTime(when, QLocale(QLocale::German)).right(7), QStringLiteral(", 09:41"));
        // An invalid date gives an empty string.
        QCOMPARE(abbreviatedDate(QDateTime(), us), QString());
        // The abbreviated German date must not spell out the weekday, here Sunday.
        QVERIFY(!abbreviatedDate(when, QLocale(QLocale::German)).contains(QStringLiteral("Sonntag")));
    }

    void textStyles() {
        QCOMPARE(TextStyles::pointSize(QStringLiteral("body")), 13.0);
        QCOMPARE(TextStyles::pointSize(QStringLiteral("title")), 22.0);
        QCOMPARE(TextStyles::pointSize(QStringLiteral("caption")), 10.0);
        // An unknown style name gives 0.0 points rather than a default size.
        QCOMPARE(TextStyles::pointSize(QStringLiteral("nonsense")), 0.0);
        QVERIFY(TextStyles::font(QStringLiteral("headline")).bold());
        QVERIFY(!TextStyles::font(QStringLiteral("body")).bold());
        // A style's size in points is its size in device-independent pixels.
        const QFont f = TextStyles::systemFont(26);
        const double dpi = QGuiApplication::primaryScreen()->logicalDotsPerInch();
        // Points times dpi over 72 converts back to pixels. For example, at 96 logical dpi, 26
        // pixels takes 19.5 points.
        QVERIFY(qAbs(f.pointSizeF() * dpi / 72.0 - 26.0) < 0.01);
    }
};

int main(int argc, char* argv[]) {
    QGuiApplication app(argc, argv);
    FormattingTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_platform_formatting.moc"
