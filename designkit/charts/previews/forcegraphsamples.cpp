// Sample graphs as QML values.
#include "forcegraphsamples.h"

#include "forcegraphvalues.h"

namespace orvia {

using namespace forcegraph;

namespace {
QVariantList nodesOf(const ForceGraphSample& s) {
    QVariantList list;
    for (const ForceNode& n : s.nodes) list << nodeToVariant(n);
    return list;
}

QVariantList edgesOf(const ForceGraphSample& s) {
    QVariantList list;
    for (const ForceEdge& e : s.edges)
        list << QVariantMap{
            {QStringLiteral("from"), e.from}, {QStringLiteral("to"), e.to}, {QStringLiteral("weight"), e.weight}};
    return list;
}
}  // namespace

QVariantList ForceGraphSamples::previewNodes() { return nodesOf(previewSample()); }

QVariantList ForceGraphSamples::previewEdges() { return edgesOf(previewSample()); }

QVariantMap ForceGraphSamples::previewPhysics() {
    const ForceGraphPhysics p = previewSample().physics;
    return {{QStringLiteral("repulsion"), p.repulsion},   {QStringLiteral("springLength"), p.springLength},
            {QStringLiteral("attraction"), p.attraction}, {QStringLiteral("gravity"), p.gravity},
            {QStringLiteral("idleEnergy"), p.idleEnergy}, {QStringLiteral("fastRepulsion"), p.fastRepulsion}};
}

QVariantMap ForceGraphSamples::previewOptions() {
    const ForceGraphOptions o = previewSample().options;
    return {{QStringLiteral("edgeCurvature"), o.edgeCurvature},
            {QStringLiteral("glow"), o.glow},
            {QStringLiteral("flow"), o.flow},
            {QStringLiteral("flowSpeed"), o.flowSpeed},
            {QStringLiteral("labels"), labelModeText(o.labels)},
            {QStringLiteral("autoLOD"), o.autoLOD}};
}

QVariantList ForceGraphSamples::stressNodes(int nodes, int edges, int groups) {
    return nodesOf(stressSample(nodes, edges, groups));
}

QVariantList ForceGraphSamples::stressEdges(int nodes, int edges, int groups) {
    return edgesOf(stressSample(nodes, edges, groups));
}

}  // namespace orvia
