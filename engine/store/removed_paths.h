// RemovedPaths: the paths removed since the scan, kept in the side file
// "<results>.removed.json" so that reopened results leave them out.
#pragma once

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
    // The side file, once a results path is known.
    std::optional<std::string> filePath;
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

// Points `record` at the side file of `resultsPath`, empties it and bumps the
// generation. Unless `fresh`, reads the side file (best effort: a missing or
// damaged file gives an empty set). When `fresh`, the side file of an earlier
// scan is cleared so that it can never hide files of this one.
void loadRemovedPaths(RemovedPaths& record, std::string_view resultsPath, bool fresh);

// Adds `paths` (until the record overflows), bumps the generation and rewrites
// the side file. Returns false when the caller must ask for a rescan: the
// record overflowed or the side file could not be written.
bool saveRemovedPaths(RemovedPaths& record, const std::string_view* paths, size_t count);

// The compact JSON text of the side file: {"overflowed":B,"paths_b64":[...]}.
std::string removedPathsJson(const RemovedPaths& record);

}  // namespace kelvaro::engine
