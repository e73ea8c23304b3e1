// The fractal kernels' own worker pool: `runInterleaved` hands worker
// indices 0..n-1 out to the pool and to the calling thread, which takes its
// share instead of blocking (a caller that is itself a pool thread never
// waits on work that cannot start).
#pragma once

#include <functional>

namespace orvia {

// Runs work(k) once for every k in [0, workers) and returns when all have
// finished. One worker runs on the calling thread alone.
void runInterleaved(int workers, const std::function<void(int)>& work);

}  // namespace orvia
