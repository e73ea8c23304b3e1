// The texts of the duplicate folders screen that hold counts, plurals,
// percentages or conditions, built here so its views only bind them.
#pragma once

#include "bulkplan.h"
#include "folderfindings.h"
#include "folderpaths.h"
#include "pathkey.h"
#include "resultanswers.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QtQmlIntegration/qqmlintegration.h>

#include <algorithm>
#include <cstdint>
#include <optional>

namespace kelvaro::app {

namespace foldertext {

// The rows on one page of identical sets or of overlapping pairs.
inline constexpr int kPageRows = 100;

// "1 folder", "2 folders" (grouped).
QString folderCount(std::uint64_t n);
// A byte count as the screens show it, over the whole unsigned range.
QString size(std::uint64_t bytes);

// Findings switch and kind control.
QString foldersSegment(std::uint64_t identicalSets, std::uint64_t overlaps);
QString filesSegment(std::uint64_t duplicateGroups);
QString identicalSegment(std::int64_t setsTotal);
QString overlappingSegment(std::int64_t pairsTotal);
// "3 deleted"; empty for 0.
QString removedCount(std::int64_t count);

// Sidebar.
QString sidebarCounts(std::uint64_t sets, std::uint64_t overlaps, std::uint64_t redundantPairs);
QString sidebarCompared(std::uint64_t dirsAnalyzed);
// Empty when every folder was read completely.
QString sidebarIncomplete(std::uint64_t dirsIncomplete);
// The sidebar meter: reclaimable over the scanned bytes (at least 1).
double reclaimShare(std::uint64_t reclaimable, std::uint64_t bytesScanned);

// Table.
// "none", or "101–200 of 1,234" for the rows `count` of page `page`.
QString rangeText(int page, int count, std::int64_t total);
int pageCount(std::int64_t total);
QString emptyText(bool overlapping, std::uint64_t minBytes);
// "in ~/Pictures · 3 files": the place, "in ~/Pictures", then the count,
// " · 3 files". A row shows them apart so a long place gives way and the
// count stays whole.
QString setParentLine(const QString& commonParent, std::uint64_t fileCount, const QString& home);
QString setParentPlace(const QString& commonParent, const QString& home);
QString setFileCount(std::uint64_t fileCount);
// The reclaimable size that fills a meter: the page's largest, 1 when that
// is 0 or 1 or the page is empty.
double pageScale(const QList<IdenticalSet>& sets);
QString relationBadge(OverlapRelation relation);
// Shared files over files, in percent, halves away from zero; 0 without files.
std::int64_t sharePercent(std::uint64_t sharedFiles, std::uint64_t files);
// A pair row: the larger shared count of the two sides over the larger file
// count ("40%" for 120 files inside 300); the card gives each side's own.
QString pairShare(const OverlapRow& pair);
std::uint64_t pairSharedBytes(const OverlapRow& pair);

// Set detail.
QString setCopiesLine(std::int64_t count, std::uint64_t fileCount, std::uint64_t bytes);
// "Up to 3 MB to reclaim", or "none" when no copy of the set may go.
QString setReclaimLine(std::uint64_t reclaimable, bool reclaims);
// A set row's reclaim column: the size, or "none" when no copy may go.
QString setReclaim(std::uint64_t reclaimable, bool reclaims);
// A pair's tooltip: both folders in full.
QString pairHelp(const QString& a, const QString& b);
QString setFolderLine(const QString& commonParent, const QString& home);
QString loadingLine(std::int64_t remaining);
// "1,234 ignored"; empty for 0.
QString ignoredCount(std::uint64_t skippedEntries);
QString newestFile(std::int64_t newestMtimeMillis);

// Overlap card.
QString relationHeadline(OverlapRelation relation);
QString relationExplanation(const OverlapRow& pair);
QString sideFacts(const OverlapSide& side);
QString sideShareLine(const OverlapSide& side, bool isA);
// Empty below 2 copies.
QString sideCopiesLine(std::uint64_t identicalCopies);
// "1 ignored item not compared"; empty for 0.
QString sideIgnored(std::uint64_t skippedEntries);
QString sideOnlyHeadline(std::uint64_t onlyCount);
// The part of `path` below `folder`, else the whole path.
QString onlyLabel(const QString& path, const QString& folder);
// The first 6 unless expanded, then every path.
QStringList listedOnly(const QStringList& only, bool expanded);
// Empty with 6 paths or fewer.
QString onlyToggleTitle(qsizetype listed, bool expanded);
// Empty unless the side has more such files than the scan listed; shown
// folded too, so the count above and the paths below add up.
QString onlyNotListed(std::uint64_t onlyCount, qsizetype listed);

// Review sheet.
QString reviewTitle(std::uint64_t folders, bool permanently);
QString reviewSubtitle(std::uint64_t bytes);
QString reviewExplanation(bool permanently);
QString reviewConfirm(std::uint64_t folders, bool permanently);
QString locationFigures(std::int64_t count, std::uint64_t bytes);

// Selection bar.
QString selectionHint(bool overlapping);
QString selectionFigures(std::uint64_t folders, std::uint64_t bytes);

}  // namespace foldertext

// The review sheet's texts that follow its own state (the permanent
// switch), for QML; numbers come as doubles.
class FolderTexts : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    Q_INVOKABLE static QString reviewTitle(int folders, bool permanently) {
        return foldertext::reviewTitle(std::uint64_t(std::max(0, folders)), permanently);
    }
    Q_INVOKABLE static QString reviewSubtitle(double bytes);
    Q_INVOKABLE static QString reviewExplanation(bool permanently) {
        return foldertext::reviewExplanation(permanently);
    }
    Q_INVOKABLE static QString reviewConfirm(int folders, bool permanently) {
        return foldertext::reviewConfirm(std::uint64_t(std::max(0, folders)), permanently);
    }
};

}  // namespace kelvaro::app
