// A list model whose rows are read from their owner's state on demand: the
// owner says how many rows there are and what each role of a row holds, and
// replaces its rows through the model, and tells it when some roles changed.
#pragma once

#include <QAbstractListModel>
#include <QByteArray>
#include <QHash>
#include <QList>
#include <QtQmlIntegration/qqmlintegration.h>

#include <functional>
#include <initializer_list>
#include <utility>

namespace kelvaro::app {

class ValueListModel : public QAbstractListModel {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(int count READ count NOTIFY countChanged FINAL)

public:
    using Counter = std::function<int()>;
    using Reader = std::function<QVariant(int row, int role)>;

    // `roleNames` maps each role the owner's reader answers to its name;
    // owners build it with `namedRoles` from their own role enumeration.
    ValueListModel(QHash<int, QByteArray> roleNames, Counter counter, Reader reader, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override { return m_roleNames; }
    int count() const { return m_count; }

    // The role number of a role name, or -1.
    int role(const QByteArray& name) const;

    // Replaces the owner's rows: `change` runs between the begin and the end
    // of a reset, so no view ever reads the new rows with the old count (or
    // the old rows with the new one). A reset, always.
    void replace(const std::function<void()>& change);
    // The values of these roles may have changed in every row.
    void refreshRoles(const QList<int>& roles);

signals:
    void countChanged();

private:
    QHash<int, QByteArray> m_roleNames;
    Counter m_counter;
    Reader m_reader;
    int m_count = 0;
};

// A role table from an enumeration of roles and their names.
template <typename Role>
QHash<int, QByteArray> namedRoles(std::initializer_list<std::pair<Role, const char*>> roles) {
    QHash<int, QByteArray> names;
    for (const auto& [role, name] : roles) names.insert(int(role), QByteArray(name));
    return names;
}

}  // namespace kelvaro::app
