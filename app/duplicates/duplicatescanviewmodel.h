// The one object behind the duplicate workflow: scan settings, the running
// scan, the open results with their pages, facets and folder tree, the keep
// rules and selection, and protect, delete and export.
#pragma once

#include "awaiting.h"
#include "copyselection.h"
#include "enginerunner.h"
#include "facetbrowser.h"
#include "folderfindingsmodel.h"
#include "keeppreferences.h"
#include "scanprogressmodel.h"
#include "scanresults.h"
#include "scansetup.h"
#include "scanskippedlist.h"
#include "storelocations.h"
#include "valuelistmodel.h"

#include <QHash>
#include <QMap>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QTimer>
#include <QVariant>
#include <QtQmlIntegration/qqmlintegration.h>

#include <functional>
#include <memory>
#include <optional>

namespace kelvaro::app {

// The roles of a group row.
enum class GroupRole {
    hash = Qt::UserRole + 1,
    count,
    size,
    savings,
    files,
    keeper,
    locked,
    targets,
    bulk,
    deleteIndices,
    rowState,
    ticks,
    open,
    displayName,
    reclaim,
    // The name's tooltip when it is not valid text (with the note that says
    // so), else empty.
    nameToolTip,
};

class DuplicateScanViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT

    // Scan and results.
    Q_PROPERTY(QString status READ statusName NOTIFY statusChanged FINAL)
    Q_PROPERTY(QString errorMessage READ errorMessage WRITE setErrorMessage NOTIFY errorMessageChanged FINAL)
    Q_PROPERTY(QVariantMap progress READ scanProgressForQml NOTIFY progressChanged FINAL)
    Q_PROPERTY(bool cancelling READ cancelling NOTIFY cancellingChanged FINAL)
    // The folders and options of the next scan.
    Q_PROPERTY(kelvaro::app::ScanSetup* setup READ setup CONSTANT FINAL)
    Q_PROPERTY(bool hasOnCompare READ hasOnCompare NOTIFY onCompareChanged FINAL)
    Q_PROPERTY(QString findings READ findingsName WRITE setFindingsName NOTIFY findingsChanged FINAL)
    Q_PROPERTY(QVariantMap overview READ overviewForQml NOTIFY overviewChanged FINAL)
    Q_PROPERTY(bool hasResults READ hasResults NOTIFY overviewChanged FINAL)
    // The open results hold the folder analysis, so the findings can switch.
    Q_PROPERTY(bool hasFolderFindings READ hasFolderFindings NOTIFY overviewChanged FINAL)
    // The page shows whole duplicate folders: chosen, and the results have them.
    Q_PROPERTY(bool showsFolders READ showsFolders NOTIFY showsFoldersChanged FINAL)
    // Which face the screen shows: "setup", "progress", "files", "folders"
    // or "failure".
    Q_PROPERTY(QString face READ face NOTIFY faceChanged FINAL)
    Q_PROPERTY(bool restored READ restored NOTIFY restoredChanged FINAL)
    // Why the saved results could not be reopened, shown with the scan form;
    // empty when they were sound or a scan has replaced them.
    Q_PROPERTY(QString savedResultsNotice READ savedResultsNotice NOTIFY savedResultsNoticeChanged FINAL)
    Q_PROPERTY(QVariantMap removedSince READ removedSinceForQml NOTIFY removedSinceChanged FINAL)
    // Pages, filters, facets and tree.
    Q_PROPERTY(kelvaro::app::ValueListModel* rows READ rowsModel CONSTANT FINAL)
    Q_PROPERTY(double total READ totalForQml NOTIFY rowsChanged FINAL)
    Q_PROPERTY(int page READ page NOTIFY rowsChanged FINAL)
    Q_PROPERTY(int pageCount READ pageCount NOTIFY rowsChanged FINAL)
    Q_PROPERTY(bool loadingPage READ loadingPage NOTIFY loadingPageChanged FINAL)
    Q_PROPERTY(QString sort READ sortName WRITE setSortName NOTIFY sortChanged FINAL)
    Q_PROPERTY(QString filterText READ filterText WRITE setFilterText NOTIFY filterTextChanged FINAL)
    Q_PROPERTY(double filterMinBytes READ filterMinBytesForQml WRITE setFilterMinBytesForQml NOTIFY
                   filterMinBytesChanged FINAL)
    Q_PROPERTY(QVariant facetUnder READ facetUnderForQml WRITE setFacetUnderForQml NOTIFY facetUnderChanged FINAL)
    Q_PROPERTY(QVariant facetName READ facetNameForQml WRITE setFacetNameForQml NOTIFY facetNameChanged FINAL)
    Q_PROPERTY(QVariant facetExt READ facetExtForQml WRITE setFacetExtForQml NOTIFY facetExtChanged FINAL)
    Q_PROPERTY(int pageGeneration READ pageGeneration NOTIFY pageGenerationChanged FINAL)
    // The facets and the folder tree that narrow the pages.
    Q_PROPERTY(kelvaro::app::FacetBrowser* browser READ browser CONSTANT FINAL)
    Q_PROPERTY(QString filterSummary READ filterSummary NOTIFY filterSummaryChanged FINAL)
    Q_PROPERTY(QVariant openHash READ openHashForQml WRITE setOpenHashForQml NOTIFY openHashChanged FINAL)
    // The pins and delete-only folders, the picks, the bulk selection with
    // its plan, and the delete with its progress and report.
    Q_PROPERTY(kelvaro::app::CopySelection* selection READ selection CONSTANT FINAL)
    // The bytes a delete of every group's copies would free under the keep
    // rules (the sum of what the rows show to reclaim); -1 until known.
    Q_PROPERTY(double reclaimBytes READ reclaimBytesForQml NOTIFY reclaimChanged FINAL)
    // What the open results scanned and when ("~/Photos · scanned …").
    Q_PROPERTY(QString scanSummary READ scanSummary NOTIFY scanSummaryChanged FINAL)
    // Where the last export was written ("The results were exported to
    // “/path/duplicates.json”."); empty until one succeeds, or once dismissed.
    Q_PROPERTY(QString exportNotice READ exportNotice NOTIFY exportNoticeChanged FINAL)
    Q_PROPERTY(kelvaro::app::FolderFindingsModel* folderFindings READ folderFindings CONSTANT FINAL)
    Q_PROPERTY(kelvaro::app::KeepPreferences* keepPrefs READ keepPrefs CONSTANT FINAL)
    // For the screens: the progress texts of a running scan.
    // The group the detail shows: the open one, else the page's first;
    // empty while the page has no rows.
    Q_PROPERTY(QVariantMap openRow READ openRowForQml NOTIFY openRowChanged FINAL)
    Q_PROPERTY(int openRowIndex READ openRowIndex NOTIFY openRowChanged FINAL)
    Q_PROPERTY(kelvaro::app::ScanProgressModel* progressView READ progressView CONSTANT FINAL)
    // The list of what the scan could not read while its sheet is open, else
    // null.
    Q_PROPERTY(kelvaro::app::SkippedList* skippedList READ skippedList NOTIFY skippedListChanged FINAL)

public:
    enum class Findings { folders, files };
    static constexpr int kPageSize = 100;
    static constexpr int kDebounceMs = 200;
    static constexpr int kScanPollMs = 200;

