// Gradient colours (fixed equivalents of the platform's named colours),
// fill geometry and natural sizes.
#include "wallpaperimages.h"

#include <QImageReader>
#include <QUrl>
#include <QtConcurrent>
#include <QtPlugin>

#include <algorithm>

// HEIC and HEIF through our libheif plugin, for every reader of the kit and
// the application.
Q_IMPORT_PLUGIN(HeifImagePlugin)

namespace orvia::wallpaper {

namespace {
const QColor purple(0xAF, 0x52, 0xDE), indigo(0x58, 0x56, 0xD6), teal(0x30, 0xB0, 0xC7), orange(0xFF, 0x95, 0x00),
    pink(0xFF, 0x2D, 0x55), cyan(0x32, 0xAD, 0xE6), blue(0x00, 0x7A, 0xFF), black(0, 0, 0);
QColor white(double v) { return QColor::fromRgbF(float(v), float(v), float(v)); }
}  // namespace

GradientSpec gradient(WallpaperGradient which, bool dark) {
    const QPointF topLeft(0, 0), bottomRight(1, 1), top(0.5, 0), bottom(0.5, 1);
    switch (which) {
    case WallpaperGradient::Aurora: return {{purple, indigo, teal}, topLeft, bottomRight};
    case WallpaperGradient::Sunset: return {{orange, pink, purple, indigo}, top, bottom};
    case WallpaperGradient::Ocean: return {{cyan, blue, indigo, black}, topLeft, bottomRight};
    case WallpaperGradient::Graphite: return {{white(0.18), white(0.05)}, top, bottom};
    case WallpaperGradient::System:
        return dark ? GradientSpec{{white(0.18), white(0.05)}, top, bottom}
                    : GradientSpec{{white(0.96), white(0.86)}, top, bottom};
    }
    return {{purple, indigo, teal}, topLeft, bottomRight};
}

QRectF fitRect(double W, double H, double w, double h) {
    if (!(W > 0 && H > 0 && w > 0 && h > 0)) return QRectF(0, 0, std::max(W, 0.0), std::max(H, 0.0));
    const double s = std::min(W / w, H / h);
    return QRectF((W - w * s) / 2, (H - h * s) / 2, w * s, h * s);
}

QRectF fillRect(double W, double H, double w, double h) {
    if (!(W > 0 && H > 0 && w > 0 && h > 0)) return QRectF(0, 0, std::max(W, 0.0), std::max(H, 0.0));
    const double s = std::max(W / w, H / h);
    return QRectF((W - w * s) / 2, (H - h * s) / 2, w * s, h * s);
}

QSizeF naturalSize(const QString& path) {
    QImageReader reader(path);
    reader.setAutoTransform(true);
    const QSize raw = reader.size();
    if (!raw.isValid()) return QSizeF(-1, -1);
    // Orientations 5 to 8 turn the picture by a quarter.
    if (reader.transformation() & QImageIOHandler::TransformationRotate90) return QSizeF(raw.height(), raw.width());
    return QSizeF(raw);
}

}  // namespace orvia::wallpaper

namespace orvia {

QVariantList Wallpapers::gradientColors(WallpaperGradient which, bool dark) {
    QVariantList out;
    for (const QColor& c : wallpaper::gradient(which, dark).colors) out << c;
    return out;
}

QPointF Wallpapers::gradientStart(WallpaperGradient which) { return wallpaper::gradient(which, false).start; }
QPointF Wallpapers::gradientEnd(WallpaperGradient which) { return wallpaper::gradient(which, false).end; }

QString Wallpapers::fileUrl(const QString& path) {
    return path.isEmpty() ? QString() : QUrl::fromLocalFile(path).toString();
}

ImageSizeReader::ImageSizeReader(QObject* parent) : QObject(parent) {
    connect(&m_watcher, &QFutureWatcher<QSizeF>::finished, this, [this] {
        const QSizeF size = m_watcher.result();
        if (size == m_size) return;
        m_size = size;
        emit sizeChanged();
    });
}

void ImageSizeReader::setPath(const QString& path) {
    if (path == m_path) return;
    m_path = path;
    emit pathChanged();
    m_watcher.setFuture(QtConcurrent::run([path] { return wallpaper::naturalSize(path); }));
}

}  // namespace orvia
