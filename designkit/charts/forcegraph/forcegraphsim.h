// The force-directed layout behind the force graph: one body per node,
// springs for edges, repulsion between bodies, a pull to the centre, each
// move capped by a temperature that cools to a floor. Stepped once per
// drawn frame in canvas coordinates (points, y down).
#pragma once

#include "forcegraphvalues.h"

#include <QHash>
#include <QPointF>
#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

namespace orvia::forcegraph {

class ForceGraphSim {
public:
    struct Body {
        QPointF p;
        bool pinned = false;  // held by a drag: forces do not move it
    };
    struct Spring {
        int a = 0;
        int b = 0;
        double w = 1;
    };

    static constexpr double startTemperature = 14;

    // FNV-1a 64 over the node ids (each followed by '|') and the edge
    // count: what decides a rebuild.
    static std::uint64_t structuralKey(const std::vector<ForceNode>& nodes, size_t edgeCount);
    // FNV-1a 64 of the UTF-8 text, mod 100000, over 100000.
    static double unitHash(const QString& text);

    // Rebuilds bodies, index, springs and degree when the structural key
    // changed: surviving ids keep their positions, new ids are seeded in
    // their group's sector, pins are cleared, the temperature returns to 14.
    void sync(const std::vector<ForceNode>& nodes, const std::vector<ForceEdge>& edges, double width, double height);
    // One frame; `now` in seconds.
    void step(const ForceGraphPhysics& physics, double now, double width, double height);

    std::optional<int> nearestBody(QPointF point, double radius) const;
    std::optional<QString> nodeID(QPointF point, double radius) const;
    void pin(int i, QPointF point);
    void unpin(int i);
    void reheat(double atLeast) { temp = std::max(temp, atLeast); }

    std::vector<Body> bodies;
    QHash<QString, int> index;
    std::vector<Spring> springs;
    std::vector<int> degree;
    double temp = startTemperature;
    std::optional<double> lastTick;
    std::optional<std::uint64_t> key;

private:
    // The repulsion grid's buffers, kept between steps to spare the
    // allocations.
    struct Placed {
        int index;
        double x, y;
    };
    std::vector<QPointF> m_forces;
    std::vector<std::int64_t> m_cellX, m_cellY;
    std::vector<int> m_cellStart, m_cellFill, m_cellNext;
    std::vector<Placed> m_sorted;
};

}  // namespace orvia::forcegraph
