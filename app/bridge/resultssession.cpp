#include "resultssession.h"

#include "backgroundcall.h"
#include "jsonio.h"
#include "pathkey.h"
#include "trashcallback.h"
#include "userdefaults.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMutex>

#include <cerrno>
#include <cstdio>
#include <thread>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kelvaro::app {
namespace {

const char* const kScannerFailed = "The scanner failed.";

// The user's protected folders ("protectedFolders"; absent is none).
QStringList userProtectedFolders() {
    return storedPathList(orvia::UserDefaults::standard().value(QStringLiteral("protectedFolders")));
}

// Damage noted per saved file, for every window of the program: the first
// window to reopen a damaged file moves it aside, the others still say so.
QMutex g_damageLock;
QHash<QString, SavedResultsDamage>& damageTable() {
    static QHash<QString, SavedResultsDamage> table;
    return table;
}

QString damageKey(const QString& storePath) { return QFileInfo(storePath).absoluteFilePath(); }

void noteDamage(const QString& storePath, const SavedResultsDamage& damage) {
    QMutexLocker locker(&g_damageLock);
    damageTable().insert(damageKey(storePath), damage);
}

// Renames `path` to "<path>.damaged" (then "-2", "-3", ...) without ever
// replacing an existing file; a link is renamed itself, never followed.
// The new path, or empty when it could not be moved.
QString moveAside(const QString& path) {
    const QByteArray from = QFile::encodeName(path);
    for (int n = 1; n <= 99; ++n) {
        QByteArray to = from + ".damaged";
        if (n > 1) to += '-' + QByteArray::number(n);
        if (::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_NOREPLACE) == 0)
            return QFile::decodeName(to);
        if (errno == EEXIST) continue;
        if (errno != EINVAL && errno != ENOSYS) return QString();
        // A file system without exclusive renames: a hard link fails when
        // the name is taken (and links the link itself), then the old name
        // goes.
        if (::linkat(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), 0) == 0) {
            ::unlink(from.constData());
            return QFile::decodeName(to);
        }
        if (errno != EEXIST) return QString();
    }
    return QString();
}

}  // namespace

ResultsFailure::ResultsFailure(Kind kind, const QString& text) : m_kind(kind), m_text(text) {
    m_utf8 = message().toStdString();
}

QString ResultsFailure::message() const {
    return m_kind == Kind::noResults ? QStringLiteral("No scan results are open.") : m_text;
}

DeleteProgress DeleteState::progress() {
    kv_delete_progress record{};
    withSession([&](kv_results* session) {
        if (session) m_seam.deleteProgress(session, &record);
    });
    return DeleteProgress::from(record);
}

void DeleteState::cancel() {
    withSession([&](kv_results* session) {
        if (session) m_seam.cancelDelete(session);
    });
}

void DeleteState::setSession(kv_results* session) {
    m_session.store(session, std::memory_order_seq_cst);
    // A read that loaded the previous handle is a few loads long.
    while (m_readers.load(std::memory_order_seq_cst) != 0) std::this_thread::yield();
}

QString savedResultsNotice(const SavedResultsDamage& damage) {
    QString text = QStringLiteral("The saved results could not be read");
    text += damage.reason.isEmpty() ? QStringLiteral(".") : QStringLiteral(": ") + damage.reason;
    if (!text.endsWith(u'.')) text += u'.';
    if (damage.keptAs.isEmpty()) text += QStringLiteral(" They could not be set aside; a new scan replaces them.");
    else text += QStringLiteral(" The file was kept as “%1”.").arg(QFileInfo(damage.keptAs).fileName());
    return text;
}

QString savedResultsNotice(const QString& storePath) {
    const auto damage = ResultsSession::damage(storePath);
    return damage ? savedResultsNotice(*damage) : QString();
}

ResultsSession::ResultsSession(Kind kind, ResultsSeam& seam)
    : m_kind(kind),
      m_seam(seam),
      m_deleteState(std::make_shared<DeleteState>(seam)),
      m_protected(userProtectedFolders),
      m_checkedMove(recycleCheckedForEngine) {
    // One thread: the operations run one at a time, in the order queued.
    m_executor.setMaxThreadCount(1);
    // A delete re-hashes and calls the Trash callback on this thread.
    m_executor.setStackSize(16 * 1024 * 1024);
}

ResultsSession::~ResultsSession() {
    m_executor.waitForDone();
    close();
}

kv_results* ResultsSession::handle() const {
    if (!m_handle) throw ResultsFailure::noResults();
    return m_handle;
}

QString ResultsSession::answerOf(const char* answer) const {
    if (!answer) {
        const char* error = m_seam.lastError(m_handle);
        throw ResultsFailure::core(error && *error ? QString::fromUtf8(error) : QString::fromLatin1(kScannerFailed));
    }
    return takeAnswer(answer);
}

