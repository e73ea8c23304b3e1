// What a duplicate scan produces: the duplicate groups with their members and
// the run's seventeen totals, as the results file and the reports read them.
#pragma once

#include "core/saturating.h"
#include "hash/digest.h"
#include "walk/left_out.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace kelvaro::engine {

// One member of a duplicate group. `path` points into the scan's path storage.
struct GroupMember {
    std::string_view path;
    int64_t mtime = 0;      // seconds since 1970
    uint32_t cloneTag = 0;  // 0: shares storage with no other member; else its clone family, 1, 2, ...
};

// Files of equal size and equal full digest. Members are in member order:
// mtime ascending, then path bytes (a prefix first).
struct DuplicateGroup {
    uint64_t size = 0;
    std::vector<GroupMember> members;
    uint64_t savings = 0;        // size × (storageCopies − 1), saturating
    uint64_t storageCopies = 0;  // members with tag 0 plus distinct non-zero tags
    Digest digest{};
};

// The run's totals, in their published order.
struct ScanTotals {
    uint64_t filesScanned = 0;
    uint64_t bytesScanned = 0;
    uint64_t duplicateGroups = 0;
    uint64_t duplicateFiles = 0;
    uint64_t spaceSavings = 0;
    uint64_t scanTimeNs = 0;
    uint64_t excludedEntries = 0;
    uint64_t overlappingRoots = 0;
    uint64_t emptyFiles = 0;
    uint64_t uniqueSizeFiles = 0;
    uint64_t sizeGroups = 0;
    uint64_t candidateFiles = 0;
    uint64_t quickHashJobs = 0;
    uint64_t fullHashJobs = 0;
    uint64_t datalessSkipped = 0;
    uint64_t datalessBytes = 0;
    uint64_t cloneHashSkips = 0;
};

}  // namespace kelvaro::engine
