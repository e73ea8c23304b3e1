/*
 * Turns byte counts, plain counts and dates into locale-aware display text. A signed or unsigned
 * byte count becomes an unsigned magnitude plus a sign string. magnitudeText scales that magnitude
 * by 1000 through kUnits and rounds to each unit's digits before choosing the unit. Dates use the
 * locale's long date format, edited down by pattern replacements; the date-time form appends the
 * short time with its seconds removed. The QML methods and kitByteCount take doubles and bring
 * them into the 64-bit range first.
 */
#include "formatters.h"

#include <QRegularExpression>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace orvia {
namespace {

// A unit's name and the number of fraction digits it is rounded to and shown with.
struct Unit {
    const char* name;
    int digits;
};

// Ascending units, each 1000 times the one before; bytes are not in the table, so index 0 is
// reached after one division by 1000.
constexpr std::array<Unit, 6> kUnits{{
    {"KB", 0},
    {"MB", 1},
    {"GB", 2},
    {"TB", 2},
    {"PB", 2},
    {"EB", 2},
}};

// Formats with exactly `digits` fraction digits, then strips trailing zeros and a bare decimal
// point: 12.00 gives "12" and 1.20 gives "1.2". Trimming is skipped at 0 digits, where it would
// turn "120" into "12".
QString trimmedNumber(double value, int digits, const QLocale& locale) {
    QString text = locale.toString(value, 'f', digits);
    if (digits > 0) {
        const QString point = locale.decimalPoint();
        const QString zero = locale.zeroDigit();
        while (text.endsWith(zero)) text.chop(zero.size());
        if (text.endsWith(point)) text.chop(point.size());
    }
    return text;
}

// NaN gives 0, and values at or beyond ±9.2e18 saturate, because converting a double outside
// qint64's range (about ±9.223e18) is undefined.
qint64 clampToInt64(double v) {
    if (std::isnan(v)) return 0;
    if (v >= 9.2e18) return std::numeric_limits<qint64>::max();
    if (v <= -9.2e18) return std::numeric_limits<qint64>::min();
    return static_cast<qint64>(v);
}

// The count's magnitude in the file style, after `sign`.
QString magnitudeText(quint64 magnitude, const QString& sign, const QLocale& locale) {
    // Only bytes == 0 reaches this, so there is never a sign to drop.
    if (magnitude == 0) return QStringLiteral("Zero KB");
    if (magnitude < 1000) {
        const QString n = locale.toString(static_cast<qulonglong>(magnitude));
        return sign + n + (magnitude == 1 ? QStringLiteral(" byte") : QStringLiteral(" bytes"));
    }
    // Example: 999,999 bytes gives 999.999 KB, which rounds to 1000, so it moves on to 0.999999
    // MB, which rounds to one digit as 1.0 and shows as "1 MB".
    double value = static_cast<double>(magnitude) / 1000.0;
    std::size_t unit = 0;
    for (;;) {
        const double scale = std::pow(10.0, kUnits[unit].digits);
        const double rounded = std::round(value * scale) / scale;
        // EB is the last unit and keeps any value; the quint64 maximum is only about 18.45 EB, so
        // this mainly bounds the index.
        if (rounded < 1000.0 || unit + 1 == kUnits.size()) {
            return sign + trimmedNumber(rounded, kUnits[unit].digits, locale) + u' ' + QLatin1String(kUnits[unit].name);
        }
        // The unrounded value is divided, so rounding in one unit does not compound into the next.
        value /= 1000.0;
        ++unit;
    }
}

}  // namespace

// The unsigned subtraction wraps modulo 2^64 and yields -bytes for every negative value.
QString byteCountText(qint64 bytes, const QLocale& locale) {
    // The magnitude as unsigned, so INT64_MIN has one.
    if (bytes < 0) return magnitudeText(quint64(0) - static_cast<quint64>(bytes), locale.negativeSign(), locale);
    return magnitudeText(static_cast<quint64>(bytes), QString(), locale);
}

QString byteCountText(quint64 bytes, const QLocale& locale) { return magnitudeText(bytes, QString(), locale); }

QString groupedCount(qint64 count, const QLocale& locale) { return locale.toString(count); }

QString groupedCount(quint64 count, const QLocale& locale) { return locale.toString(static_cast<qulonglong>(count)); }

// Invalid input gives an empty string. The date is taken in local time, so a UTC moment near
// midnight can show the neighbouring day.
QString abbreviatedDate(const QDateTime& when, const QLocale& locale) {
    if (!when.isValid()) return QString();
    // The locale's long date without the weekday and with short month names:
    // the order and punctuation stay the locale's own.
    QString format = locale.dateFormat(QLocale::LongFormat);
    format.replace(QStringLiteral("MMMM"), QStringLiteral("MMM"));
    // Removes "dddd" and any following non-date characters: "dddd, MMMM d, yyyy" becomes "MMM d,
    // yyyy" after the month replacement.
    static const QRegularExpression weekday(QStringLiteral("d{4}[^dMy]*"));
    format.remove(weekday);
    return locale.toString(when.toLocalTime().date(), format.trimmed());
}

QString abbreviatedDateTime(const QDateTime& when, const QLocale& locale) {
    if (!when.isValid()) return QString();
    // A shortened time has hours and minutes only; some locales' (the C
    // locale's among them) short format carries seconds as well.
    QString time = locale.timeFormat(QLocale::ShortFormat);
    // Removes "s"/"ss" together with one preceding separator that is not an hour, minute, AM/PM,
    // zone letter or space: "HH:mm:ss" becomes "HH:mm".
    static const QRegularExpression seconds(QStringLiteral("[^hHmaAt ]?s+"));
    time.remove(seconds);
    return abbreviatedDate(when, locale) + QStringLiteral(", ") +
           locale.toString(when.toLocalTime().time(), time.trimmed());
}

// Read as UTC milliseconds since the epoch; the display functions convert to local time
// themselves.
QDateTime dateFromMillis(qint64 millis) { return QDateTime::fromMSecsSinceEpoch(millis, Qt::UTC); }

QString Formatters::byteCount(double bytes) { return byteCountText(clampToInt64(bytes)); }

QString Formatters::grouped(double count) { return groupedCount(clampToInt64(count)); }

QString Formatters::dateFromEngine(double millis) { return abbreviatedDate(dateFromMillis(clampToInt64(millis))); }

QString kitByteCount(double bytes) {
    if (!(bytes > 0)) return byteCountText(0);
    return byteCountText(qint64(std::trunc(std::min(bytes, 9.2e18))));
}

}  // namespace orvia
