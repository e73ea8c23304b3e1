// RemovedIndex: what was removed since the scan, as node and file ranges with
// prefix sums, so that the live totals of any folder take two binary searches.
#pragma once

#include "space/space_section.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace kelvaro::engine::space {

struct IndexRange {
    uint64_t first;
    uint64_t end;  // exclusive
};

class RemovedIndex {
public:
    // Rebuilds from the removed paths when `generation` differs from the one
    // it was built for. Paths that name nothing in the section are ignored.
    // Throws SpaceQueryFailure (corrupted) or std::bad_alloc; the index then
    // stays marked stale and is built again by the next call.
    template <typename PathSet>
    void refresh(const SpaceView& view, const PathSet& paths, uint64_t generation) {
        if (m_built && m_generation == generation) return;
        m_built = false;
        std::vector<std::string_view> list;
        list.reserve(paths.size());
        for (const auto& path : paths) list.emplace_back(path);
        rebuild(view, list);
        m_generation = generation;
        m_built = true;
    }

    bool folderRemoved(uint64_t node) const { return inRanges(m_folderRanges, node); }
    bool fileRemoved(uint64_t file) const { return inRanges(m_fileRanges, file); }

    // Stored totals less everything removed strictly inside the folder.
    NodeTotals liveTotals(uint64_t node, const NodeRecord& record) const;

    // Removed folders not inside another, plus removed files outside them.
    uint64_t entryCount() const { return m_keys.size(); }
    const NodeTotals& removedTotals() const { return m_prefix.back(); }
    uint64_t removedFilesOfType(size_t type) const { return m_removedTypeFiles[type]; }

private:
    void rebuild(const SpaceView& view, const std::vector<std::string_view>& paths);
    static bool inRanges(const std::vector<IndexRange>& ranges, uint64_t index);

    bool m_built = false;
    uint64_t m_generation = 0;
    std::vector<IndexRange> m_folderRanges;
    std::vector<IndexRange> m_fileRanges;
    std::vector<uint64_t> m_keys;         // 2 × node for a folder, 2 × folder + 1 for a file
    std::vector<NodeTotals> m_prefix{1};  // m_keys.size() + 1 sums
    std::array<uint64_t, 7> m_removedTypeFiles{};
};

// Adds field by field, saturating; subtracts floored at 0.
void addTotals(NodeTotals& into, const NodeTotals& add);
NodeTotals subtractTotals(const NodeTotals& from, const NodeTotals& take);

}  // namespace kelvaro::engine::space
