// One frame of the force graph as a display list: edges (gradient strokes,
// or merged strokes at the minimal detail level), flow particles, node
// discs, labels and the focus callout, in drawing order. Pure: built from
// the host's values, the layout and the colours; the scene-graph item and
// the QPainter fallback only draw what it holds.
#pragma once

#include "forcegraphsim.h"
#include "forcegraphvalues.h"

#include <QColor>
#include <QFont>
#include <QList>
#include <QRectF>
#include <QString>

#include <optional>
#include <vector>

class QPainter;

namespace orvia::forcegraph {

enum class DetailLevel { Full, Reduced, Minimal };

// full: autoLOD off, or n ≤ 700 with at least 2800 pt² per node;
// reduced: autoLOD on and denser, or 700 < n ≤ 1500; minimal: n > 1500.
DetailLevel detailLevel(qsizetype nodes, double width, double height, bool autoLOD);
// Every stride-th spring carries particles: about 1.5 particles a spring,
// capped at 900 (reduced) or 400 (minimal).
int particleStride(qsizetype springs, DetailLevel level);
// Degree from which a node is important (and labelled in "auto").
int importantDegree(DetailLevel level);

// Colours the frame reads from its surroundings.
struct RenderStyle {
    QList<QColor> palette;  // the chart palette, seven colours
    QColor label = Qt::black;
    QColor secondaryLabel = Qt::gray;
    double dimmedOpacity = 0.35;
};

struct Curve {
    QPointF a, q, b;  // quadratic from a to b with control q
};

// A stroke of one or more curves. Each curve's colour runs from `from` at a
// to `to` at b by the projection on a→b; equal colours give a solid stroke.
// Colours carry their opacity (not premultiplied).
struct StrokeOp {
    int first = 0;
    int count = 1;
    QColor from, to;
    double width = 1;
};

enum class DiscKind {
    Flat,    // filled with `color`
    Shaded,  // radial gradient from `color` at (c − 0.3 r) to 0.62 of its opacity at 1.6 r
    Rim,     // the circle stroked with `rimWidth`
};

struct Disc {
    QPointF c;
    double r = 0;
};

struct DiscOp {
    int first = 0;
    int count = 1;
    DiscKind kind = DiscKind::Flat;
    QColor color;
    double rimWidth = 0;
};

struct LabelOp {
    QString text;
    QPointF centre;
    bool important = false;
    QColor color;
};

struct Callout {
    QString text;
    QRectF box;  // the capsule; the text is centred in it
};

struct DisplayList {
    DetailLevel level = DetailLevel::Full;
    std::vector<Curve> curves;
    std::vector<StrokeOp> strokes;  // edges, in drawing order
    std::vector<Disc> discs;
    std::vector<DiscOp> particleOps;  // after the edges
    std::vector<DiscOp> nodeOps;      // after the particles
    std::vector<LabelOp> labels;
    std::optional<Callout> callout;
    int particles = 0;  // flow particles placed
};

struct FrameInput {
    const std::vector<ForceNode>* nodes = nullptr;
    const std::vector<ForceEdge>* edges = nullptr;
    ForceGraphOptions options;
    const ForceGraphSim* sim = nullptr;
    std::optional<QString> hoverID;
    std::optional<QString> selectedID;
    RenderStyle style;
    double width = 0;
    double height = 0;
    double now = 0;
};

// Body indices of the focused node and both ends of every spring touching
// it; none when there is no focus or the id is not in the layout.
std::optional<std::vector<bool>> neighbourhood(const ForceGraphSim& sim, const std::optional<QString>& focusID);

// Node colour: its own, else the palette entry of max(group, 0) modulo the
// palette size.
QColor nodeColor(const ForceNode& node, const QList<QColor>& palette);

// Fonts of the labels (important or not) and of the callout.
QFont labelFont(bool important);
QFont calloutFont();

DisplayList buildDisplayList(const FrameInput& in);

// The whole list with QPainter in flat colours (the software renderer's
// picture, and a reference in tests).
void paintDisplayList(QPainter& painter, const DisplayList& list);

}  // namespace orvia::forcegraph
