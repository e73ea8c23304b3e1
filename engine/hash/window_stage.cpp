// The SHA-256 window stage: each large group read in lockstep windows on one worker.
#include "hash/window_stage.h"

#include "core/progress.h"
#include "hash/content_hash.h"
#include "hash/worker_threads.h"
#include "platform/thread_count.h"

#include <algorithm>
#include <fcntl.h>
#include <memory>
#include <new>
#include <vector>

namespace kelvaro::engine {
namespace {

// One file of the group a worker holds: its hasher across windows.
struct WindowFile {
    explicit WindowFile(ProgressBlock* progress, uint64_t planned)
        : hasher(DigestAlgorithm::Sha256), account{progress, planned} {}
    ContentHasher hasher;
    ByteAccount account;
    bool live = true;
    Digest window{};
};

enum class WindowOutcome { Hashed, Dropped, Cancelled };

// Feeds window [from, to) of one file. A file whose size is no longer the
// recorded one is dropped: its digest would describe other content.
WindowOutcome feedWindow(WindowStage& stage, WindowFile& file, ContentHasher& scratch, uint64_t record, uint64_t from,
                         uint64_t to) {
    UniqueFd fd;
    OpenedFile facts;
    if (openRegularFile(AT_FDCWD, stage.records->path(record), fd, &facts) != EngineError::None ||
        facts.size != stage.records->size(record)) {
        return WindowOutcome::Dropped;
    }
    const RangeResult r = hashRangeSparse(file.hasher, fd.get(), from, to, stage.progress, file.account);
    if (r.error == EngineError::Cancelled) return WindowOutcome::Cancelled;
    if (r.error != EngineError::None || !r.complete) return WindowOutcome::Dropped;
    file.window = file.hasher.peek(scratch);
    return WindowOutcome::Hashed;
}

bool hasLiveTwin(const std::vector<std::unique_ptr<WindowFile>>& files, size_t i) {
    for (size_t j = 0; j < files.size(); ++j) {
        if (j != i && files[j]->live && files[j]->window == files[i]->window) return true;
    }
    return false;
}

void settleAll(std::vector<std::unique_ptr<WindowFile>>& files) {
    for (auto& f : files) f->account.settle();
}

// Hashes one group; false when a cancel ended the worker.
bool hashGroup(WindowStage& stage, const WindowGroup& group, uint32_t worker, ContentHasher& scratch) {
    std::vector<std::unique_ptr<WindowFile>> files;
    files.reserve(group.size());
    for (uint64_t record : group) {
        const uint64_t planned = plannedFullBytes(stage.records->size(record), stage.records->allocated(record));
        files.push_back(std::make_unique<WindowFile>(stage.progress, stage.progress != nullptr ? planned : 0));
    }
    const uint64_t size = group.empty() ? 0 : stage.records->size(group.front());
    for (uint64_t w = 0; w < size; w += kWindowBytes) {
        const uint64_t end = std::min(size, w + kWindowBytes);
        for (size_t i = 0; i < files.size(); ++i) {
            WindowFile& f = *files[i];
            if (!f.live) continue;
            publishItem(stage.progress, worker, stage.records->path(group[i]));
            const WindowOutcome outcome = feedWindow(stage, f, scratch, group[i], w, end);
            clearItem(stage.progress, worker);
            if (outcome == WindowOutcome::Cancelled) {
                settleAll(files);
                return false;
            }
            if (outcome == WindowOutcome::Dropped) f.live = false;
        }
        bool anyMatch = false;
        for (size_t i = 0; i < files.size(); ++i) {
            if (!files[i]->live) continue;
            if (hasLiveTwin(files, i)) {
                anyMatch = true;
            } else {
                files[i]->live = false;
                files[i]->account.settle();
            }
        }
        if (!anyMatch) break;
    }
    for (size_t i = 0; i < files.size(); ++i) {
        if (files[i]->live) stage.records->fullDigest(group[i]).set(files[i]->hasher.finish());
    }
    if (stage.progress != nullptr) stage.progress->done.fetch_add(files.size(), std::memory_order_release);
    settleAll(files);
    return true;
}

}  // namespace

void runGroupWorker(WindowStage& stage, uint32_t worker) {
    try {
        ContentHasher scratch(DigestAlgorithm::Sha256);
        for (;;) {
            if (stage.abort.load(std::memory_order_acquire)) return;
            if (stage.progress != nullptr && stage.progress->isCancelled()) return;
            const uint64_t g = stage.nextGroup.fetch_add(1, std::memory_order_relaxed);
            if (g >= stage.groups.size()) return;
            if (!hashGroup(stage, stage.groups[g], worker, scratch)) return;
        }
    } catch (const std::bad_alloc&) {
        uint16_t none = 0;
        stage.firstError.compare_exchange_strong(none, uint16_t(EngineError::OutOfMemory), std::memory_order_relaxed);
        stage.abort.store(true, std::memory_order_release);
    }
}

EngineError runWindowStage(WindowStage& stage, uint32_t threads) {
    if (stage.groups.empty()) return EngineError::None;
    stage.nextGroup.store(0, std::memory_order_relaxed);
    stage.firstError.store(0, std::memory_order_relaxed);
    stage.abort.store(false, std::memory_order_relaxed);
    const uint64_t workers = std::min<uint64_t>(resolveThreadCount(threads), stage.groups.size());
    try {
        runWorkers(uint32_t(workers), [&stage](uint32_t w) { runGroupWorker(stage, w); });
    } catch (const std::bad_alloc&) {
        return EngineError::OutOfMemory;
    }
    return EngineError(stage.firstError.load(std::memory_order_relaxed));
}

}  // namespace kelvaro::engine
