// Downsampled, upright thumbnails of wallpaper files decoded off the GUI
// thread, and the short names slide tiles are read out by.
#pragma once

#include <QFutureWatcher>
#include <QImage>
#include <QQuickPaintedItem>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace orvia {

namespace wallpaper {

// The first image of `path`, turned by its orientation and decoded scaled so
// its longer side is at most `maxPixels`; a null image when it cannot be read.
// Touches no shared state.
QImage thumbnail(const QString& path, int maxPixels);

// "photo-…" → "Photo"; otherwise the file name without its extension and
// without "orvia-pellow-phone-" or "orvia-pellow-", dashes as spaces, each
// word capitalised.
QString displayName(const QString& path);

}  // namespace wallpaper

// A wallpaper file's thumbnail (at most 240 px) filling the item with its
// aspect kept, cut to the item's rectangle with corners of `radius`;
// transparent until decoded or when the file cannot be read.
class WallpaperThumbnail : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString path READ path WRITE setPath NOTIFY pathChanged FINAL)
    Q_PROPERTY(bool ready READ isReady NOTIFY readyChanged FINAL)
    // Corner radius of the cut, in points; default 0 (square corners).
    Q_PROPERTY(qreal radius READ radius WRITE setRadius NOTIFY radiusChanged FINAL)

public:
    static constexpr int maxPixels = 240;

    explicit WallpaperThumbnail(QQuickItem* parent = nullptr);
    QString path() const { return m_path; }
    void setPath(const QString& path);
    bool isReady() const { return !m_image.isNull(); }
    qreal radius() const { return m_radius; }
    void setRadius(qreal radius);
    void paint(QPainter* painter) override;

signals:
    void pathChanged();
    void readyChanged();
    void radiusChanged();

private:
    QString m_path;
    QImage m_image;
    qreal m_radius = 0;
    QFutureWatcher<QImage> m_watcher;
};

}  // namespace orvia
