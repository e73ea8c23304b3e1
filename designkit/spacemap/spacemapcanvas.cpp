#include "spacemapcanvas.h"

#include "environment.h"
#include "formatters.h"
#include "futurewatch.h"
#include "spacemappainter.h"

#include <QPainter>
#include <QPainterPath>
#include <QQuickPaintedItem>
#include <QQuickWindow>
#include <QSGSimpleTextureNode>
#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>
#include <cmath>

namespace orvia {

using namespace spacemap;

// The hover ring: the hovered shape's outline, a child of the canvas that
// moves and repaints when the hovered shape changes (never the map).
class SpaceMapRing : public QQuickPaintedItem {
public:
    explicit SpaceMapRing(QQuickItem* parent) : QQuickPaintedItem(parent) {
        setAntialiasing(true);
        setVisible(false);
    }

    void show(const Geometry& g) {
        QRectF box = g.isCircle() ? QRectF(g.center.x - g.radius, g.center.y - g.radius, 2 * g.radius, 2 * g.radius)
                     : g.rect.isNull() ? QRectF()
                                       : QRectF(g.rect.x(), g.rect.y(), g.rect.width(), g.rect.height());
        const QRectF frame = box.adjusted(-2, -2, 2, 2);
        m_shape = box.translated(-frame.topLeft());
        m_circle = g.isCircle();
        setPosition(frame.topLeft());
        setSize(frame.size());
        setVisible(true);
        update();
    }

    void paint(QPainter* p) override {
        p->setRenderHint(QPainter::Antialiasing);
        QPainterPath path;
        if (m_circle) {
            path.addEllipse(m_shape);
        } else {
            const double r = std::min(0.25 * std::min(m_shape.width(), m_shape.height()), 6.0);
            path.addRoundedRect(m_shape, r, r);
        }
        p->strokePath(path, QPen(QColor::fromRgbF(1, 1, 1, 0.9f), 2.0));
    }

private:
    QRectF m_shape;
    bool m_circle = true;
};

// What the worker made for one request: the picture, and the shapes it
// shows with the source they refer to (laid out afresh or handed in).
struct SpaceMapCanvas::Picture {
    QImage image;
    bool laidOut = false;
    std::vector<MapShape> shapes;
    std::vector<MapTopNode> top;
    std::shared_ptr<const SpaceMapSource> source;
};

namespace {

int hitIndex(const std::vector<MapShape>& shapes, QPointF p) {
    const Point at{p.x(), p.y()};
    for (size_t i = shapes.size(); i-- > 0;) {
        if (shapes[i].kind == TargetKind::Group) continue;
        if (shapes[i].geometry.contains(at)) return int(i);
    }
    return -1;
}

}  // namespace

SpaceMapCanvas::SpaceMapCanvas(QQuickItem* parent)
    : QQuickItem(parent),
      m_restColor(QColor::fromRgbF(0.45f, 0.45f, 0.45f)),
      m_latest(std::make_shared<std::atomic<quint64>>(0)) {
    setFlag(ItemHasContents);
    setAcceptHoverEvents(true);
    setAcceptedMouseButtons(Qt::LeftButton);
    m_pool.setMaxThreadCount(1);
    m_ring = new SpaceMapRing(this);
    m_ring->setObjectName(QStringLiteral("spaceMap.hoverRing"));
    m_environment = Environment::of(this);
    if (m_environment) {
        connect(m_environment, &Environment::valuesChanged, this, &SpaceMapCanvas::requestPaint);
        connect(m_environment, &Environment::valuesChanged, this, &SpaceMapCanvas::inkChanged);
    }
}

SpaceMapCanvas::~SpaceMapCanvas() {
    m_latest->store(~quint64(0));
    m_pool.waitForDone();
}

void SpaceMapCanvas::setSource(std::shared_ptr<const SpaceMapSource> source) {
    if (source == m_source) return;
    m_source = std::move(source);
    emit sourceChanged();
    relayout();
}

void SpaceMapCanvas::setSourceRef(const SpaceMapSourceRef& source) { setSource(source.source); }

void SpaceMapCanvas::setGroups(const QVariantList& groups) {
    m_groups = groups;
    m_source = spaceItemSource(groups, [](double v) { return kitByteCount(v); });
    emit groupsChanged();
    emit sourceChanged();
    relayout();
}

QString SpaceMapCanvas::mapStyle() const { return spaceMapStyleRaw(m_style); }

void SpaceMapCanvas::setMapStyle(const QString& style) {
    const SpaceMapStyle s = spaceMapStyleFromRaw(style).value_or(SpaceMapStyle::Bubbles);
    if (s == m_style) return;
    m_style = s;
    emit mapStyleChanged();
    relayout();
}

void SpaceMapCanvas::setSelectedID(const QVariant& id) {
    if (id == m_selected) return;
    m_selected = id;
    emit selectedIDChanged();
    requestPaint();
}

void SpaceMapCanvas::setRestColor(const QColor& c) {
    if (c == m_restColor) return;
    m_restColor = c;
    emit paintInputChanged();
    requestPaint();
}

void SpaceMapCanvas::setBackdrop(const QColor& c) {
    if (c == m_backdrop) return;
    m_backdrop = c;
    emit paintInputChanged();
    emit inkChanged();
    requestPaint();
}

QColor SpaceMapCanvas::secondaryInk() const {
    const bool dark = m_environment && m_environment->colorScheme() == QLatin1String("dark");
    return lightInk(m_backdrop, dark) ? QColor::fromRgbF(1, 1, 1, 0.55f) : QColor::fromRgbF(0, 0, 0, 0.5f);
}

void SpaceMapCanvas::setMaxItemsPerLevel(int n) {
    if (n == m_options.maxItemsPerLevel) return;
    m_options.maxItemsPerLevel = n;
    emit optionsChanged();
    relayout();
}

void SpaceMapCanvas::setMaxDepth(int n) {
    if (n == m_options.maxDepth) return;
    m_options.maxDepth = n;
    emit optionsChanged();
    relayout();
}

void SpaceMapCanvas::setNestMinRadius(double r) {
    if (r == m_options.nestMinRadius) return;
    m_options.nestMinRadius = r;
    emit optionsChanged();
    relayout();
}

void SpaceMapCanvas::setNestFill(double f) {
    if (f == m_options.nestFill) return;
    m_options.nestFill = f;
    emit optionsChanged();
    relayout();
}

void SpaceMapCanvas::setOpensRemainder(bool on) {
    if (on == m_opensRemainder) return;
    m_opensRemainder = on;
    emit opensRemainderChanged();
    emit summaryChanged();
    emit hoverChanged();
}

void SpaceMapCanvas::componentComplete() {
    QQuickItem::componentComplete();
    requestPaint();
}

void SpaceMapCanvas::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    if (newGeometry.size() != oldGeometry.size()) relayout();
}

