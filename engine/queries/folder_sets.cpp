// set_query, identical_set_detail and overlap_query: identical folder sets
// and overlapping folder pairs, page by page.
#include "duplicates/folder_records.h"
#include "json/json_writer.h"
#include "kelvaro/engine.h"
#include "platform/folder_names.h"
#include "queries/path_names.h"
#include "queries/results_access.h"

#include <algorithm>

namespace kelvaro::engine {
namespace {

// A page never holds more than 200 rows, whatever limit is asked: a limit of 1000 gives 200.
constexpr uint64_t kMaxPageRows = 200;
// A set row lists at most 8 folders under "dirs", while its "count" still gives every live folder.
constexpr size_t kMaxSetDirs = 8;

struct FolderQuery {
    uint64_t offset = 0;
    uint64_t limit = 50;
    // The numbers follow the order of the names given to readEnum below.
    uint32_t sort = 0;  // reclaim 0, size 1, count 2
    FilterSpec filters;
};

FolderQuery parseFolderQuery(const char* text) {
    const JsonValue q = parseQueryObject(text);
    FolderQuery out;
    if (const auto* v = q.find("offset")) out.offset = readU64(*v);
    if (const auto* v = q.find("limit")) out.limit = readU64(*v);
    if (const auto* v = q.find("sort")) out.sort = readEnum(*v, {"reclaim", "size", "count"});
    out.filters = parseFilters(q.find("filters"));
    return out;
}

// The deepest folder that holds the parents of all folders.
std::string commonParent(std::span<const LiveFolder> folders) {
    // The parent of each folder narrows the common prefix, cut back one component at a time until
    // the parent lies in it. For "/a/b/x" and "/a/c/y" the parents "/a/b" and "/a/c" leave "/a".
    // Folders whose path has no "/" are skipped.
    std::optional<std::string_view> common;
    for (const auto& f : folders) {
        const size_t slash = f.path.rfind('/');
        if (slash == std::string_view::npos) continue;
        const std::string_view parent = slash == 0 ? f.path.substr(0, 1) : f.path.substr(0, slash);
        if (!common) {
            common = parent;
            continue;
        }
        while (!liesIn(parent, *common)) {
            const size_t cut = common->rfind('/');
            // Once no component is left to cut, the common parent falls back to "/", whatever its
            // first byte was.
            if (cut == std::string_view::npos || cut == 0) {
                common = common->substr(0, std::min<size_t>(1, common->size()));
                if (*common != "/") common = std::string_view("/");
                break;
            }
            *common = common->substr(0, cut);
        }
    }
    // When no folder had a "/", there is no common parent and the member is an empty path.
    return common ? std::string(*common) : std::string();
}

// With `linked`, the folder's "linked_bytes" too: what of it stays on the
// disk when it goes, its files that keep a name outside it (hard links).
// Only a set's detail asks, as it reads each folder's tree.
void writeFolder(json::Writer& w, ProtectionSettings& protection, const LiveFolder& f, bool linked = false) {
    w.beginObject();
    writePathMember(w, "path", f.path);
    w.key("newest_mtime");
    w.signedNumber(toMillis(f.newestMtime));
    w.key("skipped_entries");
    w.number(f.skippedEntries);
    w.key("locked");
    w.boolean(holdsProtectedLocation(protection, f.path));
    if (linked) {
        w.key("linked_bytes");
        w.number(bytesNamedElsewhere(std::string(f.path)));
    }
    w.endObject();
}

// The side's paths are stored as pool references and are turned back into bytes through the
// handle.
void writeSide(json::Writer& w, const ResultsHandle& h, ProtectionSettings& protection, const PairSideRecord& side) {
    const std::string_view path = poolPath(h, side.path);
    w.beginObject();
    writePathMember(w, "path", path);
    w.key("locked");
    w.boolean(holdsProtectedLocation(protection, path));
    const std::pair<const char*, uint64_t> before[] = {{"files", side.files}, {"bytes", side.bytes}};
    for (const auto& [k, v] : before) {
        w.key(k);
        w.number(v);
    }
    w.key("newest_mtime");
    w.signedNumber(toMillis(side.newestMtime));
    w.key("skipped_entries");
    w.number(side.skippedEntries);
    w.key("complete");
    w.boolean(side.complete);
    const std::pair<const char*, uint64_t> after[] = {{"identical_copies", side.identicalCopies},
                                                      {"shared_files", side.sharedFiles},
                                                      {"shared_bytes", side.sharedBytes},
                                                      {"only_count", side.onlyCount}};
    for (const auto& [k, v] : after) {
        w.key(k);
        w.number(v);
    }
    std::vector<std::string_view> only;
    // The "only" array holds the onlyStored paths that start at firstOnly in the handle's list,
    // while "only_count" comes from its own field.
    for (uint32_t k = 0; k < side.onlyStored; ++k) {
        PoolRef ref;
        // A reference that the handle cannot resolve ends the query as corrupt results.
        if (!h.onlyPath(side.firstOnly + k, ref)) throwCorrupt();
        only.push_back(poolPath(h, ref));
    }
    writePathArrayMember(w, "only", std::span<const std::string_view>(only));
    w.endObject();
}

}  // namespace
}  // namespace kelvaro::engine

using namespace kelvaro::engine;

