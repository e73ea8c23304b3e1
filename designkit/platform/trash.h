// Moving files and folders to the user's Trash (freedesktop Trash), by descriptor.
#pragma once

#include <QByteArray>
#include <QString>

#include <QtGlobal>

#include <functional>
#include <optional>

namespace orvia {

struct TrashResult {
    bool ok = false;
    QString trashedPath;      // where the item now lies (on success)
    QString error;            // the reason, for the user (on failure)
    QByteArray trashedBytes;  // the same place as bytes (byte-path form only)
};

// Moves one item to the Trash, blocking: the text form of moveBytesToTrash.
// The item is named through its folder's real path (links above it that the
// caller meant are resolved first); a relative path is taken from the current
// folder. A symbolic link is moved as the link itself.
//
// Thread rule: any thread; one call at a time per item.
TrashResult moveToTrash(const QString& path);

// Moves one item, named by the exact bytes of its absolute path, to the
// freedesktop Trash of its own file system, by descriptor: the item's folder
// is opened without following any link (a path that crosses a link is
// refused), the .trashinfo record is made exclusively with the path's bytes
// percent-encoded, and the item is renamed from that folder into the Trash's
// files/ folder, under the first free name of its series. The home Trash
// ($XDG_DATA_HOME/Trash, made mode 0700 when missing) serves items on its
// own disk; other disks use "$top/.Trash/$uid" (sticky, not a link, owned
// uid folder) or "$top/.Trash-$uid" at the top of their mount; a system
// mount has none and is refused. A name that is not valid UTF-8 is moved as
// it is. A symbolic link is moved as the link itself. A relative path, or
// one with "." or ".." in it, is refused. After the move the item must be
// gone from its place, and the Trash's record of the path must name the very
// item that left it; otherwise the move counts as a failure.
//
// Path-based moves (g_file_trash, QFile::moveToTrash) cannot give this: a
// folder swapped for a link between a check and the move redirects them, and
// Qt 6.4's moveToTrash with no data folder moves into "files/" under the
// current folder and reports success.
//
// Thread rule: any thread; one call at a time per item.
TrashResult moveBytesToTrash(const QByteArray& path);

// The file a checked move expects at its path: the device and inode the
// caller checked there.
struct TrashIdentity {
    quint64 device = 0;
    quint64 inode = 0;
};

// Moves the item at `path` as moveBytesToTrash does, but only while the path
// names the file `expected`: the item found in its held folder (reached
// without following any link) must have that device and inode, else nothing
// moves and the error is "“name” changed since it was checked.". Should the
// item that went into the Trash turn out to be another one (its name taken by
// another file between that check and the rename), it is put back where it
// was, its record removed, and the move fails the same way; one that cannot
// be put back stays in the Trash with its record, and the error says so.
//
// Thread rule: any thread; one call at a time per item.
TrashResult moveBytesToTrash(const QByteArray& path, const TrashIdentity& expected);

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
// Stands in for the move of the item at `path` into a Trash, after its folder
// has been opened without links (tests play a host that misbehaves through
// it); an empty function restores the real move. The checks after the move
// stay the same: an item that is still in place, that lies outside a Trash
// folder, or that is not the item the Trash's record names, is a failure, and
// an item put elsewhere is moved back where it was.
using TrashMove = std::function<TrashMoveOutcome(const QByteArray& path)>;
void setTrashMove(TrashMove move);

// Runs with the item's path once its folder is held and the item found (and,
// for a checked move, checked), right before the move (tests change the disk
// there); an empty function removes it.
using BeforeTrashMove = std::function<void(const QByteArray& path)>;
void setBeforeTrashMove(BeforeTrashMove hook);

// True when `trashedPath` lies directly in the files/ folder of a freedesktop
// Trash ("<data>/Trash", "<top>/.Trash/<uid>" or "<top>/.Trash-<uid>") and
// that Trash holds its .trashinfo.
bool isInTrash(const QByteArray& trashedPath);
bool isInTrash(const QString& trashedPath);
// The bytes that a .trashinfo "Path=" value stands for (percent-escapes
// decoded); empty for a malformed escape.
QByteArray decodeTrashInfoPath(const QByteArray& value);
}  // namespace detail

}  // namespace orvia
