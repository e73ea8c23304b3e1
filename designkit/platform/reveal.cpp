/*
 * Shows files in the desktop file manager. Paths become absolute file URLs, which
 * revealItemsInFileManager sends asynchronously to FileManager1.ShowItems. With no session bus, or
 * when the call fails, it opens each distinct parent folder instead. The opener and the bus switch
 * are function-local statics that the detail setters replace; openFolders reads them at each use,
 * so a pending reply's fallback sees the current setting.
 */
#include "reveal.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDesktopServices>
#include <QFileInfo>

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

void openFolders(const QList<QUrl>& items) {
    for (const QUrl& url : revealFallbackFolderUrls(items)) {
        if (opener()) opener()(url);
        else QDesktopServices::openUrl(url);
    }
}

// Relative paths are resolved against the working directory at the time of the call.
QList<QUrl> absoluteUrls(const QStringList& paths) {
    QList<QUrl> urls;
    for (const QString& p : paths) urls << QUrl::fromLocalFile(QFileInfo(p).absoluteFilePath());
    return urls;
}

}  // namespace

QUrl localFileUrl(const QByteArray& path) {
    return QUrl::fromEncoded("file://" + path.toPercentEncoding("/"), QUrl::StrictMode);
}

QList<QUrl> revealFallbackFolders(const QStringList& paths) { return revealFallbackFolderUrls(absoluteUrls(paths)); }

QList<QUrl> revealFallbackFolderUrls(const QList<QUrl>& items) {
    QList<QUrl> folders;
    for (const QUrl& item : items) {
        // Stripping the trailing slash makes siblings such as "/a/x" and "/a/y" share the parent
        // "/a", which is kept only once.
        const QUrl parent = item.adjusted(QUrl::RemoveFilename | QUrl::StripTrailingSlash);
        if (!folders.contains(parent)) folders << parent;
    }
    return folders;
}

void revealInFileManager(const QStringList& paths) { revealItemsInFileManager(absoluteUrls(paths)); }

void revealItemsInFileManager(const QList<QUrl>& items) {
    if (items.isEmpty()) return;
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!useBus() || !bus.isConnected()) {
        openFolders(items);
        return;
    }
    QDBusMessage call = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.FileManager1"), QStringLiteral("/org/freedesktop/FileManager1"),
        QStringLiteral("org.freedesktop.FileManager1"), QStringLiteral("ShowItems"));
    // The second argument is the startup id, left empty.
    call << detail::showItemsUris(items) << QString();
    // The call times out after 3000 ms; a timeout reports an error, so the folder fallback runs.
    auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(call, 3000));
    // items is captured by value because the caller's list may be gone when the reply arrives. The
    // watcher has no parent and deletes itself.
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, [items](QDBusPendingCallWatcher* w) {
        if (w->isError()) openFolders(items);
        w->deleteLater();
    });
}

namespace detail {
QStringList showItemsUris(const QList<QUrl>& items) {
    QStringList uris;
    for (const QUrl& item : items) uris << item.toString(QUrl::FullyEncoded);
    return uris;
}
void setFolderOpener(std::function<void(const QUrl&)> f) { opener() = std::move(f); }
void setUseSessionBus(bool use) { useBus() = use; }
}  // namespace detail

}  // namespace orvia
