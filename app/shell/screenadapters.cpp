/*
 * Adapts the duplicate-scan and disk-space view models to the shell's ports. Each adapter builds
 * its model as a Qt child and relays the model's many change signals into the port's single
 * changed signal. On each read it copies the model's own structures into the port's fact types, so
 * the shell sees plain values instead of the models' types.
 */
#include "screenadapters.h"

namespace kelvaro::app {

DuplicatesAdapter::DuplicatesAdapter(QObject* parent)
    : DuplicatesPort(parent), m_model(new DuplicateScanViewModel(this)) {
    connect(m_model, &DuplicateScanViewModel::statusChanged, this, &DuplicatesPort::changed);
    connect(m_model, &DuplicateScanViewModel::overviewChanged, this, &DuplicatesPort::changed);
    connect(m_model, &DuplicateScanViewModel::removedSinceChanged, this, &DuplicatesPort::changed);
    connect(m_model, &DuplicateScanViewModel::savedResultsNoticeChanged, this, &DuplicatesPort::changed);
    // restoreEnded passes through on its own, since the window waits for it before handing over a
    // seed.
    connect(m_model, &DuplicateScanViewModel::restoreEnded, this, &DuplicatesPort::restoreEnded);
}

void DuplicatesAdapter::setOnCompare(std::function<void(const QString&, const QString&)> link) {
    m_model->setOnCompare(std::move(link));
}

DiskSpaceAdapter::DiskSpaceAdapter(QObject* parent) : DiskSpacePort(parent), m_model(new DiskSpaceViewModel(this)) {
    // The disk-space model spreads its changes over its scan status, its header and itself, so all
    // three are watched.
    connect(m_model->scan(), &SpaceScanStatus::statusChanged, this, &DiskSpacePort::changed);
    for (auto signal :
         {&SpaceHeader::overviewChanged, &SpaceHeader::volumeNameChanged, &SpaceHeader::savedResultsNoticeChanged})
        connect(m_model->header(), signal, this, &DiskSpacePort::changed);
    for (auto signal : {&DiskSpaceViewModel::historyChanged, &DiskSpaceViewModel::suggestionsChanged,
                        &DiskSpaceViewModel::trayChanged})
        connect(m_model, signal, this, &DiskSpacePort::changed);
}

std::optional<SpaceOverviewFacts> DiskSpaceAdapter::overview() const {
    const auto& o = m_model->header()->overview();
    if (!o) return std::nullopt;
    // The volume's mount, total, free and available form the nested part of the facts.
    return SpaceOverviewFacts{
        o->roots,       o->generatedAt, {o->volume.mount, o->volume.total, o->volume.free, o->volume.available},
        o->files,       o->bytes,       o->removedCount,
        o->removedBytes};
}

std::optional<SpaceHistoryFacts> DiskSpaceAdapter::history() const {
    const auto& h = m_model->history();
    if (!h) return std::nullopt;
    SpaceHistoryFacts facts{h->mount, h->previous, {}, {}};
    for (const SpaceHistoryEntry& e : h->entries) facts.entries.append({e.generatedAt, e.used});
    for (const SpaceChange& c : h->growth) {
        std::optional<std::int64_t> id;
        // Each growth id is converted to a signed 64-bit value when present and stays empty
        // otherwise.
        if (c.id) id = std::int64_t(*c.id);
        facts.growth.append({c.path, id, c.delta});
    }
    return facts;
}

std::optional<QList<SpaceSuggestionFacts>> DiskSpaceAdapter::suggestions() const {
    const auto& s = m_model->suggestions();
    if (!s) return std::nullopt;
    QList<SpaceSuggestionFacts> kinds;
    for (const SpaceSuggestionKind& k : s->kinds) kinds.append({k.key, k.count, k.bytes});
    return kinds;
}

SpaceTrayFacts DiskSpaceAdapter::tray() const {
    SpaceTrayFacts facts;
    // Counts the tray's nodes and sums their bytes; an empty tray gives zero for each.
    for (const SpaceNode& node : m_model->tray().items) {
        ++facts.items;
        facts.bytes += node.bytes;
    }
    return facts;
}

void DiskSpaceAdapter::showSuggestions(SpaceSuggestKey key) {
    // Each setter runs only when the value differs from the current one.
    if (m_model->section() != DiskSpaceViewModel::Section::suggestions)
        m_model->setSection(DiskSpaceViewModel::Section::suggestions);
    if (m_model->suggestKind() != key) m_model->setSuggestKind(key);
}

void DiskSpaceAdapter::setOnFindDuplicates(std::function<void(const QString&)> link) {
    m_model->onFindDuplicates = std::move(link);
}

}  // namespace kelvaro::app