    using CompareCallback = std::function<void(const QString& first, const QString& second)>;

    // The application's model: its own results over the engine library.
    explicit DuplicateScanViewModel(QObject* parent = nullptr);
    // With the seams and results its creator gives (tests give fakes), and
    // an optional fixed smallest folder size for the folder findings.
    DuplicateScanViewModel(std::shared_ptr<ScanResults> results, EngineSeam& engine,
                           std::optional<std::uint64_t> folderMinBytes = std::nullopt, QObject* parent = nullptr);
    ~DuplicateScanViewModel() override;

    // State and settings ----------------------------------------------------
    ScanStatus status() const { return m_status; }
    std::optional<QString> errorMessageValue() const { return m_errorMessage; }
    QString errorMessage() const { return m_errorMessage.value_or(QString()); }
    void setErrorMessage(const QString& message);
    const std::optional<ScanProgress>& progress() const { return m_progress; }
    bool cancelling() const { return m_cancelling; }
    ScanSetup* setup() const { return m_setup; }

    void setOnCompare(CompareCallback callback);
    bool hasOnCompare() const { return bool(m_onCompare); }
    Q_INVOKABLE void openInCompare(const QString& first, const QString& second);

    Findings findings() const { return m_findings; }
    void setFindings(Findings findings);
    const std::optional<ScanOverview>& overview() const { return m_overview; }
    bool hasResults() const { return m_overview.has_value(); }
    bool hasFolderFindings() const { return m_overview && m_overview->hasDirectories; }
    bool showsFolders() const { return m_findings == Findings::folders && hasFolderFindings(); }
    QString face() const;
    bool restored() const { return m_restored; }
    QString savedResultsNotice() const { return m_savedResultsNotice; }
    const std::optional<RemovedStatus>& removedSince() const { return m_removedSince; }

