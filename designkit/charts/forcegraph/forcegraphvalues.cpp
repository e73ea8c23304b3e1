// Force-graph values: parsing from QML, the accessible summary, samples.
#include "forcegraphvalues.h"

#include <QVariantMap>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numeric>

namespace orvia::forcegraph {

QString labelModeText(LabelMode mode) {
    switch (mode) {
    case LabelMode::Auto: return QStringLiteral("auto");
    case LabelMode::All: return QStringLiteral("all");
    case LabelMode::Hover: return QStringLiteral("hover");
    }
    return QStringLiteral("auto");
}

std::optional<LabelMode> labelModeFromText(const QString& text) {
    for (LabelMode m : {LabelMode::Auto, LabelMode::All, LabelMode::Hover})
        if (labelModeText(m) == text) return m;
    return std::nullopt;
}

namespace {

double numberOr(const QVariantMap& m, const char* key, double fallback) {
    const auto it = m.constFind(QLatin1String(key));
    if (it == m.constEnd() || !it->isValid() || it->isNull()) return fallback;
    bool ok = false;
    const double v = it->toDouble(&ok);
    return ok ? v : fallback;
}

bool boolOr(const QVariantMap& m, const char* key, bool fallback) {
    const auto it = m.constFind(QLatin1String(key));
    if (it == m.constEnd() || !it->isValid() || it->isNull()) return fallback;
    return it->toBool();
}

QVariantList listOf(const QVariant& v) { return v.toList(); }

}  // namespace

std::vector<ForceNode> nodesFromVariant(const QVariant& list) {
    std::vector<ForceNode> nodes;
    const QVariantList items = listOf(list);
    nodes.reserve(size_t(items.size()));
    for (const QVariant& item : items) {
        const QVariantMap m = item.toMap();
        ForceNode n;
        n.id = m.value(QStringLiteral("id")).toString();
        const QVariant label = m.value(QStringLiteral("label"));
        n.label = label.isValid() && !label.isNull() ? label.toString() : n.id;
        const double group = numberOr(m, "group", 0);
        n.group = std::isfinite(group) ? int(std::clamp(group, -1e9, 1e9)) : 0;
        n.weight = numberOr(m, "weight", 1);
        const QVariant color = m.value(QStringLiteral("color"));
        if (color.isValid() && !color.isNull()) {
            const QColor c = color.value<QColor>();
            if (c.isValid()) n.color = c;
        }
        nodes.push_back(std::move(n));
    }
    return nodes;
}

std::vector<ForceEdge> edgesFromVariant(const QVariant& list) {
    std::vector<ForceEdge> edges;
    const QVariantList items = listOf(list);
    edges.reserve(size_t(items.size()));
    for (const QVariant& item : items) {
        const QVariantMap m = item.toMap();
        edges.push_back({m.value(QStringLiteral("from")).toString(), m.value(QStringLiteral("to")).toString(),
                         numberOr(m, "weight", 1)});
    }
    return edges;
}

ForceGraphPhysics physicsFromVariant(const QVariant& map) {
    const QVariantMap m = map.toMap();
    ForceGraphPhysics p;
    p.repulsion = numberOr(m, "repulsion", p.repulsion);
    p.springLength = numberOr(m, "springLength", p.springLength);
    p.attraction = numberOr(m, "attraction", p.attraction);
    p.gravity = numberOr(m, "gravity", p.gravity);
    p.idleEnergy = numberOr(m, "idleEnergy", p.idleEnergy);
    p.fastRepulsion = boolOr(m, "fastRepulsion", p.fastRepulsion);
    return p;
}

ForceGraphOptions optionsFromVariant(const QVariant& map) {
    const QVariantMap m = map.toMap();
    ForceGraphOptions o;
    o.edgeCurvature = numberOr(m, "edgeCurvature", o.edgeCurvature);
    o.glow = numberOr(m, "glow", o.glow);
    o.flow = boolOr(m, "flow", o.flow);
    o.flowSpeed = numberOr(m, "flowSpeed", o.flowSpeed);
    if (const auto mode = labelModeFromText(m.value(QStringLiteral("labels")).toString())) o.labels = *mode;
    o.autoLOD = boolOr(m, "autoLOD", o.autoLOD);
    return o;
}

QVariantMap nodeToVariant(const ForceNode& node) {
    QVariantMap m{{QStringLiteral("id"), node.id},
                  {QStringLiteral("label"), node.label},
                  {QStringLiteral("group"), node.group},
                  {QStringLiteral("weight"), node.weight}};
    if (node.color) m.insert(QStringLiteral("color"), *node.color);
    return m;
}

QString accessibilitySummary(const std::vector<ForceNode>& nodes, qsizetype edgeCount) {
    if (nodes.empty()) return QStringLiteral("no data");
    std::vector<size_t> order(nodes.size());
    std::iota(order.begin(), order.end(), size_t(0));
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) { return nodes[a].weight > nodes[b].weight; });
    QStringList largest;
    for (size_t i = 0; i < std::min<size_t>(3, order.size()); ++i) largest << nodes[order[i]].label;
    return QStringLiteral("%1 nodes, %2 links; largest: %3")
        .arg(qsizetype(nodes.size()))
        .arg(edgeCount)
        .arg(largest.join(QStringLiteral(", ")));
}

ForceGraphSample previewSample() {
    ForceGraphSample s;
    for (int i = 0; i < 14; ++i) {
        const QString id = QStringLiteral("n%1").arg(i);
        s.nodes.push_back({id, id, i % 3, i % 5 == 0 ? 2.0 : 1.0, std::nullopt});
    }
    for (int j = 0; j < 13; ++j)
        s.edges.push_back({QStringLiteral("n%1").arg(j / 2), QStringLiteral("n%1").arg(j + 1), 1});
    s.physics = {1, 95, 1, 0.05, 0.7, true};
    s.options = {0.18, 0.6, true, 0.3, LabelMode::Auto, true};
    return s;
}

ForceGraphSample stressSample(int nodeCount, int edgeCount, int groups) {
    ForceGraphSample s;
    groups = std::max(groups, 1);
    std::uint64_t state = 0x9E3779B97F4A7C15ull;
    auto next = [&state] {
        state ^= state << 13;
        state ^= state >> 7;
        state ^= state << 17;
        return state;
    };
    for (int i = 0; i < nodeCount; ++i) {
        const QString id = QStringLiteral("n%1").arg(i);
        // A few hubs, many leaves.
        const double weight = i % 97 == 0 ? 6.0 : 1.0 + double(next() % 100) / 100.0;
        s.nodes.push_back({id, id, i % groups, weight, std::nullopt});
    }
    for (int j = 0; j < edgeCount && nodeCount > 1; ++j) {
        // Most links stay inside a cluster; every fifth crosses.
        const int a = int(next() % std::uint64_t(nodeCount));
        int b = int(next() % std::uint64_t(nodeCount));
        if (j % 5 != 0) b = (b - b % groups) + a % groups;
        if (b >= nodeCount || b == a) b = (a + groups) % nodeCount;
        s.edges.push_back({s.nodes[size_t(a)].id, s.nodes[size_t(b)].id, 0.2 + double(next() % 80) / 100.0});
    }
    return s;
}

}  // namespace orvia::forcegraph
