// delete_selection: resolves a selection of duplicate files to targets,
// keeps one verified copy per group, checks every target again and removes it.
#include "cleanup/delete_job.h"
#include "cleanup/removal.h"
#include "cleanup/verify.h"
#include "kelvaro/engine.h"
#include "platform/paths.h"
#include "queries/group_list.h"
#include "queries/path_names.h"
#include "queries/results_access.h"

#include <algorithm>
#include <fcntl.h>
#include <sys/stat.h>
#include <cstring>
#include <map>
#include <set>

namespace kelvaro::engine {
namespace {

constexpr size_t kPrehashBatchEntries = 256;
constexpr uint64_t kPrehashBatchBytes = uint64_t{1} << 33;

// One entry of a job: a group and the member positions to remove.
struct GroupTargets {
    uint32_t group = 0;
    std::vector<uint32_t> targets;
};

struct BulkSelection {
    FilterSpec filters;
    std::vector<PathName> excluded;
    KeepSpec keep;
};

struct Selection {
    std::optional<BulkSelection> rule;
    std::vector<PathName> extra;
};

Selection parseSelection(const char* text) {
    const JsonValue q = parseQueryObject(text);
    Selection s;
    if (const auto* v = q.find("rule"); v && !v->isNull()) {
        requireObject(*v);
        BulkSelection rule;
        rule.filters = parseFilters(v->find("filters"));
        if (const auto* e = v->find("excluded")) rule.excluded = readPathNames(*e);
        rule.keep = parseKeepSpec(v->find("keep"));
        s.rule = std::move(rule);
    }
    if (const auto* v = q.find("extra")) s.extra = readPathNames(*v);
    return s;
}

using FileId = std::pair<uint64_t, uint64_t>;

// The pre-hash of one batch: each group's keep candidate (the first
// non-target that exists as a regular file of the group's size) and every
// unprotected target, hashed on all processors into `cache`.
void prehashBatch(ResultsHandle& handle, std::span<const GroupTargets> batch, const ProtectionSettings& protection,
                  PrehashCache& cache) {
    cache.clear();
    std::vector<PrehashItem> items;
    std::vector<LiveMember> members;
    for (const auto& entry : batch) {
        const GroupRecord group = readGroup(handle, entry.group);
        listAllMembers(handle, group, members);
        auto isTarget = [&](uint32_t position) {
            return std::find(entry.targets.begin(), entry.targets.end(), position) != entry.targets.end();
        };
        for (const auto& m : members) {
            if (isTarget(m.position)) continue;
            struct stat st {};
            if (statNoFollowAnyLength(m.path, st) != 0 || !S_ISREG(st.st_mode) ||
                uint64_t(st.st_size < 0 ? 0 : st.st_size) != group.size)
                continue;
            items.push_back(PrehashItem{m.path, group.size, {}, {}, false});
            break;
        }
        for (uint32_t t : entry.targets) {
            if (t >= members.size()) throwCorrupt();
            if (isInProtectedLocation(protection, members[t].path)) continue;
            items.push_back(PrehashItem{members[t].path, group.size, {}, {}, false});
        }
    }
    prehashItems(items, handle.deleteCancel);
    for (const auto& item : items) cache[item.path] = item;
}

// The job. Each group is handled whole before the next one starts: its copy
// that stays is read and checked, its targets are read and checked, and its
// targets go right away, each only after the kept copy's status has been
// read again and found exactly as it was when its content was read. So no
// other group's work, and no other delete (the job holds the results' delete
// lock), runs between the check of the copy that stays and the removal that
// relies on it.
class DeleteRun {
public:
    DeleteRun(ResultsHandle& h, DeleteJob& job, DeleteTally& tally, bool toTrash, trash_callback callback,
              void* context)
        : m_h(h), m_job(job), m_tally(tally), m_toTrash(toTrash) {
        // Both the copy that stays and every target are read again in both
        // modes. A Trash move can be undone, but not once the Trash is
        // emptied: by then a keeper rewritten since the scan would have been
        // the last copy, and a target rewritten since the scan would hold the
        // only copy of its new content.
        m_mode.rehash = true;
        m_mode.sha256 = h.header.usesSha256();
        m_prehash = !m_mode.sha256;
        m_protection = protectionSettings(h);
        m_host = TrashHost{callback, context, h.trashChecked, h.trashCheckedContext};
        // A copy gone since the scan, found at any step, counts once: in
        // skipped_changed, like any copy changed since the scan.
        m_tally.goneIsAFailure = false;
    }

