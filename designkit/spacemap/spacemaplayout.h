// `SpaceMapLayout`: turns groups of nodes into shapes in drawing order,
// as nested packed bubbles or a squarified treemap, with the per-level cap
// and "N more" remainder pieces; then hit tests a point, turns a click into
// an action and hands the action to the host. Pure: the same input always
// gives the same shapes.
#pragma once

#include "spacemapmodel.h"
#include "spacepacking.h"

#include <QLocale>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>

namespace orvia::spacemap {

using RestLabel = std::function<QString(const SpaceRemainder&)>;

// "1,284 more": the count with the locale's grouping.
QString defaultRestLabel(const SpaceRemainder& rest);

namespace detail {

// Used wherever a size feeds a square root or a sum, so one bad node cannot turn a radius or a
// remainder size into NaN.
inline double clampSize(double s) {
    return s > 0 ? s : 0.0;  // negative and NaN count as 0
}

inline qint64 saturatingAdd(qint64 a, qint64 b) {
    qint64 out = 0;
    // The GCC/Clang builtin reports overflow and stores the wrapped sum; on overflow the result
    // saturates toward the sign of b, so max plus 5 stays at max.
    if (__builtin_add_overflow(a, b, &out))
        return b > 0 ? std::numeric_limits<qint64>::max() : std::numeric_limits<qint64>::min();
    return out;
}

// Holds one layout call's options and remainder labeller. pieces caps a level into node pieces
// plus at most one remainder piece; bubbles and treemap place the top level and recurse through
// nestBubbles or placeTiles and nestTreemap. All of them append to one output vector in drawing
// order.
template <SpaceMapNode N>
class Builder {
public:
    // A level's entry before placement: a node or an "N more" piece, its raw size, and the tap a
    // remainder piece carries.
    struct Piece {
        SpaceMapTarget<N> target;
        double size = 0;
        std::optional<SpaceMapRemainderTap<N>> remainder;
    };

    // The options are held by value, so the caller's options object need not outlive construction.
    Builder(const SpaceMapOptions& options, RestLabel restLabel)
        : m_options(options), m_restLabel(std::move(restLabel)) {}

    std::vector<Piece> pieces(const std::vector<const N*>& items, std::optional<SpaceRemainder> rest, const N* parent,
                              const QString& groupID) const {
        // Folded items are added to any remainder the caller already reported for this level, so
        // one piece stands for both.
        SpaceRemainder hidden = rest.value_or(SpaceRemainder{});
        // A negative maxItemsPerLevel counts as 0, which folds every item into the remainder.
        const size_t cap = size_t(std::max(m_options.maxItemsPerLevel, 0));
        std::vector<const N*> kept = items;
        // Below the cap the items keep the caller's order; only an over-full level is re-sorted.
        if (kept.size() > cap) {
            // NaN would break the strict ordering the sort needs, so it ranks as 0.
            auto key = [](const N* n) {
                const double s = double(n->size());
                return std::isnan(s) ? 0.0 : s;
            };
            // Stable sort keeps equal sizes in input order. With 405 items and a cap of 400, the 5
            // smallest land past the cut.
            std::stable_sort(kept.begin(), kept.end(), [&](const N* a, const N* b) { return key(a) > key(b); });
            double cutSize = 0;
            // Only positive sizes add to the hidden size; negative and NaN tail items add to the
            // count alone.
            for (size_t i = cap; i < kept.size(); ++i) cutSize += clampSize(double(kept[i]->size()));
            // Clamping before the conversion keeps a size_t count beyond qint64's range from
            // turning negative.
            const qint64 cut = qint64(std::min<size_t>(kept.size() - cap, size_t(std::numeric_limits<qint64>::max())));
            // A count already at the top of the range stays there.
            hidden.count = saturatingAdd(hidden.count, cut);
            hidden.size += cutSize;
            kept.resize(cap);
        }
        std::vector<Piece> out;
        out.reserve(kept.size() + 1);
        for (const N* n : kept) {
            Piece p;
            p.target.kind = TargetKind::Node;
            p.target.node = n;
            p.size = double(n->size());
            out.push_back(std::move(p));
        }
        // Hidden items with no size, such as five cut items of size 0, make no remainder piece
        // even though their count is raised.
        if (hidden.count >= 1 && hidden.size > 0) {
            Piece p;
            p.target.kind = TargetKind::Rest;
            // Without a labeller the remainder piece has an empty caption.
            p.target.label = m_restLabel ? m_restLabel(hidden) : QString();
            p.target.rest = hidden;
            p.size = hidden.size;
            // shown is the number of node pieces kept at this level, so the host can start paging
            // the hidden items at that rank.
            p.remainder = SpaceMapRemainderTap<N>{parent, groupID, qint64(kept.size()), hidden};
            out.push_back(std::move(p));
        }
        return out;
    }

