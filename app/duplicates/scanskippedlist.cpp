#include "scanskippedlist.h"

#include "awaiting.h"
#include "duplicatetexts.h"
#include "folderpaths.h"
#include "homefolder.h"
#include "pathkey.h"

namespace kelvaro::app {

ScanSkippedList::ScanSkippedList(std::int64_t expected, Fetch fetch, QObject* parent)
    : QAbstractListModel(parent), m_fetch(std::move(fetch)), m_total(std::max<std::int64_t>(0, expected)) {}

int ScanSkippedList::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(m_items.size());
}

QVariant ScanSkippedList::data(const QModelIndex& index, int role) const {
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid)) return {};
    const ScanSkip& s = m_items.at(index.row());
    switch (role) {
    case ReasonRole: return scanSkipReasonRaw(s.reason);
    case PathRole: return s.path;
    case DirRole: return s.dir;
    case ReasonTitleRole: return duptexts::skipReasonTitle(s.reason);
    case ExplanationRole: return duptexts::skipReasonExplanation(s.reason);
    case UnreadRole: return true;
    case Qt::DisplayRole:
    case ShownNameRole: return paths::lastComponent(shownPath(s.path));
    case FolderRole: return pathFromHome(paths::parentFolder(shownPath(s.path)), userHomeFolder());
    default: return {};
    }
}

QHash<int, QByteArray> ScanSkippedList::roleNames() const {
    return {{ReasonRole, "reason"},           {PathRole, "path"},     {DirRole, "dir"},
            {ReasonTitleRole, "reasonTitle"}, {ExplanationRole, "explanation"},
            {UnreadRole, "unread"},           {ShownNameRole, "shownName"}, {FolderRole, "folder"}};
}

QString ScanSkippedList::summary() const { return duptexts::skippedSummary(std::uint64_t(m_total)); }

void ScanSkippedList::setTotal(std::int64_t v) {
    if (m_total == v) return;
    m_total = v;
    emit totalChanged();
}

void ScanSkippedList::setLoading(bool v) {
    if (m_loading == v) return;
    m_loading = v;
    emit loadingChanged();
}

void ScanSkippedList::setFailure(const std::optional<QString>& v) {
    if (m_failure == v) return;
    m_failure = v;
    emit failureChanged();
}

void ScanSkippedList::setLoaded(bool v) {
    if (m_loaded == v) return;
    m_loaded = v;
    emit loadedChanged();
}

void ScanSkippedList::loadMore() {
    if (!hasMore() || m_loading || !m_fetch) return;
    setLoading(true);
    ScanSkippedQuery query;
    query.offset = m_items.size();
    query.limit = kPageSize;
    whenDone(m_fetch(query), this, [this](Outcome<ScanSkipped> answer) {
        if (!answer.ok()) {
            setFailure(answer.error);
            setLoading(false);
            return;
        }
        const ScanSkipped& page = *answer.value;
        if (!page.items.isEmpty()) {
            const int first = static_cast<int>(m_items.size());
            beginInsertRows({}, first, first + static_cast<int>(page.items.size()) - 1);
            m_items.append(page.items);
            endInsertRows();
        }
        // An empty page ends the paging whatever the total said.
        setTotal(page.items.isEmpty() ? m_items.size() : std::max<std::int64_t>(page.total, m_items.size()));
        setLoaded(true);
        setFailure(std::nullopt);
        setLoading(false);
        emit hasMoreChanged();
    });
}

}  // namespace kelvaro::app
