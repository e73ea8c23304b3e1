// The radial graph: hubs in the centre, the other nodes on rings, straight
// links; its layout as a pure function and `RadialGraphCanvas`, which draws
// it whole with QPainter.
#pragma once

#include <QColor>
#include <QList>
#include <QPointF>
#include <QQuickPaintedItem>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

namespace orvia {

namespace radial {

struct Node {
    QString id;
    QString label;
    qint64 ring = 0;
    double weight = 1;
    QColor color;  // invalid: the default of its ring
};

struct Edge {
    QString from;
    QString to;
    double weight = 1;
};

struct DrawnLink {
    QPointF from, to;
    double width = 0;
    double opacity = 0;
};

struct DrawnNode {
    QString label;
    QPointF center;
    double radius = 0;
    QColor color;
    bool hub = false;
    QPointF labelCenter;
};

struct Layout {
    QList<DrawnLink> links;  // in drawing order
    QList<DrawnNode> nodes;  // in drawing order: outer rings first, hubs last
};

// `accent` fills hubs, `danger` (at 0.85) the other rings, unless a node
// has its own colour.
Layout layout(const QList<Node>& nodes, const QList<Edge>& edges, double width, double height, const QColor& accent,
              const QColor& danger);
QString accessibilityLabel(const QList<Node>& nodes);
QString accessibilityValue(const QList<Node>& nodes, const QList<Edge>& edges);

}  // namespace radial

class RadialGraphCanvas : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    // { id, label, ring, weight, color } per node (weight 1 and no colour
    // when absent). Default none.
    Q_PROPERTY(QVariant nodes READ nodes WRITE setNodes NOTIFY dataChanged FINAL)
    // { from, to, weight } per link (weight 1 when absent). Default none.
    Q_PROPERTY(QVariant edges READ edges WRITE setEdges NOTIFY dataChanged FINAL)
    // Default black.
    Q_PROPERTY(QColor accent READ accent WRITE setAccent NOTIFY colorsChanged FINAL)
    // Default red.
    Q_PROPERTY(QColor danger READ danger WRITE setDanger NOTIFY colorsChanged FINAL)
    // Text colours of hub labels and the rest (and of the links). Default
    // black and gray.
    Q_PROPERTY(QColor labelColor READ labelColor WRITE setLabelColor NOTIFY colorsChanged FINAL)
    Q_PROPERTY(
        QColor secondaryLabelColor READ secondaryLabelColor WRITE setSecondaryLabelColor NOTIFY colorsChanged FINAL)
    Q_PROPERTY(QString accessibleLabel READ accessibleLabel NOTIFY dataChanged FINAL)
    Q_PROPERTY(QString accessibleValue READ accessibleValue NOTIFY dataChanged FINAL)

public:
    explicit RadialGraphCanvas(QQuickItem* parent = nullptr);

    QVariant nodes() const { return m_nodesVariant; }
    void setNodes(const QVariant& nodes);
    QVariant edges() const { return m_edgesVariant; }
    void setEdges(const QVariant& edges);
    QColor accent() const { return m_accent; }
    void setAccent(const QColor& c);
    QColor danger() const { return m_danger; }
    void setDanger(const QColor& c);
    QColor labelColor() const { return m_label; }
    void setLabelColor(const QColor& c);
    QColor secondaryLabelColor() const { return m_secondary; }
    void setSecondaryLabelColor(const QColor& c);
    QString accessibleLabel() const { return radial::accessibilityLabel(m_nodes); }
    QString accessibleValue() const { return radial::accessibilityValue(m_nodes, m_edges); }

    // The drawn layout at the item's size (for tests): { links: [...], nodes: [...] }.
    Q_INVOKABLE QVariantMap drawnLayout() const;

    void paint(QPainter* painter) override;

signals:
    void dataChanged();
    void colorsChanged();

private:
    QVariant m_nodesVariant, m_edgesVariant;
    QList<radial::Node> m_nodes;
    QList<radial::Edge> m_edges;
    QColor m_accent = Qt::black;
    QColor m_danger = Qt::red;
    QColor m_label = Qt::black;
    QColor m_secondary = Qt::gray;
};

}  // namespace orvia
