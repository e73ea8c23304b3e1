// The BLAKE3 segment stage: how the large groups' 64 MiB segments are shared out.
//
//   jobs:  s=0: g0f0 g0f1 g1f0 g1f1 g1f2 | s=1: g0f0 g0f1 g1f0 ... | s=2: ...
//          taken with one fetch-and-add each, so every group's first
//          windows are read before any later ones
//
//   job (file f of group g, segment s):
//     f not live -> skip to the end
//     hash segment s into its own hasher (absolute chunk counter)
//     count the bytes read against f's planned bytes (compare-and-swap)
//     under g's spin lock: store the value at slot s, set done[s];
//       once every live file has done[s], drop each live file whose slot s
//       matches no other live file (its planned bytes are counted at once)
//     end: jobsLeft -= 1 (acq_rel); the job that reaches 0 combines the
//       live files' segments into digests and stores those shared by two
//
// Only the finishing job reads the slots of other jobs, after the last
// decrement, which orders every job's writes before it.
#include "hash/segment_stage.h"

#include "core/progress.h"
#include "hash/segment_hasher.h"
#include "hash/content_hash.h"
#include "hash/worker_threads.h"
#include "platform/thread_count.h"

#include <algorithm>
#include <fcntl.h>
#include <new>
#include <sched.h>

