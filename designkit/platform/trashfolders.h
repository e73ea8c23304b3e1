// The descriptor steps of a Trash move: folders opened without following
// links, the Trash folder of an item's own file system, the .trashinfo record
// and the rename into files/.
#pragma once

#include <QByteArray>
#include <QString>

#include <sys/stat.h>

namespace orvia::detail {

// An owned file descriptor; -1 when empty.
class UniqueFd {
public:
    UniqueFd() = default;
    explicit UniqueFd(int fd) : m_fd(fd) {}
    UniqueFd(UniqueFd&& other) noexcept : m_fd(other.release()) {}
    UniqueFd& operator=(UniqueFd&& other) noexcept;
    UniqueFd(const UniqueFd&) = delete;
    UniqueFd& operator=(const UniqueFd&) = delete;
    ~UniqueFd();
    int get() const { return m_fd; }
    bool valid() const { return m_fd >= 0; }
    int release() {
        const int fd = m_fd;
        m_fd = -1;
        return fd;
    }

private:
    int m_fd = -1;
};

// The last component of `path` for messages; bytes that are not UTF-8 show
// as U+FFFD.
QString shownName(const QByteArray& path);

// An item named by an absolute path, held by the folder it lies in.
struct HeldItem {
    UniqueFd parent;        // the folder, opened without following any link
    QByteArray parentPath;  // its path ("/" for the root)
    QByteArray name;        // the item's name in it
    struct stat before {};  // the item as it was found (not followed)
};

// Why an item could not be held.
enum class HoldFailure { None, NotAbsolute, NotPlain, Missing, CrossesLink, Other };

// Opens the folder of `path` one way or the other (see setResolveStepByStep)
// without following any link on the way, and finds the item in it without
// following it. On failure `failure` and `error` say why (the error names the
// item for the user).
HoldFailure holdItem(const QByteArray& path, HeldItem* item, QString* error);

// Opens `folder` (an absolute path of plain components) as a folder without
// following any link: openat2 with RESOLVE_NO_SYMLINKS when the kernel has
// it, else one O_NOFOLLOW step per component. Sets errno and gives an
// invalid descriptor on failure (ELOOP or ENOTDIR when a link is met).
UniqueFd openFolderNoLinks(const QByteArray& folder);

// Tests resolve one component at a time even where openat2 exists.
void setResolveStepByStep(bool stepByStep);

// A Trash chosen for one item: its folder's path, descriptors of its files/
// and info/ folders, and the path its .trashinfo records (absolute for the
// home Trash, relative to the mount's top for a mount's own Trash).
struct TrashFolder {
    QByteArray folder;
    UniqueFd files;
    UniqueFd info;
    QByteArray recorded;
};

// The Trash of the file system `item` lies on: the home Trash when the item's
// folder is on the home Trash's device, else the Trash at the top of the
// item's mount (see openMountTrash); a system mount has none. Empty `folder`
// and `error` set on failure.
TrashFolder trashFolderFor(const QByteArray& path, const HeldItem& item, QString* error);

// The Trash at the top folder `topdir` of a mount: "$topdir/.Trash/$uid" when
// "$topdir/.Trash" is a folder (not a link) with the sticky bit set and the
// uid folder in it is a folder owned by this user (made, mode 0700, when
// missing); otherwise "$topdir/.Trash-$uid", made mode 0700 when missing and
// used only when it is a folder (not a link) owned by this user. Its files/
// and info/ folders are made when missing. Empty `folder` and `error` set
// when there is none.
TrashFolder openMountTrash(const QByteArray& topdir, QString* error);

// True when the mount whose top is `topdir` takes no Trash: no mount there,
// a system mount (by GIO's table of system paths and file system types) or
// one marked "x-gvfs-notrash".
bool isSystemMount(const QByteArray& topdir);

// Writes `trash`'s record of the item (O_CREAT|O_EXCL, the path
// percent-encoded, the deletion date) and renames the item from its folder
// into files/ under the same name, the first free name of the series "a.txt",
// "a.2.txt", "a.3.txt" when it is taken. Removes the record when the rename
// fails. Gives the item's path in the Trash, or empty with `error` set.
QByteArray renameIntoTrash(const HeldItem& item, const TrashFolder& trash, QString* error);

// Writes all of `bytes` to `fd`; false (errno set) when it cannot.
bool writeAll(int fd, const QByteArray& bytes);

// The .trashinfo "Path=" value of `bytes`: every byte outside A-Z, a-z, 0-9,
// "-._~/" as %XX.
QByteArray encodeTrashInfoPath(const QByteArray& bytes);

// The id-th name of `base` in one Trash ("a.txt", "a.2.txt", "b", "b.2"),
// cut to leave room for ".trashinfo" within a file name's 255 bytes.
QByteArray trashNameInSeries(const QByteArray& base, int id);

}  // namespace orvia::detail
