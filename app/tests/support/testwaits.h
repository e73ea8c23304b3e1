// The tests' one wait for an operation's future: the event loop runs (no
// fixed pause) until the future is done, within a bound.
#pragma once

#include <QTest>

// Starts the operation once, then runs the event loop until its future is
// done; the test fails after `milliseconds`.
#define KV_AWAIT_WITHIN(operation, milliseconds)                          \
    do {                                                                  \
        auto kvAwaited = (operation);                                     \
        QTRY_VERIFY_WITH_TIMEOUT(kvAwaited.isFinished(), (milliseconds)); \
    } while (false)

// The same within 10 s: enough for fake engines and small trees.
#define KV_AWAIT(operation) KV_AWAIT_WITHIN(operation, 10000)

namespace kelvaro::app::test {

// The bound for operations on the real engine and real files, which a
// loaded machine slows.
inline constexpr int kEngineWait = 30000;

}  // namespace kelvaro::app::test
