/*
 * Serves the disk-space breakdown's list titles and type legend, asking the scope callback given
 * at construction afresh on every read. Both largest lists are children of this object; the
 * largest-files type is kept here and toggled by legend clicks.
 */
#include "breakdown.h"

#include "pathkey.h"

namespace kelvaro::app {

Breakdown::Breakdown(std::function<Scope()> scope, QObject* parent)
    : QObject(parent),
      m_scope(std::move(scope)),
      m_largestFiles(new SpaceNodeList(this)),
      m_largestFolders(new SpaceNodeList(this)) {
    // Only the files list's count feeds largestChanged, since the files title shows that count.
    connect(m_largestFiles, &SpaceNodeList::countChanged, this, &Breakdown::largestChanged);
}

void Breakdown::setLargestType(std::optional<SpaceType> type) {
    if (m_largestType == type) return;
    m_largestType = type;
    emit largestTypeChanged();
}

QString Breakdown::largestScope() const {
    const std::optional<SpaceNode> n = m_scope().levelNode;
    // "whole scan" when there is no level, the level is not a folder, or it is a scanned root.
    if (n && n->kind == SpaceNodeKind::dir && !n->root) return shownPath(n->name);
    return QStringLiteral("whole scan");
}

QString Breakdown::largestFilesTitle() const {
    return QStringLiteral("Top ") + QString::number(m_largestFiles->rowCount()) + QStringLiteral(" Files");
}

QList<TypeLegendRow> Breakdown::typeLegendRows() const {
    const Scope scope = m_scope();
    // With no folder open the whole scan's totals win when present; else the level's, or an empty
    // list.
    if (!scope.folderOpen && scope.scanTypes) return kelvaro::app::typeLegendRows(*scope.scanTypes);
    return scope.levelTypes ? kelvaro::app::typeLegendRows(*scope.levelTypes) : QList<TypeLegendRow>();
}

QString Breakdown::typeLegendScope() const {
    const Scope scope = m_scope();
    const bool whole = !scope.folderOpen || (scope.levelNode && scope.levelNode->kind == SpaceNodeKind::all);
    return whole ? QStringLiteral("whole scan") : QStringLiteral("this folder");
}

void Breakdown::toggleLegendType(const QString& raw) {
    const std::optional<SpaceType> type = spaceTypeFromRaw(raw);
    // Clicking the chosen type, or a raw name that yields no type, clears the filter.
    setLargestType(!type || type == m_largestType ? std::nullopt : type);
}

}  // namespace kelvaro::app
