#include "reveal.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDesktopServices>
#include <QFileInfo>
#include <QSet>

namespace orvia {
namespace {

std::function<void(const QUrl&)>& opener() {
    static std::function<void(const QUrl&)> f;
    return f;
}

bool& useBus() {
    static bool use = true;
    return use;
}

void openFolders(const QStringList& paths) {
    for (const QUrl& url : revealFallbackFolders(paths)) {
        if (opener()) opener()(url);
        else QDesktopServices::openUrl(url);
    }
}

}  // namespace

QList<QUrl> revealFallbackFolders(const QStringList& paths) {
    QList<QUrl> folders;
    QSet<QString> seen;
    for (const QString& p : paths) {
        const QString parent = QFileInfo(p).absolutePath();
        if (seen.contains(parent)) continue;
        seen.insert(parent);
        folders << QUrl::fromLocalFile(parent);
    }
    return folders;
}

void revealInFileManager(const QStringList& paths) {
    if (paths.isEmpty()) return;
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!useBus() || !bus.isConnected()) {
        openFolders(paths);
        return;
    }
    QStringList uris;
    for (const QString& p : paths) uris << QUrl::fromLocalFile(QFileInfo(p).absoluteFilePath()).toString();
    QDBusMessage call = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.FileManager1"), QStringLiteral("/org/freedesktop/FileManager1"),
        QStringLiteral("org.freedesktop.FileManager1"), QStringLiteral("ShowItems"));
    call << uris << QString();
    auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(call, 3000));
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, [paths](QDBusPendingCallWatcher* w) {
        if (w->isError()) openFolders(paths);
        w->deleteLater();
    });
}

namespace detail {
void setFolderOpener(std::function<void(const QUrl&)> f) { opener() = std::move(f); }
void setUseSessionBus(bool use) { useBus() = use; }
}  // namespace detail

}  // namespace orvia
