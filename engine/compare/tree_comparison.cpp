/*
 * Pairs the regular files of two walked trees by relative path and sorts each pair into identical
 * or modified, with the rest as only in A or only in B. compareFolderTrees walks both folders into
 * hash indexes. compareIndexed then splits every equal-sized, non-empty pair into chunk jobs, and
 * worker threads claim those jobs from one atomic counter. Each job preads both files block by
 * block into the worker's own buffers and raises the pair's shared differs flag on any mismatch or
 * failure. The flags are read only after every worker is joined, in sorted path order.
 */
#include "compare/tree_comparison.h"
#include "core/saturating.h"

#include "platform/thread.h"
#include "platform/thread_count.h"
#include "platform/unique_fd.h"
#include "walk/entry_rules.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <limits>
#include <memory>
#include <new>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace kelvaro::engine {

namespace {

// A longer path is never opened: openExpected returns an empty descriptor, the job fails, and the
// pair is reported as modified.
constexpr size_t kMaxOpenPath = 4095;
constexpr size_t kWorkerBufferBytes = 2 * kCompareBlockBytes;

// One relative path present on both sides.
struct FilePair {
    // Points into indexA's keys, so the pairs must not outlive that index; they live only inside
    // compareIndexed.
    const std::string* relative = nullptr;  // key of A's index
    const RelativeFile* a = nullptr;
    const RelativeFile* b = nullptr;
    // Set to the pair's job count; a pair decided without reading keeps zero and is never counted
    // down.
    std::atomic<uint32_t> pending{0};  // jobs of this pair not yet finished
    std::atomic<bool> differs{false};
};

struct CompareJob {
    uint64_t start = 0;
    uint64_t end = 0;  // exclusive
    uint32_t pair = 0;
};

// State shared by the compare workers. Jobs are handed out by one atomic
// counter, so each job runs exactly once; a pair's `pending` counts its jobs
// down and the worker that takes it to zero completes the pair. `differs`
// only ever goes from false to true; a worker that sees it set skips or stops
// its job. Each worker reads into its own 2 MiB of `buffers`: no locks.
struct SharedState {
    FilePair* pairs = nullptr;
    const std::vector<CompareJob>* jobs = nullptr;
    ProgressBlock* progress = nullptr;
    uint8_t* buffers = nullptr;
    std::atomic<uint64_t> nextJob{0};
    std::atomic<uint64_t> completedPairs{0};
    std::atomic<uint64_t> finishedWorkers{0};

