// `MandelbrotStats`: smoothed frame and compute timings and the workload of
// the last computed field, written by one view and polled by its host.
#pragma once

#include "mandelbrot.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <optional>
#include <vector>

namespace orvia {

// Getters return stored values. Only the two medians do work, sorting a copy of the ring on every
// read. Values change only inside the record calls and reset.
class MandelbrotStats : public QObject {
    Q_OBJECT
    QML_ELEMENT
    // Polled values: no change notifications.
    Q_PROPERTY(double fps READ fps FINAL)
    Q_PROPERTY(double frameMs READ frameMs FINAL)
    Q_PROPERTY(double worstFrameMs READ worstFrameMs FINAL)
    Q_PROPERTY(double computeMs READ computeMs FINAL)
    Q_PROPERTY(double drawMs READ drawMs FINAL)
    Q_PROPERTY(qint64 pixels READ pixels FINAL)
    Q_PROPERTY(qint64 totalIterations READ totalIterations FINAL)
    Q_PROPERTY(double avgIterations READ avgIterations FINAL)
    Q_PROPERTY(double inSetFraction READ inSetFraction FINAL)
    Q_PROPERTY(double cardioidSkipFraction READ cardioidSkipFraction FINAL)
    Q_PROPERTY(double megaIterPerSec READ megaIterPerSec FINAL)
    Q_PROPERTY(double medianFrameMs READ medianFrameMs FINAL)
    Q_PROPERTY(double medianFPS READ medianFPS FINAL)

public:
    // The number of frame times kept for the medians, about two seconds at 60 fps.
    static constexpr int ringLimit = 120;

    explicit MandelbrotStats(QObject* parent = nullptr) : QObject(parent) {}

    // `now` in seconds (the frame clock's time).
    void recordFrame(double now);
    // Takes the seconds of field computation, the frame's pixel count and the field's tallies.
    void recordCompute(double seconds, qint64 pixels, const MandelbrotFieldStats& field);
    // Colour time in milliseconds: taken as is first, then smoothed by 0.2.
    void recordDraw(double ms);
    // Callable from QML.
    Q_INVOKABLE void reset();

    double fps() const { return m_fps; }
    double frameMs() const { return m_frameMs; }
    double worstFrameMs() const { return m_worstFrameMs; }
    double computeMs() const { return m_computeMs; }
    double drawMs() const { return m_drawMs; }
    qint64 pixels() const { return m_pixels; }
    qint64 totalIterations() const { return m_totalIterations; }
    double avgIterations() const { return m_avgIterations; }
    double inSetFraction() const { return m_inSetFraction; }
    double cardioidSkipFraction() const { return m_cardioidSkipFraction; }
    double megaIterPerSec() const { return m_megaIterPerSec; }
    const std::vector<double>& recentFrameMs() const { return m_recent; }
    std::optional<double> lastFrameAt() const { return m_lastFrameAt; }
    double medianFrameMs() const;
    double medianFPS() const;

private:
    double m_fps = 0;
    // Exponential average of frame gaps in milliseconds. 0 means there is no sample yet, and fps
    // is 1000 divided by this value.
    double m_frameMs = 0;
    // Raised to any larger gap; otherwise it shrinks by 1.5% per recorded frame.
    double m_worstFrameMs = 0;
    double m_computeMs = 0;
    double m_drawMs = 0;
    // The values from the pixel count through megaIterPerSec describe only the last recordCompute.
    qint64 m_pixels = 0;
    qint64 m_totalIterations = 0;
    double m_avgIterations = 0;
    double m_inSetFraction = 0;
    double m_cardioidSkipFraction = 0;
    double m_megaIterPerSec = 0;
    // Recent frame gaps in milliseconds, oldest first, at most ringLimit of them.
    std::vector<double> m_recent;
    // Time of the previous recordFrame. It is empty at first and after reset, so the next call
    // only stores the time.
    std::optional<double> m_lastFrameAt;
};

}  // namespace orvia
