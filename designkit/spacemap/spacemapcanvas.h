// `SpaceMapCanvas`: the space map's drawing surface. On its worker thread it
// lays the source out (only when the groups, style, options or size
// changed) and paints the shapes into an image (the newest request wins),
// shown by one texture node; on a pointer move it only hit-tests the shapes
// of the image on screen, moving the hover ring and the card position. Clicks become
// `selected`, `opened` or `remainderOpened`, each with the click's
// modifiers. `SpaceMap.qml` puts the empty text, the card and the
// accessibility actions around it.
#pragma once

#include "spacemapsource.h"

#include <QColor>
#include <QFuture>
#include <QImage>
#include <QPointer>
#include <QQuickItem>
#include <QThreadPool>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <atomic>
#include <memory>
#include <optional>

namespace orvia {

class Environment;

// What a host receives for an "N more" piece.
class SpaceMapRemainderTapValue {
    Q_GADGET
    QML_VALUE_TYPE(spaceMapRemainderTap)
    // The node whose children were cut; undefined for a group's own level.
    Q_PROPERTY(QVariant parent MEMBER parent FINAL)
    Q_PROPERTY(QString groupID MEMBER groupID FINAL)
    // Nodes drawn beside it: the rank (from 0) the hidden ones start at.
    Q_PROPERTY(double shown MEMBER shown FINAL)
    Q_PROPERTY(double count MEMBER count FINAL)
    Q_PROPERTY(double size MEMBER size FINAL)
    // The exact count (QML numbers lose precision past 2^53).
    Q_PROPERTY(QString countText READ countText FINAL)

public:
    QVariant parent;
    QString groupID;
    double shown = 0;
    double count = 0;
    double size = 0;
    qint64 exactCount = 0;
    QString countText() const { return QString::number(exactCount); }
};

// A host's own tree, made in C++, as QML passes it to the map: it stands
// for the groups of a level (see SpaceMapTreeSource).
class SpaceMapSourceRef {
    Q_GADGET
    QML_VALUE_TYPE(spaceMapSource)

public:
    SpaceMapSourceRef() = default;
    explicit SpaceMapSourceRef(std::shared_ptr<const spacemap::SpaceMapSource> source) : source(std::move(source)) {}
    bool operator==(const SpaceMapSourceRef& other) const { return source == other.source; }

    std::shared_ptr<const spacemap::SpaceMapSource> source;
};

class SpaceMapRing;

class SpaceMapCanvas : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    // The level to show: [{ id, label, size, tint, items, rest }] of
    // SpaceItem objects (see spacemapsource.h). Default none.
    Q_PROPERTY(QVariantList groups READ groups WRITE setGroups NOTIFY groupsChanged FINAL)
    // A host's own tree in place of `groups` (a level of thousands of nodes
    // reaches the map without becoming QML values). Default none.
    Q_PROPERTY(orvia::SpaceMapSourceRef source READ sourceRef WRITE setSourceRef NOTIFY sourceChanged FINAL)
    // "bubbles" (default) or "treemap".
    Q_PROPERTY(QString mapStyle READ mapStyle WRITE setMapStyle NOTIFY mapStyleChanged FINAL)
    // The id of the selected node; undefined or empty (the default): none.
    Q_PROPERTY(QVariant selectedID READ selectedID WRITE setSelectedID NOTIFY selectedIDChanged FINAL)
    // Fill of every "N more" piece. Default grey 0.45.
    Q_PROPERTY(QColor restColor READ restColor WRITE setRestColor NOTIFY paintInputChanged FINAL)
    // Painted behind the map in a rounded rectangle of radius 8. Default clear.
    Q_PROPERTY(QColor backdrop READ backdrop WRITE setBackdrop NOTIFY paintInputChanged FINAL)
    // The secondary ink of the map's own texts (untinted group captions, the
    // empty text): light over a dark backdrop in either scheme.
    Q_PROPERTY(QColor secondaryInk READ secondaryInk NOTIFY inkChanged FINAL)
    // Layout options. Defaults 400, 6, 16, 0.84.
    Q_PROPERTY(int maxItemsPerLevel READ maxItemsPerLevel WRITE setMaxItemsPerLevel NOTIFY optionsChanged FINAL)
    Q_PROPERTY(int maxDepth READ maxDepth WRITE setMaxDepth NOTIFY optionsChanged FINAL)
    Q_PROPERTY(double nestMinRadius READ nestMinRadius WRITE setNestMinRadius NOTIFY optionsChanged FINAL)
    Q_PROPERTY(double nestFill READ nestFill WRITE setNestFill NOTIFY optionsChanged FINAL)
    // Whether "N more" pieces do anything (a host handles remainderOpened).
    // Default false: they are inert.
    Q_PROPERTY(bool opensRemainder READ opensRemainder WRITE setOpensRemainder NOTIFY opensRemainderChanged FINAL)

