// facet_query and the facet rules it shares with the cleanup plan.
#include "queries/facets.h"
#include "queries/path_names.h"

#include "json/json_writer.h"
#include "kelvaro/engine.h"
#include "queries/group_list.h"
#include "queries/results_access.h"

#include <algorithm>

namespace kelvaro::engine {

// Name keys by the last component and Type by the lowercased extension. Location keys by the
// base's direct child that holds the path, or by the path itself when it is the base; with base
// "/a/", "/a/b/c" gives "/a/b". A path outside the base gets no key. Without a base, the key is
// the first root, in order, that holds the path.
std::optional<std::string> facetKey(FacetBy by, std::string_view path, const std::optional<std::string>& base,
                                    std::span<const std::string> roots) {
    switch (by) {
    case FacetBy::Name: return std::string(lastComponent(path));
    case FacetBy::Type: return asciiLower(pathExtension(path));
    case FacetBy::Location: break;
    }
    if (base) {
        std::string_view b = *base;
        if (b.size() > 1 && b.back() == '/') b.remove_suffix(1);
        if (!liesIn(path, b)) return std::nullopt;
        // The offset just past the base's "/": 1 for "/", 3 for "/a".
        const size_t from = b == "/" ? 1 : b.size() + 1;
        if (path.size() <= from) return std::string(path);
        const size_t slash = path.find('/', from);
        return std::string(slash == std::string_view::npos ? path : path.substr(0, slash));
    }
    for (const auto& root : roots) {
        if (liesIn(path, root)) return root;
    }
    return std::nullopt;
}

// Keys repeated within one item count once, so each distinct key gains one count and the item's
// weight in bytes; the repeat scan is quadratic in the item's key count. Bytes saturate instead of
// wrapping.
void countFacetKeys(FacetTally& tally, std::span<const std::string> keys, uint64_t weight) {
    for (size_t i = 0; i < keys.size(); ++i) {
        if (std::find(keys.begin(), keys.begin() + i, keys[i]) != keys.begin() + i) continue;
        FacetCount& c = tally[keys[i]];
        c.count += 1;
        c.bytes = saturatingAdd(c.bytes, weight);
    }
}

void writeFacetPage(json::Writer& w, const FacetTally& tally, const std::optional<std::string>& base, uint64_t limit) {
    std::vector<const FacetTally::value_type*> entries;
    entries.reserve(tally.size());
    for (const auto& e : tally) entries.push_back(&e);
    // Largest bytes first, then larger count, then keys in unsigned byte order, so the page order
    // depends neither on char signedness nor on map order.
    std::sort(entries.begin(), entries.end(), [](const auto* a, const auto* b) {
        if (a->second.bytes != b->second.bytes) return a->second.bytes > b->second.bytes;
        if (a->second.count != b->second.count) return a->second.count > b->second.count;
        return std::lexicographical_compare(a->first.begin(), a->first.end(), b->first.begin(), b->first.end(),
                                            [](char x, char y) { return uint8_t(x) < uint8_t(y); });
    });
    w.beginObject();
    if (base) writePathMember(w, "base", *base);
    else w.key("base").null();
    w.key("facets");
    w.beginArray();
    // At most 100 entries are written whatever limit asks for, and a limit of 0 writes none.
    const size_t shown = size_t(std::min<uint64_t>({limit, 100, entries.size()}));
    for (size_t i = 0; i < shown; ++i) {
        w.beginObject();
        writePathMember(w, "key", entries[i]->first);
        w.key("count");
        w.number(entries[i]->second.count);
        w.key("bytes");
        w.number(entries[i]->second.bytes);
        w.endObject();
    }
    w.endArray();
    w.key("total");
    // The total counts every distinct key, not only the ones shown.
    w.number(entries.size());
    w.endObject();
}

namespace {

// Keys of one item's paths that pass the path filters.
void collectFacetKeys(std::vector<std::string>& keys, std::span<const std::string_view> paths, FacetBy by,
                      const FilterSpec& filters, const std::optional<std::string>& base,
                      std::span<const std::string> roots, bool pathsAreFiles) {
    // keys is reused between items, so it is cleared here; each path must pass the filters on its
    // own.
    keys.clear();
    for (std::string_view path : paths) {
        if (!pathMatchesFilters(filters, path)) continue;
        // Files are keyed by the folder they sit in, while folder paths are keyed as they are.
        const std::string_view keyed = (by == FacetBy::Location && pathsAreFiles) ? folderOf(path) : path;
        if (auto key = facetKey(by, keyed, base, roots)) keys.push_back(std::move(*key));
    }
}

bool setPassesFilters(const FilterSpec& f, const SetRecord& set, std::span<const LiveFolder> live) {
    // A set needs at least two live folders; the path and text conditions each need only one
    // passing folder, not necessarily the same one.
    if (live.size() < 2 || set.bytes < f.minBytes) return false;
    if (f.hasPathCondition() &&
        std::none_of(live.begin(), live.end(), [&](const LiveFolder& d) { return pathMatchesFilters(f, d.path); }))
        return false;
    if (!f.text.empty() &&
        std::none_of(live.begin(), live.end(), [&](const LiveFolder& d) { return pathMatchesText(f, d.path); }))
        return false;
    return true;
}

}  // namespace

// Shared with the folder queries.
bool setMatchesFilters(const FilterSpec& f, const SetRecord& set, std::span<const LiveFolder> live) {
    return setPassesFilters(f, set, live);
}

// A pair is dropped when either path is removed. Its size is the larger of the two shared amounts,
// and either side may meet the path condition and the text condition.
bool overlapPairMatches(const ResultsHandle& h, const FilterSpec& f, const PairRecord& pair) {
    const std::string_view a = poolPath(h, pair.a.path);
    const std::string_view b = poolPath(h, pair.b.path);
    if (isRemovedPath(h, a) || isRemovedPath(h, b)) return false;
    // redundantOnly drops pairs whose relation is 3.
    if (f.redundantOnly && pair.relation == 3) return false;
    if (std::max(pair.a.sharedBytes, pair.b.sharedBytes) < f.minBytes) return false;
    if (f.hasPathCondition() && !pathMatchesFilters(f, a) && !pathMatchesFilters(f, b)) return false;
    if (!f.text.empty() && !pathMatchesText(f, a) && !pathMatchesText(f, b)) return false;
    return true;
}

}  // namespace kelvaro::engine

