/*
 * Paints a blurred, filled rounded rectangle inset from the item by margin, so the blur has room
 * to spread. All three setters share one changed signal and repaint.
 */
#include "softshadow.h"

#include "glowlayer.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace orvia {

SoftShadow::SoftShadow(QQuickItem* parent) : InstrumentItem(parent) {}

void SoftShadow::setColor(const QColor& c) {
    if (c == m_color) return;
    m_color = c;
    emit changed();
    update();
}

void SoftShadow::setBlur(double b) {
    if (b == m_blur) return;
    m_blur = b;
    emit changed();
    update();
}

void SoftShadow::setCornerRadius(double r) {
    if (r == m_corner) return;
    m_corner = r;
    emit changed();
    update();
}

// The blur is held within 0 to 100, and a non-finite blur counts as 0. Example: blur 6 gives
// margin 12 and a blur radius of 6 in paint.
double SoftShadow::margin() const { return std::isfinite(m_blur) ? std::clamp(m_blur, 0.0, 100.0) * 2 : 0.0; }

void SoftShadow::paint(QPainter* painter) {
    const double m = margin();
    const QRectF shape = QRectF(0, 0, width(), height()).adjusted(m, m, -m, -m);
    // Nothing is drawn when the item is no larger than twice the margin on an axis, or when the
    // colour is fully transparent.
    if (shape.isEmpty() || m_color.alpha() == 0) return;
    instruments::paintBlurredLayer(*painter, shape, devicePixelRatio(), m / 2, 1.0, [&](QPainter& p) {
        p.setPen(Qt::NoPen);
        p.setBrush(m_color);
        p.drawRoundedRect(shape, m_corner, m_corner);
    });
}

}  // namespace orvia
