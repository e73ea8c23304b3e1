// Turns a SIGBUS inside an open results mapping (the file was cut short on disk) into a failed call.
//
// The results file is mapped, so when another process truncates it the next
// read of a page past the new end raises SIGBUS. Every export that reads a
// results mapping runs its work through `guardResultsCall`, which arms the
// guard once at the C boundary (one sigsetjmp per call, nothing on the read
// path). The handler, for a fault whose address lies inside the mapping armed
// on the faulting thread, jumps back there: the call fails with "the results
// file changed on disk; scan again" and the handle refuses every later call.
// Any other SIGBUS (another address, another thread, one sent by a process)
// goes to the action that was there before, by default ending the process.
// So only the armed thread reads the mapping: work handed to other threads
// takes copies of what it needs first. A cut inside the mapping's last page
// raises nothing and reads as zeros, and a new scan may replace the file
// under its path: each guarded call also looks at the file before it runs
// and before it answers (`resultsFileChanged`) and fails the same way.
//
// What the jump skips. siglongjmp runs no destructor of the frames between
// the boundary and the fault. Those frames are arranged to own nothing that
// outlives the call besides heap memory: no lock is held while the mapping is
// read, descriptors are opened only from copies of mapped bytes, the delete
// job's claim, tally and answer live in the boundary frame itself (which the
// jump returns to), and the handle's containers are only ever appended to
// from values already read. So the jump may lose some memory of the working
// lists, once per handle, after which the handle answers nothing but the
// error above and is closed as usual.
#pragma once

#include "core/boundary.h"
#include "store/results_handle.h"

#include <atomic>
#include <csetjmp>
#include <csignal>
#include <cstdint>
#include <mutex>
#include <utility>

namespace kelvaro::engine {

inline constexpr const char* kResultsChangedText = "the results file changed on disk; scan again";

// One armed call on a thread; armed calls nest (a Trash callback may run
// another call), innermost first.
struct MappingGuardFrame {
    sigjmp_buf* jump = nullptr;
    const uint8_t* begin = nullptr;
    uint64_t length = 0;
    MappingGuardFrame* outer = nullptr;
};

namespace mapping_guard {

// The calling thread's armed calls. Read by the signal handler of this very
// thread: initial-exec so that the access never allocates.
inline thread_local MappingGuardFrame* t_armed __attribute__((tls_model("initial-exec"))) = nullptr;

// The SIGBUS action found when the guard was installed.
inline struct sigaction g_previous {};

inline void restoreDefaultAndRaise(int signal) {
    struct sigaction fallback {};
    fallback.sa_handler = SIG_DFL;
    sigemptyset(&fallback.sa_mask);
    ::sigaction(signal, &fallback, nullptr);
    // Pending until the handler returns, then the default action; a fault
    // would also repeat itself when its instruction runs again.
    ::raise(signal);
}

inline void onSigbus(int signal, siginfo_t* info, void* context) {
    // Only a fault the kernel raised for an access (si_code > 0) has an
    // address; a SIGBUS sent by kill or raise never jumps.
    if (info != nullptr && info->si_code > 0) {
        const auto address = reinterpret_cast<uintptr_t>(info->si_addr);
        for (MappingGuardFrame* frame = t_armed; frame != nullptr; frame = frame->outer) {
            const auto begin = reinterpret_cast<uintptr_t>(frame->begin);
            if (frame->begin != nullptr && address >= begin && address - begin < frame->length)
                siglongjmp(*frame->jump, 1);
        }
    }
    if ((g_previous.sa_flags & SA_SIGINFO) != 0 && g_previous.sa_sigaction != nullptr) {
        g_previous.sa_sigaction(signal, info, context);
    } else if ((g_previous.sa_flags & SA_SIGINFO) == 0 && g_previous.sa_handler != SIG_DFL &&
               g_previous.sa_handler != SIG_IGN && g_previous.sa_handler != nullptr) {
        g_previous.sa_handler(signal);
    } else {
        restoreDefaultAndRaise(signal);
    }
}

}  // namespace mapping_guard

// Installs the SIGBUS handler once per process; called by `open_results`.
inline void installMappingGuard() {
    static std::once_flag once;
    std::call_once(once, [] {
        struct sigaction action {};
        action.sa_sigaction = &mapping_guard::onSigbus;
        action.sa_flags = SA_SIGINFO | SA_ONSTACK;
        sigemptyset(&action.sa_mask);
        ::sigaction(SIGBUS, &action, &mapping_guard::g_previous);
    });
}

// Push and pop `frame` on the calling thread's list of armed calls.
inline void armMappingGuard(MappingGuardFrame& frame) noexcept {
    frame.outer = mapping_guard::t_armed;
    std::atomic_signal_fence(std::memory_order_seq_cst);
    mapping_guard::t_armed = &frame;
    std::atomic_signal_fence(std::memory_order_seq_cst);
}

inline void disarmMappingGuard(MappingGuardFrame& frame) noexcept {
    std::atomic_signal_fence(std::memory_order_seq_cst);
    mapping_guard::t_armed = frame.outer;
    std::atomic_signal_fence(std::memory_order_seq_cst);
}

namespace mapping_guard {

// The body runs in a frame of its own, so that none of its variables live in
// the frame that called sigsetjmp.
template <typename T, typename F>
[[gnu::noinline]] T runBody(T failure, F& body) noexcept {
    return guardStatus<T>(failure, body);
}

}  // namespace mapping_guard

// Whether a guarded call's answer is given up when the file changed while it
// ran: a query's answer may hold zeros read from a cut page; a delete's report
// tells what already left the disk and is always given.
enum class AnswerCheck : uint8_t { AfterCall, None };

inline void markResultsChanged(ResultsHandle& handle) {
    handle.changedOnDisk = true;
    setLastError(handle, kResultsChangedText);
}

// Runs `body` (through guardStatus, so no exception leaves) with the guard
// armed over the handle's mapping. Before the body, and after it unless
// `check` says otherwise, the file is looked at (`resultsFileChanged`). After
// a fault inside the body, a changed file, and on every call once either
// happened, returns `failure` with kResultsChangedText as the last error.
template <typename T, typename F>
[[gnu::noinline]] T guardResultsCall(ResultsHandle& handle, T failure, F&& body,
                                     AnswerCheck check = AnswerCheck::AfterCall) noexcept {
    if (!handle.changedOnDisk && resultsFileChanged(handle)) handle.changedOnDisk = true;
    if (handle.changedOnDisk) {
        setLastError(handle, kResultsChangedText);
        return failure;
    }
    sigjmp_buf jump;
    MappingGuardFrame frame;
    frame.jump = &jump;
    frame.begin = handle.map;
    frame.length = handle.mapLength;
    if (sigsetjmp(jump, 1) != 0) {
        disarmMappingGuard(frame);
        markResultsChanged(handle);
        return failure;
    }
    armMappingGuard(frame);
    T result = mapping_guard::runBody<T>(failure, body);
    disarmMappingGuard(frame);
    if (check == AnswerCheck::AfterCall && result != failure && resultsFileChanged(handle)) {
        markResultsChanged(handle);
        return failure;
    }
    return result;
}

// guardResultsCall for a delete: its report tells what already left the disk,
// so it is given even when the file changed while the delete ran.
template <typename T, typename F>
T guardDeleteCall(ResultsHandle& handle, T failure, F&& body) noexcept {
    return guardResultsCall<T>(handle, failure, std::forward<F>(body), AnswerCheck::None);
}

}  // namespace kelvaro::engine
