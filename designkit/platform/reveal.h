// Showing files in the desktop's file manager.
#pragma once

#include <QStringList>
#include <QUrl>

#include <functional>

namespace orvia {

// Asks the file manager to show and select the items
// (org.freedesktop.FileManager1.ShowItems over D-Bus). Without a session bus,
// or when that call fails, opens the folder holding each item instead (each
// folder once). Returns at once; the D-Bus answer is handled later on the
// calling thread's event loop.
void revealInFileManager(const QStringList& paths);
// The same for items named by file URLs. A URL keeps a path's exact bytes
// (localFileUrl), so this is the form for names that are not UTF-8.
void revealItemsInFileManager(const QList<QUrl>& items);

// The file URL of the path with exactly these bytes: "file://" and the path
// percent-encoded byte by byte, "/" kept. QUrl::fromLocalFile takes text, and
// text cannot hold a name that is not UTF-8.
QUrl localFileUrl(const QByteArray& path);

// The folders to open when the file manager cannot select: each item's
// parent folder, in order, without repeats.
QList<QUrl> revealFallbackFolders(const QStringList& paths);
QList<QUrl> revealFallbackFolderUrls(const QList<QUrl>& items);

namespace detail {
// The item URIs handed to ShowItems, fully percent-encoded.
QStringList showItemsUris(const QList<QUrl>& items);
// Replaces what opening a folder does (tests); an empty function restores
// QDesktopServices::openUrl.
void setFolderOpener(std::function<void(const QUrl&)> opener);
// Replaces the session bus check (tests); returns whether the bus is used.
void setUseSessionBus(bool use);
}  // namespace detail

}  // namespace orvia
