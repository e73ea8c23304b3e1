#include "trash.h"

#include "trashfolders.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <mutex>
#include <optional>

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace orvia {
namespace {

bool makePrivateDir(const QString& path, QString* error) {
    const QByteArray native = QFile::encodeName(path);
    if (::mkdir(native.constData(), 0700) == 0) return true;
    const int err = errno;
    struct stat st {};
    if (err == EEXIST && ::lstat(native.constData(), &st) == 0 && S_ISDIR(st.st_mode)) return true;
    if (error) *error = QStringLiteral("Cannot create %1: %2").arg(path, QString::fromLocal8Bit(std::strerror(err)));
    return false;
}

bool lexists(const QByteArray& path) {
    struct stat st {};
    return ::lstat(path.constData(), &st) == 0;
}

std::mutex& moveLock() {
    static std::mutex lock;
    return lock;
}

// The seams tests set: the stand-in for the host's move, and what runs just
// before a move. Read and written under moveLock(); empty when unset.
detail::TrashMove& replacedMove() {
    static detail::TrashMove move;
    return move;
}

detail::BeforeTrashMove& beforeMoveHook() {
    static detail::BeforeTrashMove hook;
    return hook;
}

template <class Seam>
Seam current(const Seam& seam) {
    std::lock_guard lock(moveLock());
    return seam;
}

// Moves `from` back to `name` in `folder` unless something has taken that
// place meanwhile.
bool moveBack(const QByteArray& from, int folder, const QByteArray& name) {
    if (::renameat2(AT_FDCWD, from.constData(), folder, name.constData(), RENAME_NOREPLACE) == 0) return true;
    if (errno != EINVAL && errno != ENOSYS) return false;
    // A file system without no-replace renames: look first.
    struct stat st {};
    return ::fstatat(folder, name.constData(), &st, AT_SYMLINK_NOFOLLOW) != 0 && errno == ENOENT &&
           ::renameat(AT_FDCWD, from.constData(), folder, name.constData()) == 0;
}

// The item was reported moved but lies at `landed`, outside any Trash: it
// goes back to its place, and the move counts as a failure either way.
QString putBack(const QByteArray& landed, const detail::HeldItem& item, const QString& name) {
    if (moveBack(landed, item.parent.get(), item.name))
        return QStringLiteral("Could not move “%1” to the Trash.").arg(name);
    return QStringLiteral("“%1” was moved to %2 instead of the Trash and could not be put back.")
        .arg(name, QFile::decodeName(landed));
}

bool sameFile(const struct stat& a, const struct stat& b) { return a.st_dev == b.st_dev && a.st_ino == b.st_ino; }

bool isExpected(const struct stat& st, const TrashIdentity& expected) {
    return quint64(st.st_dev) == expected.device && quint64(st.st_ino) == expected.inode;
}

QString changedSinceChecked(const QString& name) {
    return QStringLiteral("“%1” changed since it was checked.").arg(name);
}

// A checked move put another item than the checked one into the Trash at
// `trashed`: it goes back to its place and its record goes, so the Trash
// keeps nothing of this move. When its place was taken meanwhile, it stays
// in the Trash with its record, where it can be restored.
QString takeBack(const QByteArray& trashed, const detail::HeldItem& item, const QString& name) {
    if (!moveBack(trashed, item.parent.get(), item.name))
        return QStringLiteral(
                   "“%1” changed since it was checked; the item moved to the Trash in its place could not "
                   "be put back.")
            .arg(name);
    const qsizetype slash = trashed.lastIndexOf('/');
    const QByteArray files = trashed.left(slash);  // "<trash>/files"
    ::unlink((files.chopped(6) + "/info/" + trashed.mid(slash + 1) + ".trashinfo").constData());
    return changedSinceChecked(name);
}

// A .trashinfo is a few hundred bytes; read it by its byte name.
QByteArray readSmallFile(const QByteArray& path) {
    QByteArray out;
    const int fd = ::open(path.constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0) return out;
    char buffer[4096];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n <= 0 || out.size() > (1 << 20)) break;
        out.append(buffer, n);
    }
    ::close(fd);
    return out;
}

QByteArray infoPath(const QByteArray& info) {
    for (const QByteArray& line : readSmallFile(info).split('\n')) {
        if (line.startsWith("Path=")) return detail::decodeTrashInfoPath(line.mid(5));
    }
    return {};
}

// One Trash folder to look in, and the form its .trashinfo gives the path
// in (absolute in the home Trash, relative to the mount in a mount's own).
struct TrashCandidate {
    QByteArray folder;
    QByteArray recorded;
};

// The record's change time: the item just moved has the newest record.
struct timespec recordTime(const QByteArray& info) {
    struct stat st {};
    if (::lstat(info.constData(), &st) != 0) return {};
    return st.st_ctim;
}

bool newer(const struct timespec& a, const struct timespec& b) {
    return a.tv_sec != b.tv_sec ? a.tv_sec > b.tv_sec : a.tv_nsec > b.tv_nsec;
}

