// The force graph's drawing and pointer item: owns the layout, steps it
// and builds the frame's vertex arrays once per frame on the GUI thread
// (after the window's animations advance), and only swaps them into its
// scene-graph nodes in updatePaintNode. ThemedForceGraph.qml gives it its
// colours and accessibility.
#pragma once

#include "forcegraphgeometry.h"
#include "forcegraphrender.h"
#include "forcegraphsim.h"
#include "forcegraphstats.h"
#include "forcegraphvalues.h"

#include <QColor>
#include <QList>
#include <QPointer>
#include <QQuickItem>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace orvia {

class ForceGraphCanvas : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    // Lists of { id, label, group, weight, color } and { from, to, weight }.
    Q_PROPERTY(QVariant nodes READ nodes WRITE setNodes NOTIFY nodesChanged FINAL)
    Q_PROPERTY(QVariant edges READ edges WRITE setEdges NOTIFY edgesChanged FINAL)
    // { repulsion, springLength, attraction, gravity, idleEnergy,
    // fastRepulsion }; missing keys take the defaults. A change reheats.
    Q_PROPERTY(QVariant physics READ physics WRITE setPhysics NOTIFY physicsChanged FINAL)
    // { edgeCurvature, glow, flow, flowSpeed, labels ("auto", "all",
    // "hover"), autoLOD }.
    Q_PROPERTY(QVariant options READ options WRITE setOptions NOTIFY optionsChanged FINAL)
    // Written once per frame when set.
    Q_PROPERTY(orvia::ForceGraphStats* stats READ stats WRITE setStats NOTIFY statsChanged FINAL)
    Q_PROPERTY(QList<QColor> palette READ palette WRITE setPalette NOTIFY styleChanged FINAL)
    Q_PROPERTY(QColor labelColor READ labelColor WRITE setLabelColor NOTIFY styleChanged FINAL)
    Q_PROPERTY(
        QColor secondaryLabelColor READ secondaryLabelColor WRITE setSecondaryLabelColor NOTIFY styleChanged FINAL)
    Q_PROPERTY(double dimmedOpacity READ dimmedOpacity WRITE setDimmedOpacity NOTIFY styleChanged FINAL)
    // View state: the node under the pointer and the selected node ("" for none).
    Q_PROPERTY(QString hoverId READ hoverId NOTIFY hoverIdChanged FINAL)
    Q_PROPERTY(QString selectedId READ selectedId NOTIFY selectedIdChanged FINAL)
    // The node whose neighbourhood is shown: the hovered one, else the selected one.
    Q_PROPERTY(QString focusId READ focusId NOTIFY focusIdChanged FINAL)
    Q_PROPERTY(QString accessibleSummary READ accessibleSummary NOTIFY nodesChanged FINAL)
    Q_PROPERTY(bool empty READ isEmpty NOTIFY nodesChanged FINAL)
    // Frames built so far (for tests and hosts that wait for a frame).
    Q_PROPERTY(int frameCount READ frameCount NOTIFY frameBuilt FINAL)

public:
    explicit ForceGraphCanvas(QQuickItem* parent = nullptr);
    ~ForceGraphCanvas() override;

    QVariant nodes() const { return m_nodesVariant; }
    void setNodes(const QVariant& v);
    QVariant edges() const { return m_edgesVariant; }
    void setEdges(const QVariant& v);
    QVariant physics() const { return m_physicsVariant; }
    void setPhysics(const QVariant& v);
    QVariant options() const { return m_optionsVariant; }
    void setOptions(const QVariant& v);
    ForceGraphStats* stats() const { return m_stats; }
    void setStats(ForceGraphStats* s);
    QList<QColor> palette() const { return m_style.palette; }
    void setPalette(const QList<QColor>& p);
    QColor labelColor() const { return m_style.label; }
    void setLabelColor(const QColor& c);
    QColor secondaryLabelColor() const { return m_style.secondaryLabel; }
    void setSecondaryLabelColor(const QColor& c);
    double dimmedOpacity() const { return m_style.dimmedOpacity; }
    void setDimmedOpacity(double o);
    QString hoverId() const { return m_hoverID.value_or(QString()); }
    QString selectedId() const { return m_selectedID.value_or(QString()); }
    QString focusId() const { return m_hoverID ? *m_hoverID : selectedId(); }
    QString accessibleSummary() const;
    bool isEmpty() const { return m_nodes.empty(); }
    int frameCount() const { return m_frameCount; }

    // Layout readings for tests and tools.
    Q_INVOKABLE QPointF bodyPosition(int index) const;
    Q_INVOKABLE bool isPinned(int index) const;
    Q_INVOKABLE int simulationIndex(const QString& id) const { return m_sim.index.value(id, -1); }
    Q_INVOKABLE double temperature() const { return m_sim.temp; }
    Q_INVOKABLE int particleCount() const { return m_frame.particles; }
    // Hovers a node as the pointer would (shots and tools); "" clears it.
    Q_INVOKABLE void hoverNode(const QString& id);

    // One frame at `now` (seconds since 2001): sync, step, display list,
    // vertex arrays. Called from the window each frame; public for benches.
    void buildFrame(double now);
    const forcegraph::DisplayList& displayList() const { return m_frame; }
    const forcegraph::ForceGraphSim& simulation() const { return m_sim; }

    static double secondsSince2001();

signals:
    void nodesChanged();
    void edgesChanged();
    void physicsChanged();
    void optionsChanged();
    void statsChanged();
    void styleChanged();
    void hoverIdChanged();
    void selectedIdChanged();
    void focusIdChanged();
    void frameBuilt();
    // After every click on a node, also one that deselects it.
    void select(const QVariantMap& node);

protected:
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData*) override;
    void itemChange(ItemChange change, const ItemChangeData& data) override;
    void releaseResources() override;
    void hoverEnterEvent(QHoverEvent* e) override;
    void hoverMoveEvent(QHoverEvent* e) override;
    void hoverLeaveEvent(QHoverEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseUngrabEvent() override;

private:
    void onAfterAnimating();
    void setHover(std::optional<QString> id);
    void setSelected(std::optional<QString> id);
    void click(QPointF at);
    void dragTo(QPointF at);
    void endDrag();
    void kick();

    std::vector<forcegraph::ForceNode> m_nodes;
    std::vector<forcegraph::ForceEdge> m_edges;
    forcegraph::ForceGraphPhysics m_physics;
    forcegraph::ForceGraphOptions m_options;
    QVariant m_nodesVariant, m_edgesVariant, m_physicsVariant, m_optionsVariant;
    QPointer<ForceGraphStats> m_stats;
    forcegraph::RenderStyle m_style;

    forcegraph::ForceGraphSim m_sim;
    std::optional<QString> m_hoverID, m_selectedID;
    std::optional<int> m_dragIndex;
    std::optional<QPointF> m_pressAt;
    bool m_dragging = false;

    forcegraph::DisplayList m_frame;
    forcegraph::FrameGeometry m_geometry;
    bool m_frameDirty = false;
    int m_frameCount = 0;
    QMetaObject::Connection m_frameConnection;
};

}  // namespace orvia
