// The hash pool: quick and full digests of files under 64 MiB, batched by folder, largest batches first.
#include "hash/hash_pool.h"

#include "core/progress.h"
#include "core/byte_paths.h"
#include "hash/content_hash.h"
#include "hash/small_file_ring.h"
#include "hash/worker_threads.h"
#include "platform/paths.h"
#include "platform/thread_count.h"
#include "platform/unique_fd.h"

#include <algorithm>
#include <cstring>
#include <fcntl.h>
#include <new>
#include <string>

namespace kelvaro::engine {
namespace {

uint64_t plannedBytes(const HashRecords& records, const HashJob& job) {
    const uint64_t size = records.size(job.record);
    return job.quick ? plannedQuickBytes(size) : plannedFullBytes(size, records.allocated(job.record));
}

std::string_view nameOf(std::string_view path) {
    const size_t slash = path.rfind('/');
    return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

// A worker's own hashing state: its hasher and, where the kernel gives one,
// its ring for small files.
struct Worker {
    explicit Worker(DigestAlgorithm algorithm) : hasher(algorithm) {}
    ContentHasher hasher;
    std::unique_ptr<SmallFileRing> ring;
    bool ringTried = false;
};

// Workers finish jobs out of order: the one that counted the fifth job may
// store after the one that counted the sixth. `done` only ever moves up, so
// it ends at the number of jobs run instead of whichever store came last.
void raiseDone(std::atomic<uint64_t>& done, uint64_t value) {
    uint64_t seen = done.load(std::memory_order_relaxed);
    while (seen < value &&
           !done.compare_exchange_weak(seen, value, std::memory_order_release, std::memory_order_relaxed)) {
    }
}

// Opens a batch's folder: only for two jobs or more; a failure leaves no
// folder open (the jobs then go by full path). A folder whose path the kernel
// refuses in one call is reached one step at a time.
UniqueFd openBatchFolder(const HashPool& pool, const HashBatch& batch) {
    if (batch.end - batch.first < 2) return UniqueFd();
    const auto parent = parentFolderOf(pool.records->path(pool.jobs[batch.first].record));
    if (!parent) return UniqueFd();
    if (parent->size() >= kMaxPathBytes) {
        const std::string terminated(*parent);
        return UniqueFd(openAnyLength(terminated.c_str(), terminated.size(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    }
    char buffer[kMaxPathBytes];
    std::memcpy(buffer, parent->data(), parent->size());
    buffer[parent->size()] = '\0';
    return UniqueFd(::open(buffer, O_RDONLY | O_DIRECTORY | O_CLOEXEC));
}

void storeResult(HashPool& pool, const HashJob& job, const Digest* digest) {
    OptionalDigest& field = job.quick ? pool.records->quickDigest(job.record) : pool.records->fullDigest(job.record);
    if (digest != nullptr) {
        field.set(*digest);
    } else {
        field.clear();
    }
}

void countJob(HashPool& pool) {
    const uint64_t done = pool.jobsDone.fetch_add(1, std::memory_order_release) + 1;
    if (pool.progress != nullptr) raiseDone(pool.progress->done, done);
}

void runPlain(HashPool& pool, ContentHasher& scratch, uint32_t worker, int folder, const HashJob& job) {
    const std::string_view path = pool.records->path(job.record);
    const uint64_t planned = plannedBytes(*pool.records, job);
    publishItem(pool.progress, worker, path);
    DigestResult r;
    if (folder >= 0) {
        r = hashCandidateFile(scratch, pool.progress, folder, nameOf(path), job.quick, pool.records->size(job.record),
                              planned);
    } else {
        // By full path, of any length (see openRegularFile).
        r = hashCandidateFile(scratch, pool.progress, AT_FDCWD, path, job.quick, pool.records->size(job.record),
                              planned);
    }
    storeResult(pool, job, r.ok() ? &r.digest : nullptr);
    clearItem(pool.progress, worker);
    countJob(pool);
}

bool ringJob(const HashPool& pool, const HashJob& job) {
    return !job.quick && SmallFileRing::takes(pool.records->size(job.record));
}

// Jobs [j, end) that fit one ring round, all small full digests; 0 or 1 job
// is no round (one file gains nothing from the ring).
uint64_t ringRoundEnd(const HashPool& pool, uint64_t j, uint64_t end) {
    unsigned files = 0;
    uint64_t bytes = 0;
    uint64_t e = j;
    while (e < end && ringJob(pool, pool.jobs[e])) {
        const uint64_t size = pool.records->size(pool.jobs[e].record);
        if (!SmallFileRing::fits(files, bytes, size)) break;
        bytes += SmallFileRing::bufferFor(size);
        ++files;
        ++e;
    }
    return files >= 2 ? e : j;
}

// Runs jobs [j, e) through the ring; those it leaves go the plain way.
void runRingRound(HashPool& pool, Worker& w, uint32_t worker, int folder, uint64_t j, uint64_t e) {
    RingFile files[kRingFiles];
    RingOutcome out[kRingFiles];
    const unsigned k = unsigned(e - j);
    for (unsigned i = 0; i < k; ++i) {
        const HashJob& job = pool.jobs[j + i];
        files[i] = RingFile{nameOf(pool.records->path(job.record)), pool.records->size(job.record)};
    }
    publishItem(pool.progress, worker, pool.records->path(pool.jobs[j].record));
    w.ring->hashRound(w.hasher, folder, std::span(files, k), std::span(out, k));
    clearItem(pool.progress, worker);
    for (unsigned i = 0; i < k; ++i) {
        const HashJob& job = pool.jobs[j + i];
        if (!out[i].settled) {
            if (pool.progress != nullptr && pool.progress->isCancelled()) return;
            runPlain(pool, w.hasher, worker, folder, job);
            continue;
        }
        storeResult(pool, job, &out[i].digest);
        if (pool.progress != nullptr) pool.progress->addBytesDone(plannedBytes(*pool.records, job));
        countJob(pool);
    }
}

void runBatch(HashPool& pool, Worker& w, uint32_t worker, const HashBatch& batch) {
    const UniqueFd folder = openBatchFolder(pool, batch);
    uint64_t j = batch.first;
    while (j < batch.end) {
        if (pool.progress != nullptr && pool.progress->isCancelled()) return;
        const uint64_t e = folder ? ringRoundEnd(pool, j, batch.end) : j;
        if (e > j && !w.ringTried) {
            // Made on the first round it would take: a stage of quick
            // digests never needs one.
            w.ring = SmallFileRing::open();
            w.ringTried = true;
        }
        if (e > j && w.ring && w.ring->usable()) {
            runRingRound(pool, w, worker, folder.get(), j, e);
            j = e;
            continue;
        }
        runPlain(pool, w.hasher, worker, folder ? folder.get() : -1, pool.jobs[j]);
        ++j;
    }
}

}  // namespace

std::optional<std::string_view> parentFolderOf(std::string_view path) {
    // A batch folder of "/" is "/" itself.
    return path == "/" ? std::optional<std::string_view>(path) : parentFolder(path);
}

void cutBatches(HashPool& pool) {
    pool.batches.clear();
    const uint64_t n = pool.jobs.size();
    uint64_t s = 0;
    uint64_t bytes = 0;
    std::optional<std::string_view> startParent;
    for (uint64_t i = 0; i < n; ++i) {
        const std::optional<std::string_view> parent = parentFolderOf(pool.records->path(pool.jobs[i].record));
        const bool joins = i > s && parent && startParent && *parent == *startParent && i - s <= kBatchJobs - 1 &&
                           bytes < kBatchBytes;
        if (!joins && i > s) {
            pool.batches.push_back({s, i});
            s = i;
            bytes = 0;
        }
        if (i == s) startParent = parent;
        const uint64_t planned = plannedBytes(*pool.records, pool.jobs[i]);
        bytes = planned > UINT64_MAX - bytes ? UINT64_MAX : bytes + planned;
    }
    if (n > 0) pool.batches.push_back({s, n});
}

void scheduleBatches(HashPool& pool) {
    struct Keyed {
        HashBatch batch;
        uint64_t key;  // planned bytes (early batches) or least inode (the rest)
    };
    std::vector<Keyed> early;
    std::vector<Keyed> rest;
    rest.reserve(pool.batches.size());
    for (const HashBatch& b : pool.batches) {
        uint64_t bytes = 0;
        uint64_t inode = UINT64_MAX;
        for (uint64_t j = b.first; j < b.end; ++j) {
            const uint64_t planned = plannedBytes(*pool.records, pool.jobs[j]);
            bytes = planned > UINT64_MAX - bytes ? UINT64_MAX : bytes + planned;
            inode = std::min(inode, pool.records->inode(pool.jobs[j].record));
        }
        if (bytes >= kEarlyBatchBytes) {
            early.push_back({b, bytes});
        } else {
            rest.push_back({b, inode});
        }
    }
    std::stable_sort(early.begin(), early.end(), [](const Keyed& a, const Keyed& b) { return a.key > b.key; });
    std::stable_sort(rest.begin(), rest.end(), [](const Keyed& a, const Keyed& b) { return a.key < b.key; });
    pool.batches.clear();
    for (const Keyed& k : early) pool.batches.push_back(k.batch);
    for (const Keyed& k : rest) pool.batches.push_back(k.batch);
}

void runHashWorker(HashPool& pool, uint32_t worker) {
    try {
        Worker w(pool.useSha256 ? DigestAlgorithm::Sha256 : DigestAlgorithm::Blake3);
        for (;;) {
            const uint64_t b = pool.nextBatch.fetch_add(1, std::memory_order_relaxed);
            if (b >= pool.batches.size()) return;
            if (pool.progress != nullptr && pool.progress->isCancelled()) return;
            runBatch(pool, w, worker, pool.batches[b]);
        }
    } catch (const std::bad_alloc&) {
        // Only the worker's SHA-256 state can fail to be made.
        pool.outOfMemory.store(true, std::memory_order_relaxed);
    }
}

EngineError runHashPool(HashPool& pool) {
    if (pool.jobs.empty()) return EngineError::None;
    pool.nextBatch.store(0, std::memory_order_relaxed);
    pool.jobsDone.store(0, std::memory_order_relaxed);
    pool.outOfMemory.store(false, std::memory_order_relaxed);
    try {
        cutBatches(pool);
        scheduleBatches(pool);
        const uint64_t workers = std::min<uint64_t>(resolveThreadCount(pool.threads), pool.batches.size());
        runWorkers(uint32_t(workers), [&pool](uint32_t w) { runHashWorker(pool, w); });
    } catch (const std::bad_alloc&) {
        return EngineError::OutOfMemory;
    }
    return pool.outOfMemory.load(std::memory_order_relaxed) ? EngineError::OutOfMemory : EngineError::None;
}

}  // namespace kelvaro::engine
