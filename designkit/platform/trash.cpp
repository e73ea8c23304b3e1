#include "trash.h"

// GLib names a struct member "signals", which Qt defines as a keyword.
#pragma push_macro("signals")
#undef signals
#include <gio/gio.h>
#pragma pop_macro("signals")

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <mutex>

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

detail::TrashMove& replacedMove() {
    static detail::TrashMove move;
    return move;
}

// The stand-in for the host's move, when a test set one.
detail::TrashMove currentMove() {
    std::lock_guard lock(moveLock());
    return replacedMove();
}

// Moves `from` back to `to` unless something has taken `to` meanwhile.
bool moveBack(const QByteArray& from, const QByteArray& to) {
    if (::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_NOREPLACE) == 0) return true;
    if (errno != EINVAL && errno != ENOSYS) return false;
    // A file system without no-replace renames: look first.
    struct stat st {};
    return ::lstat(to.constData(), &st) != 0 && errno == ENOENT && ::rename(from.constData(), to.constData()) == 0;
}

// The item was reported moved but lies at `landed`, outside any Trash: it
// goes back to `path`, and the move counts as a failure either way.
QString putBack(const QByteArray& landed, const QByteArray& path, const QString& name) {
    if (moveBack(landed, path)) return QStringLiteral("Could not move “%1” to the Trash.").arg(name);
    return QStringLiteral("“%1” was moved to %2 instead of the Trash and could not be put back.")
        .arg(name, QFile::decodeName(landed));
}

// The last component for messages; bytes that are not UTF-8 show as U+FFFD.
QString shownName(const QByteArray& path) { return QString::fromUtf8(path.mid(path.lastIndexOf('/') + 1)); }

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

// GIO's name for the id-th item of the same name in one Trash: "a.txt",
// "a.2.txt", "a.3.txt"; "b", "b.2".
QByteArray gioTrashName(const QByteArray& base, int id) {
    if (id == 1) return base;
    const qsizetype dot = base.indexOf('.');
    if (dot >= 0) return base.left(dot) + '.' + QByteArray::number(id) + base.mid(dot);
    return base + '.' + QByteArray::number(id);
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
    // GIO takes the first free name of the series, so the new record lies
    // before the first gap.
    for (int id = 1; id <= 100000; ++id) {
        const QByteArray name = gioTrashName(base, id);
        if (!lexists(info + name + ".trashinfo")) break;
        consider(name);
    }
    if (!found.isEmpty()) return found;
    // Not under GIO's usual names: read every record.
    DIR* dir = ::opendir(info.constData());
    if (!dir) return {};
    while (const dirent* e = ::readdir(dir)) {
        const QByteArray entry(e->d_name);
        if (entry.endsWith(".trashinfo")) consider(entry.chopped(10));
    }
    ::closedir(dir);
    return found;
}

// Where GIO may have put `path`: the home Trash, and the mount-level Trash
// folders of every folder above it.
QList<TrashCandidate> trashCandidates(const QByteArray& path) {
    QList<TrashCandidate> out;
    out.append({QByteArray(g_get_user_data_dir()) + "/Trash", path});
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

}  // namespace

