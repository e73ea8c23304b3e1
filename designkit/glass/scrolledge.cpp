/*
 * Fades a flickable item's content near its edges and minimizes a tab bar on scroll.
 * `ScrollEdgeEffect` attaches to any item that has `contentY` and listens to its content, geometry
 * and margin signals. It keeps a `ScrollEdgeFade` band, parented to that item, on each selected
 * edge. `rebuild` creates or deletes bands and sets their colour and style, then `refresh` places
 * them and sets each band's opacity from how much content is hidden past that edge.
 * `TabBarMinimize` follows a view's vertical offset through `scrollStep` and sets `minimized`
 * according to its behaviour.
 */
#include "scrolledge.h"

#include "scrolldirection.h"

#include <QLinearGradient>
#include <QMetaMethod>
#include <QPainter>
#include <QQuickWindow>

#include <algorithm>
#include <cmath>

namespace orvia {

namespace glass {
double edgeFadeStrength(double hidden, double length) {
    // `!(length > 0)` catches zero, negative and NaN lengths. With hidden 30 and length 60 the
    // strength is 0.5, and overscroll (negative hidden) gives 0.
    if (!(length > 0) || !std::isfinite(hidden)) return 0;
    return std::clamp(hidden / length, 0.0, 1.0);
}
}  // namespace glass

namespace {

bool isFlickableItem(const QObject* object) {
    // Any item with a `contentY` property counts as flickable.
    return qobject_cast<const QQuickItem*>(object) && object->metaObject()->indexOfProperty("contentY") >= 0;
}

double propertyNumber(const QObject* object, const char* name) { return object->property(name).toDouble(); }

// Calls `slot` of `receiver` whenever one of the `changes` signals of
// `sender` fires; a signal the sender lacks is left out.
void followChanges(QObject* sender, std::initializer_list<const char*> changes, QObject* receiver, const char* slot) {
    const QMetaMethod target = receiver->metaObject()->method(receiver->metaObject()->indexOfSlot(slot));
    for (const char* change : changes) {
        const int index = sender->metaObject()->indexOfSignal(change);
        if (index >= 0) QObject::connect(sender, sender->metaObject()->method(index), receiver, target);
    }
}

// This order fixes the `m_bands` slots: 0 top, 1 left, 2 right, 3 bottom.
constexpr std::array<Qt::Edge, 4> bandEdges{Qt::TopEdge, Qt::LeftEdge, Qt::RightEdge, Qt::BottomEdge};

}  // namespace

ScrollEdgeEffect::ScrollEdgeEffect(QObject* target) : QObject(target) {
    // With a non-flickable target the effect stays inert: `drawn()` is false and no bands are
    // made.
    if (!isFlickableItem(target)) return;
    m_flickable = qobject_cast<QQuickItem*>(target);
    followChanges(target,
                  {"contentXChanged()", "contentYChanged()", "originXChanged()", "originYChanged()",
                   "contentWidthChanged()", "contentHeightChanged()", "widthChanged()", "heightChanged()",
                   "topMarginChanged()", "bottomMarginChanged()", "leftMarginChanged()", "rightMarginChanged()"},
                  this, "refresh()");
    connect(m_flickable, &QQuickItem::windowChanged, this, &ScrollEdgeEffect::followWindow);
    followWindow();
}

ScrollEdgeEffect::~ScrollEdgeEffect() {
    // Bands are parented to the flickable, not to this object, so the effect deletes them itself.
    for (auto& band : m_bands) delete band;
}

void ScrollEdgeEffect::setStyle(Style style) {
    if (style == m_style) return;
    m_style = style;
    emit styleChanged();
    rebuild();
}

void ScrollEdgeEffect::setEdges(Qt::Edges edges) {
    if (edges == m_edges) return;
    // `drawn()` depends on the edges, so `drawnChanged` fires only when the value actually flips.
    const bool wasDrawn = drawn();
    m_edges = edges;
    emit edgesChanged();
    if (drawn() != wasDrawn) emit drawnChanged();
    rebuild();
}

QColor ScrollEdgeEffect::color() const {
    // An invalid `m_color` (what `resetColor` sets) means the colour follows the window.
    if (m_color.isValid()) return m_color;
    return m_window ? m_window->color() : QColor(Qt::transparent);
}

void ScrollEdgeEffect::setColor(const QColor& color) {
    if (color == m_color) return;
    m_color = color;
    emit colorChanged();
    rebuild();
}

void ScrollEdgeEffect::resetColor() { setColor(QColor()); }

bool ScrollEdgeEffect::drawn() const { return m_flickable && m_edges; }

double ScrollEdgeEffect::strength(int edge) const {
    if (!m_flickable || !(m_edges & Qt::Edge(edge))) return 0;
    const QQuickItem* f = m_flickable;
    double hidden = 0;
    switch (Qt::Edge(edge)) {
    case Qt::TopEdge:
        // Top hidden amount: with originY 0, topMargin 0 and contentY 40, 40 points lie above the
        // view.
        hidden = propertyNumber(f, "contentY") + propertyNumber(f, "topMargin") - propertyNumber(f, "originY");
        break;
    case Qt::BottomEdge:
        // Bottom hidden amount: with contentHeight 1000, height 400 and contentY 40, 560 points
        // lie below the view.
        hidden = propertyNumber(f, "originY") + propertyNumber(f, "contentHeight") + propertyNumber(f, "bottomMargin") -
                 f->height() - propertyNumber(f, "contentY");
        break;
    case Qt::LeftEdge:
        hidden = propertyNumber(f, "contentX") + propertyNumber(f, "leftMargin") - propertyNumber(f, "originX");
        break;
    case Qt::RightEdge:
        hidden = propertyNumber(f, "originX") + propertyNumber(f, "contentWidth") + propertyNumber(f, "rightMargin") -
                 f->width() - propertyNumber(f, "contentX");
        break;
    }
    return glass::edgeFadeStrength(hidden, length());
}

void ScrollEdgeEffect::followWindow() {
    if (m_window) disconnect(m_window, nullptr, this, nullptr);
    m_window = m_flickable ? m_flickable->window() : nullptr;
    if (m_window) connect(m_window, &QQuickWindow::colorChanged, this, &ScrollEdgeEffect::rebuild);
    // When following the window, `color()` may have changed with the new window.
    if (!m_color.isValid()) emit colorChanged();
    rebuild();
}

void ScrollEdgeEffect::rebuild() {
    for (size_t i = 0; i < bandEdges.size(); ++i) {
        const bool wanted = m_flickable && (m_edges & bandEdges[i]);
        if (!wanted) {
            delete m_bands[i];
            continue;
        }
        if (!m_bands[i]) m_bands[i] = new ScrollEdgeFade(bandEdges[i], m_flickable);
        m_bands[i]->setLook(color(), m_style == Hard);
    }
    refresh();
}

void ScrollEdgeEffect::refresh() {
    if (!m_flickable) return;
    const double w = m_flickable->width();
    const double h = m_flickable->height();
    for (const auto& band : m_bands) {
        if (!band) continue;
        const bool vertical = band->edge() == Qt::TopEdge || band->edge() == Qt::BottomEdge;
        // Depth is capped at half the view, so opposite bands never overlap. A length of 60 in a
        // 100-point-high view gives 50.
        const double depth = std::min(length(), (vertical ? h : w) / 2);
        switch (band->edge()) {
        case Qt::TopEdge: band->setPosition({0, 0}); break;
        case Qt::BottomEdge: band->setPosition({0, h - depth}); break;
        case Qt::LeftEdge: band->setPosition({0, 0}); break;
        case Qt::RightEdge: band->setPosition({w - depth, 0}); break;
        }
        band->setSize(vertical ? QSizeF(w, depth) : QSizeF(depth, h));
        const double s = strength(band->edge());
        band->setOpacity(s);
        // A band at strength 0 is hidden rather than painted.
        band->setVisible(s > 0);
    }
}

ScrollEdgeFade::ScrollEdgeFade(Qt::Edge edge, QQuickItem* parent) : QQuickPaintedItem(parent), m_edge(edge) {
    setObjectName(QStringLiteral("scrollEdgeFade"));
    setVisible(false);
}

void ScrollEdgeFade::setLook(const QColor& color, bool hard) {
    if (color == m_color && hard == m_hard) return;
    m_color = color;
    m_hard = hard;
    update();
}

void ScrollEdgeFade::paint(QPainter* painter) {
    const QRectF r = boundingRect();
    QPointF from;
    QPointF to;
    switch (m_edge) {
    case Qt::TopEdge:
        from = r.topLeft();
        to = r.bottomLeft();
        break;
    case Qt::BottomEdge:
        from = r.bottomLeft();
        to = r.topLeft();
        break;
    case Qt::LeftEdge:
        from = r.topLeft();
        to = r.topRight();
        break;
    case Qt::RightEdge:
        from = r.topRight();
        to = r.topLeft();
        break;
    }
    // A transparent copy of the same RGB keeps the fade from passing through black.
    QColor clear = m_color;
    clear.setAlphaF(0);
    QLinearGradient gradient(from, to);
    gradient.setColorAt(0, m_color);
    // The hard style stays solid up to 80% of the depth; the soft style drops to 55% alpha at 40%.
    // Both reach clear at the inner side.
    if (m_hard) {
        gradient.setColorAt(0.8, m_color);
    } else {
        QColor half = m_color;
        half.setAlphaF(m_color.alphaF() * 0.55);
        gradient.setColorAt(0.4, half);
    }
    gradient.setColorAt(1, clear);
    painter->fillRect(r, gradient);
}

void TabBarMinimize::setBehavior(Behavior behavior) {
    if (behavior == m_behavior) return;
    const bool wasDrawn = drawn();
    m_behavior = behavior;
    emit behaviorChanged();
    if (drawn() != wasDrawn) emit drawnChanged();
    // Dropping out of the drawn state always restores the bar.
    if (!drawn()) setMinimized(false);
}

void TabBarMinimize::setScrollView(QQuickItem* view) {
    if (view == m_scrollView) return;
    const bool wasDrawn = drawn();
    if (m_scrollView) disconnect(m_scrollView, nullptr, this, nullptr);
    m_scrollView = isFlickableItem(view) ? view : nullptr;
    if (m_scrollView) {
        followChanges(m_scrollView, {"contentYChanged()", "originYChanged()"}, this, "measure()");
        // The offset is 0 at rest and negative when scrolled down. Seeding it makes the first
        // measurement compare against the current position.
        m_last = propertyNumber(m_scrollView, "originY") - propertyNumber(m_scrollView, "contentY");
    }
    emit scrollViewChanged();
    if (drawn() != wasDrawn) emit drawnChanged();
    if (!drawn()) setMinimized(false);
}

bool TabBarMinimize::drawn() const { return m_scrollView && (m_behavior == OnScrollDown || m_behavior == OnScrollUp); }

void TabBarMinimize::measure() {
    if (!m_scrollView) return;
    const double offset = propertyNumber(m_scrollView, "originY") - propertyNumber(m_scrollView, "contentY");
    if (!std::isfinite(offset)) return;
    const auto step = glass::scrollStep(m_last, offset, 2);
    // Tracking continues while inactive, so reactivation starts from the real position.
    m_last = offset;
    if (!drawn()) return;
    // At the top or pulled past it, the bar is never minimized.
    if (offset >= 0) {
        setMinimized(false);
        return;
    }
    // `OnScrollDown` minimizes on a Down step and restores on Up; `OnScrollUp` does the reverse. A
    // step below the 2-point threshold changes nothing.
    if (step) setMinimized((*step == GlassScrollDirection::Down) == (m_behavior == OnScrollDown));
}

void TabBarMinimize::setMinimized(bool minimized) {
    if (minimized == m_minimized) return;
    m_minimized = minimized;
    emit minimizedChanged();
}

}  // namespace orvia
