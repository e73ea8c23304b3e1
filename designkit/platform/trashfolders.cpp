/*
 * Finds and opens the freedesktop Trash for an item and moves the item into it by descriptor.
 * holdItem splits an absolute path and opens its parent folder without following links (openat2,
 * or one component at a time); trashFolderFor then picks the home Trash when it lies on the item's
 * device, or else the Trash at the top of the item's mount through openMountTrash. renameIntoTrash
 * writes the .trashinfo record exclusively, then renames the item from its held parent into
 * files/, trying the next name of the series on each clash. Every folder is held as a UniqueFd,
 * which closes its descriptor on destruction or reassignment.
 */
#include "trashfolders.h"

#include "trash.h"
#include "trashpending.h"

// GLib names a struct member "signals", which Qt defines as a keyword.
#pragma push_macro("signals")
#undef signals
#include <gio/gunixmounts.h>
#pragma pop_macro("signals")

#include <QFile>
#include <QStandardPaths>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <linux/openat2.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace orvia::detail {
namespace {

// Set by setResolveStepByStep; when true, openFolderNoLinks skips openat2 and always walks the
// components one by one.
std::atomic<bool> g_stepByStep{false};

constexpr int kFolderFlags = O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC;

QString systemText(int err) { return QString::fromLocal8Bit(std::strerror(err)); }

// The components of an absolute path; false for "." or "..".
bool plainComponents(const QByteArray& path, QList<QByteArray>* out) {
    // Empty parts are skipped, so "//a//b/" yields "a" and "b"; "/" yields no components at all.
    for (const QByteArray& part : path.split('/')) {
        if (part.isEmpty()) continue;
        if (part == "." || part == "..") return false;
        out->append(part);
    }
    return true;
}

// Walks from "/" one component at a time, each opened with O_NOFOLLOW, so no component may be a
// link. The result is invalid if "/" itself cannot be opened or any component fails, with errno
// kept for the caller.
UniqueFd openStepByStep(const QList<QByteArray>& components) {
    UniqueFd folder(::open("/", O_PATH | O_DIRECTORY | O_CLOEXEC));
    for (const QByteArray& component : components) {
        if (!folder.valid()) break;
        UniqueFd next(::openat(folder.get(), component.constData(), kFolderFlags));
        if (!next.valid()) {
            // O_NOFOLLOW with O_PATH opens a link as itself, which
            // O_DIRECTORY then refuses as ENOTDIR: say what it was.
            const int err = errno;
            struct stat st {};
            const bool link = ::fstatat(folder.get(), component.constData(), &st, AT_SYMLINK_NOFOLLOW) == 0 &&
                              S_ISLNK(st.st_mode);
            // holdItem reports ELOOP as a path that crosses a link, and ENOENT or ENOTDIR as a
            // missing item.
            errno = link ? ELOOP : err;
            return {};
        }
        folder = std::move(next);
    }
    return folder;
}

// `bytes` cut to at most `limit` bytes, not through a UTF-8 character.
QByteArray cutAtCharacter(const QByteArray& bytes, qsizetype limit) {
    if (bytes.size() <= limit) return bytes;
    qsizetype n = limit;
    while (n > 0 && (static_cast<unsigned char>(bytes[n]) & 0xC0) == 0x80) --n;
    return bytes.left(n > 0 ? n : limit);
}

// The local time as "YYYY-MM-DDThh:mm:ss" with no zone, the form the record's DeletionDate line
// takes.
QByteArray deletionDate() {
    const std::time_t now = std::time(nullptr);
    struct tm local {};
    ::localtime_r(&now, &local);
    char text[32];
    const size_t n = std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S", &local);
    return QByteArray(text, static_cast<qsizetype>(n));
}

// Makes `name` in `folder` (mode 0700) unless it is there, then opens it as
// a folder without following a link.
UniqueFd makeAndOpen(int folder, const char* name) {
    // An existing entry is accepted here; the openat with O_NOFOLLOW and O_DIRECTORY then refuses
    // it if it is a link or not a folder.
    if (::mkdirat(folder, name, 0700) != 0 && errno != EEXIST) return {};
    return UniqueFd(::openat(folder, name, kFolderFlags));
}

bool ownedFolder(int fd) {
    struct stat st {};
    // Only a folder owned by the calling user counts, so a per-user Trash someone else made is not
    // used.
    return ::fstat(fd, &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == ::getuid();
}

// The device of `path`, or of the nearest folder above it that exists.
bool deviceOfNearest(QByteArray path, dev_t* device) {
    while (!path.isEmpty()) {
        struct stat st {};
        // Follows links, since only the device matters here; for "/home/u/.local/share/Trash" that
        // does not exist yet, it tries "/home/u/.local/share", then "/home/u/.local", and so on.
        if (::stat(path.constData(), &st) == 0) {
            *device = st.st_dev;
            return true;
        }
        if (path == "/") break;
        const qsizetype slash = path.lastIndexOf('/');
        path = slash <= 0 ? QByteArray("/") : path.left(slash);
    }
    return false;
}

// The home Trash, when it lies on `device`.
TrashFolder homeTrashOn(dev_t device, const QByteArray& path, bool* tried, QString* error) {
    *tried = false;
    const QByteArray data = QFile::encodeName(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation));
    dev_t home = 0;
    // `tried` stays false when the home Trash is on another device, so trashFolderFor falls back
    // to the mount's Trash.
    if (data.isEmpty() || !deviceOfNearest(data + "/Trash", &home) || home != device) return {};
    *tried = true;
    const QString folder = ensureHomeTrash(error);
    if (folder.isEmpty()) return {};
    TrashFolder trash;
    trash.folder = QFile::encodeName(folder);
    UniqueFd top(::open(trash.folder.constData(), O_PATH | O_DIRECTORY | O_CLOEXEC));
    if (top.valid()) {
        trash.files = UniqueFd(::openat(top.get(), "files", kFolderFlags));
        trash.info = UniqueFd(::openat(top.get(), "info", kFolderFlags));
    }
    struct stat st {};
    if (!trash.files.valid() || !trash.info.valid() || ::fstat(trash.files.get(), &st) != 0) {
        *error = QStringLiteral("Cannot open the Trash folder %1: %2").arg(folder, systemText(errno));
        return {};
    }
    // A Trash folder that leads to another disk: the mount's own Trash serves.
    if (st.st_dev != device) {
        *tried = false;
        return {};
    }
    // The home Trash records the item's full absolute path.
    trash.recorded = path;
    return trash;
}

}  // namespace