    bool cancelled() const { return progress != nullptr && progress->isCancelled(); }
    void addBytes(uint64_t n) const {
        if (progress != nullptr && n != 0) progress->bytesDone.fetch_add(n, std::memory_order_release);
    }
};

// Opens a file that must still be the regular file of `expectedSize` the walk saw.
UniqueFd openExpected(const std::string& path, uint64_t expectedSize) {
    if (path.size() > kMaxOpenPath) return UniqueFd();
    // O_NONBLOCK keeps the open from waiting on a FIFO that has replaced the file; fstat then
    // rejects anything that is not regular.
    UniqueFd fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (!fd) return UniqueFd();
    struct stat st {};
    if (::fstat(fd.get(), &st) != 0 || !S_ISREG(st.st_mode)) return UniqueFd();
    const uint64_t size = st.st_size < 0 ? 0 : static_cast<uint64_t>(st.st_size);
    // A file whose size changed since the walk fails here, and the caller turns that into a
    // modified pair.
    if (size != expectedSize) return UniqueFd();
    return fd;
}

// Reads up to `length` bytes at `offset`; stops early only at end of file.
// Returns the bytes read, or -1 on a read error.
int64_t readBlock(int fd, uint8_t* buffer, uint64_t length, uint64_t offset) {
    uint64_t got = 0;
    while (got < length) {
        const ssize_t n = ::pread(fd, buffer + got, length - got, static_cast<off_t>(offset + got));
        if (n < 0) {
            // An interrupted read is retried; any other error fails the whole job.
            if (errno == EINTR) continue;
            return -1;
        }
        if (n == 0) break;
        got += static_cast<uint64_t>(n);
    }
    return static_cast<int64_t>(got);
}

enum class Outcome : uint8_t { Equal, Different, Failure, Cancelled };

// Compares one job's byte range block by block, accounting its budget.
Outcome compareRange(SharedState& s, const FilePair& pair, const CompareJob& job, uint8_t* bufA, uint8_t* bufB,
                     uint64_t& budget) {
    const UniqueFd fa = openExpected(pair.a->fullPath, pair.a->size);
    if (!fa) return Outcome::Failure;
    const UniqueFd fb = openExpected(pair.b->fullPath, pair.b->size);
    if (!fb) return Outcome::Failure;
    for (uint64_t position = job.start; position < job.end;) {
        // Checked before every block, so a cancel, or a mismatch found by another job of the same
        // pair, stops this job within one block.
        if (s.cancelled()) return Outcome::Cancelled;
        if (pair.differs.load(std::memory_order_acquire)) return Outcome::Different;
        const uint64_t block = std::min(kCompareBlockBytes, job.end - position);
        const int64_t gotA = readBlock(fa.get(), bufA, block, position);
        if (gotA < 0) return Outcome::Failure;
        const int64_t gotB = readBlock(fb.get(), bufB, block, position);
        if (gotB < 0) return Outcome::Failure;
        if (static_cast<uint64_t>(gotA) != block || static_cast<uint64_t>(gotB) != block ||
            std::memcmp(bufA, bufB, block) != 0)
            return Outcome::Different;
        // Each block credits its bytes on both sides, capped by what is left of the budget. The
        // worker credits the remainder once the job ends, so every job adds exactly twice its
        // length. Example: a 64 MiB job that differs in its second block credits 2 MiB here and
        // the other 126 MiB afterwards.
        const uint64_t step = std::min(2 * block, budget);
        s.addBytes(step);
        budget -= step;
        position += block;
    }
    return Outcome::Equal;
}

void compareChunkWorker(SharedState& s, uint32_t index) {
    // Worker i owns the kWorkerBufferBytes starting at i times that size, so no two workers share
    // a buffer.
    uint8_t* const bufA = s.buffers + static_cast<size_t>(index) * kWorkerBufferBytes;
    uint8_t* const bufB = bufA + kCompareBlockBytes;
    const std::vector<CompareJob>& jobs = *s.jobs;
    for (;;) {
        if (s.cancelled()) break;
        // Each job index is handed out once; an index past the end means every job is taken, and
        // the worker stops.
        const uint64_t j = s.nextJob.fetch_add(1, std::memory_order_relaxed);
        if (j >= jobs.size()) break;
        const CompareJob& job = jobs[j];
        FilePair& pair = s.pairs[job.pair];
        uint64_t budget = 2 * (job.end - job.start);
        if (!pair.differs.load(std::memory_order_acquire)) {
            publishItem(s.progress, index, pair.a->fullPath);
            const Outcome outcome = compareRange(s, pair, job, bufA, bufB, budget);
            s.addBytes(budget);
            clearItem(s.progress, index);
            // A cancelled job leaves pending above zero, so its pair is never counted as done; the
            // run returns Cancelled in any case.
            if (outcome == Outcome::Cancelled) break;  // the pair stays unfinished
            // A read or open failure also marks the pair, so it lands in modified.
            if (outcome != Outcome::Equal) pair.differs.store(true, std::memory_order_seq_cst);
        } else {
            // The pair already differs, so its bytes are skipped but still credited; this lets
            // bytesDone reach bytesTotal.
            s.addBytes(budget);
        }
        // fetch_sub returns the value before the decrement, so 1 means this was the pair's last
        // job.
        if (pair.pending.fetch_sub(1, std::memory_order_acq_rel) == 1) {
            s.completedPairs.fetch_add(1, std::memory_order_relaxed);
            if (s.progress != nullptr) s.progress->done.fetch_add(1, std::memory_order_release);
        }
    }
    s.finishedWorkers.fetch_add(1, std::memory_order_release);
}

uint32_t compareThreadCount(uint32_t configured, size_t jobs) {
    // Never more threads than jobs: with 3 jobs and 8 resolved threads, 3 start.
    return static_cast<uint32_t>(std::min<size_t>(resolveThreadCount(configured), jobs));
}

// Runs the jobs on up to `threads` workers; with none startable, on this thread.
uint32_t runWorkers(SharedState& s, uint32_t threads) {
    std::vector<Thread> started;
    started.reserve(threads);
    for (uint32_t i = 0; i < threads; ++i) {
        Thread t;
        bool ok = false;
        try {
            ok = t.start([&s, i] { compareChunkWorker(s, i); });
        } catch (const std::bad_alloc&) {
            ok = false;
        }
        // A thread that cannot start ends the startup; the threads already running share all the
        // jobs through the counter.
        if (!ok) break;
        started.push_back(std::move(t));
    }
    if (started.empty()) {
        compareChunkWorker(s, 0);
        return 1;
    }
    // Workers hold a reference to the caller's SharedState, so all of them are joined before it
    // goes out of scope.
    for (Thread& t : started) t.join();
    return static_cast<uint32_t>(started.size());
}

EngineError compareIndexed(TreeComparison& out, const CompareSettings& settings, const RelativeFileIndex& indexA,
                           const RelativeFileIndex& indexB) {
    ProgressBlock* const progress = settings.walk.progress;

    // The index is a hash map; visiting it in relative-path order makes the
    // report the same from run to run.
    std::vector<const RelativeFileIndex::value_type*> entriesA;
    entriesA.reserve(indexA.size());
    for (const auto& entry : indexA) entriesA.push_back(&entry);
    std::sort(entriesA.begin(), entriesA.end(), [](auto* x, auto* y) { return x->first < y->first; });

    // Interleaved: entry 2i is A's side and entry 2i+1 is B's side of pair i.
    std::vector<const RelativeFileIndex::value_type*> matched;
    for (const auto* entry : entriesA) {
        const auto other = indexB.find(entry->first);
        if (other == indexB.end()) out.onlyInA.push_back(entry->first);
        else matched.push_back(entry), matched.push_back(&*other);
    }
    std::vector<const std::string*> onlyB;
    for (const auto& entry : indexB)
        if (!indexA.count(entry.first)) onlyB.push_back(&entry.first);
    // B-only paths need their own sort, since they come out in B's hash order.
    std::sort(onlyB.begin(), onlyB.end(), [](auto* x, auto* y) { return *x < *y; });
    for (const std::string* key : onlyB) out.onlyInB.push_back(*key);

    const size_t pairCount = matched.size() / 2;
    std::unique_ptr<FilePair[]> pairs(new FilePair[pairCount]);
    std::vector<CompareJob> jobs;
    uint64_t byteTotal = 0;
    uint64_t decided = 0;
    // A chunk size of zero falls back to the default instead of dividing by zero.
    const uint64_t chunk = settings.chunkSize != 0 ? settings.chunkSize : kCompareChunkBytes;
    for (size_t i = 0; i < pairCount; ++i) {
        FilePair& pair = pairs[i];
        pair.relative = &matched[2 * i]->first;
        pair.a = &matched[2 * i]->second;
        pair.b = &matched[2 * i + 1]->second;
        const uint64_t size = pair.a->size;
        // Unequal sizes decide the pair as modified without reading a byte.
        if (size != pair.b->size) {
            pair.differs.store(true, std::memory_order_relaxed);
            ++decided;
            continue;
        }
        // Two empty files are identical with no job; decided counts this case and the size
        // mismatch toward progress.
        if (size == 0) {
            ++decided;
            continue;
        }
        // Ceiling division: a 150 MiB file with 64 MiB chunks gives 3 jobs, the last covering 128
        // to 150 MiB.
        const uint64_t count = size / chunk + (size % chunk != 0 ? 1 : 0);
        pair.pending.store(static_cast<uint32_t>(count), std::memory_order_relaxed);
        for (uint64_t start = 0; start < size; start += chunk)
            jobs.push_back({start, std::min(size, start + chunk), static_cast<uint32_t>(i)});
        // Both sides are read, so a pair plans twice its size; the sums saturate instead of
        // wrapping.
        byteTotal = saturatingAdd(byteTotal, saturatingAdd(size, size));
    }
    // Largest files first, so the long jobs start early and the threads finish together.
    std::stable_sort(jobs.begin(), jobs.end(), [&pairs](const CompareJob& x, const CompareJob& y) {
        // Stable, so the jobs of one file stay in offset order and equal-sized files keep their
        // path order.
        return pairs[x.pair].a->size > pairs[y.pair].a->size;
    });

    if (progress != nullptr) {
        progress->enterPhase(Phase::FullHashing, pairCount, byteTotal);
        // enterPhase zeroes done, so the pairs decided without reading are added after it.
        progress->done.fetch_add(decided, std::memory_order_release);
    }

    if (!jobs.empty()) {
        const uint32_t threads = compareThreadCount(settings.walk.threads, jobs.size());
        std::unique_ptr<uint8_t[]> buffers(new uint8_t[static_cast<size_t>(threads) * kWorkerBufferBytes]);
        SharedState shared;
        shared.pairs = pairs.get();
        shared.jobs = &jobs;
        shared.progress = progress;
        shared.buffers = buffers.get();
        out.workerThreads = runWorkers(shared, threads);
        // On cancel the lists are left half built; compareFolderTrees then discards the whole
        // comparison.
        if (shared.cancelled()) return EngineError::Cancelled;
    }

    for (size_t i = 0; i < pairCount; ++i) {
        // Read only after every worker has been joined; the pairs are in sorted path order, so
        // both lists come out sorted.
        auto& list = pairs[i].differs.load(std::memory_order_acquire) ? out.modified : out.identical;
        list.push_back(*pairs[i].relative);
    }
    return EngineError::None;
}

}  // namespace

