// The Duplicates tab's model: the scan and its lifecycle, the open results
// as a whole (their figures, protection, what follows a removal, export),
// and the parts it wires together: the setup, the group pages, the facet
// browser, the copy selection and the folder findings.
#pragma once

#include "awaiting.h"
#include "copyselection.h"
#include "enginerunner.h"
#include "facetbrowser.h"
#include "grouppages.h"
#include "folderfindingsmodel.h"
#include "keeppreferences.h"
#include "overviewface.h"
#include "scanprogressmodel.h"
#include "scanprogresspoll.h"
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
#include <QVariant>
#include <QtQmlIntegration/qqmlintegration.h>

#include <functional>
#include <memory>
#include <optional>

namespace kelvaro::app {

class DuplicateScanViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT

    // Scan and results.
    Q_PROPERTY(QString status READ statusName NOTIFY statusChanged FINAL)
    Q_PROPERTY(QString errorMessage READ errorMessage WRITE setErrorMessage NOTIFY errorMessageChanged FINAL)
    Q_PROPERTY(bool cancelling READ cancelling NOTIFY cancellingChanged FINAL)
    // The folders and options of the next scan.
    Q_PROPERTY(kelvaro::app::ScanSetup* setup READ setup CONSTANT FINAL)
    Q_PROPERTY(bool hasOnCompare READ hasOnCompare NOTIFY onCompareChanged FINAL)
    Q_PROPERTY(QString findings READ findingsName WRITE setFindingsName NOTIFY findingsChanged FINAL)
    // The open results as a whole: the scan's figures as saved, and what
    // was deleted since the scan.
    Q_PROPERTY(kelvaro::app::DuplicateOverviewFace overview READ overviewFace NOTIFY overviewFaceChanged FINAL)
    // Which face the screen shows: "setup", "progress", "files", "folders"
    // or "failure".
    Q_PROPERTY(QString face READ face NOTIFY faceChanged FINAL)
    // Why the saved results could not be reopened, shown with the scan form;
    // empty when they were sound or a scan has replaced them.
    Q_PROPERTY(QString savedResultsNotice READ savedResultsNotice NOTIFY savedResultsNoticeChanged FINAL)
    // The pages of groups with their sort, filters and open row.
    Q_PROPERTY(kelvaro::app::GroupPages* pages READ pages CONSTANT FINAL)
    // The facets and the folder tree that narrow the pages.
    Q_PROPERTY(kelvaro::app::FacetBrowser* browser READ browser CONSTANT FINAL)
    // The pins and delete-only folders, the picks, the bulk selection with
    // its plan, and the delete with its progress and report.
    Q_PROPERTY(kelvaro::app::CopySelection* selection READ selection CONSTANT FINAL)
    // Where the last export was written ("The results were exported to
    // “/path/duplicates.json”."); empty until one succeeds, or once dismissed.
    Q_PROPERTY(QString exportNotice READ exportNotice NOTIFY exportNoticeChanged FINAL)
    Q_PROPERTY(kelvaro::app::FolderFindingsModel* folderFindings READ folderFindings CONSTANT FINAL)
    Q_PROPERTY(kelvaro::app::KeepPreferences* keepPrefs READ keepPrefs CONSTANT FINAL)
    // For the screens: the progress texts of a running scan.
    Q_PROPERTY(kelvaro::app::ScanProgressModel* progressView READ progressView CONSTANT FINAL)
    // The list of what the scan could not read while its sheet is open, else
    // null.
    Q_PROPERTY(kelvaro::app::SkippedList* skippedList READ skippedList NOTIFY skippedListChanged FINAL)

public:
    enum class Findings { folders, files };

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
    // The page shows whole duplicate folders: chosen, and the results have them.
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
    GroupPages* pages() const { return m_pages; }
    FacetBrowser* browser() const { return m_browser; }
    KeepSpec keepSpec() const;