// A null handle or query returns nullptr and leaves the handle untouched.
extern "C" KELVARO_API const char* set_query(kv_results* results, const char* query) {
    if (results == nullptr || query == nullptr) return nullptr;
    ResultsHandle& h = *results;
    return runQuery(h, "set query is not valid JSON", [&] {
        const FolderQuery q = parseFolderQuery(query);
        const uint64_t want = std::min(q.limit, kMaxPageRows);
        std::vector<LiveFolder> live;
        // What a set frees depends on its removed and protected copies as
        // they stand, so even the reclaim order is worked out afresh.
        ProtectionSettings protection = protectionSettings(h);
        std::vector<std::pair<uint64_t, uint64_t>> entries;  // (key, set)
        // The first pass keys every set that passes the filters and sorts them all, because a page
        // in the middle needs the full order. Only the rows of the page are written in the second
        // pass.
        for (uint64_t i = 0; i < h.tableCount(kTableSets); ++i) {
            const SetRecord set = readSet(h, i);
            listSetFolders(h, set, live);
            if (!setMatchesFilters(q.filters, set, live)) continue;
            // Sort 1 keys by the set's bytes and sort 2 by its live folder count; anything else
            // keys by what removing it would reclaim under the current protection.
            const uint64_t key = q.sort == 1   ? set.bytes
                                 : q.sort == 2 ? live.size()
                                               : setReclaimable(set, live, protection);
            entries.emplace_back(key, i);
        }
        // The stable sort puts the largest key first and keeps sets with equal keys in table
        // order, so pages stay consistent from one call to the next.
        std::stable_sort(entries.begin(), entries.end(),
                         [](const auto& a, const auto& b) { return a.first > b.first; });
        const uint64_t total = entries.size();
        // An offset past the end gives an empty page. With 120 sets, offset 100 and limit 50, the
        // page holds rows 100 to 119.
        const uint64_t start = std::min(q.offset, total);
        const uint64_t end = std::min(saturatingAdd(start, want), total);
        std::vector<uint64_t> rows;
        for (uint64_t r = start; r < end; ++r) rows.push_back(entries[r].second);

        json::Writer w(h.answer);
        w.beginObject();
        w.key("rows");
        w.beginArray();
        for (uint64_t index : rows) {
            // The set and its folders are read again because the first pass reused `live` for
            // every set.
            const SetRecord set = readSet(h, index);
            listSetFolders(h, set, live);
            w.beginObject();
            w.key("index");
            w.number(index);
            w.key("digest");
            w.digest(set.digest);
            w.key("count");
            w.number(live.size());
            writePathMember(w, "common_parent", commonParent(live));
            w.key("file_count");
            w.number(set.files);
            w.key("bytes");
            w.number(set.bytes);
            w.key("reclaimable");
            w.number(setReclaimable(set, live, protection));
            w.key("dirs");
            w.beginArray();
            for (size_t k = 0; k < std::min(live.size(), kMaxSetDirs); ++k) writeFolder(w, protection, live[k]);
            w.endArray();
            w.endObject();
        }
        w.endArray();
        w.key("total");
        w.number(total);
        w.key("offset");
        // The offset is echoed as it was asked, even when it lies past the total.
        w.number(q.offset);
        w.endObject();
    });
}

extern "C" KELVARO_API const char* identical_set_detail(kv_results* results, uint64_t index) {
    if (results == nullptr) return nullptr;
    ResultsHandle& h = *results;
    // An index past the last set (every index, when the scan found none) names no set.
    return runQuery(h, "there is no identical folder set with that index", [&] {
        if (index >= h.tableCount(kTableSets)) throw InvalidQuery{};
        const SetRecord set = readSet(h, index);
        std::vector<LiveFolder> live;
        listSetFolders(h, set, live);
        ProtectionSettings protection = protectionSettings(h);
        json::Writer w(h.answer);
        w.beginArray();
        // Only this detail asks for linked bytes, which cost a look at each folder's tree.
        for (const auto& f : live) writeFolder(w, protection, f, true);
        w.endArray();
    });
}

extern "C" KELVARO_API const char* overlap_query(kv_results* results, const char* query) {
    if (results == nullptr || query == nullptr) return nullptr;
    ResultsHandle& h = *results;
    return runQuery(h, "overlap query is not valid JSON", [&] {
        const FolderQuery q = parseFolderQuery(query);
        const uint64_t want = std::min(q.limit, kMaxPageRows);
        std::vector<uint64_t> rows;
        uint64_t total = 0;
        // A single pass in table order counts every matching pair for the total but keeps the
        // index only of those that fall on the page. With offset 10 and limit 5, matches 10 to 14
        // are kept.
        for (uint64_t i = 0; i < h.tableCount(kTablePairs); ++i) {
            const PairRecord pair = readPair(h, i);
            if (!overlapPairMatches(h, q.filters, pair)) continue;
            if (total >= q.offset && rows.size() < want) rows.push_back(i);
            ++total;
        }
        // Protection is read once and only for the rows written, since it plays no part in which
        // pairs match.
        ProtectionSettings protection = protectionSettings(h);
        json::Writer w(h.answer);
        w.beginObject();
        w.key("rows");
        w.beginArray();
        for (uint64_t index : rows) {
            const PairRecord pair = readPair(h, index);
            w.beginObject();
            w.key("relation");
            w.string(overlapRelationName(OverlapRelation(pair.relation)));
            w.key("a");
            writeSide(w, h, protection, pair.a);
            w.key("b");
            writeSide(w, h, protection, pair.b);
            w.endObject();
        }
        w.endArray();
        w.key("total");
        w.number(total);
        w.key("offset");
        w.number(q.offset);
        w.endObject();
    });
}
