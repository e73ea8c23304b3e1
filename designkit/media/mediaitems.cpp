// Drawing a host's image, the thumbnail load and the notice flash.
#include "mediaitems.h"

#include <QPainter>

namespace orvia {

PlatformImage::PlatformImage(QQuickItem* parent) : QQuickPaintedItem(parent) {
    setAntialiasing(true);
    connect(this, &QQuickItem::widthChanged, this, [this] { update(); });
    connect(this, &QQuickItem::heightChanged, this, [this] { update(); });
}

void PlatformImage::setImage(const QVariant& image) {
    const QImage next = image.typeId() == QMetaType::QImage ? image.value<QImage>() : QImage();
    if (next == m_image) return;
    m_image = next;
    emit imageChanged();
    update();
}

void PlatformImage::setMode(const QString& mode) {
    if (m_mode == mode) return;
    m_mode = mode;
    emit modeChanged();
    update();
}

QRectF PlatformImage::fillSource(const QSizeF& image, const QSizeF& box) {
    if (image.isEmpty() || box.isEmpty()) return {};
    const double scale = std::max(box.width() / image.width(), box.height() / image.height());
    const QSizeF shown(box.width() / scale, box.height() / scale);
    return QRectF(QPointF((image.width() - shown.width()) / 2, (image.height() - shown.height()) / 2), shown);
}

QRectF PlatformImage::fitTarget(const QSizeF& image, const QSizeF& box) {
    if (image.isEmpty() || box.isEmpty()) return {};
    const double scale = std::min(box.width() / image.width(), box.height() / image.height());
    const QSizeF shown(image.width() * scale, image.height() * scale);
    return QRectF(QPointF((box.width() - shown.width()) / 2, (box.height() - shown.height()) / 2), shown);
}

void PlatformImage::paint(QPainter* painter) {
    if (m_image.isNull()) return;
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    const QSizeF box(width(), height());
    if (m_mode == QLatin1String("fit")) {
        painter->drawImage(fitTarget(m_image.size(), box), m_image);
    } else {
        painter->drawImage(QRectF(QPointF(0, 0), box), m_image, fillSource(m_image.size(), box));
    }
}

void ThumbnailLoad::componentComplete() {
    m_complete = true;
    load();
}

void ThumbnailLoad::setIdentity(const QString& identity) {
    if (m_identity == identity) return;
    m_identity = identity;
    emit identityChanged();
    if (m_complete) load();
}

void ThumbnailLoad::setLoader(const QJSValue& loader) {
    if (m_loader.strictlyEquals(loader)) return;
    m_loader = loader;
    emit loaderChanged();
}

void ThumbnailLoad::load() {
    QImage image;
    if (m_loader.isCallable()) {
        ++m_loads;
        const QVariant result = m_loader.call().toVariant();
        if (result.typeId() == QMetaType::QImage) image = result.value<QImage>();
    }
    m_image = image;
    m_loaded = true;
    emit outcomeChanged();
}

void FlashNotice::flash(const QString& text) {
    setText(text);
    KitClock::instance().singleShot(1.6, this, [this] { setText(QString()); });
}

void FlashNotice::setText(const QString& text) {
    if (m_text == text) return;
    m_text = text;
    emit textChanged();
}

}  // namespace orvia
