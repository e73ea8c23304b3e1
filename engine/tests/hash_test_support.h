// Small helpers shared by the hashing tests: hex text of a digest, the
// one-pass BLAKE3 of bytes in memory, patterned test data, and a file record
// with a run of the hash pool over such records.
#pragma once

#include "core/progress.h"
#include "hash/digest.h"
#include "hash/hash_pool.h"
#include "support/temp_tree.h"

#include <cstdint>
#include <span>
#include <string>

namespace kelvaro::test {

inline std::string hex(const engine::Digest& d) { return toHex(d.data(), d.size()); }

inline std::string blake3Hex(const std::string& bytes) {
    blake3_hasher h;
    blake3_hasher_init(&h);
    blake3_hasher_update(&h, bytes.data(), bytes.size());
    engine::Digest d;
    blake3_hasher_finalize(&h, d.data(), d.size());
    return hex(d);
}

// Non-zero bytes that differ with `seed`.
inline std::string pattern(size_t length, uint8_t seed) {
    std::string s(length, '\0');
    for (size_t i = 0; i < length; ++i) s[i] = char(uint8_t(i * 7 + seed) % 251 + 1);
    return s;
}

// A file as the hash pool's tests hand it over (see engine::RecordsOf).
struct PoolRecord {
    std::string path;
    uint64_t size = 0;
    uint64_t allocated = 0;
    uint64_t inode = 0;
    engine::OptionalDigest quickDigest;
    engine::OptionalDigest fullDigest;
};

// Runs the hash pool over `jobs` of `records`, counting into `block`.
inline engine::EngineError runPool(engine::HashRecords& records, std::span<const engine::HashJob> jobs,
                                   engine::ProgressBlock& block, uint32_t threads, bool useSha256 = false) {
    engine::HashPool pool;
    pool.records = &records;
    pool.jobs = jobs;
    pool.progress = &block;
    pool.threads = threads;
    pool.useSha256 = useSha256;
    return engine::runHashPool(pool);
}

}  // namespace kelvaro::test