TrashResult moveBytesToTrash(const QByteArray& path) {
    TrashResult result;
    if (!path.startsWith('/')) {
        result.error = QStringLiteral("“%1” is not an absolute path.").arg(QString::fromUtf8(path));
        return result;
    }
    if (!lexists(path)) {
        result.error = QStringLiteral("“%1” does not exist.").arg(shownName(path));
        return result;
    }
    detail::TrashMoveOutcome move;
    if (const detail::TrashMove replaced = currentMove()) {
        move = replaced(path);
    } else {
        GFile* file = g_file_new_for_path(path.constData());
        GError* error = nullptr;
        move.moved = g_file_trash(file, nullptr, &error);
        g_object_unref(file);
        if (error && error->message) move.error = QString::fromUtf8(error->message);
        if (error) g_error_free(error);
    }
    if (!move.moved) {
        result.error = !move.error.isEmpty() ? move.error
                                             : QStringLiteral("Could not move “%1” to the Trash.").arg(shownName(path));
        return result;
    }
    // GIO does not say where the item went: its newest record in a Trash does.
    QByteArray trashed;
    const QByteArray base = path.mid(path.lastIndexOf('/') + 1);
    for (const TrashCandidate& trash : trashCandidates(path)) {
        trashed = findTrashed(trash, base);
        if (!trashed.isEmpty()) break;
    }
    if (!move.landed.isEmpty() && move.landed != trashed && move.landed != path && lexists(move.landed)) {
        result.error = putBack(move.landed, path, shownName(path));
        return result;
    }
    if (lexists(path)) {
        result.error = QStringLiteral("“%1” is still in place after the move to the Trash.").arg(shownName(path));
        return result;
    }
    if (trashed.isEmpty()) {
        result.error = QStringLiteral("“%1” was moved, but not into a Trash folder.").arg(shownName(path));
        return result;
    }
    result.ok = true;
    result.trashedBytes = trashed;
    result.trashedPath = QFile::decodeName(trashed);
    return result;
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

bool isInTrash(const QString& trashedPath) {
    if (trashedPath.isEmpty()) return false;
    const QFileInfo item(trashedPath);
    const QDir files = item.dir();
    if (files.dirName() != QLatin1String("files")) return false;
    QDir trash = files;
    if (!trash.cdUp()) return false;
    const QString uid = QString::number(::getuid());
    const QString name = trash.dirName();
    const QString parentName = QFileInfo(trash.absolutePath()).dir().dirName();
    const QString home =
        QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/Trash");
    const bool known = QDir::cleanPath(trash.absolutePath()) == QDir::cleanPath(home) ||
                       name == QStringLiteral(".Trash-") + uid ||
                       (name == uid && parentName == QLatin1String(".Trash"));
    if (!known) return false;
    return QFileInfo::exists(trash.absoluteFilePath(QStringLiteral("info/") + item.fileName() +
                                                    QStringLiteral(".trashinfo")));
}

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
    TrashResult result;
    const QFileInfo info(path);
    if (!info.exists() && !info.isSymLink()) {
        result.error = QStringLiteral("“%1” does not exist.").arg(info.fileName());
        return result;
    }
    QString error;
    if (ensureHomeTrash(&error).isEmpty()) {
        result.error = error;
        return result;
    }
    const QByteArray from = QFile::encodeName(path);
    detail::TrashMoveOutcome move;
    if (const detail::TrashMove replaced = currentMove()) {
        move = replaced(from);
    } else {
        QFile file(path);
        move.moved = file.moveToTrash();
        if (move.moved) move.landed = QFile::encodeName(file.fileName());
        else move.error = file.errorString();
    }
    if (!move.moved) {
        result.error = move.error.isEmpty() || move.error == QLatin1String("Unknown error")
                           ? QStringLiteral("Could not move “%1” to the Trash.").arg(info.fileName())
                           : move.error;
        return result;
    }
    const QString trashed = QFile::decodeName(move.landed);
    if (move.landed != from && lexists(move.landed) && !detail::isInTrash(trashed)) {
        // Qt put it somewhere that is not a Trash (see the header): put it
        // back, unless something has taken its place meanwhile.
        result.error = putBack(move.landed, from, info.fileName());
        return result;
    }
    if (lexists(from)) {
        result.error = QStringLiteral("“%1” is still in place after the move to the Trash.").arg(info.fileName());
        return result;
    }
    if (!detail::isInTrash(trashed)) {
        result.error = QStringLiteral("“%1” was moved, but not into a Trash folder.").arg(info.fileName());
        return result;
    }
    result.ok = true;
    result.trashedPath = trashed;
    return result;
}

}  // namespace orvia