void SpaceMapCanvas::itemChange(ItemChange change, const ItemChangeData& value) {
    QQuickItem::itemChange(change, value);
    if (change == ItemDevicePixelRatioHasChanged || change == ItemSceneChange) requestPaint();
}

void SpaceMapCanvas::relayout() {
    m_layoutDirty = true;
    requestPaint();
}

// The layout and the picture are made on the worker, off the GUI thread: a
// level of thousands of nested nodes takes tens of milliseconds to lay out
// and more to paint. The shapes on screen stay those of the picture on
// screen until the new one arrives, so hover and clicks always agree with
// what is drawn. While a layout is wanted, every request lays out again
// (a newer request supersedes the one that was to lay out).
void SpaceMapCanvas::requestPaint() {
    if (!isComponentComplete()) return;
    auto request = std::make_shared<PaintRequest>();
    request->size = Size{width(), height()};
    request->devicePixelRatio = window() ? window()->effectiveDevicePixelRatio() : 1.0;
    request->hasSelection = m_selected.isValid() && !m_selected.isNull() && !m_selected.toString().isEmpty();
    request->selectedID = m_selected.toString();
    request->restColor = m_restColor;
    request->backdrop = m_backdrop;
    // The map's own ink follows its backdrop: a dark panel keeps light
    // captions in the light scheme too.
    const bool dark = m_environment && m_environment->colorScheme() == QLatin1String("dark");
    request->primary = lightInk(m_backdrop, dark) ? QColor(Qt::white) : QColor(Qt::black);
    request->secondary = secondaryInk();
    const bool layOut = m_layoutDirty;
    if (!layOut) request->shapes = m_shapes;
    auto work = [request, layOut, source = layOut ? m_source : m_shapesSource, style = m_style, options = m_options] {
        auto picture = std::make_shared<Picture>();
        picture->laidOut = layOut;
        picture->source = source;
        if (layOut && source) {
            request->shapes = source->layout(style, request->size, options);
            picture->top = source->top();
        }
        picture->image = paintSpaceMap(*request);
        picture->shapes = std::move(request->shapes);
        return picture;
    };

    const quint64 generation = ++m_requested;
    m_latest->store(generation);
    if (m_synchronous) {
        show(std::move(*work()));
        return;
    }
    ++m_inFlight;
    auto latest = m_latest;
    auto painting = QtConcurrent::run(&m_pool, [work, generation, latest] {
        // A newer request already waits: skip this one.
        if (latest->load() != generation) return std::shared_ptr<Picture>();
        return work();
    });
    withResult(painting, this, [this, generation](std::shared_ptr<Picture> picture) {
        --m_inFlight;
        if (generation != m_requested || !picture) return;  // the newest request wins
        show(std::move(*picture));
    });
}

