// Smoothing rules of the render statistics.
#include "mandelbrotstats.h"

#include <algorithm>

namespace orvia {

// dt is the gap to the previous call in milliseconds. Gaps outside (0, 2000) are dropped but still
// move the reference time. For example, frameMs 16 and dt 26 give 16 + 10·0.12 = 17.2. The worst
// value decays by 1.5% per frame unless a new gap exceeds it.
void MandelbrotStats::recordFrame(double now) {
    if (m_lastFrameAt) {
        const double dt = (now - *m_lastFrameAt) * 1000;
        if (dt > 0 && dt < 2000) {
            m_frameMs = m_frameMs == 0 ? dt : m_frameMs + (dt - m_frameMs) * 0.12;
            m_worstFrameMs = std::max(m_worstFrameMs * 0.985, dt);
            m_fps = m_frameMs > 0 ? 1000 / m_frameMs : 0;
            // Fullness is checked before the push, so a ring of ringLimit entries briefly grows by
            // one and then drops its oldest entry.
            const bool full = m_recent.size() >= std::size_t(ringLimit);
            m_recent.push_back(dt);
            if (full) m_recent.erase(m_recent.begin());
        }
    }
    m_lastFrameAt = now;
}

// Compute time is smoothed by 0.2 after a first sample taken as is. The workload values are
// replaced, and with zero pixels the ratios are set to zero instead of dividing.
void MandelbrotStats::recordCompute(double seconds, qint64 pixels, const MandelbrotFieldStats& field) {
    const double ms = seconds * 1000;
    m_computeMs = m_computeMs == 0 ? ms : m_computeMs + (ms - m_computeMs) * 0.2;
    m_pixels = pixels;
    m_totalIterations = field.totalIterations;
    if (pixels < 1) {
        m_avgIterations = m_inSetFraction = m_cardioidSkipFraction = 0;
    } else {
        m_avgIterations = double(m_totalIterations) / double(pixels);
        m_inSetFraction = double(field.inSetPixels) / double(pixels);
        m_cardioidSkipFraction = double(field.cardioidSkipped) / double(pixels);
    }
    m_megaIterPerSec = seconds > 0 ? double(m_totalIterations) / seconds / 1e6 : 0;
}

void MandelbrotStats::recordDraw(double ms) { m_drawMs = m_drawMs == 0 ? ms : m_drawMs + (ms - m_drawMs) * 0.2; }

// Clears the timings and the ring but keeps the last workload values.
void MandelbrotStats::reset() {
    m_fps = m_frameMs = m_worstFrameMs = m_computeMs = m_drawMs = 0;
    m_recent.clear();
    m_lastFrameAt.reset();
}

// For an even count this takes the upper middle: 4 samples give sorted[2].
double MandelbrotStats::medianFrameMs() const {
    if (m_recent.empty()) return 0;
    std::vector<double> sorted = m_recent;
    std::sort(sorted.begin(), sorted.end());
    return sorted[sorted.size() / 2];
}

double MandelbrotStats::medianFPS() const {
    const double m = medianFrameMs();
    return m > 0 ? 1000 / m : 0;
}

}  // namespace orvia