namespace kelvaro::engine {
namespace {

inline constexpr uint32_t kMaxSegmentWorkers = 64;

class SpinGuard {
public:
    explicit SpinGuard(std::atomic<uint8_t>& lock) : m_lock(lock) {
        for (;;) {
            uint8_t expected = 0;
            if (m_lock.compare_exchange_weak(expected, 1, std::memory_order_acquire, std::memory_order_relaxed)) return;
            sched_yield();
        }
    }
    ~SpinGuard() { m_lock.store(0, std::memory_order_release); }
    SpinGuard(const SpinGuard&) = delete;
    SpinGuard& operator=(const SpinGuard&) = delete;

private:
    std::atomic<uint8_t>& m_lock;
};

void addBytes(ProgressBlock* progress, uint64_t n) {
    if (progress != nullptr && n != 0) progress->addBytesDone(n);
}

// Takes min(read, planned bytes left) from the file; other segments of the
// same file run at the same time.
void countRead(ProgressBlock* progress, SegmentFile& file, uint64_t read) {
    uint64_t left = file.plannedLeft.load(std::memory_order_relaxed);
    uint64_t take = 0;
    do {
        take = std::min(read, left);
    } while (!file.plannedLeft.compare_exchange_weak(left, left - take, std::memory_order_relaxed));
    addBytes(progress, take);
}

void drop(ProgressBlock* progress, SegmentFile& file) {
    file.live.store(false, std::memory_order_release);
    addBytes(progress, file.plannedLeft.exchange(0, std::memory_order_relaxed));
}

// Under the group's lock: once every live file has slot s, drop the live
// files whose value there matches no other live file.
void compareSlot(ProgressBlock* progress, SegmentGroup& group, uint32_t s) {
    for (uint32_t i = 0; i < group.fileCount; ++i) {
        const SegmentFile& f = group.files[i];
        if (f.live.load(std::memory_order_acquire) && f.done[s] == 0) return;
    }
    for (uint32_t i = 0; i < group.fileCount; ++i) {
        SegmentFile& f = group.files[i];
        if (!f.live.load(std::memory_order_acquire)) continue;
        bool twin = false;
        for (uint32_t j = 0; j < group.fileCount && !twin; ++j) {
            const SegmentFile& other = group.files[j];
            twin = j != i && other.live.load(std::memory_order_acquire) && other.values[s] == f.values[s];
        }
        if (!twin) drop(progress, f);
    }
}

enum class JobOutcome { Complete, Failed, Cancelled };

// Hashes segment s of one file into `hasher`. A file that is no longer a
// regular file of its recorded size fails.
JobOutcome hashSegment(SegmentStage& stage, SegmentFile& file, uint32_t s, blake3_hasher& hasher) {
    const uint64_t size = stage.records->size(file.record);
    startSegmentHasher(hasher, s);
    ByteAccount account{nullptr, UINT64_MAX};
    UniqueFd fd;
    OpenedFile facts;
    if (openRegularFile(AT_FDCWD, stage.records->path(file.record), fd, &facts) != EngineError::None ||
        facts.size != size) {
        return JobOutcome::Failed;
    }
    const RangeResult r = hashRangeSparse(hasher, fd.get(), segmentStart(s), segmentEnd(s, size), stage.progress,
                                          account);
    fd.reset();
    countRead(stage.progress, file, UINT64_MAX - account.remaining);
    if (r.error == EngineError::Cancelled) return JobOutcome::Cancelled;
    return r.error == EngineError::None && r.complete ? JobOutcome::Complete : JobOutcome::Failed;
}

void finishGroup(SegmentStage& stage, SegmentGroup& group) {
    const uint32_t earlier = group.segments - 1;
    for (uint32_t i = 0; i < group.fileCount; ++i) {
        const SegmentFile& f = group.files[i];
        if (f.live.load(std::memory_order_acquire)) {
            group.finalDigests[i] = combineSegments(std::span<const Digest>(f.values, earlier), f.last);
        }
    }
    for (uint32_t i = 0; i < group.fileCount; ++i) {
        const SegmentFile& f = group.files[i];
        if (!f.live.load(std::memory_order_acquire)) continue;
        for (uint32_t j = 0; j < group.fileCount; ++j) {
            if (j != i && group.files[j].live.load(std::memory_order_acquire) &&
                group.finalDigests[j] == group.finalDigests[i]) {
                stage.records->fullDigest(f.record).set(group.finalDigests[i]);
                break;
            }
        }
    }
    for (uint32_t i = 0; i < group.fileCount; ++i) {
        addBytes(stage.progress, group.files[i].plannedLeft.exchange(0, std::memory_order_relaxed));
    }
    if (stage.progress != nullptr) stage.progress->done.fetch_add(group.fileCount, std::memory_order_release);
}

// Sets up groups, files, the arena slots and the job list.
void prepare(SegmentStage& stage) {
    const size_t groupCount = stage.groups.size();
    uint64_t fileCount = 0;
    uint64_t slotCount = 0;
    uint64_t maxSegments = 0;
    for (const LargeGroup& g : stage.groups) {
        const uint64_t segments = segmentCount(g.empty() ? 0 : stage.records->size(g.front()));
        if (segments > UINT32_MAX || g.size() > UINT32_MAX) throw std::bad_alloc();
        fileCount += g.size();
        slotCount += segments * g.size();
        maxSegments = std::max(maxSegments, segments);
    }
    stage.segmentGroups = std::make_unique<SegmentGroup[]>(groupCount);
    stage.files = std::make_unique<SegmentFile[]>(fileCount);
    stage.values.assign(slotCount, Digest{});
    stage.doneFlags.assign(slotCount, 0);
    stage.finals.assign(fileCount, Digest{});
    stage.jobs.clear();
    stage.jobs.reserve(slotCount);
    stage.nextJob.store(0, std::memory_order_relaxed);

    uint64_t fileAt = 0;
    uint64_t slotAt = 0;
    for (size_t g = 0; g < groupCount; ++g) {
        const LargeGroup& members = stage.groups[g];
        SegmentGroup& group = stage.segmentGroups[g];
        group.segments = uint32_t(segmentCount(members.empty() ? 0 : stage.records->size(members.front())));
        group.fileCount = uint32_t(members.size());
        group.files = &stage.files[fileAt];
        group.finalDigests = &stage.finals[fileAt];
        group.jobsLeft.store(uint64_t(group.segments) * group.fileCount, std::memory_order_relaxed);
        for (uint32_t i = 0; i < group.fileCount; ++i) {
            SegmentFile& f = group.files[i];
            f.record = members[i];
            f.values = &stage.values[slotAt];
            f.done = &stage.doneFlags[slotAt];
            f.plannedLeft.store(plannedFullBytes(stage.records->size(f.record), stage.records->allocated(f.record)),
                                std::memory_order_relaxed);
            slotAt += group.segments;
        }
        fileAt += group.fileCount;
    }
    for (uint64_t s = 0; s < maxSegments; ++s) {
        for (size_t g = 0; g < groupCount; ++g) {
            const SegmentGroup& group = stage.segmentGroups[g];
            if (s >= group.segments) continue;
            for (uint32_t i = 0; i < group.fileCount; ++i) stage.jobs.push_back({uint32_t(g), i, uint32_t(s)});
        }
    }
}

}  // namespace

void finishSegmentJob(SegmentStage& stage, SegmentGroup& group) {
    if (group.jobsLeft.fetch_sub(1, std::memory_order_acq_rel) == 1) finishGroup(stage, group);
}

void runSegmentWorker(SegmentStage& stage, uint32_t worker) {
    for (;;) {
        if (stage.progress != nullptr && stage.progress->isCancelled()) return;
        const uint64_t j = stage.nextJob.fetch_add(1, std::memory_order_relaxed);
        if (j >= stage.jobs.size()) return;
        const SegmentJob job = stage.jobs[j];
        SegmentGroup& group = stage.segmentGroups[job.group];
        SegmentFile& file = group.files[job.file];
        if (file.live.load(std::memory_order_acquire)) {
            publishItem(stage.progress, worker, stage.records->path(file.record));
            blake3_hasher hasher;
            const JobOutcome outcome = hashSegment(stage, file, job.segment, hasher);
            if (outcome == JobOutcome::Cancelled) {
                clearItem(stage.progress, worker);
                return;
            }
            if (outcome == JobOutcome::Failed) {
                // The others may have been waiting only for this file's slot.
                const SpinGuard guard(group.lock);
                drop(stage.progress, file);
                compareSlot(stage.progress, group, job.segment);
            } else {
                const bool last = job.segment + 1 == group.segments;
                const Digest value = last ? segmentRootValue(hasher, job.segment)
                                          : segmentChainingValue(hasher, job.segment);
                const SpinGuard guard(group.lock);
                file.values[job.segment] = value;
                file.done[job.segment] = 1;
                if (last) file.last = hasher;
                compareSlot(stage.progress, group, job.segment);
            }
            clearItem(stage.progress, worker);
        }
        finishSegmentJob(stage, group);
    }
}

EngineError runSegmentStage(SegmentStage& stage, uint32_t threads) {
    if (stage.groups.empty()) return EngineError::None;
    try {
        prepare(stage);
        const uint64_t workers = std::max<uint64_t>(
            1, std::min<uint64_t>({resolveThreadCount(threads), kMaxSegmentWorkers, stage.jobs.size()}));
        runOnThreads(uint32_t(workers), [&stage](uint32_t w) { runSegmentWorker(stage, w); });
    } catch (const std::bad_alloc&) {
        return EngineError::OutOfMemory;
    }
    return EngineError::None;
}

}  // namespace kelvaro::engine