    void run(const Selection& selection, const std::vector<uint32_t>& ruleGroups) {
        std::vector<GroupTargets> entries = resolve(selection, ruleGroups);
        uint64_t total = 0;
        for (const auto& e : entries) total = saturatingAdd(total, e.targets.size());
        m_job.setTotal(total);

        size_t next = 0;
        while (next < entries.size()) {
            size_t end = entries.size();
            if (m_prehash) {
                uint64_t bytes = 0;
                end = next;
                while (end < entries.size() && end - next < kPrehashBatchEntries && bytes < kPrehashBatchBytes) {
                    const GroupRecord g = readGroup(m_h, entries[end].group);
                    bytes = saturatingAdd(bytes, saturatingMul(g.size, entries[end].targets.size() + 1));
                    ++end;
                }
                prehashBatch(m_h, std::span(entries).subspan(next, end - next), m_protection, m_cache);
            }
            for (size_t i = next; i < end; ++i) {
                if (m_job.cancelRequested()) {
                    m_tally.cancelled = true;
                    return;
                }
                handleEntry(entries[i]);
            }
            next = end;
        }
    }

private:
    // Hand-picked copies and the rule's exclusions are named by their exact
    // bytes, or by a text that fits one path only (see queries/path_names.h).
    // A text that fits several look-alike paths picks none of them and, as
    // an exclusion, holds every one of them back: either way nothing is
    // removed that the host may not have meant.
    std::vector<GroupTargets> resolve(const Selection& selection, const std::vector<uint32_t>& ruleGroups) {
        const std::vector<PathName> noNames;
        const std::vector<PathName>& excludedNames = selection.rule ? selection.rule->excluded : noNames;
        PathNameMatch extra(selection.extra);
        PathNameMatch excluded(excludedNames);
        struct Candidate {
            uint32_t group;
            uint32_t position;
            std::string_view path;
        };
        std::vector<Candidate> candidates;
        std::vector<LiveMember> members;
        if (!selection.extra.empty()) {
            for (uint64_t g = 0; g < m_h.tableCount(kTableGroups) && g <= UINT32_MAX; ++g) {
                listAllMembers(m_h, readGroup(m_h, g), members);
                for (const auto& m : members) {
                    if (extra.offer(m.path)) candidates.push_back(Candidate{uint32_t(g), m.position, m.path});
                }
            }
        }
        // Exclusions among the copies the rule may remove, as the plan
        // preview reads them.
        if (!excludedNames.empty()) {
            for (uint32_t g : ruleGroups) {
                listLiveMembers(m_h, readGroup(m_h, g), members);
                for (const auto& m : members) excluded.offer(m.path);
            }
        }
        std::map<uint32_t, std::vector<uint32_t>> picked;
        for (const auto& c : candidates) {
            if (extra.named(c.path)) picked[c.group].push_back(c.position);
        }

        std::vector<GroupTargets> entries;
        std::set<uint32_t> ruleSet;
        if (selection.rule) {
            GroupPlan plan;
            for (uint32_t g : ruleGroups) {
                const GroupRecord group = readGroup(m_h, g);
                listLiveMembers(m_h, group, members);
                planGroup(m_protection, selection.rule->keep, group.digest, members, plan);
                GroupTargets entry{g, {}};
                for (size_t i = 0; i < members.size(); ++i) {
                    if (!plan.targets[i]) continue;
                    if (excluded.named(members[i].path) || excluded.amongSeveral(members[i].path)) continue;
                    entry.targets.push_back(members[i].position);
                }
                if (auto it = picked.find(g); it != picked.end()) {
                    for (uint32_t p : it->second) {
                        if (std::find(entry.targets.begin(), entry.targets.end(), p) == entry.targets.end())
                            entry.targets.push_back(p);
                    }
                }
                entries.push_back(std::move(entry));
                ruleSet.insert(g);
            }
        }
        for (auto& [g, positions] : picked) {
            if (!ruleSet.count(g)) entries.push_back(GroupTargets{g, positions});
        }
        for (size_t i = 0; i < selection.extra.size(); ++i) {
            const auto outcome = extra.outcome(i);
            if (outcome == PathNameMatch::Outcome::Missing)
                recordDeleteFailure(m_tally, selection.extra[i].bytes, "not a duplicate in the current results");
            else if (outcome == PathNameMatch::Outcome::Several)
                recordDeleteFailure(m_tally, selection.extra[i].bytes, kMatchesSeveralFiles);
        }
        for (size_t i = 0; i < excludedNames.size(); ++i) {
            if (excluded.outcome(i) == PathNameMatch::Outcome::Several)
                recordDeleteFailure(m_tally, excludedNames[i].bytes, kMatchesSeveralFiles);
        }
        return entries;
    }

