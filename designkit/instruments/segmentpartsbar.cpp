/*
 * Implements two LED strip items that share cellRect, which divides the width evenly with fixed
 * gaps. SegmentPartsBar parses each part map into a fraction and a colour kept in parallel
 * vectors. partsCells turns the fractions into a part index per cell, and paint fills each cell
 * with that part's colour or a translucent white. SweepSegments keeps a cell count, colour, clock
 * and parked flag; lit() derives a centre cell from them. Its paint draws the cells within two of
 * that centre brightly over a neon halo and draws the rest dim.
 */
#include "segmentpartsbar.h"

#include "glowlayer.h"
#include "instrumentmath.h"
#include "instrumenttokens.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace orvia {

using namespace instruments;

namespace {

// n cells sharing the width with `gap` between them.
QRectF cellRect(int i, int n, double gap, const QSizeF& size) {
    // Clamped at 0 so a narrow item yields empty cells rather than negative widths. Example: width
    // 50, 4 cells and gap 2 give cells of 11 at x = 0, 13, 26 and 39.
    const double cell = std::max((size.width() - gap * (n - 1)) / n, 0.0);
    return QRectF(i * (cell + gap), 0, cell, size.height());
}

}  // namespace

SegmentPartsBar::SegmentPartsBar(QQuickItem* parent) : InstrumentItem(parent) { setImplicitHeight(12); }

void SegmentPartsBar::setParts(const QVariantList& parts) {
    // Always re-parses and emits, with no equality check. A missing or non-numeric fraction counts
    // as 0, and a missing colour becomes an invalid QColor. Both vectors keep the parts' order, so
    // partsCells indices address m_colors.
    m_parts = parts;
    m_fractions.clear();
    m_colors.clear();
    for (const QVariant& p : parts) {
        const QVariantMap m = p.toMap();
        bool ok = false;
        const double f = m.value(QStringLiteral("fraction")).toDouble(&ok);
        m_fractions.push_back(ok ? f : 0.0);
        m_colors.push_back(m.value(QStringLiteral("color")).value<QColor>());
    }
    emit partsChanged();
    emit cellsChanged();
    update();
}

void SegmentPartsBar::setSegments(int n) {
    n = std::max(n, 1);
    if (n == m_segments) return;
    m_segments = n;
    emit segmentsChanged();
    emit cellsChanged();
    update();
}

QList<int> SegmentPartsBar::cells() const {
    const auto c = partsCells(m_fractions, m_segments);
    return QList<int>(c.begin(), c.end());
}

void SegmentPartsBar::paint(QPainter* painter) {
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(Qt::NoPen);
    const auto cells = partsCells(m_fractions, m_segments);
    QColor unlit = Qt::white;
    // Free cells are white at unlitOpacity: 0.14, or 0.3 with increased contrast.
    unlit.setAlphaF(float(unlitOpacity()));
    const QSizeF size(width(), height());
    for (int i = 0; i < m_segments; ++i) {
        // A non-negative entry is the part index filling this cell; a negative entry is free
        // space.
        const int part = cells[size_t(i)];
        painter->setBrush(part >= 0 ? m_colors[size_t(part)] : unlit);
        painter->drawRoundedRect(cellRect(i, m_segments, 2, size), 1.5, 1.5);
    }
}

SweepSegments::SweepSegments(QQuickItem* parent) : InstrumentItem(parent), m_color(InstrumentColors::green()) {}

void SweepSegments::setSegments(int n) {
    n = std::max(n, 1);
    if (n == m_segments) return;
    m_segments = n;
    emit changed();
    update();
}

void SweepSegments::setColor(const QColor& c) {
    if (c == m_color) return;
    m_color = c;
    emit changed();
    update();
}

void SweepSegments::setClock(double seconds) {
    if (seconds == m_clock) return;
    m_clock = seconds;
    emit changed();
    update();
}

void SweepSegments::setParked(bool on) {
    if (on == m_parked) return;
    m_parked = on;
    emit changed();
    update();
}

int SweepSegments::lit() const { return sweepLitIndex(m_segments, m_clock, m_parked); }

// Sets the clock to the sweep clock's current time, so each call repaints when time has moved.
void SweepSegments::tick() { setClock(sweepClockNow()); }

void SweepSegments::paint(QPainter* painter) {
    painter->setRenderHint(QPainter::Antialiasing);
    const QSizeF size(width(), height());
    const int centre = lit();
    // Cells within two of the centre form the lit block of up to five; it is shorter where the
    // centre is near either end.
    auto near = [&](int i) { return std::abs(i - centre) <= 2; };
    // The halos are skipped under increased contrast, leaving only the solid cells.
    if (!increasedContrast()) {
        // The lit cells' neon glow at intensity 0.5: three halos.
        paintNeonHalos(*painter, QRectF(QPointF(0, 0), size), devicePixelRatio(), 0.5, [&](QPainter& p) {
            p.setPen(Qt::NoPen);
            p.setBrush(m_color);
            for (int i = 0; i < m_segments; ++i)
                if (near(i)) p.drawRoundedRect(cellRect(i, m_segments, 3, size), 1.5, 1.5);
        });
    }
    painter->setPen(Qt::NoPen);
    for (int i = 0; i < m_segments; ++i) {
        QColor c = m_color;
        // Cells outside the block keep 14% of the colour's alpha.
        c.setAlphaF(float(c.alphaF() * (near(i) ? 1.0 : 0.14)));
        painter->setBrush(c);
        painter->drawRoundedRect(cellRect(i, m_segments, 3, size), 1.5, 1.5);
    }
}

}  // namespace orvia
