// One open results file of either kind (duplicates or disk space) on its own
// serial executor: the handle, opening, closing and reopening the saved file
// with the protected folders applied, its error texts, and the notice left
// when a saved file could not be read and was kept aside.
#pragma once

#include "resultanswers.h"
#include "resultsseam.h"

#include <QException>
#include <QString>
#include <QStringList>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentRun>

#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace kelvaro::app {

// The error of every results operation, travelling through the QFuture. A
// decoding failure arrives as DecodeError instead, unchanged.
class ResultsFailure : public QException {
public:
    enum class Kind { core, noResults };
    static ResultsFailure core(const QString& text) { return ResultsFailure(Kind::core, text); }
    static ResultsFailure noResults() { return ResultsFailure(Kind::noResults, QString()); }

    Kind kind() const { return m_kind; }
    // The engine's text (or the operation's own), or "No scan results are
    // open.".
    QString message() const;
    const char* what() const noexcept override { return m_utf8.c_str(); }
    void raise() const override { throw *this; }
    ResultsFailure* clone() const override { return new ResultsFailure(*this); }

private:
    ResultsFailure(Kind kind, const QString& text);
    Kind m_kind;
    QString m_text;
    std::string m_utf8;
};

// Lets the delete-progress poller and Stop reach the handle while the
// executor is busy inside a delete, without a lock: the engine keeps the
// delete's progress and its stop request in atomics, so a read on the GUI
// thread never waits on the executor, the engine or the disk.
//
//   reader (any thread)             executor (setSession)
//   ++readers                       session = new handle or null
//   h = session                     wait until readers == 0
//   h ? engine reads h's atomics    (only then may the old handle close)
//   --readers
//
// Both sides use sequentially consistent order, so either the reader's
// increment comes first and the executor waits for it, or the executor's
// store comes first and the reader sees the new value. Readers never wait;
// only the executor does, for reads already under way.
class DeleteState {
public:
    explicit DeleteState(ResultsSeam& seam) : m_seam(seam) {}

    // Any thread, never blocks. All zero when nothing is open.
    DeleteProgress progress();
    // Any thread, never blocks: the running delete stops before its next
    // item.
    void cancel();

    // The executor only: publishes the open handle (or null), and returns
    // once no reader can still be using the previous one.
    void setSession(kv_results* session);

private:
    // Calls `use` with the published handle (or null) while it cannot close.
    template <class F>
    void withSession(F&& use) {
        m_readers.fetch_add(1, std::memory_order_seq_cst);
        use(m_session.load(std::memory_order_seq_cst));
        m_readers.fetch_sub(1, std::memory_order_release);
    }

    ResultsSeam& m_seam;
    std::atomic<kv_results*> m_session{nullptr};
    std::atomic<int> m_readers{0};
};

// A saved results file that could not be read when it was reopened.
struct SavedResultsDamage {
    // Why: the engine's text, or the opening's own when it gives none.
    QString reason;
    // Where the file was kept; empty when it could not be moved aside.
    QString keptAs;

    bool operator==(const SavedResultsDamage&) const = default;
};

// The screens' notice for damaged saved results.
QString savedResultsNotice(const SavedResultsDamage& damage);
// The notice for the saved file at `storePath`, empty when none was damaged.
QString savedResultsNotice(const QString& storePath);

class ResultsSession {
public:
    enum class Kind { duplicates, diskSpace };
    // The protected folders to apply; read on the executor each time.
    using ProtectedList = std::function<QStringList()>;

    ResultsSession(Kind kind, ResultsSeam& seam);
    // Waits for the queued operations, then closes the handle.
    ~ResultsSession();
    ResultsSession(const ResultsSession&) = delete;
    ResultsSession& operator=(const ResultsSession&) = delete;

    ResultsSeam& seam() const { return m_seam; }
    // Read without waiting for the executor.
    const std::shared_ptr<DeleteState>& deleteState() const { return m_deleteState; }
    // Replaces the checked Trash move registered on every handle this session
    // opens (recycleCheckedForEngine by default; tests hold a delete inside
    // theirs). Call before queuing work.
    void setCheckedTrashMove(trash_checked_callback move, void* context) {
        m_checkedMove = move;
        m_checkedContext = context;
    }

    // Queues `body` on the executor: operations run one at a time, in the
    // order queued.
    template <class F>
    auto run(F&& body) {
        return QtConcurrent::run(&m_executor, std::forward<F>(body));
    }

    // The rest runs on the executor only.

