// Where the main thread spends a stall: a 10 ms heartbeat on the main thread
// marks each time its event loop runs; a watcher thread that sees no mark for
// a while signals the main thread, whose handler records its own stack. The
// longest gap of a step comes back with when it began, how much CPU the main
// thread spent in it and how long it waited for a processor while runnable
// (little of either in a long gap: it slept, on a lock or in the event
// loop), the thread's scheduler state and the stacks taken.
#pragma once

#include <QElapsedTimer>
#include <QList>
#include <QMutex>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <atomic>
#include <cstdint>
#include <thread>

namespace bench {

class StallSampler {
public:
    struct Sample {
        double atMs = 0;   // into the gap
        char state = '?';  // the main thread's scheduler state then (R, S, D, ...)
        QString wait;      // where in the kernel it slept, "0" when running
        QStringList frames;
    };
    struct Stall {
        double startMs = 0;     // from the start of the step
        double wallMs = 0;      // the gap less the heartbeat's 10 ms
        double cpuMs = 0;       // main-thread CPU time within the gap
        double runQueueMs = 0;  // runnable but waiting for a processor
        double ownMs = 0;       // the gap less that wait: the program's own share
        int majorFaults = 0;    // page faults that read the disk
        QList<Sample> samples;
    };
    // A step's longest gap, and its longest gap less the time the main
    // thread waited for a processor (on a loaded machine the two differ).
    struct Step {
        Stall longest;
        Stall longestOwn;
    };

    // On the main thread, once: installs the signal handler, starts the
    // watcher. Signals the main thread once a gap passes `firstSampleMs`,
    // then every `everyMs`.
    explicit StallSampler(double firstSampleMs = 25, double everyMs = 15);
    ~StallSampler();
    StallSampler(const StallSampler&) = delete;
    StallSampler& operator=(const StallSampler&) = delete;

    // A step begins: the heartbeat starts and the longest gap is forgotten.
    void start();
    // The step ends: the gap still open counts too (a step done in one
    // synchronous call never lets the timer tick).
    Step stop();

private:
    struct Raw {
        std::int64_t tag = 0;  // the heartbeat mark the gap began at
        std::int64_t atNs = 0;
        char state = '?';
        QString wait;
        QList<void*> frames;
    };
    struct Kept {
        std::int64_t ns = -1;   // what it is the longest by
        std::int64_t tag = -1;  // its samples' tag
        Stall stall;
    };
    void beat();
    void close(std::int64_t wallNs, std::int64_t cpuNs, std::int64_t waitNs, std::int64_t faults);
    Stall withSamples(const Kept& kept) const;

    QTimer m_timer;
    QElapsedTimer m_clock;
    std::int64_t m_stepStartNs = 0;
    std::int64_t m_lastCpuNs = 0;
    std::int64_t m_lastWaitNs = 0;
    std::int64_t m_lastFaults = 0;
    Kept m_longest;
    Kept m_longestOwn;

    std::atomic<std::int64_t> m_lastBeatNs{-1};  // -1: not measuring
    std::atomic<bool> m_quit{false};
    QMutex m_lock;
    QList<Raw> m_raw;  // samples of the open gap and of the longest ones
    std::thread m_watcher;
};

// Prints a stall's samples, one block per sample, the frames that name
// kelvaro's or Qt's code first.
void printStall(const QString& step, const StallSampler::Stall& stall);

}  // namespace bench
