// `SoftShadow`: a blurred rounded rectangle, the outer shadow or halo of an
// instrument plate. Give it the plate's geometry grown by `margin` on every
// side (the shadow needs that room); the shape is the item inset by it.
#pragma once

#include "instrumentitem.h"

#include <QColor>

namespace orvia {

class SoftShadow : public orvia::InstrumentItem {
    Q_OBJECT
    QML_ELEMENT
    // Shadow colour (with its own alpha). Default black.
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY changed FINAL)
    // Blur radius in points. Default 6.
    Q_PROPERTY(double blur READ blur WRITE setBlur NOTIFY changed FINAL)
    // Corner radius of the shape. Default 0.
    Q_PROPERTY(double cornerRadius READ cornerRadius WRITE setCornerRadius NOTIFY changed FINAL)
    // The room around the shape: 2 x blur.
    Q_PROPERTY(double margin READ margin NOTIFY changed FINAL)

public:
    explicit SoftShadow(QQuickItem* parent = nullptr);

    QColor color() const { return m_color; }
    void setColor(const QColor& c);
    double blur() const { return m_blur; }
    void setBlur(double b);
    double cornerRadius() const { return m_corner; }
    void setCornerRadius(double r);
    double margin() const;

    void paint(QPainter* painter) override;

signals:
    void changed();

private:
    QColor m_color = Qt::black;
    double m_blur = 6;
    double m_corner = 0;
};

}  // namespace orvia