// The item in `trash/files` whose .trashinfo records `recorded` (the newest
// such record when the same path was moved before), or empty.
QByteArray findTrashed(const TrashCandidate& trash, const QByteArray& base) {
    const QByteArray info = trash.folder + "/info/";
    const QByteArray files = trash.folder + "/files/";
    QByteArray found;
    struct timespec foundTime {};
    const auto consider = [&](const QByteArray& name) {
        const QByteArray infoFile = info + name + ".trashinfo";
        if (infoPath(infoFile) != trash.recorded || !lexists(files + name)) return;
        const struct timespec t = recordTime(infoFile);
        // On a tie (coarse clocks) the later name of the series wins.
        if (found.isEmpty() || !newer(foundTime, t)) {
            found = files + name;
            foundTime = t;
        }
    };
    // A move takes the first free name of the series, so the new record
    // lies before the first gap.
    for (int id = 1; id <= 100000; ++id) {
        const QByteArray name = detail::trashNameInSeries(base, id);
        if (!lexists(info + name + ".trashinfo")) break;
        consider(name);
    }
    if (!found.isEmpty()) return found;
    // Not under the usual names: read every record.
    DIR* dir = ::opendir(info.constData());
    if (!dir) return {};
    while (const dirent* e = ::readdir(dir)) {
        const QByteArray entry(e->d_name);
        if (entry.endsWith(".trashinfo")) consider(entry.chopped(10));
    }
    ::closedir(dir);
    return found;
}

QByteArray homeTrashFolder() {
    return QFile::encodeName(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)) + "/Trash";
}

// Where a move may have put `path`: the home Trash, and the mount-level
// Trash folders of every folder above it.
QList<TrashCandidate> trashCandidates(const QByteArray& path) {
    QList<TrashCandidate> out;
    out.append({homeTrashFolder(), path});
    const QByteArray uid = QByteArray::number(::getuid());
    QByteArray top = path;
    while (top.size() > 1) {
        const qsizetype slash = top.lastIndexOf('/');
        top = slash <= 0 ? QByteArray("/") : top.left(slash);
        const QByteArray relative = path.mid(top == "/" ? 1 : top.size() + 1);
        const QByteArray prefix = top == "/" ? QByteArray() : top;
        out.append({prefix + "/.Trash-" + uid, relative});
        out.append({prefix + "/.Trash/" + uid, relative});
    }
    return out;
}

// `landed` when it lies directly in the files/ folder of one of `candidates`
// and that Trash's record of it names the path; else empty.
QByteArray recordedAt(const QByteArray& landed, const QList<TrashCandidate>& candidates) {
    for (const TrashCandidate& trash : candidates) {
        const QByteArray files = trash.folder + "/files/";
        if (!landed.startsWith(files) || landed.indexOf('/', files.size()) >= 0) continue;
        const QByteArray name = landed.mid(files.size());
        if (!name.isEmpty() && infoPath(trash.folder + "/info/" + name + ".trashinfo") == trash.recorded &&
            lexists(landed))
            return landed;
    }
    return {};
}

// Our own move: the Trash of the item's file system, its record, then a
// rename from the folder held since the item was found.
detail::TrashMoveOutcome moveHeld(const QByteArray& path, const detail::HeldItem& item) {
    detail::TrashMoveOutcome move;
    const detail::TrashFolder trash = detail::trashFolderFor(path, item, &move.error);
    if (trash.folder.isEmpty()) return move;
    move.landed = detail::renameIntoTrash(item, trash, &move.error);
    move.moved = !move.landed.isEmpty();
    return move;
}

// Both forms of the byte-path move; `expected` set for the checked one.
TrashResult moveHeldItem(const QByteArray& path, const std::optional<TrashIdentity>& expected) {
    TrashResult result;
    // The folder is held from here on: a link put in place of a folder on the
    // way after this point cannot redirect the move, and one put before it is
    // refused.
    detail::HeldItem item;
    if (detail::holdItem(path, &item, &result.error) != detail::HoldFailure::None) return result;
    const QByteArray exact = (item.parentPath == "/" ? QByteArray() : item.parentPath) + "/" + item.name;
    const QString name = detail::shownName(exact);
    if (expected && !isExpected(item.before, *expected)) {
        result.error = changedSinceChecked(name);
        return result;
    }
    if (const detail::BeforeTrashMove hook = current(beforeMoveHook())) hook(exact);
    detail::TrashMoveOutcome move;
    if (const detail::TrashMove replaced = current(replacedMove())) move = replaced(exact);
    else move = moveHeld(exact, item);
    if (!move.moved) {
        result.error = !move.error.isEmpty() ? move.error
                                             : QStringLiteral("Could not move “%1” to the Trash.").arg(name);
        return result;
    }
    // Where the item went, by the Trash's own record of the path: the place
    // the move names when it holds that record, else the newest record.
    const QList<TrashCandidate> candidates = trashCandidates(exact);
    const QByteArray recorded = recordedAt(move.landed, candidates);
    QByteArray trashed = recorded;
    for (qsizetype i = 0; trashed.isEmpty() && i < candidates.size(); ++i)
        trashed = findTrashed(candidates[i], item.name);
    if (!move.landed.isEmpty() && move.landed != trashed && move.landed != exact && lexists(move.landed)) {
        result.error = putBack(move.landed, item, name);
        return result;
    }
    struct stat now {};
    // What this very move put into the Trash must be the file that was
    // checked; the rename goes by name, and the name may have been given to
    // another file after the check.
    if (expected && !recorded.isEmpty() && ::lstat(recorded.constData(), &now) == 0 && !isExpected(now, *expected)) {
        result.error = takeBack(recorded, item, name);
        return result;
    }
    if (::fstatat(item.parent.get(), item.name.constData(), &now, AT_SYMLINK_NOFOLLOW) == 0 &&
        sameFile(now, item.before)) {
        result.error = QStringLiteral("“%1” is still in place after the move to the Trash.").arg(name);
        return result;
    }
    if (trashed.isEmpty()) {
        result.error = QStringLiteral("“%1” was moved, but not into a Trash folder.").arg(name);
        return result;
    }
    // The record may be an older one of the same path: the item it names
    // must be the one that left its place.
    if (::lstat(trashed.constData(), &now) != 0 || !sameFile(now, item.before)) {
        result.error = QStringLiteral("“%1” left its place, but the Trash does not hold it.").arg(name);
        return result;
    }
    result.ok = true;
    result.trashedBytes = trashed;
    result.trashedPath = QFile::decodeName(trashed);
    return result;
}

}  // namespace

