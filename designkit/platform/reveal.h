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

// The folders to open when the file manager cannot select: each item's
// parent folder, in order, without repeats.
QList<QUrl> revealFallbackFolders(const QStringList& paths);

namespace detail {
// Replaces what opening a folder does (tests); an empty function restores
// QDesktopServices::openUrl.
void setFolderOpener(std::function<void(const QUrl&)> opener);
// Replaces the session bus check (tests); returns whether the bus is used.
void setUseSessionBus(bool use);
}  // namespace detail

}  // namespace orvia
