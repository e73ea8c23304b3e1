// space_suggestions: build output, caches, unfinished downloads and stale
// large files, found in one pre-order pass over the recorded tree.
#include "store/mapping_guard.h"
#include "core/boundary.h"
#include "protection/folder_recognition.h"
#include "queries/space_rows.h"

#include <array>
#include <ctime>

namespace kelvaro::engine::space {
namespace {

// Error text recorded on the handle when the query is not valid JSON or any member fails to read;
// the call then returns null.
constexpr std::string_view kSuggestionQueryText = "suggestion query is not valid JSON";
// Each kind's "key" in the answer, indexed by Kind, so the order here must match the enum.
constexpr std::array<std::string_view, 4> kKindNames = {"build_output", "caches", "partial_downloads",
                                                        "stale_large_files"};
// Lower-case endings compared against the case-folded tail of a name; a name must be strictly
// longer than an ending, so a file named only ".part" does not match.
constexpr std::array<std::string_view, 6> kDownloadEndings = {".incomplete", ".part",       ".partial",
                                                              ".crdownload", ".opdownload", ".!qb"};
// Indexes kKindNames, m_lists and m_tallies alike; write emits the kinds in this order, 0 to 3.
enum Kind : size_t { BuildOutput, Caches, PartialDownloads, StaleLargeFiles };

// Members absent from the query JSON keep these defaults; limit is later capped at 200 and a
// staleDays of 0 turns the stale test off.
struct SuggestionQuery {
    std::optional<uint64_t> node;
    std::optional<std::string> path;
    uint64_t limit = 50;
    uint64_t staleDays = 365;
    uint64_t staleMinBytes = 104857600;
    // Seconds used instead of the clock when present; an explicit null in the query clears it
    // again.
    std::optional<int64_t> now;
};

// Counts every item offered to a kind, while the kind's list keeps only the largest few, so count
// and bytes can exceed what the items array shows.
struct KindTally {
    uint64_t count = 0;
    uint64_t bytes = 0;
};

// Case-insensitive for ASCII only: "Movie.PART" folds its tail ".PART" to ".part" and matches,
// while "x.Crdownload" also matches through folding.
bool isDownloadName(std::string_view name) {
    for (std::string_view ending : kDownloadEndings) {
        if (name.size() <= ending.size()) continue;
        std::string_view tail = name.substr(name.size() - ending.size());
        bool same = true;
        for (size_t i = 0; i < tail.size() && same; ++i) {
            char c = tail[i];
            if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
            same = c == ending[i];
        }
        if (same) return true;
    }
    return false;
}

// run must come before write: write only reads the tallies and lists that run fills, and the pass
// holds the context and query by reference, so both must outlive it.
class SuggestionPass {
public:
    SuggestionPass(const SpaceQueryContext& context, uint64_t capacity, const SuggestionQuery& query, int64_t cutoff)
        : m_context(context),
          m_query(query),
          m_cutoff(cutoff),
          m_lists{LargestList(capacity), LargestList(capacity), LargestList(capacity), LargestList(capacity)} {}