    // Keep rules, selection and plan ----------------------------------------
    CopySelection* selection() const { return m_selection; }
    QString exportNotice() const { return m_exportNotice; }
    Q_INVOKABLE void dismissExportNotice() { setExportNotice(QString()); }
    // The notice of an export written to `path`.
    static QString exportNoticeText(const QString& path);
    ScanProgressModel* progressView() const { return m_progressView; }

    // Protection, deletion and export ---------------------------------------
    QFuture<void> protect(const QString& folder);
    // Applies `folders` as the protected folders of the open results, and
    // has what they lock follow; a failure reads `failure` and the reason.
    QFuture<void> followProtection(const QStringList& folders, const QString& failure);
    QFuture<void> refreshAfterRemoval(bool needsRescan);
    QFuture<void> exportResults(ExportFormat format, const QString& path);
    Q_INVOKABLE void protectFolder(const QString& folder) { protect(folder); }
    Q_INVOKABLE void exportTo(const QString& format, const QString& path);
    // What the open results scanned and when ("~/Photos · scanned …").
    QString scanSummary() const;
    DuplicateOverviewFace overviewFace() const;

    // The sheet of what the scan could not read: opened with its first page
    // on the way, closed (and its list let go) by Done or a new scan.
    SkippedList* skippedList() const { return m_skippedList; }
    Q_INVOKABLE void openSkippedList();
    Q_INVOKABLE void closeSkippedList() { setSkippedList(nullptr); }

    FolderFindingsModel* folderFindings() const { return m_folderFindings; }
    KeepPreferences* keepPrefs() const { return m_keepPrefs; }
    const std::shared_ptr<ScanResults>& results() const { return m_results; }
    KelvaroEngine& engine() { return m_engine; }

signals:
    void statusChanged();
    void errorMessageChanged();
    void cancellingChanged();
    void onCompareChanged();
    void findingsChanged();
    void overviewChanged();
    void showsFoldersChanged();
    void restoredChanged();
    // Anything the overview face shows changed.
    void overviewFaceChanged();
    void faceChanged();
    void savedResultsNoticeChanged();
    void removedSinceChanged();
    // The keep rules changed: pins, delete-only folders or the user's keep
    // preferences.
    void keepSpecChanged();
    void exportNoticeChanged();
    void restoreEnded();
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
    // The user's stores of keep preferences, protected folders and Never
    // Scan rules.
    void applyNeverScanRules(ScanOptions& options) const;
    KeepSpec keepPreferencesSpec() const;
    QStringList addProtectedFolder(const QString& folder);
    void createKeepPreferences();
    void followProtectedFolders();
    void failScan(const KelvaroError& error);
    void failScanText(const QString& text);
    void setSkippedList(SkippedList* list);

    QString statusName() const;
    QString findingsName() const;
    void setFindingsName(const QString& name);

    EngineSeam& m_engineSeam;
    KelvaroEngine m_engine;
    std::shared_ptr<ScanResults> m_results;
    ScopedRoots m_scoped;
    KeepPreferences* m_keepPrefs = nullptr;
    ScanSetup* m_setup = nullptr;
    GroupPages* m_pages = nullptr;
    FacetBrowser* m_browser = nullptr;
    CopySelection* m_selection = nullptr;
    FolderFindingsModel* m_folderFindings = nullptr;

    ScanStatus m_status = ScanStatus::idle;
    std::optional<QString> m_errorMessage;
    std::optional<ScanProgress> m_progress;
    bool m_cancelling = false;
    ScanProgressPoll* m_poll = nullptr;
    CompareCallback m_onCompare;
    Findings m_findings = Findings::files;
    std::optional<ScanOverview> m_overview;
    bool m_restored = false;
    QString m_savedResultsNotice;
    std::optional<RemovedStatus> m_removedSince;
    // Set by newScan: the screens restore each time they are shown, and must
    // not bring back the results just closed. A scan clears it.
    bool m_restoreClosed = false;
    int m_lifecycle = 0;        // moves on with every scan start and newScan
    bool m_protecting = false;  // protect() is adding its folder to the store

    QString m_exportNotice;

    ScanProgressModel* m_progressView = nullptr;
    QPointer<SkippedList> m_skippedList;
};

}  // namespace kelvaro::app
