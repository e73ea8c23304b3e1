#include "hash/worker_threads.h"

#include "platform/thread.h"
#include "platform/thread_count.h"

#include <vector>

namespace kelvaro::engine {

// Hashing threads would switch off materialising of cloud placeholders for
// themselves here; Linux has no such files, so there is nothing to switch.

void runOnThreads(uint32_t count, const std::function<void(uint32_t)>& worker) {
    std::vector<Thread> threads;
    threads.reserve(count);
    for (uint32_t i = 0; i < count; ++i) {
        Thread t;
        if (!t.start([&worker, i] { worker(i); })) break;
        threads.push_back(std::move(t));
    }
    if (threads.empty()) {
        worker(0);
        return;
    }
    for (Thread& t : threads) t.join();
}

void runWorkers(uint32_t count, const std::function<void(uint32_t)>& worker) {
    if (count < 2) {
        worker(0);
        return;
    }
    runOnThreads(count, worker);
}

uint32_t stageThreadCount(uint32_t threads) { return resolveThreadCount(threads); }

}  // namespace kelvaro::engine
