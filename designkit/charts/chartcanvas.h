// The charts' pictures drawn whole with QPainter: the sparkline's line and
// fill, and one arc of a donut ring.
#pragma once

#include <QColor>
#include <QQuickPaintedItem>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <vector>

namespace orvia {

// A trend line across the whole item: lowest value on the bottom edge,
// highest on the top, first and last points on the side edges.
class SparklineCanvas : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    // The series, left to right. Default none (nothing drawn).
    Q_PROPERTY(QVariant values READ values WRITE setValues NOTIFY valuesChanged FINAL)
    // Line, fill and dot colour. Default black.
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY appearanceChanged FINAL)
    // Gradient under the line. Default true.
    Q_PROPERTY(bool fill READ fill WRITE setFill NOTIFY appearanceChanged FINAL)
    // Default 1.5.
    Q_PROPERTY(double lineWidth READ lineWidth WRITE setLineWidth NOTIFY appearanceChanged FINAL)
    // A dot of diameter 5 on the last point. Default true.
    Q_PROPERTY(bool showEndDot READ showEndDot WRITE setShowEndDot NOTIFY appearanceChanged FINAL)
    // Points in the drawn path after the per-column reduction (for tests).
    Q_PROPERTY(int drawnPoints READ drawnPoints NOTIFY valuesChanged FINAL)

public:
    explicit SparklineCanvas(QQuickItem* parent = nullptr);

    QVariant values() const { return m_valuesVariant; }
    void setValues(const QVariant& values);
    QColor color() const { return m_color; }
    void setColor(const QColor& c);
    bool fill() const { return m_fill; }
    void setFill(bool on);
    double lineWidth() const { return m_lineWidth; }
    void setLineWidth(double w);
    bool showEndDot() const { return m_showEndDot; }
    void setShowEndDot(bool on);
    int drawnPoints() const;

    void paint(QPainter* painter) override;

signals:
    void valuesChanged();
    void appearanceChanged();

private:
    int columns() const;

    QVariant m_valuesVariant;
    std::vector<double> m_values;
    QColor m_color = Qt::black;
    bool m_fill = true;
    double m_lineWidth = 1.5;
    bool m_showEndDot = true;
};

// One arc of a donut ring: a circular band around the item's centre with
// its middle at radius (min(w, h) − lineWidth) / 2, from `startAngle` over
// `sweep` degrees, 0 at twelve o'clock, growing clockwise; flat ends.
class DonutArc : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    // Degrees. Defaults 0.
    Q_PROPERTY(double startAngle READ startAngle WRITE setStartAngle NOTIFY changed FINAL)
    Q_PROPERTY(double sweep READ sweep WRITE setSweep NOTIFY changed FINAL)
    // Band thickness. Default 20.
    Q_PROPERTY(double lineWidth READ lineWidth WRITE setLineWidth NOTIFY changed FINAL)
    // Default black.
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY changed FINAL)

public:
    explicit DonutArc(QQuickItem* parent = nullptr);

    double startAngle() const { return m_start; }
    void setStartAngle(double a);
    double sweep() const { return m_sweep; }
    void setSweep(double s);
    double lineWidth() const { return m_lineWidth; }
    void setLineWidth(double w);
    QColor color() const { return m_color; }
    void setColor(const QColor& c);

    void paint(QPainter* painter) override;

signals:
    void changed();

private:
    double m_start = 0;
    double m_sweep = 0;
    double m_lineWidth = 20;
    QColor m_color = Qt::black;
};

}  // namespace orvia
