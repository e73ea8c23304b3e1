// `DotGrid`: dots of diameter 0.78 x pitch on a square grid starting at the
// top-left corner, filled in one pass. The readout uses the same grid as
// the mask of its dot-matrix look.
#pragma once

#include "instrumentitem.h"

#include <QPainterPath>

namespace orvia {

// The grid as one path over `size`; empty for a pitch that is not a
// positive number, for an empty size, or when the dots would be more than
// a million (a pitch far too small for its area).
QPainterPath dotGridPath(const QSizeF& size, double pitch);

class DotGrid : public orvia::InstrumentItem {
    Q_OBJECT
    QML_ELEMENT
    // Distance between dot origins in points. Default 2. Zero or less draws
    // nothing.
    Q_PROPERTY(double pitch READ pitch WRITE setPitch NOTIFY pitchChanged FINAL)
    // Dot colour. Default opaque white.
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged FINAL)
    // The number of dots drawn at the current size.
    Q_PROPERTY(int dotCount READ dotCount NOTIFY dotCountChanged FINAL)

public:
    explicit DotGrid(QQuickItem* parent = nullptr);

    double pitch() const { return m_pitch; }
    void setPitch(double p);
    QColor color() const { return m_color; }
    void setColor(const QColor& c);
    int dotCount() const;

    void paint(QPainter* painter) override;

signals:
    void pitchChanged();
    void colorChanged();
    void dotCountChanged();

private:
    double m_pitch = 2;
    QColor m_color = Qt::white;
};

}  // namespace orvia
