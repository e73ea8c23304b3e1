// space_history: records the open scan in its volume's history file and
// answers with the recorded scans and the folders that grew or shrank since
// the previous scan of the same roots.
#include "store/mapping_guard.h"
#include "core/boundary.h"
#include "json/valid_utf8.h"
#include "queries/history.h"
#include "queries/path_names.h"
#include "queries/space_context.h"
#include "queries/space_rows.h"

#include <algorithm>
#include <fcntl.h>
#include <sys/stat.h>
#include <unordered_map>

namespace kelvaro::engine::space {
namespace {

struct ChangeRow {
    std::string_view path;
    std::optional<uint64_t> before;
    uint64_t now = 0;
    int64_t delta = 0;
};

int64_t clampedDelta(uint64_t now, uint64_t before) {
    const __int128 delta = static_cast<__int128>(now) - static_cast<__int128>(before);
    if (delta > INT64_MAX) return INT64_MAX;
    if (delta < -INT64_MAX) return -INT64_MAX;
    return static_cast<int64_t>(delta);
}

// Finds folders of the open scan by their exact path; paths that an older
// history file kept as repaired text are found through a map of the repaired
// form of the paths that are not UTF-8.
class FolderLookup {
public:
    explicit FolderLookup(const SpaceView& view) : m_view(view) {}

    // A lookup that meets a damaged record finds nothing: the row is still
    // shown, without an id.
    std::optional<uint64_t> find(std::string_view path) {
        std::optional<FoundPath> found;
        try {
            found = findSpacePath(m_view, path);
        } catch (const SpaceQueryFailure&) {
            return std::nullopt;
        }
        if (found) {
            if (!found->isFile) return found->index;
            return std::nullopt;
        }
        if (path.find("\xEF\xBF\xBD") == std::string_view::npos) return std::nullopt;
        if (!m_repairedBuilt) buildRepaired();
        auto it = m_repaired.find(std::string(path));
        if (it == m_repaired.end()) return std::nullopt;
        return it->second;
    }

private:
    void buildRepaired() {
        m_repairedBuilt = true;
        for (uint64_t index = 0; index < m_view.nodeCount(); ++index) {
            std::string path;
            try {
                path = spaceDirPath(m_view, index);
            } catch (const SpaceQueryFailure&) {
                continue;
            }
            if (!isValidUtf8(path)) m_repaired.try_emplace(validUtf8Copy(path), index);
        }
    }

