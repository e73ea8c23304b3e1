// Runs a long engine call (a delete) at background priority, so that on a
// busy machine the GUI thread keeps the processor ahead of it.
#pragma once

#include <functional>

namespace kelvaro::app {

// The nice value a background call runs at (or the caller's, when that is
// already lower in priority).
inline constexpr int kBackgroundNice = 10;

// Runs `body` on a thread of its own (16 MiB stack, as the executor's) at
// kBackgroundNice and returns when it has ended, rethrowing what it threw.
// Threads the call starts (the engine's hashing threads) inherit the
// priority; the calling thread's own is left as it was, since an
// unprivileged thread can lower its priority but never raise it again. When
// no thread can be made, `body` runs on the calling thread.
void runInBackground(const std::function<void()>& body);

// The nice value of the calling thread.
int currentThreadNice();

}  // namespace kelvaro::app
