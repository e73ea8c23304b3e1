#include "sidesections.h"

#include "diskspacetexts.h"
#include "formatters.h"
#include "homefolder.h"

#include <algorithm>

namespace kelvaro::app {
namespace {

const char* const kSections[] = {"map", "suggestions", "breakdown", "history"};

std::uint64_t suggestionBytes(const std::optional<SpaceSuggestions>& s) {
    std::uint64_t bytes = 0;
    if (s)
        for (const SpaceSuggestionKind& k : s->kinds) bytes += k.bytes;
    return bytes;
}

}  // namespace

QString SideSections::sectionRaw(Section s) { return QLatin1String(kSections[static_cast<int>(s)]); }

std::optional<SideSections::Section> SideSections::sectionFromRaw(const QString& raw) {
    for (int i = 0; i < 4; ++i) {
        if (raw == QLatin1String(kSections[i])) return static_cast<Section>(i);
    }
    return std::nullopt;
}

SideSections::SideSections(QObject* parent) : QObject(parent) {
    connect(this, &SideSections::suggestionsChanged, this, &SideSections::suggestionsViewChanged);
    connect(this, &SideSections::suggestKindChanged, this, &SideSections::suggestionsViewChanged);
    for (auto signal : {&SideSections::suggestionsChanged, &SideSections::historyChanged, &SideSections::loadedChanged})
        connect(this, signal, this, &SideSections::stripChanged);
}

void SideSections::setSection(Section s) {
    if (m_section == s) return;
    m_section = s;
    emit sectionChanged();
}

void SideSections::setSectionRaw(const QString& raw) {
    if (const std::optional<Section> s = sectionFromRaw(raw)) setSection(*s);
}

void SideSections::setLoaded(bool v) {
    if (m_loaded == v) return;
    m_loaded = v;
    emit loadedChanged();
}

void SideSections::setHistory(const std::optional<SpaceHistory>& h) {
    m_history = h;
    emit historyChanged();
}

void SideSections::setSuggestions(const std::optional<SpaceSuggestions>& suggestions) {
    m_suggestions = suggestions;
    emit suggestionsChanged();
    if (!suggestions) return;
    const std::optional<SpaceSuggestionKind> shown = suggestions->kind(m_suggestKind);
    if (!shown || shown->count == 0) {
        for (const SpaceSuggestionKind& k : suggestions->kinds) {
            if (k.count > 0) {
                setSuggestKind(k.key);
                break;
            }
        }
    }
    if (m_section == Section::suggestions && suggestionBytes(suggestions) == 0) setSection(Section::map);
}

void SideSections::clearSuggestions() {
    m_suggestions.reset();
    emit suggestionsChanged();
}

void SideSections::setSuggestKind(SpaceSuggestKey k) {
    if (m_suggestKind == k) return;
    m_suggestKind = k;
    emit suggestKindChanged();
}

void SideSections::setSuggestKindRaw(const QString& raw) {
    if (const std::optional<SpaceSuggestKey> k = spaceSuggestKeyFromRaw(raw)) setSuggestKind(*k);
}

HistoryFace SideSections::historyView() const { return historyFace(m_history, userHomeFolder()); }

QString SideSections::suggestionsBadge() const {
    const std::uint64_t bytes = suggestionBytes(m_suggestions);
    return bytes ? orvia::byteCountText(bytes) : QString();
}

bool SideSections::suggestionsDisabled() const { return m_loaded && suggestionBytes(m_suggestions) == 0; }

QString SideSections::historyBadge() const {
    return m_history ? spacetext::historyBadge(m_history->entries.size()) : QString();
}

}  // namespace kelvaro::app