QString shownName(const QByteArray& path) { return QString::fromUtf8(path.mid(path.lastIndexOf('/') + 1)); }

bool writeAll(int fd, const QByteArray& bytes) {
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.constData() + done, static_cast<size_t>(bytes.size() - done));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += n;
    }
    return true;
}

// The self-check keeps the descriptor from being closed and then taken over by itself.
UniqueFd& UniqueFd::operator=(UniqueFd&& other) noexcept {
    if (this != &other) {
        if (m_fd >= 0) ::close(m_fd);
        m_fd = other.release();
    }
    return *this;
}

UniqueFd::~UniqueFd() {
    if (m_fd >= 0) ::close(m_fd);
}

void setResolveStepByStep(bool stepByStep) { g_stepByStep.store(stepByStep, std::memory_order_relaxed); }

UniqueFd openFolderNoLinks(const QByteArray& folder) {
    QList<QByteArray> components;
    if (!folder.startsWith('/') || !plainComponents(folder, &components)) {
        errno = EINVAL;
        return {};
    }
    if (!g_stepByStep.load(std::memory_order_relaxed)) {
        struct open_how how {};
        how.flags = O_PATH | O_DIRECTORY | O_CLOEXEC;
        how.resolve = RESOLVE_NO_SYMLINKS | RESOLVE_NO_MAGICLINKS;
        // Fails with ELOOP when any component is a link; AT_FDCWD is ignored because the path is
        // absolute.
        const long fd = ::syscall(SYS_openat2, AT_FDCWD, folder.constData(), &how, sizeof how);
        if (fd >= 0) return UniqueFd(static_cast<int>(fd));
        // Kernels before 5.6, or a sandbox that filters the call: step by
        // step, which is as strict.
        if (errno != ENOSYS && errno != EPERM && errno != E2BIG && errno != EINVAL) return {};
    }
    return openStepByStep(components);
}

