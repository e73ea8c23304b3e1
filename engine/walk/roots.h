// The roots of a scan as it walks them: canonical, without repeats and
// without a root that lies inside another one. Both the duplicate and the
// disk-space scan start from here.
#pragma once

#include <span>
#include <string>
#include <vector>

namespace kelvaro::engine {

// Each root replaced by its canonical path; a root equal to an earlier one or
// inside another one is left out; a root that cannot be resolved is kept
// unchanged and never compared. Throws std::bad_alloc.
std::vector<std::string> normalizeRoots(std::span<const std::string> roots);

}  // namespace kelvaro::engine
