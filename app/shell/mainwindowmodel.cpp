/*
 * Builds one main window's state over three screen ports. It owns the ports, serves their models
 * to the screen table, keeps the selected tab in the shared user defaults, and turns port signals
 * into the status line's texts. The links set in linkScreens let the disk-space screen seed the
 * duplicate screen with a folder, and let the duplicate screen hand two folders to the compare
 * screen. A seed waits until the duplicate screen reports that its restore has ended while it is
 * the shown tab.
 */
#include "mainwindowmodel.h"

#include "compareport.h"
#include "screenadapters.h"
#include "userdefaults.h"

#include <QCoreApplication>

#include <utility>

namespace kelvaro::app {

namespace {

const QString kSelectedTab = QStringLiteral("selectedTab");

QString statusRaw(ScanStatus s) {
    switch (s) {
    case ScanStatus::idle: return QStringLiteral("idle");
    case ScanStatus::scanning: return QStringLiteral("scanning");
    case ScanStatus::complete: return QStringLiteral("complete");
    case ScanStatus::error: return QStringLiteral("error");
    }
    // Reached only for a value outside the four cases.
    return QStringLiteral("idle");
}

}  // namespace

ScreenModels makeProgramModels() {
    return {std::make_unique<CompareScreenPort>(), std::make_unique<DuplicatesAdapter>(),
            std::make_unique<DiskSpaceAdapter>()};
}

MainWindowModel::MainWindowModel(QObject* parent) : MainWindowModel(makeProgramModels(), parent) {}

MainWindowModel::MainWindowModel(ScreenModels models, QObject* parent)
    : WindowPorts(parent),
      m_models(std::move(models)),
      m_version(versionLabel(QCoreApplication::applicationVersion())) {
    // Reparenting makes this window delete the ports along with itself.
    for (QObject* port :
         {static_cast<QObject*>(m_models.compare.get()), static_cast<QObject*>(m_models.duplicates.get()),
          static_cast<QObject*>(m_models.diskSpace.get())})
        port->setParent(this);
    // The table asks for each screen's model once, while it is being built, so the ports must
    // exist by this point.
    m_screens = new ScreenList([this](AppTab tab) { return screenModel(tab); }, this);
    m_tab = tab();
    // Only the selected-tab key matters; both signals fire even when this window's tab did not
    // change.
    connect(&orvia::UserDefaults::standard(), &orvia::UserDefaults::valueChanged, this, [this](const QString& key) {
        if (key != kSelectedTab) return;
        // A screen left and shown again restores again.
        if (const AppTab now = tab(); now != m_tab) {
            m_tab = now;
            m_duplicatesRestored = false;
        }
        emit selectedTabChanged();
        emit statusLineChanged();
    });
    connect(m_models.compare.get(), &ComparePort::statusChanged, this, &MainWindowModel::onCompareStatus);
    connect(m_models.compare.get(), &ComparePort::changed, this, &MainWindowModel::statusLineChanged);
    connect(m_models.compare.get(), &ComparePort::foldersChanged, this, &MainWindowModel::onCompareFolders);
    connect(m_models.duplicates.get(), &DuplicatesPort::changed, this, &MainWindowModel::statusLineChanged);
    connect(m_models.duplicates.get(), &DuplicatesPort::restoreEnded, this, &MainWindowModel::onDuplicatesRestored);
    connect(m_models.diskSpace.get(), &DiskSpacePort::changed, this, &MainWindowModel::statusLineChanged);
    linkScreens();
}

MainWindowModel::~MainWindowModel() {
    // The models outlive nothing of this window, but their links point here.
    m_models.duplicates->setOnCompare({});
    m_models.diskSpace->setOnFindDuplicates({});
}

AppTab MainWindowModel::tab() const {
    return appTabFromRaw(orvia::UserDefaults::standard().value(kSelectedTab).toString()).value_or(AppTab::compare);
}

QString MainWindowModel::selectedTab() const { return appTabRaw(tab()); }

void MainWindowModel::setSelectedTab(const QString& raw) {
    // Unknown tab texts are dropped without touching the store.
    if (!appTabFromRaw(raw)) return;
    // The store signals the change to every window.
    orvia::UserDefaults::standard().setValue(kSelectedTab, raw);
}

QObject* MainWindowModel::screenModel(AppTab tab) {
    switch (tab) {
    case AppTab::compare: return compareViewModel();
    case AppTab::duplicates: return duplicatesViewModel();
    case AppTab::diskSpace: return diskSpaceViewModel();
    // The results screen reads this window model itself.
    case AppTab::results: return this;
    }
    return nullptr;
}

void MainWindowModel::seedDuplicates(const QString& folder) {
    m_seed = folder;
    // If the duplicates tab was already shown, the restored flag keeps its value, and the call
    // below takes the seed at once when a restore has already ended.
    setSelectedTab(appTabRaw(AppTab::duplicates));
    takeDuplicatesSeed();
}

void MainWindowModel::onDuplicatesRestored() {
    // A restore of a screen this window no longer shows hands it nothing.
    if (tab() != AppTab::duplicates) return;
    m_duplicatesRestored = true;
    takeDuplicatesSeed();
}

void MainWindowModel::takeDuplicatesSeed() {
    if (!m_duplicatesRestored || m_seed.isEmpty()) return;
    // The exchange empties the seed, so each folder is started only once; a newer seed replaces
    // one not yet taken.
    m_models.duplicates->startWithFolder(std::exchange(m_seed, QString()));
}

QString MainWindowModel::compareStatus() const { return statusRaw(m_models.compare->status()); }

QString MainWindowModel::summary() const {
    StatusInputs in;
    in.tab = tab();
    in.totalFilesScanned = m_totalFiles;
    in.duplicates = m_models.duplicates->overview();
    in.diskSpace = m_models.diskSpace->overview();
    // Tray items count on every tab, not only on disk space.
    in.trayItems = m_models.diskSpace->tray().items;
    in.version = m_version;
    return statusSummary(in);
}

bool MainWindowModel::showsClearResults() const {
    return tab() == AppTab::compare && m_models.compare->status() == ScanStatus::complete;
}

bool MainWindowModel::canCompare() const { return m_models.compare->canCompare(); }

void MainWindowModel::linkScreens() {
    m_models.diskSpace->setOnFindDuplicates([this](const QString& folder) { seedDuplicates(folder); });
    m_models.duplicates->setOnCompare([this](const QString& a, const QString& b) {
        ComparePort& compare = *m_models.compare;
        // A running compare keeps its folders, but the tab still switches to it.
        if (compare.status() != ScanStatus::scanning) {
            compare.reset();
            compare.setFolders(a, b);
        }
        setSelectedTab(appTabRaw(AppTab::compare));
    });
}

void MainWindowModel::clearResults() {
    m_models.compare->reset();
    // The files-compared figure goes with the result, so it is cleared as well and the line is
    // redrawn.
    m_totalFiles = 0;
    emit statusLineChanged();
}

void MainWindowModel::compareFolders() {
    if (m_models.compare->canCompare()) m_models.compare->compare();
}

// The count of files compared goes with the comparison a new folder put
// away, as with Clear Results.
void MainWindowModel::onCompareFolders() {
    // The count stays while a compare runs or a result still stands; otherwise a count of 1200
    // drops to 0 with one redraw, and a count already at 0 emits nothing.
    if (m_models.compare->status() == ScanStatus::scanning || m_models.compare->resultFileCount()) return;
    if (std::exchange(m_totalFiles, 0) != 0) emit statusLineChanged();
}

void MainWindowModel::onCompareStatus() {
    const ScanStatus status = m_models.compare->status();
    m_scanState = compareStateText(status);
    // Only a completed compare with a result updates the count; idle, scanning and error keep the
    // last figure.
    if (status == ScanStatus::complete) {
        if (const auto total = m_models.compare->resultFileCount()) m_totalFiles = *total;
    }
    emit statusLineChanged();
}

}  // namespace kelvaro::app
