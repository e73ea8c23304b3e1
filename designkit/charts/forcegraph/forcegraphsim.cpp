// Force-graph layout (Fruchterman–Reingold style, with a temperature).
#include "forcegraphsim.h"

#include <QByteArray>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <unordered_map>

namespace orvia::forcegraph {

namespace {

// These are the start value and multiplier of the byte hash in fnvBytes.
constexpr std::uint64_t fnvOffset = 14695981039346656037ull;
constexpr std::uint64_t fnvPrime = 1099511628211ull;
// This is used in step as a per-body phase step, so the bodies' jitter is out of step with one
// another.
constexpr double goldenAngle = 2.3999632297;

// Each byte is XORed into h, then h is multiplied, wrapping modulo 2⁶⁴.
std::uint64_t fnvBytes(std::uint64_t h, const QByteArray& bytes) {
    for (const char c : bytes) h = (h ^ std::uint64_t(static_cast<unsigned char>(c))) * fnvPrime;
    return h;
}

// A cell coordinate from a position, safe for any double.
double cellOf(double v, double c) {
    // This truncates toward zero, so any v between −c and c maps to cell 0. NaN or an infinite
    // quotient also gives 0.
    const double t = std::trunc(v / c);
    return std::isfinite(t) ? t : 0;
}

}  // namespace

// Only the ids, in order, and the edge count enter the key. A separator after each id keeps ["ab",
// "c"] apart from ["a", "bc"]. Changes to edge ends or weights, groups or canvas size alone leave
// the key, and therefore sync, unchanged.
std::uint64_t ForceGraphSim::structuralKey(const std::vector<ForceNode>& nodes, size_t edgeCount) {
    std::uint64_t h = fnvOffset;
    for (const ForceNode& n : nodes) {
        h = fnvBytes(h, n.id.toUtf8());
        h = (h ^ 124u) * fnvPrime;
    }
    return (h ^ std::uint64_t(edgeCount)) * fnvPrime;
}

// The result is a value in [0, 1) in steps of 1e-5, fixed for each id, so a new node lands in the
// same place on every run.
double ForceGraphSim::unitHash(const QString& text) {
    return double(fnvBytes(fnvOffset, text.toUtf8()) % 100000u) / 100000.0;
}

// A changed structure rebuilds bodies, index, springs and degrees, and restarts the cooling.
void ForceGraphSim::sync(const std::vector<ForceNode>& nodes, const std::vector<ForceEdge>& edges, double width,
                         double height) {
    const std::uint64_t k = structuralKey(nodes, edges.size());
    if (key && *key == k) return;
    key = k;

    int largestGroup = 0;
    for (const ForceNode& n : nodes) largestGroup = std::max(largestGroup, n.group);
    // largestGroup starts at 0, so there is always at least one group, even with negative groups.
    const double groups = double(largestGroup) + 1;

    std::vector<Body> next;
    next.reserve(nodes.size());
    for (const ForceNode& n : nodes) {
        // This still reads the previous sync's index, so the lookup must come before the index is
        // rebuilt below.
        const auto old = index.constFind(n.id);
        if (old != index.constEnd() && *old >= 0 && size_t(*old) < bodies.size()) {
            // A kept node keeps its position but loses its pin.
            next.push_back({bodies[size_t(*old)].p, false});
            continue;
        }
        const double u1 = unitHash(n.id);
        const double u2 = unitHash(n.id + QLatin1Char('~'));
        // New nodes go on a ring of radius 0.32 × min(width, height), scaled between 0.35 and 1 by
        // the first hash.
        const double r = std::min(width, height) * 0.32 * (0.35 + 0.65 * u1);
        const double tau = 2 * std::numbers::pi;
        // Each group owns a sector, starting at the top (−π/2), with jitter of up to ±0.45 of a
        // sector. For example, with 4 groups, group 1 is centred at angle 0, to the right of the
        // centre.
        const double theta = tau * n.group / groups - std::numbers::pi / 2 + (tau / groups) * (u2 - 0.5) * 0.9;
        next.push_back({QPointF(width / 2 + r * std::cos(theta), height / 2 + r * std::sin(theta)), false});
    }
    bodies = std::move(next);

    // A repeated id keeps its first position in the index; later copies
    // are bodies of their own that no id names.
    index.clear();
    index.reserve(qsizetype(nodes.size()));
    for (size_t i = 0; i < nodes.size(); ++i)
        if (!index.contains(nodes[i].id)) index.insert(nodes[i].id, int(i));

    springs.clear();
    for (const ForceEdge& e : edges) {
        const auto a = index.constFind(e.from);
        const auto b = index.constFind(e.to);
        // Edges with an unknown end, or with both ends on one body, are dropped. Ids repeated in
        // the node list resolve to their first body.
        if (a == index.constEnd() || b == index.constEnd() || *a == *b) continue;
        springs.push_back({*a, *b, e.weight});
    }
    // A body's degree is its spring count, so parallel edges each count.
    degree.assign(bodies.size(), 0);
    for (const Spring& s : springs) {
        ++degree[size_t(s.a)];
        ++degree[size_t(s.b)];
    }
    // Without a last tick, the next step moves with s = 1.
    temp = startTemperature;
    lastTick.reset();
}

void ForceGraphSim::step(const ForceGraphPhysics& physics, double now, double width, double height) {
    const size_t n = bodies.size();
    if (n == 0) return;

    // s is the elapsed time in sixtieths of a second, capped at 1/30 s, so s ≤ 2. For example,
    // 1/120 s gives 0.5. A zero or negative delta gives 0, so no body moves and the temperature
    // holds.
    double s = 1;
    if (lastTick) {
        const double delta = now - *lastTick;
        s = delta > 0 ? 60 * std::min(delta, 1.0 / 30) : 0;
    }
    lastTick = now;

    std::vector<QPointF>& force = m_forces;
    force.assign(n, QPointF());

    // For example, 800×600 with 100 nodes gives 0.85 × √4800 ≈ 58.9. A springLength of 40 then
    // caps k at 40, and k never falls below 8.
    const double k = std::max(8.0, std::min(0.85 * std::sqrt(width * height / double(n)), physics.springLength));
    const double k2r = k * k * physics.repulsion;

    // The push of a body at (dx, dy) from another.
    auto push = [&](double dx, double dy) {
        // The push has magnitude k²·repulsion / d, along (dx, dy). The distance floor of 2 keeps
        // near-coincident bodies finite.
        const double d = std::max(std::sqrt(dx * dx + dy * dy), 2.0);
        const double f = k2r / (d * d);
        return QPointF(f * dx, f * dy);
    };
    auto pairForce = [&](size_t i, size_t j, double dx, double dy) {
        const QPointF p = push(dx, dy);
        force[i] += p;
        force[j] -= p;
    };
    // Two bodies on one spot are pulled apart along a fixed direction.
    auto apart = [](size_t i, size_t j, double& dx, double& dy) {
        if (dx == 0 && dy == 0) {
            // i < j in every caller, so the pair is split along a fixed direction that depends
            // only on the indices, keeping the result repeatable.
            dx = (double(i) - double(j)) * 0.05;
            dy = 0.03;
        }
    };
    auto separation = [&](size_t i, size_t j, double& dx, double& dy) {
        dx = bodies[i].p.x() - bodies[j].p.x();
        dy = bodies[i].p.y() - bodies[j].p.y();
        apart(i, j, dx, dy);
    };

    // This is the exact all-pairs sum, O(n²).
    if (n <= 300 || !physics.fastRepulsion) {
        for (size_t i = 0; i < n; ++i)
            for (size_t j = i + 1; j < n; ++j) {
                double dx, dy;
                separation(i, j, dx, dy);
                pairForce(i, j, dx, dy);
            }
    } else {
        // The cell size equals the cutoff distance c = 2.2k, so the 3×3 neighbourhood of a cell
        // holds every body within c. Pairs farther apart than c are ignored.
        const double c = 2.2 * k;
        const double c2 = c * c;
        const double columnsD = std::max(std::trunc(width / c) + 1, 1.0);
        const std::int64_t columns = std::isfinite(columnsD) ? std::int64_t(std::min(columnsD, 1e9)) : 1;
        m_cellX.resize(n);
        m_cellY.resize(n);
        std::int64_t lastRow = 0;
        for (size_t i = 0; i < n; ++i) {
            // Columns follow the canvas width, and x is clamped into them. Rows are only clamped
            // at 0 and 1e9.
            m_cellX[i] = std::int64_t(std::clamp(cellOf(bodies[i].p.x(), c), 0.0, double(columns - 1)));
            m_cellY[i] = std::int64_t(std::clamp(cellOf(bodies[i].p.y(), c), 0.0, 1e9));
            lastRow = std::max(lastRow, m_cellY[i]);
        }
        const std::int64_t cellCount = columns * (lastRow + 1);
        // The dense grid is used while it has at most 4n + 4096 cells. Otherwise the sparse one is
        // used.
        if (cellCount <= std::int64_t(4 * n) + 4096) {
            // A dense grid: each cell's bodies side by side in index order
            // (a counting sort), their positions copied next to them. The
            // pairs come in the same order as from the sparse grid below,
            // so the forces add up to the same bits.
            m_cellStart.assign(size_t(cellCount) + 1, 0);
            // Counts are stored one slot ahead, then turned into prefix sums, so cell q spans
            // m_cellStart[q] to m_cellStart[q + 1].
            for (size_t i = 0; i < n; ++i) ++m_cellStart[size_t(m_cellY[i] * columns + m_cellX[i]) + 1];
            for (size_t q = 1; q < m_cellStart.size(); ++q) m_cellStart[q] += m_cellStart[q - 1];
            m_cellFill.assign(m_cellStart.begin(), m_cellStart.end() - 1);
            m_sorted.resize(n);
            for (size_t i = 0; i < n; ++i) {
                const int slot = m_cellFill[size_t(m_cellY[i] * columns + m_cellX[i])]++;
                m_sorted[size_t(slot)] = {int(i), bodies[i].p.x(), bodies[i].p.y()};
            }
            // Each pair is handled once, from its lower index. fi already holds pushes that lower
            // bodies added to force[i], and it is written back once the body's neighbours are
            // done.
            for (size_t i = 0; i < n; ++i) {
                const double xi = bodies[i].p.x(), yi = bodies[i].p.y();
                QPointF fi = force[i];
                for (int oy = -1; oy <= 1; ++oy)
                    for (int ox = -1; ox <= 1; ++ox) {
                        const std::int64_t x = m_cellX[i] + ox, y = m_cellY[i] + oy;
                        if (x < 0 || x >= columns || y < 0 || y > lastRow) continue;
                        const size_t cell = size_t(y * columns + x);
                        const Placed* first = m_sorted.data() + m_cellStart[cell];
                        const Placed* last = m_sorted.data() + m_cellStart[cell + 1];
                        // Members ascend: skip to those after i.
                        while (first != last && size_t(first->index) <= i) ++first;
                        for (; first != last; ++first) {
                            const size_t j = size_t(first->index);
                            double dx = xi - first->x, dy = yi - first->y;
                            apart(i, j, dx, dy);
                            // Pairs beyond the cutoff are skipped.
                            if (dx * dx + dy * dy > c2) continue;
                            const QPointF p = push(dx, dy);
                            fi += p;
                            force[j] -= p;
                        }
                    }
                force[i] = fi;
            }
        } else {
            // Bodies spread far below the canvas (a drag out of it): a
            // sparse grid, each cell's bodies as a linked list in index order.
            std::unordered_map<std::int64_t, std::pair<int, int>> cells;  // key → (first, last)
            cells.reserve(n);
            m_cellNext.assign(n, -1);
            for (size_t i = 0; i < n; ++i) {
                // Bodies are appended at their cell's tail, so every list ascends by index.
                auto [it, fresh] = cells.try_emplace(m_cellY[i] * columns + m_cellX[i], int(i), int(i));
                if (!fresh) {
                    m_cellNext[size_t(it->second.second)] = int(i);
                    it->second.second = int(i);
                }
            }
            for (size_t i = 0; i < n; ++i) {
                for (int oy = -1; oy <= 1; ++oy)
                    for (int ox = -1; ox <= 1; ++ox) {
                        const std::int64_t x = m_cellX[i] + ox, y = m_cellY[i] + oy;
                        // No bottom-row test is needed here, because an empty cell is simply
                        // absent from the map.
                        if (x < 0 || x >= columns || y < 0) continue;
                        const auto cell = cells.find(y * columns + x);
                        if (cell == cells.end()) continue;
                        for (int j = cell->second.first; j >= 0; j = m_cellNext[size_t(j)]) {
                            if (size_t(j) <= i) continue;
                            double dx, dy;
                            separation(i, size_t(j), dx, dy);
                            if (dx * dx + dy * dy <= c2) pairForce(i, size_t(j), dx, dy);
                        }
                    }
            }
        }
    }

    // The pull has magnitude attraction·w·d² / k and draws each end toward the other.
    for (const Spring& sp : springs) {
        const double dx = bodies[size_t(sp.a)].p.x() - bodies[size_t(sp.b)].p.x();
        const double dy = bodies[size_t(sp.a)].p.y() - bodies[size_t(sp.b)].p.y();
        const double d = std::max(std::sqrt(dx * dx + dy * dy), 0.01);
        const double f = physics.attraction * sp.w * d / k;
        force[size_t(sp.a)] -= QPointF(f * dx, f * dy);
        force[size_t(sp.b)] += QPointF(f * dx, f * dy);
    }

    // The temperature falls by 0.965 per sixtieth of a second, with idleEnergy as its floor.
    temp = std::max(temp * std::pow(0.965, s), physics.idleEnergy);

    for (size_t i = 0; i < n; ++i) {
        Body& b = bodies[i];
        // Pinned bodies skip the move, the jitter and the clamp.
        if (b.pinned) continue;
        QPointF f = force[i] + physics.gravity * QPointF(width / 2 - b.p.x(), height / 2 - b.p.y());
        const double len = std::sqrt(f.x() * f.x() + f.y() * f.y());
        // The step runs along the net force, including gravity toward the centre. Its length is
        // min(|f|, temp) × s, so the temperature caps the speed.
        if (len > 0.001) b.p += (f / len) * s * std::min(len, temp);
        const double phase = double(i) * goldenAngle;
        b.p.rx() += s * 0.1 * std::sin(0.8 * now + phase);
        b.p.ry() += s * 0.1 * std::cos(0.66 * now + 1.7 * phase);
        // Bodies stay 16 from each edge. On a canvas under 32 wide the min is applied last, so
        // width − 16 wins.
        b.p.setX(std::min(std::max(b.p.x(), 16.0), width - 16));
        b.p.setY(std::min(std::max(b.p.y(), 16.0), height - 16));
    }
}

// The search includes the radius itself. On an exact tie the lower index is kept, because
// replacing needs a strictly smaller distance once a match exists.
std::optional<int> ForceGraphSim::nearestBody(QPointF point, double radius) const {
    std::optional<int> best;
    double bestD2 = radius * radius;
    for (size_t i = 0; i < bodies.size(); ++i) {
        const double dx = bodies[i].p.x() - point.x(), dy = bodies[i].p.y() - point.y();
        const double d2 = dx * dx + dy * dy;
        if (d2 <= bestD2 && (!best || d2 < bestD2)) {
            best = int(i);
            bestD2 = d2;
        }
    }
    return best;
}

// The index is searched linearly by value. A repeated id's later copies are not in the index, so a
// hit on one of them gives none.
std::optional<QString> ForceGraphSim::nodeID(QPointF point, double radius) const {
    const std::optional<int> i = nearestBody(point, radius);
    if (!i) return std::nullopt;
    for (auto it = index.constBegin(); it != index.constEnd(); ++it)
        if (it.value() == *i) return it.key();
    return std::nullopt;
}

// Out-of-range indices are ignored. The pin holds until unpin is called or a structural sync
// rebuilds the bodies.
void ForceGraphSim::pin(int i, QPointF point) {
    if (i < 0 || size_t(i) >= bodies.size()) return;
    bodies[size_t(i)].p = point;
    bodies[size_t(i)].pinned = true;
}

void ForceGraphSim::unpin(int i) {
    if (i < 0 || size_t(i) >= bodies.size()) return;
    bodies[size_t(i)].pinned = false;
}

}  // namespace orvia::forcegraph
