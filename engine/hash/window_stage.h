// The SHA-256 window stage: each large group read by one worker in lockstep
// 64 MiB windows, a file dropped as soon as it matches no other.
#pragma once

#include "core/error.h"
#include "hash/hash_records.h"

#include <atomic>
#include <cstdint>
#include <span>

namespace kelvaro::engine {

struct ProgressBlock;

inline constexpr uint64_t kWindowBytes = 64ull << 20;

using WindowGroup = LargeGroup;

// The stage's context: the caller fills records, groups and progress.
struct WindowStage {
    HashRecords* records = nullptr;
    std::span<const WindowGroup> groups;
    ProgressBlock* progress = nullptr;

    std::atomic<uint64_t> nextGroup{0};
    std::atomic<uint16_t> firstError{0};
    std::atomic<bool> abort{false};
};

// Runs the stage on min(threads, groups) workers. Stores a full digest only in
// records whose whole content matched another record of their group. Returns
// None or OutOfMemory; a cancel ends the stage early without an error.
EngineError runWindowStage(WindowStage& stage, uint32_t threads);

// One window-group worker's loop; `worker` is also its progress slot.
void runGroupWorker(WindowStage& stage, uint32_t worker);

}  // namespace kelvaro::engine
