/*
 * Turns the engine's JSON answers into the bridge's records: each reader in the anonymous
 * namespace fills one record from a JsonIn, and the decodeAnswer specializations hand the answer
 * text and that reader to detail::readAnswer. Keys read with at() are required, while the
 * folder-analysis and dataless counters go through optional lookups. DeleteReport::from then turns
 * the decoded ReportOut into the form the views use.
 */
#include "resultanswers.h"

#include "jsonio.h"

namespace kelvaro::app {
namespace {

using detail::JsonIn;

// Reads `key` as an unsigned count, or 0 when the answer lacks it.
std::uint64_t u64Or0(const JsonIn& in, const char* key) {
    const std::optional<JsonIn> v = in.optional(key);
    return v ? v->u64() : 0;
}

ScanOverview readOverview(const JsonIn& in) {
    ScanOverview o;
    o.roots = in.pathsAt("roots");
    // generated_at holds milliseconds since the epoch, taken as UTC.
    o.generatedAt = QDateTime::fromMSecsSinceEpoch(in.at("generated_at").i64(), Qt::UTC);
    o.filesScanned = in.at("files_scanned").u64();
    o.bytesScanned = in.at("bytes_scanned").u64();
    o.duplicateGroups = in.at("duplicate_groups").u64();
    o.duplicateFiles = in.at("duplicate_files").u64();
    o.spaceSavings = in.at("space_savings").u64();
    o.scanTimeNs = in.at("scan_time_ns").u64();
    o.excludedEntries = in.at("excluded_entries").u64();
    o.failedPaths = in.at("failed_paths").u64();
    o.datalessSkipped = u64Or0(in, "dataless_skipped");
    o.datalessBytes = u64Or0(in, "dataless_bytes");
    // When the key is absent, hasDirectories keeps its default of false.
    if (const std::optional<JsonIn> v = in.optional("has_directories")) o.hasDirectories = v->flag();
    o.dirsAnalyzed = u64Or0(in, "dirs_analyzed");
    o.dirsIncomplete = u64Or0(in, "dirs_incomplete");
    o.identicalSets = u64Or0(in, "identical_sets");
    o.overlaps = u64Or0(in, "overlaps");
    o.redundantPairs = u64Or0(in, "redundant_pairs");
    o.reclaimable = u64Or0(in, "reclaimable");
    return o;
}

ReportOut readReport(const JsonIn& in) {
    ReportOut r;
    r.deleted = in.at("deleted").u64();
    r.freedBytes = in.at("freed_bytes").u64();
    r.skippedChanged = in.at("skipped_changed").u64();
    r.failedCount = in.at("failed_count").u64();
    r.failed = in.at("failed").list([](const JsonIn& e) { return e.texts(); });
    // Each failure is [path, reason]; the paths that are not UTF-8 come
    // exactly in "failed_bytes", as for an array of paths.
    QStringList paths;
    // value(0) yields an empty string for an empty entry, so paths keeps one item per entry and
    // index i matches r.failed[i].
    for (const QStringList& entry : r.failed) paths << entry.value(0);
    paths = in.exactPaths("failed", paths);
    // Only the path slot is replaced; an empty entry has no slot and is left as it is.
    for (qsizetype i = 0; i < r.failed.size(); ++i)
        if (!r.failed[i].isEmpty()) r.failed[i][0] = paths[i];
    r.cancelled = in.at("cancelled").flag();
    r.needsRescan = in.at("needs_rescan").flag();
    return r;
}

RemovedStatus readRemoved(const JsonIn& in) { return {in.at("count").i64(), in.at("needs_rescan").flag()}; }

}  // namespace

DeleteReport DeleteReport::from(const ReportOut& out) {
    DeleteReport d;
    d.deleted = out.deleted;
    d.freedBytes = out.freedBytes;
    d.skippedChanged = out.skippedChanged;
    d.failedCount = out.failedCount;
    // reread is not set here and stays false; runDelete sets it after decoding.
    for (const QStringList& entry : out.failed)
        if (entry.size() == 2) d.failed.append({entry[0], entry[1]});
    d.cancelled = out.cancelled;
    d.needsRescan = out.needsRescan;
    return d;
}

template <>
ScanOverview decodeAnswer<ScanOverview>(const QString& answer) {
    return detail::readAnswer(answer, readOverview);
}
template <>
ReportOut decodeAnswer<ReportOut>(const QString& answer) {
    return detail::readAnswer(answer, readReport);
}
template <>
RemovedStatus decodeAnswer<RemovedStatus>(const QString& answer) {
    return detail::readAnswer(answer, readRemoved);
}

}  // namespace kelvaro::app
