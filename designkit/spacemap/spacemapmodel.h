// The space map's vocabulary: the `SpaceMapNode` concept through which the
// layouts read any tree, the groups a caller hands in, remainders ("N more"),
// laid-out shapes, click actions, the two styles, the layout options and the
// kit's own node `SpaceItem`. Plain values; shapes and actions point at the
// caller's nodes and groups, which must outlive them.
#pragma once

#include "spacerect.h"

#include <QColor>
#include <QString>

#include <concepts>
#include <optional>
#include <ranges>
#include <type_traits>
#include <vector>

namespace orvia::spacemap {

// Items hidden behind one "N more" piece.
struct SpaceRemainder {
    qint64 count = 0;
    double size = 0;
    bool operator==(const SpaceRemainder&) const = default;
};

// A tree node the map can lay out. `children()` returns an lvalue range of
// the node type (empty: none), kept alive as long as the node; `rest()` the
// items of this node that `children()` leaves out.
template <class N>
concept SpaceMapNode = requires(const N& n) {
    { n.id() } -> std::convertible_to<QString>;
    { n.label() } -> std::convertible_to<QString>;
    { n.size() } -> std::convertible_to<double>;
    { n.hasChildren() } -> std::convertible_to<bool>;
    { n.rest() } -> std::convertible_to<std::optional<SpaceRemainder>>;
    requires std::is_lvalue_reference_v<decltype(n.children())>;
    requires std::ranges::range<decltype(n.children())>;
    requires std::same_as<std::remove_cvref_t<std::ranges::range_value_t<decltype(n.children())>>, N>;
};

// One captioned group of top-level nodes. `size` is the caller's total:
// the treemap splits the map by it; the bubbles use it only to decide
// whether the group shows.
template <SpaceMapNode N>
struct SpaceMapGroup {
    QString id;
    QString label;
    double size = 0;
    QColor tint;  // invalid: none
    std::vector<const N*> items;
    SpaceRemainder rest;
};

// What a remainder piece hands the host so it can page the hidden items in.
template <SpaceMapNode N>
struct SpaceMapRemainderTap {
    const N* parent = nullptr;  // null for a group's own top level
    QString groupID;
    qint64 shown = 0;  // nodes drawn beside it; the rank the hidden ones start at
    SpaceRemainder rest;
    bool operator==(const SpaceMapRemainderTap&) const = default;
};

enum class TargetKind { Node, Rest, Group };

template <SpaceMapNode N>
struct SpaceMapTarget {
    TargetKind kind = TargetKind::Node;
    const N* node = nullptr;                  // kind Node
    QString label;                            // kind Rest: the caption
    SpaceRemainder rest;                      // kind Rest
    const SpaceMapGroup<N>* group = nullptr;  // kind Group

    bool operator==(const SpaceMapTarget&) const = default;

    double size() const {
        switch (kind) {
        case TargetKind::Node: return node ? double(node->size()) : 0.0;
        case TargetKind::Rest: return rest.size;
        case TargetKind::Group: return group ? group->size : 0.0;
        }
        return 0;
    }
};

struct Geometry {
    enum Kind { Circle, Rectangle } kind = Circle;
    Point center;
    double radius = 0;
    Rect rect;

    static Geometry circle(Point c, double r) { return {Circle, c, r, Rect()}; }
    static Geometry rectangle(const Rect& r) { return {Rectangle, {}, 0, r}; }
    bool isCircle() const { return kind == Circle; }

    // Circles: the boundary is inside. Rectangles: half-open.
    bool contains(Point p) const {
        if (kind == Circle) {
            const double dx = p.x - center.x;
            const double dy = p.y - center.y;
            return dx * dx + dy * dy <= radius * radius;
        }
        return rect.contains(p);
    }

    bool operator==(const Geometry& o) const {
        if (kind != o.kind) return false;
        if (kind == Circle) return center == o.center && radius == o.radius;
        return rect == o.rect;
    }
};

template <SpaceMapNode N>
struct SpaceMapShape {
    SpaceMapTarget<N> target;
    Geometry geometry;
    int depth = 0;
    bool holdsNested = false;
    std::optional<SpaceMapRemainderTap<N>> remainder;  // remainder pieces only

    bool operator==(const SpaceMapShape&) const = default;

    const N* node() const { return target.kind == TargetKind::Node ? target.node : nullptr; }
    bool isGroupShell() const { return target.kind == TargetKind::Group; }
    bool contains(Point p) const { return geometry.contains(p); }
};

template <SpaceMapNode N>
struct SpaceMapAction {
    enum Kind { Select, Open, OpenRemainder } kind = Select;
    const N* node = nullptr;
    SpaceMapRemainderTap<N> tap;
};

enum class SpaceMapStyle { Bubbles, Treemap };

// "bubbles" / "treemap"; any other text (other capitals too) gives none.
std::optional<SpaceMapStyle> spaceMapStyleFromRaw(const QString& raw);
QString spaceMapStyleRaw(SpaceMapStyle style);
QString spaceMapStyleTitle(SpaceMapStyle style);   // "Bubbles", "Treemap"
QString spaceMapStyleSymbol(SpaceMapStyle style);  // system symbol name

struct SpaceMapOptions {
    int maxItemsPerLevel = 400;   // beyond it the smallest fold into "N more"
    int maxDepth = 6;             // deepest nesting level laid out
    double nestMinRadius = 16.0;  // bubbles: smaller circles hide their children
    double nestFill = 0.84;       // bubbles: share of a parent's radius children span
    bool operator==(const SpaceMapOptions&) const = default;
};

// The kit's flat node: a container exactly when it has children.
class SpaceItem {
public:
    SpaceItem() = default;
    SpaceItem(QString id, QString label, double value, QColor color, std::vector<SpaceItem> children = {},
              std::optional<SpaceRemainder> rest = std::nullopt)
        : m_id(std::move(id)),
          m_label(std::move(label)),
          m_value(value),
          m_color(color),
          m_children(std::move(children)),
          m_rest(rest) {}

    QString id() const { return m_id; }
    QString label() const { return m_label; }
    double size() const { return m_value; }
    double value() const { return m_value; }
    QColor color() const { return m_color; }
    bool hasChildren() const { return !m_children.empty(); }
    const std::vector<SpaceItem>& children() const { return m_children; }
    std::optional<SpaceRemainder> rest() const { return m_rest; }

    bool operator==(const SpaceItem&) const = default;

private:
    QString m_id;
    QString m_label;
    double m_value = 0;
    QColor m_color;
    std::vector<SpaceItem> m_children;
    std::optional<SpaceRemainder> m_rest;
};

static_assert(SpaceMapNode<SpaceItem>);

}  // namespace orvia::spacemap