void SpaceMapCanvas::show(Picture picture) {
    m_image = std::move(picture.image);
    m_shapes = std::move(picture.shapes);
    m_shapesSource = std::move(picture.source);
    m_ringStale = true;
    m_imageDirty = true;
    ++m_paintCount;
    if (picture.laidOut) {
        m_layoutDirty = false;
        m_top = std::move(picture.top);
        ++m_layoutCount;
        emit shapesChanged();
        emit summaryChanged();
    }
    update();
    if (m_hover) setHover(m_hover);
    emit painted();
}

void SpaceMapCanvas::setSynchronousPaint(bool on) {
    if (on == m_synchronous) return;
    m_synchronous = on;
    emit paintInputChanged();
}

bool SpaceMapCanvas::paintPending() const { return m_inFlight > 0; }

QSGNode* SpaceMapCanvas::updatePaintNode(QSGNode* old, UpdatePaintNodeData*) {
    auto* node = static_cast<QSGSimpleTextureNode*>(old);
    if (m_image.isNull()) {
        delete node;
        return nullptr;
    }
    if (!node) {
        node = new QSGSimpleTextureNode;
        node->setOwnsTexture(true);
        node->setFiltering(QSGTexture::Linear);
        m_imageDirty = true;
    }
    if (m_imageDirty) {
        m_imageDirty = false;
        node->setTexture(window()->createTextureFromImage(m_image));
    }
    const double dpr = m_image.devicePixelRatio();
    node->setRect(QRectF(0, 0, m_image.width() / dpr, m_image.height() / dpr));
    return node;
}

void SpaceMapCanvas::setHover(std::optional<QPointF> at) {
    m_hover = at;
    const int index = at ? hitIndex(m_shapes, *at) : -1;
    // A new picture may put another shape at the same place in the list
    // under a pointer that stays put: the ring follows the shape, so it is
    // placed again whenever a new picture came in, not only when the index
    // changes.
    if (index != m_hovered || m_ringStale) {
        m_hovered = index;
        m_ringStale = false;
        if (index >= 0) m_ring->show(m_shapes[size_t(index)].geometry);
        else m_ring->setVisible(false);
    }
    if (at) {
        m_cardPosition = QPointF(std::min(std::max(width() - 260, 0.0), at->x() + 14),
                                 std::min(std::max(height() - 90, 0.0), at->y() + 14));
    }
    emit hoverChanged();
}

void SpaceMapCanvas::hoverEnterEvent(QHoverEvent* event) { setHover(event->position()); }

void SpaceMapCanvas::hoverMoveEvent(QHoverEvent* event) { setHover(event->position()); }

void SpaceMapCanvas::hoverLeaveEvent(QHoverEvent*) { setHover(std::nullopt); }

void SpaceMapCanvas::hoverAt(double x, double y) {
    if (x < 0 || y < 0 || x >= width() || y >= height()) setHover(std::nullopt);
    else setHover(QPointF(x, y));
}

void SpaceMapCanvas::mousePressEvent(QMouseEvent* event) {
    m_pressAt = event->position();
    event->accept();
}

void SpaceMapCanvas::mouseReleaseEvent(QMouseEvent* event) {
    const QPointF at = event->position();
    if (contains(at)) clickAt(at.x(), at.y(), int(event->modifiers()));
    event->accept();
}

int SpaceMapCanvas::shapeAt(double x, double y) const { return hitIndex(m_shapes, QPointF(x, y)); }

SpaceMapRemainderTapValue SpaceMapCanvas::tapOf(const MapShape& s) const {
    SpaceMapRemainderTapValue tap;
    tap.parent = s.tapParent >= 0 ? nodeOf(s.tapParent) : QVariant();
    tap.groupID = s.tapGroup;
    tap.shown = double(s.tapShown);
    tap.count = double(s.tapRest.count);
    tap.exactCount = s.tapRest.count;
    tap.size = s.tapRest.size;
    return tap;
}

QVariant SpaceMapCanvas::nodeOf(int ref) const { return m_shapesSource ? m_shapesSource->nodeValue(ref) : QVariant(); }

