// A list of disk-space nodes for the views: the largest lists, suggestion
// items, the tray, and the base of the remainder list.
#pragma once

#include "spacetypes.h"

#include <QAbstractListModel>
#include <algorithm>
#include <QtQmlIntegration/qqmlintegration.h>

namespace kelvaro::app {

class SpaceNodeList : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the disk-space model")
    Q_PROPERTY(int count READ rowCountValue NOTIFY countChanged FINAL)
    // The first row's bytes, at least 1: what fills a row's size bar.
    Q_PROPERTY(double scale READ scale NOTIFY nodesChanged FINAL)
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
    double scale() const { return m_nodes.isEmpty() ? 1.0 : std::max(1.0, static_cast<double>(m_nodes.front().bytes)); }

signals:
    void countChanged();
    // The rows were replaced or added to.
    void nodesChanged();

private:
    int rowCountValue() const { return static_cast<int>(m_nodes.size()); }
    QList<SpaceNode> m_nodes;
};

}  // namespace kelvaro::app
