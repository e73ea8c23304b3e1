/*
 * Turns the saved scan overview and the count removed since the scan into the page's face; with no
 * overview, only the removed figures are filled in and shown stays false.
 */
#include "overviewface.h"

#include "duplicatetexts.h"
#include "foldertexts.h"
#include "formatters.h"

namespace kelvaro::app {

DuplicateOverviewFace duplicateOverviewFace(const std::optional<ScanOverview>& overview, bool restored,
                                            const std::optional<RemovedStatus>& removedSince, const QString& home,
                                            const QLocale& locale) {
    DuplicateOverviewFace face;
    // The removed figures are set even when no results are open, before the early return.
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
    face.reclaimText = orvia::byteCountText(o.spaceSavings, locale);
    // The savings share is taken against all bytes scanned, not against reclaimable, which counts
    // whole duplicate folders.
    face.reclaimShare = foldertext::reclaimShare(o.spaceSavings, o.bytesScanned);
    face.scannedLine = duptexts::scannedLine(o.bytesScanned, o.duplicateGroups, o.duplicateFiles, locale);
    // Left empty when no cloud-only files were skipped.
    if (o.datalessSkipped != 0)
        face.cloudOnlyLine = duptexts::cloudOnlyLine(o.datalessSkipped, o.datalessBytes, locale);
    face.unreadLine = duptexts::unreadLine(o.failedPaths, locale);
    face.scanSummary = duptexts::scanSummary(o.roots, restored, o.generatedAt, home, locale);
    return face;
}

}  // namespace kelvaro::app
