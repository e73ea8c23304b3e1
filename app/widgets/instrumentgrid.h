// The fine grid of the instrument backdrop: lines every 28 points from the
// top-left corner, drawn as one thin path.
#pragma once

#include <QColor>
#include <QList>
#include <QQuickPaintedItem>
#include <QtQmlIntegration/qqmlintegration.h>

namespace kelvaro::app {

// Positions 0, 28, 56, … below `extent`; none for an extent of 0 or less.
QList<double> instrumentGridStops(double extent);

class InstrumentGrid : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    // The line colour; default white at 7.5/255.
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged FINAL)

public:
    explicit InstrumentGrid(QQuickItem* parent = nullptr);

    QColor color() const { return m_color; }
    void setColor(const QColor& color);
    void paint(QPainter* painter) override;

signals:
    void colorChanged();

private:
    QColor m_color = QColor(255, 255, 255, 0);
};

}  // namespace kelvaro::app
