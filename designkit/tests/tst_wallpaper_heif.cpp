// HEIC wallpapers through QImageReader: a small picture made here with
// libheif's encoder reads back with its size and colours, also under a wrong
// extension; cut and forged files fail with an error and nothing else.
#include <QtTest>

#include <QImageReader>
#include <QTemporaryDir>

#include <libheif/heif.h>

#include "wallpaperimages.h"

namespace {

// Writes a w × h HEIC whose left half is red and right half blue, or gives
// the reason it could not.
QString writeHeic(const QString& path, int w, int h) {
    if (!heif_have_encoder_for_format(heif_compression_HEVC)) return QStringLiteral("this libheif has no HEVC encoder");
    heif_context* ctx = heif_context_alloc();
    heif_encoder* encoder = nullptr;
    heif_image* image = nullptr;
    QString failure;
    auto fail = [&](const heif_error& e) {
        if (e.code != heif_error_Ok && failure.isEmpty()) failure = QString::fromUtf8(e.message);
        return e.code != heif_error_Ok;
    };
    if (!fail(heif_context_get_encoder_for_format(ctx, heif_compression_HEVC, &encoder)) &&
        !fail(heif_image_create(w, h, heif_colorspace_RGB, heif_chroma_interleaved_RGB, &image)) &&
        !fail(heif_image_add_plane(image, heif_channel_interleaved, w, h, 8))) {
        int stride = 0;
        uint8_t* p = heif_image_get_plane(image, heif_channel_interleaved, &stride);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                uint8_t* px = p + y * stride + x * 3;
                px[0] = x < w / 2 ? 220 : 20;
                px[1] = 20;
                px[2] = x < w / 2 ? 20 : 220;
            }
        heif_encoder_set_lossy_quality(encoder, 90);
        if (!fail(heif_context_encode_image(ctx, image, encoder, nullptr, nullptr)))
            fail(heif_context_write_to_file(ctx, path.toLocal8Bit().constData()));
    }
    if (image) heif_image_release(image);
    if (encoder) heif_encoder_release(encoder);
    heif_context_free(ctx);
    return failure;
}

}  // namespace

class TestWallpaperHeif : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    QString m_heic;

private slots:
    void initTestCase() {
        QVERIFY(m_dir.isValid());
        m_heic = m_dir.filePath(QStringLiteral("photo.heic"));
        const QString failure = writeHeic(m_heic, 96, 64);
        if (!failure.isEmpty()) QSKIP(qPrintable(QStringLiteral("no HEIC fixture: ") + failure));
    }

    void formatsAreKnown() {
        const QList<QByteArray> formats = QImageReader::supportedImageFormats();
        QVERIFY(formats.contains("heic"));
        QVERIFY(formats.contains("heif"));
    }

    // By extension, and by content under a name that says otherwise.
    void readsBack_data() {
        QTest::addColumn<QString>("name");
        QTest::newRow("heic") << QStringLiteral("photo.heic");
        QTest::newRow("heif") << QStringLiteral("copy.heif");
        QTest::newRow("named jpg") << QStringLiteral("misnamed.jpg");
        QTest::newRow("no extension") << QStringLiteral("plain");
    }

    void readsBack() {
        QFETCH(QString, name);
        const QString path = m_dir.filePath(name);
        if (path != m_heic) {
            QFile::remove(path);
            QVERIFY(QFile::copy(m_heic, path));
        }
        QImageReader reader(path);
        reader.setDecideFormatFromContent(true);
        QVERIFY2(reader.canRead(), qPrintable(reader.errorString()));
        QCOMPARE(reader.size(), QSize(96, 64));
        const QImage image = reader.read();
        QVERIFY2(!image.isNull(), qPrintable(reader.errorString()));
        QCOMPARE(image.size(), QSize(96, 64));
        const QColor left = image.pixelColor(10, 32), right = image.pixelColor(86, 32);
        QVERIFY2(left.red() > 150 && left.blue() < 90, qPrintable(left.name()));
        QVERIFY2(right.blue() > 150 && right.red() < 90, qPrintable(right.name()));
        QCOMPARE(orvia::wallpaper::naturalSize(path), QSizeF(96, 64));
    }

    // Cut short, forged header, empty: an error, no picture, no crash.
    void badFilesFail_data() {
        QTest::addColumn<QString>("kind");
        QTest::newRow("half") << QStringLiteral("half");
        QTest::newRow("header only") << QStringLiteral("header");
        QTest::newRow("forged ftyp") << QStringLiteral("forged");
        QTest::newRow("empty") << QStringLiteral("empty");
    }

    void badFilesFail() {
        QFETCH(QString, kind);
        QFile source(m_heic);
        QVERIFY(source.open(QIODevice::ReadOnly));
        const QByteArray whole = source.readAll();
        QByteArray bytes;
        if (kind == QLatin1String("half")) bytes = whole.left(whole.size() / 2);
        else if (kind == QLatin1String("header")) bytes = whole.left(40);
        else if (kind == QLatin1String("forged"))
            bytes = QByteArray(
                        "\0\0\0\x18"
                        "ftypheic\0\0\0\0mif1heic",
                        24) +
                    QByteArray(4000, '\xAB');
        const QString path = m_dir.filePath(QStringLiteral("bad-%1.heic").arg(kind));
        QFile out(path);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(bytes);
        out.close();
        QImageReader reader(path);
        const QImage image = reader.read();
        QVERIFY(image.isNull());
        QVERIFY(!reader.errorString().isEmpty());
        QCOMPARE(orvia::wallpaper::naturalSize(path), QSizeF(-1, -1));
    }
};

QTEST_MAIN(TestWallpaperHeif)
#include "tst_wallpaper_heif.moc"
