#include "overviewface.h"

#include "duplicatetexts.h"
#include "foldertexts.h"
#include "formatters.h"

#include <algorithm>
#include <limits>

namespace kelvaro::app {

DuplicateOverviewFace duplicateOverviewFace(const std::optional<ScanOverview>& overview, bool restored,
                                            std::optional<std::uint64_t> reclaim,
                                            const std::optional<RemovedStatus>& removedSince, const QString& home,
                                            const QLocale& locale) {
    DuplicateOverviewFace face;
    if (removedSince) {
        face.removedCount = double(removedSince->count);
        face.removedText = foldertext::removedCount(removedSince->count);
    }
    if (!overview) return face;
    const ScanOverview& o = *overview;
    face.shown = true;
    face.hasFolderFindings = o.hasDirectories;
    face.roots = o.roots;
    face.bytesScanned = double(o.bytesScanned);
    face.reclaimable = double(o.reclaimable);
    face.reclaimKnown = reclaim.has_value();
    face.reclaimText = reclaim
                           ? orvia::byteCountText(
                                 qint64(std::min<std::uint64_t>(*reclaim, std::numeric_limits<qint64>::max())), locale)
                           : QStringLiteral("…");
    face.reclaimShare = reclaim ? foldertext::reclaimShare(*reclaim, o.bytesScanned) : 0;
    face.scannedLine = duptexts::scannedLine(o.bytesScanned, o.duplicateGroups, o.duplicateFiles, locale);
    if (o.datalessSkipped != 0)
        face.cloudOnlyLine = duptexts::cloudOnlyLine(o.datalessSkipped, o.datalessBytes, locale);
    face.unreadLine = duptexts::unreadLine(o.failedPaths, locale);
    face.scanSummary = duptexts::scanSummary(o.roots, restored, o.generatedAt, home, locale);
    face.foldersSegment = foldertext::foldersSegment(o.identicalSets, o.overlaps);
    face.filesSegment = foldertext::filesSegment(o.duplicateGroups);
    face.folderReclaimText = foldertext::size(o.reclaimable);
    face.folderReclaimShare = foldertext::reclaimShare(o.reclaimable, o.bytesScanned);
    face.folderCounts = foldertext::sidebarCounts(o.identicalSets, o.overlaps, o.redundantPairs);
    face.foldersCompared = foldertext::sidebarCompared(o.dirsAnalyzed);
    face.foldersIncomplete = foldertext::sidebarIncomplete(o.dirsIncomplete);
    return face;
}

}  // namespace kelvaro::app
