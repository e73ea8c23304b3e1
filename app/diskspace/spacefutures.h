// Finishing the disk-space model's engine work on the main thread: the value
// or the failure's text, delivered only while the receiving object lives.
#pragma once

#include "continuelater.h"
#include "failuretext.h"
#include "jsoncodec.h"
#include "scanresults.h"
#include "scanvalues.h"

#include <QFuture>
#include <QObject>

#include <exception>
#include <optional>
#include <type_traits>

namespace kelvaro::app {

// Runs `onValue(value)` or `onError(text)` on `context`'s thread once the
// future ends, always after the caller has returned; nothing when `context`
// is gone by then. The returned future ends after the handler ran
// (cancelled when `context` is gone).
template <class T, class OnValue, class OnError>
QFuture<void> settle(QFuture<T> future, QObject* context, OnValue onValue, OnError onError) {
    return continueLater(std::move(future), context, [onValue, onError](QFuture<T> done) mutable {
        std::exception_ptr failure;
        if constexpr (std::is_void_v<T>) {
            try {
                done.waitForFinished();
            } catch (...) {
                failure = std::current_exception();
            }
            if (failure) onError(failureText(failure));
            else onValue();
        } else {
            std::optional<T> value;
            try {
                value.emplace(done.result());
            } catch (...) {
                failure = std::current_exception();
            }
            if (failure) onError(failureText(failure));
            else onValue(std::move(*value));
        }
    });
}

// Decodes a query's answer text on the executor, in the job that asked it
// (the `finish` of DiskSpaceResults' queries).
template <class T>
struct SpaceAnswer {
    T operator()(const QString& answer) const { return decodeAnswer<T>(answer); }
};

}  // namespace kelvaro::app
