// The model of the Disk Space tab: runs the scan, opens the results and
// asks them for what the screen shows, moves through the map's levels, and
// runs the Trash. The screen's parts read models of their own that it owns
// and fills: the scan status, the start form, the results header, the map,
// the side sections, the breakdown, the remainder and skipped sheets, the
// cleanup tray and the Trash job.
#pragma once

#include "breakdown.h"
#include "diskspaceresults.h"
#include "enginerunner.h"
#include "focusbar.h"
#include "itemfaces.h"
#include "spacemapview.h"
#include "spacenodelist.h"
#include "spaceremaindersheet.h"
#include "spacescanstatus.h"
#include "scanprogresspoll.h"
#include "spaceskippedsheet.h"
#include "spaceheader.h"
#include "sidesections.h"
#include "spacepagedlists.h"
#include "cleanuptray.h"
#include "spacetray.h"
#include "startform.h"
#include "storelocations.h"
#include "trashjob.h"

#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QtQmlIntegration/qqmlintegration.h>

#include <functional>
#include <memory>
#include <optional>

namespace kelvaro::app {

class DiskSpaceViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    // Where the scan stands, its failure and its progress.
    Q_PROPERTY(kelvaro::app::SpaceScanStatus* scan READ scan CONSTANT FINAL)
    // The folders to scan and the scan options.
    Q_PROPERTY(kelvaro::app::StartForm* startForm READ startForm CONSTANT FINAL)
    // The results header: the overview, the volume header's face, whether
    // the results were reopened, why saved results could not be.
    Q_PROPERTY(kelvaro::app::SpaceHeader* header READ header CONSTANT FINAL)
    // The map: its level, grouping, style, selection and the bar under it.
    Q_PROPERTY(kelvaro::app::SpaceMapView* map READ map CONSTANT FINAL)
    // Side sections: which shows, the suggestions, the history, the strip.
    Q_PROPERTY(kelvaro::app::SideSections* sections READ sections CONSTANT FINAL)
    // The largest lists and the type legend.
    Q_PROPERTY(kelvaro::app::Breakdown* breakdown READ breakdown CONSTANT FINAL)
    // Tray, sheets and the Trash run.
    Q_PROPERTY(kelvaro::app::CleanupTray* cleanupTray READ cleanupTray CONSTANT FINAL)
    // The remainder sheet: the list of a "more" piece while open.
    Q_PROPERTY(kelvaro::app::SpaceRemainderSheet* remainder READ remainder CONSTANT FINAL)
    // The skipped sheet: its list while open, its summary and reason chips.
    Q_PROPERTY(kelvaro::app::SpaceSkippedSheet* skipped READ skipped CONSTANT FINAL)
    // The Trash sheet, phase by phase.
    Q_PROPERTY(kelvaro::app::TrashJob* trashJob READ trashJob CONSTANT FINAL)

public:
    using Section = SideSections::Section;

    // The real engine and results.
    explicit DiskSpaceViewModel(QObject* parent = nullptr);
    // Tests hand in fakes.
    DiskSpaceViewModel(EngineSeam& engine, ResultsSeam& results, QObject* parent = nullptr);
    ~DiskSpaceViewModel() override;

    // ---- state -------------------------------------------------------------
    SpaceScanStatus* scan() const { return m_scan; }
    StartForm* startForm() const { return m_form; }
    QStringList folders() const { return m_form->folders(); }
    void setFolders(const QStringList& folders) { m_form->setFolders(folders); }
    bool includeHidden() const { return m_form->includeHidden(); }
    SpaceHeader* header() const { return m_header; }
    SpaceMapView* map() const { return m_map; }
    Breakdown* breakdown() const { return m_breakdown; }
    std::optional<SpaceType> largestType() const { return m_breakdown->largestType(); }
    SideSections* sections() const { return m_sections; }
    const std::optional<SpaceHistory>& history() const { return m_sections->history(); }
    const std::optional<SpaceSuggestions>& suggestions() const { return m_sections->suggestions(); }
    SpaceSuggestKey suggestKind() const { return m_sections->suggestKind(); }
    void setSuggestKind(SpaceSuggestKey k) { m_sections->setSuggestKind(k); }
    Section section() const { return m_sections->section(); }
    void setSection(Section s) { m_sections->setSection(s); }
    bool sectionsLoaded() const { return m_sections->isLoaded(); }
    CleanupTray* cleanupTray() const { return m_cleanup; }
    const SpaceTray& tray() const { return m_cleanup->tray(); }
    SpaceRemainderSheet* remainder() const { return m_remainder; }
    SpaceSkippedSheet* skipped() const { return m_skipped; }
    TrashJob* trashJob() const { return m_trash; }
    bool trashing() const { return m_trash->isRunning(); }
    // Set by the shell: opens the duplicate screen on a folder.
    std::function<void(const QString& folder)> onFindDuplicates;

