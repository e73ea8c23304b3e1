// The progress block a run publishes and any thread may read without a lock.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace kelvaro::engine {

enum class Phase : uint32_t {
    Idle = 0,
    Scanning = 1,
    SizeGrouping = 2,
    QuickHashing = 3,
    FullHashing = 4,
    Analyzing = 5,
    Writing = 6,
    Done = 7,
};

inline constexpr size_t kPathSlots = 64;
inline constexpr size_t kTailBytes = 1024;
inline constexpr size_t kTailWords = kTailBytes / 8;

// One worker's current item. Protocol (one writer, many readers):
//
//   writer                          reader
//   seq += 1      (odd)             s1 = seq; odd -> skip
//   tail, length, job               read job / tail
//   seq = s + 2   (even)            s2 = seq; s1 != s2 -> retry
//
// Every field is an atomic word, so a torn read is detected by the sequence
// counter rather than being undefined behaviour. The writer stores the fields
// with release and the reader loads them with acquire: a reader that sees any
// field of a newer write is then bound to see that write's odd seq on its
// second read, and retries.
struct PathSlot {
    std::atomic<uint64_t> seq{0};
    std::atomic<uint64_t> job{0};
    std::atomic<uint64_t> length{0};
    std::atomic<uint64_t> tail[kTailWords]{};
};

struct ProgressBlock {
    std::atomic<uint64_t> filesFound{0};
    std::atomic<uint64_t> done{0};
    std::atomic<uint64_t> total{0};
    std::atomic<uint64_t> bytesDone{0};
    std::atomic<uint64_t> bytesTotal{0};
    std::atomic<uint64_t> unreadable{0};  // entries left out so far in this run (errors, not rules)
    PathSlot slots[kPathSlots];
    std::atomic<uint64_t> jobCounter{1};
    std::atomic<uint64_t> slotStarted[kPathSlots]{};
    std::atomic<uint32_t> phase{0};
    std::atomic<bool> cancel{false};

    bool isCancelled() const { return cancel.load(std::memory_order_acquire); }

    // Moves to a new phase with its totals (all four per-phase counters rewritten).
    void enterPhase(Phase p, uint64_t total = 0, uint64_t bytesTotal = 0);

    // Start of every run: idle, the six counters zeroed; a pending cancel stays.
    void beginRun();

    // Planned-byte accounting, relaxed: only totals matter to readers.
    void addBytesDone(uint64_t n) { bytesDone.fetch_add(n, std::memory_order_relaxed); }
    void addDone(uint64_t n) { done.fetch_add(n, std::memory_order_relaxed); }
    void addUnreadable(uint64_t n) { unreadable.fetch_add(n, std::memory_order_relaxed); }
};

// Publishes `path` as worker `worker`'s current item. No-op for a null block or
// a worker index of 64 or more.
void publishItem(ProgressBlock* block, size_t worker, std::string_view path);

// Marks worker `worker`'s slot idle.
void clearItem(ProgressBlock* block, size_t worker);

// RAII form: publishes on construction, clears on destruction.
class PublishedItem {
public:
    PublishedItem(ProgressBlock* block, size_t worker, std::string_view path) : m_block(block), m_worker(worker) {
        publishItem(block, worker, path);
    }
    ~PublishedItem() { clearItem(m_block, m_worker); }
    PublishedItem(const PublishedItem&) = delete;
    PublishedItem& operator=(const PublishedItem&) = delete;

private:
    ProgressBlock* m_block;
    size_t m_worker;
};

// Monotonic clock in nanoseconds.
uint64_t monotonicNanos();

}  // namespace kelvaro::engine
