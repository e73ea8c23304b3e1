// The side sections of the disk-space workspace as its section strip, the
// Suggestions card and the History panel read them: which section shows,
// the suggestions with the kind shown, the history, and the strip's badges
// and closed tabs.
#pragma once

#include "historyface.h"
#include "spacetypes.h"
#include "suggestionsface.h"

#include <QObject>
#include <QtQmlIntegration/qqmlintegration.h>

#include <optional>

namespace kelvaro::app {

class SideSections : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The disk-space model owns its side sections.")
    // "map", "suggestions", "breakdown" or "history".
    Q_PROPERTY(QString section READ sectionRaw WRITE setSectionRaw NOTIFY sectionChanged FINAL)
    // The history and the suggestions have been answered (or failed).
    Q_PROPERTY(bool loaded READ isLoaded NOTIFY loadedChanged FINAL)
    Q_PROPERTY(QString suggestKind READ suggestKindRaw WRITE setSuggestKindRaw NOTIFY suggestKindChanged FINAL)
    // What the History panel shows.
    Q_PROPERTY(kelvaro::app::HistoryFace historyView READ historyView NOTIFY historyChanged FINAL)
    // What the Suggestions card shows.
    Q_PROPERTY(kelvaro::app::SuggestionsFace suggestionsView READ suggestionsView NOTIFY suggestionsViewChanged FINAL)
    // The strip's badges and closed tabs.
    Q_PROPERTY(QString suggestionsBadge READ suggestionsBadge NOTIFY suggestionsChanged FINAL)
    Q_PROPERTY(bool suggestionsDisabled READ suggestionsDisabled NOTIFY stripChanged FINAL)
    Q_PROPERTY(QString historyBadge READ historyBadge NOTIFY historyChanged FINAL)
    Q_PROPERTY(bool historyDisabled READ historyDisabled NOTIFY stripChanged FINAL)

public:
    enum class Section { map, suggestions, breakdown, history };
    static QString sectionRaw(Section s);
    static std::optional<Section> sectionFromRaw(const QString& raw);

    explicit SideSections(QObject* parent = nullptr);

    Section section() const { return m_section; }
    void setSection(Section s);
    bool isLoaded() const { return m_loaded; }
    void setLoaded(bool v);
    const std::optional<SpaceHistory>& history() const { return m_history; }
    void setHistory(const std::optional<SpaceHistory>& h);
    const std::optional<SpaceSuggestions>& suggestions() const { return m_suggestions; }
    // Shows the first kind that lists anything when the kind shown lists
    // nothing, and leaves an empty Suggestions section for the map.
    void setSuggestions(const std::optional<SpaceSuggestions>& suggestions);
    // Forgets the suggestions, keeping the kind shown.
    void clearSuggestions();
    SpaceSuggestKey suggestKind() const { return m_suggestKind; }
    void setSuggestKind(SpaceSuggestKey k);

    HistoryFace historyView() const;
    SuggestionsFace suggestionsView() const { return suggestionsFace(m_suggestions, m_suggestKind); }
    // A row's note in the suggestion list shown.
    Q_INVOKABLE QString suggestionNote(const kelvaro::app::SpaceNode& node) const {
        return m_suggestKind == SpaceSuggestKey::staleLargeFiles ? staleNote(node) : QString();
    }
    QString suggestionsBadge() const;
    bool suggestionsDisabled() const;
    QString historyBadge() const;
    bool historyDisabled() const { return m_loaded && !m_history; }

signals:
    void sectionChanged();
    void loadedChanged();
    void historyChanged();
    void suggestionsChanged();
    void suggestKindChanged();
    // The suggestions or the kind shown changed.
    void suggestionsViewChanged();
    // The suggestions, the history or `loaded` changed.
    void stripChanged();

private:
    QString sectionRaw() const { return sectionRaw(m_section); }
    void setSectionRaw(const QString& raw);
    QString suggestKindRaw() const { return spaceSuggestKeyRaw(m_suggestKind); }
    void setSuggestKindRaw(const QString& raw);

    Section m_section = Section::map;
    bool m_loaded = false;
    std::optional<SpaceHistory> m_history;
    std::optional<SpaceSuggestions> m_suggestions;
    SpaceSuggestKey m_suggestKind = SpaceSuggestKey::buildOutput;
};

}  // namespace kelvaro::app