QVariantMap SpaceMapCanvas::shapeInfo(int index) const {
    if (index < 0 || size_t(index) >= m_shapes.size()) return {};
    const MapShape& s = m_shapes[size_t(index)];
    const ShapeLabel label = labelFor(s);
    QVariantMap m{
        {QStringLiteral("kind"), s.kind == TargetKind::Node   ? QStringLiteral("node")
                                 : s.kind == TargetKind::Rest ? QStringLiteral("rest")
                                                              : QStringLiteral("group")},
        {QStringLiteral("id"), s.id},
        {QStringLiteral("name"), s.name},
        {QStringLiteral("depth"), s.depth},
        {QStringLiteral("holdsNested"), s.holdsNested},
        {QStringLiteral("circle"), s.geometry.isCircle()},
        {QStringLiteral("x"), s.geometry.isCircle() ? s.geometry.center.x : s.geometry.rect.x()},
        {QStringLiteral("y"), s.geometry.isCircle() ? s.geometry.center.y : s.geometry.rect.y()},
        {QStringLiteral("radius"), s.geometry.radius},
        {QStringLiteral("width"), s.geometry.rect.width()},
        {QStringLiteral("height"), s.geometry.rect.height()},
        {QStringLiteral("label"), label.first},
        {QStringLiteral("sizeLabel"), label.second},
        {QStringLiteral("caption"), captionFor(s)},
        {QStringLiteral("color"), s.color},
    };
    return m;
}

QVariantMap SpaceMapCanvas::hoverTarget() const {
    if (m_hovered < 0 || size_t(m_hovered) >= m_shapes.size()) return {};
    const MapShape& s = m_shapes[size_t(m_hovered)];
    return {
        {QStringLiteral("kind"), s.kind == TargetKind::Node ? QStringLiteral("node") : QStringLiteral("rest")},
        {QStringLiteral("label"), s.name},
        {QStringLiteral("sizeText"),
         s.sizeText.isEmpty() && m_shapesSource ? m_shapesSource->valueText(s.size) : s.sizeText},
        {QStringLiteral("color"), s.color},
        {QStringLiteral("hasChildren"), s.hasChildren},
        {QStringLiteral("opensRemainder"), m_opensRemainder},
        {QStringLiteral("node"), s.kind == TargetKind::Node ? nodeOf(s.node) : QVariant()},
    };
}

void SpaceMapCanvas::clickAt(double x, double y, int modifiers) {
    dispatch(hitIndex(m_shapes, QPointF(x, y)), modifiers);
}

void SpaceMapCanvas::dispatch(int index, int modifiers) {
    if (index < 0 || size_t(index) >= m_shapes.size()) return;
    const MapShape& s = m_shapes[size_t(index)];
    if (s.kind == TargetKind::Node) {
        if (s.hasChildren) emit opened(nodeOf(s.node), modifiers);
        else emit selected(nodeOf(s.node), modifiers);
    } else if (s.kind == TargetKind::Rest && m_opensRemainder) {
        emit remainderOpened(tapOf(s), modifiers);
    }
}

QString SpaceMapCanvas::accessibleValue() const {
    if (m_top.empty()) return QStringLiteral("empty");
    size_t largest = 0;
    for (size_t i = 1; i < m_top.size(); ++i)
        if (m_top[i].size > m_top[largest].size) largest = i;
    const QString size = m_shapesSource ? m_shapesSource->valueText(m_top[largest].size) : QString();
    return QString::number(m_top.size()) + QStringLiteral(" items, largest ") + m_top[largest].label +
           QStringLiteral(" at ") + size;
}

QStringList SpaceMapCanvas::accessibilityActions() const {
    QStringList names;
    for (size_t i = 0; i < std::min<size_t>(12, m_top.size()); ++i)
        names << m_top[i].label + QStringLiteral(", ") +
                     (m_shapesSource ? m_shapesSource->valueText(m_top[i].size) : QString());
    if (m_opensRemainder) {
        for (const MapShape& s : m_shapes)
            if (s.kind == TargetKind::Rest && s.depth == 0)
                names << QStringLiteral("List ") + groupedCount(s.tapRest.count) + QStringLiteral(" more, ") +
                             s.sizeText;
    }
    return names;
}

void SpaceMapCanvas::triggerAccessibilityAction(int index) {
    if (index < 0) return;
    const size_t nodes = std::min<size_t>(12, m_top.size());
    if (size_t(index) < nodes) {
        const MapTopNode& n = m_top[size_t(index)];
        if (n.hasChildren) emit opened(nodeOf(n.node), 0);
        else emit selected(nodeOf(n.node), 0);
        return;
    }
    if (!m_opensRemainder) return;
    size_t k = size_t(index) - nodes;
    for (size_t i = 0; i < m_shapes.size(); ++i) {
        const MapShape& s = m_shapes[i];
        if (s.kind != TargetKind::Rest || s.depth != 0) continue;
        if (k-- > 0) continue;
        emit remainderOpened(tapOf(s), 0);
        return;
    }
}

}  // namespace orvia