    // Scan lifecycle --------------------------------------------------------
    // The returned futures end when the operation has ended.
    // A scan with no folder, or with a folder that is missing, is not a
    // folder or cannot be listed, does not start: the message names the
    // folder, and the open results and the saved ones stay as they are.
    QFuture<void> startScan();
    QFuture<void> restore();
    Q_INVOKABLE void cancel();
    Q_INVOKABLE void newScan();
    void reset();
    Q_INVOKABLE void scan() { startScan(); }
    // restore() for QML: restoreEnded() follows when it has ended.
    Q_INVOKABLE void restoreSaved();
    // A folder from another screen: a new setup with that folder alone in
    // place of what the screen shows; nothing while a scan or a delete runs.
    Q_INVOKABLE void startWithFolder(const QString& folder);

    // Pages, filters, facets and tree ---------------------------------------
    const QList<GroupRow>& rows() const { return m_rows; }
    std::int64_t total() const { return m_total; }
    int page() const { return m_page; }
    int pageCount() const;
    bool loadingPage() const { return m_loadingPage; }
    GroupSort sort() const { return m_sort; }
    void setSort(GroupSort sort);
    QString filterText() const { return m_filterText; }
    void setFilterText(const QString& text);
    std::uint64_t filterMinBytes() const { return m_filterMinBytes; }
    void setFilterMinBytes(std::uint64_t bytes);
    const std::optional<QString>& facetUnder() const { return m_facetUnder; }
    void setFacetUnder(const std::optional<QString>& v);
    const std::optional<QString>& facetName() const { return m_facetName; }
    void setFacetName(const std::optional<QString>& v);
    const std::optional<QString>& facetExt() const { return m_facetExt; }
    void setFacetExt(const std::optional<QString>& v);
    int pageGeneration() const { return m_pageGeneration; }
    FacetBrowser* browser() const { return m_browser; }
    const std::optional<QString>& openHash() const { return m_openHash; }
    void setOpenHash(const std::optional<QString>& hash);

    GroupFilters currentFilters() const;
    KeepSpec keepSpec() const;
    QString filterSummary() const;
    void reload(bool debounce);
    Q_INVOKABLE void selectionChanged();
    Q_INVOKABLE void nextPage();
    Q_INVOKABLE void previousPage();
    Q_INVOKABLE void scheduleReload(int page, bool debounce);

