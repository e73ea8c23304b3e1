// The answers that describe open duplicate results as a whole and the outcome
// of removing things from them: overview, delete report, delete progress and
// the removed count.
#pragma once

#include "jsoncodec.h"
#include "kelvaro/engine.h"

#include <QDateTime>
#include <QList>
#include <QPair>
#include <QStringList>

#include <cstddef>
#include <cstdint>

namespace kelvaro::app {

// The folder-analysis counters may be missing (results written without a
// folder analysis): they then read as 0 and false.
struct ScanOverview {
    QStringList roots;
    QDateTime generatedAt;
    std::uint64_t filesScanned = 0;
    std::uint64_t bytesScanned = 0;
    std::uint64_t duplicateGroups = 0;
    std::uint64_t duplicateFiles = 0;
    std::uint64_t spaceSavings = 0;
    std::uint64_t scanTimeNs = 0;
    std::uint64_t excludedEntries = 0;
    std::uint64_t failedPaths = 0;
    std::uint64_t datalessSkipped = 0;
    std::uint64_t datalessBytes = 0;
    bool hasDirectories = false;
    std::uint64_t dirsAnalyzed = 0;
    std::uint64_t dirsIncomplete = 0;
    std::uint64_t identicalSets = 0;
    std::uint64_t overlaps = 0;
    std::uint64_t redundantPairs = 0;
    std::uint64_t reclaimable = 0;
    bool operator==(const ScanOverview&) const = default;
};

// The delete report as the engine writes it; every key required.
struct ReportOut {
    std::uint64_t deleted = 0;
    std::uint64_t freedBytes = 0;
    std::uint64_t skippedChanged = 0;
    std::uint64_t failedCount = 0;
    QList<QStringList> failed;
    bool cancelled = false;
    bool needsRescan = false;
};

// The delete report the views use.
struct DeleteReport {
    std::uint64_t deleted = 0;
    std::uint64_t freedBytes = 0;
    std::uint64_t skippedChanged = 0;
    std::uint64_t failedCount = 0;          // the engine's count, even when fewer are listed
    QList<QPair<QString, QString>> failed;  // (path, message)
    bool cancelled = false;
    bool needsRescan = false;
    // Not the engine's: the results were read again before the delete,
    // because another window or program had removed items from them since
    // they were last read; what the screen shows must be read again too.
    bool reread = false;

    // Failure entries of exactly two strings become (path, message); others
    // are dropped.
    static DeleteReport from(const ReportOut& out);
};

struct RemovedStatus {
    std::int64_t count = 0;
    bool needsRescan = false;
    bool operator==(const RemovedStatus&) const = default;
};

// The progress of the running delete job, filled in place by the engine:
// its layout is the engine's record.
struct DeleteProgress {
    bool running = false;
    std::uint64_t done = 0;
    std::uint64_t total = 0;
    bool operator==(const DeleteProgress&) const = default;

    static DeleteProgress from(const kv_delete_progress& p) { return {p.running != 0, p.done, p.total}; }
};
static_assert(sizeof(kv_delete_progress) == 24 && offsetof(kv_delete_progress, done) == 8 &&
              offsetof(kv_delete_progress, total) == 16);

template <>
ScanOverview decodeAnswer<ScanOverview>(const QString& answer);
template <>
ReportOut decodeAnswer<ReportOut>(const QString& answer);
template <>
RemovedStatus decodeAnswer<RemovedStatus>(const QString& answer);

}  // namespace kelvaro::app