EngineError compareFolderTrees(TreeComparison& out, const CompareSettings& settings, std::string_view a,
                               std::string_view b) {
    // Cleared first, so that on any error out stays empty.
    freeTreeComparison(out);
    EngineError result = EngineError::None;
    try {
        TreeComparison built;
        built.folderA = canonicalPathOrCopy(a);
        built.folderB = canonicalPathOrCopy(b);
        ProgressBlock* const progress = settings.walk.progress;
        if (progress != nullptr) progress->enterPhase(Phase::Scanning);

        // A folder the walk cannot read is named in the result, never just absent.
        WalkSettings walk = settings.walk;
        // Keeps the entries each walk could not read, so they can be listed in unreadInA and
        // unreadInB.
        walk.keepErrorSkips = true;
        RelativeFileIndex indexA;
        RelativeFileIndex indexB;
        result = collectRelativeFiles(indexA, walk, built.folderA, &built.unreadInA);
        if (result == EngineError::None) result = collectRelativeFiles(indexB, walk, built.folderB, &built.unreadInB);
        for (std::vector<LeftOutEntry>* unread : {&built.unreadInA, &built.unreadInB})
            std::sort(unread->begin(), unread->end(),
                      [](const LeftOutEntry& x, const LeftOutEntry& y) { return x.path < y.path; });
        // A cancel during the walks is caught here, before any comparison jobs are planned.
        if (result == EngineError::None && progress != nullptr && progress->isCancelled())
            result = EngineError::Cancelled;
        if (result == EngineError::None) result = compareIndexed(built, settings, indexA, indexB);
        if (result == EngineError::None) out = std::move(built);
    } catch (const std::bad_alloc&) {
        // Only allocation failure becomes an error code; any other exception leaves this function.
        result = EngineError::OutOfMemory;
    }
    return result;
}

void freeTreeComparison(TreeComparison& comparison) { comparison = TreeComparison{}; }

}  // namespace kelvaro::engine
