#include "spaceskippedsheet.h"

#include "diskspacetexts.h"
#include "folderpaths.h"
#include "homefolder.h"
#include "skippedtexts.h"
#include "spacetray.h"

namespace kelvaro::app {

SkippedEntry spaceSkippedEntry(const SpaceSkip& skip) {
    SkippedEntry e;
    e.reason = spaceSkipReasonRaw(skip.reason);
    e.path = skip.path;
    e.name = skip.name;
    e.node = skip.node;
    e.dir = skip.dir;
    e.reasonTitle = skippedtext::title(skip.reason);
    e.explanation = skippedtext::explanation(skip.reason);
    e.unread = skippedtext::unread(skip.reason);
    e.shownName = skippedtext::shownName(skip);
    e.folder = paths::homeForm(paths::parentFolder(skip.path), userHomeFolder());
    return e;
}

SpaceSkippedSheet::SpaceSkippedSheet(Counts counts, Fetch fetch, QObject* parent)
    : QObject(parent), m_counts(std::move(counts)), m_fetch(std::move(fetch)) {}

QString SpaceSkippedSheet::summary() const { return skippedtext::summary(m_counts()); }

QVariantList SpaceSkippedSheet::chips() const { return skippedtext::chips(m_counts()); }

void SpaceSkippedSheet::setList(SkippedList* list) {
    if (replaceShownList(this, m_list, list)) emit listChanged();
}

void SpaceSkippedSheet::open() {
    auto ask = [fetch = m_fetch](const SkippedQuery& query) {
        SpaceSkippedQuery q;
        if (query.reason) q.reason = spaceSkipReasonFromRaw(*query.reason);
        q.limit = query.limit;
        q.offset = query.offset;
        return fetch(q);
    };
    SkippedList::Texts texts;
    texts.explanation = &DiskSpaceTexts::skipExplanation;
    setList(new SkippedList(0, skippedPages<SpaceSkipped>(std::move(ask), spaceSkippedEntry), std::move(texts), this));
}

void SpaceSkippedSheet::openRow(int row) {
    const std::optional<SkippedEntry> entry = m_list ? m_list->at(row) : std::nullopt;
    if (!entry) return;
    SpaceSkip skip;
    skip.reason = spaceSkipReasonFromRaw(entry->reason).value_or(SpaceSkipReason::denied);
    skip.path = entry->path;
    skip.name = entry->name;
    skip.node = entry->node;
    skip.dir = entry->dir;
    close();
    emit rowOpened(skip);
}

}  // namespace kelvaro::app
