// Texts for numbers, byte counts and dates as the screens show them.
#pragma once

#include <QDateTime>
#include <QLocale>
#include <QObject>
#include <QString>
#include <QtQmlIntegration/qqmlintegration.h>

#include <concepts>
#include <type_traits>

namespace orvia {

// A byte count in the file style: decimal units (1 KB = 1,000 bytes),
// "Zero KB" for 0, whole bytes below 1 KB ("1 byte", "372 bytes"), no
// fraction for KB, one digit for MB, two from GB up, trailing zeros dropped
// ("1.2 GB", "12 GB"); a value that rounds up to 1,000 of a unit is shown in
// the next unit. Negative counts get a minus sign. Digits and separators
// follow `locale`. Every size the engine gives has its whole range: an
// unsigned count up to 18.45 EB, a signed one (a change) with its sign.
QString byteCountText(qint64 bytes, const QLocale& locale = QLocale());
QString byteCountText(quint64 bytes, const QLocale& locale = QLocale());
// Any other integer (int, std::uint64_t, std::size_t …) as the 64-bit form
// of its signedness, so no caller clamps or casts.
template <std::integral T>
requires(!std::same_as<T, bool> && !std::same_as<T, qint64> && !std::same_as<T, quint64>) QString
    byteCountText(T bytes, const QLocale& locale = QLocale()) {
    if constexpr (std::is_signed_v<T>) return byteCountText(static_cast<qint64>(bytes), locale);
    else return byteCountText(static_cast<quint64>(bytes), locale);
}
// The kit's byte-count text for a size given as a number (the space map's
// and the instruments' value text): clamped to 0 ... 9.2e18 (negative and
// NaN give 0), truncated to an integer and written as byteCountText.
QString kitByteCount(double bytes);

// An integer with the locale's grouping separators ("1,373").
QString groupedCount(qint64 count, const QLocale& locale = QLocale());
QString groupedCount(quint64 count, const QLocale& locale = QLocale());

// The abbreviated date without the time ("Dec 14, 2026" in US English), in
// local time.
QString abbreviatedDate(const QDateTime& when, const QLocale& locale = QLocale());
// The abbreviated date followed by the short time ("Dec 14, 2026, 9:41 AM"
// in US English).
QString abbreviatedDateTime(const QDateTime& when, const QLocale& locale = QLocale());
// Engine times are milliseconds since 1970.
QDateTime dateFromMillis(qint64 millis);

// The same texts for QML, in the default locale.
class Formatters : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;
    // QML numbers are doubles: values are clamped to the signed 64-bit range.
    Q_INVOKABLE static QString byteCount(double bytes);
    Q_INVOKABLE static QString grouped(double count);
    Q_INVOKABLE static QString date(const QDateTime& when) { return abbreviatedDate(when); }
    Q_INVOKABLE static QString dateTime(const QDateTime& when) { return abbreviatedDateTime(when); }
    Q_INVOKABLE static QString dateFromEngine(double millis);
};

}  // namespace orvia
