// The application's open set of duplicate results: its queries, deletes and
// export, each run in order on its results session.
#pragma once

#include "bulkplan.h"
#include "exportformat.h"
#include "folderfindings.h"
#include "grouppage.h"
#include "resultanswers.h"
#include "resultsseam.h"
#include "resultssession.h"
#include "scanskipped.h"

#include <QFuture>

#include <memory>
#include <optional>

namespace kelvaro::app {

class ScanResults {
public:
    using Failure = ResultsFailure;
    using Selection = FileSelection;

    explicit ScanResults(ResultsSeam& seam = realResults());
    ScanResults(const ScanResults&) = delete;
    ScanResults& operator=(const ScanResults&) = delete;

    const std::shared_ptr<DeleteState>& deleteState() const { return m_session.deleteState(); }
    // See ResultsSession::setCheckedTrashMove. Call before queuing work.
    void setCheckedTrashMove(trash_checked_callback move, void* context) {
        m_session.setCheckedTrashMove(move, context);
    }

    // Every operation is queued in order and runs on the executor; the
    // future carries the answer or the failure.

    // Opens the results written by a fresh scan of `roots`, with the user's
    // protected folders applied, and returns their overview.
    QFuture<ScanOverview> open(const QString& storePath, const QStringList& roots);
    // The overview of the open results, else of the file at `storePath` when
    // there is one (its roots as recorded beside it); nothing on any failure.
    // A saved file that cannot be read is set aside and noted
    // (ResultsSession::damage).
    QFuture<std::optional<ScanOverview>> reopenIfPresent(const QString& storePath);
    // Replaces the open results (the old handle is closed first, so a failed
    // open leaves nothing open) and applies the protected folders; when those
    // are refused, the results stay open and the failure is reported.
    QFuture<void> openSession(const QString& storePath, const std::optional<QString>& rootsJson);
    QFuture<void> close();

    QFuture<ScanOverview> overview();
    QFuture<Page<GroupRow>> groupPage(std::int64_t offset, std::int64_t limit, GroupSort sort,
                                      const GroupFilters& filters, const std::optional<GroupFilters>& bulk,
                                      const KeepSpec& keep);
    QFuture<BulkPlan> bulkPlan(const BulkSelection& selection, const std::optional<QString>& under, std::int64_t limit);
    QFuture<FacetPage> facets(FacetBy by, const GroupFilters& filters, std::int64_t limit);
    QFuture<RemovedStatus> removedStatus();
    // A page of the entries the scan left out.
    QFuture<ScanSkipped> skipped(const ScanSkippedQuery& query);
    QFuture<void> applyProtectedFolders(const QStringList& paths);

    // The folder answers come back as text; the folder findings decode them
    // (PageOut<IdenticalSet>, QList<IdenticalDir>, PageOut<OverlapRow>).
    QFuture<QString> identicalSets(const FolderQuery& query);
    QFuture<QString> identicalSetDetail(std::int64_t index);
    QFuture<QString> overlaps(const FolderQuery& query);

    // Deletes hold the executor until they end and run through
    // ResultsSession::runDelete (results changed elsewhere read again, the
    // protected folders of the moment applied, the engine's call at
    // background priority so its re-hashing threads never crowd out the GUI
    // thread); progress and Stop go through deleteState(). With `toTrash` the
    // paths go to the Trash through `callback` (recycleForEngine when none is
    // given; the engine uses the checked move registered on every handle
    // instead, when it has one), else they are deleted permanently.
    QFuture<DeleteReport> deleteFolders(const QList<FolderDeleteItem>& folders, bool toTrash,
                                        trash_callback callback = nullptr, void* context = nullptr);
    QFuture<DeleteReport> deleteFiles(const std::optional<BulkSelection>& rule, const QStringList& extra, bool toTrash);

    QFuture<void> exportTo(const QString& path, ExportFormat format);

private:
    kv_results* requireSession() const { return m_session.handle(); }
    QString answerOf(const char* answer) const { return m_session.answerOf(answer); }
    ScanOverview overviewNow();

    ResultsSeam& m_seam;
    ResultsSession m_session;
};

}  // namespace kelvaro::app
