// Radial-graph layout and painting.
#include "radialgraph.h"

#include "chartvalues.h"

#include <QHash>
#include <QJSValue>
#include <QPainter>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <map>

namespace orvia {

namespace radial {

namespace {
double floorMax(double m) { return m > 0.0001 ? m : 0.0001; }
}  // namespace

Layout layout(const QList<Node>& nodes, const QList<Edge>& edges, double width, double height, const QColor& accent,
              const QColor& danger) {
    Layout out;
    const QPointF centre(width / 2, height / 2);
    const double step = 0.2 * std::min(width, height);
    qint64 outer = 0;
    bool any = false;
    for (const Node& n : nodes) {
        outer = any ? std::max(outer, n.ring) : n.ring;
        any = true;
    }
    const double spread = any && outer >= 3 ? 1.0 : 1.1;

    std::map<qint64, QList<const Node*>> rings;
    for (const Node& n : nodes) rings[n.ring].append(&n);
    QHash<QString, QPointF> points;
    for (const auto& [ring, members] : rings) {
        const qsizetype count = members.size();
        for (qsizetype i = 0; i < count; ++i) {
            if (ring == 0) {
                points.insert(members[i]->id, centre);
                continue;
            }
            const double r = spread * step * double(ring);
            const double a = 2 * M_PI * double(i) / double(count) - M_PI / 2;
            points.insert(members[i]->id, QPointF(centre.x() + r * std::cos(a), centre.y() + r * std::sin(a)));
        }
    }

    double linkMax = 1;
    if (!edges.isEmpty()) {
        linkMax = edges.front().weight;
        for (const Edge& e : edges) linkMax = std::max(linkMax, e.weight);
        linkMax = floorMax(linkMax);
    }
    for (const Edge& e : edges) {
        const auto from = points.constFind(e.from);
        const auto to = points.constFind(e.to);
        if (from == points.constEnd() || to == points.constEnd()) continue;
        out.links.append({*from, *to, 0.6 + 2.4 * e.weight / linkMax, 0.3 + 0.5 * e.weight / linkMax});
    }

    double nodeMax = 1;
    if (!nodes.isEmpty()) {
        nodeMax = nodes.front().weight;
        for (const Node& n : nodes) nodeMax = std::max(nodeMax, n.weight);
        nodeMax = floorMax(nodeMax);
    }
    QList<const Node*> order;
    for (const Node& n : nodes) order.append(&n);
    std::stable_sort(order.begin(), order.end(), [](const Node* a, const Node* b) { return a->ring > b->ring; });
    for (const Node* n : order) {
        const QPointF p = points.value(n->id);
        const bool hub = n->ring == 0;
        const double r = (hub ? 16 : 6) + 9 * n->weight / nodeMax;
        QColor fill = n->color;
        if (!fill.isValid()) {
            fill = hub ? accent : danger;
            if (!hub) fill.setAlphaF(fill.alphaF() * 0.85f);
        }
        out.nodes.append({n->label, p, r, fill, hub, QPointF(p.x(), p.y() + r + (hub ? 10 : 7))});
    }
    return out;
}

QString accessibilityLabel(const QList<Node>& nodes) {
    for (const Node& n : nodes)
        if (n.ring == 0) return QStringLiteral("Relationship graph around ") + n.label;
    return QStringLiteral("Relationship graph");
}

QString accessibilityValue(const QList<Node>& nodes, const QList<Edge>& edges) {
    if (nodes.isEmpty()) return QStringLiteral("no data");
    QString text = QStringLiteral("%1 nodes, %2 links").arg(nodes.size()).arg(edges.size());
    QList<const Node*> outer;
    for (const Node& n : nodes)
        if (n.ring > 0) outer.append(&n);
    if (!outer.isEmpty()) {
        std::stable_sort(outer.begin(), outer.end(),
                         [](const Node* a, const Node* b) { return a->weight > b->weight; });
        QStringList names;
        for (qsizetype i = 0; i < std::min<qsizetype>(3, outer.size()); ++i) names << outer[i]->label;
        text += QStringLiteral("; heaviest: ") + names.join(QStringLiteral(", "));
    }
    return text;
}

}  // namespace radial

namespace {
double numberOr(const QVariant& v, double fallback) {
    bool ok = false;
    const double d = v.toDouble(&ok);
    return v.isValid() && !v.isNull() && ok ? d : fallback;
}
}  // namespace

RadialGraphCanvas::RadialGraphCanvas(QQuickItem* parent) : QQuickPaintedItem(parent) {
    setAntialiasing(true);
    connect(this, &RadialGraphCanvas::dataChanged, this, [this] { update(); });
    connect(this, &RadialGraphCanvas::colorsChanged, this, [this] { update(); });
}

void RadialGraphCanvas::setNodes(const QVariant& nodes) {
    m_nodesVariant = nodes;
    m_nodes.clear();
    for (const QVariant& v : charts::listFromVariant(nodes)) {
        const QVariantMap m = charts::mapFromVariant(v);
        radial::Node n;
        n.id = m.value(QStringLiteral("id")).toString();
        n.label = m.value(QStringLiteral("label")).toString();
        n.ring = qint64(numberOr(m.value(QStringLiteral("ring")), 0));
        n.weight = numberOr(m.value(QStringLiteral("weight")), 1);
        const QVariant c = m.value(QStringLiteral("color"));
        if (c.isValid() && !c.isNull())
            n.color = c.metaType() == QMetaType::fromType<QColor>() ? c.value<QColor>()
                                                                    : QColor::fromString(c.toString());
        m_nodes.append(n);
    }
    emit dataChanged();
}

void RadialGraphCanvas::setEdges(const QVariant& edges) {
    m_edgesVariant = edges;
    m_edges.clear();
    for (const QVariant& v : charts::listFromVariant(edges)) {
        const QVariantMap m = charts::mapFromVariant(v);
        m_edges.append({m.value(QStringLiteral("from")).toString(), m.value(QStringLiteral("to")).toString(),
                        numberOr(m.value(QStringLiteral("weight")), 1)});
    }
    emit dataChanged();
}

#define ORVIA_COLOR_SETTER(Setter, member)            \
    void RadialGraphCanvas::Setter(const QColor& c) { \
        if (c == member) return;                      \
        member = c;                                   \
        emit colorsChanged();                         \
    }
ORVIA_COLOR_SETTER(setAccent, m_accent)
ORVIA_COLOR_SETTER(setDanger, m_danger)
ORVIA_COLOR_SETTER(setLabelColor, m_label)
ORVIA_COLOR_SETTER(setSecondaryLabelColor, m_secondary)
#undef ORVIA_COLOR_SETTER

QVariantMap RadialGraphCanvas::drawnLayout() const {
    const radial::Layout l = radial::layout(m_nodes, m_edges, width(), height(), m_accent, m_danger);
    QVariantList links, nodes;
    for (const auto& k : l.links)
        links.append(QVariantMap{{QStringLiteral("from"), k.from},
                                 {QStringLiteral("to"), k.to},
                                 {QStringLiteral("width"), k.width},
                                 {QStringLiteral("opacity"), k.opacity}});
    for (const auto& n : l.nodes)
        nodes.append(QVariantMap{{QStringLiteral("label"), n.label},
                                 {QStringLiteral("center"), n.center},
                                 {QStringLiteral("radius"), n.radius},
                                 {QStringLiteral("color"), n.color},
                                 {QStringLiteral("labelCenter"), n.labelCenter}});
    return {{QStringLiteral("links"), links}, {QStringLiteral("nodes"), nodes}};
}

void RadialGraphCanvas::paint(QPainter* painter) {
    const radial::Layout l = radial::layout(m_nodes, m_edges, width(), height(), m_accent, m_danger);
    painter->setRenderHint(QPainter::Antialiasing);
    for (const auto& link : l.links) {
        QColor c = m_secondary;
        c.setAlphaF(float(std::clamp(c.alphaF() * link.opacity, 0.0, 1.0)));
        painter->setPen(QPen(c, link.width, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
        painter->drawLine(link.from, link.to);
    }
    QFont hubFont = painter->font();
    hubFont.setPixelSize(9);
    hubFont.setWeight(QFont::DemiBold);
    QFont spokeFont = painter->font();
    spokeFont.setPixelSize(8);
    for (const auto& node : l.nodes) {
        painter->setPen(Qt::NoPen);
        painter->setBrush(node.color);
        if (node.radius > 0) painter->drawEllipse(node.center, node.radius, node.radius);
        painter->setFont(node.hub ? hubFont : spokeFont);
        painter->setPen(node.hub ? m_label : m_secondary);
        const QFontMetricsF fm(painter->font());
        const double w = fm.horizontalAdvance(node.label);
        const QRectF box(node.labelCenter.x() - w / 2 - 2, node.labelCenter.y() - fm.height() / 2, w + 4, fm.height());
        painter->drawText(box, Qt::AlignCenter, node.label);
    }
}

}  // namespace orvia
