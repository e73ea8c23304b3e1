// The open disk-space results: owns one results handle and runs every call
// on it, one at a time, on its own serial executor.
#pragma once

#include "scanresults.h"
#include "spacequeries.h"
#include "spacetypes.h"

#include <QFuture>
#include <QThreadPool>

#include <functional>
#include <memory>
#include <optional>

namespace kelvaro::app {

class DiskSpaceResults {
public:
    using Failure = ScanResults::Failure;
    // The protected folders to apply; read on the executor each time.
    using ProtectedList = std::function<QStringList()>;

    explicit DiskSpaceResults(ResultsSeam& seam = realResults());
    // Waits for the queued operations, then closes the handle.
    ~DiskSpaceResults();
    DiskSpaceResults(const DiskSpaceResults&) = delete;
    DiskSpaceResults& operator=(const DiskSpaceResults&) = delete;

    // Read without waiting for the executor: the Trash poller and Stop reach
    // the running delete through it.
    const std::shared_ptr<DeleteState>& deleteState() const { return m_deleteState; }

    // Replaces where the protected folders come from (the user's list by
    // default). Call before queuing work.
    void setProtectedList(ProtectedList list) { m_protected = std::move(list); }

    // Every operation is queued in order; the future carries the answer or
    // the failure (Failure, or DecodeError for an answer that does not decode).
    QFuture<SpaceOverview> openResults(const QString& storePath, const QStringList& roots);
    QFuture<std::optional<SpaceOverview>> reopenIfPresent(const QString& storePath);
    QFuture<void> openSession(const QString& storePath, const std::optional<QString>& rootsJson);
    QFuture<void> close();

    QFuture<QString> readOverview();
    QFuture<QString> queryChildren(const SpaceChildrenQuery& query);
    QFuture<QString> queryLargest(const SpaceLargestQuery& query);
    QFuture<QString> querySuggestions(const SpaceSuggestQuery& query);
    QFuture<QString> querySkipped(const SpaceSkippedQuery& query);
    // Records the open scan in `folder` and answers the history there.
    QFuture<QString> readHistory(const QString& folder);
    QFuture<void> applyProtectedFolders(const QStringList& paths);
    // Holds the executor until the engine's delete job ends. The protected
    // folders are applied again right before the run; when they are refused
    // the run fails with that text and nothing moves. Without a callback the
    // items go to the Trash through recycleForEngine.
    QFuture<DeleteReport> moveToTrash(const QList<SpaceNode>& nodes, trash_callback callback = nullptr,
                                      void* context = nullptr);

private:
    template <class F>
    auto enqueue(F&& body);

    kv_results* requireSession() const;
    QString answerOf(const char* answer) const;
    void openSessionNow(const QString& storePath, const std::optional<QString>& rootsJson);
    void closeNow();
    SpaceOverview overviewNow();
    void applyProtectedNow(const QStringList& paths);

    ResultsSeam& m_seam;
    std::shared_ptr<DeleteState> m_deleteState;
    ProtectedList m_protected;
    kv_results* m_session = nullptr;  // touched only on the executor
    QThreadPool m_executor;
};

// "<application data folder>/space-history", made on the way (a failure to
// make it is ignored).
QString historyDirectory();

}  // namespace kelvaro::app