    // The open handle; throws noResults when none is open.
    kv_results* handle() const;
    // Copies the answer out of the handle's buffer at once; a NULL answer
    // throws the handle's last error, or "The scanner failed.".
    QString answerOf(const char* answer) const;
    // The one way every delete (files, folders, the disk-space Trash) runs.
    // First, results that another window or program changed since this
    // session read them (their removed-paths file is not as it was) are read
    // again, and the report says so (DeleteReport::reread); then the
    // protected folders are applied as the user's list stands now (a folder
    // protected while the results were open guards this delete; a list the
    // engine refuses fails the delete before anything moves). Then runs the
    // engine's delete `call(handle)` on a thread of its own at background
    // priority, which the re-hashing threads it starts inherit (the GUI
    // thread keeps the processor ahead of them on a busy machine), and
    // decodes its report; throws as answerOf does.
    DeleteReport runDelete(const std::function<const char*(kv_results*)>& call);
    // Replaces the open results (the old handle is closed first, so a failed
    // open leaves nothing open) and applies the protected folders; when those
    // are refused, the results stay open and the failure is thrown. A fresh
    // scan's results (with roots) clear the damage noted for the path.
    void open(const QString& storePath, const std::optional<QString>& rootsJson);
    void close();
    void applyProtected(const QStringList& paths);
    void applyProtected() { applyProtected(m_protected()); }
    // The overview of the open results, else of the saved file at
    // `storePath` (its roots as recorded beside it); nothing when there is
    // no file or anything fails, never a throw. A saved file that cannot be
    // opened or read is closed, moved aside ("<name>.damaged", or
    // "<name>.damaged-2" and on, never over an earlier one, the link itself
    // when it is a link) and noted for damage().
    template <class Overview>
    std::optional<Overview> reopen(const QString& storePath, const std::function<Overview()>& overview) {
        if (m_handle) {
            try {
                return overview();
            } catch (...) {
                return std::nullopt;
            }
        }
        if (!savedFileExists(storePath)) return std::nullopt;
        if (!openSaved(storePath)) return std::nullopt;
        try {
            Overview sound = overview();
            forgetDamage(storePath);
            return sound;
        } catch (const ResultsFailure& f) {
            setAside(storePath, f.message());
        } catch (const std::exception& e) {
            setAside(storePath, QString::fromUtf8(e.what()));
        } catch (...) {
            setAside(storePath, QString());
        }
        return std::nullopt;
    }

    // Any thread: the damage noted when the saved file at `storePath` was
    // last reopened, until results are opened there again.
    static std::optional<SavedResultsDamage> damage(const QString& storePath);

    // Where the engine keeps the paths removed from the results at
    // `storePath` since their scan, for every window and program that opens
    // them: "<stem>.removed.json" beside them ("last.kvs" gives
    // "last.removed.json").
    static QString removedPathsFile(const QString& storePath);

private:
    // What a file is at one moment: identity, size and times; all zero when
    // there is none.
    struct FileStamp {
        bool exists = false;
        quint64 device = 0;
        quint64 inode = 0;
        qint64 size = 0;
        qint64 modified = 0;  // nanoseconds
        qint64 changed = 0;   // nanoseconds
        bool operator==(const FileStamp&) const = default;
        bool sameFile(const FileStamp& o) const { return exists == o.exists && device == o.device && inode == o.inode; }
    };
    static FileStamp stampOf(const QString& path);
    // The removed-paths file as the open handle read it.
    void noteRead() { m_removedRead = stampOf(removedPathsFile(m_storePath)); }
    // Opens the results again when their removed paths changed elsewhere
    // since noteRead(); true when it did. Results replaced by a new scan
    // under the same name are not these and are left alone, and so is the
    // open handle when the new open fails (the engine still checks every
    // item of the delete against the disk).
    bool rereadIfChangedElsewhere();
    void publish(kv_results* opened);

    static void forgetDamage(const QString& storePath);
    static bool savedFileExists(const QString& storePath);
    // Opens the saved file; a file the engine refuses is set aside. False
    // when nothing was opened.
    bool openSaved(const QString& storePath);
    void setAside(const QString& storePath, const QString& reason);
    QString openFailureText() const;

    Kind m_kind;
    ResultsSeam& m_seam;
    std::shared_ptr<DeleteState> m_deleteState;
    ProtectedList m_protected;
    trash_checked_callback m_checkedMove;
    void* m_checkedContext = nullptr;
    kv_results* m_handle = nullptr;  // touched only on the executor
    // The file open, and what it and its removed-paths file were when read;
    // touched only on the executor.
    QString m_storePath;
    FileStamp m_resultsRead;
    FileStamp m_removedRead;
    QThreadPool m_executor;
};

}  // namespace kelvaro::app
