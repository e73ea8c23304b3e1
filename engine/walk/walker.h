// The parallel folder walker: turns root folders into flat lists of the files,
// folders, skipped entries and links they hold.
//
// Use: create a WalkState from its WalkSettings, call walkTrees once per root
// (one root at a time), then finishWalk once, read the results, and freeWalk
// (or just destroy the state). Every path in the results is a view into
// `storage`; a caller that keeps paths beyond the state moves `storage` out and
// sets `storageHandedOver`.
//
// Threads: walkTrees runs on the caller's thread and starts its own workers
// (and a probe thread); they have all ended or been abandoned when it returns.
// Only `progress` is shared with other threads while a walk runs.
#pragma once

#include "core/error.h"
#include "core/progress.h"
#include "walk/path_storage.h"

#include <cstdint>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace kelvaro::engine {

// Why an entry or folder was left out; the codes are stored in results files.
enum class SkipReason : uint8_t {
    Unreadable = 0,   // cannot be opened/examined, already visited, path too long
    Denied = 1,       // open failed with EACCES or EPERM
    Privacy = 2,      // refused by the privacy probe
    Partial = 3,      // listing failed after it had begun
    OtherVolume = 4,  // stay-on-volume rule
    AppLibrary = 5,   // game or media library
    Credentials = 6,  // excluded name that is a credential name
    Excluded = 7,     // excluded name or path, cache-directory tag
};

// "unreadable", "denied", ... "excluded"; "unknown" for other codes.
const char* skipReasonName(uint8_t code);

// One recorded regular file. A scan holds one per file, so it stays small: the
// duplicate pipeline keeps its digests apart, for the files it hashes.
struct WalkFile {
    std::string_view path;  // the path by which the walk reached the file
    uint64_t size = 0;      // logical size
    uint64_t inode = 0;
    uint64_t device = 0;
    int64_t mtime = 0;       // seconds since 1970
    uint64_t repeatOf = 0;   // folder-tree walks: index of the kept record of this file
    uint64_t allocated = 0;  // bytes allocated on disk
    uint64_t cloneId = 0;    // always 0 on Linux
    uint32_t linkCount = 0;
    bool isRepeat = false;  // folder-tree walks: a further path of a file already counted
    bool dataless = false;  // never set on Linux
};

// One listed folder (folder-tree walks only).
struct WalkFolder {
    std::string_view path;
    uint32_t skipped = 0;     // entries left out without an error, child folders left out by a rule
    bool incomplete = false;  // something below could not be read
};

// One entry or folder left out (folder-tree walks only).
struct WalkSkip {
    std::string_view path;
    uint8_t reason = 0;  // a SkipReason code
    bool isFolder = false;
};

// One symbolic link met while links are not followed (folder-tree walks only).
struct WalkLink {
    std::string_view path;
    std::string_view target;  // the link's text
};

// The parent of a folder that was left out or could not be read; folded into
// the parent's WalkFolder by finishWalk.
struct IncompleteNote {
    std::string_view parent;
    bool byRule = false;
};

struct DeviceInode {
    uint64_t device = 0;
    uint64_t inode = 0;
    bool operator==(const DeviceInode&) const = default;
};

struct DeviceInodeHash {
    size_t operator()(const DeviceInode& k) const noexcept {
        uint64_t h = k.inode * 0x9E3779B97F4A7C15ull ^ (k.device + 0x632BE59BD9B4E019ull);
        h ^= h >> 29;
        return size_t(h);
    }
};

// Opens a folder for the walk and the privacy probe: returns a descriptor, or
// -1 with errno set. The default opens with O_RDONLY | O_DIRECTORY | O_CLOEXEC.
// Tests replace it to make an open fail or hang; the walk keeps the object
// alive for as long as any of its threads may call it.
class FolderOpener {
public:
    virtual ~FolderOpener() = default;
    virtual int openFolder(const char* path) = 0;
};

