// The one way the screens' models wait for work: a future's outcome is
// handed to a function on the model's thread, after the call that asked for
// it has returned, with a failure already turned into the text the screens
// show. A model that is gone by then runs nothing.
#pragma once

#include "continuelater.h"
#include "failuretext.h"

#include <QFuture>
#include <QObject>
#include <QPromise>
#include <QString>

#include <exception>
#include <memory>
#include <optional>
#include <type_traits>

namespace kelvaro::app {

template <class T>
struct Outcome {
    std::optional<T> value;  // absent on failure
    QString error;
    bool ok() const { return value.has_value(); }
};
template <>
struct Outcome<void> {
    bool succeeded = false;
    QString error;
    bool ok() const { return succeeded; }
};

// Runs `handler(Outcome<T>)` on `context`'s thread once `future` is done,
// always after the caller has returned: its value, or the failure's
// `failureText`. Nothing runs when `context` is gone by then, or when the
// work was cancelled without a failure. The returned future ends after the
// handler ran (cancelled when it never runs), so a chain of waits can be
// awaited in turn.
template <class T, class Handler>
QFuture<void> whenDone(QFuture<T> future, QObject* context, Handler&& handler) {
    return continueLater(std::move(future), context, [h = std::forward<Handler>(handler)](QFuture<T> done) mutable {
        Outcome<T> outcome;
        try {
            if constexpr (std::is_void_v<T>) {
                done.waitForFinished();
                outcome.succeeded = true;
            } else {
                outcome.value = done.result();
            }
        } catch (...) {
            outcome.error = failureText(std::current_exception());
        }
        h(std::move(outcome));
    });
}

// A future that already holds `value`.
template <class T>
QFuture<T> readyFuture(T value) {
    QPromise<T> promise;
    promise.start();
    promise.addResult(std::move(value));
    promise.finish();
    return promise.future();
}

// A future the model finishes by hand when a chain of waits has ended.
class Completion {
public:
    Completion() : m_promise(std::make_shared<QPromise<void>>()) { m_promise->start(); }
    QFuture<void> future() const { return m_promise->future(); }
    void finish() const {
        if (!m_promise->future().isFinished()) m_promise->finish();
    }
    static QFuture<void> done() {
        Completion c;
        c.finish();
        return c.future();
    }

private:
    std::shared_ptr<QPromise<void>> m_promise;
};

}  // namespace kelvaro::app