    // Paint on the GUI thread at once instead of on the worker (for shots
    // that grab the first frames). Default false.
    Q_PROPERTY(bool synchronousPaint READ synchronousPaint WRITE setSynchronousPaint NOTIFY paintInputChanged FINAL)
    Q_PROPERTY(bool empty READ isEmpty NOTIFY shapesChanged FINAL)
    Q_PROPERTY(int shapeCount READ shapeCount NOTIFY shapesChanged FINAL)
    Q_PROPERTY(int layoutCount READ layoutCount NOTIFY shapesChanged FINAL)
    Q_PROPERTY(int paintCount READ paintCount NOTIFY painted FINAL)
    // The shape under the pointer (-1 none), and the card for it.
    Q_PROPERTY(int hoveredIndex READ hoveredIndex NOTIFY hoverChanged FINAL)
    Q_PROPERTY(QVariantMap hoverTarget READ hoverTarget NOTIFY hoverChanged FINAL)
    Q_PROPERTY(QPointF cardPosition READ cardPosition NOTIFY hoverChanged FINAL)
    // "N items, largest L at S", or "empty".
    Q_PROPERTY(QString accessibleValue READ accessibleValue NOTIFY summaryChanged FINAL)
    // The accessibility actions' names, in order.
    Q_PROPERTY(QStringList accessibilityActions READ accessibilityActions NOTIFY summaryChanged FINAL)

public:
    explicit SpaceMapCanvas(QQuickItem* parent = nullptr);
    ~SpaceMapCanvas() override;

    // A host's own tree (replaces `groups`).
    void setSource(std::shared_ptr<const spacemap::SpaceMapSource> source);
    SpaceMapSourceRef sourceRef() const { return SpaceMapSourceRef(m_source); }
    void setSourceRef(const SpaceMapSourceRef& source);

    QVariantList groups() const { return m_groups; }
    void setGroups(const QVariantList& groups);
    QString mapStyle() const;
    void setMapStyle(const QString& style);
    QVariant selectedID() const { return m_selected; }
    void setSelectedID(const QVariant& id);
    QColor restColor() const { return m_restColor; }
    void setRestColor(const QColor& c);
    QColor backdrop() const { return m_backdrop; }
    void setBackdrop(const QColor& c);
    QColor secondaryInk() const;
    int maxItemsPerLevel() const { return m_options.maxItemsPerLevel; }
    void setMaxItemsPerLevel(int n);
    int maxDepth() const { return m_options.maxDepth; }
    void setMaxDepth(int n);
    double nestMinRadius() const { return m_options.nestMinRadius; }
    void setNestMinRadius(double r);
    double nestFill() const { return m_options.nestFill; }
    void setNestFill(double f);
    bool opensRemainder() const { return m_opensRemainder; }
    void setOpensRemainder(bool on);

