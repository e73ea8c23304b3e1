// What the space-map canvas draws from: laid-out shapes in a form that no
// longer depends on the host's node type, and the type-erased source that
// makes them. A host with its own tree wraps it in `SpaceMapTreeSource<N>`
// (colour and value text per node, and how a node reaches QML); QML lists of
// `SpaceItem`s come through `SpaceItemSource`.
#pragma once

#include "spacemaplayout.h"

#include <QColor>
#include <QVariant>

#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

namespace orvia::spacemap {

// One shape as the canvas draws and hit-tests it.
struct MapShape {
    Geometry geometry;
    int depth = 0;
    bool holdsNested = false;
    TargetKind kind = TargetKind::Node;
    bool hasChildren = false;
    QString id;        // node id (nodes only)
    QString name;      // node label, remainder caption or group label
    double size = 0;   // the target's size
    QString sizeText;  // the size through the value text (see showsSizeText)
    QColor color;      // node colour, or the group's tint (invalid: none)
    int node = -1;     // the source's reference to the node
    // Remainder pieces: their tap.
    int tapParent = -1;
    QString tapGroup;
    qint64 tapShown = 0;
    SpaceRemainder tapRest;
};

// Whether a shape of this kind and geometry can show its size text in the
// picture (its label, a container's or a group's caption) or in the
// accessibility actions (remainders). A layout writes the text only for
// those: on a big tree most shapes are too small for a label, and making
// a text per shape cost about half the layout. The hover card asks the
// source for the rest. Keep it a superset of what labelFor and captionFor
// show.
inline bool showsSizeText(const MapShape& s) {
    const Geometry& g = s.geometry;
    if (s.kind != TargetKind::Node) return true;
    if (!g.isCircle()) return s.holdsNested || (g.rect.width() >= 46 && g.rect.height() >= 40);
    return g.radius >= (s.holdsNested ? 70 : s.depth == 0 ? 24 : 30);
}

// A top-level node, for the accessibility summary and actions.
struct MapTopNode {
    int node = -1;
    QString label;
    double size = 0;
    bool hasChildren = false;
};

// A source does not change once made: the canvas lays it out on its worker
// thread while the GUI thread reads its nodes and texts.
class SpaceMapSource {
public:
    virtual ~SpaceMapSource() = default;
    // Lays the source out; the shapes refer to nodes by index.
    virtual std::vector<MapShape> layout(SpaceMapStyle style, Size size, const SpaceMapOptions& options) const = 0;
    // Every group's items, in group order.
    virtual std::vector<MapTopNode> top() const = 0;
    // How a node reaches QML (click signals carry it).
    virtual QVariant nodeValue(int node) const = 0;
    virtual QString valueText(double size) const = 0;
};

// A host's tree as a source. The groups, and the nodes they point at, must
// outlive the source.
template <SpaceMapNode N>
class SpaceMapTreeSource : public SpaceMapSource {
public:
    SpaceMapTreeSource(std::vector<SpaceMapGroup<N>> groups, std::function<QColor(const N&)> color,
                       std::function<QString(double)> valueText, std::function<QVariant(const N&)> toValue)
        : m_groups(std::move(groups)),
          m_color(std::move(color)),
          m_valueText(std::move(valueText)),
          m_toValue(std::move(toValue)) {
        // Every node gets its reference now, so that a layout only reads.
        // References stay the same for the source's life: a click on an
        // image made from an older layout still finds its node.
        std::vector<const N*> stack;
        for (const auto& g : m_groups)
            for (const N* n : g.items) {
                m_top.push_back(n);
                stack.push_back(n);
            }
        while (!stack.empty()) {
            const N* n = stack.back();
            stack.pop_back();
            if (!m_index.emplace(n, int(m_nodes.size())).second) continue;
            m_nodes.push_back(n);
            for (const N& c : n->children()) stack.push_back(&c);
        }
    }

    std::vector<MapShape> layout(SpaceMapStyle style, Size size, const SpaceMapOptions& options) const override {
        const auto shapes = spacemap::layout(m_groups, style, size, options);
        std::vector<MapShape> out;
        out.reserve(shapes.size());
        for (const auto& s : shapes) {
            MapShape m;
            m.geometry = s.geometry;
            m.depth = s.depth;
            m.holdsNested = s.holdsNested;
            m.kind = s.target.kind;
            m.size = s.target.size();
            switch (s.target.kind) {
            case TargetKind::Node:
                m.node = ref(s.target.node);
                m.id = s.target.node->id();
                m.name = s.target.node->label();
                m.hasChildren = s.target.node->hasChildren();
                m.color = m_color(*s.target.node);
                break;
            case TargetKind::Rest: m.name = s.target.label; break;
            case TargetKind::Group:
                m.name = s.target.group->label;
                m.color = s.target.group->tint;
                break;
            }
            if (s.remainder) {
                m.tapParent = s.remainder->parent ? ref(s.remainder->parent) : -1;
                m.tapGroup = s.remainder->groupID;
                m.tapShown = s.remainder->shown;
                m.tapRest = s.remainder->rest;
            }
            if (showsSizeText(m)) m.sizeText = m_valueText(m.size);
            out.push_back(std::move(m));
        }
        return out;
    }

    std::vector<MapTopNode> top() const override {
        std::vector<MapTopNode> out;
        for (const N* n : m_top) out.push_back({ref(n), n->label(), double(n->size()), n->hasChildren()});
        return out;
    }

    QVariant nodeValue(int node) const override {
        if (node < 0 || size_t(node) >= m_nodes.size()) return {};
        return m_toValue ? m_toValue(*m_nodes[size_t(node)]) : QVariant();
    }

    QString valueText(double size) const override { return m_valueText(size); }

private:
    int ref(const N* n) const {
        const auto it = m_index.find(n);
        return it != m_index.end() ? it->second : -1;
    }

    std::vector<SpaceMapGroup<N>> m_groups;
    std::function<QColor(const N&)> m_color;
    std::function<QString(double)> m_valueText;
    std::function<QVariant(const N&)> m_toValue;
    std::vector<const N*> m_top;
    std::vector<const N*> m_nodes;
    std::unordered_map<const N*, int> m_index;
};

// `SpaceItem` trees read from QML values:
//   groups: [{ id, label, size, tint, items: [item...], rest: { count, size } }]
//   item:   { id, label, value, color, children: [item...], rest: { count, size } }
// A group without `size` gets the sum of its items' values. Items reach QML
// as { id, label, value, color, hasChildren }.
std::shared_ptr<SpaceMapSource> spaceItemSource(const QVariantList& groups, std::function<QString(double)> valueText);
SpaceItem spaceItemFromVariant(const QVariant& value);
QVariant spaceItemToVariant(const SpaceItem& item);

}  // namespace orvia::spacemap