    const SpaceView& m_view;
    bool m_repairedBuilt = false;
    std::unordered_map<std::string, uint64_t> m_repaired;
};

// Whether the previous scan would have recorded a folder of `bytes`: at its
// threshold or above, and, once its list was full, above the smallest folder
// it kept (an equal one may have lost its place to one earlier in the tree).
bool wouldHaveBeenRecorded(const HistoryEntry& previous, uint64_t bytes) {
    if (bytes < recordingThreshold(previous.bytes)) return false;
    if (previous.folders.size() < kHistoryFolders) return true;
    uint64_t least = UINT64_MAX;
    for (const RecordedFolder& folder : previous.folders) least = std::min(least, folder.bytes);
    return bytes > least;
}

// Whether the folder at `path` came into being after a scan stamped `millis`,
// by the birth time the file system keeps; false when it cannot tell. The
// stamp is kept in whole seconds: that scan may have run at any moment of its
// second, so only a folder born once that second is over is surely newer.
bool bornAfter(const std::string& path, int64_t millis) {
    struct statx status {};
    if (::statx(AT_FDCWD, path.c_str(), AT_SYMLINK_NOFOLLOW, STATX_TYPE | STATX_BTIME, &status) != 0) return false;
    if ((status.stx_mask & STATX_BTIME) == 0 || !S_ISDIR(status.stx_mode)) return false;
    const int64_t second = millis / 1000 - (millis % 1000 < 0 ? 1 : 0);
    return int64_t(status.stx_btime.tv_sec) > second;
}

// A folder the previous scan did not record grew from nothing only when it
// was not there then. At its present size that scan would have recorded it,
// so it was then absent or smaller than that scan kept. Smaller than that, it
// may have been there just as large and gone unrecorded: a folder that
// crossed the threshold without changing, when the scanned total moved, is
// no growth. Such a folder counts as new only when the disk says it was made
// after the previous scan.
bool grewFromNothing(const HistoryEntry& previous, const RecordedFolder& now) {
    return wouldHaveBeenRecorded(previous, now.bytes) || bornAfter(now.path, previous.generatedAt);
}

const char* historyAnswer(const SpaceQueryContext& context, std::string_view folder) {
    ResultsHandle& handle = context.handle;
    const SpaceView& view = context.view;
    const int64_t generatedAt = secondsToMillis(static_cast<int64_t>(handle.header.generatedAt));
    HistoryRecord record = recordSpaceHistory(view, handle.roots, generatedAt, folder);
    const std::vector<std::string>& roots = record.current.roots;

    const HistoryEntry* previous = nullptr;
    for (const HistoryEntry& entry : record.entries)
        if (entry.generatedAt < generatedAt && sameRoots(entry.roots, roots)) previous = &entry;

    FolderLookup lookup(view);
    std::vector<ChangeRow> rows;
    if (previous) {
        std::unordered_map<std::string_view, uint64_t> before;
        for (const RecordedFolder& folder_ : previous->folders) before[folder_.path] = folder_.bytes;
        std::unordered_map<std::string_view, bool> current;
        for (const RecordedFolder& now : record.current.folders) {
            current[now.path] = true;
            ChangeRow row{now.path, std::nullopt, now.bytes, 0};
            if (auto it = before.find(now.path); it != before.end()) row.before = it->second;
            else if (!grewFromNothing(*previous, now)) continue;
            row.delta = clampedDelta(now.bytes, row.before.value_or(0));
            if (row.delta != 0) rows.push_back(row);
        }
        for (const RecordedFolder& old : previous->folders) {
            if (current.count(old.path)) continue;
            current[old.path] = true;  // a path listed twice counts once
            ChangeRow row{old.path, before[old.path], 0, 0};
            // A folder still in the scan but below the recording threshold
            // keeps its size from the scan instead of reading as gone.
            if (auto index = lookup.find(old.path)) row.now = view.node(*index).totals.bytes();
            row.delta = clampedDelta(row.now, *row.before);
            if (row.delta != 0) rows.push_back(row);
        }
        std::sort(rows.begin(), rows.end(), [](const ChangeRow& a, const ChangeRow& b) {
            return a.delta > b.delta || (a.delta == b.delta && a.path < b.path);
        });
    }

    json::Writer writer(handle.answer);
    auto writeRow = [&](const ChangeRow& row) {
        writer.beginObject();
        writePathMember(writer, "path", row.path);
        writer.key("id");
        if (auto index = lookup.find(row.path)) writer.number(*index);
        else writer.null();
        writer.key("before");
        if (row.before) writer.number(*row.before);
        else writer.null();
        writer.key("now");
        writer.number(row.now);
        writer.key("delta");
        writer.signedNumber(row.delta);
        writer.endObject();
    };
    writer.beginObject();
    writePathMember(writer, "mount", record.mount);
    writer.key("current");
    writer.signedNumber(generatedAt);
    writer.key("previous");
    if (previous) writer.signedNumber(previous->generatedAt);
    else writer.null();
    writer.key("entries");
    writer.beginArray();
    for (const HistoryEntry& entry : record.entries) {
        writeEntryStart(writer, entry);
        writer.key("used");
        writer.number(saturatingSub(entry.total, entry.free));
        writer.key("bytes");
        writer.number(entry.bytes);
        writer.key("files");
        writer.number(entry.files);
        writer.key("same_roots");
        writer.boolean(sameRoots(entry.roots, roots));
        writer.endObject();
    }
    writer.endArray();
    writer.key("growth");
    writer.beginArray();
    for (size_t i = 0; i < rows.size() && i < 30 && rows[i].delta >= 1; ++i) writeRow(rows[i]);
    writer.endArray();
    writer.key("shrink");
    writer.beginArray();
    for (size_t shown = 0; shown < 15 && shown < rows.size() && rows[rows.size() - 1 - shown].delta < 0; ++shown)
        writeRow(rows[rows.size() - 1 - shown]);
    writer.endArray();
    writer.endObject();
    return handle.answer.c_str();
}

}  // namespace
}  // namespace kelvaro::engine::space

using namespace kelvaro::engine;
using namespace kelvaro::engine::space;

extern "C" KELVARO_API const char* space_history(kv_results* results, const char* history_folder) {
    if (results == nullptr || history_folder == nullptr) return nullptr;
    ResultsHandle& handle = *results;
    return guardResultsCall<const char*>(handle, nullptr, [&]() -> const char* {
        handle.beginCall();
        const std::string_view folder(history_folder);
        if (folder.empty() || folder.front() != '/') {
            try {
                std::string text = "history folder \"";
                text += quotedInput(folder);
                text += "\" is not an absolute path";
                setLastError(handle, text);
            } catch (...) {
                handle.lastError.reset();
            }
            return nullptr;
        }
        auto context = requireSpaceView(handle);
        if (!context) return nullptr;
        return runSpaceQuery(handle, [&] { return historyAnswer(*context, folder); });
    });
}
