// A list of disk-space nodes for the views: the largest lists, suggestion
// items, the tray, and the base of the remainder list.
#pragma once

#include "spacetypes.h"

#include <QAbstractListModel>
#include <QtQml/qqmlregistration.h>

namespace kelvaro::app {

class SpaceNodeList : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the disk-space model")
    Q_PROPERTY(int count READ rowCountValue NOTIFY countChanged FINAL)
public:
    enum Role {
        NodeRole = Qt::UserRole + 1,
        KeyRole,
        NameRole,
        PathRole,
        BytesRole,
        KindRole,
        TypeRole,
        IsDirRole,
    };

    explicit SpaceNodeList(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    const QList<SpaceNode>& nodes() const { return m_nodes; }
    // Replaces the rows; nothing happens when they are equal.
    void setNodes(const QList<SpaceNode>& nodes);
    // Adds rows at the end.
    void append(const QList<SpaceNode>& nodes);
    Q_INVOKABLE kelvaro::app::SpaceNode at(int row) const;

signals:
    void countChanged();

private:
    int rowCountValue() const { return static_cast<int>(m_nodes.size()); }
    QList<SpaceNode> m_nodes;
};

}  // namespace kelvaro::app
