// Real timers are QTimers; stepped timers wait in a table until `advance`
// passes their due time.
#include "kitclock.h"

#include <QTimeZone>

#include <algorithm>
#include <cmath>

namespace orvia {

namespace {
const QDateTime& referenceDate() {
    static const QDateTime date(QDate(2001, 1, 1), QTime(0, 0), Qt::UTC);
    return date;
}
}  // namespace

KitClock::KitClock(QObject* parent) : QObject(parent) {}

// Created on first use and never deleted, so timers can still be cancelled through it while other
// objects are destroyed.
KitClock& KitClock::instance() {
    static KitClock* clock = new KitClock();
    return *clock;
}

double KitClock::referenceSecondsOf(const QDateTime& moment) {
    return double(referenceDate().msecsTo(moment)) / 1000.0;
}

// Rounded to the nearest millisecond, so fractions below a millisecond are lost.
QDateTime KitClock::momentOfReferenceSeconds(double seconds) {
    return referenceDate().addMSecs(qint64(std::llround(seconds * 1000.0)));
}

QDateTime KitClock::now() const {
    return m_stepped ? momentOfReferenceSeconds(m_steppedNow) : QDateTime::currentDateTimeUtc();
}

double KitClock::referenceSeconds() const {
    return m_stepped ? m_steppedNow : referenceSecondsOf(QDateTime::currentDateTimeUtc());
}

KitClock::TimerId KitClock::singleShot(double seconds, QObject* context, std::function<void()> callback) {
    return add(seconds, false, context, std::move(callback));
}

// Raised to 1 ms so that a repeating timer cannot keep firing at 0 and stall advance.
KitClock::TimerId KitClock::repeating(double seconds, QObject* context, std::function<void()> callback) {
    return add(std::max(seconds, 0.001), true, context, std::move(callback));
}

// Ids start at 1, so 0 never names a timer; KitTimer and advance both use 0 as "none". hasContext
// is needed because the QPointer reads null both when no context was given and when the context
// was destroyed. A non-finite or negative interval becomes 0.
KitClock::TimerId KitClock::add(double seconds, bool repeat, QObject* context, std::function<void()> callback) {
    const TimerId id = m_nextId++;
    Timer t;
    t.context = context;
    t.hasContext = context != nullptr;
    t.callback = std::move(callback);
    t.interval = std::isfinite(seconds) ? std::max(0.0, seconds) : 0.0;
    t.repeat = repeat;
    m_timers.insert(id, std::move(t));
    if (context) connect(context, &QObject::destroyed, this, [this, id] { cancel(id); });
    arm(id);
    return id;
}

// Restarts the timer in the current mode. When stepped, it is due one interval after stepped now
// and has no QTimer. Otherwise a precise QTimer is used, with the millisecond interval capped at
// 2e9 so that it fits in an int.
void KitClock::arm(TimerId id) {
    auto it = m_timers.find(id);
    if (it == m_timers.end()) return;
    Timer& t = *it;
    delete t.real;
    t.real = nullptr;
    if (m_stepped) {
        t.due = m_steppedNow + t.interval;
        return;
    }
    t.real = new QTimer(this);
    t.real->setTimerType(Qt::PreciseTimer);
    t.real->setSingleShot(!t.repeat);
    t.real->setInterval(int(std::min(t.interval * 1000.0, 2.0e9)));
    connect(t.real, &QTimer::timeout, this, [this, id] { fire(id); });
    t.real->start();
}

// The lookup is by id because the timer may have been cancelled after its timeout was queued.
void KitClock::fire(TimerId id) {
    auto it = m_timers.find(id);
    if (it == m_timers.end()) return;
    if (it->hasContext && !it->context) {
        cancel(id);
        return;
    }
    // The callback may cancel or add timers: keep a copy.
    const std::function<void()> callback = it->callback;
    // A single-shot timer is removed before its callback runs, so the callback sees it inactive
    // and may add new timers. A stepped repeating timer moves its due time forward before the
    // callback, so advance's next scan finds its next occurrence.
    if (!it->repeat) {
        cancel(id);
    } else if (m_stepped) {
        it->due += it->interval;
    }
    callback();
}

// Unknown ids are ignored, so the destroyed-signal path and KitTimer's destructor may both cancel
// the same timer. deleteLater is used because cancel can run inside that QTimer's own timeout.
void KitClock::cancel(TimerId id) {
    auto it = m_timers.find(id);
    if (it == m_timers.end()) return;
    if (it->real) it->real->deleteLater();
    m_timers.erase(it);
}

// Passing stepped=true while already stepped still moves the start. Switching modes re-arms every
// timer, restarting its full interval in the new mode.
void KitClock::setStepped(bool stepped, const QDateTime& start) {
    if (stepped) m_steppedNow = referenceSecondsOf(start.isValid() ? start : QDateTime::currentDateTimeUtc());
    if (stepped == m_stepped) return;
    m_stepped = stepped;
    const QList<TimerId> ids = m_timers.keys();
    for (TimerId id : ids) arm(id);
    emit steppedChanged();
}

// Each pass picks the earliest timer due no later than `end`, with ties going to the smaller
// (older) id. It sets the time to that due time, fires the timer and rescans, so timers added by
// callbacks are seen. Example: at 0, with A repeating every 1 s and B once at 1.5, advance(3)
// fires A at 1, B at 1.5, A at 2 and A at 3.
void KitClock::advance(double seconds) {
    if (!m_stepped || !(seconds > 0)) return;
    const double end = m_steppedNow + seconds;
    for (;;) {
        TimerId next = 0;
        double due = end;
        for (auto it = m_timers.cbegin(); it != m_timers.cend(); ++it) {
            if (it->due <= due && (next == 0 || it->due < due || (it->due == due && it.key() < next))) {
                next = it.key();
                due = it->due;
            }
        }
        if (next == 0) break;
        // max keeps time from running backwards when a due time predates a start moved by
        // setStepped.
        m_steppedNow = std::max(m_steppedNow, due);
        fire(next);
    }
    m_steppedNow = end;
    emit advanced();
}

KitTimer::~KitTimer() {
    if (m_id) KitClock::instance().cancel(m_id);
}

// A change while running restarts the interval from now.
void KitTimer::setInterval(double seconds) {
    if (seconds == m_interval) return;
    m_interval = seconds;
    emit intervalChanged();
    if (m_running) rearm();
}

void KitTimer::setRepeat(bool repeat) {
    if (repeat == m_repeat) return;
    m_repeat = repeat;
    emit repeatChanged();
    if (m_running) rearm();
}

void KitTimer::setRunning(bool running) {
    if (running == m_running) return;
    m_running = running;
    rearm();
    emit runningChanged();
}

// Restarts from now even when already running; runningChanged is emitted only if the timer was
// stopped.
void KitTimer::restart() {
    const bool was = m_running;
    m_running = true;
    rearm();
    if (!was) emit runningChanged();
}

// The old clock timer is always cancelled first, so at most one is active. On a single shot, m_id
// and running are cleared before triggered, because the clock has already dropped the entry; a
// handler may then call start() again.
void KitTimer::rearm() {
    KitClock& clock = KitClock::instance();
    if (m_id) clock.cancel(m_id);
    m_id = 0;
    if (!m_running) return;
    auto onFire = [this] {
        if (!m_repeat) {
            m_id = 0;
            m_running = false;
            emit runningChanged();
        }
        emit triggered();
    };
    m_id = m_repeat ? clock.repeating(m_interval, this, onFire) : clock.singleShot(m_interval, this, onFire);
}

}  // namespace orvia
