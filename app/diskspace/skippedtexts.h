// The texts of the skipped entries: each reason's title and explanation,
// the sheet's summary and its chips, and how a row names its entry.
#pragma once

#include "spacetypes.h"

#include <QLocale>
#include <QString>
#include <QVariantList>

namespace kelvaro::app::skippedtext {

QString title(SpaceSkipReason reason);
QString explanation(SpaceSkipReason reason);
// The reason is one of those that could not be read (not left out by rule).
bool unread(SpaceSkipReason reason);

// "3 items could not be read, 1 item excluded. Their size is not in the
// totals."; empty without counts.
QString summary(const std::optional<SpaceSkipCounts>& counts, const QLocale& locale = QLocale());
// { reason, title, count } for "All" (reason "") and every reason with a
// count, in the reasons' order; none without counts.
QVariantList chips(const std::optional<SpaceSkipCounts>& counts, const QLocale& locale = QLocale());
// The entry's name, or the last component of its path when it has none,
// as shown (shownPath).
QString shownName(const SpaceSkip& skip);

}  // namespace kelvaro::app::skippedtext
