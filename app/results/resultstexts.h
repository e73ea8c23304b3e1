// The faces of the Results page's three cards, their texts worked out from
// the figures of the last duplicate and disk-space scans.
#pragma once

#include "resultanswers.h"
#include "resultscards.h"
#include "scanvalues.h"
#include "screenports.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace kelvaro::app {

// The folders of a scan on one line: the home folder as "~", a folder under
// it as "~/…", others in full, joined by ", "; each shown through shownPath.
QString displayRoots(const QStringList& paths, const QString& home);

// The duplicate scan card: the scan's figures as saved, and a line for what
// was deleted since; `notice` says why the saved results could not be read
// ("" when they could).
DuplicateCardFace duplicateCardTexts(ScanStatus status, const std::optional<ScanOverview>& overview,
                                     const std::optional<RemovedStatus>& removed, const QString& home,
                                     const QString& notice = {});

// The disk-space card, with a row for each suggestion kind that holds items;
// `notice` as for the duplicate card.
DiskCardFace diskCardTexts(ScanStatus status, const std::optional<SpaceOverviewFacts>& overview,
                           const std::optional<QString>& volumeName,
                           const std::optional<QList<SpaceSuggestionFacts>>& suggestions, const SpaceTrayFacts& tray,
                           const QString& home, const QString& notice = {});

// The vertical range of the trace: a quarter of the spread above and below,
// 2 % of the value (at least one byte) when flat, never below 0.
std::pair<double, double> traceRange(const QList<double>& values);

// The history card, with the first five folders that grew; not shown below
// two scans.
HistoryCardFace historyCardTexts(const std::optional<SpaceHistoryFacts>& history,
                                 const std::optional<QString>& volumeName, const QString& home);

// An engine time (ms since 1970) as the cards show it.
QString engineDateText(std::int64_t millis);

}  // namespace kelvaro::app
