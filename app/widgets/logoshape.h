// The logo polygon: a K of ten vertices in a 1024-unit design square,
// scaled into any rectangle.
#pragma once

#include <QList>
#include <QObject>
#include <QPointF>
#include <QRectF>
#include <QVariantList>
#include <QtQmlIntegration/qqmlintegration.h>

namespace kelvaro::app {

// The design vertices, in drawing order (centre 512, 512).
const QList<QPointF>& logoVertices();

// The polygon in `rect`: scale min(width, height) × 0.8 / 480 about the
// rectangle's centre, whatever its aspect.
QList<QPointF> logoPolygon(const QRectF& rect);

// QML: `LogoShape.points(width, height)` for a PathPolyline (closed: the
// first point repeats at the end).
class LogoShape : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;
    Q_INVOKABLE static QVariantList points(double width, double height);
};

}  // namespace kelvaro::app
