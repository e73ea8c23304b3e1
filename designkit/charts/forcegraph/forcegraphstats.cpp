// Force-graph frame statistics: moving averages with weight 0.12.
#include "forcegraphstats.h"

#include <algorithm>

namespace orvia {

namespace {
void smooth(double& stored, double sample) { stored = stored == 0 ? sample : stored + (sample - stored) * 0.12; }
}  // namespace

QVariantList ForceGraphStats::recentFrameMsList() const {
    QVariantList list;
    list.reserve(qsizetype(m_recent.size()));
    for (double v : m_recent) list << v;
    return list;
}

double ForceGraphStats::medianFrameMs() const {
    if (m_recent.empty()) return 0;
    std::vector<double> sorted = m_recent;
    std::sort(sorted.begin(), sorted.end());
    return sorted[sorted.size() / 2];
}

double ForceGraphStats::medianFps() const {
    const double m = medianFrameMs();
    return m > 0 ? 1000 / m : 0;
}

void ForceGraphStats::reset() {
    m_fps = m_frameMs = m_worstFrameMs = m_stepMs = m_drawMs = 0;
    m_particles = 0;
    m_recent.clear();
    m_lastFrameAt.reset();
}

void ForceGraphStats::record(double now, qint64 t0, qint64 t1, qint64 t2, int nodes, int edges, int particles,
                             QSizeF canvas) {
    if (m_lastFrameAt) {
        const double fm = (now - *m_lastFrameAt) * 1000;
        if (fm > 0 && fm < 1000) {
            smooth(m_frameMs, fm);
            m_worstFrameMs = std::max(fm, m_worstFrameMs * 0.985);
            m_fps = m_frameMs > 0 ? 1000 / m_frameMs : 0;
            if (m_recent.size() >= size_t(ringLimit)) m_recent.erase(m_recent.begin());
            m_recent.push_back(fm);
        }
    }
    m_lastFrameAt = now;
    smooth(m_stepMs, double(t1 - t0) / 1e6);
    smooth(m_drawMs, double(t2 - t1) / 1e6);
    m_nodes = nodes;
    m_edges = edges;
    m_particles = particles;
    m_canvas = canvas;
}

}  // namespace orvia
