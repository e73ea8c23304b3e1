// Continuing a future on an object's thread, always from that thread's event
// loop and never inside the call that attaches the continuation.
#pragma once

#include "futurewatch.h"

#include <QFuture>
#include <QObject>
#include <QPromise>

#include <memory>
#include <utility>

namespace kelvaro::app {

// Runs `handler(done)` on `context`'s thread once `future` has ended, as an
// event of that thread; nothing when `context` is gone by then, or when the
// future was cancelled without a failure. The returned future ends after the
// handler ran, or cancelled when it never runs. Call it on `context`'s
// thread.
//
// Why not `future.then(context, handler)`: when the future has already
// finished as the continuation is attached (a fast job on a busy machine),
// Qt 6.4 runs the handler at once, inside `then`, so the code after it in
// the caller runs after its own answer ("loading" set again after the
// answer cleared it, a second request let through as the first is done);
// and attached in the instant the worker is finishing, it runs it twice
// (see orvia::afterFinished). The watcher's event keeps the order the caller
// wrote, however fast the work ends.
template <class T, class Handler>
QFuture<void> continueLater(QFuture<T> future, QObject* context, Handler&& handler) {
    // Shared so that whichever copy goes last, handler run or dropped, ends
    // the returned future (an unfinished promise cancels on destruction).
    auto ran = std::make_shared<QPromise<void>>();
    ran->start();
    QFuture<void> after = ran->future();
    orvia::afterFinished(std::move(future), context,
                         [ran, h = std::forward<Handler>(handler)](QFuture<T> done) mutable {
                             // Cancelled without a failure: nothing to hand on. A
                             // failure reaches the handler, which reads it.
                             if (done.isCanceled()) {
                                 try {
                                     done.waitForFinished();
                                     return;
                                 } catch (...) {
                                 }
                             }
                             h(done);
                             ran->finish();
                         });
    return after;
}

}  // namespace kelvaro::app
