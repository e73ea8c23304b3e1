/*
 * Soft glow layers drawn without shaders: paintBlurredLayer paints a caller's drawing into a
 * padded transparent image from makeLayer, blurs it in place with boxBlur (three boxPass runs
 * along rows, then columns), and draws it back at reduced opacity; paintNeonHalos stacks three
 * such layers.
 */
#include "glowlayer.h"

#include <QPainter>

#include <algorithm>
#include <cmath>
#include <vector>

namespace orvia::instruments {
namespace {

// One box pass of half-width r along rows (horizontal) or columns.
void boxPass(QImage& image, int r, bool horizontal) {
    const int w = image.width();
    const int h = image.height();
    const int lines = horizontal ? h : w;
    const int len = horizontal ? w : h;
    if (len == 0 || r <= 0) return;
    const int window = 2 * r + 1;
    // The line is copied first because results are written back into the image while the sliding
    // window still reads samples ahead of and behind the current pixel.
    std::vector<quint32> line(static_cast<size_t>(len));
    for (int l = 0; l < lines; ++l) {
        auto at = [&](int i) -> quint32& {
            return horizontal ? reinterpret_cast<quint32*>(image.scanLine(l))[i]
                              : reinterpret_cast<quint32*>(image.scanLine(i))[l];
        };
        for (int i = 0; i < len; ++i) line[size_t(i)] = at(i);
        int sum[4] = {0, 0, 0, 0};
        auto add = [&](int i, int sign) {
            // Samples beyond the ends count as zero while the divisor stays window, so pixels near
            // the edges fade toward transparent.
            if (i < 0 || i >= len) return;
            const quint32 p = line[size_t(i)];
            sum[0] += sign * int((p >> 24) & 0xFF);
            sum[1] += sign * int((p >> 16) & 0xFF);
            sum[2] += sign * int((p >> 8) & 0xFF);
            sum[3] += sign * int(p & 0xFF);
        };
        for (int i = -r; i <= r; ++i) add(i, 1);
        for (int i = 0; i < len; ++i) {
            // With premultiplied pixels each channel, alpha included, can be averaged on its own;
            // sums stay small, at most 255 × 129 for r = 64.
            at(i) = (quint32(sum[0] / window) << 24) | (quint32(sum[1] / window) << 16) |
                    (quint32(sum[2] / window) << 8) | quint32(sum[3] / window);
            // Slides the window one step: drop the sample leaving on the left, add the one
            // entering on the right.
            add(i - r, -1);
            add(i + r + 1, 1);
        }
    }
}

}  // namespace

void boxBlur(QImage& image, double radius) {
    if (!(radius > 0) || image.isNull()) return;
    if (image.format() != QImage::Format_ARGB32_Premultiplied)
        image = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    // Three passes of a box of half-width r spread like a Gaussian whose
    // standard deviation is about r; a blur "radius" reads as twice that.
    const int r = int(std::clamp(std::round(radius * 0.5), 1.0, 64.0));
    for (int pass = 0; pass < 3; ++pass) {
        boxPass(image, r, true);
        boxPass(image, r, false);
    }
}

QImage makeLayer(const QRectF& area, double dpr) {
    // Clamped as doubles, so no size reaches an int out of range.
    auto pixels = [dpr](double points) {
        const double v = std::ceil(points * dpr);
        // Caps each side at 8192 pixels; a non-finite or non-positive size gives 0 and so an empty
        // layer.
        return v > 0 && std::isfinite(v) ? int(std::min(v, 8192.0)) : 0;
    };
    const QSize px(pixels(area.width()), pixels(area.height()));
    if (px.isEmpty()) return {};
    QImage layer(px, QImage::Format_ARGB32_Premultiplied);
    layer.fill(Qt::transparent);
    return layer;
}

void paintBlurredLayer(QPainter& painter, const QRectF& area, double dpr, double radius, double opacity,
                       const std::function<void(QPainter&)>& draw) {
    if (!(dpr > 0) || !std::isfinite(dpr)) dpr = 1;
    // Pads the area by 1.5 × radius on every side so the blur's spread is not cut off at the
    // layer's edge.
    const QRectF r = area.adjusted(-radius * 1.5, -radius * 1.5, radius * 1.5, radius * 1.5);
    QImage layer = makeLayer(r, dpr);
    if (layer.isNull()) return;
    {
        QPainter p(&layer);
        p.setRenderHint(QPainter::Antialiasing);
        p.scale(dpr, dpr);
        p.translate(-r.topLeft());
        draw(p);
    }
    // Radius is in points and the blur works in pixels: e.g. 3.5 points at dpr 2 is 7 pixels,
    // which boxBlur turns into a box half-width of 4.
    boxBlur(layer, radius * dpr);
    painter.save();
    painter.setOpacity(painter.opacity() * opacity);
    painter.drawImage(r, layer);
    painter.restore();
}

void paintNeonHalos(QPainter& painter, const QRectF& area, double dpr, double intensity,
                    const std::function<void(QPainter&)>& draw) {
    const struct { double radius, opacity; } halos[] = {{16, 0.35}, {6, 0.6}, {1.5, 0.9}};
    for (const auto& h : halos) paintBlurredLayer(painter, area, dpr, h.radius, h.opacity * intensity, draw);
}

}  // namespace orvia::instruments
