// `SegmentMeter`: the LED segment bar. Equal rounded cells along the item,
// the first ones lit in proportion to `value`, an optional peak-hold cell,
// dim ghosts for the rest and a blurred glow under the lit cells. Fills the
// size its caller gives it.
#pragma once

#include "instrumentitem.h"

#include <QColor>
#include <QVariant>

#include <optional>

namespace orvia {

class SegmentMeter : public orvia::InstrumentItem {
    Q_OBJECT
    QML_ELEMENT
    // Level, drawn clamped to 0...1 (NaN counts as 0). Default 0.
    Q_PROPERTY(double value READ value WRITE setValue NOTIFY valueChanged FINAL)
    // Peak-hold level on the same scale; undefined (the default) or NaN:
    // no peak cell.
    Q_PROPERTY(QVariant peak READ peak WRITE setPeak NOTIFY peakChanged FINAL)
    // Number of cells, at least 1 (smaller is stored as 1). Default 28.
    Q_PROPERTY(int segments READ segments WRITE setSegments NOTIFY segmentsChanged FINAL)
    // Qt.Horizontal (default: cells left to right) or Qt.Vertical (bottom
    // to top).
    Q_PROPERTY(Qt::Orientation direction READ direction WRITE setDirection NOTIFY directionChanged FINAL)
    // The solid colour; unset (the default) follows the green-to-red ramp.
    Q_PROPERTY(QColor color READ color WRITE setColor RESET resetColor NOTIFY colorChanged FINAL)
    Q_PROPERTY(bool ramp READ isRamp NOTIFY colorChanged FINAL)
    // Space between cells in points. Default 2.
    Q_PROPERTY(double gap READ gap WRITE setGap NOTIFY gapChanged FINAL)
    // Accessibility label, not drawn. Default "Level".
    Q_PROPERTY(QString label READ label WRITE setLabel NOTIFY labelChanged FINAL)
    // Derived: lit cells, peak cell (-1 none), and the accessibility value.
    Q_PROPERTY(int litCount READ litCount NOTIFY levelChanged FINAL)
    Q_PROPERTY(int peakIndex READ peakIndex NOTIFY levelChanged FINAL)
    Q_PROPERTY(QString valueText READ valueText NOTIFY levelChanged FINAL)
    // Whether the glow layer is drawn (lit cells, no increased contrast)
    // and the opacity of unlit cells.
    Q_PROPERTY(bool glowVisible READ glowVisible NOTIFY levelChanged FINAL)
    Q_PROPERTY(double ghostOpacity READ ghostOpacity NOTIFY levelChanged FINAL)

public:
    explicit SegmentMeter(QQuickItem* parent = nullptr);

    double value() const { return m_value; }
    void setValue(double v);
    QVariant peak() const;
    void setPeak(const QVariant& peak);
    int segments() const { return m_segments; }
    void setSegments(int n);
    Qt::Orientation direction() const { return m_direction; }
    void setDirection(Qt::Orientation d);
    QColor color() const { return m_color; }
    void setColor(const QColor& c);
    void resetColor();
    bool isRamp() const { return !m_color.isValid(); }
    double gap() const { return m_gap; }
    void setGap(double g);
    QString label() const { return m_label; }
    void setLabel(const QString& l);

    int litCount() const;
    int peakIndex() const;
    QString valueText() const;
    bool glowVisible() const { return !increasedContrast() && litCount() >= 1; }
    double ghostOpacity() const { return increasedContrast() ? 0.32 : 0.16; }

    // The cell rectangles for a size (item coordinates), as drawn.
    QList<QRectF> cellRects(const QSizeF& size) const;
    QColor cellColor(int index) const;

    void paint(QPainter* painter) override;

protected:
    void componentComplete() override;

private:
    void updateAccessible();

signals:
    void valueChanged();
    void peakChanged();
    void segmentsChanged();
    void directionChanged();
    void colorChanged();
    void gapChanged();
    void labelChanged();
    void levelChanged();

private:
    double m_value = 0;
    std::optional<double> m_peak;
    int m_segments = 28;
    Qt::Orientation m_direction = Qt::Horizontal;
    QColor m_color;
    double m_gap = 2;
    QString m_label = QStringLiteral("Level");
};

}  // namespace orvia
