// Force-graph frame building: detail level, colours, edges, particles,
// nodes, labels, callout; and the flat QPainter picture of a frame.
#include "forcegraphrender.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <map>

namespace orvia::forcegraph {

// With autoLOD on, node count decides first, then area per node. For example, 500 nodes on 800×600
// give 480000 / 500 = 960 pt² per node, below 2800, so the level is Reduced. 100 nodes give 4800,
// so it is Full. An empty graph divides by 1, not 0.
DetailLevel detailLevel(qsizetype n, double width, double height, bool autoLOD) {
    if (!autoLOD) return DetailLevel::Full;
    if (n > 1500) return DetailLevel::Minimal;
    if (n > 700) return DetailLevel::Reduced;
    return width * height / double(std::max<qsizetype>(n, 1)) >= 2800 ? DetailLevel::Full : DetailLevel::Reduced;
}

// The stride is found by integer division, and it is at least 1 whenever the cap applies. For
// example, 3000 springs at Minimal estimate 4500 particles, and 4500 / 400 gives 11. 1000 springs
// at Reduced estimate 1500, and 1500 / 900 gives 1. Full has no cap, so every spring qualifies.
int particleStride(qsizetype springs, DetailLevel level) {
    const qsizetype cap = level == DetailLevel::Reduced ? 900 : level == DetailLevel::Minimal ? 400 : 0;
    const qsizetype estimate = 3 * springs / 2;
    if (cap == 0 || estimate < cap) return 1;
    return int(estimate / cap);
}

int importantDegree(DetailLevel level) { return level == DetailLevel::Full ? 3 : 8; }

// The set is sized by bodies, not nodes, and holds the focused body and both ends of every spring
// that touches it. Spring ends come from the index, so they are in range.
std::optional<std::vector<bool>> neighbourhood(const ForceGraphSim& sim, const std::optional<QString>& focusID) {
    if (!focusID) return std::nullopt;
    const auto it = sim.index.constFind(*focusID);
    if (it == sim.index.constEnd()) return std::nullopt;
    const int f = *it;
    std::vector<bool> set(sim.bodies.size(), false);
    if (f >= 0 && size_t(f) < set.size()) set[size_t(f)] = true;
    for (const ForceGraphSim::Spring& s : sim.springs)
        if (s.a == f || s.b == f) {
            set[size_t(s.a)] = true;
            set[size_t(s.b)] = true;
        }
    return set;
}

// A negative group falls back to entry 0. With seven colours, group 9 takes entry 2.
QColor nodeColor(const ForceNode& node, const QList<QColor>& palette) {
    if (node.color) return *node.color;
    if (palette.isEmpty()) return Qt::white;
    return palette.at(std::max(node.group, 0) % palette.size());
}

QFont labelFont(bool important) {
    QFont f;
    f.setPixelSize(important ? 10 : 9);
    f.setWeight(important ? QFont::DemiBold : QFont::Normal);
    return f;
}

QFont calloutFont() {
    QFont f;
    f.setPixelSize(10);
    f.setWeight(QFont::Medium);
    return f;
}

namespace {

QColor withAlpha(QColor c, double alpha) {
    c.setAlphaF(float(std::clamp(alpha, 0.0, 1.0) * c.alphaF()));
    return c;
}

// The control point sits off the midpoint, along the left normal of a→b, at curvature × length.
// For example, a=(0,0), b=(100,0) and curvature 0.1 give q=(50,10). The length floor avoids a zero
// divide, so coincident ends give q at the midpoint.
Curve curveOf(QPointF pa, QPointF pb, double curvature) {
    const double dx = pb.x() - pa.x(), dy = pb.y() - pa.y();
    const double len = std::max(std::sqrt(dx * dx + dy * dy), 0.001);
    const QPointF mid = (pa + pb) / 2;
    return {pa, mid + curvature * len * QPointF(-dy / len, dx / len), pb};
}

QPointF curvePoint(const Curve& c, double t) {
    const double u = 1 - t;
    return u * u * c.a + 2 * t * u * c.q + t * t * c.b;
}

double fractionalPart(double x) { return x - std::trunc(x); }

// Each call appends one curve or disc to the shared arrays, plus a one-element op whose `first` is
// that item's index.
struct Builder {
    DisplayList list;

