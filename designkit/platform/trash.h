// Moving files and folders to the user's Trash (freedesktop Trash).
#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

namespace orvia {

struct TrashResult {
    bool ok = false;
    QString trashedPath;      // where the item now lies (on success)
    QString error;            // the reason, for the user (on failure)
    QByteArray trashedBytes;  // the same place as bytes (byte-path form only)
};

// Moves one item to the Trash, blocking, through QFile::moveToTrash. A
// symbolic link is moved as the link itself.
//
// Qt 6.4 trap: when the user's data folder ($XDG_DATA_HOME, by default
// ~/.local/share) does not exist, moveToTrash moves the item into "files/"
// under the process's current folder and reports success. So the home Trash
// (data folder, Trash/files and Trash/info, mode 0700) is made first, and a
// result outside a real Trash folder counts as a failure: the item is moved
// back where it was.
//
// Thread rule: any thread; one call at a time per item.
TrashResult moveToTrash(const QString& path);

// Moves one item, named by the exact bytes of its absolute path, to the
// Trash through GIO (g_file_trash): a name that is not valid UTF-8 is moved
// as it is, never a lossily decoded look-alike. The home Trash serves items
// on the home folder's file system, a mount's own ".Trash-<uid>" (or
// ".Trash/<uid>") the others; the .trashinfo holds the original path
// percent-encoded. A symbolic link is moved as the link itself. A relative
// path is refused (nothing resolves against the current folder). After the
// move the item must be gone from its place and lie in the files/ folder of a
// real Trash with its .trashinfo; otherwise the move counts as a failure.
//
// Thread rule: any thread; one call at a time per item.
TrashResult moveBytesToTrash(const QByteArray& path);

// The home Trash folder ("<data folder>/Trash"), made with its files/ and
// info/ folders if missing; empty when it cannot be made.
QString ensureHomeTrash(QString* error = nullptr);

namespace detail {
// What the Trash host did with one item: whether it reported success, where
// it says the item went (empty when it does not say) and, on failure, why.
struct TrashMoveOutcome {
    bool moved = false;
    QByteArray landed;
    QString error;
};
// Stands in for the host's move of the item at `path` (tests play a host
// that misbehaves through it); an empty function restores the real move. The
// checks after the move stay the same: an item that is still in place, or
// that lies outside a Trash folder, is a failure, and an item the host put
// elsewhere is moved back where it was.
using TrashMove = std::function<TrashMoveOutcome(const QByteArray& path)>;
void setTrashMove(TrashMove move);

// True when `trashedPath` lies directly in the files/ folder of a freedesktop
// Trash ("<data>/Trash", "<top>/.Trash/<uid>" or "<top>/.Trash-<uid>") and
// that Trash holds its .trashinfo.
bool isInTrash(const QString& trashedPath);
// The bytes that a .trashinfo "Path=" value stands for (percent-escapes
// decoded); empty for a malformed escape.
QByteArray decodeTrashInfoPath(const QByteArray& value);
}  // namespace detail

}  // namespace orvia
