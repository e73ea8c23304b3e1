#include "trash.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <cerrno>
#include <cstring>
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

}  // namespace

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
    QFile file(path);
    if (!file.moveToTrash()) {
        const QString why = file.errorString();
        result.error = why.isEmpty() || why == QLatin1String("Unknown error")
                           ? QStringLiteral("Could not move “%1” to the Trash.").arg(info.fileName())
                           : why;
        return result;
    }
    const QString trashed = file.fileName();
    if (!detail::isInTrash(trashed)) {
        // Qt put it somewhere that is not a Trash: put it back, unless
        // something has taken its place meanwhile.
        struct stat st {};
        const QByteArray from = QFile::encodeName(trashed);
        const QByteArray to = QFile::encodeName(path);
        const bool back = ::lstat(to.constData(), &st) != 0 && errno == ENOENT &&
                          ::rename(from.constData(), to.constData()) == 0;
        if (!back) {
            result.error = QStringLiteral("“%1” was moved to %2 instead of the Trash and could not be put back.")
                               .arg(info.fileName(), trashed);
            return result;
        }
        result.error = QStringLiteral("Could not move “%1” to the Trash.").arg(info.fileName());
        return result;
    }
    result.ok = true;
    result.trashedPath = trashed;
    return result;
}

}  // namespace orvia