    bool synchronousPaint() const { return m_synchronous; }
    void setSynchronousPaint(bool on);
    // Laid out and nothing to draw (not before the first layout arrives).
    bool isEmpty() const { return m_layoutCount > 0 && m_shapes.empty(); }
    int shapeCount() const { return int(m_shapes.size()); }
    int layoutCount() const { return m_layoutCount; }
    int paintCount() const { return m_paintCount; }
    int hoveredIndex() const { return m_hovered; }
    QVariantMap hoverTarget() const;
    QPointF cardPosition() const { return m_cardPosition; }
    QString accessibleValue() const;
    QStringList accessibilityActions() const;

    // For tests and the host: the shape at a point (-1 none) and what it is.
    Q_INVOKABLE int shapeAt(double x, double y) const;
    Q_INVOKABLE QVariantMap shapeInfo(int index) const;
    // A click at a point with modifiers, as the pointer would give it.
    Q_INVOKABLE void clickAt(double x, double y, int modifiers = 0);
    // Moves the hover to a point (the pointer leaving: hoverAt(-1, -1)
    // outside the item).
    Q_INVOKABLE void hoverAt(double x, double y);
    Q_INVOKABLE void triggerAccessibilityAction(int index);
    // Waits for the pending paint (tests and shots).
    Q_INVOKABLE bool paintPending() const;

    // The last painted image (for tests and the benchmark).
    QImage image() const { return m_image; }
    const std::vector<spacemap::MapShape>& shapes() const { return m_shapes; }

signals:
    void groupsChanged();
    void sourceChanged();
    void mapStyleChanged();
    void selectedIDChanged();
    void paintInputChanged();
    void inkChanged();
    void optionsChanged();
    void opensRemainderChanged();
    void shapesChanged();
    void painted();
    void hoverChanged();
    void summaryChanged();
    // A leaf was clicked; a container was clicked; an "N more" piece was
    // clicked (only while opensRemainder). `modifiers` are Qt.KeyboardModifiers.
    void selected(const QVariant& node, int modifiers);
    void opened(const QVariant& node, int modifiers);
    void remainderOpened(const orvia::SpaceMapRemainderTapValue& tap, int modifiers);

protected:
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData*) override;
    void hoverMoveEvent(QHoverEvent* event) override;
    void hoverEnterEvent(QHoverEvent* event) override;
    void hoverLeaveEvent(QHoverEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void itemChange(ItemChange change, const ItemChangeData& value) override;
    void componentComplete() override;

private:
    // The groups, style, options or size changed: lay out again.
    void relayout();
    void requestPaint();
    struct Picture;
    void show(Picture picture);
    void setHover(std::optional<QPointF> at);
    void dispatch(int index, int modifiers);
    QVariant nodeOf(int ref) const;
    SpaceMapRemainderTapValue tapOf(const spacemap::MapShape& shape) const;

    std::shared_ptr<const spacemap::SpaceMapSource> m_source;
    QVariantList m_groups;
    spacemap::SpaceMapStyle m_style = spacemap::SpaceMapStyle::Bubbles;
    QVariant m_selected;
    QColor m_restColor;
    QColor m_backdrop = Qt::transparent;
    spacemap::SpaceMapOptions m_options;
    bool m_opensRemainder = false;
    bool m_synchronous = false;

    // The shapes of the image on screen, the source they come from and its
    // top-level nodes.
    std::vector<spacemap::MapShape> m_shapes;
    std::shared_ptr<const spacemap::SpaceMapSource> m_shapesSource;
    std::vector<spacemap::MapTopNode> m_top;
    int m_layoutCount = 0;
    int m_paintCount = 0;
    bool m_layoutDirty = true;

    QThreadPool m_pool;
    quint64 m_requested = 0;
    std::shared_ptr<std::atomic<quint64>> m_latest;
    int m_inFlight = 0;
    QImage m_image;
    bool m_imageDirty = false;

    std::optional<QPointF> m_hover;
    int m_hovered = -1;
    // A new picture came in since the ring was last placed.
    bool m_ringStale = false;
    QPointF m_cardPosition;
    QPointF m_pressAt;
    SpaceMapRing* m_ring = nullptr;
    QPointer<Environment> m_environment;
};

}  // namespace orvia
