// The last step of every delete: removing checked paths through the host's
// Trash callback or permanently, and the account of what happened.
#pragma once

#include "cleanup/verify.h"
#include "kelvaro/engine.h"
#include "platform/unique_fd.h"
#include "store/removal_journal.h"

#include <cstdint>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <sys/stat.h>
#include <utility>
#include <vector>

namespace kelvaro::engine {

// One path to remove. The bytes are the caller's and must outlive the tally.
struct RemovalItem {
    // How much of what the checks saw must still hold when the item goes.
    enum class Check : uint8_t {
        None,      // nothing was seen (the host decides)
        Identity,  // the path still names the file or folder of `state` (device and inode)
        Unchanged  // the same, and nothing about it changed (`FileState` equal)
    };
    std::string_view path;
    uint64_t size = 0;  // credited to freed_bytes when the path goes
    Check check = Check::None;
    FileState state{};  // the item as the checks saw it
};

// Where Trash moves go: the host's checked move when it registered one, else
// its path-only callback.
struct TrashHost {
    trash_callback callback = nullptr;
    void* context = nullptr;
    trash_checked_callback checked = nullptr;
    void* checkedContext = nullptr;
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
    // Per file of several names (device, inode): how many of its names this
    // job moved to the Trash. Its space comes free only with its last name.
    std::map<std::pair<uint64_t, uint64_t>, uint64_t> trashedNames;
    bool cancelled = false;
    bool needsRescan = false;
    // How an item the checks vouched for counts when it is found gone at its
    // removal (someone else removed it): always in skipped_changed, and also
    // as a failure "no longer exists" unless the delete counts a vanished
    // item once (the duplicate delete does; folders and disk-space items say
    // so as failures too).
    bool goneIsAFailure = true;
    // The running delete's journal: every removal step appends what it is
    // about to remove before it removes it. Null: nothing is journaled.
    RemovalJournal* journal = nullptr;
};

// Appends the paths of `items` to the tally's journal in one write, before
// they are removed. False when that write failed: each item is then a failure
// ("not removed: the removal journal cannot be written") and must stay.
bool journalIntent(DeleteTally& tally, std::span<const RemovalItem> items);

// Holds the tally's journal back while the items of a step that was journaled
// whole go one call at a time.
class JournalWritten {
public:
    explicit JournalWritten(DeleteTally& tally) : m_tally(tally), m_journal(std::exchange(tally.journal, nullptr)) {}
    ~JournalWritten() { m_tally.journal = m_journal; }
    JournalWritten(const JournalWritten&) = delete;
    JournalWritten& operator=(const JournalWritten&) = delete;

private:
    DeleteTally& m_tally;
    RemovalJournal* m_journal;
};

inline constexpr size_t kRemovalBatch = 200;
inline constexpr size_t kTrashErrorBytes = 512;
inline constexpr size_t kOneAtATimePathLimit = 4096;

inline constexpr const char* kReachedThroughLink =
    "is reached through a link (or a folder above it changed since the scan)";
inline constexpr const char* kNoLongerExists = "no longer exists";
inline constexpr const char* kJournalNotWritten = "not removed: the removal journal cannot be written";

// The folder check of a target: the folder that holds `path` (up to its last
// "/", or "/") is its own real path. A path without a folder passes.
bool folderIsReal(std::string_view path);

// The same check with its reason: nullptr when the folder that holds `path`
// is real, "no longer exists" when a folder on the way is gone, else the
// message that it is reached through a link.
const char* folderRefusal(std::string_view path);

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

// Counts a removed item: deleted, `freed` bytes (saturating), removed paths.
void countRemoved(DeleteTally& tally, const RemovalItem& item, uint64_t freed);
inline void countRemoved(DeleteTally& tally, const RemovalItem& item) { countRemoved(tally, item, item.size); }

// What removing the name of `item`, whose status just before was `st`, gives
// back to the disk: its size, or nothing while the file keeps another name.
// A name deleted permanently is the last one when the file had one name
// left; names moved to the Trash stay names, so there the file frees its
// space when this job has moved as many of its names as it has. A folder's
// own link count says nothing of the kind and is not looked at.
uint64_t freedByName(const struct stat& st, const RemovalItem& item, bool toTrash, DeleteTally& tally);

// Removes up to 200 items: to the Trash through `host` (a batch in one call,
// one item per call after a refused batch) or permanently with unlinkat
// relative to the parent folder opened without following links. Either way
// an item goes only while its path, reached without links, still names what
// its `check` asks for (else it counts in skipped_changed), and a Trash move
// counts as done only when the item has left the very folder it was checked
// in. Every outcome lands in `tally`; the items are journaled first.
void removeItemPaths(std::span<const RemovalItem> items, bool toTrash, const TrashHost& host, DeleteTally& tally);
inline void removeItemPaths(std::span<const RemovalItem> items, bool toTrash, trash_callback callback, void* context,
                            DeleteTally& tally) {
    removeItemPaths(items, toTrash, TrashHost{callback, context, nullptr, nullptr}, tally);
}

// The message of a refused Trash call: the buffer's text up to its NUL, or
// "could not be moved to the Trash" when it is empty.
std::string trashErrorText(const char* buffer, size_t capacity);

// The message for a failed unlink/unlinkat/rmdir error number.
const char* deleteErrorText(int error);

}  // namespace kelvaro::engine
