// The one place a run's thread setting becomes a number of workers.
#pragma once

#include <cstdint>

namespace kelvaro::engine {

inline constexpr uint32_t kMaxWorkerThreads = 64;

// `configured` workers, or the logical processors when it is 0; at least 1
// and at most kMaxWorkerThreads.
uint32_t resolveThreadCount(uint32_t configured);

}  // namespace kelvaro::engine
