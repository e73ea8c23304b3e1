// `ComponentIndexModel`: the rows of the component index, the catalogue's
// search applied to `query`, for a ListView sectioned by category title.
#pragma once

#include "componentspec.h"

#include <QAbstractListModel>
#include <QList>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace orvia {

class ComponentIndexModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    // The search text as typed. Default empty (every entry).
    Q_PROPERTY(QString query READ query WRITE setQuery NOTIFY queryChanged FINAL)
    // The number of entries of the whole catalogue, whatever the query.
    Q_PROPERTY(int totalCount READ totalCount CONSTANT FINAL)
    // "Search N components", N the whole catalogue's size.
    Q_PROPERTY(QString placeholderText READ placeholderText CONSTANT FINAL)

public:
    enum Role {
        SpecIdRole = Qt::UserRole + 1,
        NameRole,
        CategoryTitleRole,
        SummaryRole,
        CodeRole,
        PreviewHeightRole,
        PreviewDarkRole,
        PreviewRole,
        HasPreviewRole,
    };
    Q_ENUM(Role)

    explicit ComponentIndexModel(QObject* parent = nullptr);

    QString query() const { return m_query; }
    void setQuery(const QString& query);
    int totalCount() const { return m_totalCount; }
    QString placeholderText() const;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // The entries shown, in display order: by category, then join order.
    const QList<ComponentSpec>& rows() const { return m_rows; }

signals:
    void queryChanged();

private:
    void show(const QList<ComponentSpec>& next);

    QString m_query;
    // The whole index in display order, and the rows the query keeps of it.
    QList<ComponentSpec> m_all;
    QList<ComponentSpec> m_rows;
    int m_totalCount = 0;
};

}  // namespace orvia
