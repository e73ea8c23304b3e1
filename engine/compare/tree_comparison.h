// Folder tree comparison: pairs the files of two trees by relative path and
// compares the bytes of equal-sized pairs on a pool of worker threads.
#pragma once

#include "core/error.h"
#include "core/progress.h"
#include "walk/left_out.h"
#include "walk/walker.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace kelvaro::engine {

inline constexpr uint64_t kCompareChunkBytes = 64ull << 20;  // bytes per compare job
inline constexpr uint64_t kCompareBlockBytes = 1ull << 20;   // bytes per read

struct CompareSettings {
    // Each tree's walk: sizes (files outside them are listed on neither
    // side), hidden entries, links, volume, the folder opener, the progress
    // block (none: nothing published, nothing cancels), and the worker count,
    // which the byte comparison uses too (0 = automatic).
    WalkSettings walk;
    uint64_t chunkSize = kCompareChunkBytes;
};

struct TreeComparison {
    std::string folderA;  // as compared: canonical, or the path given when it cannot be resolved
    std::string folderB;
    // Relative paths, in the comparison's order (not sorted).
    std::vector<std::string> identical;  // on both sides with equal bytes
    std::vector<std::string> onlyInA;
    std::vector<std::string> onlyInB;
    std::vector<std::string> modified;  // on both sides; bytes differ or could not be read
    // What each walk could not read (folders it could not open or list,
    // entries it could not examine, paths past the limit): absent from the
    // lists above. Paths relative to the side's folder ("" for the folder
    // itself), in path byte order.
    std::vector<LeftOutEntry> unreadInA;
    std::vector<LeftOutEntry> unreadInB;
    uint32_t workerThreads = 0;  // compare threads that ran (0 when nothing was read)

    // No file only on one side and none modified (two trees without files are identical).
    bool isIdentical() const { return onlyInA.empty() && onlyInB.empty() && modified.empty(); }
};

// Compares the trees under `a` and `b`. Only regular files take part; what the
// walk skips is absent from its side, and what it skipped because it could
// not read it is listed in `unreadInA` / `unreadInB`. A pair that cannot be opened or read,
// or that changed size since the walk, is reported as modified, never as an
// error. Errors: Cancelled, OutOfMemory, or the walker's error for a tree that
// cannot be walked (PathTooLong, StatFailed, NotADirectory,
// CannotOpenDirectory); `out` is then empty. Runs on the calling thread and
// starts (and joins) its own workers.
EngineError compareFolderTrees(TreeComparison& out, const CompareSettings& settings, std::string_view a,
                               std::string_view b);

// Releases every list and path of the comparison.
void freeTreeComparison(TreeComparison& comparison);

}  // namespace kelvaro::engine
