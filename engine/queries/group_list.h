// The list of live duplicate groups that pass a filters object, in a chosen
// order, cached in the handle between pages.
#pragma once

#include "queries/filters.h"
#include "queries/keep_rules.h"
#include "store/results_handle.h"

#include <cstdint>
#include <span>
#include <vector>

namespace kelvaro::engine {

enum class GroupSort : uint32_t { Savings = 0, Size = 1, Count = 2 };

// The duplicate-group conditions of a filters object: at least two live
// copies, size at least min_bytes, the path and the text conditions.
bool groupPassesFilters(const FilterSpec& filters, uint64_t size, std::span<const LiveMember> live);

// The group list for `sort` and `filters` (indices into T0), owned by the
// handle's cache and valid until the next call that rebuilds it. Throws
// ResultsFault on a record outside its table.
const std::vector<uint32_t>& selectGroups(ResultsHandle& handle, GroupSort sort, const FilterSpec& filters);

}  // namespace kelvaro::engine
