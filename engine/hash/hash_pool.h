// The hash pool: one quick or full digest per job for many files, jobs of
// one folder batched so that the folder is opened once.
#pragma once

#include "core/error.h"
#include "hash/hash_records.h"

#include <atomic>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace kelvaro::engine {

struct ProgressBlock;

// One file for the pool: a record index, and quick (quick digest) or full.
struct HashJob {
    uint64_t record = 0;
    bool quick = false;
};

// Consecutive jobs [first, end) that one worker handles in one go.
struct HashBatch {
    uint64_t first = 0;
    uint64_t end = 0;
};

inline constexpr uint64_t kBatchJobs = 64;
inline constexpr uint64_t kBatchBytes = 64ull << 20;

// The pool stage's context. The caller fills records, jobs (sorted by record
// index), progress, threads and useSha256; the rest is the pool's.
struct HashPool {
    HashRecords* records = nullptr;
    std::span<const HashJob> jobs;
    ProgressBlock* progress = nullptr;
    uint32_t threads = 0;  // 0 = one per logical processor
    bool useSha256 = false;

    std::vector<HashBatch> batches;
    std::atomic<uint64_t> nextBatch{0};
    std::atomic<uint64_t> jobsDone{0};
    std::atomic<bool> outOfMemory{false};
};

// The parent folder of a path: the bytes before its last "/", "/" when that
// slash is the first byte, none when the path holds no "/".
std::optional<std::string_view> parentFolderOf(std::string_view path);

// Cuts the jobs into batches: one folder, at most 64 jobs, and a new batch
// once 64 MiB of planned bytes are reached.
void cutBatches(HashPool& pool);

// Orders the batches for the workers: batches of kEarlyBatchBytes planned
// bytes or more first, the largest first, so that no worker is still reading
// a long file when the others have run out of work; the rest follow by the
// least inode number among their files (record order where the inodes tie).
inline constexpr uint64_t kEarlyBatchBytes = 4ull << 20;
void scheduleBatches(HashPool& pool);

// Runs every job: each stores its digest, or marks it absent when the file
// could not be hashed (not an error). Returns None, or OutOfMemory.
EngineError runHashPool(HashPool& pool);

// One worker's loop; `worker` is also its progress slot.
void runHashWorker(HashPool& pool, uint32_t worker);

}  // namespace kelvaro::engine