    // An upper bound of the shapes a layout can make (each level capped at
    // the items per level plus its remainder, down to the deepest level),
    // itself capped so that a huge tree does not reserve for shapes too
    // small to be made.
    size_t shapeEstimate(const std::vector<const SpaceMapGroup<N>*>& groups) const {
        // 1 << 17 is 131072 shapes, the most ever reserved.
        constexpr size_t most = size_t(1) << 17;
        // The extra 1 allows for each level's remainder piece.
        const size_t cap = size_t(std::max(m_options.maxItemsPerLevel, 0)) + 1;
        size_t count = groups.size();
        std::vector<std::pair<const N*, int>> stack;
        for (const auto* g : groups)
            for (const N* n : g->items) stack.push_back({n, 1});
        // The walk stops once the count reaches the ceiling, so huge trees are never fully
        // traversed here.
        while (!stack.empty() && count < most) {
            const auto [node, depth] = stack.back();
            stack.pop_back();
            ++count;
            // Nodes deeper than maxDepth still count themselves but not their children, matching
            // the depth checks in nestBubbles and nestTreemap.
            if (depth > m_options.maxDepth) continue;
            size_t kids = 0;
            for (const N& c : node->children()) {
                if (++kids > cap) break;
                stack.push_back({&c, depth + 1});
            }
            // A node whose children run past the cap gets one extra shape for its remainder piece.
            count += kids > cap ? 1 : 0;
        }
        return std::min(count, most);
    }

    // A group's top level has no parent node, so its remainder tap carries nullptr as its parent.
    std::vector<Piece> groupPieces(const SpaceMapGroup<N>& g) const { return pieces(g.items, g.rest, nullptr, g.id); }

    std::vector<Piece> childPieces(const N& node, const QString& groupID) const {
        std::vector<const N*> kids;
        for (const N& c : node.children()) kids.push_back(&c);
        // A node without children gets no pieces, and its rest() is ignored here.
        if (kids.empty()) return {};
        return pieces(kids, node.rest(), &node, groupID);
    }

