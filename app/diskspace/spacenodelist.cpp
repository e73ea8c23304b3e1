/*
 * A flat list model of SpaceNodes whose roles are read from the stored node on demand. setNodes
 * replaces every row with a model reset and append inserts at the end. Both emit nodesChanged, so
 * scale, taken from the first row's bytes, follows them; countChanged goes out only when the row
 * count can differ.
 */
#include "spacenodelist.h"

#include "pathkey.h"

namespace kelvaro::app {

SpaceNodeList::SpaceNodeList(QObject* parent) : QAbstractListModel(parent) {}

int SpaceNodeList::rowCount(const QModelIndex& parent) const {
    // A flat list has no children, so any valid parent has zero rows.
    return parent.isValid() ? 0 : static_cast<int>(m_nodes.size());
}

QVariant SpaceNodeList::data(const QModelIndex& index, int role) const {
    // Rejects indexes from another model or with a parent, and out-of-range rows, returning an
    // empty variant.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid)) return {};
    const SpaceNode& n = m_nodes.at(index.row());
    switch (role) {
    case NodeRole: return QVariant::fromValue(n);
    case KeyRole: return n.key();
    case Qt::DisplayRole: return shownPath(n.name);
    case NameRole: return n.name;
    case PathRole: return n.path;
    case BytesRole: return static_cast<double>(n.bytes);
    case KindRole: return n.kindRaw();
    case TypeRole: return n.typeRaw();
    case IsDirRole: return n.isDir();
    default: return {};
    }
}

QHash<int, QByteArray> SpaceNodeList::roleNames() const {
    return {{NodeRole, "node"},   {KeyRole, "key"},   {NameRole, "name"}, {PathRole, "path"},
            {BytesRole, "bytes"}, {KindRole, "kind"}, {TypeRole, "type"}, {IsDirRole, "isDir"}};
}

void SpaceNodeList::setNodes(const QList<SpaceNode>& nodes) {
    if (nodes == m_nodes) return;
    const bool sizeChanges = nodes.size() != m_nodes.size();
    beginResetModel();
    m_nodes = nodes;
    endResetModel();
    if (sizeChanges) emit countChanged();
    emit nodesChanged();
}

void SpaceNodeList::append(const QList<SpaceNode>& nodes) {
    if (nodes.isEmpty()) return;
    const int first = static_cast<int>(m_nodes.size());
    beginInsertRows({}, first, first + static_cast<int>(nodes.size()) - 1);
    m_nodes.append(nodes);
    endInsertRows();
    emit countChanged();
    emit nodesChanged();
}

// Rows out of range, negative ones included, return a default node instead of failing.
SpaceNode SpaceNodeList::at(int row) const { return row >= 0 && row < m_nodes.size() ? m_nodes.at(row) : SpaceNode(); }

}  // namespace kelvaro::app
