#include "store/removed_paths.h"

#include "platform/file_replace.h"
#include "store/file_io.h"
#include "store/results_handle.h"
#include "store/side_json.h"

#include <cerrno>
#include <new>
#include <unistd.h>

namespace kelvaro::engine {

namespace {

constexpr uint64_t kMaxRemovedFileBytes = 64ull << 20;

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

}  // namespace

std::string removedPathsJson(const RemovedPaths& record) {
    std::string out = record.overflowed ? "{\"overflowed\":true,\"paths_b64\":["
                                        : "{\"overflowed\":false,\"paths_b64\":[";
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

void loadRemovedPaths(RemovedPaths& record, std::string_view resultsPath, bool fresh) {
    record.filePath = sideFilePath(resultsPath, "removed.json");
    record.paths.clear();
    record.overflowed = false;
    record.writeFailed = false;
    record.writeRefused = false;
    ++record.generation;
    if (fresh) {
        // A new scan: whatever an earlier scan under this name removed must
        // not hide files of this one on a later reopen.
        if (::unlink(record.filePath->c_str()) != 0 && errno != ENOENT) writeRecord(record);
        return;
    }
    const std::optional<std::string> text = readSmallFile(*record.filePath, kMaxRemovedFileBytes);
    if (!text) return;
    const std::optional<RemovedDocument> doc = parseRemovedDocument(*text);
    if (!doc) return;
    record.overflowed = doc->overflowed;
    if (record.overflowed) return;
    try {
        for (const std::string& encoded : doc->pathsB64) {
            std::optional<std::string> path = base64Decode(encoded);
            if (path) record.paths.insert(std::move(*path));
        }
    } catch (const std::bad_alloc&) {
        // Keep what was added so far.
    }
}

bool saveRemovedPaths(RemovedPaths& record, const std::string_view* paths, size_t count) {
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
