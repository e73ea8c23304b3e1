#include "spacetray.h"

#include "folderpaths.h"
#include "pathkey.h"

#include <QSet>

namespace kelvaro::app {

bool SpaceTray::contains(const SpaceNode& node) const {
    for (const SpaceNode& item : items) {
        if (item.path == node.path) return true;
    }
    return false;
}

std::optional<SpaceNode> SpaceTray::coveringFolder(const SpaceNode& node) const {
    for (const SpaceNode& item : items) {
        if (item.kind == SpaceNodeKind::dir && paths::isInside(pathBytes(node.path), pathBytes(item.path))) return item;
    }
    return std::nullopt;
}

void SpaceTray::add(const SpaceNode& node) {
    if (node.kind == SpaceNodeKind::all || !node.id || node.isProtected || node.root) return;
    if (contains(node) || coveringFolder(node)) return;
    if (node.kind == SpaceNodeKind::dir) {
        items.removeIf(
            [&](const SpaceNode& item) { return paths::isInside(pathBytes(item.path), pathBytes(node.path)); });
    }
    items.append(node);
}

void SpaceTray::remove(const SpaceNode& node) {
    items.removeIf([&](const SpaceNode& item) { return item.path == node.path; });
}

void SpaceTray::removePaths(const QList<SpaceNode>& nodes) {
    if (nodes.isEmpty()) return;
    QSet<QString> paths;
    for (const SpaceNode& n : nodes) paths.insert(n.path);
    items.removeIf([&](const SpaceNode& item) { return paths.contains(item.path); });
}

}  // namespace kelvaro::app
