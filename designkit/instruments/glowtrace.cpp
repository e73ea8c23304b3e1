/*
 * Turns each series into points on the item with the newest value at the right edge, smooths them
 * into a Catmull-Rom curve and paints it over a grid with a blurred underlay and a caret.
 * GlowTrace keeps the QML list as given beside parsed GlowSeriesData; setSeries rebuilds the
 * parsed copy and signals seriesChanged, which also refreshes the accessible value text. paint
 * rebuilds points and curves from scratch each time.
 */
#include "glowtrace.h"

#include "glowlayer.h"
#include "instrumentmath.h"
#include "platformcolors.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace orvia {

std::vector<QPointF> glowTracePoints(const std::vector<double>& values, double lo, double hi,
                                     std::optional<int> capacity, const QSizeF& size) {
    const size_t n = values.size();
    std::vector<QPointF> points;
    if (n < 2) return points;
    const double w = size.width();
    const double h = size.height();
    // A tiny floor keeps the divisor positive, so a range with hi at or below lo still gives
    // finite y instead of dividing by zero.
    const double span = std::max(hi - lo, 2.220446049250313e-16);
    // Capacity only widens the slots: with fewer values than slots, the series fills just the
    // right part of the width.
    const double slotCount = capacity ? std::max<double>(double(n), double(*capacity)) : double(n);
    const double dx = w / (slotCount - 1);
    points.reserve(n);
    for (size_t i = 0; i < n; ++i) {
        double v = values[i];
        if (std::isnan(v)) v = lo;  // a gap reads as the bottom
        // The upper bound is at least lo because std::clamp needs lo ≤ hi; with hi below lo every
        // value is pinned to lo.
        v = std::clamp(v, lo, std::max(lo, hi));
        // Right-aligns the series so the last point lands at x = w; e.g. w = 100, three values,
        // capacity 5: dx = 25 and x = 50, 75, 100.
        const double x = (w - dx * double(n - 1)) + dx * double(i);
        const double y = h - h * (v - lo) / span;
        points.emplace_back(x, std::isfinite(y) ? y : h);
    }
    return points;
}

QPainterPath glowTraceCurve(const std::vector<QPointF>& p) {
    QPainterPath path;
    const size_t n = p.size();
    if (n == 0) return path;
    path.moveTo(p[0]);
    if (n == 1) return path;
    if (n == 2) {
        path.lineTo(p[1]);
        return path;
    }
    // Catmull-Rom to Bézier: each control point sits a sixth of the neighbouring chord from its
    // end, and the first and last points stand in for the missing neighbours.
    for (size_t k = 0; k + 1 < n; ++k) {
        const QPointF& prev = p[k == 0 ? 0 : k - 1];
        const QPointF& next2 = p[std::min(k + 2, n - 1)];
        path.cubicTo(p[k] + (p[k + 1] - prev) / 6, p[k + 1] - (next2 - p[k]) / 6, p[k + 1]);
    }
    return path;
}

QString glowTraceValueText(const std::vector<GlowSeriesData>& series) {
    QStringList entries;
    for (const GlowSeriesData& s : series) {
        if (s.values.empty()) continue;
        const QString v = instruments::traceValueText(s.values.back());
        entries << (s.name.isEmpty() ? QStringLiteral("latest ") + v : s.name + QStringLiteral(" latest ") + v);
    }
    return entries.join(QStringLiteral(", "));
}

GlowTrace::GlowTrace(QQuickItem* parent) : InstrumentItem(parent) {
    // Keeps the accessible value text in step with each series change; the first write waits for
    // componentComplete, when the QML context exists.
    connect(this, &GlowTrace::seriesChanged, this, [this] { updateAccessible(); });
}

void GlowTrace::componentComplete() {
    InstrumentItem::componentComplete();
    updateAccessible();
}

void GlowTrace::updateAccessible() { setAccessible(QAccessible::Chart, QStringLiteral("Trace"), valueText()); }