using namespace kelvaro::engine;

extern "C" KELVARO_API const char* facet_query(kv_results* results, const char* query) {
    // A null handle or query gives a null result, not an error answer.
    if (results == nullptr || query == nullptr) return nullptr;
    ResultsHandle& h = *results;
    return runQuery(h, "facet query is not valid JSON", [&] {
        const JsonValue q = parseQueryObject(query);
        // Defaults: groups, keyed by location, 50 keys.
        uint32_t kind = 0;
        FacetBy by = FacetBy::Location;
        uint64_t limit = 50;
        if (const auto* v = q.find("kind")) kind = readEnum(*v, {"groups", "sets", "overlaps"});
        if (const auto* v = q.find("by")) by = FacetBy(readEnum(*v, {"location", "name", "type"}));
        const FilterSpec filters = parseFilters(q.find("filters"));
        if (const auto* v = q.find("limit")) limit = readU64(*v);

        const std::vector<std::string> roots = trimmedRoots(h);
        std::optional<std::string> base;
        // A location base is the under filter, else the only root; with several roots and no
        // filter, keys fall back to the root that holds each path.
        if (by == FacetBy::Location) {
            if (filters.under) base = *filters.under;
            else if (roots.size() == 1) base = roots[0];
        }

        FacetTally tally;
        std::vector<std::string> keys;
        std::vector<std::string_view> paths;
        if (kind == 0) {
            std::vector<LiveMember> live;
            for (uint64_t i = 0; i < h.tableCount(kTableGroups); ++i) {
                const GroupRecord group = readGroup(h, i);
                listLiveMembers(h, group, live);
                if (!groupPassesFilters(filters, group.size, live)) continue;
                paths.clear();
                for (const auto& m : live) paths.push_back(m.path);
                collectFacetKeys(keys, paths, by, filters, base, roots, true);
                // An item's weight goes to each of its distinct keys, so the bytes over all facets
                // can add up to more than the items hold.
                countFacetKeys(tally, keys, groupSavings(group.size, live));
            }
        } else if (kind == 1) {
            std::vector<LiveFolder> live;
            for (uint64_t i = 0; i < h.tableCount(kTableSets); ++i) {
                const SetRecord set = readSet(h, i);
                listSetFolders(h, set, live);
                if (!setMatchesFilters(filters, set, live)) continue;
                paths.clear();
                for (const auto& d : live) paths.push_back(d.path);
                collectFacetKeys(keys, paths, by, filters, base, roots, false);
                // A set's weight is its bytes times one less than its live folders;
                // setMatchesFilters has already required two, so the subtraction cannot wrap.
                countFacetKeys(tally, keys, saturatingMul(set.bytes, live.size() - 1));
            }
        } else {
            for (uint64_t i = 0; i < h.tableCount(kTablePairs); ++i) {
                const PairRecord pair = readPair(h, i);
                if (!overlapPairMatches(h, filters, pair)) continue;
                paths = {poolPath(h, pair.a.path), poolPath(h, pair.b.path)};
                collectFacetKeys(keys, paths, by, filters, base, roots, false);
                // The weight is the same size the pair filter compared with minBytes.
                countFacetKeys(tally, keys, std::max(pair.a.sharedBytes, pair.b.sharedBytes));
            }
        }
        json::Writer w(h.answer);
        writeFacetPage(w, tally, base, limit);
    });
}
