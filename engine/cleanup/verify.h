// Re-verification of delete targets against the scan, and the parallel
// pre-hash that feeds it for permanent deletes of BLAKE3 results.
#pragma once

#include "cleanup/protection.h"
#include "hash/digest.h"
#include "store/results_handle.h"

#include <cstdint>
#include <span>
#include <string_view>
#include <sys/stat.h>
#include <unordered_map>
#include <vector>

namespace kelvaro::engine {

struct VerifyMode {
    bool rehash = false;  // permanent removal: content hashed again
    bool sha256 = false;  // the results' digests are SHA-256
};

struct PrehashItem {
    std::string_view path;  // bytes in the mapped results file
    uint64_t size = 0;
    int64_t mtime = 0;
    Digest digest{};
    bool valid = false;
};

using PrehashCache = std::unordered_map<std::string_view, PrehashItem>;

// True when the file at `path` may be treated as the file the scan saw:
// a regular file (never through a final link) of `size` bytes, with the scan's
// modification second (Trash) or the expected digest (permanent). `seen`, when
// given, receives the status read.
bool verifyUntouched(std::string_view path, uint64_t size, int64_t scanMtime, const Digest& digest, VerifyMode mode,
                     const PrehashCache* cache, struct stat* seen = nullptr);

// One entry of a delete job: a group and the member positions to remove.
struct GroupTargets {
    uint32_t group = 0;
    std::vector<uint32_t> targets;
};

// Hashes the batch's keep candidates and unprotected targets in 64 MiB
// segments on a pool of threads and fills `cache` (emptied first). Stops
// early when the handle's delete cancel flag is set. Throws ResultsFault on
// a record outside its table.
void prehashBatch(ResultsHandle& handle, std::span<const GroupTargets> batch, const ProtectionSettings& protection,
                  PrehashCache& cache);

}  // namespace kelvaro::engine
