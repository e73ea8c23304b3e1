/*
 * Serves skipped entries as a paged list model: select clears the rows and bumps a generation,
 * loadMore asks the screen's fetch for the page after the rows held, and an answer is appended
 * only while its generation still matches.
 */
#include "skippedlist.h"

#include <algorithm>

namespace kelvaro::app {

SkippedList::SkippedList(std::int64_t expected, Fetch fetch, Texts texts, QObject* parent)
    : PagedList(expected, parent), m_fetch(std::move(fetch)), m_texts(std::move(texts)) {}

QVariant SkippedList::data(const QModelIndex& index, int role) const {
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid)) return {};
    const SkippedEntry& s = m_items.at(index.row());
    switch (role) {
    case ReasonRole: return s.reason;
    case PathRole: return s.path;
    case NameRole: return s.name;
    case NodeRole: return static_cast<double>(s.node);
    case DirRole: return s.dir;
    case ReasonTitleRole: return s.reasonTitle;
    case ExplanationRole: return s.explanation;
    case UnreadRole: return s.unread;
    // DisplayRole falls through to the shown name, so plain views show the same text as shownName.
    case Qt::DisplayRole:
    case ShownNameRole: return s.shownName;
    case FolderRole: return s.folder;
    default: return {};
    }
}

QHash<int, QByteArray> SkippedList::roleNames() const {
    return {{ReasonRole, "reason"},
            {PathRole, "path"},
            {NameRole, "name"},
            {NodeRole, "node"},
            {DirRole, "dir"},
            {ReasonTitleRole, "reasonTitle"},
            {ExplanationRole, "explanation"},
            {UnreadRole, "unread"},
            {ShownNameRole, "shownName"},
            {FolderRole, "folder"}};
}

std::optional<SkippedEntry> SkippedList::at(int row) const {
    if (row < 0 || row >= m_items.size()) return std::nullopt;
    return m_items.at(row);
}

QString SkippedList::reasonExplanation() const {
    return m_reason && m_texts.explanation ? m_texts.explanation(*m_reason) : QString();
}

QString SkippedList::summary() const { return m_texts.summary ? m_texts.summary(total()) : QString(); }

void SkippedList::loadMore() {
    if (!m_fetch || !startPage()) return;
    // Captured so that an answer arriving after select has moved on is dropped, not appended to
    // the new rows.
    const int generation = m_generation;
    SkippedQuery query;
    query.reason = m_reason;
    // The offset is the number of rows held; e.g. after two full pages the next query starts at
    // 400.
    query.offset = m_items.size();
    query.limit = kPageSize;
    m_fetch(query, this, [this, generation](Outcome<SkippedPage> answer) {
        if (generation != m_generation) return;
        if (!answer.ok()) {
            failPage(answer.error);
            return;
        }
        const SkippedPage& page = *answer.value;
        // Paging's total never drops below the rows held: 250 rows against a reported total of 240
        // finish with 250.
        appendRows(m_items, page.items);
        // An empty page ends the paging whatever the total said.
        finishPage(page.items.isEmpty() ? m_items.size() : std::max<std::int64_t>(page.total, m_items.size()));
    });
}

void SkippedList::select(const std::optional<QString>& reason) {
    ++m_generation;
    if (m_reason != reason) {
        m_reason = reason;
        emit reasonChanged();
    }
    // Rows are cleared before loading because loadMore takes its offset from the rows held.
    clearRows(m_items);
    restart();
    loadMore();
}

// An empty string means no reason filter.
void SkippedList::selectRaw(const QString& raw) { select(raw.isEmpty() ? std::nullopt : std::optional<QString>(raw)); }

}  // namespace kelvaro::app
