// Engine threads: pthreads with a 16 MiB stack and a 16 KiB guard area.
// Creation can fail (it reports false); joining and detaching cannot.
#pragma once

#include <cstdint>
#include <functional>
#include <pthread.h>

namespace kelvaro::engine {

inline constexpr size_t kThreadStackBytes = 16u << 20;
inline constexpr size_t kThreadGuardBytes = 16u << 10;

class Thread {
public:
    Thread() = default;
    ~Thread();  // joins a thread that was neither joined nor detached
    Thread(Thread&& other) noexcept;
    Thread& operator=(Thread&& other) noexcept;
    Thread(const Thread&) = delete;
    Thread& operator=(const Thread&) = delete;

    // Starts `body` on a new thread; false when the thread could not be made.
    [[nodiscard]] bool start(std::function<void()> body);
    bool isRunning() const { return m_started; }
    void join();
    void detach();

private:
    pthread_t m_thread{};
    bool m_started = false;
};

// Logical processors available to this process: the affinity mask, else the
// online count, else 4.
uint32_t logicalProcessorCount();

}  // namespace kelvaro::engine