    // Areas track sizes, because a piece's radius is the square root of its size. Each group is
    // packed on its own, then the packed groups are packed against each other and scaled to fit
    // the map.
    std::vector<SpaceMapShape<N>> bubbles(const std::vector<const SpaceMapGroup<N>*>& groups, Size size) {
        struct Cluster {
            const SpaceMapGroup<N>* group;
            std::vector<Piece> pieces;
            std::vector<Circle> circles;
            double radius;
        };
        std::vector<std::vector<Piece>> all;
        double largest = 0;
        for (const auto* g : groups) {
            all.push_back(groupPieces(*g));
            for (const Piece& p : all.back()) largest = std::max(largest, std::sqrt(clampSize(p.size)));
        }
        // Every piece is at least 1.5% of the largest radius, so zero-sized pieces stay visible.
        // With a largest size of 10000 the radius is 100 and the floor is 1.5. The 1e-9 keeps
        // radii positive when every size is 0.
        const double floor = std::max(0.015 * largest, 1e-9);
        std::vector<Cluster> clusters;
        for (size_t gi = 0; gi < groups.size(); ++gi) {
            // Groups left with no pieces get no cluster, and so no shell.
            if (all[gi].empty()) continue;
            std::vector<double> radii;
            for (const Piece& p : all[gi]) radii.push_back(std::max(floor, std::sqrt(clampSize(p.size))));
            Packing packing = pack(radii);
            clusters.push_back({groups[gi], std::move(all[gi]), std::move(packing.circles), packing.radius});
        }
        std::vector<SpaceMapShape<N>> out;
        if (clusters.empty()) return out;
        // Shapes are large: growing the list by doubling moved each one about
        // twice and cost more than the packing on big trees.
        out.reserve(shapeEstimate(groups));
        const bool many = clusters.size() > 1;
        // Each cluster's radius grows by 15% of the largest piece radius, which keeps neighbouring
        // groups apart. The shell below is drawn halfway into that gap.
        const double spacing = many ? 0.15 * largest : 0.0;
        std::vector<double> clusterRadii;
        for (const Cluster& c : clusters) clusterRadii.push_back(c.radius + spacing);
        const Packing placed = pack(clusterRadii);
        double minX = std::numeric_limits<double>::infinity(), maxX = -minX, minY = minX, maxY = -minX;
        for (const Circle& c : placed.circles) {
            minX = std::min(minX, c.x - c.r);
            maxX = std::max(maxX, c.x + c.r);
            minY = std::min(minY, c.y - c.r);
            maxY = std::max(maxY, c.y + c.r);
        }
        const double margin = many ? 48 : 16;
        // One scale fits the packing's bounding box inside the map less the margin, using
        // whichever axis is tighter. The 1e-9 guards a zero extent.
        const double s = std::min((size.width - margin) / std::max(maxX - minX, 1e-9),
                                  (size.height - margin) / std::max(maxY - minY, 1e-9));
        const double ox = size.width / 2 - s * (minX + maxX) / 2;
        // With several groups the picture is shifted 6 points down.
        const double oy = size.height / 2 - s * (minY + maxY) / 2 + (many ? 6 : 0);
        for (size_t ci = 0; ci < clusters.size(); ++ci) {
            const Cluster& cl = clusters[ci];
            const double X = ox + s * placed.circles[ci].x;
            const double Y = oy + s * placed.circles[ci].y;
            if (many) {
                SpaceMapShape<N> shell;
                shell.target.kind = TargetKind::Group;
                shell.target.group = cl.group;
                shell.geometry = Geometry::circle({X, Y}, s * (cl.radius + spacing / 2));
                out.push_back(std::move(shell));
            }
            for (size_t pi = 0; pi < cl.pieces.size(); ++pi) {
                const Piece& piece = cl.pieces[pi];
                const Circle& c = cl.circles[pi];
                SpaceMapShape<N> shape;
                shape.target = piece.target;
                const Point centre{X + s * c.x, Y + s * c.y};
                // Shrinking by 1 point leaves a gap between touching circles, and every circle
                // keeps a radius of at least 1.
                const double r = std::max(s * c.r - 1, 1.0);
                shape.geometry = Geometry::circle(centre, r);
                shape.remainder = piece.remainder;
                const size_t at = out.size();
                out.push_back(std::move(shape));
                // The shape is reached again by index because nestBubbles appends to out, which
                // can reallocate and leave a reference dangling.
                if (piece.target.kind == TargetKind::Node && piece.target.node->hasChildren())
                    out[at].holdsNested = nestBubbles(*piece.target.node, centre, r, 1, cl.group->id, out);
            }
        }
        return out;
    }

    bool nestBubbles(const N& node, Point centre, double r, int depth, const QString& groupID,
                     std::vector<SpaceMapShape<N>>& out) {
        // The depth limit is checked before any children are read, so deeper subtrees cost
        // nothing.
        if (depth > m_options.maxDepth) return false;
        const std::vector<Piece> kids = childPieces(node, groupID);
        if (kids.empty() || r < m_options.nestMinRadius) return false;
        const double nodeSize = double(node.size());
        // A parent whose size is zero, negative or NaN gives no scale for its children, so it
        // stays a plain circle.
        if (!(nodeSize > 0)) return false;
        double largest = 0;
        for (const Piece& p : kids) largest = std::max(largest, std::sqrt(clampSize(p.size)));
        // The floor here is 4% of the largest child radius, coarser than the 1.5% used at the top
        // level.
        const double floor = std::max(0.04 * largest, 1e-9);
        std::vector<double> radii;
        for (const Piece& p : kids) radii.push_back(std::max(floor, std::sqrt(clampSize(p.size))));
        const Packing packing = pack(radii);
        // The first term keeps the packed children within nestFill of the parent's radius. The
        // second keeps a child's area in the same ratio to the parent's as its size. With r 100, a
        // packing radius of 150 and nodeSize 10000, the terms are 0.56 and 1, so k is 0.56.
        const double k = std::min(r * m_options.nestFill / std::max(packing.radius, 1e-9), r / std::sqrt(nodeSize));
        // Circles with a radius of at least 70 shift their children down by 6% of r, which is 6
        // points at r 100. Smaller circles do not shift them.
        const double band = r >= 70 ? 0.06 * r : 0.0;
        for (size_t i = 0; i < kids.size(); ++i) {
            const Circle& c = packing.circles[i];
            SpaceMapShape<N> shape;
            shape.target = kids[i].target;
            const Point at{centre.x + k * c.x, centre.y + band + k * c.y};
            // Children shrink by half a point for a gap, with a radius of at least 0.5.
            const double radius = std::max(k * c.r - 0.5, 0.5);
            shape.geometry = Geometry::circle(at, radius);
            shape.depth = depth;
            shape.remainder = kids[i].remainder;
            const size_t index = out.size();
            out.push_back(std::move(shape));
            if (kids[i].target.kind == TargetKind::Node && kids[i].target.node->hasChildren())
                out[index].holdsNested = nestBubbles(*kids[i].target.node, at, radius, depth + 1, groupID, out);
        }
        return true;
    }

