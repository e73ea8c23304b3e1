/*
 * Builds the ordered list of duplicate-group indices that pass a filters object and keeps it in
 * the handle's groupList cache. selectGroups first compares the request with the cached sort,
 * every filter field and the removed-paths generation. When all of them match, the cached list is
 * handed back and no group is read. Otherwise it reads every group, filters its live copies, keys
 * and sorts the survivors, and stores the new list. A change to the removed set bumps the
 * generation and so forces a rebuild.
 */
#include "queries/group_list.h"

#include "queries/results_access.h"

#include <algorithm>

namespace kelvaro::engine {
namespace {

// The cache keeps plain strings; an absent value is stored as "" and a
// present one behind a 0x01 byte, so that null and "" stay apart.
std::string cacheKey(const std::optional<std::string>& value) {
    // An absent value gives "", a present empty value gives "\x01", and "docs" gives "\x01docs".
    return value ? std::string(1, '\x01') + *value : std::string();
}

// Every field must match, and the removed generation ties the cached list to the set of removed
// paths that it was built from.
bool cacheMatches(const ResultsHandle& h, GroupSort sort, const FilterSpec& f) {
    const GroupListCache& c = h.groupList;
    return c.present && c.sort == uint32_t(sort) && c.text == f.text && c.under == cacheKey(f.under) &&
           c.name == cacheKey(f.name) && c.ext == cacheKey(f.ext) && c.minBytes == f.minBytes &&
           c.redundantOnly == f.redundantOnly && c.removedGeneration == h.removed.generation;
}

}  // namespace

bool groupPassesFilters(const FilterSpec& filters, uint64_t size, std::span<const LiveMember> live) {
    // A group with fewer than two live copies no longer holds a duplicate, so it never passes,
    // whatever the other conditions are.
    if (live.size() < 2 || size < filters.minBytes) return false;
    // A path or text condition holds when any live copy matches it; the other copies need not.
    if (filters.hasPathCondition() && std::none_of(live.begin(), live.end(), [&](const LiveMember& m) {
            return pathMatchesFilters(filters, m.path);
        }))
        return false;
    if (!filters.text.empty() &&
        std::none_of(live.begin(), live.end(), [&](const LiveMember& m) { return pathMatchesText(filters, m.path); }))
        return false;
    return true;
}

const std::vector<uint32_t>& selectGroups(ResultsHandle& handle, GroupSort sort, const FilterSpec& filters) {
    if (cacheMatches(handle, sort, filters)) return handle.groupList.groups;

    const bool nothingRemoved = handle.removed.paths.empty();
    // A Savings sort with nothing removed computes no keys and does no sort, so the groups keep
    // their table order.
    const bool keyed = sort != GroupSort::Savings || !nothingRemoved;
    std::vector<std::pair<uint64_t, uint32_t>> entries;  // (key, group)
    std::vector<LiveMember> live;
    const uint64_t count = handle.tableCount(kTableGroups);
    // Indices are kept as uint32_t, so groups past UINT32_MAX are not listed.
    for (uint64_t i = 0; i < count && i <= UINT32_MAX; ++i) {
        const GroupRecord group = readGroup(handle, i);
        listLiveMembers(handle, group, live);
        if (!groupPassesFilters(filters, group.size, live)) continue;
        uint64_t key = 0;
        switch (sort) {
        case GroupSort::Size: key = group.size; break;
        case GroupSort::Count: key = live.size(); break;
        case GroupSort::Savings: key = keyed ? groupSavings(group.size, live) : 0; break;
        }
        entries.emplace_back(key, uint32_t(i));
    }
    if (keyed) {
        std::stable_sort(entries.begin(), entries.end(),
                         [](const auto& a, const auto& b) { return a.first > b.first; });
    }

    std::vector<uint32_t> list;
    list.reserve(entries.size());
    for (const auto& e : entries) list.push_back(e.second);

    GroupListCache& c = handle.groupList;
    // The cache is marked absent before its fields are replaced and marked present only after the
    // last one, so a throw partway through leaves no half-written entry that could match.
    c.present = false;
    c.groups = std::move(list);
    c.sort = uint32_t(sort);
    c.text = filters.text;
    c.under = cacheKey(filters.under);
    c.name = cacheKey(filters.name);
    c.ext = cacheKey(filters.ext);
    c.minBytes = filters.minBytes;
    c.redundantOnly = filters.redundantOnly;
    c.removedGeneration = handle.removed.generation;
    c.present = true;
    return c.groups;
}

}  // namespace kelvaro::engine
