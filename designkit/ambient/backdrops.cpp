// Backdrop colours and drawings; every picture is a pure function of its
// size (and, for the drift, of the clock).
#include "backdrops.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace orvia::ambient {

namespace {
const QColor purple(0xAF, 0x52, 0xDE), indigo(0x58, 0x56, 0xD6), teal(0x30, 0xB0, 0xC7), green(0x34, 0xC7, 0x59),
    orange(0xFF, 0x95, 0x00), pink(0xFF, 0x2D, 0x55), cyan(0x32, 0xAD, 0xE6), blue(0x00, 0x7A, 0xFF),
    gray(0x8E, 0x8E, 0x93);
// Replaces the alpha rather than multiplying it, so alpha(green, 0.7) is green at 70 % opacity.
QColor alpha(QColor c, double a) {
    c.setAlphaF(float(a));
    return c;
}
}  // namespace

const QColor gold = QColor::fromRgbF(0.85f, 0.65f, 0.25f);

QString rawValue(OrviaBackdrop backdrop) {
    switch (backdrop) {
    case OrviaBackdrop::Aurora: return QStringLiteral("Aurora");
    case OrviaBackdrop::Sunset: return QStringLiteral("Sunset");
    case OrviaBackdrop::Ocean: return QStringLiteral("Ocean");
    case OrviaBackdrop::Sigil: return QStringLiteral("Sigil");
    case OrviaBackdrop::Grid: return QStringLiteral("Grid");
    case OrviaBackdrop::Photo: return QStringLiteral("Photo\u2026");
    }
    return {};
}

// Tries each enumerator's raw value in turn with an exact, case-sensitive match, so "Photo..."
// with three dots or "aurora" gives nullopt.
std::optional<OrviaBackdrop> backdropFromRawValue(const QString& text) {
    for (auto b : {OrviaBackdrop::Aurora, OrviaBackdrop::Sunset, OrviaBackdrop::Ocean, OrviaBackdrop::Sigil,
                   OrviaBackdrop::Grid, OrviaBackdrop::Photo})
        if (rawValue(b) == text) return b;
    return std::nullopt;
}

// Start and end are fractions of the item's size: topLeft to bottomRight runs diagonally, and top
// to bottom runs vertically. A value outside the enum gets no colours and both points at the
// origin.
GradientSpec gradient(OrviaBackdrop backdrop) {
    const QPointF topLeft(0, 0), bottomRight(1, 1), top(0.5, 0), bottom(0.5, 1);
    switch (backdrop) {
    case OrviaBackdrop::Aurora: return {{purple, indigo, teal, alpha(green, 0.7)}, topLeft, bottomRight};
    case OrviaBackdrop::Sunset: return {{orange, pink, purple, indigo}, top, bottom};
    case OrviaBackdrop::Ocean: return {{cyan, blue, indigo, QColor(0, 0, 0)}, topLeft, bottomRight};
    case OrviaBackdrop::Sigil:
        return {{QColor::fromRgbF(0.35f, 0.22f, 0.05f), QColor::fromRgbF(0.12f, 0.07f, 0.03f), QColor(0, 0, 0)},
                top,
                bottom};
    case OrviaBackdrop::Grid:
    case OrviaBackdrop::Photo: return {{alpha(gray, 0.4), alpha(gray, 0.2)}, top, bottom};
    }
    return {};
}

// Repeats every 12 s and swings between -20 and 40 degrees: at t = 3 the sine is 1, giving 40; at
// t = 9 it is -1, giving -20.
double hueDrift(double t) { return 30 * std::sin(t * std::numbers::pi / 6) + 10; }

// Each output channel is one matrix row dotted with the input channels. At 0 degrees (c = 1, s =
// 0) the rows reduce to the identity, while other angles can push a channel outside 0…1.
QColor hueRotated(const QColor& color, double degrees) {
    const double a = degrees * std::numbers::pi / 180, c = std::cos(a), s = std::sin(a);
    const double m[3][3] = {
        {0.213 + c * 0.787 - s * 0.213, 0.715 - c * 0.715 - s * 0.715, 0.072 - c * 0.072 + s * 0.928},
        {0.213 - c * 0.213 + s * 0.143, 0.715 + c * 0.285 + s * 0.140, 0.072 - c * 0.072 - s * 0.283},
        {0.213 - c * 0.213 - s * 0.787, 0.715 - c * 0.715 + s * 0.715, 0.072 + c * 0.928 + s * 0.072},
    };
    const double in[3] = {color.redF(), color.greenF(), color.blueF()};
    double out[3];
    for (int r = 0; r < 3; ++r) out[r] = std::clamp(m[r][0] * in[0] + m[r][1] * in[1] + m[r][2] * in[2], 0.0, 1.0);
    return QColor::fromRgbF(float(out[0]), float(out[1]), float(out[2]), color.alphaF());
}

