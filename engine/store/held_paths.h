// Which of a list of paths a results file holds: the test that keeps paths
// the results never held out of their removed-paths record.
#pragma once

#include "store/results_handle.h"

#include <string>
#include <vector>

namespace kelvaro::engine {

// Leaves in `paths` only those the results of `handle` hold, in their order.
// Disk-space results hold each folder and file of their tree. Duplicate
// results hold each copy of a group, each folder of an identical set or an
// overlapping pair, and each folder above one of those (a delete may remove
// a folder whole). Reads the mapping: call it with the mapping guard armed.
void keepHeldPaths(const ResultsHandle& handle, std::vector<std::string>& paths);

}  // namespace kelvaro::engine
