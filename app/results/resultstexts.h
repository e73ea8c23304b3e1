// The texts of the Results page's three cards, worked out from the figures
// of the last duplicate and disk-space scans.
#pragma once

#include "resultanswers.h"
#include "scanvalues.h"
#include "screenports.h"

#include <QColor>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace kelvaro::app {

// The folders of a scan on one line: the home folder as "~", a folder under
// it as "~/…", others in full, joined by ", "; each shown through shownPath.
QString displayRoots(const QStringList& paths, const QString& home);

enum class CardBody { running, none, shown };

struct DuplicateCardTexts {
    CardBody body = CardBody::none;
    QString date;       // header, empty without an overview
    QString reclaim;    // "Reclaim" readout
    QString groups;     // "Groups" readout
    QString finding;    // "… duplicate files among … scanned (…) in …."
    QString folders;    // identical folders, empty when not shown
    QString removed;    // deleted since the scan, empty when not shown
    QStringList roots;  // the folders "Scan These Folders Again" sets
};

// `reclaim` is the current reclaim total (the scan's figure until known).
DuplicateCardTexts duplicateCardTexts(ScanStatus status, const std::optional<ScanOverview>& overview,
                                      const std::optional<RemovedStatus>& removed,
                                      const std::optional<std::uint64_t>& reclaim, const QString& home);

struct SuggestionRow {
    SpaceSuggestKey key = SpaceSuggestKey::buildOutput;
    QString label;
    QColor color;
    double fraction = 0;  // of the largest kind
    QString bytes;
    QString tooltip;
};

struct DiskCardTexts {
    CardBody body = CardBody::none;
    QString date;
    QString used;
    QString free;
    QString measure;
    QString suggestionsTotal;  // empty: no suggestions block
    QList<SuggestionRow> suggestionRows;
    QString tray;    // empty: no tray line
    QString button;  // "Review Cleanup in Disk Space" or "Open Disk Space"
};

DiskCardTexts diskCardTexts(ScanStatus status, const std::optional<SpaceOverviewFacts>& overview,
                            const std::optional<QString>& volumeName,
                            const std::optional<QList<SpaceSuggestionFacts>>& suggestions, const SpaceTrayFacts& tray,
                            const QString& home);

struct GrowthRow {
    QString path;
    QString delta;
    bool enabled = false;
};

struct HistoryCardTexts {
    bool shown = false;  // two or more scans
    QString title;
    QString count;
    QString range;  // "Disk used · lo – hi"
    double lo = 0;
    double hi = 1;
    QList<double> values;
    QString firstDate;
    QString lastDate;
    QString growthTitle;  // empty: no growth rows
    QList<GrowthRow> growth;
    QString accessibleLabel;
    QString accessibleValue;
};

// The vertical range of the trace: a quarter of the spread above and below,
// 2 % of the value (at least one byte) when flat, never below 0.
std::pair<double, double> traceRange(const QList<double>& values);

HistoryCardTexts historyCardTexts(const std::optional<SpaceHistoryFacts>& history,
                                  const std::optional<QString>& volumeName, const QString& home);

// An engine time (ms since 1970) as the cards show it.
QString engineDateText(std::int64_t millis);

}  // namespace kelvaro::app
