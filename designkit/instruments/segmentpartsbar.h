// `SegmentPartsBar`: a capacity bar of equal LED cells in which consecutive
// stretches are lit in the colours of the parts that fill them; the rest
// stays unlit (free space).
#pragma once

#include "instrumentitem.h"

#include <QColor>
#include <QVariantList>

#include <vector>

namespace orvia {

class SegmentPartsBar : public orvia::InstrumentItem {
    Q_OBJECT
    QML_ELEMENT
    // The parts in order: { id, fraction, color }. Default none.
    Q_PROPERTY(QVariantList parts READ parts WRITE setParts NOTIFY partsChanged FINAL)
    // Number of cells, at least 1 (smaller is stored as 1). Default 90.
    Q_PROPERTY(int segments READ segments WRITE setSegments NOTIFY segmentsChanged FINAL)
    // The part index of each cell (-1 unlit).
    Q_PROPERTY(QList<int> cells READ cells NOTIFY cellsChanged FINAL)
    Q_PROPERTY(double unlitOpacity READ unlitOpacity NOTIFY appearanceChanged FINAL)

public:
    explicit SegmentPartsBar(QQuickItem* parent = nullptr);

    QVariantList parts() const { return m_parts; }
    void setParts(const QVariantList& parts);
    int segments() const { return m_segments; }
    void setSegments(int n);
    QList<int> cells() const;
    double unlitOpacity() const { return increasedContrast() ? 0.3 : 0.14; }

    void paint(QPainter* painter) override;

signals:
    void partsChanged();
    void segmentsChanged();
    void cellsChanged();

private:
    QVariantList m_parts;
    std::vector<double> m_fractions;
    std::vector<QColor> m_colors;
    int m_segments = 90;
};

// The sweep's cells: a block of up to five lit cells centred on `lit`,
// each with a neon glow, over dim cells. The sweep meter moves it.
class SweepSegments : public orvia::InstrumentItem {
    Q_OBJECT
    QML_ELEMENT
    // Number of cells, at least 1. Default 32.
    Q_PROPERTY(int segments READ segments WRITE setSegments NOTIFY changed FINAL)
    // Colour of the cells and the glow. Default the instrument green.
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY changed FINAL)
    // The sweep's clock: seconds since 2001-01-01 UTC. `tick()` sets it to
    // now.
    Q_PROPERTY(double clock READ clock WRITE setClock NOTIFY changed FINAL)
    // The block rests in the middle (reduce motion). Default false.
    Q_PROPERTY(bool parked READ isParked WRITE setParked NOTIFY changed FINAL)
    // The centre cell of the lit block.
    Q_PROPERTY(int lit READ lit NOTIFY changed FINAL)

public:
    explicit SweepSegments(QQuickItem* parent = nullptr);

    int segments() const { return m_segments; }
    void setSegments(int n);
    QColor color() const { return m_color; }
    void setColor(const QColor& c);
    double clock() const { return m_clock; }
    void setClock(double seconds);
    bool isParked() const { return m_parked; }
    void setParked(bool on);
    int lit() const;
    Q_INVOKABLE void tick();

    void paint(QPainter* painter) override;

signals:
    void changed();

private:
    int m_segments = 32;
    QColor m_color;
    double m_clock = 0;
    bool m_parked = false;
};

}  // namespace orvia
