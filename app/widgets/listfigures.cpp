/*
 * Computes the row range text of a paged list and the bar width of a location.
 */
#include "listfigures.h"

#include "formatters.h"

#include <algorithm>

namespace kelvaro::app {

QString pageRangeText(std::int64_t page, std::int64_t pageSize, std::int64_t rowCount, std::int64_t total,
                      const QLocale& locale) {
    if (total <= 0) return QStringLiteral("none");
    // Rows are counted from 1: page 1 of 100-row pages holding 100 rows gives 101–200.
    const qint64 first = page * pageSize + 1;
    const qint64 last = page * pageSize + rowCount;
    return orvia::groupedCount(first, locale) + QChar(0x2013) + orvia::groupedCount(last, locale) +
           QStringLiteral(" of ") + orvia::groupedCount(qint64(total), locale);
}

double ListFigures::locationBarWidth(double available, double bytes, double largest) {
    // The negated test also returns 0 for a NaN largest.
    if (!(largest > 0)) return 0;
    return std::max(2.0, std::max(available, 0.0) * (bytes / largest));
}

}  // namespace kelvaro::app
