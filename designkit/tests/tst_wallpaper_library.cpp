// The wallpaper library on a temporary data folder: listing, import, resolve
// and seeding; fill geometry; thumbnails; slide names; the slideshow's order
// on a stepped clock; the wallpaper card's choices.
#include <QtTest>

#include "apptheme.h"
#include "backdrops.h"
#include "kitclock.h"
#include "mobilewallpapercard.h"
#include "wallpaperimages.h"
#include "wallpaperlibrary.h"
#include "wallpaperslideshow.h"
#include "wallpaperthumbnail.h"
#include "userdefaults.h"

#include <QBuffer>
#include <QImage>
#include <QImageWriter>
#include <QPainter>
#include <QSignalSpy>

using namespace orvia;

namespace {

// Creates any missing parent folders first, so nested names such as "sub/inside.png" work. A
// failed open is recorded by QVERIFY, but QVERIFY returns only from this helper, so the calling
// test keeps running.
void touch(const QString& path, const QByteArray& bytes = "x") {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// Encodes a solid darkCyan image of the given size as PNG bytes in memory. The thumbnail test
// compares pixels against darkCyan, and the import test relies on these bytes being PNG content.
QByteArray png(int w, int h) {
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// A JPEG whose EXIF orientation says "turn a quarter clockwise" (6): stored
// w × h, shown h × w.
QByteArray rotatedJpeg(int w, int h) {
    // The image is saved as an ordinary JPEG first, and the orientation segment is spliced in
    // afterwards.
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(Qt::white);
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG", 60);
    // APP1: "Exif\0\0", a little-endian TIFF header and one IFD entry
    // (0x0112 Orientation, SHORT, 1, value 6).
    QByteArray tiff = QByteArray::fromHex(
        "49492A0008000000"
        "0100"
        "120103000100000006000000"
        "00000000");
    QByteArray app1 = QByteArray("Exif\0\0", 6) + tiff;
    // A JPEG segment's length counts its own two length bytes plus the payload, but not the
    // marker; hence the +2.
    const int length = int(app1.size()) + 2;
    QByteArray segment = QByteArray::fromHex("FFE1");
    // The length is written big-endian, high byte first, after the marker.
    segment.append(char(length >> 8)).append(char(length & 0xFF)).append(app1);
    // The segment goes straight after the first two bytes (the start-of-image marker), so it comes
    // before every other segment of the encoded image.
    return jpeg.left(2) + segment + jpeg.mid(2);
}

}  // namespace

// Every slot works on the real default library folder, not a temporary one, so each test depends
// on init() wiping it first.
class TestWallpaperLibrary : public QObject {
    Q_OBJECT

private:
    // This is the same folder the wallpaper card and the theme's resolving code read, so files the
    // tests put here are the ones the card lists.
    QString library() const { return wallpaper::defaultFolder(); }

private slots:
    // QtTest runs this before every test slot. removeRecursively only clears a folder, so a plain
    // file left at the library path by the import-failure tests is removed separately. The seed
    // marker and the copy function are reset because the seeding tests change both.
    void init() {
        QDir(library()).removeRecursively();
        QFileInfo lib(library());
        if (lib.exists() && !lib.isDir()) QFile::remove(library());
        UserDefaults::standard().remove(QStringLiteral("test.seeded"));
        wallpaper::setCopyFunction([](const QString& a, const QString& b) { return QFile::copy(a, b); });
    }

    void defaultFolderIsUnderTheDataFolder() {
        QVERIFY(library().endsWith(QStringLiteral("/OrviaPellow/wallpapers")));
        // The library must sit under the folder named by XDG_DATA_HOME, so pointing that variable
        // at a scratch folder keeps these tests out of the user's data.
        QVERIFY(library().startsWith(QDir(qEnvironmentVariable("XDG_DATA_HOME")).absolutePath()));
    }

    // The expected listing covers several rules. Hidden files, non-images and anything in
    // subfolders are skipped, while "b.JPG" stays, so extensions match regardless of case. The
    // order is plain code-point order: "Z" comes before "a", and "b10" comes before "b9".
    void listing() {
        QTemporaryDir dir;
        for (const char* name : {"b.JPG", ".hidden.png", "a.png", "notes.txt", "Z.png", "b10.png", "b9.png"})
            touch(dir.filePath(QString::fromLatin1(name)));
        touch(dir.filePath("sub/inside.png"));
        const QStringList got = wallpaper::slides(dir.path());
        QStringList names;
        for (const QString& p : got) names << QFileInfo(p).fileName();
        QCOMPARE(names, (QStringList{"Z.png", "a.png", "b.JPG", "b10.png", "b9.png"}));
        QVERIFY(QFileInfo(got.first()).isAbsolute());
        // A folder that does not exist lists as empty rather than failing.
        QVERIFY(wallpaper::slides(dir.filePath("missing")).isEmpty());
    }

    // Rows: an upper-case extension is lower-cased; an unknown extension falls back to jpg; with
    // no extension, the content decides, so PNG bytes get png and anything else gets jpg.
    void importNamesByExtension_data() {
        QTest::addColumn<QString>("extension");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("expected");
        QTest::newRow("upper case") << "PNG" << QByteArray("data") << "png";
        QTest::newRow("not an image") << "pdf" << QByteArray("data") << "jpg";
        QTest::newRow("none") << "" << QByteArray("data") << "jpg";
        QTest::newRow("none, png content") << "" << png(4, 4) << "png";
    }
    void importNamesByExtension() {
        QFETCH(QString, extension);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, expected);
        // The library was removed by init(), so a successful import also has to create the folder.
        const auto result = wallpaper::importPhoto(bytes, extension, library());
        QVERIFY2(result.error.isEmpty(), qPrintable(result.error));
        const QString name = QFileInfo(result.path).fileName();
        // An imported name is "photo-", a run of digits, a dash, six upper-case hex digits, then
        // the chosen extension.
        QVERIFY2(
            QRegularExpression(QStringLiteral("^photo-\\d+-[0-9A-F]{6}\\.") + expected + "$").match(name).hasMatch(),
            qPrintable(name));
        QFile f(result.path);
        QVERIFY(f.open(QIODevice::ReadOnly));
        // The bytes are stored unchanged; no re-encoding takes place even when the extension is
        // corrected.
        QCOMPARE(f.readAll(), bytes);
    }

    void importIntoAFileFails() {
        // The library's path is taken by a file: fails even as root, and
        // nothing changes.
        QDir().mkpath(QFileInfo(library()).absolutePath());
        touch(library(), "mine");
        const auto result = wallpaper::importPhoto("data", "png", library());
        QVERIFY(result.path.isEmpty());
        QVERIFY(!result.error.isEmpty());
        QFile f(library());
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), QByteArray("mine"));
    }

    // The import runs asynchronously. isImporting is true as soon as importFile returns, and
    // importFinished arrives later carrying the error text.
    void cardReportsAFailedImport() {
        QDir().mkpath(QFileInfo(library()).absolutePath());
        touch(library(), "mine");
        QTemporaryDir dir;
        touch(dir.filePath("pick.png"), png(4, 4));
        AppTheme& theme = AppTheme::shared();
        // Starting from None shows that a failed import leaves the wallpaper choice alone.
        theme.setWallpaperKind(WallpaperKind::None);
        MobileWallpaperCardModel card;
        QSignalSpy finished(&card, &MobileWallpaperCardModel::importFinished);
        card.importFile(dir.filePath("pick.png"));
        QVERIFY(card.isImporting());
        QVERIFY(finished.wait(5000));
        QVERIFY(!card.isImporting());
        QVERIFY2(card.importError().startsWith(QStringLiteral("Couldn't add the photo: ")),
                 qPrintable(card.importError()));
        QCOMPARE(theme.wallpaperKind(), WallpaperKind::None);
    }

    // A successful import adds the single slide, switches the theme to a custom picture at that
    // path and selects it on the card.
    void cardImportMakesTheWallpaper() {
        QTemporaryDir dir;
        touch(dir.filePath("pick.png"), png(4, 4));
        MobileWallpaperCardModel card;
        QSignalSpy finished(&card, &MobileWallpaperCardModel::importFinished);
        card.importFile(dir.filePath("pick.png"));
        QVERIFY(finished.wait(5000));
        QVERIFY(card.importError().isEmpty());
        QCOMPARE(card.slides().size(), 1);
        AppTheme& theme = AppTheme::shared();
        QCOMPARE(theme.wallpaperKind(), WallpaperKind::Custom);
        QCOMPARE(*theme.wallpaperPath(), card.slides().first());
        QCOMPARE(card.selectedSlide(), card.slides().first());
    }

    // The slideshow switch: on clears the folder and keeps the path; off
    // stays on the stored picture (as it resolves now), else the first slide,
    // else no wallpaper.
    void slideshowSwitch_data() {
        QTest::addColumn<QStringList>("names");  // file names in the library
        QTest::addColumn<QString>("stored");     // "" none; "lib:" a library name; else a path
        QTest::addColumn<bool>("on");
        QTest::addColumn<WallpaperKind>("kind");
        QTest::addColumn<QString>("path");  // expected, in the same form
        QTest::newRow("on keeps the path")
            << QStringList{"a.png", "b.png"} << "lib:b.png" << true << WallpaperKind::Slideshow << "lib:b.png";
        QTest::newRow("on without slides") << QStringList{} << "" << true << WallpaperKind::Slideshow << "";
        QTest::newRow("off stays on the stored picture")
            << QStringList{"a.png", "b.png"} << "lib:b.png" << false << WallpaperKind::Custom << "lib:b.png";
        // /gone/folder/b.png does not exist, but the library holds a b.png, so the picture moves
        // to the library's copy.
        QTest::newRow("off takes the library's file of that name")
            << QStringList{"a.png", "b.png"} << "/gone/folder/b.png" << false << WallpaperKind::Custom << "lib:b.png";
        // c.png is neither at its path nor in the library, so the first slide of the sorted
        // listing, a.png, is taken.
        QTest::newRow("off with a path gone takes the first slide")
            << QStringList{"a.png", "b.png"} << "/gone/folder/c.png" << false << WallpaperKind::Custom << "lib:a.png";
        // The files are created as b then a, but the listing is sorted, so a.png is first.
        QTest::newRow("off with no path takes the first slide")
            << QStringList{"b.png", "a.png"} << "" << false << WallpaperKind::Custom << "lib:a.png";
        // With no slides and no reachable picture, the kind becomes None and the stored path is
        // left as it was.
        QTest::newRow("off with nothing to show")
            << QStringList{} << "/gone/folder/c.png" << false << WallpaperKind::None << "/gone/folder/c.png";
    }
    void slideshowSwitch() {
        QFETCH(QStringList, names);
        QFETCH(QString, stored);
        QFETCH(bool, on);
        QFETCH(WallpaperKind, kind);
        QFETCH(QString, path);
        // Turns a table entry into the optional path the theme stores: "" becomes none, "lib:x"
        // becomes x inside the library, and anything else is used as written.
        const auto full = [this](const QString& p) -> std::optional<QString> {
            if (p.isEmpty()) return std::nullopt;
            return p.startsWith(QLatin1String("lib:")) ? QDir(library()).filePath(p.mid(4)) : p;
        };
        for (const QString& name : names) touch(QDir(library()).filePath(name), png(2, 3));
        AppTheme& theme = AppTheme::shared();
        // Each row starts in the opposite mode (Custom before switching on, Slideshow before
        // switching off), so the switch always makes a change.
        theme.setWallpaperKind(on ? WallpaperKind::Custom : WallpaperKind::Slideshow);
        // A folder is set so the test can see that switching on clears it and switching off keeps
        // it.
        theme.setWallpaperFolder(QStringLiteral("/some/folder"));
        theme.setWallpaperPath(full(stored));
        MobileWallpaperCardModel card;
        card.reload();
        // The card fills its slide list asynchronously, so QTRY_COMPARE polls until the count
        // matches.
        QTRY_COMPARE(card.slides().size(), names.size());
        QCOMPARE(card.isSlideshowOn(), !on);
        card.setSlideshowOn(on);
        QCOMPARE(theme.wallpaperKind(), kind);
        QCOMPARE(theme.wallpaperPath(), full(path));
        QCOMPARE(card.isSlideshowOn(), on);
        if (on) {
            QCOMPARE(theme.wallpaperFolder(), std::nullopt);
            QCOMPARE(card.selectedSlide(), QString());
        } else {
            QCOMPARE(theme.wallpaperFolder(), std::optional<QString>(QStringLiteral("/some/folder")));
            // Switching off selects the resulting picture only when one exists (Custom); with None
            // nothing is selected.
            QCOMPARE(card.selectedSlide(), kind == WallpaperKind::Custom ? *full(path) : QString());
        }
    }

    // A slide's thumbnail is cut to its tile's rounded corners.
    void thumbnailCornersAreRound() {
        QTemporaryDir dir;
        touch(dir.filePath("slide.png"), png(60, 90));
        WallpaperThumbnail thumb;
        QSignalSpy ready(&thumb, &WallpaperThumbnail::readyChanged);
        // The size matches the 60 × 90 image, so no scaling blurs the pixels being checked.
        thumb.setSize(QSizeF(60, 90));
        thumb.setRadius(12);
        thumb.setPath(dir.filePath("slide.png"));
        // The thumbnail loads off the calling thread; readyChanged marks when the image can be
        // painted.
        QVERIFY(ready.wait(5000));
        QImage drawn(60, 90, QImage::Format_ARGB32_Premultiplied);
        drawn.fill(Qt::transparent);
        QPainter painter(&drawn);
        thumb.paint(&painter);
        painter.end();
        QCOMPARE(qAlpha(drawn.pixel(0, 0)), 0);
        QCOMPARE(qAlpha(drawn.pixel(59, 0)), 0);
        QCOMPARE(qAlpha(drawn.pixel(0, 89)), 0);
        QCOMPARE(qAlpha(drawn.pixel(59, 89)), 0);
        // With radius 12 the corner arc is centred at (12, 12). Pixel (2, 2), centre (2.5, 2.5),
        // lies about 13.4 from it, which is outside the arc though inside the 12 × 12 square.
        QCOMPARE(qAlpha(drawn.pixel(2, 2)), 0);  // inside the square, outside the round
        QCOMPARE(drawn.pixel(30, 45), QColor(Qt::darkCyan).rgba());
        // The midpoints of the edges stay fully painted, because the rounding only cuts into the
        // corners.
        QCOMPARE(drawn.pixel(0, 45), QColor(Qt::darkCyan).rgba());
        QCOMPARE(drawn.pixel(30, 0), QColor(Qt::darkCyan).rgba());
    }

    // resolve returns an existing path unchanged. For a missing path it falls back to the library
    // file with the same name, and it gives nothing when the input is empty or neither file
    // exists.
    void resolve() {
        QTemporaryDir elsewhere;
        touch(elsewhere.filePath("outside.png"));
        touch(QDir(library()).filePath("moved.png"));
        QCOMPARE(*wallpaper::resolve(elsewhere.filePath("outside.png")), elsewhere.filePath("outside.png"));
        QCOMPARE(*wallpaper::resolve(QStringLiteral("/gone/folder/moved.png")), QDir(library()).filePath("moved.png"));
        QVERIFY(!wallpaper::resolve(QString()));
        QVERIFY(!wallpaper::resolve(QStringLiteral("/gone/folder/nowhere.png")));
    }

    // Arguments: the bundle folder, a subfolder ("Slides", absent here), a name prefix, a prefix
    // to exclude, the destination and the marker key.
    void seedOnce() {
        QTemporaryDir bundle;
        touch(bundle.filePath("orvia-pellow-dawn.png"));
        touch(bundle.filePath("orvia-pellow-phone-night.png"));
        touch(bundle.filePath("orvia-pellow-readme.txt"));
        touch(bundle.filePath("other.png"));
        touch(QDir(library()).filePath("orvia-pellow-dawn.png"), "users own");
        const QString marker = QStringLiteral("test.seeded");
        // No subdirectory: the top-level files with the prefix, phone ones left out;
        // the user's file of the same name stays.
        QCOMPARE(
            wallpaper::seedOnce(bundle.path(), "Slides", "orvia-pellow-", "orvia-pellow-phone-", library(), marker), 0);
        QFile own(QDir(library()).filePath("orvia-pellow-dawn.png"));
        QVERIFY(own.open(QIODevice::ReadOnly));
        QCOMPARE(own.readAll(), QByteArray("users own"));
        QVERIFY(UserDefaults::standard().value(marker).toBool());
        // Marked: nothing more.
        touch(bundle.filePath("orvia-pellow-late.png"));
        // Once the marker is set, the call copies nothing, even though a new matching file has
        // appeared in the bundle.
        QCOMPARE(wallpaper::seedOnce(bundle.path(), {}, "orvia-pellow-", {}, library(), marker), 0);
    }

    void seedOnceRetriesAfterAFailedCopy() {
        QTemporaryDir bundle;
        touch(bundle.filePath("Slides/one.png"));
        touch(bundle.filePath("Slides/two.png"));
        const QString marker = QStringLiteral("test.seeded");
        // The replacement copy function makes two.png fail while one.png copies normally.
        wallpaper::setCopyFunction([](const QString& from, const QString& to) {
            return from.endsWith(QLatin1String("one.png")) && QFile::copy(from, to);
        });
        // Only one.png is copied, so the count is 1.
        QCOMPARE(wallpaper::seedOnce(bundle.path(), "Slides", "x-", {}, library(), marker), 1);
        // A failed copy leaves the marker unset, so the next run seeds again.
        QVERIFY(!UserDefaults::standard().value(marker).toBool());
        wallpaper::setCopyFunction([](const QString& from, const QString& to) { return QFile::copy(from, to); });
        // one.png is already in the library and is skipped, and two.png is now copied: 1 again,
        // and the run finishes by setting the marker.
        QCOMPARE(wallpaper::seedOnce(bundle.path(), "Slides", "x-", {}, library(), marker), 1);
        QVERIFY(UserDefaults::standard().value(marker).toBool());
    }

    // The image is 1000 × 500. Square 800 × 800: fill scales by max(0.8, 1.6) = 1.6 to 1600 × 800
    // at x = (800 − 1600) / 2 = −400; fit scales by min(0.8, 1.6) = 0.8 to 800 × 400 at y = 200.
    // With zero width, both results are simply the space itself.
    void fills_data() {
        QTest::addColumn<double>("W");
        QTest::addColumn<double>("H");
        QTest::addColumn<QRectF>("filled");
        QTest::addColumn<QRectF>("fitted");
        QTest::newRow("square space") << 800.0 << 800.0 << QRectF(-400, 0, 1600, 800) << QRectF(0, 200, 800, 400);
        // Wide 1000 × 300: fill scales by max(1, 0.6) = 1 to 1000 × 500 at y = −100; fit scales by
        // 0.6 to 600 × 300 at x = 200.
        QTest::newRow("wide space") << 1000.0 << 300.0 << QRectF(0, -100, 1000, 500) << QRectF(200, 0, 600, 300);
        QTest::newRow("no width") << 0.0 << 300.0 << QRectF(0, 0, 0, 300) << QRectF(0, 0, 0, 300);
    }
    void fills() {
        QFETCH(double, W);
        QFETCH(double, H);
        QFETCH(QRectF, filled);
        QFETCH(QRectF, fitted);
        QCOMPARE(wallpaper::fillRect(W, H, 1000, 500), filled);
        QCOMPARE(wallpaper::fitRect(W, H, 1000, 500), fitted);
    }

    void thumbnailsAreUprightAndSmall() {
        QTemporaryDir dir;
        touch(dir.filePath("sideways.jpg"), rotatedJpeg(4000, 3000));
        // The natural size follows the orientation tag: stored as 4000 × 3000, reported as 3000 ×
        // 4000.
        QCOMPARE(wallpaper::naturalSize(dir.filePath("sideways.jpg")), QSizeF(3000, 4000));
        const QImage thumb = wallpaper::thumbnail(dir.filePath("sideways.jpg"), 240);
        QVERIFY(!thumb.isNull());
        // The thumbnail fits within 240 on both sides and is turned upright, so it comes out
        // taller than wide.
        QVERIFY(thumb.width() <= 240 && thumb.height() <= 240);
        QVERIFY2(thumb.height() > thumb.width(), "upright: taller than wide");
        touch(dir.filePath("text.png"), "not an image");
        // Unreadable content and missing files both give a null image rather than an error.
        QVERIFY(wallpaper::thumbnail(dir.filePath("text.png"), 240).isNull());
        QVERIFY(wallpaper::thumbnail(dir.filePath("missing.png"), 240).isNull());
    }

    // Rows: an imported photo name becomes "Photo"; the slide and phone-slide prefixes are
    // dropped; dashes become spaces; each word is capitalised with the rest lowered ("MY" becomes
    // "My"); the extension goes. "Photo-1" does not match the import pattern, so it is treated as
    // an ordinary name.
    void displayNames_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("name");
        QTest::newRow("imported") << "photo-1734000000-A1B2C3.jpg"
                                  << "Photo";
        QTest::newRow("phone slide") << "orvia-pellow-phone-aurora-night.heic"
                                     << "Aurora Night";
        QTest::newRow("slide") << "orvia-pellow-ocean-glass.png"
                               << "Ocean Glass";
        QTest::newRow("plain") << "sunset-over-bay.JPG"
                               << "Sunset Over Bay";
        QTest::newRow("shouting") << "MY-holiday.png"
                                  << "My Holiday";
        QTest::newRow("capital photo") << "Photo-1.png"
                                       << "Photo 1";
        QTest::newRow("prefix only") << "orvia-pellow-.png"
                                     << "";
    }
    void displayNames() {
        QFETCH(QString, file);
        QFETCH(QString, name);
        QCOMPARE(wallpaper::displayName(QStringLiteral("/some/where/") + file), name);
    }

    // nearestIntervalChoice gives the index of the closest interval choice. An exact tie goes to
    // the lower index, and NaN gives 0.
    void intervalsAndDim_data() {
        QTest::addColumn<double>("seconds");
        QTest::addColumn<int>("index");
        QTest::newRow("tie goes to the earlier") << 180.0 << 0;
        QTest::newRow("2250") << 2250.0 << 2;
        QTest::newRow("450") << 450.0 << 1;
        QTest::newRow("exact hour") << 3600.0 << 3;
        QTest::newRow("not a number") << std::nan("") << 0;
    }
    void intervalsAndDim() {
        QFETCH(double, seconds);
        QFETCH(int, index);
        QCOMPARE(wallpaper::nearestIntervalChoice(seconds), index);
        // The dim fraction is spoken as a whole percent.
        QCOMPARE(wallpaper::dimSpokenValue(0.355), QStringLiteral("35 percent"));
        QCOMPARE(wallpaper::dimSpokenValue(0), QStringLiteral("0 percent"));
    }

    void slideshowOrderWrapAndRestart() {
        QTemporaryDir dir;
        for (const char* n : {"c.png", "a.png", "b.png"}) touch(dir.filePath(QString::fromLatin1(n)));
        KitClock& clock = KitClock::instance();
        // With a stepped clock, time moves only on advance(), so the slideshow's timing is exact.
        clock.setStepped(true);
        // The shuffler is replaced by a reversal, so a "shuffled" listing is predictable: a, b, c
        // becomes c, b, a.
        SlideshowRotation::setShuffler([](QStringList& l) { std::reverse(l.begin(), l.end()); });
        SlideshowRotation rotation;
        rotation.setShuffle(false);
        rotation.setInterval(1);  // waits 5 seconds
        rotation.setFolder(dir.path());
        rotation.setActive(true);
        auto name = [&] { return QFileInfo(rotation.current()).fileName(); };
        // Without shuffle the first slide is the first name in sorted order, and it appears
        // without a transition.
        QCOMPARE(name(), QStringLiteral("a.png"));
        QVERIFY(!rotation.isAnimated());
        clock.advance(4.9);
        QCOMPARE(name(), QStringLiteral("a.png"));
        // After 4.9 s the slide is still a; at exactly 5 s it moves on, and this time with a
        // transition.
        clock.advance(0.1);
        QCOMPARE(name(), QStringLiteral("b.png"));
        QVERIFY(rotation.isAnimated());
        clock.advance(5);
        QCOMPARE(name(), QStringLiteral("c.png"));
        clock.advance(5);
        // After c the pass wraps back to the start of the listing.
        QCOMPARE(name(), QStringLiteral("a.png"));  // a new pass
        // This step moves the slideshow to b.
        clock.advance(5);
        // Shuffle on restarts from a fresh (here reversed) listing.
        rotation.setShuffle(true);
        // Turning shuffle on restarts at position 0 of the new reversed listing (c, b, a), without
        // animating.
        QCOMPARE(name(), QStringLiteral("c.png"));
        QCOMPARE(rotation.position(), 0);
        QVERIFY(!rotation.isAnimated());
        // An emptied folder: the pass runs out and the slideshow stays.
        QDir(dir.path()).removeRecursively();
        // The remaining pass continues from c: b at 5 s, a at 10 s. At 15 s the pass ends, the new
        // listing is empty, and the slide stays on a.
        clock.advance(15);
        QCOMPARE(name(), QStringLiteral("a.png"));
        clock.advance(20);
        QCOMPARE(name(), QStringLiteral("a.png"));
        rotation.setActive(false);
        // The clock is shared, so it is returned to real time for the tests that follow.
        clock.setStepped(false);
    }

    void backdropsTables() {
        // The checker: rows 0…5 and columns 0…10 of a 280 × 140 canvas.
        const auto cells = ambient::checkerLightCells(280, 140);
        // 280 / 28 = 10 full columns plus one and 140 / 28 = 5 full rows plus one give 66 cells,
        // and the light ones alternate, which makes 33.
        QCOMPARE(cells.size(), 33);  // 66 cells, every other one
        QCOMPARE(cells.first(), QRectF(0, 0, 28, 28));
        // Light cells follow checker parity: (0, 0) is light, its right neighbour is dark, and the
        // cell diagonally below that neighbour is light.
        QVERIFY(!cells.contains(QRectF(28, 0, 28, 28)));
        QVERIFY(cells.contains(QRectF(28, 28, 28, 28)));
        // A canvas smaller than one cell still gets its single light cell.
        QCOMPARE(ambient::checkerLightCells(27, 27).size(), 1);
        // Sigil dust.
        QCOMPARE(ambient::sigilDot(0, 100, 100), QRectF(0, 0, 1.5, 1.5));
        QCOMPARE(ambient::sigilDot(1, 100, 100), QRectF(37, 89, 2.5, 2.5));
        QCOMPARE(ambient::sigilDot(4, 100, 100), QRectF(48, 56, 1.5, 1.5));
        // Hue drift: +10 at t = 0, +40 at the crest, −20 at the trough.
        QCOMPARE(ambient::hueDrift(0), 10.0);
        // The crest and the trough come from floating-point arithmetic, so they are compared
        // within a tolerance.
        QVERIFY(qAbs(ambient::hueDrift(3) - 40) < 1e-9);
        QVERIFY(qAbs(ambient::hueDrift(9) + 20) < 1e-9);
        // A zero turn keeps the colour; the matrix keeps a grey grey.
        const QColor grey = QColor::fromRgbF(0.5f, 0.5f, 0.5f);
        QVERIFY(qAbs(ambient::hueRotated(grey, 90).redF() - 0.5) < 1e-3);
        QVERIFY(qAbs(ambient::hueRotated(QColor(Qt::red), 0).redF() - 1) < 1e-3);
        // Names.
        QCOMPARE(ambient::backdropFromRawValue(QStringLiteral("Photo\u2026")), OrviaBackdrop::Photo);
        QVERIFY(!ambient::backdropFromRawValue(QStringLiteral("Photo")));
        QVERIFY(!ambient::backdropFromRawValue(QStringLiteral("Photo...")));
    }

    void wallpaperGradients() {
        const auto graphite = wallpaper::gradient(WallpaperGradient::Graphite, false);
        const auto systemDark = wallpaper::gradient(WallpaperGradient::System, true);
        // The light Graphite gradient has exactly the same colours as the dark System gradient.
        QCOMPARE(graphite.colors, systemDark.colors);
        const auto systemLight = wallpaper::gradient(WallpaperGradient::System, false);
        // The light System gradient runs from a red of about 0.96 down to about 0.86, checked
        // within 0.005.
        QVERIFY(qAbs(systemLight.colors.first().redF() - 0.96) < 0.005);
        QVERIFY(qAbs(systemLight.colors.last().redF() - 0.86) < 0.005);
        QCOMPARE(wallpaper::gradient(WallpaperGradient::Aurora, false).colors.size(), 3);
    }
};

// QTEST_MAIN creates the application and runs each private slot in declaration order, calling
// init() before every one.
QTEST_MAIN(TestWallpaperLibrary)
#include "tst_wallpaper_library.moc"
