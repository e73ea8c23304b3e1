/*
 * Resets the progress block's phases and fills the per-worker current-item slots. Each slot is
 * written under its odd/even sequence counter, so readers without a lock can detect a write in
 * progress.
 */
#include "core/progress.h"

#include <algorithm>
#include <cstring>
#include <ctime>

namespace kelvaro::engine {

uint64_t monotonicNanos() {
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    // Seconds and nanoseconds combine into one monotonic nanosecond count, which serves as each
    // slot's start time.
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
    unreadable.store(0, std::memory_order_release);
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

    // Only the last 1024 bytes are kept, while length records the full size so a reader can tell
    // the tail was cut. A 1500-byte path stores bytes 476 to 1499 in 128 words; a 10-byte path
    // fills 2 words, and the second is zero-padded after its 2 bytes.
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
    // The start time is written after seq turns even again, outside the counter's protection.
    block->slotStarted[worker].store(monotonicNanos(), std::memory_order_release);
}

void clearItem(ProgressBlock* block, size_t worker) {
    if (block == nullptr || worker >= kPathSlots) return;
    PathSlot& slot = block->slots[worker];
    // The start time is zeroed before the slot is marked idle. Job 0 means idle, a value
    // publishItem never writes because jobCounter starts at 1.
    block->slotStarted[worker].store(0, std::memory_order_release);
    const uint64_t seq = slot.seq.fetch_add(1, std::memory_order_acquire);
    slot.job.store(0, std::memory_order_relaxed);
    slot.length.store(0, std::memory_order_relaxed);
    slot.seq.store(seq + 2, std::memory_order_seq_cst);
}

}  // namespace kelvaro::engine
