/*
 * Turns the configured worker count into the one used: zero means one per logical processor, and
 * the result is clamped to 1 through kMaxWorkerThreads.
 */
#include "platform/thread_count.h"

#include "platform/thread.h"

#include <algorithm>

namespace kelvaro::engine {

uint32_t resolveThreadCount(uint32_t configured) {
    const uint32_t n = configured != 0 ? configured : logicalProcessorCount();
    return std::clamp<uint32_t>(n, 1, kMaxWorkerThreads);
}

}  // namespace kelvaro::engine
