// group_rows, plan_preview and plan_totals: pages of duplicate groups with
// their keepers and targets, and the plan of a bulk rule.
#include "json/json_writer.h"
#include "kelvaro/engine.h"
#include "queries/facets.h"
#include "queries/group_list.h"
#include "queries/path_names.h"
#include "queries/results_access.h"
#include "json/valid_utf8.h"
#include "platform/paths.h"

#include <algorithm>
#include <sys/stat.h>
#include <unordered_set>

namespace kelvaro::engine {
namespace {

// A page holds at most 200 groups however large its limit.
constexpr uint64_t kMaxPageRows = 200;
// Each row lists at most 50 copies, while "count" and "savings" still cover every live copy.
constexpr size_t kMaxRowCopies = 50;

// With no "sort" member the groups are ordered by savings.
GroupSort readSort(const JsonValue& q) {
    const auto* v = q.find("sort");
    return v ? GroupSort(readEnum(*v, {"savings", "size", "count"})) : GroupSort::Savings;
}

uint64_t readLimit(const JsonValue& q, uint64_t fallback) {
    const auto* v = q.find("limit");
    return v ? readU64(*v) : fallback;
}

// A copy whose file keeps another name outside the results (a hard link)
// gives no space back when it goes: the plan counts it as the delete report
// will, and the group rows flag it so that a copy picked by hand counts the
// same way.
bool keepsAnotherName(std::string_view path) {
    // The status call does not follow links, so a symbolic link is never flagged. A failed call, a
    // file that is not regular, or a link count of 1 all give false.
    struct stat st {};
    return statNoFollowAnyLength(path, st) == 0 && S_ISREG(st.st_mode) && st.st_nlink > 1;
}

void writeRow(json::Writer& w, const GroupRecord& group, std::span<const LiveMember> live, const GroupPlan& plan,
              bool bulk) {
    // Every per-copy array uses this same length, so the entries at one index describe the same
    // copy.
    const size_t shown = std::min(live.size(), kMaxRowCopies);
    w.beginObject();
    w.key("hash");
    w.digest(group.digest);
    w.key("count");
    w.number(live.size());
    w.key("size");
    w.number(group.size);
    w.key("savings");
    w.number(groupSavings(group.size, live));
    writePathArrayMember(w, "files", std::span(live).first(shown), [](const LiveMember& m) { return m.path; });
    w.key("mtimes");
    w.beginArray();
    for (size_t i = 0; i < shown; ++i) w.signedNumber(toMillis(live[i].mtime));
    w.endArray();
    // The keeper is null when the plan chose none or when its index lies outside the live copies.
    if (plan.keeper && *plan.keeper < live.size()) writePathMember(w, "keeper", live[*plan.keeper].path);
    else w.key("keeper").null();
    w.key("locked");
    w.beginArray();
    // plan.locked and plan.targets are indexed by the copy's position in `live`.
    for (size_t i = 0; i < shown; ++i) w.boolean(plan.locked[i] != 0);
    w.endArray();
    w.key("targets");
    w.beginArray();
    for (size_t i = 0; i < shown; ++i) w.boolean(plan.targets[i] != 0);
    w.endArray();
    w.key("clones");
    w.beginArray();
    for (size_t i = 0; i < shown; ++i) w.number(live[i].cloneTag);
    w.endArray();
    // Only the listed copies are looked at: a page costs one status call per
    // copy it shows, however large its groups.
    w.key("linked");
    w.beginArray();
    for (size_t i = 0; i < shown; ++i) w.boolean(keepsAnotherName(live[i].path));
    w.endArray();
    w.key("bulk");
    w.boolean(bulk);
    w.endObject();
}

}  // namespace
}  // namespace kelvaro::engine

using namespace kelvaro::engine;

// A null handle or query returns nullptr. Paging with the same sort and filters reuses the list
// cached by selectGroups instead of reading every group again.
extern "C" KELVARO_API const char* group_rows(kv_results* results, const char* query) {
    if (results == nullptr || query == nullptr) return nullptr;
    ResultsHandle& h = *results;
    return runQuery(h, "group query is not valid JSON", [&] {
        const JsonValue q = parseQueryObject(query);
        uint64_t offset = 0;
        if (const auto* v = q.find("offset")) offset = readU64(*v);
        const uint64_t limit = readLimit(q, 50);
        const GroupSort sort = readSort(q);
        const FilterSpec filters = parseFilters(q.find("filters"));
        std::optional<FilterSpec> bulk;
        // A null or absent "bulk" means no bulk filter, so every row's "bulk" flag is false.
        if (const auto* v = q.find("bulk"); v && !v->isNull()) bulk = parseFilters(v);
        const KeepSpec keep = parseKeepSpec(q.find("keep"));

        const std::vector<uint32_t>& list = selectGroups(h, sort, filters);
        const uint64_t total = list.size();
        const uint64_t start = std::min(offset, total);
        // With 100 groups, offset 40 and limit 300, the limit is cut to 200 and the page holds
        // groups 40 to 99.
        const uint64_t end = std::min(saturatingAdd(start, std::min(limit, kMaxPageRows)), total);

        const ProtectionSettings protection = protectionSettings(h);
        std::vector<LiveMember> live;
        GroupPlan plan;
        json::Writer w(h.answer);
        w.beginObject();
        w.key("rows");
        w.beginArray();
        for (uint64_t r = start; r < end; ++r) {
            const GroupRecord group = readGroup(h, list[r]);
            listLiveMembers(h, group, live);
            const bool inBulk = bulk && groupPassesFilters(*bulk, group.size, live);
            // planGroup refills the one GroupPlan for each row, choosing the keeper and the
            // targets from the keep rules and protection.
            planGroup(protection, keep, group.digest, live, plan);
            writeRow(w, group, live, plan, inBulk);
        }
        w.endArray();
        w.key("total");
        w.number(total);
        w.key("offset");
        w.number(offset);
        w.endObject();
    });
}

