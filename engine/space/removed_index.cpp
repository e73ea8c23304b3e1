// Building the removed index and answering live totals from it.
#include "space/removed_index.h"

#include "space/space_paths.h"
#include "space/space_tree.h"

#include <algorithm>
#include <numeric>

namespace kelvaro::engine::space {

// Each field saturates at the maximum instead of wrapping.
void addTotals(NodeTotals& into, const NodeTotals& add) {
    for (size_t i = 0; i < kTotalsCount; ++i) into.values[i] = saturatingAdd(into.values[i], add.values[i]);
}

// Fields floor at 0 when take exceeds from.
NodeTotals subtractTotals(const NodeTotals& from, const NodeTotals& take) {
    NodeTotals out;
    for (size_t i = 0; i < kTotalsCount; ++i)
        out.values[i] = from.values[i] > take.values[i] ? from.values[i] - take.values[i] : 0;
    return out;
}

// Ranges are sorted by first and do not overlap, so only the last range starting at or before
// index can hold it: with [2,5) and [8,9), index 4 is inside and 6 is not.
bool RemovedIndex::inRanges(const std::vector<IndexRange>& ranges, uint64_t index) {
    auto after = std::upper_bound(ranges.begin(), ranges.end(), index,
                                  [](uint64_t value, const IndexRange& range) { return value < range.first; });
    if (after == ranges.begin()) return false;
    return std::prev(after)->end > index;
}

void RemovedIndex::rebuild(const SpaceView& view, const std::vector<std::string_view>& paths) {
    std::vector<uint64_t> folders;
    std::vector<uint64_t> files;
    for (std::string_view path : paths) {
        auto found = findSpacePath(view, path);
        if (!found) continue;
        (found->isFile ? files : folders).push_back(found->index);
    }
    std::vector<IndexRange> folderRanges, fileRanges;
    std::vector<std::pair<uint64_t, NodeTotals>> entries;
    std::array<uint64_t, 7> typeFiles{};
    auto countFile = [&](const FileRecord& file) { typeFiles[file.type > 6 ? 6 : file.type] += 1; };

    // Ascending pre-order puts ancestors before descendants, so a folder below an already kept
    // range, or repeated, is skipped and only outermost removed folders get entries.
    std::sort(folders.begin(), folders.end());
    for (uint64_t folder : folders) {
        if (!folderRanges.empty() && folder < folderRanges.back().end) continue;
        const NodeRecord node = nodeAt(view, folder);
        folderRanges.push_back({folder, node.subtreeEnd});
        // The stored totals count the folders below it; its ancestors also
        // lose the folder itself.
        NodeTotals taken = node.totals;
        // The folder's stored totals cover what lies below it; adding one dir lets its ancestors
        // also lose the folder itself.
        taken.dirs() = saturatingAdd(taken.dirs(), 1);
        // Key 2 × folder: liveTotals searches keys strictly above 2 × node, so a folder's own
        // entry never reduces its own totals, only its ancestors'.
        entries.emplace_back(2 * folder, taken);
        const uint64_t firstFile = node.firstFile;
        // A subtree's files are contiguous, from its firstFile to the file range end of its
        // subtreeEnd.
        const uint64_t endFile = view.fileRangeEnd(node.subtreeEnd);
        if (endFile > firstFile) {
            fileRanges.push_back({firstFile, endFile});
            for (uint64_t file = firstFile; file < endFile; ++file) countFile(fileAt(view, file));
        }
    }
    std::sort(files.begin(), files.end());
    uint64_t previous = UINT64_MAX;
    for (uint64_t index : files) {
        if (index >= view.fileCount()) fail(SpaceFault::Corrupted);
        if (index == previous) continue;
        previous = index;
        const FileRecord file = view.file(index);
        // Files inside a removed folder are already counted by that folder's entry.
        if (inRanges(folderRanges, file.folder)) continue;
        fileRanges.push_back({index, index + 1});
        NodeTotals totals;
        totals.files() = 1;
        totals.bytes() = file.bytes;
        totals.logical() = file.logical;
        totals.datalessFiles() = (file.flags & kFileDataless) ? 1 : 0;
        totals.typeBytes(file.type > 6 ? 6 : file.type) = file.bytes;
        // Key 2 × folder + 1 lies strictly above the folder's own key, so the folder and all its
        // ancestors subtract the file.
        entries.emplace_back(2 * uint64_t{file.folder} + 1, totals);
        countFile(file);
    }
    std::sort(fileRanges.begin(), fileRanges.end(),
              [](const IndexRange& a, const IndexRange& b) { return a.first < b.first; });
    // Once sorted, prefix[k] holds the sum of the first k entries, so any run of keys sums in one
    // subtraction.
    std::stable_sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) { return a.first < b.first; });

    std::vector<uint64_t> keys;
    std::vector<NodeTotals> prefix(1);
    keys.reserve(entries.size());
    prefix.reserve(entries.size() + 1);
    for (const auto& [key, totals] : entries) {
        keys.push_back(key);
        NodeTotals sum = prefix.back();
        addTotals(sum, totals);
        prefix.push_back(sum);
    }
    // Members change only after everything above has succeeded, so a throw leaves the earlier
    // vectors as they were.
    m_folderRanges = std::move(folderRanges);
    m_fileRanges = std::move(fileRanges);
    m_keys = std::move(keys);
    m_prefix = std::move(prefix);
    m_removedTypeFiles = typeFiles;
}

// Keys strictly between 2 × node and 2 × subtreeEnd belong inside the subtree: node 3 with
// subtreeEnd 7 and keys 4, 9, 20 gives lo 1 and hi 2, removing only key 9, a file of folder 4.
NodeTotals RemovedIndex::liveTotals(uint64_t node, const NodeRecord& record) const {
    if (m_keys.empty()) return record.totals;
    const uint64_t low = 2 * node;
    const uint64_t high = 2 * uint64_t{record.subtreeEnd};
    const size_t lo = std::upper_bound(m_keys.begin(), m_keys.end(), low) - m_keys.begin();
    const size_t hi = std::lower_bound(m_keys.begin(), m_keys.end(), high) - m_keys.begin();
    if (hi <= lo) return record.totals;
    return subtractTotals(record.totals, subtractTotals(m_prefix[hi], m_prefix[lo]));
}

}  // namespace kelvaro::engine::space
