/*
 * Builds the dot grid as one path of circles that serves both to fill it and to count its dots;
 * nothing is cached, so each paint and each dotCount read rebuilds the path from the current size
 * and pitch.
 */
#include "dotgrid.h"

#include <QPainter>

#include <cmath>

namespace orvia {

namespace {
constexpr double kMaxDots = 1e6;
}

QPainterPath dotGridPath(const QSizeF& size, double pitch) {
    QPainterPath path;
    if (!(pitch > 0) || !std::isfinite(pitch)) return path;
    const double w = size.width();
    const double h = size.height();
    if (!(w > 0) || !(h > 0) || !std::isfinite(w) || !std::isfinite(h)) return path;
    // Tested in doubles before the int casts below, so a tiny pitch on a large area returns empty
    // instead of overflowing or building millions of ellipses.
    if (std::ceil(w / pitch) * std::ceil(h / pitch) > kMaxDots) return path;
    const double d = 0.78 * pitch;
    const int rows = int(std::ceil(h / pitch));
    const int cols = int(std::ceil(w / pitch));
    for (int r = 0; r < rows; ++r) {
        const double y = r * pitch;
        if (!(y < h)) break;
        for (int c = 0; c < cols; ++c) {
            const double x = c * pitch;
            if (!(x < w)) break;
            path.addEllipse(QRectF(x, y, d, d));
        }
    }
    return path;
}

DotGrid::DotGrid(QQuickItem* parent) : InstrumentItem(parent) {
    connect(this, &QQuickItem::widthChanged, this, &DotGrid::dotCountChanged);
    connect(this, &QQuickItem::heightChanged, this, &DotGrid::dotCountChanged);
}

void DotGrid::setPitch(double p) {
    if (p == m_pitch) return;
    m_pitch = p;
    emit pitchChanged();
    emit dotCountChanged();
    update();
}

void DotGrid::setColor(const QColor& c) {
    if (c == m_color) return;
    m_color = c;
    emit colorChanged();
    update();
}

// addEllipse adds thirteen path elements per dot, a move plus four cubic segments of three
// elements each, so the division gives the dot count.
int DotGrid::dotCount() const { return int(dotGridPath(QSizeF(width(), height()), m_pitch).elementCount() / 13); }

void DotGrid::paint(QPainter* painter) {
    const QPainterPath path = dotGridPath(QSizeF(width(), height()), m_pitch);
    if (path.isEmpty()) return;
    painter->setRenderHint(QPainter::Antialiasing);
    painter->fillPath(path, m_color);
}

}  // namespace orvia
