/*
 * Runs a function on a new POSIX thread set to background nice, joins it, and rethrows what it
 * threw. The Call record lives on the caller's stack and reaches the thread by pointer, and the
 * join keeps it alive until the thread is done.
 */
#include "backgroundcall.h"

#include <pthread.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <exception>

namespace kelvaro::app {
namespace {

struct Call {
    const std::function<void()>* body;
    std::exception_ptr error;
};

// With PRIO_PROCESS and a kernel thread id, getpriority and setpriority act on that one thread on
// Linux.
pid_t threadId() { return pid_t(::syscall(SYS_gettid)); }

void* runCall(void* argument) {
    auto* call = static_cast<Call*>(argument);
    // Per thread on Linux: only this thread and the threads it starts.
    ::setpriority(PRIO_PROCESS, id_t(threadId()), std::max(currentThreadNice(), kBackgroundNice));
    try {
        (*call->body)();
    } catch (...) {
        call->error = std::current_exception();
    }
    return nullptr;
}

}  // namespace

int currentThreadNice() {
    errno = 0;
    const int nice = ::getpriority(PRIO_PROCESS, id_t(threadId()));
    // getpriority can legitimately return -1, so the cleared errno is what signals failure; a
    // failure reads as 0.
    return errno == 0 ? nice : 0;
}

void runInBackground(const std::function<void()>& body) {
    Call call{&body, nullptr};
    pthread_attr_t attributes;
    pthread_t thread;
    bool started = false;
    if (pthread_attr_init(&attributes) == 0) {
        started = pthread_attr_setstacksize(&attributes, 16 * 1024 * 1024) == 0 &&
                  pthread_create(&thread, &attributes, runCall, &call) == 0;
        pthread_attr_destroy(&attributes);
    }
    // If thread setup fails, the body runs inline at the caller's own priority.
    if (!started) {
        body();
        return;
    }
    pthread_join(thread, nullptr);
    if (call.error) std::rethrow_exception(call.error);
}

}  // namespace kelvaro::app
