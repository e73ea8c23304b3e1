/*
 * Holds the paging state behind PagedList's properties; each setter emits its signal only when the
 * value changes, so views do not reread unchanged state.
 */
#include "pagedlist.h"

#include <algorithm>

namespace kelvaro::app {

PagedList::PagedList(std::int64_t total, QObject* parent)
    : QAbstractListModel(parent), m_total(std::max<std::int64_t>(0, total)) {}

// A flat list: any valid parent has no children.
int PagedList::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : static_cast<int>(m_rows); }

bool PagedList::startPage() {
    if (!hasMore() || m_loading) return false;
    setLoading(true);
    return true;
}

void PagedList::finishPage(std::int64_t total) {
    setTotal(total);
    setLoaded(true);
    setFailure(std::nullopt);
    setLoading(false);
    // Emitted every time because appendRows changes the row count without this signal, and the
    // count property shares it.
    emit hasMoreChanged();
}

void PagedList::failPage(const QString& text) {
    setFailure(text);
    setLoading(false);
}

void PagedList::restart() {
    setTotal(0);
    setLoaded(false);
    setLoading(false);
    setFailure(std::nullopt);
    // Rows are left alone here; with loaded false, hasMore is true again, so the next loadMore
    // fetches a first page.
    emit hasMoreChanged();
}

void PagedList::setTotal(std::int64_t v) {
    if (m_total == v) return;
    m_total = v;
    emit totalChanged();
}

void PagedList::setLoading(bool v) {
    if (m_loading == v) return;
    m_loading = v;
    emit loadingChanged();
}

void PagedList::setFailure(const std::optional<QString>& v) {
    if (m_failure == v) return;
    m_failure = v;
    emit failureChanged();
}

void PagedList::setLoaded(bool v) {
    if (m_loaded == v) return;
    m_loaded = v;
    emit loadedChanged();
}

}  // namespace kelvaro::app
