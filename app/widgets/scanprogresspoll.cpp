/*
 * Reads a scan's progress from the engine through the shared live context on a timer and hands
 * each snapshot to the screen's callback.
 */
#include "scanprogresspoll.h"

namespace kelvaro::app {

ScanProgressPoll::ScanProgressPoll(std::shared_ptr<LiveContext> live, EngineSeam& engine, Reading reading,
                                   QObject* parent)
    : QObject(parent), m_live(std::move(live)), m_engine(engine), m_reading(std::move(reading)) {
    m_timer.setInterval(kIntervalMs);
    m_timer.setTimerType(Qt::PreciseTimer);
    connect(&m_timer, &QTimer::timeout, this, &ScanProgressPoll::read);
}

void ScanProgressPoll::start() {
    // Restarting a running timer emits nothing; activeChanged fires only on a real start, just as
    // stop fires only on a real stop.
    const bool was = m_timer.isActive();
    m_timer.start();
    if (!was) emit activeChanged();
    read();
}

void ScanProgressPoll::stop() {
    if (!m_timer.isActive()) return;
    m_timer.stop();
    emit activeChanged();
}

void ScanProgressPoll::read() { m_reading(m_live->snapshot(m_engine)); }

}  // namespace kelvaro::app
