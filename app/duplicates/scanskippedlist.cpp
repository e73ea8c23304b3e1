#include "scanskippedlist.h"

#include "awaiting.h"
#include "duplicatetexts.h"
#include "folderpaths.h"
#include "homefolder.h"
#include "pathkey.h"

namespace kelvaro::app {

ScanSkippedList::ScanSkippedList(std::int64_t expected, Fetch fetch, QObject* parent)
    : PagedList(expected, parent), m_fetch(std::move(fetch)) {}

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
    case ShownNameRole: return shownPath(paths::lastComponent(s.path));
    case FolderRole: return shownPath(pathFromHome(paths::parentFolder(s.path), userHomeFolder()));
    default: return {};
    }
}

QHash<int, QByteArray> ScanSkippedList::roleNames() const {
    return {{ReasonRole, "reason"},
            {PathRole, "path"},
            {DirRole, "dir"},
            {ReasonTitleRole, "reasonTitle"},
            {ExplanationRole, "explanation"},
            {UnreadRole, "unread"},
            {ShownNameRole, "shownName"},
            {FolderRole, "folder"}};
}

QString ScanSkippedList::summary() const { return duptexts::skippedSummary(std::uint64_t(total())); }

void ScanSkippedList::loadMore() {
    if (!m_fetch || !startPage()) return;
    ScanSkippedQuery query;
    query.offset = m_items.size();
    query.limit = kPageSize;
    whenDone(m_fetch(query), this, [this](Outcome<ScanSkipped> answer) {
        if (!answer.ok()) {
            failPage(answer.error);
            return;
        }
        const ScanSkipped& page = *answer.value;
        appendRows(m_items, page.items);
        // An empty page ends the paging whatever the total said.
        finishPage(page.items.isEmpty() ? m_items.size() : std::max<std::int64_t>(page.total, m_items.size()));
    });
}

}  // namespace kelvaro::app
