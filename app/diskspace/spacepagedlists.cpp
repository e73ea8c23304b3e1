#include "spacepagedlists.h"

#include "awaiting.h"
#include "diskspacetexts.h"
#include "formatters.h"
#include "skippedtexts.h"

#include <algorithm>

namespace kelvaro::app {

SpaceRemainderList::SpaceRemainderList(const QString& title, std::int64_t count, std::uint64_t bytes,
                                       std::int64_t start, Fetch fetch, QObject* parent)
    : SpaceNodeList(parent),
      m_title(title),
      m_count(count),
      m_bytes(bytes),
      m_start(start),
      m_fetch(std::move(fetch)) {}

void SpaceRemainderList::setLoading(bool v) {
    if (m_loading == v) return;
    m_loading = v;
    emit loadingChanged();
}

void SpaceRemainderList::setFailure(const std::optional<QString>& v) {
    if (m_failure == v) return;
    m_failure = v;
    emit failureChanged();
}

QString SpaceRemainderList::summary() const {
    return orvia::byteCountText(static_cast<qint64>(std::min<std::uint64_t>(m_bytes, INT64_MAX))) +
           QStringLiteral(" in all · largest first · ") + orvia::groupedCount(static_cast<qint64>(nodes().size())) +
           QStringLiteral(" of ") + orvia::groupedCount(static_cast<qint64>(m_count)) + QStringLiteral(" loaded");
}

void SpaceRemainderList::loadMore() {
    const std::int64_t loaded = nodes().size();
    if (m_exhausted || loaded >= m_count || m_loading || !m_fetch) return;
    setLoading(true);
    const std::int64_t size = std::min<std::int64_t>(m_count - loaded, 100);
    whenDone(m_fetch(m_start + loaded, size), this, [this, size](Outcome<QList<SpaceNode>> page) {
        if (!page.ok()) {
            setFailure(page.error);
            setLoading(false);
            return;
        }
        setFailure(std::nullopt);
        append(*page.value);
        if (page.value->size() < size && !m_exhausted) {
            m_exhausted = true;
            emit exhaustedChanged();
        }
        setLoading(false);
    });
}

SpaceSkippedList::SpaceSkippedList(std::optional<SpaceSkipReason> reason, Fetch fetch, QObject* parent)
    : PagedList(0, parent), m_reason(reason), m_fetch(std::move(fetch)) {}

QVariant SpaceSkippedList::data(const QModelIndex& index, int role) const {
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid)) return {};
    const SpaceSkip& s = m_items.at(index.row());
    switch (role) {
    case ReasonRole: return spaceSkipReasonRaw(s.reason);
    case PathRole: return s.path;
    case Qt::DisplayRole: return skippedtext::shownName(s);
    case NameRole: return s.name;
    case NodeRole: return static_cast<double>(s.node);
    case DirRole: return s.dir;
    case ReasonTitleRole: return skippedtext::title(s.reason);
    case ExplanationRole: return skippedtext::explanation(s.reason);
    case UnreadRole: return skippedtext::unread(s.reason);
    case ShownNameRole: return skippedtext::shownName(s);
    case FolderRole: return spacetext::homeRelative(parentPath(s.path).value_or(QString()), spacetext::homeFolder());
    default: return {};
    }
}

QHash<int, QByteArray> SpaceSkippedList::roleNames() const {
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

void SpaceSkippedList::loadMore() {
    if (!m_fetch || !startPage()) return;
    const int generation = m_generation;
    SpaceSkippedQuery query;
    query.reason = m_reason;
    query.limit = 200;
    query.offset = m_items.size();
    whenDone(m_fetch(query), this, [this, generation](Outcome<SpaceSkipped> page) {
        if (generation != m_generation) return;
        if (!page.ok()) {
            failPage(page.error);
            return;
        }
        appendRows(m_items, page.value->items);
        // An empty page ends the paging whatever the total said.
        finishPage(page.value->items.isEmpty() ? m_items.size() : page.value->total);
    });
}

void SpaceSkippedList::select(std::optional<SpaceSkipReason> reason) {
    ++m_generation;
    if (m_reason != reason) {
        m_reason = reason;
        emit reasonChanged();
    }
    clearRows(m_items);
    restart();
    loadMore();
}

void SpaceSkippedList::selectRaw(const QString& raw) { select(spaceSkipReasonFromRaw(raw)); }

}  // namespace kelvaro::app
