// The application's open set of duplicate results: owns one results handle
// and runs every call on it, one at a time, on its own serial executor.
#pragma once

#include "bulkplan.h"
#include "exportformat.h"
#include "folderfindings.h"
#include "grouppage.h"
#include "resultanswers.h"
#include "resultsseam.h"

#include <QException>
#include <QFuture>
#include <QMutex>
#include <QThreadPool>

#include <memory>
#include <optional>

namespace kelvaro::app {

// Lets the delete-progress poller and Stop reach the handle while the
// executor is busy inside a delete. `session` is always the results' open
// handle or null; it changes only under `lock`, and is cleared before the
// handle is closed, so nobody reaches a closed handle through it.
class DeleteState {
public:
    explicit DeleteState(ResultsSeam& seam) : m_seam(seam) {}

    // Any thread. All zero when nothing is open.
    DeleteProgress progress();
    // Any thread: the running delete stops before its next item.
    void cancel();

    void setSession(kv_results* session);

private:
    ResultsSeam& m_seam;
    QMutex m_lock;
    kv_results* m_session = nullptr;
};

class ScanResults {
public:
    // The error of every operation, travelling through the QFuture. A
    // decoding failure arrives as DecodeError instead, unchanged.
    class Failure : public QException {
    public:
        enum class Kind { core, noResults };
        static Failure core(const QString& text) { return Failure(Kind::core, text); }
        static Failure noResults() { return Failure(Kind::noResults, QString()); }

        Kind kind() const { return m_kind; }
        // The engine's text (or the operation's own), or "No scan results
        // are open.".
        QString message() const;
        const char* what() const noexcept override { return m_utf8.c_str(); }
        void raise() const override { throw *this; }
        Failure* clone() const override { return new Failure(*this); }

    private:
        Failure(Kind kind, const QString& text);
        Kind m_kind;
        QString m_text;
        std::string m_utf8;
    };
    using Selection = FileSelection;

    explicit ScanResults(ResultsSeam& seam = realResults());
    // Waits for the queued operations, then closes the handle.
    ~ScanResults();
    ScanResults(const ScanResults&) = delete;
    ScanResults& operator=(const ScanResults&) = delete;

    const std::shared_ptr<DeleteState>& deleteState() const { return m_deleteState; }

    // Every operation is queued in order and runs on the executor; the
    // future carries the answer or the failure.

    // Opens the results written by a fresh scan of `roots`, with the user's
    // protected folders applied, and returns their overview.
    QFuture<ScanOverview> open(const QString& storePath, const QStringList& roots);
    // The overview of the open results, else of the file at `storePath` when
    // there is one (its roots as recorded beside it); nothing on any failure.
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
    QFuture<BulkPlan> bulkPlan(const BulkSelection& selection, const std::optional<QString>& under,
                               std::int64_t limit);
    QFuture<FacetPage> facets(FacetBy by, const GroupFilters& filters, std::int64_t limit);
    QFuture<RemovedStatus> removedStatus();
    QFuture<void> applyProtectedFolders(const QStringList& paths);

    // The folder answers come back as text; the folder findings decode them
    // (PageOut<IdenticalSet>, QList<IdenticalDir>, PageOut<OverlapRow>).
    QFuture<QString> identicalSets(const FolderQuery& query);
    QFuture<QString> identicalSetDetail(std::int64_t index);
    QFuture<QString> overlaps(const FolderQuery& query);

    // Deletes hold the executor until they end; progress and Stop go through
    // deleteState(). With `toTrash` the paths go to the Trash through
    // `callback` (recycleForEngine when none is given), else they are deleted
    // permanently.
    QFuture<DeleteReport> deleteFolders(const QList<FolderDeleteItem>& folders, bool toTrash,
                                        trash_callback callback = nullptr, void* context = nullptr);
    QFuture<DeleteReport> deleteFiles(const std::optional<BulkSelection>& rule, const QStringList& extra,
                                      bool toTrash);

    QFuture<void> exportTo(const QString& path, ExportFormat format);

private:
    template <class F>
    auto enqueue(F&& body);

    kv_results* requireSession() const;
    QString answerOf(const char* answer) const;
    void openSessionNow(const QString& storePath, const std::optional<QString>& rootsJson);
    void closeNow();
    ScanOverview overviewNow();
    void applyProtectedNow(const QStringList& paths);
    DeleteReport deleteNow(const char* answer);

    ResultsSeam& m_seam;
    std::shared_ptr<DeleteState> m_deleteState;
    kv_results* m_session = nullptr;  // touched only on the executor
    QThreadPool m_executor;
};

}  // namespace kelvaro::app