HoldFailure holdItem(const QByteArray& path, HeldItem* item, QString* error) {
    if (!path.startsWith('/')) {
        *error = QStringLiteral("“%1” is not an absolute path.").arg(QString::fromUtf8(path));
        return HoldFailure::NotAbsolute;
    }
    QList<QByteArray> components;
    if (!plainComponents(path, &components) || components.isEmpty()) {
        *error = QStringLiteral("“%1” is not a plain absolute path.").arg(QString::fromUtf8(path));
        return HoldFailure::NotPlain;
    }
    // For "/home/u/a.txt", name becomes "a.txt" and parentPath "/home/u"; for "/a", parentPath is
    // "/".
    item->name = components.takeLast();
    item->parentPath = "/" + components.join('/');
    item->parent = openFolderNoLinks(item->parentPath);
    const QString name = shownName("/" + item->name);
    if (!item->parent.valid()) {
        const int err = errno;
        if (err == ELOOP) {
            *error = QStringLiteral("“%1” was not moved to the Trash: a folder on its path is a link.").arg(name);
            return HoldFailure::CrossesLink;
        }
        if (err == ENOENT || err == ENOTDIR) {
            *error = QStringLiteral("“%1” does not exist.").arg(name);
            return HoldFailure::Missing;
        }
        *error = QStringLiteral("Cannot open the folder of “%1”: %2").arg(name, systemText(err));
        return HoldFailure::Other;
    }
    // AT_SYMLINK_NOFOLLOW makes `before` describe a link itself rather than its target.
    if (::fstatat(item->parent.get(), item->name.constData(), &item->before, AT_SYMLINK_NOFOLLOW) != 0) {
        const int err = errno;
        if (err == ENOENT) {
            *error = QStringLiteral("“%1” does not exist.").arg(name);
            return HoldFailure::Missing;
        }
        *error = QStringLiteral("Cannot read “%1”: %2").arg(name, systemText(err));
        return HoldFailure::Other;
    }
    return HoldFailure::None;
}

bool isSystemMount(const QByteArray& topdir) {
    GUnixMountEntry* mount = g_unix_mount_at(topdir.constData(), nullptr);
    // A path with no mount entry is treated as having no Trash.
    if (!mount) return true;
    bool refused = g_unix_mount_is_system_internal(mount);
    const char* options = g_unix_mount_get_options(mount);
    // The x-gvfs-notrash mount option also refuses a Trash.
    if (options && std::strstr(options, "x-gvfs-notrash")) refused = true;
    g_unix_mount_free(mount);
    return refused;
}