extern "C" KELVARO_API const char* plan_preview(kv_results* results, const char* query) {
    if (results == nullptr || query == nullptr) return nullptr;
    ResultsHandle& h = *results;
    return runQuery(h, "plan query is not valid JSON (it needs \"filters\")", [&] {
        const JsonValue q = parseQueryObject(query);
        const JsonValue* filtersValue = q.find("filters");
        // Unlike group_rows, the plan needs an explicit "filters" member; without one the query is
        // refused.
        if (filtersValue == nullptr) throw InvalidQuery{};
        const FilterSpec filters = parseFilters(filtersValue);
        std::vector<PathName> excludedNames;
        if (const auto* v = q.find("excluded")) excludedNames = readPathNames(*v);
        const KeepSpec keep = parseKeepSpec(q.find("keep"));
        std::optional<std::string> under;
        if (const auto* v = q.find("under")) under = readOptionalPath(*v);
        const uint64_t limit = readLimit(q, 20);

        const std::vector<std::string> roots = trimmedRoots(h);
        std::optional<std::string> base = under;
        // The breakdown is based on "under" when it is given, else on the only root; with several
        // roots and no "under", base stays empty.
        if (!base && roots.size() == 1) base = roots[0];

        const std::vector<uint32_t> list = selectGroups(h, GroupSort::Savings, filters);
        const ProtectionSettings protection = protectionSettings(h);
        std::vector<LiveMember> live;
        // Exclusions as the delete reads them: a text that fits several
        // look-alike copies holds each of them back.
        PathNameMatch excluded(excludedNames);
        // Every live path of every listed group is offered first, so that amongSeveral can tell
        // that a text fits several copies before any copy is judged below.
        if (!excludedNames.empty()) {
            for (uint32_t index : list) {
                listLiveMembers(h, readGroup(h, index), live);
                for (const auto& m : live) excluded.offer(m.path);
            }
        }
        std::vector<uint8_t> freeing;
        GroupPlan plan;
        FacetTally breakdown;
        uint64_t groups = 0, files = 0, bytes = 0, locked = 0, untouched = 0;
        for (uint32_t index : list) {
            const GroupRecord group = readGroup(h, index);
            listLiveMembers(h, group, live);
            planGroup(protection, keep, group.digest, live, plan);
            freeing.assign(live.size(), 0);
            uint64_t groupDeleted = 0;
            for (size_t i = 0; i < live.size(); ++i) {
                // Locked copies are counted whether or not anything in their group is deleted.
                if (plan.locked[i]) ++locked;
                // A copy counts as deleted only when the plan targets it and no exclusion names it
                // or holds it back.
                if (!plan.targets[i] || excluded.named(live[i].path) || excluded.amongSeveral(live[i].path)) continue;
                // A hard-linked copy still counts as a deleted file, but it adds no bytes to the
                // freed total or to its folder's facet.
                freeing[i] = keepsAnotherName(live[i].path) ? 0 : 1;
                ++groupDeleted;
                if (auto key = facetKey(FacetBy::Location, folderOf(live[i].path), base, roots)) {
                    FacetCount& c = breakdown[*key];
                    c.count += 1;
                    if (freeing[i]) c.bytes = saturatingAdd(c.bytes, group.size);
                }
            }
            // A group that loses no copy counts as untouched and adds nothing to groups, files or
            // bytes.
            if (groupDeleted == 0) {
                ++untouched;
                continue;
            }
            ++groups;
            files = saturatingAdd(files, groupDeleted);
            bytes = saturatingAdd(bytes, freedBytes(group.size, live, freeing));
        }

        json::Writer w(h.answer);
        w.beginObject();
        w.key("groups");
        w.number(groups);
        w.key("files");
        w.number(files);
        w.key("bytes");
        w.number(bytes);
        w.key("locked");
        w.number(locked);
        w.key("untouched");
        w.number(untouched);
        w.key("from");
        // The "from" breakdown lists at most min(limit, 100) folders, and limit is 20 by default.
        writeFacetPage(w, breakdown, base, limit);
        w.endObject();
    });
}

// The query text is the filters object itself. The plan uses the default keep rules and no
// exclusions, and it counts bytes from the targets without checking for hard links, so its totals
// can differ from plan_preview for the same filters.
extern "C" KELVARO_API const char* plan_totals(kv_results* results, const char* filtersText) {
    if (results == nullptr || filtersText == nullptr) return nullptr;
    ResultsHandle& h = *results;
    return runQuery(h, "filters are not valid JSON", [&] {
        const JsonValue q = parseQueryObject(filtersText);
        const FilterSpec filters = parseFilters(&q);
        const std::vector<uint32_t> list = selectGroups(h, GroupSort::Savings, filters);
        const ProtectionSettings protection = protectionSettings(h);
        const KeepSpec keep;
        std::vector<LiveMember> live;
        GroupPlan plan;
        uint64_t files = 0, bytes = 0;
        for (uint32_t index : list) {
            const GroupRecord group = readGroup(h, index);
            listLiveMembers(h, group, live);
            planGroup(protection, keep, group.digest, live, plan);
            files = saturatingAdd(files, plan.targetCount());
            bytes = saturatingAdd(bytes, freedBytes(group.size, live, plan.targets));
        }
        json::Writer w(h.answer);
        w.beginObject();
        w.key("groups");
        // "groups" counts every group that passes the filters, including those where the plan
        // targets no copy.
        w.number(list.size());
        w.key("files");
        w.number(files);
        w.key("bytes");
        w.number(bytes);
        w.endObject();
    });
}
