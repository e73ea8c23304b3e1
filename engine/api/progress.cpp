#include "api/progress.h"

#include "api/options.h"

#include <algorithm>
#include <cstring>
#include <ctime>

namespace kelvaro::engine {

uint64_t monotonicNanos() {
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return uint64_t(ts.tv_sec) * 1000000000ull + uint64_t(ts.tv_nsec);
}

void ProgressBlock::enterPhase(Phase p, uint64_t newTotal, uint64_t newBytesTotal) {
    done.store(0, std::memory_order_release);
    bytesDone.store(0, std::memory_order_release);
    total.store(newTotal, std::memory_order_release);
    bytesTotal.store(newBytesTotal, std::memory_order_release);
    phase.store(uint32_t(p), std::memory_order_release);
}

void ProgressBlock::beginRun() {
    phase.store(uint32_t(Phase::Idle), std::memory_order_release);
    filesFound.store(0, std::memory_order_release);
    done.store(0, std::memory_order_release);
    total.store(0, std::memory_order_release);
    bytesDone.store(0, std::memory_order_release);
    bytesTotal.store(0, std::memory_order_release);
}

void publishItem(ProgressBlock* block, size_t worker, std::string_view path) {
    if (block == nullptr || worker >= kPathSlots) return;
    const uint64_t job = block->jobCounter.fetch_add(1, std::memory_order_relaxed);
    PathSlot& slot = block->slots[worker];
    const uint64_t seq = slot.seq.fetch_add(1, std::memory_order_acquire);

    const size_t n = std::min(path.size(), kTailBytes);
    const char* src = path.data() + (path.size() - n);
    const size_t words = (n + 7) / 8;
    for (size_t w = 0; w < words; ++w) {
        uint64_t word = 0;
        const size_t take = std::min<size_t>(8, n - w * 8);
        std::memcpy(&word, src + w * 8, take);
        slot.tail[w].store(word, std::memory_order_release);
    }
    slot.length.store(path.size(), std::memory_order_release);
    slot.job.store(job, std::memory_order_release);
    slot.seq.store(seq + 2, std::memory_order_seq_cst);
    block->slotStarted[worker].store(monotonicNanos(), std::memory_order_release);
}

void clearItem(ProgressBlock* block, size_t worker) {
    if (block == nullptr || worker >= kPathSlots) return;
    PathSlot& slot = block->slots[worker];
    block->slotStarted[worker].store(0, std::memory_order_release);
    const uint64_t seq = slot.seq.fetch_add(1, std::memory_order_acquire);
    slot.job.store(0, std::memory_order_relaxed);
    slot.length.store(0, std::memory_order_relaxed);
    slot.seq.store(seq + 2, std::memory_order_seq_cst);
}

}  // namespace kelvaro::engine

using namespace kelvaro::engine;

extern "C" KELVARO_API void cancel_scan(kv_options* options) {
    if (options == nullptr) return;
    options->progress.cancel.store(true, std::memory_order_seq_cst);
}

extern "C" KELVARO_API void progress(kv_options* options, kv_progress_snapshot* snapshot) {
    if (options == nullptr || snapshot == nullptr) return;
    const ProgressBlock& p = options->progress;
    snapshot->phase = p.phase.load(std::memory_order_acquire);
    snapshot->reserved = 0;
    snapshot->files_found = p.filesFound.load(std::memory_order_acquire);
    snapshot->done = p.done.load(std::memory_order_acquire);
    snapshot->total = p.total.load(std::memory_order_acquire);
    snapshot->bytes_done = p.bytesDone.load(std::memory_order_acquire);
    snapshot->bytes_total = p.bytesTotal.load(std::memory_order_acquire);
    uint64_t oldest = 0;
    for (const auto& started : p.slotStarted) {
        const uint64_t t = started.load(std::memory_order_acquire);
        if (t != 0 && (oldest == 0 || t < oldest)) oldest = t;
    }
    if (oldest == 0) {
        snapshot->stalled_ms = 0;
    } else {
        const uint64_t now = monotonicNanos();
        snapshot->stalled_ms = now > oldest ? (now - oldest) / 1000000 : 0;
    }
}

extern "C" KELVARO_API uint64_t progress_path(kv_options* options, uint8_t* buffer,
                                              uint64_t capacity, bool* is_tail) {
    if (is_tail != nullptr) *is_tail = false;
    if (options == nullptr || buffer == nullptr) return 0;
    ProgressBlock& p = options->progress;
    for (int attempt = 0; attempt < 8; ++attempt) {
        const PathSlot* kept = nullptr;
        uint64_t keptSeq = 0;
        uint64_t keptJob = 0;
        for (const PathSlot& slot : p.slots) {
            const uint64_t s1 = slot.seq.load(std::memory_order_acquire);
            if (s1 & 1) continue;
            const uint64_t job = slot.job.load(std::memory_order_acquire);
            if (slot.seq.load(std::memory_order_acquire) != s1) continue;
            if (job != 0 && (kept == nullptr || job < keptJob)) {
                kept = &slot;
                keptSeq = s1;
                keptJob = job;
            }
        }
        if (kept == nullptr) return 0;

        const uint64_t length = kept->length.load(std::memory_order_acquire);
        const uint64_t stored = std::min<uint64_t>(length, kTailBytes);
        const uint64_t n = std::min(stored, capacity);
        // The wanted bytes are the last n of the `stored` tail bytes.
        const uint64_t from = stored - n;
        for (uint64_t i = 0; i < n;) {
            const uint64_t pos = from + i;
            // Acquire, so none of these loads can move past the second read of seq.
            const uint64_t word = kept->tail[pos / 8].load(std::memory_order_acquire);
            uint8_t bytes[8];
            std::memcpy(bytes, &word, 8);
            const uint64_t off = pos % 8;
            const uint64_t take = std::min<uint64_t>(8 - off, n - i);
            std::memcpy(buffer + i, bytes + off, take);
            i += take;
        }
        if (kept->seq.load(std::memory_order_acquire) == keptSeq) {
            if (is_tail != nullptr) *is_tail = n < length;
            return n;
        }
    }
    return 0;
}
