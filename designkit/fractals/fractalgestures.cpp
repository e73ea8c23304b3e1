// View rules shared by the Mandelbrot, Julia and Sierpinski views.
#include "fractalgestures.h"

#include <QDateTime>

#include <cmath>

namespace orvia::FractalGestures {

namespace {
double finiteSpan(double span, double fallback) {
    if (!std::isfinite(span) || span <= 0) return fallback;
    return std::min(span, maxSpan);
}
}  // namespace

double referenceNow() { return double(QDateTime::currentMSecsSinceEpoch()) / 1000.0 - 978307200.0; }

double effectiveScale(double renderScale, double now, double lastInteraction) {
    return now - lastInteraction < interactionWindow ? renderScale * 0.5 : renderScale;
}

QSize fieldSize(double width, double height, double scale) {
    const auto side = [](double v) {
        const double r = std::round(v);  // halves away from zero
        return std::isfinite(r) && r >= 1 ? int(std::min(r, 16384.0)) : 1;
    };
    return QSize(side(width * scale), side(height * scale));
}

double phase(double now, double period, bool animate) {
    if (!animate || !(period > 0)) return 0;
    const double x = now / period;
    return x - std::trunc(x);
}

void drag(MandelbrotParameters& p, DoubleDouble startX, DoubleDouble startY, double viewWidth, QPointF translation) {
    if (!(viewWidth > 0)) return;
    const double k = -p.span / viewWidth;
    p.centerX = startX + DoubleDouble(k * translation.x());
    p.centerY = startY + DoubleDouble(k * translation.y());
}

void pinch(MandelbrotParameters& p, double startSpan, double magnification) {
    const double g = std::isfinite(magnification) ? std::max(magnification, 0.01) : 1.0;
    p.span = finiteSpan(startSpan / g, p.span);
}

void zoomAt(MandelbrotParameters& p, QPointF at, QSizeF view, double factor) {
    const double w = view.width();
    if (!(w > 0) || !std::isfinite(factor) || factor <= 0) return;
    const double k = (1 - factor) * (p.span / w);
    p.centerX = p.centerX + DoubleDouble((at.x() - w * 0.5) * k);
    p.centerY = p.centerY + DoubleDouble((at.y() - view.height() * 0.5) * k);
    p.span = std::min(std::max(factor * p.span, minZoomSpan), maxSpan);
}

double scrollFactor(double dy) { return std::max(std::min(std::pow(1.0025, -dy), 1.6), 0.6); }

double wheelDelta(QPoint pixelDelta, QPoint angleDelta) {
    if (!pixelDelta.isNull()) return pixelDelta.y();
    return angleDelta.y() / 120.0 * 8;
}

QString escapeReadout(double re, double im, int n, int maxIterations) {
    const QString sign = im >= 0 ? QStringLiteral("+") : QStringLiteral("\u2212");
    const QString status = n < maxIterations ? QStringLiteral("escape %1").arg(n) : QStringLiteral("in set");
    return QString::asprintf("%.6f ", re) + sign + QString::asprintf(" %.6fi \u00b7 ", std::abs(im)) + status;
}

QString depthReadout(double x, double y, int level, int depth) {
    const QString label = level >= depth ? QStringLiteral("on fractal") : QStringLiteral("depth %1").arg(level);
    return QString::asprintf("%.4f, %.4f \u00b7 ", x, y) + label;
}

int countAt(const std::vector<float>& field, qint64 index, int maxIterations) {
    if (index < 0 || index >= qint64(field.size())) return 0;
    const float v = field[std::size_t(index)];
    if (v < 0) return maxIterations;
    return int(v);
}

}  // namespace orvia::FractalGestures
