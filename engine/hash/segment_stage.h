// The BLAKE3 segment stage: the 64 MiB segments of every large group's files
// spread over all hashing threads, window by window, a file dropped as soon
// as one of its segments matches no other file of its group.
#pragma once

#include "core/error.h"
#include "hash/hash_records.h"

#include <atomic>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace kelvaro::engine {

struct ProgressBlock;

// One member of a large group while its segments are hashed.
struct SegmentFile {
    uint64_t record = 0;
    Digest* values = nullptr;  // one slot per segment (the stage's arena)
    uint8_t* done = nullptr;   // one flag per segment (the stage's arena)
    blake3_hasher last{};      // the last segment's hasher, once it is done
    std::atomic<uint64_t> plannedLeft{0};
    std::atomic<bool> live{true};
};

// One large group: its files' shared bookkeeping, guarded by `lock`.
struct SegmentGroup {
    SegmentFile* files = nullptr;
    uint32_t fileCount = 0;
    Digest* finalDigests = nullptr;
    uint32_t segments = 0;
    std::atomic<uint64_t> jobsLeft{0};
    std::atomic<uint8_t> lock{0};
};

struct SegmentJob {
    uint32_t group = 0;
    uint32_t file = 0;
    uint32_t segment = 0;
};

// The stage's context: the caller fills records, groups and progress; the
// per-group and per-file state is the stage's own, released with it.
struct SegmentStage {
    HashRecords* records = nullptr;
    std::span<const LargeGroup> groups;
    ProgressBlock* progress = nullptr;

    std::unique_ptr<SegmentGroup[]> segmentGroups;
    std::unique_ptr<SegmentFile[]> files;
    std::vector<Digest> values;
    std::vector<uint8_t> doneFlags;
    std::vector<Digest> finals;
    std::vector<SegmentJob> jobs;
    std::atomic<uint64_t> nextJob{0};
};

// Prepares the state and jobs, then runs max(1, min(threads, 64, jobs))
// threads. Stores a full digest only in records whose whole content matched
// another record of their group. Returns None or OutOfMemory; a cancel ends
// the stage early without an error (no digest of an unfinished group).
EngineError runSegmentStage(SegmentStage& stage, uint32_t threads);

// One segment worker's loop; `worker` is also its progress slot.
void runSegmentWorker(SegmentStage& stage, uint32_t worker);

// Ends one job of `group`; the job that ends the last one finishes the group.
void finishSegmentJob(SegmentStage& stage, SegmentGroup& group);

}  // namespace kelvaro::engine
