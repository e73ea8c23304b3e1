/*
 * Classifies a change in scroll offset as an up or down step once it passes a threshold. A meter
 * object keeps the previous offset and emits one direction signal per qualifying measurement.
 */
#include "scrolldirection.h"

#include <cmath>

namespace orvia {

namespace glass {
std::optional<GlassScrollDirection> scrollStep(double last, double y, double threshold) {
    if (y < last - threshold) return GlassScrollDirection::Down;
    if (y > last + threshold) return GlassScrollDirection::Up;
    return std::nullopt;
}
}  // namespace glass

void ScrollDirectionMeter::setThreshold(double threshold) {
    if (threshold == m_threshold) return;
    m_threshold = threshold;
    emit thresholdChanged();
}

void ScrollDirectionMeter::measure(double offset) {
    // Non-finite offsets are dropped without touching `m_last`.
    if (!std::isfinite(offset)) return;
    const auto step = glass::scrollStep(m_last, offset, m_threshold);
    // `m_last` follows every offset, so small moves never add up. With a threshold of 2, the
    // sequence 0 → 1.5 → 3 reports nothing.
    if (offset != m_last) {
        m_last = offset;
        emit lastChanged();
    }
    if (step) emit change(*step);
}

}  // namespace orvia