    void stroke(const Curve& c, QColor from, QColor to, double width) {
        list.strokes.push_back({int(list.curves.size()), 1, from, to, width});
        list.curves.push_back(c);
    }
    void disc(std::vector<DiscOp>& ops, QPointF c, double r, DiscKind kind, QColor color, double rim = 0) {
        ops.push_back({int(list.discs.size()), 1, kind, color, rim});
        list.discs.push_back({c, r});
    }
};

// The merged paths of the minimal level: strokes by key, discs by key.
struct Batches {
    // The maps are ordered, so batches are emitted in ascending key order, which gives a fixed
    // drawing order from frame to frame.
    std::map<int, std::vector<Curve>> edges;
    std::map<int, std::vector<Disc>> particles;
    std::map<int, std::vector<Disc>> nodes;
};

// The count is floor(2.2 w) + 1, capped at 3. Weight 0 gives 1, 0.5 gives floor(1.1) + 1 = 2, and
// 1 gives 3. A non-finite weight gives none.
int particleCount(double normalisedWeight) {
    const double m = std::floor(2.2 * normalisedWeight) + 1;
    return std::isfinite(m) ? int(std::clamp(m, 0.0, 3.0)) : 0;
}

}  // namespace

DisplayList buildDisplayList(const FrameInput& in) {
    Builder b;
    // `nodes`, `edges` and `sim` must be set, since they are dereferenced without a check.
    const std::vector<ForceNode>& nodes = *in.nodes;
    const ForceGraphSim& sim = *in.sim;
    const ForceGraphOptions& opt = in.options;
    // Only indices below both sizes are drawn, so a layout that has not yet synced to a changed
    // node list is still read in range.
    const size_t n = std::min(nodes.size(), sim.bodies.size());
    const DetailLevel level = detailLevel(qsizetype(nodes.size()), in.width, in.height, opt.autoLOD);
    b.list.level = level;

    std::vector<QColor> colors(n);
    std::vector<double> radii(n);
    double maxWeight = 0;
    for (const ForceNode& node : nodes) maxWeight = std::max(maxWeight, node.weight);
    // With no nodes the divisor is 1. The 0.0001 floor keeps the radius division finite when every
    // weight is zero or negative.
    maxWeight = nodes.empty() ? 1 : std::max(maxWeight, 0.0001);
    for (size_t i = 0; i < n; ++i) {
        colors[i] = nodeColor(nodes[i], in.style.palette);
        // Radii run from 5 (weight 0) to 14 (the largest weight). A node at a quarter of the
        // largest weight gets 5 + 9 × 0.5 = 9.5.
        radii[i] = 5 + 9 * std::sqrt(std::max(nodes[i].weight, 0.0) / maxWeight);
    }
    // Hover takes precedence over the selection.
    const std::optional<QString> focusID = in.hoverID ? in.hoverID : in.selectedID;
    const std::optional<std::vector<bool>> focus = neighbourhood(sim, focusID);
    auto inSet = [&](size_t i) { return focus && i < focus->size() && (*focus)[i]; };
    const double dimmed = in.style.dimmedOpacity;
    // With no focus every node is opaque. Otherwise nodes outside the neighbourhood get
    // dimmedOpacity × 0.7, for example 0.35 × 0.7 = 0.245.
    auto nodeAlpha = [&](size_t i) { return !focus || inSet(i) ? 1.0 : dimmed * 0.7; };

    double maxEdge = 0;
    for (const ForceEdge& e : *in.edges) maxEdge = std::max(maxEdge, e.weight);
    maxEdge = in.edges->empty() ? 1 : std::max(maxEdge, 0.0001);

    const int stride = particleStride(qsizetype(sim.springs.size()), level);
    const bool glowOn = opt.glow > 0.01;

    auto bodyAt = [&](int i) { return sim.bodies[size_t(i)].p; };
    // A particle's position on the curve is the fractional part of three terms added together. The
    // spring index times a fixed constant staggers the phases from spring to spring. Time times
    // flowSpeed moves particles along the curve. j / m spaces the spring's m particles evenly, for
    // example at 0 and 0.5 when m is 2.
    auto particlesOf = [&](const Curve& curve, size_t s, double w, auto&& place) {
        const int m = particleCount(w);
        for (int j = 0; j < m; ++j) {
            const double x = double(s) * 0.6180339887 + in.now * opt.flowSpeed + double(j) / m;
            place(curvePoint(curve, fractionalPart(x)));
        }
        b.list.particles += m;
    };

    if (level != DetailLevel::Minimal) {
        // Edges: glow and stroke per edge; particles after all edges.
        std::vector<std::pair<QPointF, QColor>> particleAt;  // centre, colour (δ applied)
        for (size_t s = 0; s < sim.springs.size(); ++s) {
            const ForceGraphSim::Spring& sp = sim.springs[s];
            // Springs whose ends lie beyond the drawn range are skipped.
            if (size_t(sp.a) >= n || size_t(sp.b) >= n) continue;
            const Curve curve = curveOf(bodyAt(sp.a), bodyAt(sp.b), opt.edgeCurvature);
            // An edge counts as in focus only when both of its ends are in the neighbourhood, or
            // when there is no focus at all.
            const bool inFocus = !focus || (inSet(size_t(sp.a)) && inSet(size_t(sp.b)));
            const double delta = inFocus ? 1 : dimmed * 0.4;
            const double w = sp.w / maxEdge;
            // Weight 1 gives opacity 0.65 and weight 0 gives 0.2. A dimmed edge is further
            // multiplied by dimmedOpacity × 0.4.
            const double alpha = (0.45 * w + 0.2) * delta;
            const QColor from = withAlpha(colors[size_t(sp.a)], alpha);
            const QColor to = withAlpha(colors[size_t(sp.b)], alpha);
            // The glow uses the same gradient, wider and pushed first so it lies under the edge.
            // For example, weight 1 gives a 6.8-wide glow under a 3.0-wide stroke.
            if (level == DetailLevel::Full && glowOn) b.stroke(curve, from, to, 2.6 * w + 4.2);
            b.stroke(curve, from, to, 2.2 * w + 0.8);
            // Particles appear only on in-focus edges, and only on every stride-th spring by
            // index.
            if (opt.flow && inFocus && s % size_t(stride) == 0) {
                particlesOf(curve, s, w, [&](QPointF p) {
                    // At Full detail a faint 3.2 halo is pushed before each 1.4 core. Both use the
                    // colour of the spring's `a` end.
                    if (level == DetailLevel::Full)
                        b.disc(b.list.particleOps, p, 3.2, DiscKind::Flat,
                               withAlpha(colors[size_t(sp.a)], 0.18 * delta));
                    b.disc(b.list.particleOps, p, 1.4, DiscKind::Flat, withAlpha(colors[size_t(sp.a)], 0.9 * delta));
                });
            }
        }
        // Each node's layers are pushed together: outer glow (Full only), inner glow, shaded body,
        // then rim. A later node therefore covers an earlier one completely.
        for (size_t i = 0; i < n; ++i) {
            const QPointF p = sim.bodies[i].p;
            const double r = radii[i], a = nodeAlpha(i);
            if (glowOn) {
                if (level == DetailLevel::Full)
                    b.disc(b.list.nodeOps, p, 2.6 * r, DiscKind::Flat, withAlpha(colors[i], opt.glow * a * 0.1));
                b.disc(b.list.nodeOps, p, 1.7 * r, DiscKind::Flat, withAlpha(colors[i], opt.glow * a * 0.2));
            }
            b.disc(b.list.nodeOps, p, r, DiscKind::Shaded, withAlpha(colors[i], a));
            const bool isFocus = focusID && nodes[i].id == *focusID;
            b.disc(b.list.nodeOps, p, r, DiscKind::Rim, withAlpha(Qt::white, (isFocus ? 0.85 : 0.3) * a),
                   isFocus ? 1.5 : 1);
        }
    } else {
        // Minimal level: elements of one colour and opacity share a path.
        std::vector<int> groupKey(n);
        std::map<int, QColor> groupColor;
        for (size_t i = 0; i < n; ++i) {
            // Nodes with their own colour get key -1 and are drawn one by one. All other nodes
            // share the palette colour of max(group, 0), so the first colour seen for a group
            // stands for the whole group.
            groupKey[i] = nodes[i].color ? -1 : std::max(nodes[i].group, 0);
            if (groupKey[i] >= 0 && !groupColor.count(groupKey[i])) groupColor[groupKey[i]] = colors[i];
        }
        auto colorOfGroup = [&](int g) {
            const auto it = groupColor.find(g);
            return it == groupColor.end() ? QColor(Qt::white) : it->second;
        };
        Batches batches;
        for (size_t s = 0; s < sim.springs.size(); ++s) {
            const ForceGraphSim::Spring& sp = sim.springs[s];
            if (size_t(sp.a) >= n || size_t(sp.b) >= n) continue;
            const Curve curve = curveOf(bodyAt(sp.a), bodyAt(sp.b), opt.edgeCurvature);
            const bool inFocus = !focus || (inSet(size_t(sp.a)) && inSet(size_t(sp.b)));
            const double w = sp.w / maxEdge;
            const int ga = groupKey[size_t(sp.a)];
            // Edges from a custom-coloured node, and in-focus edges while a focus exists, are
            // drawn singly. They are solid in the `a` end's colour, with no gradient.
            if (ga < 0 || (focus && inFocus)) {
                const double f = inFocus ? 1 : dimmed * 0.4;
                const QColor c = withAlpha(colors[size_t(sp.a)], (0.45 * w + 0.2) * f);
                b.stroke(curve, c, c, 2.2 * w + 0.8);
            } else {
                // Weight is reduced to one of three buckets, and the key packs group, bucket and
                // dim flag. For example, group 2, bucket 1 and dimmed give (3 × 2 + 1) × 2 + 1 =
                // 15. Then 15 / 6 is group 2, (15 / 2) % 3 is bucket 1, and 15 % 2 is the dim
                // flag.
                const int bucket = w > 0.66 ? 2 : w > 0.33 ? 1 : 0;
                batches.edges[((3 * ga + bucket) * 2) + (inFocus ? 0 : 1)].push_back(curve);
            }
            // Only in-focus edges get particles, so the full 0.9 opacity needs no dimming.
            if (opt.flow && inFocus && s % size_t(stride) == 0) {
                particlesOf(curve, s, w, [&](QPointF p) {
                    if (ga < 0)
                        b.disc(b.list.particleOps, p, 1.4, DiscKind::Flat, withAlpha(colors[size_t(sp.a)], 0.9));
                    else batches.particles[ga].push_back({p, 1.4});
                });
            }
        }
        // Each bucket is drawn at a single representative weight. Bucket 2 uses 0.85, giving width
        // 2.2 × 0.85 + 0.8 = 2.67 and opacity 0.5825.
        static constexpr double levelWeight[3] = {0.18, 0.5, 0.85};
        for (const auto& [key, curves] : batches.edges) {
            const double L = levelWeight[(key / 2) % 3];
            const double f = key % 2 ? dimmed * 0.4 : 1;
            const QColor c = withAlpha(colorOfGroup(key / 6), f * (0.45 * L + 0.2));
            // One op covers a whole batch. Batches are appended after every single edge, so they
            // draw over the single ones.
            b.list.strokes.push_back({int(b.list.curves.size()), int(curves.size()), c, c, 2.2 * L + 0.8});
            b.list.curves.insert(b.list.curves.end(), curves.begin(), curves.end());
        }
        for (const auto& [key, discs] : batches.particles) {
            b.list.particleOps.push_back(
                {int(b.list.discs.size()), int(discs.size()), DiscKind::Flat, withAlpha(colorOfGroup(key), 0.9), 0});
            b.list.discs.insert(b.list.discs.end(), discs.begin(), discs.end());
        }
        // At this level nodes are Flat discs with no glow. The focused node, its neighbours and
        // custom-coloured nodes are drawn singly. The rest are batched by group, with the odd key
        // marking a frame that has a focus, in which case batched nodes lie outside the
        // neighbourhood.
        for (size_t i = 0; i < n; ++i) {
            const QPointF p = sim.bodies[i].p;
            const double r = radii[i];
            const bool isFocus = focusID && nodes[i].id == *focusID;
            if (isFocus || inSet(i) || groupKey[i] < 0) {
                const double a = !focus || inSet(i) ? 1 : dimmed * 0.7;
                b.disc(b.list.nodeOps, p, r, DiscKind::Flat, withAlpha(colors[i], 0.9 * a));
                b.disc(b.list.nodeOps, p, r, DiscKind::Rim, withAlpha(Qt::white, (isFocus ? 0.85 : 0.3) * a),
                       isFocus ? 1.5 : 1);
            } else {
                batches.nodes[2 * groupKey[i] + (focus ? 1 : 0)].push_back({p, r});
            }
        }
        for (const auto& [key, discs] : batches.nodes) {
            // A dimmed batch gets dimmedOpacity × 0.7 × 0.9, the same product the single nodes
            // use.
            const double alpha = key % 2 ? dimmed * 0.7 * 0.9 : 0.9;
            b.list.nodeOps.push_back({int(b.list.discs.size()), int(discs.size()), DiscKind::Flat,
                                      withAlpha(colorOfGroup(key / 2), alpha), 0});
            b.list.discs.insert(b.list.discs.end(), discs.begin(), discs.end());
        }
    }

    // Labels at every level.
    const int threshold = importantDegree(level);
    // A node is important when its degree reaches the level's threshold, or its weight reaches 0.7
    // of the largest. The label sits 9 below the disc's bottom edge and takes the node's dimming.
    for (size_t i = 0; i < n; ++i) {
        const bool important = (i < sim.degree.size() && sim.degree[i] >= threshold) ||
                               nodes[i].weight >= 0.7 * maxWeight;
        const bool set = inSet(i);
        bool drawn = false;
        switch (opt.labels) {
        case LabelMode::Auto: drawn = important || set; break;
        case LabelMode::All: drawn = level != DetailLevel::Minimal || important || set; break;
        case LabelMode::Hover: drawn = set; break;
        }
        if (!drawn) continue;
        const QPointF p = sim.bodies[i].p;
        b.list.labels.push_back({nodes[i].label, QPointF(p.x(), p.y() + radii[i] + 9), important,
                                 withAlpha(important ? in.style.label : in.style.secondaryLabel, nodeAlpha(i))});
    }

    // The callout of the focused node.
    if (focusID) {
        // The callout reads the index again and needs the index to fall inside the drawn range.
        const auto it = sim.index.constFind(*focusID);
        if (it != sim.index.constEnd() && size_t(*it) < n) {
            const size_t i = size_t(*it);
            const int deg = i < sim.degree.size() ? sim.degree[i] : 0;
            const QString text = nodes[i].label + QStringLiteral(" \u00b7 ") + QString::number(deg) +
                                 QStringLiteral(" links");
            // The text is measured within a 320 × 40 box and capped at that size.
            const QSizeF size = QFontMetricsF(calloutFont())
                                    .boundingRect(QRectF(0, 0, 320, 40), Qt::AlignLeft | Qt::AlignTop, text)
                                    .size()
                                    .boundedTo(QSizeF(320, 40));
            const QPointF p = sim.bodies[i].p;
            const double boxW = size.width() + 16, boxH = size.height() + 8;
            // The capsule is 16 wider and 8 taller than the text and is centred over the node. It
            // is kept 4 from the left edge, then 4 from the right, and the right clamp is applied
            // last, so it wins on a narrow canvas.
            double left = std::max(p.x() - size.width() / 2 - 8, 4.0);
            left = std::min(left, in.width - boxW - 4);
            // The capsule's bottom edge sits at top + h + 8 = y − r − 10, that is 10 above the
            // disc, unless the 4-point top clamp pushes it down.
            const double top = std::max(p.y() - radii[i] - size.height() - 18, 4.0);
            b.list.callout = Callout{text, QRectF(left, top, boxW, boxH)};
        }
    }
    return std::move(b.list);
}

// The flat picture strokes each op in its `from` colour only and fills Shaded discs flat. All
// curves or discs of one op form one path, so a batch is drawn in a single call.
void paintDisplayList(QPainter& painter, const DisplayList& list) {
    painter.setRenderHint(QPainter::Antialiasing);
    for (const StrokeOp& op : list.strokes) {
        QPainterPath path;
        for (int k = op.first; k < op.first + op.count; ++k) {
            const Curve& c = list.curves[size_t(k)];
            path.moveTo(c.a);
            path.quadTo(c.q, c.b);
        }
        QPen pen(op.from, op.width, Qt::SolidLine, Qt::RoundCap, Qt::MiterJoin);
        pen.setMiterLimit(10);
        painter.strokePath(path, pen);
    }
    auto discs = [&](const std::vector<DiscOp>& ops) {
        for (const DiscOp& op : ops) {
            QPainterPath path;
            for (int k = op.first; k < op.first + op.count; ++k) {
                const Disc& d = list.discs[size_t(k)];
                path.addEllipse(d.c, d.r, d.r);
            }
            if (op.kind == DiscKind::Rim) painter.strokePath(path, QPen(op.color, op.rimWidth));
            else painter.fillPath(path, op.color);
        }
    };
    discs(list.particleOps);
    discs(list.nodeOps);
    for (const LabelOp& l : list.labels) {
        painter.setFont(labelFont(l.important));
        painter.setPen(l.color);
        // Each label is centred in a 300 × 20 box around its centre point.
        const QRectF box(l.centre.x() - 150, l.centre.y() - 10, 300, 20);
        painter.drawText(box, Qt::AlignCenter, l.text);
    }
    if (list.callout) {
        const QRectF& box = list.callout->box;
        QPainterPath capsule;
        // The corner radius is half the height, which makes the ends fully round.
        capsule.addRoundedRect(box, box.height() / 2, box.height() / 2);
        painter.fillPath(capsule, QColor(0, 0, 0, 184));
        painter.strokePath(capsule, QPen(QColor(255, 255, 255, 64), 1));
        painter.setFont(calloutFont());
        painter.setPen(QColor(255, 255, 255, 235));
        painter.drawText(box, Qt::AlignCenter, list.callout->text);
    }
}

}  // namespace orvia::forcegraph