    // Walks indices in pre-order from the target (or 0 for the whole scan) up to its subtree end;
    // a folder's descendants occupy index..subtreeEnd, so jumping to subtreeEnd skips a whole
    // subtree.
    void run(SpaceTarget target) {
        const SpaceView& view = m_context.view;
        uint64_t index = target ? *target : 0;
        const uint64_t end = target ? nodeAt(view, *target).subtreeEnd : view.nodeCount();
        while (index < end) {
            const NodeRecord node = view.node(index);
            if (m_context.removed.folderRemoved(index)) {
                // std::max ensures progress even if subtreeEnd does not exceed index.
                index = std::max<uint64_t>(node.subtreeEnd, index + 1);
                continue;
            }
            // The target itself and top-level folders are never classified as a whole, so aiming
            // the query at a build folder tests its files instead of offering the folder.
            const bool wholeTested = !(target && index == *target) && node.parent != kNoParent;
            if (wholeTested) {
                const RecordedKind kind = recognizeRecordedFolder(view, index);
                if (kind == RecordedKind::BuildOutput) {
                    // The build folder is offered whole and its subtree skipped, so nothing inside
                    // it is offered again under another kind.
                    offerFolder(index, node, BuildOutput);
                    index = std::max<uint64_t>(node.subtreeEnd, index + 1);
                    continue;
                }
                if (kind == RecordedKind::CacheRoot) {
                    // Under a cache root the child folders and non-empty direct files are offered
                    // separately, not the root; its subtree is then skipped, so cache contents are
                    // never tested as downloads or stale files.
                    forEachChildFolder(view, index, [&](uint64_t child, const NodeRecord& childNode) {
                        offerFolder(child, childNode, Caches);
                    });
                    for (uint64_t file = node.firstFile; file < node.firstFile + node.directFiles; ++file) {
                        if (m_context.removed.fileRemoved(file)) continue;
                        if (fileAt(view, file).bytes > 0) offerFile(file, Caches);
                    }
                    index = std::max<uint64_t>(node.subtreeEnd, index + 1);
                    continue;
                }
            }
            // Any other folder tests only its direct files; ++index then steps into its first
            // child, which follows it in pre-order.
            testFiles(node);
            ++index;
        }
    }

    void write(json::Writer& writer) {
        writer.beginObject();
        writer.key("stale_days");
        writer.number(m_query.staleDays);
        writer.key("stale_min_bytes");
        writer.number(m_query.staleMinBytes);
        writer.key("kinds");
        writer.beginArray();
        for (size_t kind = 0; kind < 4; ++kind) {
            writer.beginObject();
            writer.key("key");
            writer.string(kKindNames[kind]);
            writer.key("count");
            writer.number(m_tallies[kind].count);
            writer.key("bytes");
            writer.number(m_tallies[kind].bytes);
            writer.key("items");
            writer.beginArray();
            for (const LargestItem& item : m_lists[kind].sorted()) {
                // Ids encode the source: 2 × index for a folder, 2 × index + 1 for a file, so id 9
                // is file 4 and id 8 is folder 4.
                if (item.id % 2 == 0) {
                    const uint64_t index = item.id / 2;
                    const NodeRecord node = nodeAt(m_context.view, index);
                    // Folder rows use live totals and a default NestingRequest, whose enabled flag
                    // is false, so no child rows are nested here.
                    writeFolderRow(m_context, writer, index, node, m_context.live(index, node), NestingRequest{});
                } else {
                    writeFileRow(m_context, writer, item.id / 2);
                }
            }
            writer.endArray();
            writer.endObject();
        }
        writer.endArray();
        writer.endObject();
    }

private:
    // A name with a download ending is offered only as a partial download, and only at 1048576
    // bytes or more; it never falls through to the stale test.
    void testFiles(const NodeRecord& node) {
        const SpaceView& view = m_context.view;
        for (uint64_t index = node.firstFile; index < node.firstFile + node.directFiles; ++index) {
            if (m_context.removed.fileRemoved(index)) continue;
            const FileRecord file = fileAt(view, index);
            if (isDownloadName(fileName(view, file))) {
                if (file.bytes >= 1048576) offerFile(index, PartialDownloads);
                continue;
            }
            // Type codes above 6 are read as 6, as fileTypeName does.
            const uint8_t type = file.type > 6 ? 6 : file.type;
            // Stale needs the test on, a known mtime older than the cutoff, a type other than
            // media, documents or system, and at least staleMinBytes; the bytes > 0 check still
            // excludes empty files when staleMinBytes is 0.
            if (m_query.staleDays != 0 && file.mtime > 0 && file.mtime < m_cutoff && type != Media &&
                type != Documents && type != System && file.bytes >= m_query.staleMinBytes && file.bytes > 0)
                offerFile(index, StaleLargeFiles);
        }
    }

