#include "spacemappainter.h"

#include "spacemapcaptions.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QTextBoundaryFinder>

#include <algorithm>
#include <cmath>
#include <vector>

namespace orvia::spacemap {

namespace {

QColor withAlpha(QColor c, double alpha) {
    c.setAlphaF(float(std::clamp(alpha, 0.0, 1.0) * c.alphaF()));
    return c;
}

QRectF toQt(const Rect& r) { return r.isNull() ? QRectF() : QRectF(r.x(), r.y(), r.width(), r.height()); }

QPainterPath pathOf(const Geometry& g) {
    QPainterPath path;
    if (g.isCircle()) {
        path.addEllipse(QPointF(g.center.x, g.center.y), g.radius, g.radius);
    } else {
        const QRectF r = toQt(g.rect);
        const double radius = std::min(0.25 * std::min(r.width(), r.height()), 6.0);
        path.addRoundedRect(r, radius, radius);
    }
    return path;
}

QFont systemFont(double pixels, QFont::Weight weight) {
    QFont f;
    f.setPixelSize(std::max(1, int(std::lround(pixels))));
    f.setWeight(weight);
    return f;
}

// The shading of a piece: flat fill, then light and rim.
void shade(QPainter& p, const QPainterPath& path, const Geometry& g, const QColor& color, double opacity,
           bool flatOnly) {
    p.fillPath(path, withAlpha(color, opacity * 0.9));
    if (flatOnly) return;
    if (g.isCircle()) {
        const double r = g.radius;
        QRadialGradient light(QPointF(g.center.x - 0.35 * r, g.center.y - 0.4 * r), 0.95 * r);
        light.setColorAt(0, QColor::fromRgbF(1, 1, 1, 0.38f));
        light.setColorAt(1, QColor::fromRgbF(1, 1, 1, 0));
        p.fillPath(path, light);
        QRadialGradient rim(QPointF(g.center.x, g.center.y), r);
        rim.setColorAt(0, QColor::fromRgbF(0, 0, 0, 0));
        rim.setColorAt(0.55, QColor::fromRgbF(0, 0, 0, 0));
        rim.setColorAt(1, QColor::fromRgbF(0, 0, 0, 0.4f));
        p.fillPath(path, rim);
    } else {
        const QRectF r = toQt(g.rect);
        QLinearGradient light(r.topLeft(), r.bottomRight());
        light.setColorAt(0, QColor::fromRgbF(1, 1, 1, 0.22f));
        light.setColorAt(1, QColor::fromRgbF(0, 0, 0, 0.25f));
        p.fillPath(path, light);
    }
    p.strokePath(path, QPen(QColor::fromRgbF(0, 0, 0, 0.45f), 0.75));
}

void dashedStroke(QPainter& p, const QPainterPath& path, const QColor& color, double on, double off) {
    QPen pen(color, 1, Qt::CustomDashLine, Qt::FlatCap, Qt::MiterJoin);
    pen.setMiterLimit(10);
    // QPen dashes count in pen widths; the width is 1 here.
    pen.setDashPattern({on, off});
    p.strokePath(path, pen);
}

double extent(const Geometry& g) { return g.isCircle() ? 2 * g.radius : std::min(g.rect.width(), g.rect.height()); }

}  // namespace

bool lightInk(const QColor& backdrop, bool darkScheme) {
    if (backdrop.alphaF() < 0.5f) return darkScheme;
    const auto linear = [](double v) { return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    const double luminance = 0.2126 * linear(backdrop.redF()) + 0.7152 * linear(backdrop.greenF()) +
                             0.0722 * linear(backdrop.blueF());
    // Where white's contrast with the backdrop passes black's.
    return (1.05 / (luminance + 0.05)) > ((luminance + 0.05) / 0.05);
}

QString fitLabel(const QString& text, double budget) {
    if (!(budget >= 3)) return QString();
    const qint64 n = budget > 1e6 ? qint64(1e6) : qint64(budget);
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    qint64 count = 0;
    qsizetype cut = 0;
    while (finder.toNextBoundary() != -1) {
        ++count;
        if (count == n - 1) cut = finder.position();
        if (count > n) return text.left(cut) + QChar(0x2026);
    }
    return text;
}

ShapeLabel labelFor(const MapShape& s) {
    const Geometry& g = s.geometry;
    if (s.kind == TargetKind::Group) return {};
    if (s.kind == TargetKind::Node && s.holdsNested) {
        const QString both = s.name + QStringLiteral(" \u00B7 ") + s.sizeText;
        if (!g.isCircle()) return {fitLabel(both, (g.rect.width() - 10) / 6), {}};
        if (g.radius >= 70) return {fitLabel(both, 1.1 * g.radius / 6), {}};
        return {};
    }
    if (!g.isCircle()) {
        if (!(g.rect.width() >= 46 && g.rect.height() >= 26) || g.rect.isNull()) return {};
        return {fitLabel(s.name, (g.rect.width() - 10) / 6.6), g.rect.height() >= 40 ? s.sizeText : QString()};
    }
    if (g.radius >= (s.depth == 0 ? 24 : 30)) return {fitLabel(s.name, 1.7 * g.radius / 6.6), s.sizeText};
    return {};
}

QString captionFor(const MapShape& s) {
    if (s.kind != TargetKind::Group) return {};
    const Geometry& g = s.geometry;
    const bool fits = g.isCircle() ? g.radius >= 30 : (g.rect.width() > 60 && g.rect.height() > 40);
    return fits ? s.name + QStringLiteral(" \u00B7 ") + s.sizeText : QString();
}

QImage paintSpaceMap(const PaintRequest& rq) {
    const double dpr = rq.devicePixelRatio > 0 && std::isfinite(rq.devicePixelRatio) ? rq.devicePixelRatio : 1.0;
    // Clamp as doubles: an infinite or NaN size never reaches an int.
    auto pixels = [dpr](double points) {
        const double v = std::ceil(points * dpr);
        return v > 0 ? int(std::min(v, 16384.0)) : 0;
    };
    if (!std::isfinite(rq.size.width) || !std::isfinite(rq.size.height)) return {};
    const QSize px(pixels(rq.size.width), pixels(rq.size.height));
    if (px.isEmpty()) return {};
    QImage image(px, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(dpr);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);

    // The backdrop in a rounded rectangle of radius 8.
    if (rq.backdrop.alpha() > 0) {
        QPainterPath back;
        back.addRoundedRect(QRectF(0, 0, rq.size.width, rq.size.height), 8, 8);
        p.fillPath(back, rq.backdrop);
    }

    const QFont captionFont = systemFont(11, QFont::DemiBold);
    const QFont nameFont = systemFont(11, QFont::DemiBold);
    const QFont nestedFont = systemFont(10, QFont::DemiBold);
    const QFont sizeFont = systemFont(10, QFont::Normal);
    const double tiny = 2.0 / dpr;  // under two device pixels: flat fill only

    // Where each shell's caption goes. A tile's is drawn with its shell; a
    // circle's may lie beside its circle, over the backdrop another group's
    // shapes come later on, so those are drawn last.
    std::vector<PlacedCaption> captions = placeShellCaptions(rq.shapes, rq.size, captionFont);
    std::vector<const PlacedCaption*> captionOf(rq.shapes.size(), nullptr);
    for (const PlacedCaption& c : captions) captionOf[c.shape] = &c;
    const QFontMetricsF captionMetrics(captionFont);
    auto drawCaption = [&](const MapShape& s, const PlacedCaption& c) {
        p.setFont(captionFont);
        p.setPen(s.color.isValid() ? s.color : rq.secondary);
        p.drawText(QPointF(c.box.left(), c.box.top() + captionMetrics.ascent()), c.text);
    };

    for (size_t index = 0; index < rq.shapes.size(); ++index) {
        const MapShape& s = rq.shapes[index];
        const QPainterPath path = pathOf(s.geometry);
        const bool flat = extent(s.geometry) < tiny;
        switch (s.kind) {
        case TargetKind::Node: {
            const double opacity = s.holdsNested ? 0.42 : s.hasChildren ? 1.0 : 0.72;
            shade(p, path, s.geometry, s.color.isValid() ? s.color : QColor(Qt::gray), opacity, flat);
            if (rq.hasSelection && s.id == rq.selectedID) p.strokePath(path, QPen(Qt::white, 2.5));
            break;
        }
        case TargetKind::Rest:
            shade(p, path, s.geometry, rq.restColor, 0.6, flat);
            if (!flat) dashedStroke(p, path, QColor::fromRgbF(1, 1, 1, 0.3f), 3, 2);
            break;
        case TargetKind::Group: {
            const QColor tint = s.color.isValid() ? s.color : rq.primary;
            p.fillPath(path, withAlpha(tint, 0.05));
            dashedStroke(p, path, withAlpha(tint, 0.35), 4, 3);
            if (captionOf[index] && !s.geometry.isCircle()) drawCaption(s, *captionOf[index]);
            continue;
        }
        }
        const ShapeLabel label = labelFor(s);
        if (label.first.isEmpty() && label.second.isEmpty()) continue;
        const Geometry& g = s.geometry;
        if (s.kind == TargetKind::Node && s.holdsNested) {
            const QFontMetricsF fm(nestedFont);
            p.setFont(nestedFont);
            p.setPen(QColor::fromRgbF(1, 1, 1, 0.92f));
            if (g.isCircle())
                p.drawText(QPointF(g.center.x - fm.horizontalAdvance(label.first) / 2,
                                   g.center.y - g.radius + 4 + fm.ascent()),
                           label.first);
            else p.drawText(QPointF(g.rect.minX() + 5, g.rect.minY() + 3 + fm.ascent()), label.first);
            continue;
        }
        const QFontMetricsF nm(nameFont);
        const QFontMetricsF sm(sizeFont);
        if (g.isCircle()) {
            p.setFont(nameFont);
            p.setPen(Qt::white);
            p.drawText(QPointF(g.center.x - nm.horizontalAdvance(label.first) / 2,
                               g.center.y - 7 + (nm.ascent() - nm.descent()) / 2),
                       label.first);
            p.setFont(sizeFont);
            p.setPen(QColor::fromRgbF(1, 1, 1, 0.85f));
            p.drawText(QPointF(g.center.x - sm.horizontalAdvance(label.second) / 2,
                               g.center.y + 8 + (sm.ascent() - sm.descent()) / 2),
                       label.second);
        } else {
            p.setFont(nameFont);
            p.setPen(Qt::white);
            p.drawText(QPointF(g.rect.minX() + 5, g.rect.minY() + 4 + nm.ascent()), label.first);
            if (!label.second.isEmpty()) {
                p.setFont(sizeFont);
                p.setPen(QColor::fromRgbF(1, 1, 1, 0.85f));
                p.drawText(QPointF(g.rect.minX() + 5, g.rect.minY() + 19 + sm.ascent()), label.second);
            }
        }
    }
    for (const PlacedCaption& c : captions)
        if (rq.shapes[c.shape].geometry.isCircle()) drawCaption(rq.shapes[c.shape], c);
    return image;
}

}  // namespace orvia::spacemap
