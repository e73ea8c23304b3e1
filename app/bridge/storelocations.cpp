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

QString bookmarksPath(const QString& storePath) {
    const QFileInfo info(storePath);
    QString name = info.fileName();
    const qsizetype dot = name.lastIndexOf(u'.');
    if (dot > 0) name.truncate(dot);
    return info.dir().filePath(name + QStringLiteral(".bookmarks.json"));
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
        struct stat st {};
        if (::stat((*bytes).constData(), &st) == 0 && S_ISDIR(st.st_mode)) folders << pathKey(*bytes);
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
