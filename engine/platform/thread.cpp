/*
 * Runs a std::function on a pthread with a set stack and guard size. The body is moved to the heap
 * and freed by the new thread after it runs; a started thread is joined on destruction or
 * reassignment unless detached.
 */
#include "platform/thread.h"

#include <memory>
#include <sched.h>
#include <unistd.h>
#include <utility>

namespace kelvaro::engine {
namespace {

void* trampoline(void* arg) {
    // The body is freed when it returns; start frees it itself only when no thread was made.
    std::unique_ptr<std::function<void()>> body(static_cast<std::function<void()>*>(arg));
    (*body)();
    return nullptr;
}

}  // namespace

Thread::~Thread() { join(); }

// The moved-from object is marked not started, so only one of the two joins.
Thread::Thread(Thread&& other) noexcept : m_thread(other.m_thread), m_started(std::exchange(other.m_started, false)) {}

Thread& Thread::operator=(Thread&& other) noexcept {
    if (this != &other) {
        // A thread held here is joined first, since its handle is about to be overwritten.
        join();
        m_thread = other.m_thread;
        m_started = std::exchange(other.m_started, false);
    }
    return *this;
}

bool Thread::start(std::function<void()> body) {
    if (m_started) return false;
    auto* heapBody = new (std::nothrow) std::function<void()>(std::move(body));
    if (heapBody == nullptr) return false;
    pthread_attr_t attr;
    if (pthread_attr_init(&attr) != 0) {
        delete heapBody;
        return false;
    }
    pthread_attr_setstacksize(&attr, kThreadStackBytes);
    pthread_attr_setguardsize(&attr, kThreadGuardBytes);
    const int rc = pthread_create(&m_thread, &attr, trampoline, heapBody);
    pthread_attr_destroy(&attr);
    if (rc != 0) {
        delete heapBody;
        return false;
    }
    m_started = true;
    return true;
}

void Thread::join() {
    if (!m_started) return;
    pthread_join(m_thread, nullptr);
    m_started = false;
}

void Thread::detach() {
    if (!m_started) return;
    pthread_detach(m_thread);
    m_started = false;
}

uint32_t logicalProcessorCount() {
    cpu_set_t set;
    CPU_ZERO(&set);
    // The affinity mask counts only processors this process may run on; the online count and then
    // 4 are fallbacks.
    if (sched_getaffinity(0, sizeof(set), &set) == 0) {
        const int n = CPU_COUNT(&set);
        if (n > 0) return uint32_t(n);
    }
    const long online = sysconf(_SC_NPROCESSORS_ONLN);
    if (online > 0) return uint32_t(online);
    return 4;
}

}  // namespace kelvaro::engine