    // Keep rules, selection and plan ----------------------------------------
    CopySelection* selection() const { return m_selection; }
    QString exportNotice() const { return m_exportNotice; }
    Q_INVOKABLE void dismissExportNotice() { setExportNotice(QString()); }
    // The notice of an export written to `path`.
    static QString exportNoticeText(const QString& path);
    int openRowIndex() const;
    QVariantMap openRowForQml() const;
    ScanProgressModel* progressView() const { return m_progressView; }
    std::optional<std::uint64_t> reclaim() const { return m_reclaim; }
    // Asks the engine for the reclaim total of the open results again.
    void refreshReclaim();
    // Asks the engine for the overview again: its whole-folder figure
    // follows removals and protection (its counts are the scan's).
    QFuture<void> refreshOverview();
    // Opens the group at `row` of the page; a row outside the page does nothing.
    Q_INVOKABLE void openRowAt(int row);

    // Protection, deletion and export ---------------------------------------
    QFuture<void> protect(const QString& folder);
    QFuture<void> refreshAfterRemoval(bool needsRescan);
    QFuture<void> exportResults(ExportFormat format, const QString& path);
    Q_INVOKABLE void protectFolder(const QString& folder) { protect(folder); }
    Q_INVOKABLE void exportTo(const QString& format, const QString& path);
    QString scanSummary() const;

    // The sheet of what the scan could not read: opened with its first page
    // on the way, closed (and its list let go) by Done or a new scan.
    SkippedList* skippedList() const { return m_skippedList; }
    Q_INVOKABLE void openSkippedList();
    Q_INVOKABLE void closeSkippedList() { setSkippedList(nullptr); }

    FolderFindingsModel* folderFindings() const { return m_folderFindings; }
    KeepPreferences* keepPrefs() const { return m_keepPrefs; }
    ValueListModel* rowsModel() const { return m_rowsModel; }
    const std::shared_ptr<ScanResults>& results() const { return m_results; }
    KelvaroEngine& engine() { return m_engine; }

signals:
    void statusChanged();
    void errorMessageChanged();
    void progressChanged();
    void cancellingChanged();
    void onCompareChanged();
    void findingsChanged();
    void overviewChanged();
    void showsFoldersChanged();
    void restoredChanged();
    void scanSummaryChanged();
    void faceChanged();
    void savedResultsNoticeChanged();
    void removedSinceChanged();
    void rowsChanged();
    void loadingPageChanged();
    void sortChanged();
    void filterTextChanged();
    void filterMinBytesChanged();
    void facetUnderChanged();
    void facetNameChanged();
    void facetExtChanged();
    void pageGenerationChanged();
    void filterSummaryChanged();
    void openHashChanged();
    // The keep rules changed: pins, delete-only folders or the user's keep
    // preferences.
    void keepSpecChanged();
    void exportNoticeChanged();
    void restoreEnded();
    void reclaimChanged();
    void openRowChanged();
    void skippedListChanged();

private:
    void init(std::optional<std::uint64_t> folderMinBytes);
    void setStatus(ScanStatus status);
    void setError(const std::optional<QString>& message);
    void setExportNotice(const QString& text);
    void setProgress(const std::optional<ScanProgress>& progress);
    void setCancelling(bool on);
    void setOverview(const std::optional<ScanOverview>& overview);
    void setRestored(bool on);
    void setSavedResultsNotice(const QString& text);
    void setRemovedSince(const std::optional<RemovedStatus>& status);
    void adoptResults();
    void startPolling();
    void stopPolling();
    void pollProgress();
    // The user's stores of keep preferences, protected folders and Never
    // Scan rules.
    void applyNeverScanRules(ScanOptions& options) const;
    KeepSpec keepPreferencesSpec() const;
    QStringList addProtectedFolder(const QString& folder);
    void createKeepPreferences();
    void failScan(const KelvaroError& error);
    void failScanText(const QString& text);
    void loadPage(int page, int generation);
    void setLoadingPage(bool on);
    void bumpPageGeneration();
    void setSkippedList(SkippedList* list);
    // A path as shown from the home folder (shownPath).
    QString homeForm(const QString& path) const;

