// The wallpaper library: a plain folder of images under the user's data
// folder, its listing, photo import, path re-anchoring and one-time seeding.
#pragma once

#include <QByteArray>
#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <optional>

namespace orvia {

namespace wallpaper {

// The ten lower-case extensions that count as images.
const QSet<QString>& imageExtensions();
bool hasImageExtension(const QString& fileName);

// <generic data folder>/OrviaPellow/wallpapers, computed on each call and not
// created here.
QString defaultFolder();

// The image files directly in `folder` (hidden entries skipped, no descent),
// as absolute paths sorted by plain text comparison; empty when the folder
// cannot be listed.
QStringList slides(const QString& folder);

struct ImportResult {
    QString path;   // the new file, empty on failure
    QString error;  // the reason, empty on success
};
// Writes `bytes` atomically into `folder` (made with its parents) as
// "photo-<unix seconds>-<six UUID characters>.<ext>": the given extension
// when it is an image one, else the one the bytes' content says, else "jpg".
ImportResult importPhoto(const QByteArray& bytes, const QString& extension, const QString& folder);

// An existing path unchanged; else the same file name inside the default
// folder if it exists there; else nothing.
std::optional<QString> resolve(const QString& path);

// Copies the images of `sourceFolder`/`subdirectory` (or, when that holds
// none, the files of `sourceFolder` starting with `namePrefix`), leaving out
// names starting with `excludePrefix`, into `destination`, never replacing a
// file. Returns the number copied. Does nothing once the boolean `marker` is
// set in the standard user defaults; sets it only when every image is now in
// place (copied or already there), so a failed start is tried again.
int seedOnce(const QString& sourceFolder, const QString& subdirectory, const QString& namePrefix,
             const QString& excludePrefix, const QString& destination, const QString& marker);

// Test seam: the file copy seedOnce uses (default QFile::copy).
void setCopyFunction(std::function<bool(const QString& from, const QString& to)> copy);

}  // namespace wallpaper

// The library for QML.
class WallpaperLibrary : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString defaultFolder READ defaultFolder CONSTANT FINAL)

public:
    explicit WallpaperLibrary(QObject* parent = nullptr) : QObject(parent) {}

    static QString defaultFolder() { return wallpaper::defaultFolder(); }
    Q_INVOKABLE static QStringList slides(const QString& folder) { return wallpaper::slides(folder); }
    // Resolved path, or "" when there is none.
    Q_INVOKABLE static QString resolve(const QString& path) { return wallpaper::resolve(path).value_or(QString()); }
};

}  // namespace orvia
