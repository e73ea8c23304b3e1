// The progress of a screen's scan, read from the engine every 200 ms while
// the scan runs and handed to the screen.
#pragma once

#include "enginerunner.h"

#include <QObject>
#include <QTimer>

#include <functional>
#include <memory>
#include <optional>

namespace kelvaro::app {

class ScanProgressPoll : public QObject {
    Q_OBJECT

public:
    static constexpr int kIntervalMs = 200;
    // Takes each reading: the run's snapshot, none between runs.
    using Reading = std::function<void(const std::optional<ScanProgress>&)>;

    // Reads the run `live` publishes, through `engine`.
    ScanProgressPoll(std::shared_ptr<LiveContext> live, EngineSeam& engine, Reading reading, QObject* parent = nullptr);

    // Reads at once, then every 200 ms until stopped.
    void start();
    void stop();
    bool isActive() const { return m_timer.isActive(); }
    // One reading now.
    void read();

signals:
    // Started or stopped.
    void activeChanged();

private:
    std::shared_ptr<LiveContext> m_live;
    EngineSeam& m_engine;
    Reading m_reading;
    QTimer m_timer;
};

}  // namespace kelvaro::app
