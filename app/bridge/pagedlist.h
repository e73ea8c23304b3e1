// `PagedList`: the paging state and properties shared by the list models
// that load their rows a page at a time on demand and append them.
#pragma once

#include <QAbstractListModel>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQmlIntegration/qqmlintegration.h>

#include <cstdint>
#include <optional>

namespace kelvaro::app {

// A subclass owns its rows and its fetching: its `loadMore` asks
// `startPage`, fetches, then appends with `appendRows` and ends with
// `finishPage`, or ends with `failPage`. The rows change only through
// `appendRows` and `clearRows`, so the count and `hasMore` follow them.
class PagedList : public QAbstractListModel {
    Q_OBJECT
    QML_ANONYMOUS
    // The list's own total once a page has come; before that, the count the
    // list was made with (default 0).
    Q_PROPERTY(double total READ totalValue NOTIFY totalChanged FINAL)
    Q_PROPERTY(bool loading READ loading NOTIFY loadingChanged FINAL)
    // The last page's error text; "" when it came.
    Q_PROPERTY(QString failure READ failureText NOTIFY failureChanged FINAL)
    Q_PROPERTY(bool loaded READ loaded NOTIFY loadedChanged FINAL)
    Q_PROPERTY(bool hasMore READ hasMore NOTIFY hasMoreChanged FINAL)
    Q_PROPERTY(int count READ countValue NOTIFY hasMoreChanged FINAL)
public:
    int rowCount(const QModelIndex& parent = {}) const override;

    std::int64_t total() const { return m_total; }
    bool loading() const { return m_loading; }
    std::optional<QString> failure() const { return m_failure; }
    // Whether a page has come since the list was made or cleared.
    bool loaded() const { return m_loaded; }
    // Until a page has come, one is always due.
    bool hasMore() const { return !m_loaded || m_rows < m_total; }

signals:
    void totalChanged();
    void loadingChanged();
    void failureChanged();
    void loadedChanged();
    void hasMoreChanged();

protected:
    // `total`: the count shown until the first page tells the list's own
    // (negative counts as 0).
    explicit PagedList(std::int64_t total = 0, QObject* parent = nullptr);

    // Whether a page is due and none is on its way; when it is, the list is
    // loading from here on.
    bool startPage();
    // Appends a page's entries to `items` (the subclass's rows) as inserted
    // rows.
    template <class T>
    void appendRows(QList<T>& items, const QList<T>& page);
    // Removes every row of `items` in one reset.
    template <class T>
    void clearRows(QList<T>& items);
    // A page came (its entries appended): the total it settles on; loaded,
    // no failure, no longer loading.
    void finishPage(std::int64_t total);
    // A page failed: its text, no longer loading; the next `loadMore`
    // tries again.
    void failPage(const QString& text);
    // Back to the state before the first page: total 0, not loaded, not
    // loading, no failure (the rows cleared first with `clearRows`).
    void restart();

private:
    double totalValue() const { return static_cast<double>(m_total); }
    int countValue() const { return static_cast<int>(m_rows); }
    QString failureText() const { return m_failure.value_or(QString()); }
    void setTotal(std::int64_t v);
    void setLoading(bool v);
    void setFailure(const std::optional<QString>& v);
    void setLoaded(bool v);

    qsizetype m_rows = 0;
    std::int64_t m_total = 0;
    bool m_loading = false;
    std::optional<QString> m_failure;
    bool m_loaded = false;
};

template <class T>
void PagedList::appendRows(QList<T>& items, const QList<T>& page) {
    if (page.isEmpty()) return;
    const int first = static_cast<int>(items.size());
    beginInsertRows({}, first, first + static_cast<int>(page.size()) - 1);
    items.append(page);
    m_rows = items.size();
    endInsertRows();
}

template <class T>
void PagedList::clearRows(QList<T>& items) {
    beginResetModel();
    items.clear();
    m_rows = 0;
    endResetModel();
}

// Puts `next` in `slot`, owned by `owner` from now on, and answers whether
// that changed anything. The list it replaces goes once the event loop comes
// back, after the views showing it have let go of it.
template <class List>
bool replaceShownList(QObject* owner, QPointer<List>& slot, List* next) {
    if (slot == next) return false;
    List* old = slot;
    if (next) next->setParent(owner);
    slot = next;
    if (old) old->deleteLater();
    return true;
}

}  // namespace kelvaro::app
