#include "storelocations.h"

#include "pathkey.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSaveFile>
#include <QStandardPaths>

#include <nlohmann/json.hpp>

#include <sys/stat.h>

namespace kelvaro::app {

QString resultsStorePath() {
    QString base = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
    if (base.isEmpty()) {
        QString app = QCoreApplication::applicationName();
        if (app.isEmpty()) app = QStringLiteral("kelvaro");
        base = QDir::tempPath() + u'/' + app;
    }
    const QString scans = base + QStringLiteral("/scans");
    QDir().mkpath(scans);
    return scans + QStringLiteral("/last.kvs");
}

QString spaceStorePath() { return QFileInfo(resultsStorePath()).absolutePath() + QStringLiteral("/space.kvs"); }

namespace {

// The file beside a results file with the same stem and `extension`.
QString sideFilePath(const QString& storePath, const QString& extension) {
    const QFileInfo info(storePath);
    QString name = info.fileName();
    const qsizetype dot = name.lastIndexOf(u'.');
    if (dot > 0) name.truncate(dot);
    return info.dir().filePath(name + u'.' + extension);
}

bool isFolder(const QByteArray& bytes) {
    struct stat st {};
    return ::stat(bytes.constData(), &st) == 0 && S_ISDIR(st.st_mode);
}

// The roots the engine recorded beside a results file: a JSON array of
// strings holding the paths' bytes. A file that is not that (its bytes not
// UTF-8 included: they could not be told apart from other paths) gives none.
QStringList recordedRoots(const QString& storePath) {
    QFile file(sideFilePath(storePath, QStringLiteral("roots.json")));
    if (!file.open(QIODevice::ReadOnly)) return {};
    const QByteArray text = file.read(1 << 20);
    const nlohmann::json doc = nlohmann::json::parse(text.constBegin(), text.constEnd(), nullptr, false);
    if (!doc.is_array()) return {};
    QStringList folders;
    for (const nlohmann::json& v : doc) {
        if (!v.is_string()) return {};
        const std::string& path = v.get_ref<const std::string&>();
        const QByteArray bytes(path.data(), qsizetype(path.size()));
        if (bytes.startsWith('/') && isFolder(bytes)) folders << pathKey(bytes);
    }
    return folders;
}

}  // namespace

QString bookmarksPath(const QString& storePath) { return sideFilePath(storePath, QStringLiteral("bookmarks.json")); }

QStringList savedScanFolders(const QString& storePath) {
    const QStringList marked = ScopedRoots::loadBookmarks(storePath).folders;
    return marked.isEmpty() ? recordedRoots(storePath) : marked;
}

void ScopedRoots::saveBookmarks(const QStringList& folders, const QString& storePath) {
    QJsonArray list;
    for (const QString& folder : folders) {
        // As with the platform's bookmarks, only an existing item can be
        // bookmarked.
        // Folders are keys: their exact bytes, whether or not they are UTF-8.
        const QByteArray bytes = pathBytes(folder);
        struct stat st {};
        if (!bytes.startsWith('/') || ::stat(bytes.constData(), &st) != 0) continue;
        list.append(QString::fromLatin1(bytes.toBase64()));
    }
    if (!folders.isEmpty() && list.isEmpty()) return;
    QSaveFile file(bookmarksPath(storePath));
    if (!file.open(QIODevice::WriteOnly)) return;
    file.write(QJsonDocument(list).toJson(QJsonDocument::Compact));
    file.commit();
}

LoadedBookmarks ScopedRoots::loadBookmarks(const QString& storePath) {
    LoadedBookmarks out;
    QFile file(bookmarksPath(storePath));
    if (!file.open(QIODevice::ReadOnly)) return out;
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(file.readAll(), &error);
    if (error.error != QJsonParseError::NoError || !doc.isArray()) return out;
    QStringList folders;
    for (const QJsonValue& v : doc.array()) {
        if (!v.isString()) return out;
        auto bytes = QByteArray::fromBase64Encoding(v.toString().toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
        if (!bytes) return out;
        if (isFolder(*bytes)) folders << pathKey(*bytes);
    }
    out.folders = folders;
    return out;
}

void ScopedRoots::hold(const QStringList& folders) {
    releaseAll();
    for (const QString& f : folders)
        if (!m_held.contains(f)) m_held << f;
}

}  // namespace kelvaro::app
