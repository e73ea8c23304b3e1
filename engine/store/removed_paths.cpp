#include "store/removed_paths.h"

#include "platform/file_replace.h"
#include "store/file_io.h"
#include "store/lock_file.h"
#include "store/results_handle.h"
#include "store/side_json.h"

#include <cerrno>
#include <new>
#include <optional>
#include <unistd.h>
#include <vector>

namespace kelvaro::engine {

namespace {

constexpr uint64_t kMaxRemovedFileBytes = 64ull << 20;

std::string hexOf(const ScanId& id) {
    static constexpr char kDigits[] = "0123456789abcdef";
    if (!hasScanId(id)) return {};
    std::string out;
    for (uint8_t b : id) {
        out.push_back(kDigits[b >> 4]);
        out.push_back(kDigits[b & 15]);
    }
    return out;
}

// The exclusive lock on the side file's lock file, held for one read, merge
// and write, and waited for (another handle holds it only that long). Where
// no lock can be had (a folder that takes no lock file, or a link, FIFO,
// device or folder in its place, which is left alone) the update goes ahead
// unlocked: the write replaces only a regular file all the same.
class RecordLock {
public:
    explicit RecordLock(const std::string& path) {
        if (!path.empty()) m_lock.emplace(path, LockFile::Wait::Yes);
    }

private:
    std::optional<LockFile> m_lock;
};

bool writeRecord(RemovedPaths& record) {
    if (!record.filePath) return true;
    ReplaceOutcome outcome = ReplaceOutcome::Failed;
    try {
        outcome = replaceFile(*record.filePath, removedPathsJson(record));
    } catch (const std::bad_alloc&) {
        outcome = ReplaceOutcome::Failed;
    }
    record.writeFailed = outcome != ReplaceOutcome::Written;
    record.writeRefused = outcome == ReplaceOutcome::NotRegular;
    return !record.writeFailed;
}

enum class OnDisk : uint8_t { Absent, Ours, Foreign };

// Adds what the side file holds to `record` when it belongs to these results.
OnDisk mergeSideFile(RemovedPaths& record) {
    const std::optional<std::string> text = readSmallFile(*record.filePath, kMaxRemovedFileBytes);
    if (!text) return OnDisk::Absent;
    const std::optional<RemovedDocument> doc = parseRemovedDocument(*text);
    if (!doc) return OnDisk::Absent;
    if (doc->resultsId != record.resultsId) return OnDisk::Foreign;
    if (doc->overflowed) record.overflowed = true;
    if (record.overflowed) {
        record.paths.clear();
        return OnDisk::Ours;
    }
    try {
        for (const std::string& encoded : doc->pathsB64) {
            std::optional<std::string> path = base64Decode(encoded);
            if (!path) continue;
            if (record.paths.size() >= record.limit && record.paths.find(*path) == record.paths.end()) {
                record.overflowed = true;
                record.paths.clear();
                break;
            }
            record.paths.insert(std::move(*path));
        }
    } catch (const std::bad_alloc&) {
        // Keep what was added so far.
    }
    return OnDisk::Ours;
}

}  // namespace

std::string removedPathsJson(const RemovedPaths& record) {
    std::string out = "{";
    if (!record.resultsId.empty()) out += "\"results_id\":\"" + record.resultsId + "\",";
    out += record.overflowed ? "\"overflowed\":true,\"paths_b64\":[" : "\"overflowed\":false,\"paths_b64\":[";
    bool first = true;
    for (const std::string& path : record.paths) {
        if (!first) out.push_back(',');
        first = false;
        out.push_back('"');
        out += base64Encode(path);
        out.push_back('"');
    }
    out += "]}";
    return out;
}

void loadRemovedPaths(RemovedPaths& record, std::string_view resultsPath, const ScanId& scanId, bool fresh) {
    record.filePath = sideFilePath(resultsPath, "removed.json");
    record.lockPath = sideFilePath(resultsPath, "removed.lock");
    record.journalPath = sideFilePath(resultsPath, "removed.journal");
    record.resultsId = hexOf(scanId);
    record.paths.clear();
    record.overflowed = false;
    record.writeFailed = false;
    record.writeRefused = false;
    ++record.generation;
    // Reads need no lock: every write replaces the file whole, by a rename.
    if (fresh) {
        // A new scan: whatever an earlier scan under this name removed must
        // not hide files of this one on a later reopen.
        if (::unlink(record.filePath->c_str()) != 0 && errno != ENOENT) writeRecord(record);
        ::unlink(record.journalPath.c_str());
        return;
    }
    // A record of other results under this name hides nothing here; it is
    // replaced so that a later reopen does not read it either (unless a
    // handle of these results wrote its own in between).
    if (mergeSideFile(record) == OnDisk::Foreign) {
        RecordLock lock(record.lockPath);
        if (mergeSideFile(record) == OnDisk::Foreign) writeRecord(record);
    }
}

void addRemovedPath(RemovedPaths& record, std::string_view path) {
    ++record.generation;
    if (record.overflowed) return;
    try {
        if (record.paths.size() >= record.limit && record.paths.find(std::string(path)) == record.paths.end()) {
            markRemovedOverflowed(record);
            return;
        }
        record.paths.emplace(path);
    } catch (const std::bad_alloc&) {
        markRemovedOverflowed(record);
    }
}

void markRemovedOverflowed(RemovedPaths& record) {
    record.overflowed = true;
    record.paths.clear();
    ++record.generation;
}

void applyLeftJournal(RemovedPaths& record, const LeftJournal& left) {
    if (left.state == LeftJournal::State::Unreadable) markRemovedOverflowed(record);
    for (const std::string& path : left.gone) addRemovedPath(record, path);
}

bool settleLeftJournal(RemovedPaths& record, const LeftJournal& left) {
    if (left.state == LeftJournal::State::None) return false;
    if (left.state == LeftJournal::State::Unreadable) markRemovedOverflowed(record);
    const std::vector<std::string_view> views(left.gone.begin(), left.gone.end());
    saveRemovedPaths(record, views.data(), views.size());
    if (!record.writeFailed) ::unlink(record.journalPath.c_str());
    return true;
}

bool saveRemovedPaths(RemovedPaths& record, const std::string_view* paths, size_t count) {
    RecordLock lock(record.filePath ? record.lockPath : std::string());
    if (record.filePath) mergeSideFile(record);
    try {
        for (size_t i = 0; i < count && !record.overflowed; ++i) {
            if (record.paths.size() >= record.limit) {
                record.overflowed = true;
                record.paths.clear();
                break;
            }
            record.paths.emplace(paths[i]);
        }
    } catch (const std::bad_alloc&) {
        record.overflowed = true;
        record.paths.clear();
    }
    ++record.generation;
    writeRecord(record);
    return !record.needsRescan();
}

}  // namespace kelvaro::engine
