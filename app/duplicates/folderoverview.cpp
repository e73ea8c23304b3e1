/*
 * Turns the saved scan figures and removal status into the display texts of a
 * `FolderOverviewFace`, worded through `foldertext` and `duptexts`.
 */
#include "folderoverview.h"

#include "duplicatetexts.h"
#include "foldertexts.h"

namespace kelvaro::app {

FolderOverviewFace folderOverviewFace(const std::optional<ScanOverview>& overview,
                                      const std::optional<RemovedStatus>& removed) {
    FolderOverviewFace face;
    face.removedCount = foldertext::removedCount(removed ? removed->count : 0);
    face.unread = duptexts::unreadLine(overview ? overview->failedPaths : 0);
    // Without a scan, the removed and unread lines are still filled, with zero counts. `shown`
    // stays false and the sidebar texts stay empty.
    if (!overview) return face;
    const ScanOverview& o = *overview;
    face.shown = true;
    face.reclaim = foldertext::size(o.reclaimable);
    face.reclaimShare = foldertext::reclaimShare(o.reclaimable, o.bytesScanned);
    face.counts = foldertext::sidebarCounts(o.identicalSets, o.overlaps, o.redundantPairs);
    face.compared = foldertext::sidebarCompared(o.dirsAnalyzed);
    face.incomplete = foldertext::sidebarIncomplete(o.dirsIncomplete);
    face.foldersSegment = foldertext::foldersSegment(o.identicalSets, o.overlaps);
    face.filesSegment = foldertext::filesSegment(o.duplicateGroups);
    return face;
}

}  // namespace kelvaro::app
