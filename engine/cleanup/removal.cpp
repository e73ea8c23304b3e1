#include "cleanup/removal.h"

#include "protection/protection.h"

#include "queries/keep_rules.h"
#include "json/valid_utf8.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kelvaro::engine {
namespace {

// The Trash callback takes a path, and a path of 4,096 bytes or more cannot
// be handed to the system in one piece: such an item is a counted failure.
bool fitsTheTrash(std::string_view path) { return path.size() < kOneAtATimePathLimit; }

constexpr const char* kPathTooLong = "path is too long";
constexpr const char* kNotMoved = "could not be moved to the Trash";

// A name the file system refuses as too long is told as such.
const char* removalErrorText(int error) { return error == ENAMETOOLONG ? kPathTooLong : deleteErrorText(error); }

bool sameItem(const struct stat& st, const RemovalItem& item) {
    switch (item.check) {
    case RemovalItem::Check::None: return true;
    case RemovalItem::Check::Identity:
        return uint64_t(st.st_dev) == item.state.device && uint64_t(st.st_ino) == item.state.inode;
    case RemovalItem::Check::Unchanged: return FileState::of(st) == item.state;
    }
    return false;
}

// An item about to go, held by its folder: the folder reached from the root
// without a link, and what its name showed there just before the move.
struct HeldItem {
    const RemovalItem* item = nullptr;
    std::string path;  // a NUL-terminated copy for the host
    UniqueFd parent;
    std::string name;
    struct stat status {};  // the name's status when it was held
};

enum class HoldOutcome { Held, Gone, Refused };

// A vouched item found gone at its removal.
void countGone(const RemovalItem& item, DeleteTally& tally) {
    tally.skippedChanged = saturatingAdd(tally.skippedChanged, 1);
    if (tally.goneIsAFailure) recordDeleteFailure(tally, item.path, kNoLongerExists);
}

// Opens the item's folder and checks that the name is still what the checks
// saw. Gone: nothing is there any more (counted as removed, as the host
// would find it); Refused: the outcome is already in the tally.
HoldOutcome holdItem(const RemovalItem& item, HeldItem& held, DeleteTally& tally) {
    held.item = &item;
    held.path = std::string(item.path);
    const bool vouched = item.check != RemovalItem::Check::None;
    struct stat st {};
    if (!vouched && ::fstatat(AT_FDCWD, held.path.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) {
        // Gone already (perhaps moved by a refused batch): for an item nobody
        // vouched for that is no error. Any other reason to fail the status
        // read leaves the item where it may well still be.
        const int error = errno;
        if (error == ENOENT || error == ENOTDIR) return HoldOutcome::Gone;
        recordDeleteFailure(tally, item.path, deleteErrorText(error));
        return HoldOutcome::Refused;
    }
    int error = openParentNoFollow(held.path, held.parent, held.name);
    if (error == 0 && ::fstatat(held.parent.get(), held.name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) error = errno;
    if (error == ENOENT) {
        // An item checked a moment ago that has vanished was changed by
        // someone else: it is not ours to count.
        if (!vouched) return HoldOutcome::Gone;
        countGone(item, tally);
        return HoldOutcome::Refused;
    }
    if (error != 0) {
        recordDeleteFailure(tally, item.path, held.parent ? deleteErrorText(error) : parentErrorText(error));
        return HoldOutcome::Refused;
    }
    if (!sameItem(st, item)) {
        tally.skippedChanged = saturatingAdd(tally.skippedChanged, 1);
        return HoldOutcome::Refused;
    }
    held.status = st;
    return HoldOutcome::Held;
}

// Whether the held item is still under its name in the folder it was checked
// in (for an item nobody vouched for: whether anything is).
bool stillInPlace(const HeldItem& held) {
    struct stat st {};
    if (::fstatat(held.parent.get(), held.name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) return false;
    return held.item->check == RemovalItem::Check::None ||
           (uint64_t(st.st_dev) == held.item->state.device && uint64_t(st.st_ino) == held.item->state.inode);
}

// A held item the host has moved.
void countTrashed(const HeldItem& held, DeleteTally& tally) {
    countRemoved(tally, *held.item, freedByName(held.status, *held.item, true, tally));
}

// After the host said it moved the item: it counts only once it has left the
// folder it was checked in. A host that moved something else (its path led
// elsewhere by then) leaves the checked item in place: a failure.
void countMoved(const HeldItem& held, DeleteTally& tally) {
    if (stillInPlace(held)) recordDeleteFailure(tally, held.item->path, kNotMoved);
    else countTrashed(held, tally);
}

// One call of the host for `items`; true when it reports every item moved.
bool callHost(std::span<HeldItem* const> items, const TrashHost& host, char* buffer, size_t capacity) {
    buffer[0] = '\0';
    if (host.checked != nullptr) {
        std::vector<kv_trash_target> targets;
        targets.reserve(items.size());
        for (const HeldItem* held : items) {
            const bool known = held->item->check != RemovalItem::Check::None;
            targets.push_back(kv_trash_target{held->path.c_str(), known ? held->item->state.device : 0,
                                              known ? held->item->state.inode : 0});
        }
        return host.checked(host.checkedContext, targets.data(), int64_t(targets.size()), buffer, int64_t(capacity)) ==
               0;
    }
    std::vector<const char*> pointers;
    pointers.reserve(items.size());
    for (const HeldItem* held : items) pointers.push_back(held->path.c_str());
    return host.callback(host.context, pointers.data(), int64_t(pointers.size()), buffer, int64_t(capacity)) == 0;
}

// The host's one call for one held item.
void trashHeld(HeldItem& held, const TrashHost& host, DeleteTally& tally) {
    // The host's calls for earlier paths lie between this path's checks and
    // its own call.
    if (const char* refusal = folderRefusal(held.item->path)) {
        recordDeleteFailure(tally, held.item->path, refusal);
        return;
    }
    char buffer[kTrashErrorBytes];
    HeldItem* one[1] = {&held};
    if (callHost(one, host, buffer, sizeof buffer)) countMoved(held, tally);
    else recordDeleteFailure(tally, held.item->path, trashErrorText(buffer, sizeof buffer));
}

void trashOneByOne(const RemovalItem& item, const TrashHost& host, DeleteTally& tally) {
    if (!fitsTheTrash(item.path)) {
        recordDeleteFailure(tally, item.path, kPathTooLong);
        return;
    }
    HeldItem held;
    switch (holdItem(item, held, tally)) {
    case HoldOutcome::Gone: countRemoved(tally, item); return;
    case HoldOutcome::Refused: return;
    case HoldOutcome::Held: trashHeld(held, host, tally); return;
    }
}

void removePermanently(const RemovalItem& item, DeleteTally& tally) {
    // Relative to the folder reached without links, so that a folder above
    // the target swapped for a link since the checks cannot redirect it; the
    // folders are opened one at a time, so the path may be of any length.
    // Folders are opened from a copy of the path, never from mapped bytes.
    const std::string path(item.path);
    UniqueFd parent;
    std::string name;
    const bool vouched = item.check != RemovalItem::Check::None;
    if (const int error = openParentNoFollow(path, parent, name)) {
        if (error == ENOENT && vouched) countGone(item, tally);
        else recordDeleteFailure(tally, item.path, error == ENOENT ? kNoLongerExists : parentErrorText(error));
        return;
    }
    struct stat st {};
    const bool seen = ::fstatat(parent.get(), name.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0;
    if (vouched) {
        if (!seen) {
            const int error = errno;
            if (error == ENOENT) countGone(item, tally);
            else recordDeleteFailure(tally, item.path, removalErrorText(error));
            return;
        }
        if (!sameItem(st, item)) {
            tally.skippedChanged = saturatingAdd(tally.skippedChanged, 1);
            return;
        }
    }
    if (::unlinkat(parent.get(), name.c_str(), 0) != 0) recordDeleteFailure(tally, item.path, removalErrorText(errno));
    else if (seen) countRemoved(tally, item, freedByName(st, item, false, tally));
    else countRemoved(tally, item);
}

}  // namespace

bool folderIsReal(std::string_view path) {
    const size_t slash = path.rfind('/');
    if (slash == std::string_view::npos || path == "/") return true;
    if (path.size() >= kOneAtATimePathLimit) {
        // Too long to resolve in one call: real when every folder on the way
        // opens without following a link.
        const std::string copy(path);
        UniqueFd parent;
        std::string name;
        return openParentNoFollow(copy, parent, name) == 0;
    }
    return resolveRealPath(slash == 0 ? path.substr(0, 1) : path.substr(0, slash));
}

const char* folderRefusal(std::string_view path) {
    if (folderIsReal(path)) return nullptr;
    // Which it is: a folder on the way that is gone, or one that is a link
    // (or no folder at all) now.
    const std::string copy(path);
    UniqueFd parent;
    std::string name;
    return openParentNoFollow(copy, parent, name) == ENOENT ? kNoLongerExists : kReachedThroughLink;
}

int openParentNoFollow(std::string_view path, UniqueFd& parent, std::string& name) {
    if (path.size() > 1 && path.back() == '/') path.remove_suffix(1);
    const size_t slash = path.rfind('/');
    name = std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
    if (name.empty() || name == "." || name == "..") return EINVAL;
    const bool absolute = path.front() == '/';
    UniqueFd folder(::open(absolute ? "/" : ".", O_PATH | O_DIRECTORY | O_CLOEXEC));
    if (!folder) return errno;
    std::string_view rest = slash == std::string_view::npos ? std::string_view{} : path.substr(0, slash);
    while (!rest.empty()) {
        const size_t end = rest.find('/');
        const std::string_view part = rest.substr(0, end);
        rest = end == std::string_view::npos ? std::string_view{} : rest.substr(end + 1);
        if (part.empty()) continue;
        if (part == "." || part == "..") return EINVAL;
        const std::string component(part);
        UniqueFd next(::openat(folder.get(), component.c_str(), O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
        if (!next) return errno;
        folder = std::move(next);
    }
    parent = std::move(folder);
    return 0;
}

const char* parentErrorText(int error) {
    if (error == ELOOP || error == ENOTDIR) return kReachedThroughLink;
    return deleteErrorText(error);
}

void recordDeleteFailure(DeleteTally& tally, std::string_view path, std::string_view message) {
    tally.failedCount = saturatingAdd(tally.failedCount, 1);
    if (tally.failed.size() >= DeleteTally::kMaxSamples) return;
    try {
        tally.failed.push_back(FailureSample{std::string(path), std::string(message)});
    } catch (...) {
        // A lost sample only shortens the list; the count stays exact.
    }
}

void countRemoved(DeleteTally& tally, const RemovalItem& item, uint64_t freed) {
    tally.deleted = saturatingAdd(tally.deleted, 1);
    tally.freedBytes = saturatingAdd(tally.freedBytes, freed);
    try {
        tally.removedPaths.push_back(item.path);
    } catch (...) {
    }
}

uint64_t freedByName(const struct stat& st, const RemovalItem& item, bool toTrash, DeleteTally& tally) {
    if (S_ISDIR(st.st_mode) || st.st_nlink <= 1) return item.size;
    if (!toTrash) return 0;
    try {
        uint64_t& moved = tally.trashedNames[{uint64_t(st.st_dev), uint64_t(st.st_ino)}];
        moved = saturatingAdd(moved, 1);
        return moved >= uint64_t(st.st_nlink) ? item.size : 0;
    } catch (...) {
        // Without room to count names, claim nothing that may not be true.
        return 0;
    }
}

bool journalIntent(DeleteTally& tally, std::span<const RemovalItem> items) {
    if (tally.journal == nullptr || items.empty()) return true;
    bool written = false;
    try {
        for (const RemovalItem& item : items) tally.journal->add(item.path);
        written = tally.journal->commit();
    } catch (...) {
        // No memory for the lines: as unwritten.
    }
    if (!written) {
        for (const RemovalItem& item : items) recordDeleteFailure(tally, item.path, kJournalNotWritten);
    }
    return written;
}

void removeItemPaths(std::span<const RemovalItem> items, bool toTrash, const TrashHost& host, DeleteTally& tally) {
    if (items.empty()) return;
    if (!journalIntent(tally, items)) return;
    if (!toTrash) {
        for (const auto& item : items) removePermanently(item, tally);
        return;
    }
    // Paths the Trash cannot take never reach the host.
    std::vector<RemovalItem> fitting;
    if (std::any_of(items.begin(), items.end(), [](const RemovalItem& i) { return !fitsTheTrash(i.path); })) {
        for (const auto& item : items) {
            if (fitsTheTrash(item.path)) fitting.push_back(item);
            else recordDeleteFailure(tally, item.path, kPathTooLong);
        }
        items = fitting;
        if (items.empty()) return;
    }
    if (items.size() < 2) {
        trashOneByOne(items.front(), host, tally);
        return;
    }
    // A batch: every item is held by its folder and checked first; the host
    // gets those that are still what the checks saw.
    std::vector<HeldItem> held;
    std::vector<HeldItem*> batch;
    bool accepted = false;
    try {
        held.resize(items.size());
        batch.reserve(items.size());
        for (size_t i = 0; i < items.size(); ++i) {
            switch (holdItem(items[i], held[i], tally)) {
            case HoldOutcome::Gone: countRemoved(tally, items[i]); break;
            case HoldOutcome::Refused: break;
            case HoldOutcome::Held: batch.push_back(&held[i]); break;
            }
        }
        if (batch.empty()) return;
        if (batch.size() == 1) {
            trashHeld(*batch.front(), host, tally);
            return;
        }
        char buffer[kTrashErrorBytes];
        accepted = callHost(batch, host, buffer, sizeof buffer);
    } catch (...) {
        // No room for the batch: every item goes one at a time.
        for (const auto& item : items) trashOneByOne(item, host, tally);
        return;
    }
    if (accepted) {
        for (const HeldItem* one : batch) countMoved(*one, tally);
        return;
    }
    // A refused batch may have moved some items before it failed: those
    // count as moved; the rest are asked for one at a time.
    for (const HeldItem* one : batch) {
        if (stillInPlace(*one)) trashOneByOne(*one->item, host, tally);
        else countTrashed(*one, tally);
    }
}

std::string trashErrorText(const char* buffer, size_t capacity) {
    const size_t length = strnlen(buffer, capacity);
    if (length == 0) return "could not be moved to the Trash";
    return std::string(buffer, length);
}

const char* deleteErrorText(int error) {
    switch (error) {
    case EPERM:
    case EACCES: return "permission denied";
    case ENOENT: return "no longer exists";
    case EIO: return "an I/O error occurred";
    case EBUSY: return "is in use";
    case EISDIR: return "is a directory";
    case EROFS: return "is on a read-only filesystem";
    default: return "could not be deleted";
    }
}

}  // namespace kelvaro::engine
