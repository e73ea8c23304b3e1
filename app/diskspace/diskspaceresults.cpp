/*
 * Runs disk-space results work on a results session: each method wraps its work in m_session.run,
 * which queues it on the session's executor and returns its future. Roots and queries are encoded
 * to text on the calling thread before queuing, so the jobs capture only plain values; the session
 * handle is read only inside a job.
 */
#include "diskspaceresults.h"

#include "jsonio.h"
#include "trashcallback.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStandardPaths>

namespace kelvaro::app {

DiskSpaceResults::DiskSpaceResults(ResultsSeam& seam)
    : m_seam(seam), m_session(ResultsSession::Kind::diskSpace, seam) {}

SpaceOverview DiskSpaceResults::overviewNow() {
    // Runs only inside executor jobs: reads the overview with the open handle and decodes it, so
    // an answer that does not decode fails the job.
    return decodeAnswer<SpaceOverview>(answerOf(m_seam.spaceOverview(requireSession())));
}

QFuture<SpaceOverview> DiskSpaceResults::openResults(const QString& storePath, const QStringList& roots) {
    const QString rootsJson = detail::dump(detail::jsonPaths(roots));
    // Opening and reading the overview share one job, so no queued work runs between them.
    return m_session.run([this, storePath, rootsJson] {
        m_session.open(storePath, rootsJson);
        return overviewNow();
    });
}

QFuture<std::optional<SpaceOverview>> DiskSpaceResults::reopenIfPresent(const QString& storePath) {
    return m_session.run(
        [this, storePath] { return m_session.reopen<SpaceOverview>(storePath, [this] { return overviewNow(); }); });
}

QFuture<void> DiskSpaceResults::openSession(const QString& storePath, const std::optional<QString>& rootsJson) {
    return m_session.run([this, storePath, rootsJson] { m_session.open(storePath, rootsJson); });
}

QFuture<void> DiskSpaceResults::close() {
    return m_session.run([this] { m_session.close(); });
}

QFuture<void> DiskSpaceResults::applyProtectedFolders(const QStringList& paths) {
    return m_session.run([this, paths] { m_session.applyProtected(paths); });
}

QFuture<DeleteReport> DiskSpaceResults::moveToTrash(const QList<SpaceNode>& nodes, trash_callback callback,
                                                    void* context) {
    const QByteArray request = encodeQuery(SpaceTrashItems::fromNodes(nodes)).toUtf8();
    // A null callback falls back to recycleForEngine; the context is passed on unchanged.
    const trash_callback chosen = callback ? callback : recycleForEngine;
    return m_session.run([this, request, chosen, context] {
        return m_session.runDelete(
            [&](kv_results* r) { return m_seam.spaceTrashItems(r, request.constData(), chosen, context); });
    });
}

QString historyDirectory() {
    // An empty data location falls back to the temp folder plus the application name, or "kelvaro"
    // when no name is set.
    QString base = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    if (base.isEmpty()) {
        QString app = QCoreApplication::applicationName();
        if (app.isEmpty()) app = QStringLiteral("kelvaro");
        base = QDir::tempPath() + u'/' + app;
    }
    const QString folder = base + QStringLiteral("/space-history");
    // The result of mkpath is ignored; the path is returned either way.
    QDir().mkpath(folder);
    return folder;
}

}  // namespace kelvaro::app
