// The entries a duplicate scan left out, as the sheet lists them: loaded a
// page at a time on demand and appended, each with the reason's title and
// explanation, its name and the folder holding it.
#pragma once

#include "scanskipped.h"

#include <QAbstractListModel>
#include <QFuture>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <optional>

namespace kelvaro::app {

class ScanSkippedList : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the duplicate scan model")
    Q_PROPERTY(double total READ totalValue NOTIFY totalChanged FINAL)
    // "3 items could not be read. They are not in the duplicate results."
    Q_PROPERTY(QString summary READ summary NOTIFY totalChanged FINAL)
    Q_PROPERTY(bool loading READ loading NOTIFY loadingChanged FINAL)
    Q_PROPERTY(QString failure READ failureText NOTIFY failureChanged FINAL)
    Q_PROPERTY(bool loaded READ loaded NOTIFY loadedChanged FINAL)
    Q_PROPERTY(bool hasMore READ hasMore NOTIFY hasMoreChanged FINAL)
    Q_PROPERTY(int count READ countValue NOTIFY hasMoreChanged FINAL)
public:
    using Fetch = std::function<QFuture<ScanSkipped>(const ScanSkippedQuery&)>;
    static constexpr int kPageSize = 200;
    enum Role {
        ReasonRole = Qt::UserRole + 1,
        PathRole,
        DirRole,
        ReasonTitleRole,
        ExplanationRole,
        UnreadRole,  // always true: every entry listed could not be read
        ShownNameRole,
        FolderRole,
    };

    // `expected`: the count the overview gives, shown until the first page
    // tells the list's own total.
    ScanSkippedList(std::int64_t expected, Fetch fetch, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    const QList<ScanSkip>& items() const { return m_items; }
    std::int64_t total() const { return m_total; }
    bool loading() const { return m_loading; }
    std::optional<QString> failure() const { return m_failure; }
    bool loaded() const { return m_loaded; }
    bool hasMore() const { return !m_loaded || m_items.size() < m_total; }
    QString summary() const;

    // Fetches the next page when one is due (also after a failure).
    Q_INVOKABLE void loadMore();

signals:
    void totalChanged();
    void loadingChanged();
    void failureChanged();
    void loadedChanged();
    void hasMoreChanged();

private:
    double totalValue() const { return static_cast<double>(m_total); }
    int countValue() const { return static_cast<int>(m_items.size()); }
    QString failureText() const { return m_failure.value_or(QString()); }
    void setTotal(std::int64_t v);
    void setLoading(bool v);
    void setFailure(const std::optional<QString>& v);
    void setLoaded(bool v);

    Fetch m_fetch;
    QList<ScanSkip> m_items;
    std::int64_t m_total = 0;
    bool m_loading = false;
    std::optional<QString> m_failure;
    bool m_loaded = false;
};

}  // namespace kelvaro::app
