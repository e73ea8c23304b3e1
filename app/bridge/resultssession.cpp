#include "resultssession.h"

#include "jsonio.h"
#include "pathkey.h"
#include "userdefaults.h"

#include <QFile>
#include <QFileInfo>


namespace kelvaro::app {
namespace {

const char* const kScannerFailed = "The scanner failed.";

// The user's protected folders ("protectedFolders"; absent is none).
QStringList userProtectedFolders() {
    return storedPathList(orvia::UserDefaults::standard().value(QStringLiteral("protectedFolders")));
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
    QMutexLocker locker(&m_lock);
    if (m_session) m_seam.deleteProgress(m_session, &record);
    return DeleteProgress::from(record);
}

void DeleteState::cancel() {
    QMutexLocker locker(&m_lock);
    if (m_session) m_seam.cancelDelete(m_session);
}

void DeleteState::setSession(kv_results* session) {
    QMutexLocker locker(&m_lock);
    m_session = session;
}

ResultsSession::ResultsSession(Kind kind, ResultsSeam& seam)
    : m_kind(kind),
      m_seam(seam),
      m_deleteState(std::make_shared<DeleteState>(seam)),
      m_protected(userProtectedFolders) {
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

QString ResultsSession::openFailureText() const {
    return m_kind == Kind::duplicates ? QStringLiteral("Scan results could not be opened.")
                                      : QStringLiteral("Disk space scan results could not be opened.");
}

void ResultsSession::close() {
    // Out of reach of the poller before the handle goes.
    m_deleteState->setSession(nullptr);
    m_seam.closeResults(m_handle);
    m_handle = nullptr;
}

void ResultsSession::open(const QString& storePath, const std::optional<QString>& rootsJson) {
    close();
    const QByteArray roots = rootsJson ? rootsJson->toUtf8() : QByteArray();
    kv_results* opened = storePath.isEmpty() ? nullptr
                                             : m_seam.openResults(QFile::encodeName(storePath).constData(),
                                                                  rootsJson ? roots.constData() : nullptr);
    // There is no handle to ask for the engine's reason.
    if (!opened) throw ResultsFailure::core(openFailureText());
    m_handle = opened;
    m_deleteState->setSession(opened);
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

}  // namespace kelvaro::app
