// The kit's one clock: the time now and timers, real unless a test steps it.
#pragma once

#include <QDateTime>
#include <QHash>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QtQmlIntegration/qqmlintegration.h>

#include <functional>

class QQmlEngine;
class QJSEngine;

namespace orvia {

// Everything in the kit that depends on time (animation phases, slideshows,
// banners, charts, chat) asks this clock. It runs on wall-clock time until a
// test calls `setStepped(true)`: then time stands still at the moment given
// and moves only by `advance`, which fires the due timers in time order.
//
// Times are 64-bit floats in seconds; `referenceSeconds` counts from
// 2001-01-01 00:00:00 UTC (the reference date animation phases use).
class KitClock : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool stepped READ isStepped NOTIFY steppedChanged FINAL)

public:
    using TimerId = quint64;

    static KitClock& instance();
    static KitClock* create(QQmlEngine*, QJSEngine*);

    // Seconds since 2001-01-01 00:00:00 UTC of a moment, and back.
    static double referenceSecondsOf(const QDateTime& moment);
    static QDateTime momentOfReferenceSeconds(double seconds);

    Q_INVOKABLE QDateTime now() const;
    Q_INVOKABLE double referenceSeconds() const;

    // Runs `callback` once after `seconds` (0 or less: on the next turn of the
    // event loop in real time, at once on the next `advance` when stepped).
    // Dropped when `context` is destroyed. Returns an id for `cancel`.
    TimerId singleShot(double seconds, QObject* context, std::function<void()> callback);
    // Runs `callback` every `seconds` (at least one millisecond) until
    // cancelled or `context` is destroyed.
    TimerId repeating(double seconds, QObject* context, std::function<void()> callback);
    void cancel(TimerId id);
    bool isActive(TimerId id) const { return m_timers.contains(id); }

    // Test control. Stepped mode starts at `start` (default: now).
    bool isStepped() const { return m_stepped; }
    Q_INVOKABLE void setStepped(bool stepped, const QDateTime& start = QDateTime());
    // Moves stepped time forward, firing every timer that falls due on the
    // way, each at its own time. Does nothing in real time.
    Q_INVOKABLE void advance(double seconds);

signals:
    void steppedChanged();
    // Stepped time moved (for frame-driven readers in tests).
    void advanced();

private:
    struct Timer {
        QPointer<QObject> context;
        bool hasContext = false;
        std::function<void()> callback;
        double interval = 0;
        bool repeat = false;
        double due = 0;  // stepped mode: reference seconds when it fires
        QTimer* real = nullptr;
    };

    explicit KitClock(QObject* parent = nullptr);
    TimerId add(double seconds, bool repeat, QObject* context, std::function<void()> callback);
    void arm(TimerId id);
    void fire(TimerId id);

    bool m_stepped = false;
    double m_steppedNow = 0;
    TimerId m_nextId = 1;
    QHash<TimerId, Timer> m_timers;
};

// A timer on the kit clock for QML: `interval` in seconds, `repeat`,
// `running`; `triggered` each time it fires.
class KitTimer : public QObject {
    Q_OBJECT
    QML_ELEMENT
    // Seconds; default 1.
    Q_PROPERTY(double interval READ interval WRITE setInterval NOTIFY intervalChanged FINAL)
    // Default false.
    Q_PROPERTY(bool repeat READ repeat WRITE setRepeat NOTIFY repeatChanged FINAL)
    // Default false.
    Q_PROPERTY(bool running READ isRunning WRITE setRunning NOTIFY runningChanged FINAL)

public:
    explicit KitTimer(QObject* parent = nullptr) : QObject(parent) {}
    ~KitTimer() override;

    double interval() const { return m_interval; }
    void setInterval(double seconds);
    bool repeat() const { return m_repeat; }
    void setRepeat(bool repeat);
    bool isRunning() const { return m_running; }
    void setRunning(bool running);

    Q_INVOKABLE void start() { setRunning(true); }
    Q_INVOKABLE void stop() { setRunning(false); }
    Q_INVOKABLE void restart();

signals:
    void intervalChanged();
    void repeatChanged();
    void runningChanged();
    void triggered();

private:
    void rearm();

    double m_interval = 1;
    bool m_repeat = false;
    bool m_running = false;
    KitClock::TimerId m_id = 0;
};

}  // namespace orvia
