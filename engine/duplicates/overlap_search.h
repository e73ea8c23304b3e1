// The overlap search of the folder analysis: folder pairs that share most of
// their files, measured side by side, at most `maxPairs` of them.
#pragma once

#include "duplicates/folder_analysis.h"
#include "duplicates/folder_tree.h"

namespace kelvaro::engine::detail {

// Appends the overlapping pairs of `tree` to `out.pairs`, largest shared bytes
// first. Throws std::bad_alloc.
void findOverlappingPairs(const FolderTree& tree, const FolderAnalysisLimits& limits, FolderAnalysis& out);

}  // namespace kelvaro::engine::detail
