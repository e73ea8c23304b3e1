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

QVariantMap ResultsOverviewModel::duplicateCard() const {
    if (!m_window) return {};
    const DuplicatesPort& d = m_window->duplicates();
    const auto t = duplicateCardTexts(d.status(), d.overview(), d.removedSince(), d.reclaimTotal(), userHomeFolder());
    const QString notice = d.savedResultsNotice();
    const QString button = t.body == CardBody::shown     ? QString()
                           : t.body == CardBody::running ? QStringLiteral("Open Duplicates")
                                                         : QStringLiteral("Find Duplicates");
    return {{QStringLiteral("body"), bodyRaw(t.body)},
            {QStringLiteral("state"), cardState(t.body, notice)},
            {QStringLiteral("line"), cardLine(t.body, "duplicate")},
            {QStringLiteral("button"), button},
            {QStringLiteral("date"), t.date},
            {QStringLiteral("reclaim"), t.reclaim},
            {QStringLiteral("groups"), t.groups},
            {QStringLiteral("finding"), t.finding},
            {QStringLiteral("folders"), t.folders},
            {QStringLiteral("removed"), t.removed},
            {QStringLiteral("notice"), notice}};
}

QVariantMap ResultsOverviewModel::diskCard() const {
    if (!m_window) return {};
    const DiskSpacePort& s = m_window->diskSpace();
    const auto t = diskCardTexts(s.status(), s.overview(), s.volumeName(), s.suggestions(), s.tray(), userHomeFolder());
    QVariantList rows;
    for (const auto& r : t.suggestionRows) {
        rows << QVariantMap{{QStringLiteral("key"), spaceSuggestKeyRaw(r.key)},
                            {QStringLiteral("label"), r.label},
                            {QStringLiteral("color"), r.color},
                            {QStringLiteral("fraction"), r.fraction},
                            {QStringLiteral("bytes"), r.bytes},
                            {QStringLiteral("tooltip"), r.tooltip}};
    }
    const QString notice = s.savedResultsNotice();
    return {{QStringLiteral("body"), bodyRaw(t.body)},
            {QStringLiteral("state"), cardState(t.body, notice)},
            {QStringLiteral("line"), cardLine(t.body, "disk-space")},
            {QStringLiteral("date"), t.date},
            {QStringLiteral("used"), t.used},
            {QStringLiteral("free"), t.free},
            {QStringLiteral("measure"), t.measure},
            {QStringLiteral("suggestionsTotal"), t.suggestionsTotal},
            {QStringLiteral("suggestions"), rows},
            {QStringLiteral("tray"), t.tray},
            {QStringLiteral("button"), t.button},
            {QStringLiteral("notice"), notice}};
}

QVariantMap ResultsOverviewModel::historyCard() const {
    if (!m_window) return {{QStringLiteral("shown"), false}};
    const DiskSpacePort& s = m_window->diskSpace();
    const auto t = historyCardTexts(s.history(), s.volumeName(), userHomeFolder());
    QVariantList values;
    for (double v : t.values) values << v;
    QVariantList growth;
    for (int i = 0; i < t.growth.size(); ++i) {
        growth << QVariantMap{{QStringLiteral("path"), t.growth[i].path},
                              {QStringLiteral("delta"), t.growth[i].delta},
                              {QStringLiteral("enabled"), t.growth[i].enabled},
                              {QStringLiteral("index"), i}};
    }
    return {{QStringLiteral("shown"), t.shown},
            {QStringLiteral("title"), t.title},
            {QStringLiteral("count"), t.count},
            {QStringLiteral("range"), t.range},
            {QStringLiteral("lo"), t.lo},
            {QStringLiteral("hi"), t.hi},
            {QStringLiteral("values"), values},
            {QStringLiteral("firstDate"), t.firstDate},
            {QStringLiteral("lastDate"), t.lastDate},
            {QStringLiteral("growthTitle"), t.growthTitle},
            {QStringLiteral("growth"), growth},
            {QStringLiteral("accessibleLabel"), t.accessibleLabel},
            {QStringLiteral("accessibleValue"), t.accessibleValue}};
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
    if (diskCard().value(QStringLiteral("state")).toString() == QLatin1String("shown")) reviewCleanup();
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