// The loops run to rows and cols inclusive, so the cells cover the item and overhang its right and
// bottom edges. For 100 × 60, cols = 3 and rows = 2, and of the 12 cells the 6 with an even r + c
// are returned.
QList<QRectF> checkerLightCells(double width, double height) {
    QList<QRectF> cells;
    // Written as a negation, so a NaN width or height also returns no cells.
    if (!(width > 0 && height > 0)) return cells;
    const int rows = int(std::floor(height / checkerCell));
    const int cols = int(std::floor(width / checkerCell));
    for (int r = 0; r <= rows; ++r)
        for (int c = 0; c <= cols; ++c)
            if ((r + c) % 2 == 0) cells << QRectF(checkerCell * c, checkerCell * r, checkerCell, checkerCell);
    return cells;
}

// Fixed multipliers modulo 100 place each index at the same fractions of the size on every paint.
// For example, i = 3 gives x at 11 % of the width, y at 67 % of the height and a 4.5-unit square.
QRectF sigilDot(int i, double width, double height) {
    const double x = width * ((137 * i) % 100) / 100.0;
    const double y = height * ((89 * i) % 100) / 100.0;
    const double d = (i % 4) + 1.5;
    return QRectF(x, y, d, d);
}

}  // namespace orvia::ambient

namespace orvia {

// A hue of exactly 0 skips the matrix, so the stored colours reach QML unchanged.
QVariantList Backdrops::colors(OrviaBackdrop backdrop, double hueDegrees) {
    QVariantList out;
    for (const QColor& c : ambient::gradient(backdrop).colors)
        out << (hueDegrees == 0 ? c : ambient::hueRotated(c, hueDegrees));
    return out;
}

GridPattern::GridPattern(QQuickItem* parent) : QQuickPaintedItem(parent) {
    setOpaquePainting(true);
    // The picture depends only on the size, so a change in either dimension requests a repaint.
    connect(this, &QQuickItem::widthChanged, this, [this] { update(); });
    connect(this, &QQuickItem::heightChanged, this, [this] { update(); });
}

void GridPattern::paint(QPainter* painter) {
    const double w = width(), h = height();
    painter->fillRect(QRectF(0, 0, w, h), Qt::black);
    const QColor light = QColor::fromRgbF(1, 1, 1, 0.1f);
    for (const QRectF& cell : ambient::checkerLightCells(w, h)) painter->fillRect(cell, light);
    painter->setRenderHint(QPainter::Antialiasing);
    QPainterPath cross;
    cross.moveTo(0, 0);
    cross.lineTo(w, h);
    cross.moveTo(w, 0);
    cross.lineTo(0, h);
    painter->strokePath(cross, QPen(QColor(0xFF, 0x95, 0x00), 2));
}

SigilDrawing::SigilDrawing(QQuickItem* parent) : QQuickPaintedItem(parent) {
    connect(this, &QQuickItem::widthChanged, this, [this] { update(); });
    connect(this, &QQuickItem::heightChanged, this, [this] { update(); });
}

void SigilDrawing::paint(QPainter* painter) {
    const double W = width(), H = height();
    // Every length scales by the width only, so circles stay round at any aspect ratio.
    const QPointF C(0.55 * W, 0.42 * H);
    painter->setRenderHint(QPainter::Antialiasing);
    auto goldAt = [](double a) {
        QColor c = ambient::gold;
        c.setAlphaF(float(a));
        return c;
    };
    painter->setBrush(Qt::NoBrush);
    // Pairs are (radius as a fraction of width, pen alpha). At W = 400 the radii are 72, 112, 160
    // and 220, fading outward.
    const std::pair<double, double> rings[] = {{0.18, 0.55}, {0.28, 0.40}, {0.40, 0.30}, {0.55, 0.20}};
    for (auto [r, a] : rings) {
        painter->setPen(QPen(goldAt(a), 1.5));
        painter->drawEllipse(C, r * W, r * W);
    }
    // k is cos 30°, which puts each triangle's corners on the circle of radius R, 120° apart. The
    // second triangle is the first flipped vertically.
    const double R = 0.24 * W, k = 0.8660254037844387;
    painter->setPen(QPen(goldAt(0.5), 1.5));
    painter->drawPolygon(
        QPolygonF{{C.x(), C.y() - R}, {C.x() + k * R, C.y() + 0.5 * R}, {C.x() - k * R, C.y() + 0.5 * R}});
    painter->drawPolygon(
        QPolygonF{{C.x(), C.y() + R}, {C.x() + k * R, C.y() - 0.5 * R}, {C.x() - k * R, C.y() - 0.5 * R}});
    painter->setPen(QPen(goldAt(0.18), 1));
    // 24 ticks at 15° make a full turn, each running radially from 0.58 W to 0.72 W, just outside
    // the largest ring.
    for (int i = 0; i < 24; ++i) {
        const double th = i * 15 * std::numbers::pi / 180;
        const QPointF dir(std::cos(th), std::sin(th));
        painter->drawLine(C + 0.58 * W * dir, C + 0.72 * W * dir);
    }
    painter->setPen(Qt::NoPen);
    painter->setBrush(goldAt(0.35));
    for (int i = 0; i < 40; ++i) painter->drawEllipse(ambient::sigilDot(i, W, H));
}

}  // namespace orvia
