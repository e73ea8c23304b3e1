// Continuing a future on an object's thread through a watcher, never through
// QFuture::then. Qt 6.4 runs a `then` continuation a second time, with its
// state already moved out (a crash, or a handler called on freed state), when
// it is attached in the instant between another thread marking the future
// finished and running what waits on it. A watcher hears of the end through
// events of its own thread, whenever it is attached.
#pragma once

#include <QFuture>
#include <QFutureWatcher>
#include <QObject>
#include <QThread>

#include <type_traits>
#include <utility>

namespace orvia {

// Runs `handler(future)` on `context`'s thread once `future` has ended,
// cancelled or not, as an event of that thread and never inside this call;
// nothing when `context` is destroyed first. Call it on `context`'s thread.
template <class T, class Handler>
void afterFinished(QFuture<T> future, QObject* context, Handler&& handler) {
    Q_ASSERT(context && context->thread() == QThread::currentThread());
    auto* watcher = new QFutureWatcher<T>(context);
    QObject::connect(watcher, &QFutureWatcherBase::finished, watcher,
                     [watcher, h = std::forward<Handler>(handler)]() mutable {
                         watcher->deleteLater();
                         // The handler may delete the context, and the watcher
                         // with it: keep the future out of the watcher first.
                         QFuture<T> done = watcher->future();
                         h(std::move(done));
                     });
    watcher->setFuture(std::move(future));
}

// Runs `handler(result)` (or `handler()` for a void future) on `context`'s
// thread once `future` has its result; nothing when it is cancelled or
// failed, or when `context` is destroyed first. Call it on `context`'s
// thread.
template <class T, class Handler>
void withResult(QFuture<T> future, QObject* context, Handler&& handler) {
    afterFinished(std::move(future), context, [h = std::forward<Handler>(handler)](QFuture<T> done) mutable {
        if (done.isCanceled()) return;
        if constexpr (std::is_void_v<T>) h();
        else h(done.result());
    });
}

}  // namespace orvia