TrashFolder openMountTrash(const QByteArray& topdir, QString* error) {
    const QString shownTop = QString::fromUtf8(topdir);
    const UniqueFd top = openFolderNoLinks(topdir);
    if (!top.valid()) {
        *error = QStringLiteral("Cannot open %1: %2").arg(shownTop, systemText(errno));
        return {};
    }
    // Keeps "/" from giving "//.Trash" when the mount is the root folder.
    const QByteArray prefix = topdir == "/" ? QByteArray() : topdir;
    const QByteArray uid = QByteArray::number(::getuid());
    TrashFolder trash;
    UniqueFd mine;
    // A Trash an administrator made for every user: sticky, not a link.
    const UniqueFd shared(::openat(top.get(), ".Trash", kFolderFlags));
    struct stat st {};
    // The shared .Trash is used only if it is a sticky folder; kFolderFlags make the openat fail
    // for a link.
    if (shared.valid() && ::fstat(shared.get(), &st) == 0 && S_ISDIR(st.st_mode) && (st.st_mode & S_ISVTX)) {
        mine = makeAndOpen(shared.get(), uid.constData());
        if (mine.valid() && ownedFolder(mine.get())) trash.folder = prefix + "/.Trash/" + uid;
        else mine = UniqueFd();
    }
    // The "$top/.Trash-$uid" form, made if missing; it too must be a folder owned by the user.
    if (!mine.valid()) {
        const QByteArray own = ".Trash-" + uid;
        mine = makeAndOpen(top.get(), own.constData());
        if (!mine.valid() || !ownedFolder(mine.get())) {
            *error = QStringLiteral("There is no Trash folder on the disk of %1.").arg(shownTop);
            return {};
        }
        trash.folder = prefix + "/" + own;
    }
    trash.files = makeAndOpen(mine.get(), "files");
    trash.info = makeAndOpen(mine.get(), "info");
    if (!trash.files.valid() || !trash.info.valid()) {
        *error = QStringLiteral("Cannot open the Trash folder %1: %2")
                     .arg(QString::fromUtf8(trash.folder), systemText(errno));
        return {};
    }
    return trash;
}

TrashFolder trashFolderFor(const QByteArray& path, const HeldItem& item, QString* error) {
    struct stat folder {};
    if (::fstat(item.parent.get(), &folder) != 0) {
        *error = QStringLiteral("Cannot read the folder of “%1”: %2").arg(shownName(path), systemText(errno));
        return {};
    }
    bool tried = false;
    // Uses the device of the held parent descriptor, not of a path that could be re-resolved.
    TrashFolder home = homeTrashOn(folder.st_dev, path, &tried, error);
    if (tried) return home;
    // The top of the item's mount: the highest folder above it on its device.
    QByteArray top = item.parentPath;
    // For parentPath "/media/usb/docs" with "/media/usb" on the item's device and "/media" on
    // another, the walk stops at "/media/usb". These steps go by path, not through the held
    // descriptor.
    while (top != "/") {
        const qsizetype slash = top.lastIndexOf('/');
        const QByteArray up = slash <= 0 ? QByteArray("/") : top.left(slash);
        struct stat st {};
        if (::fstatat(AT_FDCWD, up.constData(), &st, AT_SYMLINK_NOFOLLOW) != 0 || st.st_dev != folder.st_dev) break;
        top = up;
    }
    if (isSystemMount(top)) {
        *error = QStringLiteral("“%1” lies on a system disk that has no Trash.").arg(shownName(path));
        return {};
    }
    TrashFolder trash = openMountTrash(top, error);
    if (trash.folder.isEmpty()) return {};
    // A mount Trash records the path relative to its top: "/media/usb/docs/a.txt" under top
    // "/media/usb" gives "docs/a.txt".
    trash.recorded = path.mid(top == "/" ? 1 : top.size() + 1);
    return trash;
}

