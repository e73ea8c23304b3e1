// The duplicates report: one pretty-printed JSON document describing a
// duplicate scan's counters, groups and, when it ran, the folder analysis.
#pragma once

#include "duplicates/duplicate_groups.h"
#include "duplicates/folder_records.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace kelvaro::engine {

// Appends the whole report to `out` in one pass: two-space indentation, keys
// in fixed order, paths copied byte for byte with JSON escapes (no UTF-8
// repair). `generatedAt` is the wall-clock time of writing in seconds.
// `folders` is null when no folder analysis ran; the "directories" member is
// then left out. Growing `out` may throw std::bad_alloc; the caller then
// hands out no text.
void writeDuplicatesReport(std::string& out, std::span<const DuplicateGroup> groups, const ScanTotals& totals,
                           const FolderAnalysis* folders, int64_t generatedAt);

// Appends one side of an overlapping pair as the member `key` ("a" or "b") at
// eight spaces, without the comma or line feed after its closing brace.
void writeOverlapSide(std::string& out, std::string_view key, const OverlapSideRecord& side);

}  // namespace kelvaro::engine
