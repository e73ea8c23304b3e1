#include "cleanup/removal.h"

#include "results/keep_rules.h"
#include "results/valid_utf8.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kelvaro::engine {
namespace {

bool fitsOneAtATime(std::string_view path) { return path.size() < kOneAtATimePathLimit; }

void trashOneByOne(const RemovalItem& item, trash_callback callback, void* context, DeleteTally& tally) {
    if (!fitsOneAtATime(item.path)) {
        recordDeleteFailure(tally, item.path, "path is too long");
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
    char buffer[kTrashErrorBytes];
    buffer[0] = '\0';
    const char* paths[1] = {path.c_str()};
    if (callback(context, paths, 1, buffer, int64_t(sizeof buffer)) == 0) {
        countRemoved(tally, item);
    } else {
        recordDeleteFailure(tally, item.path, trashErrorText(buffer, sizeof buffer));
    }
}

}  // namespace

void recordDeleteFailure(DeleteTally& tally, std::string_view path, std::string_view message) {
    tally.failedCount = saturatingAdd(tally.failedCount, 1);
    if (tally.failed.size() >= DeleteTally::kMaxSamples) return;
    try {
        tally.failed.push_back(FailureSample{validUtf8Copy(path), std::string(message)});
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

void removeItemPaths(std::span<const RemovalItem> items, bool toTrash, trash_callback callback, void* context,
                     DeleteTally& tally) {
    if (items.empty()) return;
    if (!toTrash) {
        for (const auto& item : items) {
            if (!fitsOneAtATime(item.path)) {
                recordDeleteFailure(tally, item.path, "path is too long");
                continue;
            }
            const std::string path(item.path);
            if (::unlink(path.c_str()) == 0) countRemoved(tally, item);
            else recordDeleteFailure(tally, item.path, deleteErrorText(errno));
        }
        return;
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
            accepted = callback(context, pointers.data(), int64_t(pointers.size()), buffer, int64_t(sizeof buffer)) == 0;
        } catch (...) {
            accepted = false;  // no copy: every item goes one at a time
        }
        if (accepted) {
            for (const auto& item : items) countRemoved(tally, item);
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
