// The walk driver: one root's worker pool, its job stack, waiting, cancel and merge.
#include "walk/walker.h"

#include "platform/paths.h"
#include "platform/prefault.h"
#include "platform/thread_count.h"
#include "platform/unique_fd.h"
#include "walk/privacy_probe.h"
#include "walk/worker_pool.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstring>
#include <fcntl.h>
#include <new>
#include <sys/stat.h>
#include <unistd.h>

namespace kelvaro::engine {
namespace detail {
namespace {

// stat of a path of any length, following links.
bool statFollowing(const std::string& path, struct stat& st) {
    if (path.size() < PATH_MAX) return ::stat(path.c_str(), &st) == 0;
    UniqueFd fd(openAnyLength(path.c_str(), path.size(), O_PATH | O_CLOEXEC));
    return fd && ::fstat(fd.get(), &st) == 0;
}

// The worker loop. Shared state (job stack, busy count, posted error) only
// under the pool's mutex; listing runs unlocked.
void runWorker(WalkWorker& worker) {
    WorkerPool& pool = *worker.pool;
    std::unique_lock lock(pool.mutex);
    while (pool.firstError == EngineError::None) {
        if (!pool.jobs.empty()) {
            const FolderJob job = pool.jobs.back();
            pool.jobs.pop_back();
            ++pool.busy;
            lock.unlock();
            EngineError result;
            try {
                result = listFolder(worker, job);
            } catch (const std::bad_alloc&) {
                result = EngineError::OutOfMemory;
            }
            if (result == EngineError::Abandoned) return;  // touches nothing shared
            lock.lock();
            --pool.busy;
            if (result != EngineError::None) {
                if (pool.firstError == EngineError::None) pool.firstError = result;
                pool.wake.notify_all();
            } else if (pool.busy == 0 && pool.jobs.empty()) {
                pool.wake.notify_all();
            }
            continue;
        }
        if (pool.busy == 0) break;
        pool.wake.wait(lock);
    }
    // Wake the others so they see the error or the end of the walk.
    pool.wake.notify_all();
}

// The thread entry; the thread's closure holds its reference to the pool.
void workerThreadMain(WalkWorker& worker) {
    runWorker(worker);
    uint8_t expected = kWorking;
    worker.openState.compare_exchange_strong(expected, kFinished, std::memory_order_acq_rel);
    worker.pool->finished.ring();
}

// Polls the started workers every 10 ms until each has finished or been
// abandoned; posts Cancelled on a cancel and abandons workers that have been
// inside one open for 250 ms after it. True when a thread was detached.
bool waitForWorkers(WalkState& state, WorkerPool& pool, size_t started) {
    bool cancelSeen = false;
    uint64_t cancelAt = 0;
    for (;;) {
        size_t live = 0;
        for (size_t i = 0; i < started; ++i) {
            const uint8_t s = pool.workers[i]->openState.load(std::memory_order_acquire);
            if (s == kWorking || s == kInOpen) ++live;
        }
        if (live == 0) break;
        if (state.progress != nullptr && state.progress->isCancelled()) {
            if (!cancelSeen) {
                cancelSeen = true;
                {
                    std::lock_guard lock(pool.mutex);
                    if (pool.firstError == EngineError::None) pool.firstError = EngineError::Cancelled;
                }
                pool.wake.notify_all();
                cancelAt = monotonicNanos();
            } else if (monotonicNanos() - cancelAt >= kAbandonAfterNs) {
                for (size_t i = 0; i < started; ++i) {
                    uint8_t expected = kInOpen;
                    pool.workers[i]->openState.compare_exchange_strong(expected, kAbandoned, std::memory_order_acq_rel);
                }
            }
        }
        pool.finished.wait(kWaitPollMicros);
    }
    bool detached = false;
    for (size_t i = 0; i < started; ++i) {
        if (pool.workers[i]->openState.load(std::memory_order_acquire) == kAbandoned) {
            pool.threads[i].detach();
            // The abandoned worker left its slot as it was; the waiter owns it now.
            clearItem(state.progress, i);
            detached = true;
        } else {
            pool.threads[i].join();
        }
    }
    return detached;
}

// Capacity for `needed` records, growing geometrically so that many roots do
// not copy the list once each; the part about to be written is mapped at once.
template <typename T>
void reserveGrowing(std::vector<T>& list, size_t needed) {
    if (needed > list.capacity()) list.reserve(std::max(needed, list.capacity() * 2));
    if (needed > list.size()) prefaultForWriting(list.data() + list.size(), (needed - list.size()) * sizeof(T));
}

template <typename T>
void appendMoved(std::vector<T>& to, std::vector<T>& from) {
    if (to.empty()) {
        to = std::move(from);
    } else {
        to.insert(to.end(), from.begin(), from.end());
    }
    std::vector<T>().swap(from);
}

EngineError mergeWorker(WalkState& state, WalkWorker& worker) {
    EngineError result = EngineError::None;
    try {
        if (worker.storage.bytesUsed() > 0) state.storage.push_back(std::move(worker.storage));
        state.foldersListed += worker.foldersListed;
        state.errors += worker.errors;
        state.excluded += worker.excluded;
        reserveGrowing(state.files, state.files.size() + worker.files.size());
        worker.files.drain([&](const FoundFile& found) {
            WalkFile& file = state.files.emplace_back();
            file.path = found.path;
            file.size = found.size;
            file.inode = found.inode;
            file.device = found.device;
            file.mtime = found.mtime;
            file.allocated = found.allocated;
            file.linkCount = found.linkCount;
        });
        appendMoved(state.folders, worker.folders);
        appendMoved(state.links, worker.links);
        appendMoved(state.incompleteNotes, worker.notes);
        appendMoved(state.skips, worker.skips);
    } catch (const std::bad_alloc&) {
        result = EngineError::OutOfMemory;
    }
    worker.files.clear();
    std::vector<WalkFolder>().swap(worker.folders);
    std::vector<WalkLink>().swap(worker.links);
    std::vector<IncompleteNote>().swap(worker.notes);
    std::vector<WalkSkip>().swap(worker.skips);
    worker.foldersListed = worker.errors = worker.excluded = 0;
    worker.merged = true;
    return result;
}

// Lists a root folder on its pool once the privacy check has passed.
EngineError walkRootFolder(WalkState& state, std::string_view rootCopy) {
    const uint32_t n = resolveThreadCount(state.threads);
    auto pool = std::make_shared<WorkerPool>();
    pool->state = &state;
    pool->opener = state.opener;
    buildRules(pool->rules, state);
    pool->workers.reserve(n);
    for (uint32_t i = 0; i < n; ++i) {
        auto worker = std::make_unique<WalkWorker>();
        worker->pool = pool.get();
        worker->index = i;
        pool->workers.push_back(std::move(worker));
    }
    pool->threads.resize(n);
    pool->jobs.push_back({rootCopy, true});

    size_t started = 0;
    for (; started < n; ++started) {
        WalkWorker* worker = pool->workers[started].get();
        if (!pool->threads[started].start([pool, worker] { workerThreadMain(*worker); })) break;
    }
    if (started == 0) {
        runWorker(*pool->workers[0]);
        pool->workers[0]->openState.store(kFinished, std::memory_order_release);
    } else if (waitForWorkers(state, *pool, started)) {
        return EngineError::Cancelled;
    }

    EngineError mergeError = EngineError::None;
    size_t found = state.files.size();
    for (const auto& worker : pool->workers) found += worker->files.size();
    try {
        reserveGrowing(state.files, found);
    } catch (const std::bad_alloc&) {
        mergeError = EngineError::OutOfMemory;
    }
    for (auto& worker : pool->workers) {
        const EngineError e = mergeWorker(state, *worker);
        if (mergeError == EngineError::None) mergeError = e;
    }
    if (pool->firstError != EngineError::None) return pool->firstError;
    return mergeError;
}

}  // namespace

int openFolder(FolderOpener* opener, const char* path) {
    if (opener != nullptr) return opener->openFolder(path);
    return openAnyLength(path, std::strlen(path), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
}

}  // namespace detail

using namespace detail;

EngineError walkTrees(WalkState& state, std::string_view root) {
    if (root.size() > kMaxWalkPath) return EngineError::PathTooLong;
    if (root.size() > 1 && root.back() == '/') root.remove_suffix(1);

    // The root context: records made on this thread; merged on every way out.
    auto rootContext = std::make_unique<WalkWorker>();
    struct MergeOnExit {
        WalkState& state;
        WalkWorker& context;
        ~MergeOnExit() {
            if (!context.merged) mergeWorker(state, context);
        }
    } mergeOnExit{state, *rootContext};

    try {
        const std::string_view rootCopy = rootContext->storage.copy(root);
        const std::string terminated(root);
        struct stat st {};
        if (!statFollowing(terminated, st)) return EngineError::StatFailed;
        if (S_ISREG(st.st_mode)) {
            if (addFileRecord(state, *rootContext, rootCopy, st) && state.progress != nullptr)
                state.progress->filesFound.fetch_add(1, std::memory_order_relaxed);
            return mergeWorker(state, *rootContext);
        }
        if (!S_ISDIR(st.st_mode)) return EngineError::NotADirectory;

        const EngineError privacy = runPrivacyCheck(state, *rootContext, rootCopy);
        if (privacy != EngineError::None) return privacy;
        state.roots.push_back(rootCopy);
        state.rootDevices.push_back(uint64_t(st.st_dev));

        const EngineError walked = walkRootFolder(state, rootCopy);
        const EngineError merged = mergeWorker(state, *rootContext);
        return walked != EngineError::None ? walked : merged;
    } catch (const std::bad_alloc&) {
        return EngineError::OutOfMemory;
    }
}

}  // namespace kelvaro::engine
