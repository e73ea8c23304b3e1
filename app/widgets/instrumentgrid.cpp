/*
 * Paints a grid of thin lines at 28-point steps over the item, repainting when its size or colour
 * changes.
 */
#include "instrumentgrid.h"

#include <QPainter>
#include <QPainterPath>

namespace kelvaro::app {

QList<double> instrumentGridStops(double extent) {
    QList<double> stops;
    // A constant spacing from the edge, not a division of the extent.
    for (double at = 0; at < extent; at += 28) stops << at;
    return stops;
}

InstrumentGrid::InstrumentGrid(QQuickItem* parent) : QQuickPaintedItem(parent) {
    // Keeps the white of the default colour and only sets its alpha.
    m_color.setAlphaF(7.5f / 255.f);
    setAntialiasing(true);
    connect(this, &QQuickItem::widthChanged, this, [this] { update(); });
    connect(this, &QQuickItem::heightChanged, this, [this] { update(); });
}

void InstrumentGrid::setColor(const QColor& color) {
    // An equal colour neither emits colorChanged nor repaints.
    if (color == m_color) return;
    m_color = color;
    emit colorChanged();
    update();
}

void InstrumentGrid::paint(QPainter* painter) {
    const double w = width();
    const double h = height();
    QPainterPath path;
    for (const double x : instrumentGridStops(w)) {
        path.moveTo(x, 0);
        path.lineTo(x, h);
    }
    for (const double y : instrumentGridStops(h)) {
        path.moveTo(0, y);
        path.lineTo(w, y);
    }
    painter->setRenderHint(QPainter::Antialiasing);
    painter->strokePath(path, QPen(m_color, 0.5));
}

}  // namespace kelvaro::app
