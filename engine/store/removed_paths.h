// RemovedPaths: the paths removed since the scan, kept in the side file
// "<results>.removed.json" so that reopened results leave them out.
//
// The side file names the results file it belongs to (the scan id of the
// results header, in hex): a record written for other results under the same
// name is ignored and replaced. Several handles, in one process or several,
// may write it: each update takes an exclusive lock on
// "<results>.removed.lock" beside it, reads what is on disk, adds its own
// paths and writes the whole, so that no window's removals are lost. The
// lock file goes again when the update is done.
#pragma once

#include "store/removal_journal.h"
#include "store/results_format.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>

namespace kelvaro::engine {

struct RemovedPaths {
    static constexpr uint64_t kDefaultLimit = 100000;

    // Owned path copies, compared bytewise.
    std::unordered_set<std::string> paths;
    // Grows with every load and every save, so caches built on the set can
    // tell that it changed.
    uint64_t generation = 0;
    // The side file, once a results path is known, its lock file and the
    // journal of a running delete (store/removal_journal.h).
    std::optional<std::string> filePath;
    std::string lockPath;
    std::string journalPath;
    // The scan id of the results, in hex; empty for results written without one.
    std::string resultsId;
    uint64_t limit = kDefaultLimit;
    // Set once more than `limit` paths were removed: the set is then empty and
    // stays empty; the results can no longer tell what is gone.
    bool overflowed = false;
    // The last write of the side file failed: a reopen would not know what
    // was removed. Cleared by the next successful write.
    bool writeFailed = false;
    // ... because something that is not a regular file is in the side
    // file's place (it is left alone).
    bool writeRefused = false;

    bool contains(std::string_view path) const { return !overflowed && paths.find(std::string(path)) != paths.end(); }
    size_t count() const { return paths.size(); }
    // What the delete reports and `removed_status` call "needs_rescan": the
    // record overflowed, or the side file could not be written.
    bool needsRescan() const { return overflowed || writeFailed; }
};

// Points `record` at the side file of `resultsPath` (results whose header
// holds `scanId`), empties it and bumps the generation. Unless `fresh`, reads
// the side file (best effort: a missing or damaged file gives an empty set;
// what the journal of a delete that never ended says went is added by the
// open, store/removal_journal.h); a side file that names other results is
// ignored and replaced by an empty one. When `fresh`, the side file and journal of an earlier scan are cleared
// so that they can never hide files of this one.
void loadRemovedPaths(RemovedPaths& record, std::string_view resultsPath, const ScanId& scanId, bool fresh);

// Adds one path (until the record overflows) and bumps the generation.
void addRemovedPath(RemovedPaths& record, std::string_view path);
// The record can no longer tell what is gone: it overflows.
void markRemovedOverflowed(RemovedPaths& record);

// At open: adds to `record`, in memory, what a journal left behind says went
// (`left.gone`, which the caller narrowed to the paths the results hold); a
// journal that cannot be read makes the record overflow.
void applyLeftJournal(RemovedPaths& record, const LeftJournal& left);

// Before a delete starts, with the delete lock held (no other delete appends
// to the journal then): saves what `left` says went onto the record, as
// `applyLeftJournal` takes it, and removes the journal file. It stays when
// the record cannot be written. True when the record changed.
bool settleLeftJournal(RemovedPaths& record, const LeftJournal& left);

// Under the side file's lock: merges what the side file holds now (written by
// other handles since), adds `paths` (until the record overflows), bumps the
// generation and rewrites the side file. Returns false when the caller must
// ask for a rescan: the record overflowed or the side file could not be
// written.
bool saveRemovedPaths(RemovedPaths& record, const std::string_view* paths, size_t count);

// The compact JSON text of the side file:
// {"results_id":"<hex>","overflowed":B,"paths_b64":[...]} ("results_id" only
// for results with a scan id).
std::string removedPathsJson(const RemovedPaths& record);

}  // namespace kelvaro::engine