// How a walk runs, set before the first root. The run's settings are built
// from the options handle in one place (api/run_common.cpp) and handed down
// whole: the duplicate scan and the folder compare embed them, WalkState
// starts from them.
struct WalkSettings {
    ProgressBlock* progress = nullptr;            // none: nothing published, no cancel
    uint64_t minSize = 0;                         // smaller regular files are not recorded
    uint64_t maxSize = 0;                         // larger regular files are not recorded; 0 = no limit
    std::span<const std::string> excludeNames{};  // the Never Scan names (caller-owned)
    std::span<const std::string> excludePaths{};  // absolute paths to leave out (caller-owned)
    uint32_t threads = 0;                         // workers per root; 0 = logical processors
    bool includeHidden = false;                   // entries whose name begins with "."
    bool followSymlinks = false;
    bool stayOnVolume = false;
    // Leaves out entries with a media-library name and, below the root, game
    // library folders (unless walkGameLibraries).
    bool skipPhotoLibraries = false;
    // Leaves out the default ignored names (build output, caches, clutter)
    // and, below the root, folders holding a valid cache-directory tag.
    bool ignoreBuildOutput = false;
    bool skipCredentials = false;  // leaves out the credential names
    // Records the entries left out by errors (unreadable, denied, privacy,
    // partial listings, paths past the limit) even without `folderTree`.
    bool keepErrorSkips = false;

    // ---- the kind of walk, chosen by the caller ----
    bool folderTree = false;                 // also collect folders, skips, links and notes
    bool foldHardLinks = false;              // finishWalk folds further paths of one file
    bool walkGameLibraries = false;          // game libraries are walked even with skipPhotoLibraries
    std::shared_ptr<FolderOpener> opener{};  // null: the real open
};

struct WalkState : WalkSettings {
    WalkState() = default;
    explicit WalkState(const WalkSettings& settings) : WalkSettings(settings) {}
    WalkState(const WalkState&) = delete;
    WalkState& operator=(const WalkState&) = delete;

    // ---- results ----
    std::vector<WalkFile> files;
    std::vector<WalkFolder> folders;
    std::vector<WalkSkip> skips;
    std::vector<WalkLink> links;
    std::vector<IncompleteNote> incompleteNotes;
    std::vector<std::string_view> roots;
    std::vector<uint64_t> rootDevices;  // a caller may add devices before the first root
    std::vector<std::string_view> privacyDenied;
    std::mutex visitedLock;
    std::unordered_set<DeviceInode, DeviceInodeHash> visited;  // followSymlinks only
    uint64_t filesTotal = 0;                                   // after finishWalk: records that are not repeats
    uint64_t foldersListed = 0;
    uint64_t bytesTotal = 0;  // after finishWalk: size of the records counted in filesTotal
    uint64_t errors = 0;
    uint64_t repeatLinks = 0;
    uint64_t excluded = 0;
    std::vector<PathStorage> storage;
    bool storageHandedOver = false;
    bool finished = false;
};

// Walks one root into `state`. Errors: PathTooLong, StatFailed, NotADirectory,
// CannotOpenDirectory (the caller counts the root as failed and goes on),
// Cancelled and OutOfMemory (the caller's run ends). Whatever was recorded
// before an error stays in the state.
EngineError walkTrees(WalkState& state, std::string_view root);

// Folds further paths of one file and totals the walk; a second call does
// nothing. Errors: OutOfMemory.
EngineError finishWalk(WalkState& state);

// Releases every result list (and `storage` unless handed over).
void freeWalk(WalkState& state);

struct RelativeFile {
    std::string fullPath;
    uint64_t size = 0;
};

// Relative path below the root -> (full path, size).
using RelativeFileIndex = std::unordered_map<std::string, RelativeFile>;

struct LeftOutEntry;

// Walks `root` and indexes its files by their path relative to the root; the
// first record of a relative path wins. With `leftOut`, the entries the walk
// could not read (recorded when the settings keep error skips) are appended
// to it by their path relative to the root ("" for the root itself), in the
// walk's order. On error the index is left empty and nothing is appended.
EngineError collectRelativeFiles(RelativeFileIndex& index, const WalkSettings& settings, std::string_view root,
                                 std::vector<LeftOutEntry>* leftOut = nullptr);
void freeRelativeFiles(RelativeFileIndex& index);

// The longest root and the longest path below a folder that the walk accepts.
inline constexpr size_t kMaxWalkPath = 8190;

}  // namespace kelvaro::engine