    KelvaroEngine& engine() { return *m_engine; }
    DiskSpaceResults& results() { return *m_results; }
    const ScopedRoots& scoped() const { return m_scoped; }
    QString historyDir() const { return m_historyDir; }
    // The notice timer, for tests that look at its restarts.
    const QTimer& noticeTimer() const { return m_cleanup->noticeTimer(); }

    // ---- scan lifecycle ----------------------------------------------------
    Q_INVOKABLE void startScan();
    // The header's Rescan: scans the chosen folders again; nothing without any.
    Q_INVOKABLE void rescan() {
        if (!m_form->folders().isEmpty()) startScan();
    }
    Q_INVOKABLE void cancel();
    Q_INVOKABLE void newScan();
    // Reopens the saved results, only while idle with nothing shown; the
    // future ends when that is done, whether or not anything was reopened.
    // Saved results that could not be read leave the form offering the
    // folders they were made of.
    QFuture<void> reopenSaved();
    Q_INVOKABLE void restore() { reopenSaved(); }

    // ---- results -----------------------------------------------------------
    void adopt(const SpaceOverview& overview);
    void resetViewState();
    void loadLevel();
    void loadLargest();
    void loadLargestFolders();
    void loadSections();
    QFuture<SpaceSkipped> fetchSkipped(const SpaceSkippedQuery& query);
    QFuture<QList<SpaceNode>> fetchRemainderPage(const SpaceChildrenQuery& base, std::int64_t offset,
                                                 std::int64_t limit);
    static std::optional<SpaceCrumb> survivingCrumb(const QList<SpaceCrumb>& trail, const QString& path,
                                                    const QList<SpaceNode>& removed);

    // ---- navigation --------------------------------------------------------
    void open(std::optional<std::uint64_t> id);
    Q_INVOKABLE void openNode(const kelvaro::app::SpaceNode& node);
    Q_INVOKABLE void openAll() { open(std::nullopt); }
    Q_INVOKABLE void openCrumb(double id) { open(static_cast<std::uint64_t>(id)); }
    Q_INVOKABLE void goBack();
    // A click on the map's item with that key: Shift toggles it in the tray,
    // else a folder opens and anything else becomes the selection.
    Q_INVOKABLE void clickMapItem(const QString& key, int modifiers);
    // A click on a "more" piece of the group `groupID` (under the item with
    // `parentKey`, or at the top when empty): lists what it holds.
    Q_INVOKABLE void openMapRemainder(const QString& parentKey, const QString& groupID, double shown, double count,
                                      double size);
    Q_INVOKABLE void goUp();
    Q_INVOKABLE void showInFolder(const kelvaro::app::SpaceNode& node);
    // A tap on a remainder piece: the folder piece cut (none for a group's
    // own remainder), the group's key, the items already drawn, the rest.
    struct RemainderTap {
        std::optional<SpaceNode> parent;
        QString groupID;
        std::int64_t shown = 0;
        std::int64_t count = 0;
        double size = 0;
    };
    void openRemainder(const RemainderTap& tap);
    static SpaceChildrenQuery remainderQuery(const RemainderTap& tap, const SpaceNode& levelNode, SpaceGroupBy groupBy);
    static QString remainderTitle(const RemainderTap& tap, const SpaceChildren& level);
    // The folder of a skipped entry on the map, by folder.
    void openSkippedFolder(const SpaceSkip& skip);
    // The suggestion kind shown, all of its listed items, into the tray.
    Q_INVOKABLE void addSuggestionsToTray();
    // `revision` is `trayRevision`, passed so that a binding follows the tray.
    Q_INVOKABLE kelvaro::app::TrayToggleFace trayToggle(const kelvaro::app::SpaceNode& node, int revision) const {
        Q_UNUSED(revision);
        return trayToggleFace(node, m_cleanup->tray());
    }
    // `revision` is `trayRevision`, passed so that a binding follows the tray.
    Q_INVOKABLE kelvaro::app::SpaceMenuFace menuFace(const kelvaro::app::SpaceNode& node, int revision) const;
    // Opens the item with the desktop's default application.
    Q_INVOKABLE void openItem(const kelvaro::app::SpaceNode& node);
    Q_INVOKABLE void selectNode(const kelvaro::app::SpaceNode& node) { m_map->setSelection(node); }
    // A list row's double click: a folder opens on the map (one without an
    // id is selected), anything else opens with its application.
    Q_INVOKABLE void openListItem(const kelvaro::app::SpaceNode& node);
    Q_INVOKABLE void findDuplicates(const kelvaro::app::SpaceNode& node);

