/*
 * Implements a segmented level meter. Each setter skips unchanged values and requests a repaint,
 * and setters that affect the derived figures (lit count, peak cell, value text) also emit
 * levelChanged. paint() lays the cells out with cellRects and takes the lit count and peak cell
 * from the shared instrument math. It then draws an optional blurred glow under the lit cells and
 * draws every cell at full or ghost opacity. The accessible indicator is refreshed on every level
 * or label change and once when the component completes.
 */
#include "segmentmeter.h"

#include "glowlayer.h"
#include "instrumentmath.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace orvia {

using namespace instruments;

SegmentMeter::SegmentMeter(QQuickItem* parent) : InstrumentItem(parent) {
    // Appearance changes such as increased contrast alter glowVisible and ghostOpacity, which
    // notify through levelChanged, so the appearance signal is forwarded to it.
    connect(this, &InstrumentItem::appearanceChanged, this, &SegmentMeter::levelChanged);
    connect(this, &SegmentMeter::levelChanged, this, [this] { updateAccessible(); });
    connect(this, &SegmentMeter::labelChanged, this, [this] { updateAccessible(); });
}

void SegmentMeter::componentComplete() {
    InstrumentItem::componentComplete();
    // Publishes the accessible state once even when no level or label signal has fired, for
    // example when every property keeps its default.
    updateAccessible();
}

void SegmentMeter::updateAccessible() { setAccessible(QAccessible::Indicator, m_label, valueText()); }

void SegmentMeter::setValue(double v) {
    // NaN never equals itself, so without the second test, setting NaN twice would emit and
    // repaint each time.
    if (v == m_value || (std::isnan(v) && std::isnan(m_value))) return;
    m_value = v;
    emit valueChanged();
    emit levelChanged();
    update();
}

QVariant SegmentMeter::peak() const { return m_peak ? QVariant(*m_peak) : QVariant(); }

void SegmentMeter::setPeak(const QVariant& peak) {
    std::optional<double> p;
    if (peak.isValid() && !peak.isNull()) {
        bool ok = false;
        const double d = peak.toDouble(&ok);
        if (ok) p = d;
    }
    if (p == m_peak) return;
    m_peak = p;
    emit peakChanged();
    emit levelChanged();
    update();
}

void SegmentMeter::setSegments(int n) {
    // Counts below 1 are stored as 1, so cellRects never divides by zero.
    n = std::max(n, 1);
    if (n == m_segments) return;
    m_segments = n;
    emit segmentsChanged();
    emit levelChanged();
    update();
}

void SegmentMeter::setDirection(Qt::Orientation d) {
    if (d == m_direction) return;
    m_direction = d;
    emit directionChanged();
    update();
}

void SegmentMeter::setColor(const QColor& c) {
    if (c == m_color) return;
    m_color = c;
    emit colorChanged();
    update();
}

void SegmentMeter::resetColor() { setColor(QColor()); }

void SegmentMeter::setGap(double g) {
    if (g == m_gap) return;
    m_gap = g;
    emit gapChanged();
    update();
}

void SegmentMeter::setLabel(const QString& l) {
    if (l == m_label) return;
    m_label = l;
    emit labelChanged();
}

int SegmentMeter::litCount() const { return meterLitCount(m_value, m_segments); }

int SegmentMeter::peakIndex() const { return meterPeakIndex(m_peak, m_segments).value_or(-1); }

QString SegmentMeter::valueText() const { return meterValueText(m_value); }

QList<QRectF> SegmentMeter::cellRects(const QSizeF& size) const {
    const int n = m_segments;
    // A non-finite gap counts as 0, and the gap is held within 0 to 1e6.
    const double gap = std::isfinite(m_gap) ? std::clamp(m_gap, 0.0, 1e6) : 0.0;
    const bool horizontal = m_direction == Qt::Horizontal;
    const double axis = horizontal ? size.width() : size.height();
    // Worked example: width 100, 5 cells and gap 2 give (100 - 8) / 5 = 18.4 per cell and a step
    // of 20.4. Cells are at least 1 point wide, so with a huge gap they can run past the item.
    const double cell = std::max((axis - gap * (n - 1)) / n, 1.0);
    const double step = cell + gap;
    QList<QRectF> rects;
    rects.reserve(n);
    // Vertical cells stack upward: cell 0 has its bottom edge on the item's bottom edge.
    for (int i = 0; i < n; ++i) {
        if (horizontal) rects.append(QRectF(step * i, 0, cell, size.height()));
        else rects.append(QRectF(0, size.height() - step * i - cell, size.width(), cell));
    }
    return rects;
}

// An unset colour selects the ramp colour for the cell's index; otherwise every cell gets the
// solid colour.
QColor SegmentMeter::cellColor(int index) const { return isRamp() ? rampCellColor(index, m_segments) : m_color; }

void SegmentMeter::paint(QPainter* painter) {
    const QSizeF size(width(), height());
    const QList<QRectF> rects = cellRects(size);
    const int lit = litCount();
    const int peakCell = peakIndex();
    // The cell's thickness along the axis, which sizes both the blur and the corner radius.
    const double cell = rects.isEmpty() ? 1 : (m_direction == Qt::Horizontal ? rects[0].width() : rects[0].height());
    painter->setRenderHint(QPainter::Antialiasing);

    const bool glow = glowVisible();
    if (glow) {
        // The blur radius follows the cell thickness but is capped at 6. Only the lit cells are
        // drawn into the glow, at 55% of their alpha.
        paintBlurredLayer(*painter, QRectF(QPointF(0, 0), size), devicePixelRatio(), std::min(cell, 6.0), 1.0,
                          [&](QPainter& p) {
                              for (int i = 0; i < lit; ++i) {
                                  QColor c = cellColor(i);
                                  c.setAlphaF(float(c.alphaF() * 0.55));
                                  p.fillRect(rects[i], c);
                              }
                          });
    }

    // Example: a 3-point cell gives radius 1; any cell of 4.5 points or more gets 1.5.
    const double radius = std::min(cell / 3, 1.5);
    const double ghost = ghostOpacity();
    painter->setPen(Qt::NoPen);
    for (int i = 0; i < rects.size(); ++i) {
        QColor c = cellColor(i);
        // The peak cell is drawn at full strength even beyond the lit range; a peakIndex of -1
        // matches no cell.
        const bool on = i < lit || i == peakCell;
        c.setAlphaF(float(c.alphaF() * (on ? 1.0 : ghost)));
        painter->setBrush(c);
        painter->drawRoundedRect(rects[i], radius, radius);
    }
}

}  // namespace orvia