    void handleEntry(const GroupTargets& entry) {
        const GroupRecord group = readGroup(m_h, entry.group);
        if (entry.targets.empty()) return;
        std::vector<LiveMember> members;
        listAllMembers(m_h, group, members);
        for (uint32_t t : entry.targets) {
            if (t >= members.size()) throwCorrupt();
        }
        auto isTarget = [&](uint32_t position) {
            return std::find(entry.targets.begin(), entry.targets.end(), position) != entry.targets.end();
        };
        const PrehashCache* cache = m_prehash ? &m_cache : nullptr;

        // The copy that stays: the first non-target that still holds the
        // scan's content, reached without links, and not a file this job
        // removed.
        std::string_view keeperPath;
        FileState keeper;
        for (const auto& m : members) {
            if (isTarget(m.position) || !folderIsReal(m.path)) continue;
            FileState seen;
            if (!verifyUntouched(m.path, group.size, m.mtime, group.digest, m_mode, cache, &seen)) continue;
            if (m_removed.count(FileId{seen.device, seen.inode})) continue;
            keeperPath = m.path;
            keeper = seen;
            break;
        }
        if (keeperPath.empty()) {
            m_tally.skippedChanged = saturatingAdd(m_tally.skippedChanged, entry.targets.size());
            m_job.addDone(entry.targets.size());
            return;
        }
        m_kept.insert(FileId{keeper.device, keeper.inode});

        std::vector<RemovalItem> confirmed;
        std::set<FileId> queued;
        for (uint32_t t : entry.targets) {
            const LiveMember& m = members[t];
            if (const char* refusal = folderRefusal(m.path)) {
                recordDeleteFailure(m_tally, m.path, refusal);
                continue;
            }
            if (isInProtectedLocation(m_protection, m.path)) {
                recordDeleteFailure(m_tally, m.path, "is in a protected location");
                continue;
            }
            // A target that changed, or is gone, counts once, as changed; so
            // does one that is the very file some group keeps (a hard link, a
            // bind mount, the same path listed twice): it must stay.
            FileState seen;
            if (!verifyUntouched(m.path, group.size, m.mtime, group.digest, m_mode, cache, &seen) ||
                m_kept.count(FileId{seen.device, seen.inode}) ||
                !queued.insert(FileId{seen.device, seen.inode}).second) {
                m_tally.skippedChanged = saturatingAdd(m_tally.skippedChanged, 1);
                continue;
            }
            confirmed.push_back(RemovalItem{m.path, group.size, RemovalItem::Check::Unchanged, seen});
        }
        // The group's targets are journaled in one write, not one per target.
        if (journalIntent(m_tally, confirmed)) {
            JournalWritten written(m_tally);
            removeGroupTargets(keeperPath, keeper, confirmed);
        }
        m_job.addDone(entry.targets.size());
    }

    // The group's confirmed targets go one at a time, in both modes, each
    // only while the copy that stays is exactly as it was read. A Trash host
    // given several targets in one call would move them all, however the
    // copy that stays changed while it moved the first.
    void removeGroupTargets(std::string_view keeperPath, const FileState& keeper,
                            std::span<const RemovalItem> confirmed) {
        for (size_t i = 0; i < confirmed.size(); ++i) {
            if (!stillUnchanged(keeperPath, keeper)) {
                m_tally.skippedChanged = saturatingAdd(m_tally.skippedChanged, confirmed.size() - i);
                return;
            }
            const uint64_t before = m_tally.deleted;
            removeItemPaths(confirmed.subspan(i, 1), m_toTrash, m_host, m_tally);
            if (m_tally.deleted != before)
                m_removed.insert(FileId{confirmed[i].state.device, confirmed[i].state.inode});
        }
    }

    ResultsHandle& m_h;
    DeleteJob& m_job;
    DeleteTally& m_tally;
    bool m_toTrash;
    TrashHost m_host;
    VerifyMode m_mode;
    bool m_prehash = false;
    ProtectionSettings m_protection;
    PrehashCache m_cache;
    std::set<FileId> m_kept;     // files kept by some group of this job
    std::set<FileId> m_removed;  // files this job handed to a removal
};

}  // namespace
}  // namespace kelvaro::engine

using namespace kelvaro::engine;

extern "C" KELVARO_API const char* delete_selection(kv_results* results, const char* selection, int32_t to_trash,
                                                    trash_callback callback, void* context) {
    if (results == nullptr || selection == nullptr) return nullptr;
    ResultsHandle& h = *results;
    const bool toTrash = to_trash != 0;  // any non-zero value asks for the Trash
    return runDeleteExport(
        h, "selection is not valid JSON", toTrash, callback, [&] { return parseSelection(selection); },
        [&](const Selection& parsed, DeleteJob& job, DeleteTally& tally) {
            std::vector<uint32_t> ruleGroups;
            if (parsed.rule) ruleGroups = selectGroups(h, GroupSort::Savings, parsed.rule->filters);
            DeleteRun run(h, job, tally, toTrash, callback, context);
            run.run(parsed, ruleGroups);
        });
}