    std::vector<SpaceMapShape<N>> treemap(const std::vector<const SpaceMapGroup<N>*>& groups, Size size) {
        std::vector<SpaceMapShape<N>> out;
        // A 2-point border is kept on every side of the map.
        const Rect bounds = Rect(0, 0, size.width, size.height).insetBy(2, 2);
        std::vector<Rect> groupRects;
        const bool many = groups.size() > 1;
        // A single group takes the whole map and draws no shell. Several groups share it in
        // proportion to each group's own size total, not its pieces.
        if (!many) {
            groupRects.push_back(bounds);
        } else {
            std::vector<double> sizes;
            for (const auto* g : groups) sizes.push_back(g->size);
            groupRects = squarify(sizes, bounds);
        }
        for (size_t gi = 0; gi < groups.size(); ++gi) {
            const SpaceMapGroup<N>& g = *groups[gi];
            const Rect G = groupRects[gi];
            // The negated comparisons also skip rectangles with NaN sides.
            if (G.isNull() || !(G.width() > 2) || !(G.height() > 2)) continue;
            Rect inner = G;
            if (many) {
                SpaceMapShape<N> shell;
                shell.target.kind = TargetKind::Group;
                shell.target.group = &g;
                shell.geometry = Geometry::rectangle(G);
                out.push_back(std::move(shell));
                // Groups larger than 60 by 40 reserve an 18-point top band for the caption
                // placeShellCaptions draws there. Smaller groups reserve none.
                const double band = (G.height() > 40 && G.width() > 60) ? 18 : 0;
                inner = Rect(G.x() + 2, G.y() + band + 2, std::max(G.width() - 4, 0.0),
                             std::max(G.height() - band - 4, 0.0));
            }
            placeTiles(groupPieces(g), inner, 0, g.id, out);
        }
        return out;
    }

    void placeTiles(const std::vector<Piece>& pieces, const Rect& inner, int depth, const QString& groupID,
                    std::vector<SpaceMapShape<N>>& out) {
        std::vector<double> sizes;
        for (const Piece& p : pieces) sizes.push_back(p.size);
        const std::vector<Rect> rects = squarify(sizes, inner);
        for (size_t i = 0; i < pieces.size(); ++i) {
            const Rect& T = rects[i];
            // Tiles under 1 point on either side are skipped, along with their subtrees.
            if (!(T.width() >= 1) || !(T.height() >= 1)) continue;
            SpaceMapShape<N> shape;
            shape.target = pieces[i].target;
            // The 1-point inset is the gutter between tiles. Nesting starts from the inset
            // rectangle.
            shape.geometry = Geometry::rectangle(T.insetBy(1, 1));
            shape.depth = depth;
            shape.remainder = pieces[i].remainder;
            const size_t index = out.size();
            out.push_back(std::move(shape));
            if (pieces[i].target.kind == TargetKind::Node && pieces[i].target.node->hasChildren())
                out[index].holdsNested = nestTreemap(*pieces[i].target.node, out[index].geometry.rect, depth + 1,
                                                     groupID, out);
        }
    }

