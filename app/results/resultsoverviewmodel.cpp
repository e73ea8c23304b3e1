#include "resultsoverviewmodel.h"

#include "awaiting.h"
#include "homefolder.h"
#include "resultstexts.h"

#include <algorithm>

namespace kelvaro::app {

namespace {

QString bodyRaw(CardBody b) {
    switch (b) {
    case CardBody::running: return QStringLiteral("running");
    case CardBody::none: return QStringLiteral("none");
    case CardBody::shown: return QStringLiteral("shown");
    }
    return QStringLiteral("none");
}

// What a card shows in place of its figures: a scan under way, no scan, or
// saved results that could not be read (the notice says why).
QString cardState(CardBody b, const QString& notice) {
    if (b == CardBody::none && !notice.isEmpty()) return QStringLiteral("damaged");
    return bodyRaw(b);
}

QString cardLine(CardBody b, const char* scan) {
    switch (b) {
    case CardBody::running: return QStringLiteral("A %1 scan is running.").arg(QLatin1String(scan));
    case CardBody::none: return QStringLiteral("No %1 scan yet.").arg(QLatin1String(scan));
    case CardBody::shown: break;
    }
    return {};
}

}  // namespace

ResultsOverviewModel::ResultsOverviewModel(QObject* parent) : QObject(parent) {}

void ResultsOverviewModel::setWindow(WindowPorts* window) {
    if (m_window == window) return;
    if (m_window) disconnect(m_window, nullptr, this, nullptr);
    m_window = window;
    if (m_window) {
        connect(&m_window->duplicates(), &DuplicatesPort::changed, this, &ResultsOverviewModel::cardsChanged);
        connect(&m_window->diskSpace(), &DiskSpacePort::changed, this, &ResultsOverviewModel::cardsChanged);
    }
    emit windowChanged();
    emit cardsChanged();
    start();
}

void ResultsOverviewModel::start() {
    if (m_started || !m_window) return;
    m_started = true;
    // One after the other, never together; this page going away drops the
    // rest of the chain.
    whenDone(m_window->duplicates().restore(), this, [this](Outcome<void> duplicates) {
        if (!duplicates.ok() || !m_window) return;
        whenDone(m_window->diskSpace().restore(), this, [this](Outcome<void> diskSpace) {
            if (!diskSpace.ok()) return;
            m_opened = true;
            emit openedChanged();
            emit cardsChanged();
        });
    });
}

DuplicateCardFace ResultsOverviewModel::duplicateCard() const {
    if (!m_window) return {};
    const DuplicatesPort& d = m_window->duplicates();
    const auto t = duplicateCardTexts(d.status(), d.overview(), d.removedSince(), d.reclaimTotal(), userHomeFolder());
    DuplicateCardFace face;
    face.notice = d.savedResultsNotice();
    face.body = bodyRaw(t.body);
    face.state = cardState(t.body, face.notice);
    face.line = cardLine(t.body, "duplicate");
    face.button = t.body == CardBody::shown     ? QString()
                  : t.body == CardBody::running ? QStringLiteral("Open Duplicates")
                                                : QStringLiteral("Find Duplicates");
    face.date = t.date;
    face.reclaim = t.reclaim;
    face.groups = t.groups;
    face.finding = t.finding;
    face.folders = t.folders;
    face.removed = t.removed;
    return face;
}

DiskCardFace ResultsOverviewModel::diskCard() const {
    if (!m_window) return {};
    const DiskSpacePort& s = m_window->diskSpace();
    const auto t = diskCardTexts(s.status(), s.overview(), s.volumeName(), s.suggestions(), s.tray(), userHomeFolder());
    DiskCardFace face;
    for (const auto& r : t.suggestionRows)
        face.suggestions << QVariant::fromValue(
            SuggestionRowFace{spaceSuggestKeyRaw(r.key), r.label, r.color, r.fraction, r.bytes, r.tooltip});
    face.notice = s.savedResultsNotice();
    face.body = bodyRaw(t.body);
    face.state = cardState(t.body, face.notice);
    face.line = cardLine(t.body, "disk-space");
    face.date = t.date;
    face.used = t.used;
    face.free = t.free;
    face.measure = t.measure;
    face.suggestionsTotal = t.suggestionsTotal;
    face.tray = t.tray;
    face.button = t.button;
    return face;
}

HistoryCardFace ResultsOverviewModel::historyCard() const {
    if (!m_window) return {};
    const DiskSpacePort& s = m_window->diskSpace();
    const auto t = historyCardTexts(s.history(), s.volumeName(), userHomeFolder());
    HistoryCardFace face;
    for (double v : t.values) face.values << v;
    for (int i = 0; i < t.growth.size(); ++i)
        face.growth << QVariant::fromValue(GrowthRowFace{t.growth[i].path, t.growth[i].delta, t.growth[i].enabled, i});
    face.shown = t.shown;
    face.title = t.title;
    face.count = t.count;
    face.range = t.range;
    face.lo = t.lo;
    face.hi = t.hi;
    face.firstDate = t.firstDate;
    face.lastDate = t.lastDate;
    face.growthTitle = t.growthTitle;
    face.accessibleLabel = t.accessibleLabel;
    face.accessibleValue = t.accessibleValue;
    return face;
}

void ResultsOverviewModel::openTab(const QString& tab) {
    if (m_window) m_window->setSelectedTab(tab);
}

void ResultsOverviewModel::scanAgain() {
    if (!m_window) return;
    DuplicatesPort& d = m_window->duplicates();
    const auto overview = d.overview();
    if (!overview) return;
    const QStringList roots = overview->roots;
    d.newScan();
    d.setFolders(roots);
    openTab(QStringLiteral("duplicates"));
}

void ResultsOverviewModel::reviewCleanup() {
    if (!m_window) return;
    if (m_window->diskSpace().tray().items > 0) m_window->diskSpace().reviewTray();
    openTab(QStringLiteral("diskSpace"));
}

void ResultsOverviewModel::openDiskCard() {
    if (diskCard().state == QLatin1String("shown")) reviewCleanup();
    else openTab(QStringLiteral("diskSpace"));
}

void ResultsOverviewModel::openSuggestion(const QString& key) {
    const std::optional<SpaceSuggestKey> kind = spaceSuggestKeyFromRaw(key);
    if (!m_window || !kind) return;
    m_window->diskSpace().showSuggestions(*kind);
    openTab(QStringLiteral("diskSpace"));
}

void ResultsOverviewModel::openGrowth(int index) {
    if (!m_window) return;
    const auto history = m_window->diskSpace().history();
    if (!history || index < 0 || index >= std::min<qsizetype>(5, history->growth.size())) return;
    const auto& change = history->growth[index];
    if (!change.id) return;
    m_window->diskSpace().openNode(*change.id);
    openTab(QStringLiteral("diskSpace"));
}

}  // namespace kelvaro::app