void GlowTrace::setSeries(const QVariantList& list) {
    m_seriesList = list;
    m_series.clear();
    for (const QVariant& entry : list) {
        GlowSeriesData s;
        QVariantMap map = entry.toMap();
        // An entry that gives no map, such as a QObject, has its name, values and color properties
        // read into one.
        if (map.isEmpty()) {
            if (QObject* o = entry.value<QObject*>()) {
                map.insert(QStringLiteral("name"), o->property("name"));
                map.insert(QStringLiteral("values"), o->property("values"));
                map.insert(QStringLiteral("color"), o->property("color"));
            }
        }
        s.name = map.value(QStringLiteral("name")).toString();
        for (const QVariant& v : map.value(QStringLiteral("values")).toList()) {
            bool ok = false;
            const double d = v.toDouble(&ok);
            // A value that does not convert to a number becomes 0 rather than a gap.
            s.values.push_back(ok ? d : 0.0);
        }
        s.color = map.value(QStringLiteral("color")).value<QColor>();
        // The fallback green is resolved with the scheme in force at the time of this call.
        if (!s.color.isValid()) s.color = systemColor(SystemColor::Green, isDark());
        m_series.push_back(std::move(s));
    }
    emit seriesChanged();
    update();
}

void GlowTrace::setRangeFrom(double v) {
    if (v == m_from) return;
    m_from = v;
    emit rangeChanged();
    update();
}

void GlowTrace::setRangeTo(double v) {
    if (v == m_to) return;
    m_to = v;
    emit rangeChanged();
    update();
}

void GlowTrace::setGridColumns(int n) {
    if (n == m_columns) return;
    m_columns = n;
    emit gridChanged();
    update();
}

void GlowTrace::setGridRows(int n) {
    if (n == m_rows) return;
    m_rows = n;
    emit gridChanged();
    update();
}

void GlowTrace::setShowCaret(bool on) {
    if (on == m_caret) return;
    m_caret = on;
    emit showCaretChanged();
    update();
}

void GlowTrace::setCapacity(int n) {
    if (n == m_capacity) return;
    m_capacity = n;
    emit capacityChanged();
    update();
}

QString GlowTrace::valueText() const { return glowTraceValueText(m_series); }

QColor GlowTrace::gridColor() const {
    return m_series.empty() ? systemColor(SystemColor::Green, isDark()) : m_series.front().color;
}

void GlowTrace::paint(QPainter* painter) {
    const double w = width();
    const double h = height();
    const bool increased = increasedContrast();
    painter->setRenderHint(QPainter::Antialiasing);

    // Counts of 1 or less draw the frame only; the cap of 10000 bounds the size of the grid path.
    const int columns = m_columns > 1 ? std::min(m_columns, 10000) : 1;
    const int rows = m_rows > 1 ? std::min(m_rows, 10000) : 1;
    QPainterPath grid;
    for (int i = 0; i <= columns; ++i) {
        grid.moveTo(w * i / columns, 0);
        grid.lineTo(w * i / columns, h);
    }
    for (int j = 0; j <= rows; ++j) {
        grid.moveTo(0, h * j / rows);
        grid.lineTo(w, h * j / rows);
    }
    QColor gc = gridColor();
    gc.setAlphaF(float(increased ? 0.3 : 0.12));
    painter->strokePath(grid, QPen(gc, 0.5));

    const double lo = std::isfinite(m_from) ? m_from : 0.0;
    const double hi = std::isfinite(m_to) ? m_to : lo;
    const std::optional<int> capacity = m_capacity > 0 ? std::optional<int>(m_capacity) : std::nullopt;
    for (const GlowSeriesData& s : m_series) {
        const auto points = glowTracePoints(s.values, lo, hi, capacity, QSizeF(w, h));
        if (points.size() < 2) continue;
        const QPainterPath curve = glowTraceCurve(points);
        // Under increased contrast the glow underlay is left out and the line is drawn thicker.
        if (!increased) {
            // The glow is the curve stroked 4 points wide at 80% of its alpha and blurred by 3.5
            // points; the sharp line then goes on top.
            instruments::paintBlurredLayer(
                *painter, QRectF(0, 0, w, h), devicePixelRatio(), 3.5, 1.0, [&](QPainter& p) {
                    QColor c = s.color;
                    c.setAlphaF(float(c.alphaF() * 0.8));
                    p.strokePath(curve, QPen(c, 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
                });
        }
        painter->strokePath(curve, QPen(s.color, increased ? 2.0 : 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        if (m_caret) {
            const double y = points.back().y();
            QPainterPath caret;
            // A small left-pointing triangle, 6 points deep and 8 tall, with its base on the right
            // edge at the newest value's height.
            caret.moveTo(w - 6, y);
            caret.lineTo(w, y - 4);
            caret.lineTo(w, y + 4);
            caret.closeSubpath();
            painter->fillPath(caret, Qt::white);
        }
    }
}

}  // namespace orvia