TrashResult moveBytesToTrash(const QByteArray& path) { return moveHeldItem(path, std::nullopt); }

TrashResult moveBytesToTrash(const QByteArray& path, const TrashIdentity& expected) {
    return moveHeldItem(path, expected);
}

QString ensureHomeTrash(QString* error) {
    const QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (data.isEmpty()) {
        if (error) *error = QStringLiteral("No data folder for the Trash");
        return {};
    }
    if (!QDir().mkpath(data)) {
        if (error) *error = QStringLiteral("Cannot create %1").arg(data);
        return {};
    }
    const QString trash = data + QStringLiteral("/Trash");
    if (!makePrivateDir(trash, error) || !makePrivateDir(trash + QStringLiteral("/files"), error) ||
        !makePrivateDir(trash + QStringLiteral("/info"), error))
        return {};
    return trash;
}

namespace detail {

void setTrashMove(TrashMove move) {
    std::lock_guard lock(moveLock());
    replacedMove() = std::move(move);
}

void setBeforeTrashMove(BeforeTrashMove hook) {
    std::lock_guard lock(moveLock());
    beforeMoveHook() = std::move(hook);
}

bool isInTrash(const QByteArray& trashed) {
    const qsizetype slash = trashed.lastIndexOf('/');
    if (slash < 0) return false;
    const QByteArray files = trashed.left(slash);
    const QByteArray name = trashed.mid(slash + 1);
    if (name.isEmpty() || !files.endsWith("/files")) return false;
    const QByteArray trash = files.chopped(6);
    const QByteArray uid = QByteArray::number(::getuid());
    const QByteArray last = trash.mid(trash.lastIndexOf('/') + 1);
    const bool known = QDir::cleanPath(QFile::decodeName(trash)) ==
                           QDir::cleanPath(QFile::decodeName(homeTrashFolder())) ||
                       last == ".Trash-" + uid || trash.endsWith("/.Trash/" + uid);
    return known && lexists(trash + "/info/" + name + ".trashinfo");
}

bool isInTrash(const QString& trashedPath) { return isInTrash(QFile::encodeName(trashedPath)); }

QByteArray decodeTrashInfoPath(const QByteArray& value) {
    QByteArray out;
    out.reserve(value.size());
    for (qsizetype i = 0; i < value.size(); ++i) {
        if (value[i] != '%') {
            out.append(value[i]);
            continue;
        }
        if (i + 2 >= value.size()) return {};
        const auto hex = [](char c) { return std::isxdigit(static_cast<unsigned char>(c)) != 0; };
        if (!hex(value[i + 1]) || !hex(value[i + 2])) return {};
        out.append(static_cast<char>(QByteArray(value.constData() + i + 1, 2).toInt(nullptr, 16)));

        i += 2;
    }
    return out;
}

}  // namespace detail

TrashResult moveToTrash(const QString& path) {
    const QFileInfo info(path);
    if (!info.exists() && !info.isSymLink()) {
        TrashResult result;
        result.error = QStringLiteral("“%1” does not exist.").arg(info.fileName());
        return result;
    }
    // A path given as text may reach its folder through links the caller
    // meant (a home folder under a linked /home): the item is named through
    // its folder's real path, and the move itself follows no link.
    const QString folder = QFileInfo(info.absolutePath()).canonicalFilePath();
    QByteArray bytes = QFile::encodeName(folder.isEmpty() ? info.absolutePath() : folder);
    if (!bytes.endsWith('/')) bytes += '/';
    return moveBytesToTrash(bytes + QFile::encodeName(info.fileName()));
}

}  // namespace orvia
