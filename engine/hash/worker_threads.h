// Runs a stage's workers on engine threads, falling back to the caller's
// thread when none can be started.
#pragma once

#include <cstdint>
#include <functional>

namespace kelvaro::engine {

// Starts up to `count` threads running worker(0), worker(1), ... and joins
// them. Creation stops at the first failure; the threads started share all
// the work. With none started, worker(0) runs on the caller's thread. Throws
// std::bad_alloc only before any worker ran.
void runOnThreads(uint32_t count, const std::function<void(uint32_t)>& worker);

// The stage rule for pools: fewer than 2 workers run on the caller's thread,
// more on their own threads.
void runWorkers(uint32_t count, const std::function<void(uint32_t)>& worker);

}  // namespace kelvaro::engine
