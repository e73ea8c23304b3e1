// Folder tree comparison: pairs the files of two trees by relative path and
// compares the bytes of equal-sized pairs on a pool of worker threads.
#pragma once

#include "core/error.h"
#include "core/progress.h"
#include "walk/walker.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace kelvaro::engine {

inline constexpr uint64_t kCompareChunkBytes = 64ull << 20;  // bytes per compare job
inline constexpr uint64_t kCompareBlockBytes = 1ull << 20;   // bytes per read
inline constexpr uint32_t kMaxCompareThreads = 64;

struct CompareSettings {
    uint64_t minSize = 0;               // smaller files are listed on neither side
    uint64_t maxSize = 0;               // larger files are listed on neither side; 0 = no limit
    ProgressBlock* progress = nullptr;  // none: nothing published, nothing cancels
    uint32_t threads = 0;               // walker and compare threads; 0 = automatic
    bool includeHidden = false;
    bool followSymlinks = false;
    bool stayOnVolume = false;
    uint64_t chunkSize = kCompareChunkBytes;
    std::shared_ptr<FolderOpener> opener;  // the walk's folder opener; null: the real open
};

struct TreeComparison {
    std::string folderA;  // as compared: canonical, or the path given when it cannot be resolved
    std::string folderB;
    // Relative paths, in the comparison's order (not sorted).
    std::vector<std::string> identical;  // on both sides with equal bytes
    std::vector<std::string> onlyInA;
    std::vector<std::string> onlyInB;
    std::vector<std::string> modified;  // on both sides; bytes differ or could not be read
    uint32_t workerThreads = 0;         // compare threads that ran (0 when nothing was read)

    // No file only on one side and none modified (two trees without files are identical).
    bool isIdentical() const { return onlyInA.empty() && onlyInB.empty() && modified.empty(); }
};

// Compares the trees under `a` and `b`. Only regular files take part; what the
// walk skips is absent from its side. A pair that cannot be opened or read,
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
