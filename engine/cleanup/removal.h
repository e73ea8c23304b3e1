// The last step of every delete: removing checked paths through the host's
// Trash callback or permanently, and the account of what happened.
#pragma once

#include "kelvaro/engine.h"
#include "platform/unique_fd.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace kelvaro::engine {

// One path to remove. The bytes are the caller's and must outlive the tally.
struct RemovalItem {
    std::string_view path;
    uint64_t size = 0;  // credited to freed_bytes when the path goes
    // The file the checks saw (inode 0: not known). When known, the permanent
    // route removes the path only while it still names that very file.
    uint64_t device = 0;
    uint64_t inode = 0;
};

struct FailureSample {
    std::string path;  // the exact bytes
    std::string message;
};

struct DeleteTally {
    static constexpr size_t kMaxSamples = 20;

    uint64_t deleted = 0;
    uint64_t freedBytes = 0;
    uint64_t skippedChanged = 0;
    uint64_t failedCount = 0;
    std::vector<FailureSample> failed;
    std::vector<std::string_view> removedPaths;  // the callers' bytes
    bool cancelled = false;
    bool needsRescan = false;
};

inline constexpr size_t kRemovalBatch = 200;
inline constexpr size_t kTrashErrorBytes = 512;
inline constexpr size_t kOneAtATimePathLimit = 4096;

inline constexpr const char* kReachedThroughLink =
    "is reached through a link (or a folder above it changed since the scan)";

// The folder check of a target: the folder that holds `path` (up to its last
// "/", or "/") is its own real path. A path without a folder passes.
bool folderIsReal(std::string_view path);

// Opens the folder that holds `path` from the root (from the working folder
// for a relative path) one folder at a time, never following a link, and
// gives the last component's name (one trailing "/" ignored). 0, or the error
// number: ELOOP or ENOTDIR when a folder on the way is a link or no longer a
// folder, EINVAL for a "." or ".." component or a path without a name.
int openParentNoFollow(std::string_view path, UniqueFd& parent, std::string& name);

// The failure message for an error of openParentNoFollow.
const char* parentErrorText(int error);

// Counts the failure; keeps a sample (the path's exact bytes) while fewer
// than 20 are kept.
void recordDeleteFailure(DeleteTally& tally, std::string_view path, std::string_view message);

// Counts a removed item: deleted, freed bytes (saturating), removed paths.
void countRemoved(DeleteTally& tally, const RemovalItem& item);

// Removes up to 200 items: to the Trash through `callback` (non-null; a batch
// in one call, one path per call after a refused batch) or permanently with
// unlinkat relative to the parent folder opened without following links.
// Every outcome lands in `tally`.
void removeItemPaths(std::span<const RemovalItem> items, bool toTrash, trash_callback callback, void* context,
                     DeleteTally& tally);

// Counts an item the host said it moved: removed when its path is gone, a
// failure ("could not be moved to the Trash") when it is still there.
void countMovedToTrash(DeleteTally& tally, const RemovalItem& item);

// The message of a refused Trash call: the buffer's text up to its NUL, or
// "could not be moved to the Trash" when it is empty.
std::string trashErrorText(const char* buffer, size_t capacity);

// The message for a failed unlink/unlinkat/rmdir error number.
const char* deleteErrorText(int error);

}  // namespace kelvaro::engine
