// The values a host hands to the force graph: nodes, edges, the physics
// dials of the layout, the drawing options, and the catalogue's sample.
#pragma once

#include <QColor>
#include <QList>
#include <QString>
#include <QVariant>

#include <optional>
#include <vector>

namespace orvia::forcegraph {

struct ForceNode {
    QString id;     // unique within one graph
    QString label;  // below the node, in the callout, in the accessible value
    int group = 0;  // cluster: palette colour and seeding sector
    double weight = 1;
    std::optional<QColor> color;  // wins over the palette
};

struct ForceEdge {
    QString from;
    QString to;
    double weight = 1;
};

// Any change of any field reheats a running layout. Reals compare with
// ordinary equality (a NaN field makes a value unequal to itself).
struct ForceGraphPhysics {
    double repulsion = 1;
    double springLength = 95;  // upper bound of the ideal distance
    double attraction = 1;
    double gravity = 0.05;      // share of the offset to the centre, per step
    double idleEnergy = 0.7;    // temperature floor
    bool fastRepulsion = true;  // grid approximation above 300 bodies

    friend bool operator==(const ForceGraphPhysics& a, const ForceGraphPhysics& b) {
        return a.repulsion == b.repulsion && a.springLength == b.springLength && a.attraction == b.attraction &&
               a.gravity == b.gravity && a.idleEnergy == b.idleEnergy && a.fastRepulsion == b.fastRepulsion;
    }
    friend bool operator!=(const ForceGraphPhysics& a, const ForceGraphPhysics& b) { return !(a == b); }
};

// Which nodes get a text label: important nodes and the focused
// neighbourhood ("auto"), every node ("all", but at the minimal detail
// level as "auto"), or only the focused neighbourhood ("hover").
enum class LabelMode { Auto, All, Hover };
QString labelModeText(LabelMode mode);
// Exact, case-sensitive; nothing for any other text.
std::optional<LabelMode> labelModeFromText(const QString& text);

struct ForceGraphOptions {
    double edgeCurvature = 0.18;  // control-point offset, share of the edge length
    double glow = 0.6;            // 0.01 or less: no edge glow, no halos
    bool flow = true;             // particles along the edges
    double flowSpeed = 0.3;       // particle phase per second
    LabelMode labels = LabelMode::Auto;
    bool autoLOD = true;  // drop detail on large graphs

    friend bool operator==(const ForceGraphOptions& a, const ForceGraphOptions& b) {
        return a.edgeCurvature == b.edgeCurvature && a.glow == b.glow && a.flow == b.flow &&
               a.flowSpeed == b.flowSpeed && a.labels == b.labels && a.autoLOD == b.autoLOD;
    }
    friend bool operator!=(const ForceGraphOptions& a, const ForceGraphOptions& b) { return !(a == b); }
};

// From QML: lists of maps ({ id, label, group, weight, color } and
// { from, to, weight }); a node without a label shows its id. Physics and
// options from a map whose missing keys keep the defaults above.
std::vector<ForceNode> nodesFromVariant(const QVariant& list);
std::vector<ForceEdge> edgesFromVariant(const QVariant& list);
ForceGraphPhysics physicsFromVariant(const QVariant& map);
ForceGraphOptions optionsFromVariant(const QVariant& map);
QVariantMap nodeToVariant(const ForceNode& node);

// "14 nodes, 13 links; largest: n0, n5, n10", or "no data". The link count
// is the host's whole edge list.
QString accessibilitySummary(const std::vector<ForceNode>& nodes, qsizetype edgeCount);

// The catalogue's sample: a binary tree of 14 nodes in three groups.
struct ForceGraphSample {
    std::vector<ForceNode> nodes;
    std::vector<ForceEdge> edges;
    ForceGraphPhysics physics;
    ForceGraphOptions options;
};
ForceGraphSample previewSample();

// A large graph for stress pictures and benchmarks: n nodes in `groups`
// clusters, m edges, the same every time.
ForceGraphSample stressSample(int nodes, int edges, int groups);

}  // namespace orvia::forcegraph