    // Ranks and tallies a folder by its live bytes; removed folders, folders with no live bytes,
    // folders flagged as holding protected items below, and folders whose path holds a protected
    // location are skipped.
    void offerFolder(uint64_t index, const NodeRecord& node, Kind kind) {
        if (m_context.removed.folderRemoved(index)) return;
        const uint64_t bytes = m_context.live(index, node).bytes();
        if (bytes == 0 || (node.flags & kFolderProtectedBelow) != 0) return;
        if (holdsProtectedLocation(m_context.protection, spaceDirPath(m_context.view, index))) return;
        m_tallies[kind].count += 1;
        // Saturating, so a tally stops at the maximum instead of wrapping.
        m_tallies[kind].bytes = saturatingAdd(m_tallies[kind].bytes, bytes);
        m_lists[kind].offer(bytes, 2 * index);
    }

    // Callers have already skipped removed files; only the protected-location test is made here,
    // and the stored file bytes rank the item.
    void offerFile(uint64_t index, Kind kind) {
        if (isInProtectedLocation(m_context.protection, spaceFilePath(m_context.view, index))) return;
        const uint64_t bytes = m_context.view.file(index).bytes;
        m_tallies[kind].count += 1;
        m_tallies[kind].bytes = saturatingAdd(m_tallies[kind].bytes, bytes);
        m_lists[kind].offer(bytes, 2 * index + 1);
    }

    const SpaceQueryContext& m_context;
    const SuggestionQuery& m_query;
    int64_t m_cutoff;
    std::array<LargestList, 4> m_lists;
    std::array<KindTally, 4> m_tallies{};
};

// Builds the whole answer into context.handle.answer and returns a pointer to that string's
// characters.
const char* suggestionsAnswer(const SpaceQueryContext& context, const SuggestionQuery& query) {
    const SpaceTarget target = resolveSpaceTarget(context, query.node, query.path);
    const int64_t now = query.now ? *query.now : static_cast<int64_t>(std::time(nullptr));
    int64_t cutoff;
    // cutoff = now − staleDays × 86400, in 128 bits because staleDays may reach UINT32_MAX; with
    // now 1,000,000,000 and 365 days the cutoff is 968,464,000, and below-range results clamp to
    // INT64_MIN.
    const __int128 wide = static_cast<__int128>(now) - static_cast<__int128>(query.staleDays) * 86400;
    cutoff = wide < INT64_MIN ? INT64_MIN : static_cast<int64_t>(wide);
    // Each kind's list keeps at most 200 items whatever limit asks for.
    SuggestionPass pass(context, std::min<uint64_t>(query.limit, 200), query, cutoff);
    pass.run(target);
    json::Writer writer(context.handle.answer);
    pass.write(writer);
    return context.handle.answer.c_str();
}

}  // namespace
}  // namespace kelvaro::engine::space

using namespace kelvaro::engine;
using namespace kelvaro::engine::space;

extern "C" KELVARO_API const char* space_suggestions(kv_results* results, const char* query) {
    // Null arguments return null before the handle is touched, so no error text is set.
    if (results == nullptr || query == nullptr) return nullptr;
    ResultsHandle& handle = *results;
    return guardResultsCall<const char*>(handle, nullptr, [&]() -> const char* {
        handle.beginCall();
        SuggestionQuery q;
        try {
            std::optional<JsonValue> storage;
            const JsonValue& object = parseQueryObject(query, storage);
            // Unknown keys are ignored, and a repeated key overwrites the earlier value.
            for (const auto& [key, v] : object.members) {
                if (key == "node") q.node = readOptionalNode(v);
                else if (key == "path") q.path = readOptionalPath(v);
                else if (key == "limit") q.limit = readU64(v);
                else if (key == "stale_days") q.staleDays = readBounded(v, UINT32_MAX);
                else if (key == "stale_min_bytes") q.staleMinBytes = readU64(v);
                else if (key == "now") {
                    if (v.isNull()) q.now.reset();
                    else q.now = readSigned(v);
                }
            }
        } catch (const InvalidQuery&) {
            setLastError(handle, kSuggestionQueryText);
            return nullptr;
        }
        // The view is required only after parsing, so a malformed query reports the query error
        // even when no scan is loaded.
        auto context = requireSpaceView(handle);
        if (!context) return nullptr;
        return runSpaceQuery(handle, [&] { return suggestionsAnswer(*context, q); });
    });
}
