// The media cards' small items: an image handed over by the host
// (`PlatformImage`), the thumbnail load of a card (`ThumbnailLoad`) and the
// lightbox's action notice (`FlashNotice`).
#pragma once

#include "kitclock.h"

#include <QImage>
#include <QJSValue>
#include <QObject>
#include <QQmlParserStatus>
#include <QQuickPaintedItem>
#include <QtQml/qqmlregistration.h>

namespace orvia {

// Draws a QImage the host already holds (the kit opens no path): filling its
// box and cropping what overflows ("fill"), or whole and letterboxed ("fit").
class PlatformImage : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    // A QImage; anything else draws nothing. Default none.
    Q_PROPERTY(QVariant image READ image WRITE setImage NOTIFY imageChanged FINAL)
    // "fill" (default) or "fit".
    Q_PROPERTY(QString mode READ mode WRITE setMode NOTIFY modeChanged FINAL)
    Q_PROPERTY(bool hasImage READ hasImage NOTIFY imageChanged FINAL)

public:
    explicit PlatformImage(QQuickItem* parent = nullptr);
    void paint(QPainter* painter) override;

    QVariant image() const { return m_image.isNull() ? QVariant() : QVariant(m_image); }
    void setImage(const QVariant& image);
    QString mode() const { return m_mode; }
    void setMode(const QString& mode);
    bool hasImage() const { return !m_image.isNull(); }

    // The source rectangle drawn into `box` ("fill": centred crop) and the
    // target rectangle ("fit": centred, scaled to fit).
    static QRectF fillSource(const QSizeF& image, const QSizeF& box);
    static QRectF fitTarget(const QSizeF& image, const QSizeF& box);

signals:
    void imageChanged();
    void modeChanged();

private:
    QImage m_image;
    QString m_mode = QStringLiteral("fill");
};

// A card's thumbnail: calls the loader once when the card is complete and
// again whenever `identity` (title and state) changes; a new loader alone
// loads nothing. The last outcome stays until the next load stores its own.
class ThumbnailLoad : public QObject, public QQmlParserStatus {
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(QString identity READ identity WRITE setIdentity NOTIFY identityChanged FINAL)
    // function() returning a QImage or null; null (default) for none.
    Q_PROPERTY(QJSValue loader READ loader WRITE setLoader NOTIFY loaderChanged FINAL)
    // False until the first load ran.
    Q_PROPERTY(bool loaded READ isLoaded NOTIFY outcomeChanged FINAL)
    Q_PROPERTY(QVariant image READ image NOTIFY outcomeChanged FINAL)
    Q_PROPERTY(bool hasImage READ hasImage NOTIFY outcomeChanged FINAL)
    // How many times the loader was called.
    Q_PROPERTY(int loads READ loads NOTIFY outcomeChanged FINAL)

public:
    explicit ThumbnailLoad(QObject* parent = nullptr) : QObject(parent) {}
    void classBegin() override {}
    void componentComplete() override;

    QString identity() const { return m_identity; }
    void setIdentity(const QString& identity);
    QJSValue loader() const { return m_loader; }
    void setLoader(const QJSValue& loader);
    bool isLoaded() const { return m_loaded; }
    QVariant image() const { return m_image.isNull() ? QVariant() : QVariant(m_image); }
    bool hasImage() const { return !m_image.isNull(); }
    int loads() const { return m_loads; }

signals:
    void identityChanged();
    void loaderChanged();
    void outcomeChanged();

private:
    void load();

    QString m_identity;
    QJSValue m_loader;
    bool m_complete = false;
    bool m_loaded = false;
    QImage m_image;
    int m_loads = 0;
};

// The lightbox's confirmation: `flash(text)` shows it at once and clears it
// 1.6 s later on the kit clock. Every flash starts its own clearing, and the
// clearing does not look at what shows: a second flash within 1.6 s is
// cleared by the first one's timer.
class FlashNotice : public QObject {
    Q_OBJECT
    QML_ELEMENT
    // "" while nothing shows.
    Q_PROPERTY(QString text READ text NOTIFY textChanged FINAL)

public:
    explicit FlashNotice(QObject* parent = nullptr) : QObject(parent) {}
    QString text() const { return m_text; }
    Q_INVOKABLE void flash(const QString& text);

signals:
    void textChanged();

private:
    void setText(const QString& text);
    QString m_text;
};

}  // namespace orvia
