// The glass test and demonstration backdrops: their names and gradients, the
// hue drift of the animated gradient, and the drawn checker and sigil.
#pragma once

#include <QColor>
#include <QList>
#include <QObject>
#include <QPointF>
#include <QQuickPaintedItem>
#include <QRectF>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace orvia {

namespace OrviaBackdrops {
Q_NAMESPACE
QML_NAMED_ELEMENT(OrviaBackdrop)
enum class OrviaBackdrop { Aurora, Sunset, Ocean, Sigil, Grid, Photo };
Q_ENUM_NS(OrviaBackdrop)
}  // namespace OrviaBackdrops
using OrviaBackdrops::OrviaBackdrop;

namespace ambient {

// "Aurora", "Sunset", "Ocean", "Sigil", "Grid", "Photo…" (with U+2026).
QString rawValue(OrviaBackdrop backdrop);
std::optional<OrviaBackdrop> backdropFromRawValue(const QString& text);

struct GradientSpec {
    QList<QColor> colors;
    QPointF start, end;
};
GradientSpec gradient(OrviaBackdrop backdrop);

// The drift: 30 · sin(t · π / 6) + 10 degrees at t seconds since 2001.
double hueDrift(double referenceSeconds);
// The W3C Filter Effects hueRotate matrix applied to a colour (alpha kept,
// channels clamped).
QColor hueRotated(const QColor& color, double degrees);

// The checker: light cells (white at 10 %) where r + c is even, for rows
// 0…floor(H / 28) and columns 0…floor(W / 28).
QList<QRectF> checkerLightCells(double width, double height);
inline constexpr double checkerCell = 28;

// The sigil's gold, sRGB (0.85, 0.65, 0.25).
extern const QColor gold;

// Sigil dust dot i (0…39): the square its circle is inscribed in.
QRectF sigilDot(int index, double width, double height);

}  // namespace ambient

// For QML: names, gradient colours and the drift.
class Backdrops : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    explicit Backdrops(QObject* parent = nullptr) : QObject(parent) {}
    Q_INVOKABLE static QString title(orvia::OrviaBackdrops::OrviaBackdrop backdrop) {
        return ambient::rawValue(backdrop);
    }
    Q_INVOKABLE static QVariantList colors(orvia::OrviaBackdrops::OrviaBackdrop backdrop, double hueDegrees = 0);
    Q_INVOKABLE static QPointF start(orvia::OrviaBackdrops::OrviaBackdrop backdrop) {
        return ambient::gradient(backdrop).start;
    }
    Q_INVOKABLE static QPointF end(orvia::OrviaBackdrops::OrviaBackdrop backdrop) {
        return ambient::gradient(backdrop).end;
    }
    Q_INVOKABLE static double hueDrift(double referenceSeconds) { return ambient::hueDrift(referenceSeconds); }
};

// The high-contrast checker with its orange corner-to-corner cross, on black.
class GridPattern : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit GridPattern(QQuickItem* parent = nullptr);
    void paint(QPainter* painter) override;
};

// The gold sigil drawing (circles, hexagram, ticks, dust) on transparent; the
// amber gradient behind it is the QML item SigilBackdrop's.
class SigilDrawing : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit SigilDrawing(QQuickItem* parent = nullptr);
    void paint(QPainter* painter) override;
};

}  // namespace orvia
