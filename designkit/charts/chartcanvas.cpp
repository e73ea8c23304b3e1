// Sparkline and donut-arc painting.
#include "chartcanvas.h"

#include "chartvalues.h"

#include <QPainter>
#include <QPainterPath>
#include <QQuickWindow>

#include <cmath>

namespace orvia {

SparklineCanvas::SparklineCanvas(QQuickItem* parent) : QQuickPaintedItem(parent) {
    setAntialiasing(true);
    connect(this, &SparklineCanvas::valuesChanged, this, [this] { update(); });
    connect(this, &SparklineCanvas::appearanceChanged, this, [this] { update(); });
    connect(this, &QQuickItem::widthChanged, this, &SparklineCanvas::valuesChanged);
}

void SparklineCanvas::setValues(const QVariant& values) {
    m_valuesVariant = values;
    m_values = charts::numbersFromVariant(values);
    emit valuesChanged();
}

void SparklineCanvas::setColor(const QColor& c) {
    if (c == m_color) return;
    m_color = c;
    emit appearanceChanged();
}

void SparklineCanvas::setFill(bool on) {
    if (on == m_fill) return;
    m_fill = on;
    emit appearanceChanged();
}

void SparklineCanvas::setLineWidth(double w) {
    if (w == m_lineWidth) return;
    m_lineWidth = w;
    emit appearanceChanged();
}

void SparklineCanvas::setShowEndDot(bool on) {
    if (on == m_showEndDot) return;
    m_showEndDot = on;
    emit appearanceChanged();
}

int SparklineCanvas::columns() const {
    const double dpr = window() ? window()->effectiveDevicePixelRatio() : 1.0;
    return std::max(1, int(std::ceil(width() * dpr)));
}

int SparklineCanvas::drawnPoints() const {
    return int(charts::sparklinePoints(m_values, width(), height(), columns()).size());
}

void SparklineCanvas::paint(QPainter* painter) {
    const double w = width();
    const double h = height();
    const QList<QPointF> points = charts::sparklinePoints(m_values, w, h, columns());
    if (points.size() < 2) return;
    painter->setRenderHint(QPainter::Antialiasing);

    QPainterPath line(points.front());
    for (qsizetype i = 1; i < points.size(); ++i) line.lineTo(points.at(i));

    if (m_fill) {
        QPainterPath area = line;
        area.lineTo(w, h);
        area.lineTo(0, h);
        area.closeSubpath();
        QLinearGradient gradient(0, 0, 0, h);
        QColor top = m_color, bottom = m_color;
        top.setAlphaF(m_color.alphaF() * 0.28f);
        bottom.setAlphaF(m_color.alphaF() * 0.02f);
        gradient.setColorAt(0, top);
        gradient.setColorAt(1, bottom);
        painter->fillPath(area, gradient);
    }
    QPen pen(m_color, m_lineWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    pen.setMiterLimit(10);
    painter->strokePath(line, pen);
    if (m_showEndDot) {
        const QPointF end = points.back();
        painter->setPen(Qt::NoPen);
        painter->setBrush(m_color);
        painter->drawEllipse(QRectF(end.x() - 2.5, end.y() - 2.5, 5, 5));
    }
}

DonutArc::DonutArc(QQuickItem* parent) : QQuickPaintedItem(parent) {
    setAntialiasing(true);
    connect(this, &DonutArc::changed, this, [this] { update(); });
}

void DonutArc::setStartAngle(double a) {
    if (a == m_start) return;
    m_start = a;
    emit changed();
}

void DonutArc::setSweep(double s) {
    if (s == m_sweep) return;
    m_sweep = s;
    emit changed();
}

void DonutArc::setLineWidth(double w) {
    if (w == m_lineWidth) return;
    m_lineWidth = w;
    emit changed();
}

void DonutArc::setColor(const QColor& c) {
    if (c == m_color) return;
    m_color = c;
    emit changed();
}

void DonutArc::paint(QPainter* painter) {
    if (!(m_sweep > 0) || !std::isfinite(m_sweep) || !std::isfinite(m_start)) return;
    const double r = (std::min(width(), height()) - m_lineWidth) / 2;
    if (!(r > 0)) return;
    const QPointF c(width() / 2, height() / 2);
    const QRectF box(c.x() - r, c.y() - r, 2 * r, 2 * r);
    // QPainter counts degrees from three o'clock, anticlockwise.
    QPainterPath arc;
    arc.arcMoveTo(box, 90 - m_start);
    arc.arcTo(box, 90 - m_start, -std::min(m_sweep, 360.0));
    painter->setRenderHint(QPainter::Antialiasing);
    QPen pen(m_color, m_lineWidth, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
    pen.setMiterLimit(10);
    painter->strokePath(arc, pen);
}

}  // namespace orvia