    // tile may refer into out, so it is read only before placeTiles appends, since appending can
    // move that element.
    bool nestTreemap(const N& node, const Rect& tile, int depth, const QString& groupID,
                     std::vector<SpaceMapShape<N>>& out) {
        if (depth > m_options.maxDepth) return false;
        const std::vector<Piece> kids = childPieces(node, groupID);
        // Only tiles at least 60 by 50 show children, which leaves room for the header and for
        // tiles of their own.
        if (kids.empty() || tile.isNull() || !(tile.width() >= 60) || !(tile.height() >= 50)) return false;
        // The 17-point top strip is left as a header, with 3 points on the other sides. A 100 by
        // 80 tile gives a 94 by 60 inner area.
        const Rect inner(tile.x() + 3, tile.y() + 17, tile.width() - 6, tile.height() - 20);
        placeTiles(kids, inner, depth, groupID, out);
        return true;
    }

private:
    SpaceMapOptions m_options;
    RestLabel m_restLabel;
};

}  // namespace detail

// Lays out the groups in a map of `size` points, in drawing order: group by
// group, a shell first (with more than one group), then each piece followed
// at once by its nested subtree.
template <SpaceMapNode N>
std::vector<SpaceMapShape<N>> layout(const std::vector<SpaceMapGroup<N>>& groups, SpaceMapStyle style, Size size,
                                     const SpaceMapOptions& options = {}, RestLabel restLabel = defaultRestLabel) {
    // A group with no size and no items is dropped. One with items but zero size is kept.
    std::vector<const SpaceMapGroup<N>*> kept;
    for (const auto& g : groups)
        if (g.size > 0 || !g.items.empty()) kept.push_back(&g);
    if (kept.empty() || !(size.width > 20) || !(size.height > 20)) return {};
    // Infinity passes the comparison above, so it is rejected here.
    if (!std::isfinite(size.width) || !std::isfinite(size.height)) return {};
    detail::Builder<N> builder(options, std::move(restLabel));
    return style == SpaceMapStyle::Treemap ? builder.treemap(kept, size) : builder.bubbles(kept, size);
}

// The index of the topmost shape (last drawn) that contains the point; group
// shells are never hit.
template <SpaceMapNode N>
std::optional<size_t> hitTest(Point p, const std::vector<SpaceMapShape<N>>& shapes) {
    // Searching back to front finds the last-drawn shape first. The i-- > 0 form also handles an
    // empty list.
    for (size_t i = shapes.size(); i-- > 0;) {
        if (shapes[i].isGroupShell()) continue;
        if (shapes[i].contains(p)) return i;
    }
    return std::nullopt;
}

// What a click at the point asks for: open a container, select a leaf,
// list a remainder's hidden items; nothing elsewhere.
template <SpaceMapNode N>
std::optional<SpaceMapAction<N>> action(Point p, const std::vector<SpaceMapShape<N>>& shapes) {
    const auto hit = hitTest(p, shapes);
    if (!hit) return std::nullopt;
    const SpaceMapShape<N>& s = shapes[*hit];
    switch (s.target.kind) {
    case TargetKind::Node:
        // A node target whose node is null gives no action instead of being dereferenced.
        if (!s.target.node) return std::nullopt;
        return SpaceMapAction<N>{
            s.target.node->hasChildren() ? SpaceMapAction<N>::Open : SpaceMapAction<N>::Select, s.target.node, {}};
    case TargetKind::Rest:
        // A remainder piece without a tap gives no action.
        if (!s.remainder) return std::nullopt;
        return SpaceMapAction<N>{SpaceMapAction<N>::OpenRemainder, nullptr, *s.remainder};
    case TargetKind::Group: return std::nullopt;
    }
    // Reached only by enum values outside the three kinds.
    return std::nullopt;
}

// Hands an action to the host: at most one callback, once. A remainder
// action does nothing without a remainder callback.
template <SpaceMapNode N>
void perform(const SpaceMapAction<N>& a, const std::function<void(const N&)>& onSelect,
             const std::function<void(const N&)>& onOpen,
             const std::function<void(const SpaceMapRemainderTap<N>&)>& onOpenRemainder = {}) {
    // A missing callback or a null node makes the action do nothing.
    switch (a.kind) {
    case SpaceMapAction<N>::Select:
        if (a.node && onSelect) onSelect(*a.node);
        break;
    case SpaceMapAction<N>::Open:
        if (a.node && onOpen) onOpen(*a.node);
        break;
    case SpaceMapAction<N>::OpenRemainder:
        if (onOpenRemainder) onOpenRemainder(a.tap);
        break;
    }
}

}  // namespace orvia::spacemap
