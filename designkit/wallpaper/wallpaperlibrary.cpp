// File work of the wallpaper library; every call is synchronous.
#include "wallpaperlibrary.h"

#include "userdefaults.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QSaveFile>
#include <QStandardPaths>
#include <QUuid>

#include <algorithm>

namespace orvia::wallpaper {

namespace {
std::function<bool(const QString&, const QString&)>& copyFunction() {
    static std::function<bool(const QString&, const QString&)> copy = [](const QString& from, const QString& to) {
        return QFile::copy(from, to);
    };
    return copy;
}
}  // namespace

void setCopyFunction(std::function<bool(const QString&, const QString&)> copy) { copyFunction() = std::move(copy); }

const QSet<QString>& imageExtensions() {
    static const QSet<QString> set{QStringLiteral("png"),  QStringLiteral("jpg"),  QStringLiteral("jpeg"),
                                   QStringLiteral("heic"), QStringLiteral("heif"), QStringLiteral("gif"),
                                   QStringLiteral("webp"), QStringLiteral("tiff"), QStringLiteral("tif"),
                                   QStringLiteral("bmp")};
    return set;
}

bool hasImageExtension(const QString& fileName) {
    return imageExtensions().contains(QFileInfo(fileName).suffix().toLower());
}

QString defaultFolder() {
    QString base = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (base.isEmpty()) base = QDir::homePath();
    return QDir(base).filePath(QStringLiteral("OrviaPellow/wallpapers"));
}

QStringList slides(const QString& folder) {
    QDir dir(folder);
    if (folder.isEmpty() || !dir.exists()) return {};
    // Hidden entries are left out (QDir::Hidden not set); entries are not
    // tested for being files, as the listing goes by name only.
    const QFileInfoList entries = dir.entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot, QDir::NoSort);
    QStringList paths;
    for (const QFileInfo& info : entries) {
        if (info.fileName().startsWith(QLatin1Char('.'))) continue;
        if (hasImageExtension(info.fileName())) paths << info.absoluteFilePath();
    }
    std::sort(paths.begin(), paths.end(),
              [](const QString& a, const QString& b) { return QString::compare(a, b, Qt::CaseSensitive) < 0; });
    return paths;
}

ImportResult importPhoto(const QByteArray& bytes, const QString& extension, const QString& folder) {
    ImportResult result;
    QFileInfo target(folder);
    if (target.exists() && !target.isDir()) {
        result.error = QStringLiteral("A file is in the way of the folder %1.").arg(folder);
        return result;
    }
    if (!QDir().mkpath(folder)) {
        result.error = QStringLiteral("The folder %1 could not be created.").arg(folder);
        return result;
    }
    QString ext = extension.toLower();
    if (!imageExtensions().contains(ext)) {
        const QString fromContent = QMimeDatabase().mimeTypeForData(bytes).preferredSuffix().toLower();
        ext = imageExtensions().contains(fromContent) ? fromContent : QStringLiteral("jpg");
    }
    const QString name = QStringLiteral("photo-%1-%2.%3")
                             .arg(QDateTime::currentSecsSinceEpoch())
                             .arg(QUuid::createUuid().toString(QUuid::WithoutBraces).left(6).toUpper())
                             .arg(ext);
    const QString path = QDir(folder).filePath(name);
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        result.error = file.errorString();
        return result;
    }
    result.path = path;
    return result;
}

std::optional<QString> resolve(const QString& path) {
    if (path.isEmpty()) return std::nullopt;
    if (QFileInfo::exists(path)) return path;
    const QString name = QFileInfo(path).fileName();
    if (name.isEmpty()) return std::nullopt;
    const QString moved = QDir(defaultFolder()).filePath(name);
    if (QFileInfo::exists(moved)) return moved;
    return std::nullopt;
}

int seedOnce(const QString& sourceFolder, const QString& subdirectory, const QString& namePrefix,
             const QString& excludePrefix, const QString& destination, const QString& marker) {
    UserDefaults& defaults = UserDefaults::standard();
    if (defaults.value(marker).toBool()) return 0;

    auto filesIn = [](const QString& folder) {
        QStringList out;
        const QFileInfoList entries = QDir(folder).entryInfoList(QDir::Files, QDir::Name);
        for (const QFileInfo& info : entries) out << info.absoluteFilePath();
        return out;
    };
    QStringList candidates;
    if (!subdirectory.isEmpty()) candidates = filesIn(QDir(sourceFolder).filePath(subdirectory));
    if (candidates.isEmpty()) {
        for (const QString& path : filesIn(sourceFolder))
            if (QFileInfo(path).fileName().startsWith(namePrefix)) candidates << path;
    }
    QStringList images;
    for (const QString& path : candidates) {
        const QString name = QFileInfo(path).fileName();
        if (!hasImageExtension(name)) continue;
        if (!excludePrefix.isEmpty() && name.startsWith(excludePrefix)) continue;
        images << path;
    }
    if (images.isEmpty()) return 0;
    if (!QDir().mkpath(destination)) return 0;

    int copied = 0;
    bool allInPlace = true;
    for (const QString& path : images) {
        const QString target = QDir(destination).filePath(QFileInfo(path).fileName());
        if (QFileInfo::exists(target)) continue;
        if (copyFunction()(path, target)) ++copied;
        else allInPlace = false;
    }
    if (allInPlace) defaults.setValue(marker, true);
    return copied;
}

}  // namespace orvia::wallpaper
