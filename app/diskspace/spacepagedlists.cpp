/*
 * A remainder list that starts empty and grows by pages from the caller's fetch. The loading and
 * exhausted flags keep loadMore from overlapping or needless fetches, and failure keeps the last
 * page's error until a later page succeeds.
 */
#include "spacepagedlists.h"

#include "awaiting.h"
#include "formatters.h"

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
    return orvia::byteCountText(m_bytes) + QStringLiteral(" in all · largest first · ") +
           orvia::groupedCount(static_cast<qint64>(nodes().size())) + QStringLiteral(" of ") +
           orvia::groupedCount(static_cast<qint64>(m_count)) + QStringLiteral(" loaded");
}

void SpaceRemainderList::loadMore() {
    const std::int64_t loaded = nodes().size();
    // No fetch runs while one is in flight, after a short page has marked the end, once all count
    // items are loaded, or without a fetch function.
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
        // A page shorter than asked means the source has no more; asking for 100 and getting 40,
        // for example, marks the list exhausted even if count promised more.
        if (page.value->size() < size && !m_exhausted) {
            m_exhausted = true;
            emit exhaustedChanged();
        }
        setLoading(false);
    });
}

}  // namespace kelvaro::app
