#include "historyface.h"

#include "appcolors.h"
#include "diskspacetexts.h"
#include "folderpaths.h"
#include "formatters.h"
#include "instrumenttokens.h"

#include <QStringList>

#include <algorithm>

namespace kelvaro::app {

namespace {

QString when(std::int64_t millis, const QLocale& locale) {
    return orvia::abbreviatedDateTime(orvia::dateFromMillis(millis).toLocalTime(), locale);
}

QVariantList changeRows(const QList<SpaceChange>& changes, const QString& home, const QLocale& locale) {
    QVariantList rows;
    for (const SpaceChange& c : changes) {
        const bool up = c.delta > 0;
        const std::uint64_t magnitude = c.delta < 0 ? static_cast<std::uint64_t>(-(c.delta + 1)) + 1
                                                    : static_cast<std::uint64_t>(c.delta);
        rows.append(QVariantMap{
            {QStringLiteral("path"), paths::homeForm(c.path, home)},
            {QStringLiteral("id"), c.id ? static_cast<double>(*c.id) : -1.0},
            {QStringLiteral("up"), up},
            {QStringLiteral("change"),
             (up ? QStringLiteral("+") : QStringLiteral("\u2212")) + orvia::byteCountText(magnitude, locale)},
            {QStringLiteral("enabled"), c.id.has_value()},
            {QStringLiteral("help"),
             c.before ? QStringLiteral("Was ") + orvia::byteCountText(*c.before, locale) + QStringLiteral(", now ") +
                            orvia::byteCountText(c.now, locale)
                      : QStringLiteral("New since the previous scan, or too small to record then")}});
    }
    return rows;
}

}  // namespace

QList<double> scaledSeries(const QList<double>& values) {
    if (values.isEmpty()) return {};
    const auto [lo, hi] = std::minmax_element(values.begin(), values.end());
    const double low = *lo, high = *hi;
    QList<double> out;
    out.reserve(values.size());
    for (double v : values) out << (high > low ? (v - low) * 0.8 / (high - low) + 0.1 : 0.5);
    return out;
}

HistoryFace historyFace(const std::optional<SpaceHistory>& history, const QString& home, const QLocale& locale) {
    HistoryFace f;
    if (!history) return f;
    f.hasHistory = true;
    QList<SpaceHistoryEntry> comparable;
    for (const SpaceHistoryEntry& e : history->entries)
        if (e.sameRoots) comparable << e;
    f.scans = QString::number(comparable.size()) + QStringLiteral(" scans");
    const QList<SpaceHistoryEntry> chart = comparable.mid(std::max<qsizetype>(0, comparable.size() - 24));
    QList<double> scanned, used;
    QStringList spoken;
    for (const SpaceHistoryEntry& e : chart) {
        scanned << static_cast<double>(e.bytes);
        used << static_cast<double>(e.used);
        spoken << when(e.generatedAt, locale) + QStringLiteral(": ") + orvia::byteCountText(e.bytes, locale) +
                      QStringLiteral(" scanned, ") + orvia::byteCountText(e.used, locale) + QStringLiteral(" used");
    }
    const auto values = [](const QList<double>& v) {
        QVariantList out;
        for (double x : scaledSeries(v)) out << x;
        return out;
    };
    f.series = {QVariantMap{{QStringLiteral("id"), QStringLiteral("Scanned")},
                            {QStringLiteral("name"), QStringLiteral("Scanned")},
                            {QStringLiteral("values"), values(scanned)},
                            {QStringLiteral("color"), orvia::InstrumentColors::green()}},
                QVariantMap{{QStringLiteral("id"), QStringLiteral("Disk used")},
                            {QStringLiteral("name"), QStringLiteral("Disk used")},
                            {QStringLiteral("values"), values(used)},
                            {QStringLiteral("color"), orvia::InstrumentColors::orange()}}};
    f.scannedLegend = QStringLiteral("Scanned ") +
                      orvia::byteCountText(chart.isEmpty() ? 0 : chart.last().bytes, locale);
    f.usedLegend = QStringLiteral("Disk used ") + orvia::byteCountText(chart.isEmpty() ? 0 : chart.last().used, locale);
    f.chartLabel = QStringLiteral("History of ") + QString::number(chart.size()) + QStringLiteral(" scans");
    f.chartValue = spoken.join(QStringLiteral("; "));
    if (history->previous) {
        f.hasPrevious = true;
        f.since = QStringLiteral("Since the scan of ") + when(*history->previous, locale);
        f.growth = changeRows(history->growth, home, locale);
        f.shrink = changeRows(history->shrink, home, locale);
    }
    return f;
}

}  // namespace kelvaro::app
