/*
 * Binds the Results page to one window's duplicate and disk-space ports. setWindow connects both
 * ports' change signals to cardsChanged and starts a restore chain that runs once per model;
 * opened becomes true only after both restores succeed. The card getters rebuild their faces from
 * the ports on every read, through the resultstexts functions. The invokable actions forward to
 * the ports and then switch tabs; because m_window is a QPointer, every entry point first checks
 * that it is set.
 */
#include "resultsoverviewmodel.h"

#include "awaiting.h"
#include "homefolder.h"
#include "resultstexts.h"

#include <algorithm>

namespace kelvaro::app {

ResultsOverviewModel::ResultsOverviewModel(QObject* parent) : QObject(parent) {}

void ResultsOverviewModel::setWindow(WindowPorts* window) {
    if (m_window == window) return;
    // Drops every connection from the previous window, so its ports no longer refresh these cards.
    if (m_window) disconnect(m_window, nullptr, this, nullptr);
    m_window = window;
    if (m_window) {
        connect(&m_window->duplicates(), &DuplicatesPort::changed, this, &ResultsOverviewModel::cardsChanged);
        connect(&m_window->diskSpace(), &DiskSpacePort::changed, this, &ResultsOverviewModel::cardsChanged);
    }
    emit windowChanged();
    emit cardsChanged();
    // Because of m_started, a window set after the first one does not get its saved results
    // restored by this model.
    start();
}

void ResultsOverviewModel::start() {
    if (m_started || !m_window) return;
    m_started = true;
    // One after the other, never together; this page going away drops the
    // rest of the chain.
    whenDone(m_window->duplicates().restore(), this, [this](Outcome<void> duplicates) {
        // A failed duplicate restore ends the chain and opened stays false; m_window is checked
        // again because the window may be gone by the time the restore finishes.
        if (!duplicates.ok() || !m_window) return;
        whenDone(m_window->diskSpace().restore(), this, [this](Outcome<void> diskSpace) {
            if (!diskSpace.ok()) return;
            m_opened = true;
            emit openedChanged();
            emit cardsChanged();
        });
    });
}

// With no window, the default face is returned, whose body and state are "none".
DuplicateCardFace ResultsOverviewModel::duplicateCard() const {
    if (!m_window) return {};
    const DuplicatesPort& d = m_window->duplicates();
    return duplicateCardTexts(d.status(), d.overview(), d.removedSince(), userHomeFolder(), d.savedResultsNotice());
}

DiskCardFace ResultsOverviewModel::diskCard() const {
    if (!m_window) return {};
    const DiskSpacePort& s = m_window->diskSpace();
    return diskCardTexts(s.status(), s.overview(), s.volumeName(), s.suggestions(), s.tray(), userHomeFolder(),
                         s.savedResultsNotice());
}

HistoryCardFace ResultsOverviewModel::historyCard() const {
    if (!m_window) return {};
    const DiskSpacePort& s = m_window->diskSpace();
    return historyCardTexts(s.history(), s.volumeName(), userHomeFolder());
}

void ResultsOverviewModel::openTab(const QString& tab) {
    if (m_window) m_window->setSelectedTab(tab);
}

void ResultsOverviewModel::scanAgain() {
    if (!m_window) return;
    DuplicatesPort& d = m_window->duplicates();
    const auto overview = d.overview();
    // Without a shown scan, nothing happens, not even a tab switch.
    if (!overview) return;
    // The roots are copied out before newScan, and setFolders then puts them into the fresh setup
    // form.
    const QStringList roots = overview->roots;
    d.newScan();
    d.setFolders(roots);
    openTab(QStringLiteral("duplicates"));
}

void ResultsOverviewModel::reviewCleanup() {
    if (!m_window) return;
    // The tray review opens only when the tray holds items; the tab switch happens either way.
    if (m_window->diskSpace().tray().items > 0) m_window->diskSpace().reviewTray();
    openTab(QStringLiteral("diskSpace"));
}

void ResultsOverviewModel::openDiskCard() {
    // Builds the whole disk card just to read its state, so the choice always matches what the
    // card shows.
    if (diskCard().state == QLatin1String("shown")) reviewCleanup();
    else openTab(QStringLiteral("diskSpace"));
}

void ResultsOverviewModel::openSuggestion(const QString& key) {
    const std::optional<SpaceSuggestKey> kind = spaceSuggestKeyFromRaw(key);
    // Unknown raw text or no window: the call is ignored.
    if (!m_window || !kind) return;
    m_window->diskSpace().showSuggestions(*kind);
    openTab(QStringLiteral("diskSpace"));
}

void ResultsOverviewModel::openGrowth(int index) {
    if (!m_window) return;
    const auto history = m_window->diskSpace().history();
    // The cap of five matches the five rows historyCardTexts builds, so a valid index always names
    // a row on the card.
    if (!history || index < 0 || index >= std::min<qsizetype>(5, history->growth.size())) return;
    const auto& change = history->growth[index];
    // Rows without an id are shown disabled, and a click on one does nothing.
    if (!change.id) return;
    m_window->diskSpace().openNode(*change.id);
    openTab(QStringLiteral("diskSpace"));
}

}  // namespace kelvaro::app
