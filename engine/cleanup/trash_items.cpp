// space_trash_items: moves disk-space folders and files to the Trash through
// the handle's shared delete job, after checking each against the scan and
// the disk; what goes is recorded as removed.
#include "store/mapping_guard.h"
#include "core/boundary.h"
#include "cleanup/delete_job.h"
#include "store/removed_paths.h"
#include "queries/space_context.h"

#include <algorithm>
#include <cerrno>
#include <deque>
#include <fcntl.h>
#include <sys/stat.h>
#include <unordered_map>
#include <unordered_set>

namespace kelvaro::engine::space {
namespace {

constexpr uint64_t kMaxItems = 10000;
constexpr size_t kLongPath = 4096;

struct RequestItem {
    bool isFile;
    uint64_t id;
};

struct AcceptedFolder {
    uint64_t node;
    uint64_t subtreeEnd;
    uint64_t liveBytes;
};

struct Queued {
    std::string_view path;
    uint64_t bytes;
    bool isFolder;
    FileState state;    // a file as its check saw it
    size_t rootLength;  // of the scanned root's path, which `path` begins with
};

std::vector<RequestItem> parseRequest(const char* text) {
    std::optional<JsonValue> storage;
    const JsonValue& object = parseQueryObject(text, storage);
    const JsonValue* items = object.find("items");
    if (!items) throw InvalidQuery{};
    std::vector<RequestItem> request;
    for (const JsonValue& item : requireArray(*items).items) {
        requireObject(item);
        const JsonValue* kind = item.find("kind");
        const JsonValue* id = item.find("id");
        if (!kind || !id) throw InvalidQuery{};
        request.push_back({readEnum(*kind, {"dir", "file"}) == 1, readU64(*id)});
    }
    return request;
}

constexpr uint64_t kNanosPerSecond = 1000000000;

// The moment from which the scan may have missed a change: its recorded
// start, or for results written before it was recorded, the time they were
// written less the scan's length and a second (that time is whole seconds).
uint64_t scanStart(const ResultsHeader& header) {
    if (header.startedAtNs != 0) return header.startedAtNs;
    const uint64_t written = saturatingMul(header.generatedAt, kNanosPerSecond);
    const uint64_t length = saturatingAdd(header.scanTimeNs, kNanosPerSecond);
    return written > length ? written - length : 0;
}

constexpr const char* kChangedText = "changed since the scan; rescan to see it as it is now";

// The scan keeps a file's size and modification second only: a file
// rewritten since, its size and time put back, still shows in its change
// time, which no one can set back.
bool changedSince(const struct stat& status, uint64_t start) {
    if (status.st_ctim.tv_sec < 0) return false;
    const uint64_t changed = saturatingAdd(saturatingMul(uint64_t(status.st_ctim.tv_sec), kNanosPerSecond),
                                           uint64_t(status.st_ctim.tv_nsec));
    return changed > start;
}

// The length of the path of the scanned root `node` lies under (its
// top-level folder, whose name is its whole path).
size_t rootPathLength(const SpaceView& view, uint64_t node) {
    for (uint64_t steps = 0; steps <= view.nodeCount(); ++steps) {
        const NodeRecord record = view.node(node);
        if (record.parent == kNoParent) return record.nameLength;
        node = record.parent;
    }
    fail(SpaceFault::Invalid);
}

// Whether the folder at `path` is still the one the scan went through. A
// change of what a folder holds (a file made, removed or moved away, this
// delete's own moves among them) stamps its change and modification times
// with one time; a rename or an exchange of the folder itself, or a new
// owner or mode, moves only its change time. So a folder whose change time
// is later than the scan's start and differs from its modification time was
// renamed, exchanged or replaced since: what its path leads to now is not
// what the scan saw there, however alike.
const char* movedFolderRefusal(const std::string& path, uint64_t start, const char* changedText) {
    struct stat status {};
    if (::fstatat(AT_FDCWD, path.c_str(), &status, AT_SYMLINK_NOFOLLOW) != 0)
        return errno == ENOENT || errno == ENOTDIR ? kNoLongerExists : "cannot be read";
    if (!S_ISDIR(status.st_mode)) return kReachedThroughLink;
    const bool sameTimes = status.st_ctim.tv_sec == status.st_mtim.tv_sec &&
                           status.st_ctim.tv_nsec == status.st_mtim.tv_nsec;
    return changedSince(status, start) && !sameTimes ? changedText : nullptr;
}

// Checks every folder from the scanned root (the first `rootLength` bytes of
// `path`) down to the one that holds the item at `path`, and for a folder
// item the folder itself. nullptr when each is still the folder the scan
// went through, else the refusal.
const char* foldersOnTheWayRefusal(std::string_view path, size_t rootLength, bool isFolder, uint64_t start) {
    const size_t slash = path.rfind('/');
    const size_t end = isFolder ? path.size() : (slash == std::string_view::npos ? 0 : slash);
    std::string prefix;
    for (size_t i = std::min(rootLength, end); i <= end; ++i) {
        if (i == 0 || (i < end && path[i] != '/')) continue;
        prefix.assign(path.substr(0, i));
        const bool itself = isFolder && i == path.size();
        if (const char* refusal = movedFolderRefusal(prefix, start, itself ? kChangedText : kReachedThroughLink))
            return refusal;
    }
    return nullptr;
}

// Why a folder's status could not be read: one that is gone says so.
const char* unreadableFolderText(int error) {
    return error == ENOENT || error == ENOTDIR ? kNoLongerExists : "cannot be read";
}

// Hands the queue to the removal: files in one batch per run, each folder on
// its own after a check that it is still a real folder.
void flushQueue(std::vector<Queued>& queue, const TrashHost& host, uint64_t start, DeleteTally& tally) {
    std::vector<RemovalItem> files;
    auto flushFiles = [&] {
        removeItemPaths(files, true, host, tally);
        files.clear();
    };
    for (const Queued& entry : queue) {
        // The host may have taken its time over the items before this one:
        // the folders above it are checked again just before it goes.
        if (entry.isFolder) flushFiles();
        if (const char* refusal = folderRefusal(entry.path)) {
            recordDeleteFailure(tally, entry.path, refusal);
            tally.skippedChanged += 1;
            continue;
        }
        if (!entry.isFolder) {
            files.push_back({entry.path, entry.bytes, RemovalItem::Check::Unchanged, entry.state});
            continue;
        }
        const std::string path(entry.path);
        struct stat status {};
        // The folder was a real one when it was accepted: the disk changed.
        if (::fstatat(AT_FDCWD, path.c_str(), &status, AT_SYMLINK_NOFOLLOW) != 0) {
            recordDeleteFailure(tally, entry.path, unreadableFolderText(errno));
            tally.skippedChanged += 1;
            continue;
        }
        if (!S_ISDIR(status.st_mode)) {
            recordDeleteFailure(tally, entry.path, "not a real folder (a link or a file)");
            tally.skippedChanged += 1;
            continue;
        }
        // Read after the folder's own status: a folder exchanged in between
        // shows here, one exchanged later fails the identity at its move.
        if (const char* refusal = foldersOnTheWayRefusal(entry.path, entry.rootLength, true, start)) {
            recordDeleteFailure(tally, entry.path, refusal);
            tally.skippedChanged += 1;
            continue;
        }
        const RemovalItem item{entry.path, entry.bytes, RemovalItem::Check::Identity, FileState::of(status)};
        removeItemPaths(std::span<const RemovalItem>(&item, 1), true, host, tally);
    }
    flushFiles();
    queue.clear();
}

void secondPass(DeleteJob& job, const std::vector<RequestItem>& request, const TrashHost& host,
                const SpaceQueryContext& context, const std::unordered_map<uint64_t, uint64_t>& acceptedBytes,
                const std::vector<IndexRange>& outermost, uint64_t scanStart, DeleteTally& tally,
                std::deque<std::string>& paths) {
    const SpaceView& view = context.view;
    // Whether an accepted folder holds `node` (strictly: other than itself).
    auto heldByAccepted = [&](uint64_t node, bool strict) {
        auto after = std::upper_bound(outermost.begin(), outermost.end(), node,
                                      [](uint64_t value, const IndexRange& range) { return value < range.first; });
        if (after == outermost.begin()) return false;
        const IndexRange& range = *std::prev(after);
        return node < range.end && (!strict || range.first != node);
    };
    std::vector<Queued> queue;
    std::unordered_set<uint64_t> queuedFolders, seenFiles;
    for (const RequestItem& item : request) {
        if (job.cancelRequested()) {
            tally.cancelled = true;
            break;
        }
        job.addDone(1);
        if (!item.isFile) {
            auto folder = acceptedBytes.find(item.id);
            if (folder == acceptedBytes.end() || heldByAccepted(item.id, true) || !queuedFolders.insert(item.id).second)
                continue;
            paths.push_back(spaceDirPath(view, item.id));
            queue.push_back({paths.back(), folder->second, true, {}, rootPathLength(view, item.id)});
        } else {
            if (item.id >= view.fileCount()) {
                recordDeleteFailure(tally, "(unknown file)", "not in these results");
                continue;
            }
            if (!seenFiles.insert(item.id).second) continue;
            const FileRecord file = view.file(item.id);
            if (file.folder < view.nodeCount() && heldByAccepted(file.folder, false)) continue;
            std::string path = spaceFilePath(view, item.id);
            if (context.removed.fileRemoved(item.id)) {
                recordDeleteFailure(tally, path, "already removed");
                continue;
            }
            if (const char* refusal = folderRefusal(path)) {
                recordDeleteFailure(tally, path, refusal);
                tally.skippedChanged += 1;
                continue;
            }
            if (isInProtectedLocation(context.protection, path)) {
                recordDeleteFailure(tally, path, "is in a protected location");
                continue;
            }
            if (path.size() >= kLongPath) {
                recordDeleteFailure(tally, path, "path is too long");
                continue;
            }
            struct stat status {};
            if (::fstatat(AT_FDCWD, path.c_str(), &status, AT_SYMLINK_NOFOLLOW) != 0) {
                recordDeleteFailure(tally, path, "no longer exists");
                tally.skippedChanged += 1;
                continue;
            }
            const uint64_t size = status.st_size < 0 ? 0 : static_cast<uint64_t>(status.st_size);
            if (!S_ISREG(status.st_mode) || size != file.logical || status.st_mtim.tv_sec != file.mtime ||
                changedSince(status, scanStart)) {
                recordDeleteFailure(tally, path, kChangedText);
                tally.skippedChanged += 1;
                continue;
            }
            // The file's own times say nothing of the folders it is reached
            // through: a look-alike made before the scan, its folder
            // exchanged with the scanned one, keeps them. Read after the
            // file's status, so an exchange in between shows here and a
            // later one fails the file's identity at its move.
            const size_t rootLength = rootPathLength(view, file.folder);
            if (const char* refusal = foldersOnTheWayRefusal(path, rootLength, false, scanStart)) {
                recordDeleteFailure(tally, path, refusal);
                tally.skippedChanged += 1;
                continue;
            }
            paths.push_back(std::move(path));
            queue.push_back({paths.back(), (file.flags & kFileHardLinked) ? 0 : file.bytes, false,
                             FileState::of(status), rootLength});
        }
        if (queue.size() >= kRemovalBatch) flushQueue(queue, host, scanStart, tally);
    }
    flushQueue(queue, host, scanStart, tally);
}

const char* trashItems(ResultsHandle& handle, DeleteJob& job, const std::vector<RequestItem>& request,
                       trash_callback callback, void* callbackContext) {
    auto context = requireSpaceView(handle);
    if (!context) return nullptr;
    const SpaceView& view = context->view;
    job.setTotal(request.size());
    DeleteTally tally;
    job.attach(tally);
    std::deque<std::string> paths;  // the queued paths outlive the tally
    std::vector<AcceptedFolder> accepted;

    // First pass: folders.
    std::unordered_set<uint64_t> seen;
    for (const RequestItem& item : request) {
        if (item.isFile) continue;
        if (item.id >= view.nodeCount()) {
            recordDeleteFailure(tally, "(unknown folder)", "not in these results");
            continue;
        }
        if (!seen.insert(item.id).second) continue;
        const NodeRecord node = view.node(item.id);
        std::string path = spaceDirPath(view, item.id);
        if (context->removed.folderRemoved(item.id)) {
            recordDeleteFailure(tally, path, "already removed");
        } else if (node.parent == kNoParent) {
            recordDeleteFailure(tally, path, "is a scanned folder; remove what is inside it instead");
        } else if (const char* refusal = folderRefusal(path)) {
            recordDeleteFailure(tally, path, refusal);
            tally.skippedChanged += 1;
        } else if ((node.flags & kFolderProtectedBelow) != 0 || holdsProtectedLocation(context->protection, path)) {
            recordDeleteFailure(tally, path, "is, or holds, a protected location");
        } else if (path.size() >= kLongPath) {
            recordDeleteFailure(tally, path, "path is too long");
        } else {
            struct stat status {};
            if (::fstatat(AT_FDCWD, path.c_str(), &status, AT_SYMLINK_NOFOLLOW) != 0) {
                recordDeleteFailure(tally, path, unreadableFolderText(errno));
                tally.skippedChanged += 1;
            } else if (!S_ISDIR(status.st_mode)) {
                recordDeleteFailure(tally, path, "not a real folder (a link or a file)");
                tally.skippedChanged += 1;
            } else if (const char* refusal = foldersOnTheWayRefusal(path, rootPathLength(view, item.id), true,
                                                                    scanStart(handle.header))) {
                recordDeleteFailure(tally, path, refusal);
                tally.skippedChanged += 1;
            } else {
                accepted.push_back({item.id, node.subtreeEnd, context->live(item.id, node).bytes()});
            }
        }
    }
    std::sort(accepted.begin(), accepted.end(),
              [](const AcceptedFolder& a, const AcceptedFolder& b) { return a.node < b.node; });
    std::unordered_map<uint64_t, uint64_t> acceptedBytes;
    for (const AcceptedFolder& folder : accepted) acceptedBytes.emplace(folder.node, folder.liveBytes);
    // Accepted folders not inside another accepted folder: disjoint ranges.
    std::vector<IndexRange> outermost;
    for (const AcceptedFolder& folder : accepted) {
        if (!outermost.empty() && folder.node < outermost.back().end) continue;
        outermost.push_back({folder.node, folder.subtreeEnd});
    }

    // Second pass: every item in request order. Should a damaged record end
    // the call part way, what already went to the Trash is still recorded.
    try {
        const TrashHost host{callback, callbackContext, handle.trashChecked, handle.trashCheckedContext};
        secondPass(job, request, host, *context, acceptedBytes, outermost, scanStart(handle.header), tally, paths);
    } catch (...) {
        if (!tally.removedPaths.empty()) {
            saveRemovedPaths(handle.removed, tally.removedPaths.data(), tally.removedPaths.size());
            releaseDeleteJob(handle);
        }
        throw;
    }
    return job.finish(tally);
}

}  // namespace
}  // namespace kelvaro::engine::space

using namespace kelvaro::engine;
using namespace kelvaro::engine::space;

extern "C" KELVARO_API const char* space_trash_items(kv_results* results, const char* request, trash_callback callback,
                                                     void* context) {
    if (results == nullptr || request == nullptr) return nullptr;
    ResultsHandle& handle = *results;
    // The claim lives here, outside the guarded call (see store/mapping_guard.h).
    DeleteJob job(handle);
    if (!job.claimed()) return nullptr;
    return guardDeleteCall<const char*>(handle, nullptr, [&]() -> const char* {
        std::vector<RequestItem> items;
        try {
            items = parseRequest(request);
        } catch (const InvalidQuery&) {
            setLastError(handle, "item list is not valid JSON");
            return nullptr;
        }
        if (items.size() > kMaxItems) {
            setLastError(handle, "too many items at once (" + std::to_string(items.size()) + "; at most " +
                                     std::to_string(kMaxItems) + ")");
            return nullptr;
        }
        if (callback == nullptr) {
            setLastError(handle, "no Trash callback was provided");
            return nullptr;
        }
        if (!job.begin()) return nullptr;
        return runSpaceQuery(handle, [&] { return trashItems(handle, job, items, callback, context); });
    });
}