    QString statusName() const;
    QVariantMap scanProgressForQml() const;
    QString findingsName() const;
    void setFindingsName(const QString& name);
    QVariantMap overviewForQml() const;
    QVariantMap removedSinceForQml() const;
    double totalForQml() const { return double(m_total); }
    QString sortName() const { return groupSortRaw(m_sort); }
    void setSortName(const QString& name);
    double filterMinBytesForQml() const { return double(m_filterMinBytes); }
    void setFilterMinBytesForQml(double v) { setFilterMinBytes(v <= 0 ? 0 : std::uint64_t(v)); }
    static QVariant optionalForQml(const std::optional<QString>& v) { return v ? QVariant(*v) : QVariant(); }
    static std::optional<QString> optionalFromQml(const QVariant& v);
    QVariant facetUnderForQml() const { return optionalForQml(m_facetUnder); }
    void setFacetUnderForQml(const QVariant& v) { setFacetUnder(optionalFromQml(v)); }
    QVariant facetNameForQml() const { return optionalForQml(m_facetName); }
    void setFacetNameForQml(const QVariant& v) { setFacetName(optionalFromQml(v)); }
    QVariant facetExtForQml() const { return optionalForQml(m_facetExt); }
    void setFacetExtForQml(const QVariant& v) { setFacetExt(optionalFromQml(v)); }
    QVariant openHashForQml() const { return optionalForQml(m_openHash); }
    void setOpenHashForQml(const QVariant& v) { setOpenHash(optionalFromQml(v)); }
    double reclaimBytesForQml() const { return m_reclaim ? double(*m_reclaim) : -1.0; }
    void setReclaim(std::optional<std::uint64_t> bytes);
    QVariant rowValue(int row, int role) const;

    EngineSeam& m_engineSeam;
    KelvaroEngine m_engine;
    std::shared_ptr<ScanResults> m_results;
    ScopedRoots m_scoped;
    KeepPreferences* m_keepPrefs = nullptr;
    ScanSetup* m_setup = nullptr;
    FacetBrowser* m_browser = nullptr;
    CopySelection* m_selection = nullptr;
    FolderFindingsModel* m_folderFindings = nullptr;

    ScanStatus m_status = ScanStatus::idle;
    std::optional<QString> m_errorMessage;
    std::optional<ScanProgress> m_progress;
    bool m_cancelling = false;
    QTimer m_pollTimer;
    CompareCallback m_onCompare;
    Findings m_findings = Findings::files;
    std::optional<ScanOverview> m_overview;
    bool m_restored = false;
    QString m_savedResultsNotice;
    std::optional<RemovedStatus> m_removedSince;
    // Set by newScan: the screens restore each time they are shown, and must
    // not bring back the results just closed. A scan clears it.
    bool m_restoreClosed = false;
    int m_lifecycle = 0;  // moves on with every scan start and newScan

    QList<GroupRow> m_rows;
    std::int64_t m_total = 0;
    bool m_loadingPage = false;
    GroupSort m_sort = GroupSort::savings;
    QString m_filterText;
    std::uint64_t m_filterMinBytes = 0;
    std::optional<QString> m_facetUnder;
    std::optional<QString> m_facetName;
    std::optional<QString> m_facetExt;
    int m_pageGeneration = 0;
    QTimer m_reloadTimer;
    int m_pendingPage = 0;
    int m_pendingGeneration = 0;
    int m_page = 0;

    std::optional<QString> m_openHash;
    std::optional<std::uint64_t> m_reclaim;
    int m_reclaimGeneration = 0;

    QString m_exportNotice;

    ScanProgressModel* m_progressView = nullptr;
    QPointer<SkippedList> m_skippedList;
    ValueListModel* m_rowsModel = nullptr;
};

}  // namespace kelvaro::app
