#include "diskspaceresults.h"

#include "jsonio.h"
#include "pathkey.h"
#include "trashcallback.h"
#include "userdefaults.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QtConcurrent/QtConcurrentRun>

namespace kelvaro::app {
namespace {

const char* const kScannerFailed = "The scanner failed.";

QStringList userProtectedFolders() {
    return storedPathList(orvia::UserDefaults::standard().value(QStringLiteral("protectedFolders")));
}

}  // namespace

DiskSpaceResults::DiskSpaceResults(ResultsSeam& seam)
    : m_seam(seam), m_deleteState(std::make_shared<DeleteState>(seam)), m_protected(userProtectedFolders) {
    m_executor.setMaxThreadCount(1);
    // The Trash run calls the Trash callback on this thread.
    m_executor.setStackSize(16 * 1024 * 1024);
}

DiskSpaceResults::~DiskSpaceResults() {
    m_executor.waitForDone();
    m_seam.closeResults(m_session);
}

template <class F>
auto DiskSpaceResults::enqueue(F&& body) {
    return QtConcurrent::run(&m_executor, std::forward<F>(body));
}

kv_results* DiskSpaceResults::requireSession() const {
    if (!m_session) throw Failure::noResults();
    return m_session;
}

QString DiskSpaceResults::answerOf(const char* answer) const {
    if (!answer) {
        const char* error = m_seam.lastError(m_session);
        throw Failure::core(error && *error ? QString::fromUtf8(error) : QString::fromLatin1(kScannerFailed));
    }
    return takeAnswer(answer);
}

void DiskSpaceResults::closeNow() {
    m_deleteState->setSession(nullptr);
    m_seam.closeResults(m_session);
    m_session = nullptr;
}

void DiskSpaceResults::openSessionNow(const QString& storePath, const std::optional<QString>& rootsJson) {
    closeNow();
    const QByteArray roots = rootsJson ? rootsJson->toUtf8() : QByteArray();
    kv_results* handle = storePath.isEmpty() ? nullptr
                                             : m_seam.openResults(QFile::encodeName(storePath).constData(),
                                                                  rootsJson ? roots.constData() : nullptr);
    if (!handle) throw Failure::core(QStringLiteral("Disk space scan results could not be opened."));
    m_session = handle;
    m_deleteState->setSession(handle);
    applyProtectedNow(m_protected());
}

void DiskSpaceResults::applyProtectedNow(const QStringList& paths) {
    kv_results* r = requireSession();
    const QByteArray list = detail::dump(detail::jsonPaths(paths)).toUtf8();
    if (m_seam.setProtected(r, list.constData()) != 0) {
        const char* error = m_seam.lastError(r);
        throw Failure::core(error && *error ? QString::fromUtf8(error)
                                            : QStringLiteral("Protected folders could not be applied."));
    }
}

SpaceOverview DiskSpaceResults::overviewNow() {
    return decodeAnswer<SpaceOverview>(answerOf(m_seam.spaceOverview(requireSession())));
}

QFuture<SpaceOverview> DiskSpaceResults::openResults(const QString& storePath, const QStringList& roots) {
    const QString rootsJson = detail::dump(detail::jsonTexts(roots));
    return enqueue([this, storePath, rootsJson] {
        openSessionNow(storePath, rootsJson);
        return overviewNow();
    });
}

QFuture<std::optional<SpaceOverview>> DiskSpaceResults::reopenIfPresent(const QString& storePath) {
    return enqueue([this, storePath]() -> std::optional<SpaceOverview> {
        if (m_session) {
            try {
                return overviewNow();
            } catch (...) {
                return std::nullopt;
            }
        }
        if (!QFileInfo::exists(storePath)) return std::nullopt;
        try {
            openSessionNow(storePath, std::nullopt);
        } catch (...) {
            return std::nullopt;
        }
        try {
            return overviewNow();
        } catch (...) {
            closeNow();
            return std::nullopt;
        }
    });
}

QFuture<void> DiskSpaceResults::openSession(const QString& storePath, const std::optional<QString>& rootsJson) {
    return enqueue([this, storePath, rootsJson] { openSessionNow(storePath, rootsJson); });
}

QFuture<void> DiskSpaceResults::close() {
    return enqueue([this] { closeNow(); });
}

QFuture<QString> DiskSpaceResults::readOverview() {
    return enqueue([this] { return answerOf(m_seam.spaceOverview(requireSession())); });
}

QFuture<QString> DiskSpaceResults::queryChildren(const SpaceChildrenQuery& query) {
    return enqueue([this, text = encodeQuery(query).toUtf8()] {
        return answerOf(m_seam.spaceChildren(requireSession(), text.constData()));
    });
}

QFuture<QString> DiskSpaceResults::queryLargest(const SpaceLargestQuery& query) {
    return enqueue([this, text = encodeQuery(query).toUtf8()] {
        return answerOf(m_seam.spaceLargest(requireSession(), text.constData()));
    });
}

QFuture<QString> DiskSpaceResults::querySuggestions(const SpaceSuggestQuery& query) {
    return enqueue([this, text = encodeQuery(query).toUtf8()] {
        return answerOf(m_seam.spaceSuggestions(requireSession(), text.constData()));
    });
}

QFuture<QString> DiskSpaceResults::querySkipped(const SpaceSkippedQuery& query) {
    return enqueue([this, text = encodeQuery(query).toUtf8()] {
        return answerOf(m_seam.spaceSkipped(requireSession(), text.constData()));
    });
}

QFuture<QString> DiskSpaceResults::readHistory(const QString& folder) {
    return enqueue([this, path = QFile::encodeName(folder)] {
        kv_results* r = requireSession();
        return answerOf(m_seam.spaceHistory(r, path.constData()));
    });
}

QFuture<void> DiskSpaceResults::applyProtectedFolders(const QStringList& paths) {
    return enqueue([this, paths] { applyProtectedNow(paths); });
}

QFuture<DeleteReport> DiskSpaceResults::moveToTrash(const QList<SpaceNode>& nodes, trash_callback callback,
                                                    void* context) {
    const QByteArray request = encodeQuery(SpaceTrashItems::fromNodes(nodes)).toUtf8();
    const trash_callback chosen = callback ? callback : recycleForEngine;
    return enqueue([this, request, chosen, context] {
        kv_results* r = requireSession();
        // A folder protected since the results were opened, or a list that
        // was refused then, must still guard this run.
        applyProtectedNow(m_protected());
        return DeleteReport::from(
            decodeAnswer<ReportOut>(answerOf(m_seam.spaceTrashItems(r, request.constData(), chosen, context))));
    });
}

QString historyDirectory() {
    QString base = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    if (base.isEmpty()) {
        QString app = QCoreApplication::applicationName();
        if (app.isEmpty()) app = QStringLiteral("kelvaro");
        base = QDir::tempPath() + u'/' + app;
    }
    const QString folder = base + QStringLiteral("/space-history");
    QDir().mkpath(folder);
    return folder;
}

}  // namespace kelvaro::app