    // ---- tray and Trash ----------------------------------------------------
    void addToTray(const QList<SpaceNode>& nodes);
    Q_INVOKABLE void toggleTray(const kelvaro::app::SpaceNode& node);
    Q_INVOKABLE void reviewTray();
    void confirmTrash(const QList<SpaceNode>& nodes);
    Q_INVOKABLE void confirmTrashNode(const kelvaro::app::SpaceNode& node) { confirmTrash({node}); }
    Q_INVOKABLE void runTrashJob();
    Q_INVOKABLE void dismissTrash();
    // The Stop of the Trash sheet: reaches the engine through DeleteState.
    Q_INVOKABLE void stopTrash();
    Q_INVOKABLE void keepOutOfTrash(const kelvaro::app::SpaceNode& node);

    // ---- pollers -----------------------------------------------------------
    void startProgressPolling();
    void stopProgressPolling();

signals:
    // The side sections' history or suggestions changed.
    void historyChanged();
    void suggestionsChanged();
    // The cleanup tray changed (its `changed`).
    void trayChanged();

private:
    void init();
    // A new action of the user's clears the banner of the last failure.
    void clearFailureBanner() { m_scan->clearFailureBanner(); }
    void reload();
    void finishScan(const std::optional<QString>& failure, bool cancelled);
    // reopenSaved, marking what it shows as `restored` or not.
    QFuture<void> reopen(bool restored);
    // What follows a Trash run's report: the tray lets go of what was sent,
    // and the screen reads the results again when anything changed.
    QFuture<void> followTrashRun(const DeleteReport& report, const QList<SpaceNode>& items, bool fromTray);
    void finishRefresh(const QList<SpaceNode>& sent);
    QString storePath() const { return spaceStorePath(); }

    EngineSeam& m_engineSeam;
    SpaceScanStatus* m_scan = nullptr;
    ScanProgressPoll* m_poll = nullptr;
    StartForm* m_form = nullptr;
    SpaceHeader* m_header = nullptr;
    SpaceMapView* m_map = nullptr;
    Breakdown* m_breakdown = nullptr;
    SideSections* m_sections = nullptr;
    CleanupTray* m_cleanup = nullptr;
    SpaceRemainderSheet* m_remainder = nullptr;
    SpaceSkippedSheet* m_skipped = nullptr;
    TrashJob* m_trash = nullptr;

    // While a scan runs: whether results were shown when it started (and
    // whether those had been reopened at launch).
    std::optional<bool> m_shownBeforeScan;
    // Counts the scans started and the New Scans: a reopening that ends
    // after either began leaves the screen to them, even once that scan
    // stopped or failed.
    std::uint64_t m_lifecycle = 0;
    std::unique_ptr<KelvaroEngine> m_engine;
    std::unique_ptr<DiskSpaceResults> m_results;
    ScopedRoots m_scoped;
    QString m_historyDir;
};

}  // namespace kelvaro::app
