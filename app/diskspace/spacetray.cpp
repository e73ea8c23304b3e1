#include "spacetray.h"

#include "pathkey.h"

#include <QSet>
#include <QTextBoundaryFinder>

namespace kelvaro::app {

bool hasUtf8Prefix(const QString& text, const QString& prefix) { return pathBytes(text).startsWith(pathBytes(prefix)); }

QString droppingLast(const QString& text, qsizetype n) {
    if (n <= 0) return text;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    finder.toEnd();
    qsizetype end = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const qsizetype previous = finder.toPreviousBoundary();
        if (previous <= 0) return QString();
        end = previous;
    }
    return text.left(end);
}

std::optional<QString> parentPath(const QString& path) {
    if (path.size() < 2 || !path.startsWith(u'/')) return std::nullopt;
    const qsizetype slash = path.lastIndexOf(u'/');
    if (slash == 0) return QStringLiteral("/");
    return path.left(slash);
}

QString folderPrefix(const QString& folderPath) {
    if (folderPath == QLatin1String("/")) return folderPath;
    QString p = folderPath;
    if (p.endsWith(u'/')) p.chop(1);
    return p + u'/';
}

bool liesInside(const QString& path, const QString& folderPath) {
    const QByteArray p = pathBytes(path);
    const QByteArray prefix = pathBytes(folderPrefix(folderPath));
    return p.size() > prefix.size() && p.startsWith(prefix);
}

bool SpaceTray::contains(const SpaceNode& node) const {
    for (const SpaceNode& item : items) {
        if (item.path == node.path) return true;
    }
    return false;
}

std::optional<SpaceNode> SpaceTray::coveringFolder(const SpaceNode& node) const {
    for (const SpaceNode& item : items) {
        if (item.kind == SpaceNodeKind::dir && liesInside(node.path, item.path)) return item;
    }
    return std::nullopt;
}

void SpaceTray::add(const SpaceNode& node) {
    if (node.kind == SpaceNodeKind::all || !node.id || node.isProtected || node.root) return;
    if (contains(node) || coveringFolder(node)) return;
    if (node.kind == SpaceNodeKind::dir) {
        items.removeIf([&](const SpaceNode& item) { return liesInside(item.path, node.path); });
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
