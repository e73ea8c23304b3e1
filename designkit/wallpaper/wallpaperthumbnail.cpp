// Thumbnails decode with QImageReader's scaled decoding; names are pure text.
#include "wallpaperthumbnail.h"

#include <QFileInfo>
#include <QImageReader>
#include <QPainter>
#include <QtConcurrent>

#include <algorithm>
#include <cmath>

namespace orvia::wallpaper {

QImage thumbnail(const QString& path, int maxPixels) {
    QImageReader reader(path);
    reader.setAutoTransform(true);
    const QSize raw = reader.size();
    if (raw.isValid() && maxPixels > 0) {
        const int longer = std::max(raw.width(), raw.height());
        if (longer > maxPixels) {
            // The scaled size is of the stored picture, before it is turned.
            const double s = double(maxPixels) / longer;
            reader.setScaledSize(QSize(std::max(1, int(raw.width() * s)), std::max(1, int(raw.height() * s))));
        }
    }
    QImage image = reader.read();
    if (image.isNull()) return {};
    if (maxPixels > 0 && std::max(image.width(), image.height()) > maxPixels)
        image = image.scaled(maxPixels, maxPixels, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    return image;
}

QString displayName(const QString& path) {
    QString name = QFileInfo(path).fileName();
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    if (dot > 0) name.truncate(dot);
    if (name.startsWith(QLatin1String("photo-"))) return QStringLiteral("Photo");
    if (name.startsWith(QLatin1String("orvia-pellow-phone-"))) name.remove(0, 19);
    else if (name.startsWith(QLatin1String("orvia-pellow-"))) name.remove(0, 13);
    name.replace(QLatin1Char('-'), QLatin1Char(' '));
    QString out;
    out.reserve(name.size());
    bool wordStart = true;
    for (const QChar c : name) {
        if (c.isSpace()) {
            wordStart = true;
            out += c;
            continue;
        }
        out += wordStart ? c.toUpper() : c.toLower();
        wordStart = false;
    }
    return out;
}

}  // namespace orvia::wallpaper

namespace orvia {

WallpaperThumbnail::WallpaperThumbnail(QQuickItem* parent) : QQuickPaintedItem(parent) {
    connect(&m_watcher, &QFutureWatcher<QImage>::finished, this, [this] {
        const bool was = isReady();
        m_image = m_watcher.result();
        update();
        if (was != isReady()) emit readyChanged();
    });
}

void WallpaperThumbnail::setPath(const QString& path) {
    if (path == m_path) return;
    m_path = path;
    emit pathChanged();
    m_watcher.setFuture(QtConcurrent::run([path] { return wallpaper::thumbnail(path, maxPixels); }));
}

void WallpaperThumbnail::setRadius(qreal radius) {
    radius = std::isfinite(radius) ? std::max(radius, 0.0) : 0.0;
    if (radius == m_radius) return;
    m_radius = radius;
    emit radiusChanged();
    update();
}

void WallpaperThumbnail::paint(QPainter* painter) {
    if (m_image.isNull() || width() <= 0 || height() <= 0) return;
    const double s = std::max(width() / m_image.width(), height() / m_image.height());
    const QSizeF size(m_image.width() * s, m_image.height() * s);
    const QRectF target((width() - size.width()) / 2, (height() - size.height()) / 2, size.width(), size.height());
    const QRectF bounds(0, 0, width(), height());
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    painter->setRenderHint(QPainter::Antialiasing);
    // The image as the brush of the rounded shape: an antialiased edge, which
    // a clip path would not give.
    const double r = std::min({m_radius, width() / 2, height() / 2});
    QBrush brush(m_image);
    brush.setTransform(QTransform::fromTranslate(target.x(), target.y()).scale(s, s));
    painter->setPen(Qt::NoPen);
    painter->setBrush(brush);
    painter->drawRoundedRect(bounds, r, r);
}

}  // namespace orvia
