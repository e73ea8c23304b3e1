// The guard every export wraps its work in, so that no exception crosses the C interface.
#pragma once

#include <exception>
#include <new>
#include <utility>

namespace kelvaro::engine {

// Runs `body` and returns its result, or `failure` when it throws.
template <typename T, typename F>
T guardStatus(T failure, F&& body) noexcept {
    try {
        return std::forward<F>(body)();
    } catch (...) {
        return failure;
    }
}

// Runs `body`; `onError` gets the exception's text when it throws, and the
// export returns `failure`.
template <typename T, typename F, typename E>
T guardWith(T failure, F&& body, E&& onError) noexcept {
    try {
        return std::forward<F>(body)();
    } catch (const std::bad_alloc&) {
        try {
            onError("out of memory");
        } catch (...) {
        }
        return failure;
    } catch (const std::exception& e) {
        try {
            onError(e.what());
        } catch (...) {
        }
        return failure;
    } catch (...) {
        try {
            onError("internal error");
        } catch (...) {
        }
        return failure;
    }
}

}  // namespace kelvaro::engine
