// DuplicateScanViewModel: creation, state and the scan lifecycle.
#include "duplicatescanviewmodel.h"

#include "duplicatetexts.h"
#include "homefolder.h"

#include <QPointer>

namespace kelvaro::app {
namespace {

// Maps each ScanStatus to the lowercase name QML reads through the status property; the empty
// string after the switch is reached only for a value outside the four enumerators.
QString scanStatusName(ScanStatus s) {
    switch (s) {
    case ScanStatus::idle: return QStringLiteral("idle");
    case ScanStatus::scanning: return QStringLiteral("scanning");
    case ScanStatus::complete: return QStringLiteral("complete");
    case ScanStatus::error: return QStringLiteral("error");
    }
    return QString();
}

}  // namespace

// The engine seam and the engine both come from realEngine(), and the results start as a fresh
// ScanResults whose shared pointer is handed on to the child models built in init.
DuplicateScanViewModel::DuplicateScanViewModel(QObject* parent)
    : QObject(parent), m_engineSeam(realEngine()), m_engine(realEngine()), m_results(std::make_shared<ScanResults>()) {
    init(std::nullopt);
}

// The seam is held by reference in m_engineSeam, so the EngineSeam the caller passes must outlive
// this model.
DuplicateScanViewModel::DuplicateScanViewModel(std::shared_ptr<ScanResults> results, EngineSeam& engine,
                                               std::optional<std::uint64_t> folderMinBytes, QObject* parent)
    : QObject(parent), m_engineSeam(engine), m_engine(engine), m_results(std::move(results)) {
    init(folderMinBytes);
}

DuplicateScanViewModel::~DuplicateScanViewModel() = default;

// The children depend on each other, so the order matters: GroupPages takes *m_selection,
// FacetBrowser takes *m_pages, and setScope and the page connections need both to exist first.
void DuplicateScanViewModel::init(std::optional<std::uint64_t> folderMinBytes) {
    createKeepPreferences();
    followProtectedFolders();
    // The selection reads the keep preferences through this callback each time it asks, so it
    // always gets the current store's rules rather than a copy made here.
    m_selection = new CopySelection(
        m_results, [this] { return keepPreferencesSpec(); }, this);
    connect(m_selection, &CopySelection::keepSpecChanged, this, &DuplicateScanViewModel::keepSpecChanged);
    connect(m_selection, &CopySelection::failed, this, [this](const QString& message) { setError(message); });
    // With folderMinBytes given, the folder findings use that fixed smallest folder size; without
    // it, FolderFindingsModel's own constructor decides.
    m_folderFindings = folderMinBytes ? new FolderFindingsModel(m_results, *folderMinBytes, this)
                                      : new FolderFindingsModel(m_results, this);
    m_setup = new ScanSetup(m_engineSeam, this);
    // A refusal on the start form was about the list as it was.
    connect(m_setup, &ScanSetup::foldersChanged, this, [this] {
        // Only while idle: during a scan or over open results the shown error concerns something
        // else and stays.
        if (m_status == ScanStatus::idle) setError(std::nullopt);
    });

    // The poll reports every reading through setProgress, which ignores a reading equal to the
    // last one.
    m_poll = new ScanProgressPoll(
        m_engine.live(), m_engineSeam, [this](const std::optional<ScanProgress>& p) { setProgress(p); }, this);

    m_progressView = new ScanProgressModel(this);
    m_progressView->setTitle(QStringLiteral("Scanning for duplicates…"));
    // The pages ask hasResults() through a callback, so they check whether results are open at the
    // moment they load rather than when they were built.
    m_pages = new GroupPages(
        m_results, *m_selection, [this] { return hasResults(); }, this);
    m_selection->setScope(m_pages);
    // The open row shows the kept copy under the keep rules, and the rows
    // the selection's ticks.
    connect(this, &DuplicateScanViewModel::keepSpecChanged, m_pages, &GroupPages::openRowChanged);
    connect(m_selection, &CopySelection::selectionStateChanged, m_pages, &GroupPages::marksChanged);
    connect(m_pages, &GroupPages::pageArrived, this, [this](int keepGeneration) {
        // A page asked for under older rules shows old keepers.
        if (keepGeneration == m_selection->keepGeneration()) m_selection->noteKeptCopies(m_pages->rows());
    });
    connect(m_pages, &GroupPages::loadFailed, this, [this](const QString& message) { setError(message); });
    m_browser = new FacetBrowser(m_results, *m_pages, this);
    connect(m_pages, &GroupPages::reloaded, m_browser, &FacetBrowser::reload);
    // Any of the three facet filters changing (folder, name or extension) has the browser recount
    // its facets.
    for (auto signal : {&FileFilters::facetUnderChanged, &FileFilters::facetNameChanged, &FileFilters::facetExtChanged})
        connect(m_pages->filters(), signal, m_browser, &FacetBrowser::facetFiltersChanged);

    // overviewFace() reads the overview, the restored flag and the removals since the scan, so a
    // change to any of the three announces a new overview face; likewise face() reads status and
    // showsFolders().
    for (auto signal : {&DuplicateScanViewModel::overviewChanged, &DuplicateScanViewModel::restoredChanged,
                        &DuplicateScanViewModel::removedSinceChanged})
        connect(this, signal, this, &DuplicateScanViewModel::overviewFaceChanged);
    for (auto signal : {&DuplicateScanViewModel::statusChanged, &DuplicateScanViewModel::showsFoldersChanged})
        connect(this, signal, this, &DuplicateScanViewModel::faceChanged);
    // The rows' reclaim follows the keep rules; the overview's figures are
    // the scan's and do not.
    connect(this, &DuplicateScanViewModel::keepSpecChanged, m_selection, &CopySelection::followKeepSpec);
    // The keep rules decide which copy of every group stays: the page on show
    // and the plan of a bulk selection are asked for again.
    connect(this, &DuplicateScanViewModel::keepSpecChanged, this, [this] {
        // With no results open there is no page on show and no plan to ask for again.
        if (!m_overview) return;
        m_pages->selectionChanged();
        m_selection->refreshPlan();
    });

    // After a delete removed something, this model refreshes the results
    // (or rescans) while the delete waits.
    m_selection->setAfterRemoval([this](bool needsRescan) { return refreshAfterRemoval(needsRescan); });
    // The folder findings keep this callback beyond the call, so it holds the model through a
    // QPointer: once the model is destroyed the callback returns an already finished completion
    // instead of refreshing.
    m_folderFindings->setOnChanged([model = QPointer<DuplicateScanViewModel>(this)](bool needsRescan) {
        return model ? model->refreshAfterRemoval(needsRescan) : Completion::done();
    });
    // Both pages delete on the one results handle: one at a time.
    m_folderFindings->deleteRun()->shareResultsWith(m_selection->run());
    m_selection->run()->shareResultsWith(m_folderFindings->deleteRun());
    // The folder findings get the scan's figures together with the removals since, whenever either
    // changes, so their totals agree with the overview.
    for (auto signal : {&DuplicateScanViewModel::overviewChanged, &DuplicateScanViewModel::removedSinceChanged})
        connect(this, signal, m_folderFindings,
                [this] { m_folderFindings->setScanFigures(m_overview, m_removedSince); });
}

// State -----------------------------------------------------------------------

void DuplicateScanViewModel::setStatus(ScanStatus status) {
    // Each setter below returns on an equal value so its signal fires only on a real change;
    // statusChanged also fans out to faceChanged.
    if (status == m_status) return;
    m_status = status;
    emit statusChanged();
}

QString DuplicateScanViewModel::statusName() const { return scanStatusName(m_status); }

// Example: a complete scan with Findings::folders chosen but an overview without directories gives
// "files", because showsFolders() also needs hasFolderFindings().
QString DuplicateScanViewModel::face() const {
    switch (m_status) {
    case ScanStatus::idle: return QStringLiteral("setup");
    case ScanStatus::scanning: return QStringLiteral("progress");
    case ScanStatus::complete: return showsFolders() ? QStringLiteral("folders") : QStringLiteral("files");
    case ScanStatus::error: return QStringLiteral("failure");
    }
    return QString();
}

void DuplicateScanViewModel::setError(const std::optional<QString>& message) {
    // Compares the optionals themselves, so no error and an empty message count as different
    // values.
    if (message == m_errorMessage) return;
    m_errorMessage = message;
    emit errorMessageChanged();
}

// The QML setter maps an empty string to no error, so writing "" clears the message.
void DuplicateScanViewModel::setErrorMessage(const QString& message) {
    setError(message.isEmpty() ? std::nullopt : std::optional<QString>(message));
}

// The progress view is updated only alongside the stored value, so both always show the same
// reading.
void DuplicateScanViewModel::setProgress(const std::optional<ScanProgress>& progress) {
    if (progress == m_progress) return;
    m_progress = progress;
    m_progressView->setProgress(progress);
}

// The flag is passed to the progress view too, so its texts can say the scan is stopping.
void DuplicateScanViewModel::setCancelling(bool on) {
    if (on == m_cancelling) return;
    m_cancelling = on;
    m_progressView->setCancelling(on);
    emit cancellingChanged();
}

void DuplicateScanViewModel::setOnCompare(CompareCallback callback) {
    m_onCompare = std::move(callback);
    emit onCompareChanged();
}

// Without a callback set the request is dropped.
void DuplicateScanViewModel::openInCompare(const QString& first, const QString& second) {
    if (m_onCompare) m_onCompare(first, second);
}

// showsFolders() reads m_findings, so it is announced with every change of findings.
void DuplicateScanViewModel::setFindings(Findings findings) {
    if (findings == m_findings) return;
    m_findings = findings;
    emit findingsChanged();
    emit showsFoldersChanged();
}

QString DuplicateScanViewModel::findingsName() const {
    return m_findings == Findings::folders ? QStringLiteral("folders") : QStringLiteral("files");
}

// Names other than "folders" and "files" are ignored and leave the findings as they are.
void DuplicateScanViewModel::setFindingsName(const QString& name) {
    if (name == QLatin1String("folders")) setFindings(Findings::folders);
    else if (name == QLatin1String("files")) setFindings(Findings::files);
}

// New results also change hasFolderFindings(), hence showsFoldersChanged as well.
void DuplicateScanViewModel::setOverview(const std::optional<ScanOverview>& overview) {
    if (overview == m_overview) return;
    m_overview = overview;
    // The notice speaks of an export of the results it replaces.
    setExportNotice(QString());
    emit overviewChanged();
    emit showsFoldersChanged();
}

// Empty when no results are open.
QString DuplicateScanViewModel::scanSummary() const {
    if (!m_overview) return QString();
    return duptexts::scanSummary(m_overview->roots, m_restored, m_overview->generatedAt, userHomeFolder());
}

// Built fresh on each read from the overview, the restored flag and the removals since the scan.
DuplicateOverviewFace DuplicateScanViewModel::overviewFace() const {
    return duplicateOverviewFace(m_overview, m_restored, m_removedSince, userHomeFolder());
}

void DuplicateScanViewModel::setSavedResultsNotice(const QString& text) {
    if (text == m_savedResultsNotice) return;
    m_savedResultsNotice = text;
    emit savedResultsNoticeChanged();
}

void DuplicateScanViewModel::setRestored(bool on) {
    if (on == m_restored) return;
    m_restored = on;
    emit restoredChanged();
}

void DuplicateScanViewModel::setRemovedSince(const std::optional<RemovedStatus>& status) {
    if (status == m_removedSince) return;
    m_removedSince = status;
    emit removedSinceChanged();
}

// Scan lifecycle --------------------------------------------------------------

QFuture<void> DuplicateScanViewModel::startScan() {
    // A second run would share the progress context and the results file.
    if (m_status == ScanStatus::scanning) return Completion::done();
    // Checked before anything changes: an engine run over nothing would
    // replace the saved results with empty ones.
    if (const auto refusal = m_setup->refusal()) {
        // The refusal becomes the error; when the folder findings are on show it is also put on
        // their page, where the user is looking.
        setError(*refusal);
        if (showsFolders()) m_folderFindings->showNotice(*refusal);
        return Completion::done();
    }
    // Every path below calls done.finish() exactly once, which ends the returned future.
    Completion done;
    // Moving the lifecycle on makes any restore or overview refresh still under way from before
    // drop its answer.
    ++m_lifecycle;
    // A scan reopens restore, which newScan had closed.
    m_restoreClosed = false;
    setStatus(ScanStatus::scanning);
    setError(std::nullopt);
    // The previous results are cleared before the run, so no view shows them while scanning.
    reset();
    // The chosen folders stay held for the run; failScan, failScanText and newScan release them.
    m_scoped.hold(m_setup->folders());
    m_setup->rememberFolderAnalysis();

    ScanOptions options = m_setup->options();
    // The Never Scan rules are applied to this copy of the options only, not to the setup.
    applyNeverScanRules(options);

    startPolling();
    // The store path and scanned paths are captured by value, so the callbacks do not depend on
    // the setup changing meanwhile.
    const QString store = resultsStorePath();
    const QStringList paths = options.paths;
    // Two steps: the engine writes the results to the store, then m_results opens that store for
    // the paths scanned.
    whenDone(m_engine.scanDuplicates(options, store), this, [this, store, paths, done](Outcome<RunResult> run) {
        // The engine call itself failed; its error text becomes the message.
        if (!run.ok()) {
            failScanText(run.error);
            done.finish();
            return;
        }
        // The run ended and carries an error of its own, such as a cancellation: failScan decides
        // between idle and failure.
        if (*run.value) {
            failScan(**run.value);
            done.finish();
            return;
        }
        // Opening the store written by this run gives the overview of the new results.
        whenDone(m_results->open(store, paths), this, [this, store, done](Outcome<ScanOverview> opened) {
            if (!opened.ok()) {
                failScanText(opened.error);
                done.finish();
                return;
            }
            setOverview(*opened.value);
            // The notice is recomputed for the store just written.
            setSavedResultsNotice(app::savedResultsNotice(store));
            // Bookmarks for the scanned folders are saved beside the results, so restore() can
            // hold them again later.
            ScopedRoots::saveBookmarks(m_setup->folders(), store);
            // These are fresh results: not restored, nothing removed since.
            setRestored(false);
            setRemovedSince(std::nullopt);
            // The first page is on its way before the results show.
            adoptResults();
            // Status turns complete only after adoptResults has chosen the findings and asked for
            // the first page.
            setStatus(ScanStatus::complete);
            stopPolling();
            done.finish();
        });
    });
    return done.future();
}

// A cancellation is not a failure: the model returns to the setup face with no error message.
void DuplicateScanViewModel::failScan(const KelvaroError& error) {
    if (error.kind == KelvaroError::Kind::cancelled) {
        m_scoped.releaseAll();
        setStatus(ScanStatus::idle);
        stopPolling();
        return;
    }
    failScanText(error.message());
}

// Releases the folders, then shows the message and the failure face, and stops the polling last.
void DuplicateScanViewModel::failScanText(const QString& text) {
    m_scoped.releaseAll();
    setError(text);
    setStatus(ScanStatus::error);
    stopPolling();
}

// The old reading is cleared before polling starts, so the last run's numbers never show.
void DuplicateScanViewModel::startPolling() {
    setProgress(std::nullopt);
    setCancelling(false);
    m_poll->start();
}

void DuplicateScanViewModel::stopPolling() {
    m_poll->stop();
    setProgress(std::nullopt);
    setCancelling(false);
}

// Ignored unless a scan runs and no cancel was asked yet, so repeated presses send one request.
void DuplicateScanViewModel::cancel() {
    if (m_status != ScanStatus::scanning || m_cancelling) return;
    setCancelling(true);
    m_engine.live()->requestCancel(m_engineSeam);
}

void DuplicateScanViewModel::adoptResults() {
    if (!m_overview) return;
    // Example: results with directories but 0 identical sets and 0 overlaps open on files; one
    // identical set opens on folders.
    const bool folders = m_overview->hasDirectories && m_overview->identicalSets + m_overview->overlaps > 0;
    setFindings(folders ? Findings::folders : Findings::files);
    // The folder findings reload from their first pages only when the results have directories.
    m_pages->reload(false);
    if (m_overview->hasDirectories) m_folderFindings->reload(0, 0, false);
}

QFuture<void> DuplicateScanViewModel::restore() {
    // Does nothing after newScan closed the results, outside idle, or with results already open.
    if (m_restoreClosed || m_status != ScanStatus::idle || m_overview) return Completion::done();
    Completion done;
    // The lifecycle at the call is captured so stillWanted() can tell if a scan or newScan came
    // since.
    const int lifecycle = m_lifecycle;
    const QString store = resultsStorePath();
    // A scan or newScan in the meantime wins over what was on disk.
    auto stillWanted = [this, lifecycle] { return lifecycle == m_lifecycle && m_status == ScanStatus::idle; };
    whenDone(
        m_results->reopenIfPresent(store), this,
        [this, store, done, stillWanted](Outcome<std::optional<ScanOverview>> reopened) {
            // The notice is set whatever the outcome, so a damaged store's reason shows with the
            // form.
            setSavedResultsNotice(app::savedResultsNotice(store));
            // Ends without restoring when reopening failed, nothing was saved, a scan or newScan
            // came since, or results opened meanwhile.
            if (!reopened.ok() || !*reopened.value || !stillWanted() || m_overview) {
                // Results set aside as damaged still name the folders
                // they scanned: the form offers them again.
                if (!m_savedResultsNotice.isEmpty() && stillWanted() && !m_overview && m_setup->folders().isEmpty())
                    m_setup->setFolders(savedScanFolders(store));
                done.finish();
                return;
            }
            // The overview shows before the removals since are known; the second answer fills them
            // in.
            setOverview(**reopened.value);
            setRestored(true);
            whenDone(
                m_results->removedStatus(), this, [this, store, done, stillWanted](Outcome<RemovedStatus> removed) {
                    if (!stillWanted()) {
                        done.finish();
                        return;
                    }
                    // A failed answer counts as nothing removed since the scan.
                    setRemovedSince(removed.value.value_or(RemovedStatus{}));
                    const LoadedBookmarks marks = ScopedRoots::loadBookmarks(store);
                    // Bookmarks found stale are written back from the folders now held, so the
                    // next restore finds them current.
                    m_scoped.hold(marks.folders);
                    if (marks.stale) ScopedRoots::saveBookmarks(m_scoped.urls(), store);
                    // The form's folders are filled only when empty, falling back to the scanned
                    // roots when no bookmarks were saved.
                    if (m_setup->folders().isEmpty())
                        m_setup->setFolders(marks.folders.isEmpty() && m_overview ? m_overview->roots : marks.folders);
                    adoptResults();
                    setStatus(ScanStatus::complete);
                    done.finish();
                });
        });
    return done.future();
}

void DuplicateScanViewModel::openSkippedList() {
    if (!m_overview) return;
    // The list is sized by the overview's failed paths; its query callback holds its own copy of
    // the results pointer.
    auto* list = makeScanSkippedList(
        std::int64_t(m_overview->failedPaths),
        [results = m_results](const ScanSkippedQuery& query) { return results->skipped(query); }, this);
    setSkippedList(list);
    list->loadMore();
}

void DuplicateScanViewModel::setSkippedList(SkippedList* list) {
    // skippedListChanged fires only when replaceShownList reports a change.
    if (replaceShownList(this, m_skippedList, list)) emit skippedListChanged();
}

void DuplicateScanViewModel::reset() {
    setSkippedList(nullptr);
    setOverview(std::nullopt);
    // No answer about the closed results may land from here on.
    m_pages->reset();
    m_browser->reset();
    m_selection->dropPlanAnswers();
    m_selection->clearKeepRules();
    m_selection->clearPicks();
    setRemovedSince(std::nullopt);
    setRestored(false);
    setFindings(Findings::files);
    m_folderFindings->reset();
}

// Moving the lifecycle on drops pending restore and overview answers, and setting m_restoreClosed
// keeps the screens' next restore from reopening the results closed here.
void DuplicateScanViewModel::newScan() {
    ++m_lifecycle;
    m_restoreClosed = true;
    setStatus(ScanStatus::idle);
    setError(std::nullopt);
    reset();
    m_scoped.releaseAll();
    // The results are closed last, after every view has let go of them.
    m_results->close();
}

}  // namespace kelvaro::app
