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

void trashOneByOne(const RemovalItem& item, trash_callback callback, void* context, DeleteTally& tally) {
    if (!fitsTheTrash(item.path)) {
        recordDeleteFailure(tally, item.path, kPathTooLong);
        return;
    }
    const std::string path(item.path);
    struct stat st {};
    if (::fstatat(AT_FDCWD, path.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) {
        // Gone already (perhaps moved by the refused batch): that is no error.
        // Any other reason to fail the status read leaves the file where it
        // may well still be, so it is a failure, not a removal.
        const int error = errno;
        if (error == ENOENT || error == ENOTDIR) countRemoved(tally, item);
        else recordDeleteFailure(tally, item.path, deleteErrorText(error));
        return;
    }
    // The host's calls for earlier paths lie between this path's checks and
    // its own call.
    if (!folderIsReal(item.path)) {
        recordDeleteFailure(tally, item.path, kReachedThroughLink);
        return;
    }
    char buffer[kTrashErrorBytes];
    buffer[0] = '\0';
    const char* paths[1] = {path.c_str()};
    if (callback(context, paths, 1, buffer, int64_t(sizeof buffer)) == 0) {
        countMovedToTrash(tally, item);
    } else {
        recordDeleteFailure(tally, item.path, trashErrorText(buffer, sizeof buffer));
    }
}

// A name the file system refuses as too long is told as such.
const char* removalErrorText(int error) { return error == ENAMETOOLONG ? kPathTooLong : deleteErrorText(error); }

void removePermanently(const RemovalItem& item, DeleteTally& tally) {
    // Relative to the folder reached without links, so that a folder above
    // the target swapped for a link since the checks cannot redirect it; the
    // folders are opened one at a time, so the path may be of any length.
    // Folders are opened from a copy of the path, never from mapped bytes.
    const std::string path(item.path);
    UniqueFd parent;
    std::string name;
    if (const int error = openParentNoFollow(path, parent, name)) {
        recordDeleteFailure(tally, item.path, parentErrorText(error));
        return;
    }
    if (item.inode != 0) {
        struct stat st {};
        if (::fstatat(parent.get(), name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) {
            recordDeleteFailure(tally, item.path, removalErrorText(errno));
            return;
        }
        if (uint64_t(st.st_dev) != item.device || uint64_t(st.st_ino) != item.inode) {
            tally.skippedChanged = saturatingAdd(tally.skippedChanged, 1);
            return;
        }
    }
    if (::unlinkat(parent.get(), name.c_str(), 0) == 0) countRemoved(tally, item);
    else recordDeleteFailure(tally, item.path, removalErrorText(errno));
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

void countRemoved(DeleteTally& tally, const RemovalItem& item) {
    tally.deleted = saturatingAdd(tally.deleted, 1);
    tally.freedBytes = saturatingAdd(tally.freedBytes, item.size);
    try {
        tally.removedPaths.push_back(item.path);
    } catch (...) {
    }
}

void countMovedToTrash(DeleteTally& tally, const RemovalItem& item) {
    // A host that answers success and leaves the path in place must not make
    // it vanish from the results while it is still on disk.
    struct stat st {};
    const std::string path(item.path);
    if (::fstatat(AT_FDCWD, path.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0)
        recordDeleteFailure(tally, item.path, "could not be moved to the Trash");
    else countRemoved(tally, item);
}

void removeItemPaths(std::span<const RemovalItem> items, bool toTrash, trash_callback callback, void* context,
                     DeleteTally& tally) {
    if (items.empty()) return;
    if (!toTrash) {
        for (const auto& item : items) removePermanently(item, tally);
        return;
    }
    // Paths the Trash cannot take never reach the callback.
    std::vector<RemovalItem> fitting;
    if (std::any_of(items.begin(), items.end(), [](const RemovalItem& i) { return !fitsTheTrash(i.path); })) {
        for (const auto& item : items) {
            if (fitsTheTrash(item.path)) fitting.push_back(item);
            else recordDeleteFailure(tally, item.path, kPathTooLong);
        }
        items = fitting;
        if (items.empty()) return;
    }
    if (items.size() >= 2) {
        bool accepted = false;
        try {
            std::vector<std::string> copies;
            std::vector<const char*> pointers;
            copies.reserve(items.size());
            pointers.reserve(items.size());
            for (const auto& item : items) {
                copies.emplace_back(item.path);
                pointers.push_back(copies.back().c_str());
            }
            char buffer[kTrashErrorBytes];
            buffer[0] = '\0';
            accepted = callback(context, pointers.data(), int64_t(pointers.size()), buffer, int64_t(sizeof buffer)) ==
                       0;
        } catch (...) {
            accepted = false;  // no copy: every item goes one at a time
        }
        if (accepted) {
            for (const auto& item : items) countMovedToTrash(tally, item);
            return;
        }
    }
    for (const auto& item : items) trashOneByOne(item, callback, context, tally);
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
