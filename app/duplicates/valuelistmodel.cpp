#include "valuelistmodel.h"

namespace kelvaro::app {

ValueListModel::ValueListModel(QHash<int, QByteArray> roleNames, Counter counter, Reader reader, QObject* parent)
    : QAbstractListModel(parent),
      m_roleNames(std::move(roleNames)),
      m_counter(std::move(counter)),
      m_reader(std::move(reader)) {}

int ValueListModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : m_count; }

QVariant ValueListModel::data(const QModelIndex& index, int role) const {
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid)) return {};
    if (!m_roleNames.contains(role)) return {};
    // A row the owner no longer has (its rows changed outside replace()):
    // nothing, rather than a read past the end of its list.
    if (index.row() >= m_counter()) return {};
    return m_reader(index.row(), role);
}

int ValueListModel::role(const QByteArray& name) const { return m_roleNames.key(name, -1); }

void ValueListModel::replace(const std::function<void()>& change) {
    beginResetModel();
    const int before = m_count;
    if (change) change();
    m_count = std::max(0, m_counter());
    endResetModel();
    if (before != m_count) emit countChanged();
}

void ValueListModel::refreshRoles(const QList<int>& roles) {
    if (m_count == 0) return;
    emit dataChanged(index(0), index(m_count - 1), roles);
}

}  // namespace kelvaro::app
