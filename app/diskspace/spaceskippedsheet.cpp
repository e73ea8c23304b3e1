#include "spaceskippedsheet.h"

#include "skippedtexts.h"

namespace kelvaro::app {

SpaceSkippedSheet::SpaceSkippedSheet(Counts counts, SpaceSkippedList::Fetch fetch, QObject* parent)
    : QObject(parent), m_counts(std::move(counts)), m_fetch(std::move(fetch)) {}

QString SpaceSkippedSheet::summary() const { return skippedtext::summary(m_counts()); }

QVariantList SpaceSkippedSheet::chips() const { return skippedtext::chips(m_counts()); }

void SpaceSkippedSheet::setList(SpaceSkippedList* list) {
    if (replaceShownList(this, m_list, list)) emit listChanged();
}

void SpaceSkippedSheet::open() { setList(new SpaceSkippedList(std::nullopt, m_fetch, this)); }

void SpaceSkippedSheet::openRow(int row) {
    if (!m_list || row < 0 || row >= m_list->items().size()) return;
    const SpaceSkip skip = m_list->at(row);
    close();
    emit rowOpened(skip);
}

}  // namespace kelvaro::app
