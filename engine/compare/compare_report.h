// The compare report: the JSON document a folder-compare report run returns.
#pragma once

#include "compare/tree_comparison.h"
#include "json/json_writer.h"

#include <span>
#include <string>
#include <string_view>

namespace kelvaro::engine {

// Writes one array member of strings: "[]" when empty, else one string per line.
void writeJsonStringList(json::Writer& writer, std::string_view key, std::span<const std::string> strings);

// Writes one array member of the entries a side's walk could not read: "[]"
// when empty, else one object per entry with "reason" ("unreadable",
// "denied" or "too_long"), "path" (relative, its bytes copied as the lists'
// paths are) and "dir".
void writeUnreadList(json::Writer& writer, std::string_view key, std::span<const LeftOutEntry> entries);

// Appends the whole report (pretty-printed, two-space indentation, ending with
// a line feed) to `out`. Paths are copied byte for byte, with JSON escapes.
// After the four lists, "unread_in_a" and "unread_in_b" list what each walk
// could not read.
// Growing `out` may throw std::bad_alloc.
void writeCompareReport(std::string& out, const TreeComparison& comparison);

}  // namespace kelvaro::engine
