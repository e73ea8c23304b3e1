// Re-verification of delete targets against the scan, and the parallel
// pre-hash that feeds it for permanent deletes of BLAKE3 results.
#pragma once

#include "hash/digest.h"

#include <atomic>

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
    uint64_t device = 0;  // the file every segment was read from
    uint64_t inode = 0;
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

// Hashes `items` (each a path that must be a regular file of its size) in
// 64 MiB segments on a pool of threads, filling in mtime, digest and valid.
// Workers stop before their next segment once `cancel` is set.
void prehashItems(std::vector<PrehashItem>& items, const std::atomic<uint8_t>& cancel);

}  // namespace kelvaro::engine
