// The force graph's item: frame loop, pointer, scene-graph nodes.
#include "forcegraphcanvas.h"

#include "forcegraphstats.h"

#include <QElapsedTimer>
#include <QFontMetricsF>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QQuickWindow>
#include <QSGFlatColorMaterial>
#include <QSGGeometryNode>
#include <QSGImageNode>
#include <QSGMaterial>
#include <QSGMaterialShader>
#include <QSGRendererInterface>
#include <QSGTexture>
#include <QSGVertexColorMaterial>

#include <chrono>
#include <cstring>

namespace orvia {

using namespace forcegraph;

namespace {

// ---- the disc material: one quad per disc, the disc drawn per pixel ----

class DiscShader : public QSGMaterialShader {
public:
    // Names the precompiled vertex and fragment shaders from the Qt resource system; the disc
    // itself is cut out per pixel in the fragment stage.
    DiscShader() {
        setShaderFileName(VertexStage, QStringLiteral(":/qt/qml/Orvia/charts/shaders/forcedisc.vert.qsb"));
        setShaderFileName(FragmentStage, QStringLiteral(":/qt/qml/Orvia/charts/shaders/forcedisc.frag.qsb"));
    }
    // Writes only what changed into the uniform buffer: the combined 4×4 float matrix fills bytes
    // 0 to 63, and the opacity float sits at byte 64. Returning true tells the renderer to upload
    // the buffer; when neither is dirty, the last upload stands.
    bool updateUniformData(RenderState& state, QSGMaterial*, QSGMaterial*) override {
        QByteArray* buf = state.uniformData();
        bool changed = false;
        if (state.isMatrixDirty()) {
            const QMatrix4x4 m = state.combinedMatrix();
            std::memcpy(buf->data(), m.constData(), 64);
            changed = true;
        }
        if (state.isOpacityDirty()) {
            const float opacity = state.opacity();
            std::memcpy(buf->data() + 64, &opacity, 4);
            changed = true;
        }
        return changed;
    }
};

class DiscMaterial : public QSGMaterial {
public:
    // Blending is needed because each disc's quad is drawn whole and the pixels outside the disc
    // must stay see-through.
    DiscMaterial() { setFlag(Blending); }
    QSGMaterialType* type() const override {
        // One static type object is shared by every DiscMaterial, so the renderer treats all of
        // them as the same kind of material.
        static QSGMaterialType t;
        return &t;
    }
    QSGMaterialShader* createShader(QSGRendererInterface::RenderMode) const override { return new DiscShader; }
    // Returning 0 makes any two disc materials compare equal, which lets the renderer batch the
    // particle and node disc nodes together.
    int compare(const QSGMaterial*) const override { return 0; }
};

// The four attributes are a 2-float position, a 2-float texture coordinate, a 4-float extra
// coordinate and a 4-float colour. They must follow DiscVertex's field order, because vertices are
// copied into the geometry byte for byte; the stride is taken from that struct.
const QSGGeometry::AttributeSet& discAttributes() {
    static const QSGGeometry::Attribute attributes[] = {
        QSGGeometry::Attribute::createWithAttributeType(0, 2, QSGGeometry::FloatType, QSGGeometry::PositionAttribute),
        QSGGeometry::Attribute::createWithAttributeType(1, 2, QSGGeometry::FloatType, QSGGeometry::TexCoordAttribute),
        QSGGeometry::Attribute::createWithAttributeType(2, 4, QSGGeometry::FloatType, QSGGeometry::TexCoord1Attribute),
        QSGGeometry::Attribute::createWithAttributeType(3, 4, QSGGeometry::FloatType, QSGGeometry::ColorAttribute),
    };
    static const QSGGeometry::AttributeSet set = {4, int(sizeof(DiscVertex)), attributes};
    return set;
}

// ---- texts drawn once into cached textures ----

QImage textImage(const QString& text, const QFont& font, const QColor& color, double dpr) {
    // A 2-point margin is added around the measured text. For example, a 40×14 text at dpr 2 gives
    // a 42×16 logical image of 84×32 pixels; the 1×1 minimum keeps an empty text from making a
    // null image.
    const QSizeF size = QFontMetricsF(font).size(0, text) + QSizeF(2, 2);
    QImage image((size * dpr).toSize().expandedTo(QSize(1, 1)), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(dpr);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setFont(font);
    p.setPen(color);
    p.drawText(QRectF(QPointF(0, 0), size), Qt::AlignCenter, text);
    return image;
}

// The image is sized from the callout's box, so the capsule fills the image node placed on that
// box.
QImage calloutImage(const Callout& callout, double dpr) {
    const QSizeF size = callout.box.size();
    QImage image((size * dpr).toSize().expandedTo(QSize(1, 1)), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(dpr);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // A half-point inset keeps the 1-point outline inside the image. A corner radius of half the
    // height turns the rounded rectangle into a capsule.
    const QRectF box(QPointF(0.5, 0.5), size - QSizeF(1, 1));
    QPainterPath capsule;
    capsule.addRoundedRect(box, box.height() / 2, box.height() / 2);
    p.fillPath(capsule, QColor(0, 0, 0, 184));
    p.strokePath(capsule, QPen(QColor(255, 255, 255, 64), 1));
    p.setFont(calloutFont());
    p.setPen(QColor(255, 255, 255, 235));
    p.drawText(QRectF(QPointF(0, 0), size), Qt::AlignCenter, callout.text);
    return image;
}

// A cached texture with its size in logical points. lastUsed is the FrameNode frame number at
// which the texture was last requested.
struct CachedText {
    QSGTexture* texture = nullptr;
    QSizeF size;
    int lastUsed = 0;
};

// The graph's nodes, in drawing order: edges, particles, node discs,
// labels, callout. Owns the text textures.
class FrameNode : public QSGNode {
public:
    // The label image nodes do not own their textures, so the cache deletes them here.
    ~FrameNode() override {
        for (const CachedText& t : std::as_const(texts)) delete t.texture;
    }

    QSGGeometryNode* edges = nullptr;
    QSGGeometryNode* particles = nullptr;
    QSGGeometryNode* discs = nullptr;
    QSGNode* labels = nullptr;
    QSGImageNode* software = nullptr;
    QHash<QString, CachedText> texts;
    int frame = 0;

    // draw() runs only on a cache miss, so a text is rasterised once and reused while it keeps
    // being requested. The size is the image's pixel size divided by its device pixel ratio, which
    // gives points. Each lookup stamps lastUsed with the current frame number.
    const CachedText& text(QQuickWindow* window, const QString& key, const std::function<QImage()>& draw) {
        auto it = texts.find(key);
        if (it == texts.end()) {
            const QImage image = draw();
            CachedText t;
            t.texture = window->createTextureFromImage(image);
            t.size = QSizeF(image.size()) / image.devicePixelRatio();
            it = texts.insert(key, t);
        }
        it->lastUsed = frame;
        return *it;
    }

    // Texts unused for two seconds of frames go.
    void dropStaleTexts() {
        for (auto it = texts.begin(); it != texts.end();) {
            // The frame number only advances on uploaded frames. For example, a text last used at
            // frame 10 is kept through frame 130 and deleted at frame 131.
            if (frame - it->lastUsed > 120) {
                delete it->texture;
                it = texts.erase(it);
            } else {
                ++it;
            }
        }
    }
};

// The node takes ownership of the geometry and material and deletes them itself.
QSGGeometryNode* geometryNode(QSGGeometry* geometry, QSGMaterial* material) {
    auto* node = new QSGGeometryNode;
    geometry->setDrawingMode(QSGGeometry::DrawTriangles);
    node->setGeometry(geometry);
    node->setMaterial(material);
    node->setFlags(QSGNode::OwnsGeometry | QSGNode::OwnsMaterial);
    return node;
}

// Each disc is one quad of four vertices. Integer division ignores any vertices left over past a
// multiple of four. Allocating even with zero quads clears the previous frame's discs.
void fillDiscs(QSGGeometryNode* node, const std::vector<DiscVertex>& vertices) {
    QSGGeometry* g = node->geometry();
    const int quads = int(vertices.size() / 4);
    g->allocate(quads * 4, quads * 6);
    if (quads > 0) {
        std::memcpy(g->vertexData(), vertices.data(), vertices.size() * sizeof(DiscVertex));
        quint32* idx = g->indexDataAsUInt();
        for (int q = 0; q < quads; ++q) {
            const quint32 b = quint32(q) * 4;
            // Two triangles per quad: with q = 2, b is 8 and the indices are 8, 9, 10, 9, 11, 10.
            const quint32 six[6] = {b, b + 1, b + 2, b + 1, b + 3, b + 2};
            std::memcpy(idx + q * 6, six, sizeof six);
        }
    }
    node->markDirty(QSGNode::DirtyGeometry);
}

// The importance flag (which picks the font), the colour as 8 hex digits and the text all go into
// the key, so the same words in another colour or weight get their own texture.
QString textKey(const LabelOp& l) {
    return QStringLiteral("%1|%2|%3").arg(l.important ? 1 : 0).arg(l.color.rgba(), 8, 16).arg(l.text);
}

}  // namespace

// ItemHasContents is what makes Qt call updatePaintNode at all. A single blue palette entry gives
// colour cycling something to draw with before a theme sets the palette.
ForceGraphCanvas::ForceGraphCanvas(QQuickItem* parent) : QQuickItem(parent) {
    setFlag(ItemHasContents);
    setAcceptHoverEvents(true);
    setAcceptedMouseButtons(Qt::LeftButton);
    m_style.palette = {Qt::blue};
    connect(this, &QQuickItem::visibleChanged, this, &ForceGraphCanvas::kick);
}

// Stops the window's per-frame signal from reaching an item that is being destroyed.
ForceGraphCanvas::~ForceGraphCanvas() { disconnect(m_frameConnection); }

double ForceGraphCanvas::secondsSince2001() {
    using namespace std::chrono;
    const double unix = duration<double>(system_clock::now().time_since_epoch()).count();
    return unix - 978307200.0;
}

// The raw value is kept for the property getter, and the parsed copy drives the layout. kick asks
// for a frame so that the new nodes get drawn.
void ForceGraphCanvas::setNodes(const QVariant& v) {
    m_nodesVariant = v;
    m_nodes = nodesFromVariant(v);
    emit nodesChanged();
    kick();
}

void ForceGraphCanvas::setEdges(const QVariant& v) {
    m_edgesVariant = v;
    m_edges = edgesFromVariant(v);
    emit edgesChanged();
    // nodesChanged is emitted here as well because accessibleSummary, which notifies through
    // nodesChanged, counts the edges.
    emit nodesChanged();  // the link count of the summary
}

void ForceGraphCanvas::setPhysics(const QVariant& v) {
    m_physicsVariant = v;
    const ForceGraphPhysics next = physicsFromVariant(v);
    // A change reheats a running layout; the first value does not.
    if (next != m_physics && m_frameCount > 0) m_sim.reheat(10);
    m_physics = next;
    emit physicsChanged();
}

void ForceGraphCanvas::setOptions(const QVariant& v) {
    m_optionsVariant = v;
    m_options = optionsFromVariant(v);
    emit optionsChanged();
}

void ForceGraphCanvas::setStats(ForceGraphStats* s) {
    if (s == m_stats) return;
    m_stats = s;
    emit statsChanged();
}

void ForceGraphCanvas::setPalette(const QList<QColor>& p) {
    // An equal palette returns early, so no styleChanged is emitted for it.
    if (p == m_style.palette) return;
    m_style.palette = p;
    emit styleChanged();
}

void ForceGraphCanvas::setLabelColor(const QColor& c) {
    if (c == m_style.label) return;
    m_style.label = c;
    emit styleChanged();
}

void ForceGraphCanvas::setSecondaryLabelColor(const QColor& c) {
    if (c == m_style.secondaryLabel) return;
    m_style.secondaryLabel = c;
    emit styleChanged();
}

void ForceGraphCanvas::setDimmedOpacity(double o) {
    if (o == m_style.dimmedOpacity) return;
    m_style.dimmedOpacity = o;
    emit styleChanged();
}

// The summary is built from the parsed nodes and the number of parsed edges.
QString ForceGraphCanvas::accessibleSummary() const { return accessibilitySummary(m_nodes, qsizetype(m_edges.size())); }

// An index outside the simulation's bodies yields a null point, (0, 0), rather than failing.
QPointF ForceGraphCanvas::bodyPosition(int index) const {
    if (index < 0 || size_t(index) >= m_sim.bodies.size()) return {};
    return m_sim.bodies[size_t(index)].p;
}

bool ForceGraphCanvas::isPinned(int index) const {
    return index >= 0 && size_t(index) < m_sim.bodies.size() && m_sim.bodies[size_t(index)].pinned;
}

// When the item moves to another window or leaves one, the per-frame connection moves with it;
// without the disconnect, the old window would keep building frames for this item.
void ForceGraphCanvas::itemChange(ItemChange change, const ItemChangeData& data) {
    if (change == ItemSceneChange) {
        disconnect(m_frameConnection);
        if (data.window)
            m_frameConnection = connect(data.window, &QQuickWindow::afterAnimating, this,
                                        &ForceGraphCanvas::onAfterAnimating);
        kick();
    }
    QQuickItem::itemChange(change, data);
}

// Marks the frame dirty so that the next updatePaintNode uploads all geometry again.
void ForceGraphCanvas::releaseResources() { m_frameDirty = true; }

// update() asks the window for a frame. That frame emits afterAnimating, which builds the next
// frame, so this restarts the frame loop when there is something to draw.
void ForceGraphCanvas::kick() {
    if (window() && isVisible() && !m_nodes.empty()) update();
}

void ForceGraphCanvas::onAfterAnimating() {
    // With nothing to show, the display list is cleared only once, if it still holds something.
    // After that no update() is requested, so the frame loop stops until kick.
    if (!isVisible() || m_nodes.empty() || width() <= 0 || height() <= 0) {
        if (!m_frame.strokes.empty() || !m_frame.discs.empty() || !m_frame.labels.empty() || m_frame.callout) {
            m_frame = DisplayList();
            m_frameDirty = true;
            update();
        }
        return;
    }
    // Calling update() after every build keeps the window producing frames, so the layout animates
    // continuously while it is shown.
    buildFrame(secondsSince2001());
    update();
}

void ForceGraphCanvas::buildFrame(double now) {
    QElapsedTimer clock;
    clock.start();
    // t0, t1 and the final reading come from one clock in nanoseconds: t0 to t1 spans the sync and
    // step, and t1 to the final reading spans the display list and the vertex arrays.
    const qint64 t0 = clock.nsecsElapsed();
    const double w = width(), h = height();
    // Syncing first makes the simulation's bodies match the current nodes, edges and size before
    // the step moves them.
    m_sim.sync(m_nodes, m_edges, w, h);
    m_sim.step(m_physics, now, w, h);
    // A drag keeps its body where the pointer is, whatever the step did.
    const qint64 t1 = clock.nsecsElapsed();
    // The input holds pointers to members that outlive the buildDisplayList call below.
    FrameInput in;
    in.nodes = &m_nodes;
    in.edges = &m_edges;
    in.options = m_options;
    in.sim = &m_sim;
    in.hoverID = m_hoverID;
    in.selectedID = m_selectedID;
    in.style = m_style;
    in.width = w;
    in.height = h;
    in.now = now;
    m_frame = buildDisplayList(in);
    // With no window, the arrays are built at a pixel ratio of 1.
    const double dpr = window() ? window()->effectiveDevicePixelRatio() : 1.0;
    buildGeometry(m_frame, dpr, m_geometry);
    m_frameDirty = true;
    ++m_frameCount;
    if (m_stats)
        m_stats->record(now, t0, t1, clock.nsecsElapsed(), int(m_nodes.size()), int(m_sim.springs.size()),
                        m_frame.particles, QSizeF(w, h));
    emit frameBuilt();
}

// The root node and its children are created once. The software renderer gets a single image node,
// because it cannot use the custom disc material; other back ends get edges, particles, discs and
// labels in drawing order. Later calls upload only when a new frame has been built.
QSGNode* ForceGraphCanvas::updatePaintNode(QSGNode* old, UpdatePaintNodeData*) {
    QQuickWindow* win = window();
    if (!win) return old;
    auto* root = static_cast<FrameNode*>(old);
    const bool software = win->rendererInterface()->graphicsApi() == QSGRendererInterface::Software;
    if (!root) {
        root = new FrameNode;
        if (software) {
            root->software = win->createImageNode();
            root->software->setOwnsTexture(true);
            root->appendChildNode(root->software);
        } else {
            root->edges = geometryNode(
                new QSGGeometry(QSGGeometry::defaultAttributes_ColoredPoint2D(), 0, 0, QSGGeometry::UnsignedIntType),
                new QSGVertexColorMaterial);
            root->particles = geometryNode(new QSGGeometry(discAttributes(), 0, 0, QSGGeometry::UnsignedIntType),
                                           new DiscMaterial);
            root->discs = geometryNode(new QSGGeometry(discAttributes(), 0, 0, QSGGeometry::UnsignedIntType),
                                       new DiscMaterial);
            root->labels = new QSGNode;
            root->appendChildNode(root->edges);
            root->appendChildNode(root->particles);
            root->appendChildNode(root->discs);
            root->appendChildNode(root->labels);
        }
        m_frameDirty = true;
    }
    if (!m_frameDirty) return root;
    m_frameDirty = false;
    // Counts uploaded frames for the text cache's staleness rule.
    ++root->frame;
    const double dpr = win->effectiveDevicePixelRatio();

    if (software) {
        // No custom materials here: the frame painted flat with QPainter.
        const QSize size = (QSizeF(width(), height()) * dpr).toSize().expandedTo(QSize(1, 1));
        QImage image(size, QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(dpr);
        image.fill(Qt::transparent);
        {
            QPainter p(&image);
            paintDisplayList(p, m_frame);
        }
        root->software->setTexture(win->createTextureFromImage(image));
        root->software->setRect(QRectF(0, 0, width(), height()));
        return root;
    }

    QSGGeometry* eg = root->edges->geometry();
    // The edge arrays are allocated even when empty, so a graph that lost its edges stops drawing
    // them. The copy relies on EdgeVertex matching the coloured-point layout, and on 32-bit
    // indices.
    eg->allocate(int(m_geometry.edgeVertices.size()), int(m_geometry.edgeIndices.size()));
    if (!m_geometry.edgeVertices.empty()) {
        std::memcpy(eg->vertexData(), m_geometry.edgeVertices.data(),
                    m_geometry.edgeVertices.size() * sizeof(EdgeVertex));
        std::memcpy(eg->indexData(), m_geometry.edgeIndices.data(), m_geometry.edgeIndices.size() * sizeof(quint32));
    }
    root->edges->markDirty(QSGNode::DirtyGeometry);
    fillDiscs(root->particles, m_geometry.particleVertices);
    fillDiscs(root->discs, m_geometry.nodeVertices);

    // Labels and the callout: one image node per text, textures cached by
    // text and style.
    QList<QSGImageNode*> pool;
    // Existing image nodes are detached and pooled so each label reuses one instead of allocating
    // a node per frame.
    while (QSGNode* child = root->labels->firstChild()) {
        root->labels->removeChildNode(child);
        pool << static_cast<QSGImageNode*>(child);
    }
    auto imageNode = [&]() {
        if (!pool.isEmpty()) return pool.takeLast();
        QSGImageNode* node = win->createImageNode();
        node->setOwnsTexture(false);
        node->setFiltering(QSGTexture::Linear);
        return node;
    };
    for (const LabelOp& l : m_frame.labels) {
        const CachedText& t = root->text(win, textKey(l),
                                         [&] { return textImage(l.text, labelFont(l.important), l.color, dpr); });
        QSGImageNode* node = imageNode();
        node->setTexture(t.texture);
        node->setRect(QRectF(l.centre.x() - t.size.width() / 2, l.centre.y() - t.size.height() / 2, t.size.width(),
                             t.size.height()));
        root->labels->appendChildNode(node);
    }
    if (m_frame.callout) {
        const Callout& c = *m_frame.callout;
        // The box size is part of the key because the capsule is drawn to that size; the same text
        // in another box needs another texture.
        const QString key = QStringLiteral("callout|%1x%2|%3").arg(c.box.width()).arg(c.box.height()).arg(c.text);
        const CachedText& t = root->text(win, key, [&] { return calloutImage(c, dpr); });
        QSGImageNode* node = imageNode();
        node->setTexture(t.texture);
        node->setRect(c.box);
        root->labels->appendChildNode(node);
    }
    // Deletes the pooled nodes that no label claimed this frame.
    qDeleteAll(pool);
    // This runs after the lookups, so every text used this frame carries the current frame number
    // and survives.
    root->dropStaleTexts();
    return root;
}

// focusId depends on the hovered and the selected node alike, so both setters emit focusIdChanged.
void ForceGraphCanvas::setHover(std::optional<QString> id) {
    if (id == m_hoverID) return;
    m_hoverID = std::move(id);
    emit hoverIdChanged();
    emit focusIdChanged();
}

void ForceGraphCanvas::setSelected(std::optional<QString> id) {
    if (id == m_selectedID) return;
    m_selectedID = std::move(id);
    emit selectedIdChanged();
    emit focusIdChanged();
}

void ForceGraphCanvas::hoverNode(const QString& id) {
    setHover(id.isEmpty() ? std::nullopt : std::optional<QString>(id));
}

// The hovered node is the one found within 22 points of the pointer, or none.
void ForceGraphCanvas::hoverEnterEvent(QHoverEvent* e) { setHover(m_sim.nodeID(e->position(), 22)); }

void ForceGraphCanvas::hoverMoveEvent(QHoverEvent* e) { setHover(m_sim.nodeID(e->position(), 22)); }

void ForceGraphCanvas::hoverLeaveEvent(QHoverEvent*) { setHover(std::nullopt); }

// Only the press point is recorded here; whether the gesture is a click or a drag is decided by
// later movement. Accepting the press keeps the move and release events coming to this item.
void ForceGraphCanvas::mousePressEvent(QMouseEvent* e) {
    m_pressAt = e->position();
    m_dragging = false;
    e->accept();
}

void ForceGraphCanvas::mouseMoveEvent(QMouseEvent* e) {
    if (!m_pressAt) return;
    const QPointF d = e->position() - *m_pressAt;
    // A movement of at least 3 points turns the gesture into a drag. For example, an offset of (2,
    // 2) is 2.83 and stays a click, while (3, 0) starts a drag.
    if (!m_dragging && std::hypot(d.x(), d.y()) >= 3) m_dragging = true;
    if (m_dragging) dragTo(e->position());
    e->accept();
}

void ForceGraphCanvas::mouseReleaseEvent(QMouseEvent* e) {
    if (m_dragging) endDrag();
    else if (m_pressAt) click(e->position());
    m_pressAt.reset();
    m_dragging = false;
    e->accept();
}

// A lost grab ends any drag without counting as a click.
void ForceGraphCanvas::mouseUngrabEvent() {
    if (m_dragging) endDrag();
    m_pressAt.reset();
    m_dragging = false;
}

void ForceGraphCanvas::dragTo(QPointF at) {
    if (!m_dragIndex) {
        // Every change retries from where the drag started.
        m_dragIndex = m_sim.nearestBody(*m_pressAt, 26);
        if (m_dragIndex) m_sim.reheat(6);
    }
    // Pinning each move holds the body at the pointer.
    if (m_dragIndex) m_sim.pin(*m_dragIndex, at);
}

void ForceGraphCanvas::endDrag() {
    // Unpinning returns the body to the simulation's forces.
    if (m_dragIndex) m_sim.unpin(*m_dragIndex);
    m_dragIndex.reset();
}

void ForceGraphCanvas::click(QPointF at) {
    // A click looks within 20 points. A miss anywhere clears the selection.
    const std::optional<int> i = m_sim.nearestBody(at, 20);
    if (!i) {
        setSelected(std::nullopt);
        return;
    }
    // The host may have shortened the list since the last frame.
    if (size_t(*i) >= m_nodes.size()) return;
    const ForceNode& node = m_nodes[size_t(*i)];
    // Clicking the selected node again deselects it, and select is emitted in both cases with the
    // clicked node's data.
    setSelected(m_selectedID == node.id ? std::nullopt : std::optional<QString>(node.id));
    emit select(nodeToVariant(node));
}

}  // namespace orvia
