// The progress exports: cancel, snapshot and the current path, read without a lock.
#include "core/options.h"
#include "core/progress.h"

#include <algorithm>
#include <cstring>

using namespace kelvaro::engine;

extern "C" KELVARO_API void cancel_scan(kv_options* options) {
    if (options == nullptr) return;
    options->progress.cancel.store(true, std::memory_order_seq_cst);
}

extern "C" KELVARO_API void progress(kv_options* options, kv_progress_snapshot* snapshot) {
    if (options == nullptr || snapshot == nullptr) return;
    const ProgressBlock& p = options->progress;
    snapshot->phase = p.phase.load(std::memory_order_acquire);
    const uint64_t unreadable = p.unreadable.load(std::memory_order_acquire);
    snapshot->unreadable = unreadable > UINT32_MAX ? UINT32_MAX : uint32_t(unreadable);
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

extern "C" KELVARO_API uint64_t progress_path(kv_options* options, uint8_t* buffer, uint64_t capacity, bool* is_tail) {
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
