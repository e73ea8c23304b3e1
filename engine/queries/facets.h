// Facet keys (by location, name or type), the facet tally and the facet page
// written from it; shared by facet_query and the plan's "from" breakdown.
#pragma once

#include "queries/filters.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace kelvaro::engine {

namespace json {
class Writer;
}

enum class FacetBy : uint32_t { Location = 0, Name = 1, Type = 2 };

struct FacetCount {
    uint64_t count = 0;
    uint64_t bytes = 0;
};

using FacetTally = std::unordered_map<std::string, FacetCount>;

// The key of `path`, or nullopt. `roots` are trimmed ("/" kept).
std::optional<std::string> facetKey(FacetBy by, std::string_view path, const std::optional<std::string>& base,
                                    std::span<const std::string> roots);

// Adds one item: each distinct key once, with count 1 and `weight` bytes.
void countFacetKeys(FacetTally& tally, std::span<const std::string> keys, uint64_t weight);

// {"base":...,"facets":[...],"total":N}, the first min(limit, 100) entries
// by bytes, then count (largest first), then key bytes.
void writeFacetPage(json::Writer& writer, const FacetTally& tally, const std::optional<std::string>& base,
                    uint64_t limit);

}  // namespace kelvaro::engine
