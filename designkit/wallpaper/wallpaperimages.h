// Wallpaper pictures: the built-in gradients, the fill geometry and the
// natural size of an image file, read off the GUI thread.
#pragma once

#include "themeenums.h"

#include <QColor>
#include <QFutureWatcher>
#include <QList>
#include <QObject>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace orvia {

namespace wallpaper {

struct GradientSpec {
    QList<QColor> colors;  // evenly spaced from start to end
    QPointF start, end;    // unit points, y downward
};
GradientSpec gradient(WallpaperGradient which, bool dark);

// Where the filled layer of a w × h image lies in a W × H space: scaled by
// max(W / w, H / h) and centred; the fitted rectangle when a size is unknown
// or not positive.
QRectF fillRect(double W, double H, double w, double h);
// The whole image fitted and centred.
QRectF fitRect(double W, double H, double w, double h);

// The natural size of an image file after its orientation is applied, or an
// invalid size when it cannot be read. Reads the header only.
QSizeF naturalSize(const QString& path);

}  // namespace wallpaper

// For QML: gradients and geometry.
class Wallpapers : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    explicit Wallpapers(QObject* parent = nullptr) : QObject(parent) {}
    Q_INVOKABLE static QVariantList gradientColors(orvia::WallpaperGradients::WallpaperGradient which, bool dark);
    Q_INVOKABLE static QPointF gradientStart(orvia::WallpaperGradients::WallpaperGradient which);
    Q_INVOKABLE static QPointF gradientEnd(orvia::WallpaperGradients::WallpaperGradient which);
    Q_INVOKABLE static QRectF fillRect(double W, double H, double w, double h) {
        return wallpaper::fillRect(W, H, w, h);
    }
    Q_INVOKABLE static QRectF fitRect(double W, double H, double w, double h) { return wallpaper::fitRect(W, H, w, h); }
    Q_INVOKABLE static QString fileUrl(const QString& path);
};

// The natural size of `path`, read on a worker thread; `size` is invalid
// (-1 × -1) until read or when the file cannot be read. The previous size
// stays until the new one arrives.
class ImageSizeReader : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString path READ path WRITE setPath NOTIFY pathChanged FINAL)
    Q_PROPERTY(QSizeF size READ size NOTIFY sizeChanged FINAL)

public:
    explicit ImageSizeReader(QObject* parent = nullptr);
    QString path() const { return m_path; }
    void setPath(const QString& path);
    QSizeF size() const { return m_size; }

signals:
    void pathChanged();
    void sizeChanged();

private:
    QString m_path;
    QSizeF m_size{-1, -1};
    QFutureWatcher<QSizeF> m_watcher;
};

}  // namespace orvia