QByteArray encodeTrashInfoPath(const QByteArray& bytes) {
    static constexpr char hex[] = "0123456789ABCDEF";
    QByteArray out;
    out.reserve(bytes.size() * 3);
    for (const char c : bytes) {
        const auto u = static_cast<unsigned char>(c);
        // Letters, digits, "-._~" and "/" are kept; every other byte, including those of non-UTF-8
        // names, becomes %XX, so "a b" is written as "a%20b".
        if ((u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9') || std::strchr("-._~/", c)) {
            out.append(c);
        } else {
            out.append('%');
            out.append(hex[u >> 4]);
            out.append(hex[u & 0xF]);
        }
    }
    return out;
}

QByteArray trashNameInSeries(const QByteArray& base, int id) {
    // ".trashinfo" must still fit in a name of 255 bytes.
    constexpr qsizetype limit = 255 - 10;
    QByteArray name = base;
    if (id > 1) {
        // The tag goes before the first dot after the first byte: "photo.tar.gz" with id 2 becomes
        // "photo.2.tar.gz", while ".bashrc" becomes ".bashrc.2".
        const qsizetype dot = base.indexOf('.', 1);
        const QByteArray tag = "." + QByteArray::number(id);
        name = dot > 0 ? base.left(dot) + tag + base.mid(dot) : base + tag;
    }
    if (name.size() <= limit) return name;
    const QByteArray tag = "." + QByteArray::number(id);
    // An overlong name is cut to fit the tag at its end, at a character boundary, so the id stays
    // in the name even for id 1.
    return cutAtCharacter(base, limit - tag.size()) + tag;
}

QByteArray renameIntoTrash(const HeldItem& item, const TrashFolder& trash, QString* error) {
    const QString shown = shownName("/" + item.name);
    // The record is built once; only the file names differ between tries in the series.
    const QByteArray record = "[Trash Info]\nPath=" + encodeTrashInfoPath(trash.recorded) +
                              "\nDeletionDate=" + deletionDate() + "\n";
    // A record is made before its item moves, so a kill between the two
    // leaves a record without an item; the first move of each run into this
    // Trash takes away those that killed moves of this program left there.
    clearOrphanRecords(trash);
    for (int id = 1; id <= 100000; ++id) {
        const QByteArray name = trashNameInSeries(item.name, id);
        const QByteArray infoName = name + ".trashinfo";
        const PendingTrashMove pending = PendingTrashMove::begin(trash, infoName, record);
        // O_EXCL makes the record creation claim the name, so two moves can never share one
        // record; EEXIST moves on to the next id.
        UniqueFd info(::openat(trash.info.get(), infoName.constData(),
                               O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
        if (!info.valid()) {
            if (errno == EEXIST) continue;
            *error = QStringLiteral("Cannot write the Trash record of “%1”: %2").arg(shown, systemText(errno));
            return {};
        }
        const bool written = writeAll(info.get(), record);
        // errno is kept before the record is closed, so the message shows the write's own failure.
        const int writeError = errno;
        // The record is closed before the rename, so it is complete on disk by the time the item
        // moves.
        info = UniqueFd();
        if (!written) {
            ::unlinkat(trash.info.get(), infoName.constData(), 0);
            *error = QStringLiteral("Cannot write the Trash record of “%1”: %2").arg(shown, systemText(writeError));
            return {};
        }
        runAfterTrashRecord(infoName);
        int err = 0;
        // RENAME_NOREPLACE leaves a file already in files/ under this name untouched and fails
        // with EEXIST instead.
        if (::renameat2(item.parent.get(), item.name.constData(), trash.files.get(), name.constData(),
                        RENAME_NOREPLACE) == 0)
            return trash.folder + "/files/" + name;
        err = errno;
        // On this fallback, a file that appears between the check and renameat can be replaced.
        if (err == EINVAL || err == ENOSYS) {
            // A file system without no-replace renames: look first.
            struct stat st {};
            if (::fstatat(trash.files.get(), name.constData(), &st, AT_SYMLINK_NOFOLLOW) == 0) {
                err = EEXIST;
            } else if (::renameat(item.parent.get(), item.name.constData(), trash.files.get(), name.constData()) == 0) {
                return trash.folder + "/files/" + name;
            } else {
                err = errno;
            }
        }
        // The record must not name an item that is not there.
        ::unlinkat(trash.info.get(), infoName.constData(), 0);
        // A name already taken in files/ tries the next id, with its record removed above.
        if (err == EEXIST) continue;
        *error = QStringLiteral("Could not move “%1” to the Trash: %2").arg(shown, systemText(err));
        return {};
    }
    *error = QStringLiteral("Could not move “%1” to the Trash: no free name is left there.").arg(shown);
    return {};
}

}  // namespace orvia::detail
