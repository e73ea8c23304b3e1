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
#include <QVariantMap>
#include <QtQmlIntegration/qqmlintegration.h>

#include <algorithm>
#include <cstdint>
#include <optional>

namespace kelvaro::app {

namespace foldertext {

// "1 folder", "2 folders" (grouped).
QString folderCount(std::uint64_t n);
// A byte count as the screens show it; sizes past the signed 64-bit range
// are shown at its largest value.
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
// A pair row: the larger of the two sides' shares, each as its side's card
// gives it ("67%").
QString pairShare(const OverlapRow& pair);
std::uint64_t pairSharedBytes(const OverlapRow& pair);

// Set detail.
QString setCopiesLine(std::int64_t count, std::uint64_t fileCount, std::uint64_t bytes);
QString setReclaimLine(std::uint64_t reclaimable);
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
// The rows of the review's locations, in their order: {key, label (from
// home), figures, bytes, largest}.
QVariantList locationRows(const QList<Facet>& locations, const QString& home);
// Width of a location's bar: 0 when the largest is 0, else at least 2.
double locationBarWidth(double available, std::uint64_t bytes, std::uint64_t largest);

// Selection bar and report.
QString selectionHint(bool overlapping);
QString selectionFigures(std::uint64_t folders, std::uint64_t bytes);
QString deleteProgress(bool permanently, std::uint64_t done, std::uint64_t total);
double deleteFraction(std::uint64_t done, std::uint64_t total);
// The summary sentences of a folder delete, worded by the mode it ran in.
QString reportSummary(const DeleteReport& report, bool permanently);
// "path: reason" of the first failure; empty without one.
QString reportFirstFailure(const DeleteReport& report);

}  // namespace foldertext

// The same texts for QML, from the values the models hand to QML (numbers as
// doubles, rows as maps, paths as keys, which every text shows through
// shownPath).
class FolderTexts : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    Q_INVOKABLE static QString foldersSegment(const QVariantMap& overview);
    Q_INVOKABLE static QString filesSegment(const QVariantMap& overview);
    Q_INVOKABLE static QString identicalSegment(int setsTotal) { return foldertext::identicalSegment(setsTotal); }
    Q_INVOKABLE static QString overlappingSegment(int pairsTotal) { return foldertext::overlappingSegment(pairsTotal); }
    Q_INVOKABLE static QString removedCount(const QVariantMap& removedSince);

    // What the identical folder sets can free as the results stand, and its
    // share of the scanned bytes.
    Q_INVOKABLE static QString reclaimText(const QVariantMap& overview);
    Q_INVOKABLE static double reclaimShare(const QVariantMap& overview);
    Q_INVOKABLE static QString sidebarCounts(const QVariantMap& overview);
    Q_INVOKABLE static QString sidebarCompared(const QVariantMap& overview);
    Q_INVOKABLE static QString sidebarIncomplete(const QVariantMap& overview);

    Q_INVOKABLE static QString rangeText(int page, int count, int total) {
        return foldertext::rangeText(page, count, total);
    }
    Q_INVOKABLE static int pageCount(int total) { return foldertext::pageCount(total); }
    Q_INVOKABLE static QString emptyText(const QString& kind, double minBytes);
    Q_INVOKABLE static QString setParentLine(const QString& commonParent, double fileCount);
    Q_INVOKABLE static QString setParentPlace(const QString& commonParent);
    Q_INVOKABLE static QString setFileCount(double fileCount);
    Q_INVOKABLE static QString grouped(double count);
    Q_INVOKABLE static QString size(double bytes);
    Q_INVOKABLE static QString relationBadge(const QString& relation);
    Q_INVOKABLE static bool relationIsPartial(const QString& relation) { return relation == QLatin1String("overlap"); }
    Q_INVOKABLE static QString lastComponent(const QString& path) { return paths::shownName(path); }
    // The pair's tooltip: both folders in full.
    Q_INVOKABLE static QString pairHelp(const QString& a, const QString& b);

    Q_INVOKABLE static QString selectionHint(const QString& kind) {
        return foldertext::selectionHint(kind == QLatin1String("overlapping"));
    }
    Q_INVOKABLE static QString selectionFigures(int folders, double bytes);
    Q_INVOKABLE static QString deleteProgress(bool permanently, const QVariantMap& removing);
    Q_INVOKABLE static double deleteFraction(const QVariantMap& removing);
    Q_INVOKABLE static QString reportSummary(const QVariantMap& report, bool permanently);
    Q_INVOKABLE static QString reportFirstFailure(const QVariantMap& report);
    Q_INVOKABLE static bool reportFailed(const QVariantMap& report);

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
    Q_INVOKABLE static double locationBarWidth(double available, double bytes, double largest);
};

// A report as QML holds it, back in its own type.
DeleteReport reportFromQml(const QVariantMap& report);

}  // namespace kelvaro::app