DeleteReport ResultsSession::runDelete(const std::function<const char*(kv_results*)>& call) {
    handle();
    const bool reread = rereadIfChangedElsewhere();
    applyProtected();
    kv_results* r = handle();
    const char* answer = nullptr;
    runInBackground([&] { answer = call(r); });
    DeleteReport report = DeleteReport::from(decodeAnswer<ReportOut>(answerOf(answer)));
    report.reread = reread;
    // The engine merged what the file held with this delete's removals when
    // it saved them, so the handle knows all of it now.
    if (report.deleted > 0) noteRead();
    return report;
}

QString ResultsSession::removedPathsFile(const QString& storePath) {
    // The engine's side-file name: the results' name up to its last dot
    // (none for a name that starts with its only dot), then the extension.
    const qsizetype slash = storePath.lastIndexOf(u'/');
    const qsizetype dot = storePath.lastIndexOf(u'.');
    const QString stem = dot > slash + 1 ? storePath.left(dot) : storePath;
    return stem + QStringLiteral(".removed.json");
}

ResultsSession::FileStamp ResultsSession::stampOf(const QString& path) {
    struct stat st {};
    if (path.isEmpty() || ::lstat(QFile::encodeName(path).constData(), &st) != 0) return {};
    const auto nanoseconds = [](const struct timespec& t) { return qint64(t.tv_sec) * 1000000000 + t.tv_nsec; };
    return {true,
            quint64(st.st_dev),
            quint64(st.st_ino),
            qint64(st.st_size),
            nanoseconds(st.st_mtim),
            nanoseconds(st.st_ctim)};
}

bool ResultsSession::rereadIfChangedElsewhere() {
    if (m_storePath.isEmpty() || stampOf(removedPathsFile(m_storePath)) == m_removedRead) return false;
    if (!stampOf(m_storePath).sameFile(m_resultsRead)) return false;
    kv_results* fresh = m_seam.openResults(QFile::encodeName(m_storePath).constData(), nullptr);
    if (!fresh) return false;
    kv_results* old = m_handle;
    publish(fresh);
    m_seam.closeResults(old);
    noteRead();
    return true;
}

void ResultsSession::publish(kv_results* opened) {
    m_seam.setTrashCheckedCallback(opened, m_checkedMove, m_checkedContext);
    m_handle = opened;
    // Out of reach of the poller before an old handle goes.
    m_deleteState->setSession(opened);
}

QString ResultsSession::openFailureText() const {
    return m_kind == Kind::duplicates ? QStringLiteral("Scan results could not be opened.")
                                      : QStringLiteral("Disk space scan results could not be opened.");
}

void ResultsSession::close() {
    // Out of reach of the poller before the handle goes.
    m_deleteState->setSession(nullptr);
    m_seam.closeResults(m_handle);
    m_handle = nullptr;
    m_storePath.clear();
}

void ResultsSession::open(const QString& storePath, const std::optional<QString>& rootsJson) {
    close();
    const QByteArray roots = rootsJson ? rootsJson->toUtf8() : QByteArray();
    kv_results* opened = storePath.isEmpty() ? nullptr
                                             : m_seam.openResults(QFile::encodeName(storePath).constData(),
                                                                  rootsJson ? roots.constData() : nullptr);
    // There is no handle to ask for the engine's reason.
    if (!opened) throw ResultsFailure::core(openFailureText());
    publish(opened);
    m_storePath = storePath;
    m_resultsRead = stampOf(storePath);
    noteRead();
    if (rootsJson) forgetDamage(storePath);
    applyProtected();
}

void ResultsSession::applyProtected(const QStringList& paths) {
    kv_results* r = handle();
    const QByteArray list = detail::dump(detail::jsonPaths(paths)).toUtf8();
    if (m_seam.setProtected(r, list.constData()) != 0) {
        const char* error = m_seam.lastError(r);
        throw ResultsFailure::core(error && *error ? QString::fromUtf8(error)
                                                   : QStringLiteral("Protected folders could not be applied."));
    }
}

bool ResultsSession::savedFileExists(const QString& storePath) {
    return !storePath.isEmpty() && QFileInfo::exists(storePath);
}

bool ResultsSession::openSaved(const QString& storePath) {
    try {
        open(storePath, std::nullopt);
        return true;
    } catch (const ResultsFailure& f) {
        // Refused protected folders leave the file open: the file is sound,
        // but this reopening gives nothing.
        if (m_handle) {
            close();
            return false;
        }
        setAside(storePath, f.message());
    }
    return false;
}

void ResultsSession::setAside(const QString& storePath, const QString& reason) {
    close();
    noteDamage(storePath, SavedResultsDamage{reason, moveAside(storePath)});
}

void ResultsSession::forgetDamage(const QString& storePath) {
    QMutexLocker locker(&g_damageLock);
    damageTable().remove(damageKey(storePath));
}

std::optional<SavedResultsDamage> ResultsSession::damage(const QString& storePath) {
    QMutexLocker locker(&g_damageLock);
    const auto it = damageTable().constFind(damageKey(storePath));
    if (it == damageTable().constEnd()) return std::nullopt;
    return *it;
}

}  // namespace kelvaro::app
