// The JSON rows every disk-space answer lists items with: folder rows (with
// optional nested children), file rows, the whole-scan row, rest objects and
// per-type totals; and the child listing that nests inside folder rows.
#pragma once

#include "json/json_writer.h"
#include "queries/space_context.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace kelvaro::engine::space {

struct NestingRequest {
    bool enabled = false;
    uint64_t nestedLimit = 0;
    uint64_t* budget = nullptr;
    uint32_t depth = 1;
};

struct ListingCounts {
    uint64_t shown = 0;
    uint64_t shownBytes = 0;
    uint64_t skipped = 0;
    uint64_t skippedBytes = 0;
    uint64_t itemTotal = 0;
};

// The type with the most bytes (ties to the lower code); "other" when all are 0.
uint8_t dominantType(const NodeTotals& totals);

void writeFolderRow(const SpaceQueryContext& context, json::Writer& writer, uint64_t index, const NodeRecord& node,
                    const NodeTotals& live, const NestingRequest& nesting);
void writeFileRow(const SpaceQueryContext& context, json::Writer& writer, uint64_t index);
void writeWholeScanRow(const SpaceQueryContext& context, json::Writer& writer, const NodeTotals& totals);
void writeRest(json::Writer& writer, std::string_view key, uint64_t count, uint64_t bytes);
void writeTypeTotals(json::Writer& writer, const std::array<uint64_t, 7>& bytes, const std::array<uint64_t, 7>* files);

// Lists the live children of `parent` (the whole scan when nothing): child
// folders and direct files merged by bytes, folders first on ties.
ListingCounts writeChildListing(const SpaceQueryContext& context, json::Writer& writer, std::optional<uint64_t> parent,
                                uint64_t offset, uint64_t limit, const NestingRequest& nesting);

uint64_t saturatingSub(uint64_t a, uint64_t b);

}  // namespace kelvaro::engine::space
