/*
 * Builds the display strings for the duplicate folders screen from plain counts, byte sizes and
 * overlap findings, so that plurals, empty cases and percentages are settled here and not in the
 * views. Most functions are pure: they take numbers or a finding row and join fixed English text
 * with grouped counts and sizes from the shared formatters. Helpers in the anonymous namespace
 * pick the signed or unsigned count formatter and choose a singular or plural noun. At the end, a
 * small converter turns QML doubles into byte counts for the review sheet's singleton.
 */
#include "foldertexts.h"

#include "folderpaths.h"
#include "formatters.h"
#include "homefolder.h"
#include "listfigures.h"
#include "pathkey.h"
#include "pathdisplay.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace kelvaro::app {
namespace foldertext {
namespace {

// Two overloads so unsigned and signed callers reach the matching quint64 or qint64 formatter
// without a narrowing or sign change.
QString grouped(std::uint64_t n) { return orvia::groupedCount(quint64(n)); }
QString grouped(std::int64_t n) { return orvia::groupedCount(qint64(n)); }

// The singular noun is used only for exactly 1, so 0 reads "0 folders".
QString counted(std::uint64_t n, const char* one, const char* many) {
    return grouped(n) + u' ' + QString::fromUtf8(n == 1 ? one : many);
}

// How many only-here paths a folded side lists; listedOnly and onlyToggleTitle must agree on it.
constexpr qsizetype kListedOnly = 6;

}  // namespace

QString folderCount(std::uint64_t n) { return counted(n, "folder", "folders"); }

QString size(std::uint64_t bytes) { return orvia::byteCountText(bytes); }

// A single figure for both kinds, e.g. 3 sets and 4 overlaps read "Folders 7".
QString foldersSegment(std::uint64_t identicalSets, std::uint64_t overlaps) {
    return QStringLiteral("Folders ") + grouped(identicalSets + overlaps);
}

QString filesSegment(std::uint64_t duplicateGroups) { return QStringLiteral("Files ") + grouped(duplicateGroups); }

QString identicalSegment(std::int64_t setsTotal) { return QStringLiteral("Identical ") + grouped(setsTotal); }

QString overlappingSegment(std::int64_t pairsTotal) { return QStringLiteral("Overlapping ") + grouped(pairsTotal); }

// Zero and negative counts give an empty string, so the view can hide the label.
QString removedCount(std::int64_t count) {
    if (count <= 0) return QString();
    return grouped(count) + QStringLiteral(" deleted");
}

QString sidebarCounts(std::uint64_t sets, std::uint64_t overlaps, std::uint64_t redundantPairs) {
    return QStringLiteral("in identical copies · ") + grouped(sets) + QStringLiteral(" sets · ") + grouped(overlaps) +
           QStringLiteral(" overlapping pairs (") + grouped(redundantPairs) +
           QStringLiteral(" where one folder holds all of the other)");
}

QString sidebarCompared(std::uint64_t dirsAnalyzed) {
    return folderCount(dirsAnalyzed) +
           QStringLiteral(" compared at scan time. Folders deleted since are left out of the lists.");
}

QString sidebarIncomplete(std::uint64_t dirsIncomplete) {
    // No text when every folder was read; otherwise the verb follows the count ("1 folder … is",
    // "2 folders … are").
    if (dirsIncomplete == 0) return QString();
    return folderCount(dirsIncomplete) + QStringLiteral(" could not be read completely and ") +
           (dirsIncomplete == 1 ? QStringLiteral("is") : QStringLiteral("are")) +
           QStringLiteral(" not offered for deletion.");
}

// The divisor is at least 1, so a scan of 0 bytes gives the reclaimable count itself instead of a
// division by zero; 0 over 0 gives 0.
double reclaimShare(std::uint64_t reclaimable, std::uint64_t bytesScanned) {
    return double(reclaimable) / std::max(double(bytesScanned), 1.0);
}

QString rangeText(int page, int count, std::int64_t total) { return pageRangeText(page, kPageRows, count, total); }

// Ceiling division with negatives treated as 0 and at least one page: 0 rows give 1 page, 100 give
// 1, and 101 give (101 + 99) / 100 = 2.
int pageCount(std::int64_t total) {
    const int size = kPageRows;
    return int(std::max<std::int64_t>(1, (std::max<std::int64_t>(total, 0) + size - 1) / size));
}

QString emptyText(bool overlapping, std::uint64_t minBytes) {
    if (overlapping) return QStringLiteral("No overlapping folders match the filters.");
    QString text = QStringLiteral("No identical folders match the filters.");
    // The size filter hint is added only for identical sets and only while a minimum size is set.
    if (minBytes != 0) text += QStringLiteral(" Folders smaller than the size filter are hidden.");
    return text;
}

QString setParentLine(const QString& commonParent, std::uint64_t fileCount, const QString& home) {
    // The place and the file count are also offered apart, through setParentPlace and
    // setFileCount; this joins them.
    return setParentPlace(commonParent, home) + setFileCount(fileCount);
}

QString setParentPlace(const QString& commonParent, const QString& home) {
    return QStringLiteral("in ") + paths::homeForm(commonParent, home);
}

QString setFileCount(std::uint64_t fileCount) {
    return QStringLiteral(" · ") + grouped(fileCount) + QStringLiteral(" files");
}

double pageScale(const QList<IdenticalSet>& sets) {
    std::uint64_t top = 0;
    // The page's largest reclaimable size is the meter's full scale, so every row is drawn
    // relative to it.
    for (const IdenticalSet& s : sets) top = std::max(top, s.reclaimable);
    // A largest value of 0 or 1, or an empty page, scales by 1.0 so no meter divides by zero.
    return top <= 1 ? 1.0 : double(top);
}

QString relationBadge(OverlapRelation relation) {
    switch (relation) {
    case OverlapRelation::sameContent: return QStringLiteral("SAME");
    case OverlapRelation::aInB: return QStringLiteral("A ⊂ B");
    case OverlapRelation::bInA: return QStringLiteral("B ⊂ A");
    case OverlapRelation::overlap: return QStringLiteral("PARTIAL");
    }
    // Reached only for a value outside the named relations; the badge is then empty.
    return QString();
}

std::int64_t sharePercent(std::uint64_t sharedFiles, std::uint64_t files) {
    if (files == 0) return 0;
    // std::round halves away from zero: 1 shared of 8 files is 12.5 and shows as 13; 120 of 300
    // gives 40.
    return std::int64_t(std::round(double(sharedFiles) / double(files) * 100.0));
}

QString pairShare(const OverlapRow& pair) {
    // Each maximum is taken on its own, so shared and files may come from different sides: A
    // sharing 120 of 120 inside B's 300 shows 40%.
    const std::uint64_t shared = std::max(pair.a.sharedFiles, pair.b.sharedFiles);
    const std::uint64_t files = std::max(pair.a.files, pair.b.files);
    return QString::number(sharePercent(shared, files)) + u'%';
}

QString pairHelp(const QString& a, const QString& b) {
    QString text = QStringLiteral("A: ") + shownPath(a) + u'\n' + QStringLiteral("B: ") + shownPath(b);
    // One note is looked up for both paths joined, so a single line covers whatever either path
    // needs.
    const QString note = shownPathNote(a + b);
    if (!note.isEmpty()) text += u'\n' + note;
    return toolTipText(text);
}

std::uint64_t pairSharedBytes(const OverlapRow& pair) { return std::max(pair.a.sharedBytes, pair.b.sharedBytes); }

QString setCopiesLine(std::int64_t count, std::uint64_t fileCount, std::uint64_t bytes) {
    return grouped(count) + QStringLiteral(" identical copies · ") + grouped(fileCount) + QStringLiteral(" files · ") +
           size(bytes) + QStringLiteral(" each");
}

QString setReclaimLine(std::uint64_t reclaimable, bool reclaims) {
    if (!reclaims) return QStringLiteral("none");
    return QStringLiteral("Up to ") + size(reclaimable) + QStringLiteral(" to reclaim");
}

QString setReclaim(std::uint64_t reclaimable, bool reclaims) {
    return reclaims ? size(reclaimable) : QStringLiteral("none");
}

QString setFolderLine(const QString& commonParent, const QString& home) {
    // Unlike setParentPlace, the folder is shown relative to home with a trailing slash.
    return QStringLiteral("in ") + shownPath(paths::withSlash(paths::fromHome(commonParent, home)));
}

QString loadingLine(std::int64_t remaining) {
    return QStringLiteral("Loading the other ") + grouped(remaining) + QStringLiteral(" copies…");
}

QString ignoredCount(std::uint64_t skippedEntries) {
    if (skippedEntries == 0) return QString();
    return grouped(skippedEntries) + QStringLiteral(" ignored");
}

QString newestFile(std::int64_t newestMtimeMillis) {
    // Holds together: a wrapped line read "newest file 16 Dec" with "2026"
    // alone below it.
    QString text = QStringLiteral("newest file ") + orvia::abbreviatedDate(orvia::dateFromMillis(newestMtimeMillis));
    // Every space becomes a no-break space (U+00A0), including the one inside "newest file".
    text.replace(u' ', QChar(0x00A0));
    return text;
}

QString relationHeadline(OverlapRelation relation) {
    switch (relation) {
    case OverlapRelation::sameContent: return QStringLiteral("SAME FILES");
    case OverlapRelation::aInB: return QStringLiteral("A HAS NOTHING UNIQUE");
    case OverlapRelation::bInA: return QStringLiteral("B HAS NOTHING UNIQUE");
    case OverlapRelation::overlap: return QStringLiteral("PARTIAL OVERLAP");
    }
    return QString();
}

QString relationExplanation(const OverlapRow& pair) {
    switch (pair.relation) {
    case OverlapRelation::sameContent:
        return QStringLiteral("Both folders hold the same file content. Only names or layout differ.");
    case OverlapRelation::aInB: return QStringLiteral("Every file in A also exists in B.");
    case OverlapRelation::bInA: return QStringLiteral("Every file in B also exists in A.");
    case OverlapRelation::overlap: break;
    }
    // A side with no files of its own that was not read completely may be hiding unique files, so
    // the pair is not presented as redundant.
    const bool unread = (pair.a.onlyCount == 0 && !pair.a.complete) || (pair.b.onlyCount == 0 && !pair.b.complete);
    if (unread) return QStringLiteral("One side could not be read completely, so it is not treated as redundant.");
    return QStringLiteral("Each folder has files the other lacks. Compare them before deleting either.");
}

QString sideFacts(const OverlapSide& side) {
    return grouped(side.files) + QStringLiteral(" files · ") + size(side.bytes) + QStringLiteral(" · ") +
           newestFile(side.newestMtime);
}

// The line names the other side: A's share reads "also in B", B's "also in A".
QString sideShareLine(const OverlapSide& side, bool isA) {
    return grouped(side.sharedFiles) + QStringLiteral(" of ") + grouped(side.files) + QStringLiteral(" files (") +
           QString::number(sharePercent(side.sharedFiles, side.files)) + QStringLiteral("%) also in ") +
           (isA ? u'B' : u'A');
}

QString sideCopiesLine(std::uint64_t identicalCopies) {
    // A single copy, or none, has no other copies to mention.
    if (identicalCopies < 2) return QString();
    return QStringLiteral("One of ") + QString::number(identicalCopies) +
           QStringLiteral(" identical copies (see Identical). This pair stands for all of them.");
}

QString sideIgnored(std::uint64_t skippedEntries) {
    if (skippedEntries == 0) return QString();
    return counted(skippedEntries, "ignored item", "ignored items") + QStringLiteral(" not compared");
}

QString sideOnlyHeadline(std::uint64_t onlyCount) {
    return counted(onlyCount, "file exists", "files exist") + QStringLiteral(" only here");
}

QString onlyLabel(const QString& path, const QString& folder) {
    const std::optional<QString> rest = paths::below(path, folder);
    // When the path is not below the folder, or equals it so nothing remains, the whole path is
    // shown.
    return shownPath(rest && !rest->isEmpty() ? *rest : path);
}

QStringList listedOnly(const QStringList& only, bool expanded) {
    // Folded, a list longer than 6 is cut to its first 6; shorter lists and expanded lists come
    // back whole.
    if (!expanded && only.size() > kListedOnly) return only.mid(0, kListedOnly);
    return only;
}

QString onlyToggleTitle(qsizetype listed, bool expanded) {
    if (listed <= kListedOnly) return QString();
    if (expanded) return QStringLiteral("Show Fewer");
    // Folded with 10 listed paths the button reads "Show 4 More"; with 6 or fewer there is no
    // button.
    return QStringLiteral("Show ") + QString::number(listed - kListedOnly) + QStringLiteral(" More");
}

QString onlyNotListed(std::uint64_t onlyCount, qsizetype listed) {
    // Counts what the scan found beyond the listed paths, e.g. 25 found and 10 listed gives "15
    // more are not listed".
    if (onlyCount <= std::uint64_t(listed)) return QString();
    return grouped(onlyCount - std::uint64_t(listed)) +
           QStringLiteral(" more are not listed. Open Compare to see all of them.");
}

QString reviewTitle(std::uint64_t folders, bool permanently) {
    const QString counted = folderCount(folders);
    // The title uses the noun form ("Delete 2 folders permanently"); reviewConfirm uses the bare
    // number.
    return permanently ? QStringLiteral("Delete ") + counted + QStringLiteral(" permanently")
                       : QStringLiteral("Move ") + counted + QStringLiteral(" to the Trash");
}

QString reviewSubtitle(std::uint64_t bytes) {
    return size(bytes) + QStringLiteral(". Each folder has an untouched copy elsewhere, which is not modified.");
}

QString reviewExplanation(bool permanently) {
    if (!permanently) return QStringLiteral("Folders are moved to the Trash unchanged and can be restored from there.");
    return QStringLiteral(
        "Each folder is compared file by file with a surviving copy and removed only if they are still identical, "
        "which rereads the data and takes longer for large folders. There is no undo.");
}

QString reviewConfirm(std::uint64_t folders, bool permanently) {
    return permanently ? QStringLiteral("Delete ") + grouped(folders) + QStringLiteral(" Permanently")
                       : QStringLiteral("Move ") + grouped(folders) + QStringLiteral(" to Trash");
}

QString locationFigures(std::int64_t count, std::uint64_t bytes) {
    return grouped(count) + QStringLiteral(" · ") + size(bytes);
}

QString selectionHint(bool overlapping) {
    return overlapping ? QStringLiteral("Tick a redundant folder on the right.")
                       : QStringLiteral("Tick copies on the right, or whole sets in the list.");
}

QString selectionFigures(std::uint64_t folders, std::uint64_t bytes) {
    return folderCount(folders) + QStringLiteral(" · ") + size(bytes);
}

}  // namespace foldertext

namespace {

// Converts a QML number to a byte count: zero, negatives and NaN (for which d > 0 is false) give
// 0.
std::uint64_t u64(const QVariant& v) {
    const double d = v.toDouble();
    if (!(d > 0)) return 0;
    // The literal rounds to 2^64 as a double, so larger values clamp to the maximum and every
    // value that passes this test converts in range, dropping any fraction.
    if (d >= 18446744073709551615.0) return std::numeric_limits<std::uint64_t>::max();
    return std::uint64_t(d);
}

}  // namespace

// The double becomes a QVariant for u64, so the sheet's clamping happens before the shared text is
// built.
QString FolderTexts::reviewSubtitle(double bytes) { return foldertext::reviewSubtitle(u64(bytes)); }

}  // namespace kelvaro::app
