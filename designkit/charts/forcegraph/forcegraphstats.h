// Frame timings of a running force graph: frame interval and rate, the
// cost of the layout step and of the frame build, the graph's size. The
// graph writes it once per frame; hosts read it on their own schedule (it
// sends no change signals, so read it from a timer, not a binding).
#pragma once

#include <QObject>
#include <QSizeF>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <optional>
#include <vector>

namespace orvia {

class ForceGraphStats : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(double fps READ fps FINAL)
    Q_PROPERTY(double frameMs READ frameMs FINAL)
    Q_PROPERTY(double worstFrameMs READ worstFrameMs FINAL)
    Q_PROPERTY(double stepMs READ stepMs FINAL)
    Q_PROPERTY(double drawMs READ drawMs FINAL)
    Q_PROPERTY(int nodes READ nodes FINAL)
    Q_PROPERTY(int edges READ edges FINAL)
    Q_PROPERTY(int particles READ particles FINAL)
    Q_PROPERTY(QSizeF canvas READ canvas FINAL)
    Q_PROPERTY(QVariantList recentFrameMs READ recentFrameMsList FINAL)

public:
    static constexpr int ringLimit = 120;

    explicit ForceGraphStats(QObject* parent = nullptr) : QObject(parent) {}

    double fps() const { return m_fps; }
    double frameMs() const { return m_frameMs; }
    double worstFrameMs() const { return m_worstFrameMs; }
    double stepMs() const { return m_stepMs; }
    double drawMs() const { return m_drawMs; }
    int nodes() const { return m_nodes; }
    int edges() const { return m_edges; }
    int particles() const { return m_particles; }
    QSizeF canvas() const { return m_canvas; }
    const std::vector<double>& recentFrameMs() const { return m_recent; }
    QVariantList recentFrameMsList() const;

    // Median of the recent frame intervals (the upper middle one of an even
    // count), as a rate and as milliseconds; 0 without frames.
    Q_INVOKABLE double medianFps() const;
    Q_INVOKABLE double medianFrameMs() const;
    // Zero timings and an empty ring; the counts and the canvas stay.
    Q_INVOKABLE void reset();

    // One drawn frame: `now` in seconds; t0 ≤ t1 ≤ t2 monotonic nanoseconds
    // before the layout, after it, and after the frame build.
    void record(double now, qint64 t0, qint64 t1, qint64 t2, int nodes, int edges, int particles, QSizeF canvas);

private:
    double m_fps = 0, m_frameMs = 0, m_worstFrameMs = 0, m_stepMs = 0, m_drawMs = 0;
    int m_nodes = 0, m_edges = 0, m_particles = 0;
    QSizeF m_canvas;
    std::vector<double> m_recent;
    std::optional<double> m_lastFrameAt;
};

}  // namespace orvia
