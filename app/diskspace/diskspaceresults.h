// The open disk-space results: their queries, history and Trash runs, each
// run in order on its results session.
#pragma once

#include "jsoncodec.h"
#include "resultssession.h"
#include "spacequeries.h"
#include "spacetypes.h"

#include <QFile>
#include <QFuture>

#include <functional>
#include <memory>
#include <optional>

namespace kelvaro::app {

// Decodes a query's answer text on the executor, in the job that asked it
// (a query's `finish`, below).
template <class T>
struct SpaceAnswer {
    T operator()(const QString& answer) const { return decodeAnswer<T>(answer); }
};

class DiskSpaceResults {
public:
    using Failure = ResultsFailure;
    using ProtectedList = ResultsSession::ProtectedList;

    explicit DiskSpaceResults(ResultsSeam& seam = realResults());
    DiskSpaceResults(const DiskSpaceResults&) = delete;
    DiskSpaceResults& operator=(const DiskSpaceResults&) = delete;

    // Read without waiting for the executor: the Trash poller and Stop reach
    // the running delete through it.
    const std::shared_ptr<DeleteState>& deleteState() const { return m_session.deleteState(); }

    // Every operation is queued in order; the future carries the answer or
    // the failure (Failure, or DecodeError for an answer that does not decode).
    QFuture<SpaceOverview> openResults(const QString& storePath, const QStringList& roots);
    // Nothing on any failure; a saved file that cannot be read is set aside
    // and noted (ResultsSession::damage).
    QFuture<std::optional<SpaceOverview>> reopenIfPresent(const QString& storePath);
    QFuture<void> openSession(const QString& storePath, const std::optional<QString>& rootsJson);
    QFuture<void> close();

    // The queries: each answer text goes through `finish` in the job that
    // asked it, on the executor (e.g. SpaceAnswer<T> decodes it there); by
    // default the future carries the text.
    struct AnswerText {
        QString operator()(QString answer) const { return answer; }
    };
    template <class Finish = AnswerText>
    auto readOverview(Finish finish = {}) {
        return ask(finish, [this](kv_results* r) { return m_seam.spaceOverview(r); });
    }
    template <class Finish = AnswerText>
    auto queryChildren(const SpaceChildrenQuery& query, Finish finish = {}) {
        return ask(finish, [this, q = encodeQuery(query).toUtf8()](kv_results* r) {
            return m_seam.spaceChildren(r, q.constData());
        });
    }
    template <class Finish = AnswerText>
    auto queryLargest(const SpaceLargestQuery& query, Finish finish = {}) {
        return ask(finish, [this, q = encodeQuery(query).toUtf8()](kv_results* r) {
            return m_seam.spaceLargest(r, q.constData());
        });
    }
    template <class Finish = AnswerText>
    auto querySuggestions(const SpaceSuggestQuery& query, Finish finish = {}) {
        return ask(finish, [this, q = encodeQuery(query).toUtf8()](kv_results* r) {
            return m_seam.spaceSuggestions(r, q.constData());
        });
    }
    template <class Finish = AnswerText>
    auto querySkipped(const SpaceSkippedQuery& query, Finish finish = {}) {
        return ask(finish, [this, q = encodeQuery(query).toUtf8()](kv_results* r) {
            return m_seam.spaceSkipped(r, q.constData());
        });
    }
    // Records the open scan in `folder` and answers the history there.
    template <class Finish = AnswerText>
    auto readHistory(const QString& folder, Finish finish = {}) {
        return ask(finish, [this, path = QFile::encodeName(folder)](kv_results* r) {
            return m_seam.spaceHistory(r, path.constData());
        });
    }
    QFuture<void> applyProtectedFolders(const QStringList& paths);
    // Holds the executor until the engine's delete job ends. Like every
    // delete (ResultsSession::runDelete), the protected folders are applied
    // again right before the run; when they are refused the run fails with
    // that text and nothing moves. Without a callback the items go to the
    // Trash through recycleForEngine.
    QFuture<DeleteReport> moveToTrash(const QList<SpaceNode>& nodes, trash_callback callback = nullptr,
                                      void* context = nullptr);

private:
    // `call(handle)` on the executor, its answer copied out and finished.
    template <class Finish, class Call>
    auto ask(Finish finish, Call call) {
        return m_session.run([this, finish, call] { return finish(answerOf(call(requireSession()))); });
    }
    kv_results* requireSession() const { return m_session.handle(); }
    QString answerOf(const char* answer) const { return m_session.answerOf(answer); }
    SpaceOverview overviewNow();

    ResultsSeam& m_seam;
    ResultsSession m_session;
};

// "<application data folder>/space-history", made on the way (a failure to
// make it is ignored).
QString historyDirectory();

}  // namespace kelvaro::app
