/*
 * Filters a list of paths against one results file. Disk-space results look each path up in their
 * space section. Other results walk every member, set-folder and pair path and mark each wanted
 * path that equals that path or any folder above it. The paths that survive keep their order, and
 * repeated entries stay repeated.
 */
#include "store/held_paths.h"

#include "space/space_paths.h"

#include <algorithm>
#include <string_view>
#include <unordered_set>

namespace kelvaro::engine {
namespace {

// Every path of duplicate results, each handed to `offer` once.
template <typename Offer>
void forEachDuplicatePath(const ResultsHandle& handle, Offer&& offer) {
    // Pool references that do not resolve are passed over silently.
    auto offerRef = [&](PoolRef ref) {
        if (const std::optional<std::string_view> path = handle.poolString(ref)) offer(*path);
    };
    MemberRecord member;
    // The loop ends at the first record that cannot be read, even if later rows remain.
    for (uint64_t m = 0; m < handle.tableCount(kTableMembers) && handle.member(m, member); ++m) offerRef(member.path);
    SetFolderRecord folder;
    for (uint64_t f = 0; f < handle.tableCount(kTableSetFolders) && handle.setFolder(f, folder); ++f)
        offerRef(folder.path);
    PairRecord pair;
    for (uint64_t p = 0; p < handle.tableCount(kTablePairs) && handle.pair(p, pair); ++p) {
        offerRef(pair.a.path);
        offerRef(pair.b.path);
    }
}

}  // namespace

void keepHeldPaths(const ResultsHandle& handle, std::vector<std::string>& paths) {
    if (paths.empty()) return;
    std::unordered_set<std::string_view> held;
    // If the space section fails to open, held stays empty and every path is removed.
    if (handle.space.present) {
        const std::optional<space::SpaceView> view = space::SpaceView::open(handle.space.data, handle.space.length);
        if (view) {
            for (const std::string& path : paths) {
                if (space::findSpacePath(*view, path)) held.insert(path);
            }
        }
    } else {
        const std::unordered_set<std::string_view> wanted(paths.begin(), paths.end());
        forEachDuplicatePath(handle, [&](std::string_view path) {
            // The path, then each folder above it, from the nearest up.
            for (;;) {
                if (auto found = wanted.find(path); found != wanted.end()) held.insert(*found);
                const size_t slash = path.rfind('/');
                if (slash == std::string_view::npos || path.size() <= 1) return;
                // Example: "/a/b" becomes "/a" and then "/" (slash 0 keeps the root), and at size
                // 1 the loop stops. A bare name such as "a" is checked once and then the loop
                // stops.
                path = path.substr(0, slash == 0 ? 1 : slash);
            }
        });
    }
    // held.contains does a lookup by content, so every copy of a held path stays.
    std::erase_if(paths, [&](const std::string& path) { return !held.contains(path); });
}

}  // namespace kelvaro::engine
