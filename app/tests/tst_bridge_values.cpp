// Scan values, error texts, folder arithmetic on path keys, the Trash
// callback and the results-store locations with their bookmarks.
#include "folderpaths.h"
#include "pathkey.h"
#include "scanvalues.h"
#include "storelocations.h"
#include "trashcallback.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTemporaryDir>
#include <QTest>

#include <cstring>
#include <sys/stat.h>

using namespace kelvaro::app;
using Phase = ScanProgress::Phase;

// Registers the phase type with Qt's meta-type system so it can serve as a data column and be
// fetched with QFETCH in fraction().
Q_DECLARE_METATYPE(Phase)

class BridgeValuesTest : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;

private slots:
    void initTestCase() {
        qputenv("XDG_DATA_HOME", QFile::encodeName(m_dir.filePath(QStringLiteral("data"))));
        qputenv("XDG_CACHE_HOME", QFile::encodeName(m_dir.filePath(QStringLiteral("cache"))));
    }

    // Expected -1 stands for no fraction. The rows show the choice: bytes win over items when
    // there are any bytes (3 of 4 bytes gives 0.75 though only 1 of 4 items is done), items count
    // when no bytes are planned (1 of 4 gives 0.25), nothing planned gives none, and 9 of 4 bytes
    // is held to 1.0.
    void fraction_data() {
        QTest::addColumn<Phase>("phase");
        QTest::addColumn<quint64>("done");
        QTest::addColumn<quint64>("total");
        QTest::addColumn<quint64>("bytesDone");
        QTest::addColumn<quint64>("bytesTotal");
        QTest::addColumn<double>("expected");  // -1: absent
        // A scanning phase yields no fraction even with counts that would give 0.5.
        QTest::newRow("scanning has none") << Phase::scanning << 5ull << 10ull << 5ull << 10ull << -1.0;
        QTest::newRow("bytes first") << Phase::fullHashing << 1ull << 4ull << 3ull << 4ull << 0.75;
        QTest::newRow("items without bytes") << Phase::quickHashing << 1ull << 4ull << 0ull << 0ull << 0.25;
        // All totals zero: absent rather than a division by zero.
        QTest::newRow("nothing planned") << Phase::fullHashing << 0ull << 0ull << 0ull << 0ull << -1.0;
        QTest::newRow("over one is one") << Phase::fullHashing << 0ull << 0ull << 9ull << 4ull << 1.0;
    }

    void fraction() {
        QFETCH(Phase, phase);
        QFETCH(quint64, done);
        QFETCH(quint64, total);
        QFETCH(quint64, bytesDone);
        QFETCH(quint64, bytesTotal);
        QFETCH(double, expected);
        ScanProgress p;
        p.phase = phase;
        p.done = done;
        p.total = total;
        p.bytesDone = bytesDone;
        p.bytesTotal = bytesTotal;
        // An absent fraction must come back empty; a present one is compared by value after
        // dereferencing.
        if (expected < 0) QVERIFY(!p.fraction());
        else QCOMPARE(*p.fraction(), expected);
    }

    // Equality covers pathIsTail as well as the defaults, and phaseFromRaw maps raw 7 to done but
    // refuses 8.
    void snapshotsAndEnumerations() {
        ScanProgress a;
        ScanProgress b;
        QVERIFY(a == b);
        b.pathIsTail = true;
        QVERIFY(!(a == b));
        QVERIFY(!ScanProgress::phaseFromRaw(8));
        QCOMPARE(*ScanProgress::phaseFromRaw(7), Phase::done);
    }

    // The user-facing messages are pinned word for word, including the typographic quotes around
    // the Never Scan rule.
    void errorTexts() {
        QCOMPARE(KelvaroError::invalidPath(QStringLiteral("/x")).message(),
                 QStringLiteral("Could not add /x to the scan."));
        QCOMPARE(
            KelvaroError::invalidExclude(QStringLiteral("a/b")).message(),
            QStringLiteral(
                "Could not use the Never Scan rule “a/b”: use a single file or folder name, or an absolute path."));
        QCOMPARE(KelvaroError::decodingFailed(QStringLiteral("bad")).message(),
                 QStringLiteral("Could not read the scan result: bad"));
        QCOMPARE(KelvaroError::of(KelvaroError::Kind::initFailed).message(),
                 QStringLiteral("Could not start the scanner."));
        QCOMPARE(KelvaroError::of(KelvaroError::Kind::scanFailed).message(),
                 QStringLiteral("Could not complete the scan."));
        QCOMPARE(KelvaroError::of(KelvaroError::Kind::cancelled).message(), QStringLiteral("Scan cancelled."));
        QCOMPARE(KelvaroError::of(KelvaroError::Kind::unsupported).message(),
                 QStringLiteral("The scanner does not support this operation."));
        QCOMPARE(KelvaroError::of(KelvaroError::Kind::resultsBusy).message(),
                 QStringLiteral("Another scan is writing these results; try again when it has finished."));
    }

    // One row per path (or list of paths): its folder, last name, the
    // folder all of them share, and where it lies against `folder`.
    void folderPaths_data() {
        // One row per case. In below, "-" means the first path lies outside folder and "" means it
        // is folder itself. In common, "" means the paths share no folder.
        QTest::addColumn<QStringList>("paths");
        QTest::addColumn<QString>("parent");  // of the first path
        QTest::addColumn<QString>("last");    // of the first path
        QTest::addColumn<QString>("common");
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("below");  // of the first path in `folder`; "-" outside
        // Two names that both show as "x\uFFFD": bytes 0x80 and 0x81.
        const QString lookA = pathKey(QByteArray("/d/x\x80"));
        const QString lookB = pathKey(QByteArray("/d/x\x81"));
        // "/" lies in no folder: it has no parent.
        QTest::newRow("root") << QStringList{"/"} << ""
                              << "/"
                              << "/"
                              << "/"
                              << "";
        // "/a" directly under the root lies below it as "a".
        QTest::newRow("top level") << QStringList{"/a"} << "/"
                                   << "a"
                                   << "/"
                                   << "/"
                                   << "a";
        // The first path is the folder itself, so below is "" and it does not count as inside.
        QTest::newRow("two tops share the root") << QStringList{"/a", "/b"} << "/"
                                                 << "a"
                                                 << "/"
                                                 << "/a"
                                                 << "";
        // Paths under different top folders share only the root, and "/a/x" is outside "/b".
        QTest::newRow("apart at the top") << QStringList{"/a/x", "/b/y"} << "/a"
                                          << "x"
                                          << "/"
                                          << "/b"
                                          << "-";
        // "/a" is a text prefix of "/ab" yet no folder of it; a component boundary is needed.
        QTest::newRow("prefix of a name is not a folder") << QStringList{"/ab", "/a/c"} << "/"
                                                          << "ab"
                                                          << "/"
                                                          << "/a"
                                                          << "-";
        // The same boundary rule one level down: "/a/bc/x" is not inside "/a/b".
        QTest::newRow("name continues past the folder") << QStringList{"/a/bc/x", "/a/b/y"} << "/a/bc"
                                                        << "x"
                                                        << "/a"
                                                        << "/a/b"
                                                        << "-";
        // From folder "/a", the path below is given with the remaining components, "b/x".
        QTest::newRow("siblings") << QStringList{"/a/b/x", "/a/b/y"} << "/a/b"
                                  << "x"
                                  << "/a/b"
                                  << "/a"
                                  << "b/x";
        // Three paths whose deepest shared folder is "/a", though two of them share "/a/b".
        QTest::newRow("cousins") << QStringList{"/a/b/c/x", "/a/d/y", "/a/b/z"} << "/a/b/c"
                                 << "x"
                                 << "/a"
                                 << "/a/b"
                                 << "c/x";
        // Trailing and doubled slashes are ignored for the parent, the last name and the folder
        // "/a/".
        QTest::newRow("trailing slashes") << QStringList{"/a/b/", "/a/c//"} << "/a"
                                          << "b"
                                          << "/a"
                                          << "/a/"
                                          << "b";
        // A trailing slash does not make a path its own parent; against itself below is "".
        QTest::newRow("the folder itself") << QStringList{"/a/b/"} << "/a"
                                           << "b"
                                           << "/a"
                                           << "/a/b"
                                           << "";
        // A folder written with doubled trailing slashes still holds "/a/b".
        QTest::newRow("inside a trailing-slash folder") << QStringList{"/a/b"} << "/a"
                                                        << "b"
                                                        << "/a"
                                                        << "/a//"
                                                        << "b";
        // lookA.mid(3) drops the three characters "/d/" to leave lookA's own last name; lookA is
        // not inside look-alike lookB.
        QTest::newRow("look-alike names") << QStringList{lookA, lookB} << "/d" << lookA.mid(3) << "/d" << lookB << "-";
        // Folders that differ only by a byte keep their children apart: lookA + "/f" lies below
        // lookA as "f".
        QTest::newRow("look-alike folders") << QStringList{lookA + "/f", lookB + "/f"} << lookA << "f"
                                            << "/d" << lookA << "f";
        // Bytes 0xC3 0xA9 are "é": a folder whose name ends in the lone 0xC3
        // is a byte prefix of "/d/é" but no folder of it.
        QTest::newRow("cut through a character") << QStringList{QString::fromUtf8("/d/\u00e9/f")} << "/d/\u00e9"
                                                 << "f"
                                                 << "/d/\u00e9" << pathKey(QByteArray("/d/\xc3")) << "-";
        // The byte key of a non-UTF-8 folder works as a folder, with or without a trailing slash.
        QTest::newRow("in a folder that is not UTF-8")
            << QStringList{pathKey(QByteArray("/d/\xc3/f"))} << pathKey(QByteArray("/d/\xc3")) << "f"
            << pathKey(QByteArray("/d/\xc3")) << pathKey(QByteArray("/d/\xc3/")) << "f";
        // A relative path has no parent and no common folder, and lies in no folder.
        QTest::newRow("relative") << QStringList{"a"} << ""
                                  << "a"
                                  << ""
                                  << "/"
                                  << "-";
        // An empty list has common folder ""; the test stops after that check.
        QTest::newRow("none") << QStringList{} << ""
                              << ""
                              << ""
                              << "/"
                              << "-";
    }
    void folderPaths() {
        QFETCH(QStringList, paths);
        QFETCH(QString, parent);
        QFETCH(QString, last);
        QFETCH(QString, common);
        QFETCH(QString, folder);
        QFETCH(QString, below);
        // value(0) gives "" for the empty list, which only reaches commonFolder before the early
        // return.
        const QString first = paths.value(0);
        QCOMPARE(paths::commonFolder(paths), common);
        if (paths.isEmpty()) return;
        QCOMPARE(paths::parentFolder(first), parent);
        QCOMPARE(paths::lastComponent(first), last);
        QCOMPARE(paths::below(first, folder).value_or(QStringLiteral("-")), below);
        // isInside is strict: true only when below is neither "-" nor "", so a folder is not
        // inside itself.
        QCOMPARE(paths::isInside(first, folder), below != QLatin1String("-") && !below.isEmpty());
        // The byte forms answer as the key forms do.
        QCOMPARE(paths::isSameOrInside(pathBytes(first), pathBytes(folder)), below != QLatin1String("-"));
        QCOMPARE(paths::isInside(pathBytes(first), pathBytes(folder)), paths::isInside(first, folder));
        // The common folder holds every path.
        if (!common.isEmpty())
            for (const QString& p : paths) QVERIFY2(paths::isInside(p, common) || p == "/", qPrintable(p));
    }

    // A file or folder named by itself, as every screen shows it: the last
    // component, escaped where it is not UTF-8.
    void shownNames_data() {
        // The shown name is the last component with trailing slashes dropped; root shows as "/".
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("name");
        QTest::newRow("folder") << "/a/Photos"
                                << "Photos";
        QTest::newRow("trailing slashes") << "/a/Photos//"
                                          << "Photos";
        QTest::newRow("root") << "/"
                              << "/";
        QTest::newRow("no slash") << "notes.txt"
                                  << "notes.txt";
        QTest::newRow("nothing") << ""
                                 << "";
        // Only the last component is shown, so the folder's 0xFE byte never appears; the 0xFF byte
        // is written as the escape \xFF.
        QTest::newRow("not UTF-8") << pathKey(QByteArray("/d\xfe/copy-\xff.bin")) << "copy-\\xFF.bin";
    }
    void shownNames() {
        QFETCH(QString, path);
        QTEST(paths::shownName(path), "name");
    }

    // The folder holding a path: none for the root, for a path that is not
    // absolute and for nothing; trailing slashes do not count.
    void parentFolder_data() {
        // "" in parent means there is no parent.
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("parent");  // "" for none
        QTest::newRow("root") << "/"
                              << "";
        // Doubled slashes on their own are still the root and have no parent.
        QTest::newRow("root twice") << "//"
                                    << "";
        QTest::newRow("empty") << ""
                               << "";
        // A path that is not absolute has no parent.
        QTest::newRow("relative") << "a/b"
                                  << "";
        QTest::newRow("top") << "/a"
                             << "/";
        QTest::newRow("deep") << "/a/b/c"
                              << "/a/b";
        // "/a/b/" is the folder /a/b: it is not its own parent.
        QTest::newRow("slash end") << "/a/b/"
                                   << "/a";
        // The parent keeps the folder's raw 0xFF byte in key form.
        QTest::newRow("not UTF-8") << pathKey(QByteArray("/d\xff/x\xfe")) << pathKey(QByteArray("/d\xff"));
    }
    void parentFolder() {
        QFETCH(QString, path);
        QFETCH(QString, parent);
        QCOMPARE(paths::parentFolder(path), parent);
    }

    // A path as shown from the home folder: the key, and what the user reads.
    void homeForms_data() {
        // key keeps raw bytes after "~" (the byte key of "~/x\xff"), while shown is what the user
        // reads, with bytes escaped.
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("shown");
        QTest::newRow("home") << "/Users/me"
                              << "~"
                              << "~";
        QTest::newRow("inside") << "/Users/me/Photos"
                                << "~/Photos"
                                << "~/Photos";
        // "/Users/meta" begins with the home text but lies outside the home folder, so it stays
        // whole.
        QTest::newRow("prefix only") << "/Users/meta/x"
                                     << "/Users/meta/x"
                                     << "/Users/meta/x";
        QTest::newRow("elsewhere") << "/tmp"
                                   << "/tmp"
                                   << "/tmp";
        // The home folder written with a trailing slash still becomes "~".
        QTest::newRow("home with a slash") << "/Users/me/"
                                           << "~"
                                           << "~";
        QTest::newRow("not UTF-8") << pathKey(QByteArray("/Users/me/x\xff")) << pathKey(QByteArray("~/x\xff"))
                                   << "~/x\\xFF";
    }
    void homeForms() {
        QFETCH(QString, path);
        QFETCH(QString, key);
        QFETCH(QString, shown);
        QCOMPARE(paths::fromHome(path, QStringLiteral("/Users/me")), key);
        QCOMPARE(paths::homeForm(path, QStringLiteral("/Users/me")), shown);
        // With an empty home, fromHome returns every path unchanged.
        QCOMPARE(paths::fromHome(path, QString()), path);
    }

    // capacity counts the terminating NUL, so at most capacity - 1 bytes of text are copied, and a
    // character that does not fit whole is dropped whole.
    void utf8Cut_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<int>("capacity");
        QTest::addColumn<QByteArray>("expected");
        QTest::newRow("fits") << QByteArray("abc") << 8 << QByteArray("abc");
        // Capacity 4 leaves three bytes of text after the NUL: "abc".
        QTest::newRow("cut ascii") << QByteArray("abcdef") << 4 << QByteArray("abc");
        QTest::newRow("only the NUL") << QByteArray("abc") << 1 << QByteArray("");
        // "é" is two bytes: a cut through it drops it whole.
        QTest::newRow("cut through two bytes") << QByteArray("ab\xc3\xa9") << 4 << QByteArray("ab");
        // Capacity 5 fits "ab" and both bytes of "é" plus the NUL; the "z" is dropped.
        QTest::newRow("cut after two bytes") << QByteArray("ab\xc3\xa9z") << 5 << QByteArray("ab\xc3\xa9");
        // Only three bytes of room remain after "a", so the four-byte character goes entirely.
        QTest::newRow("cut through four bytes") << QByteArray("a\xf0\x9f\x98\x80") << 4 << QByteArray("a");
    }

    void utf8Cut() {
        QFETCH(QByteArray, text);
        QFETCH(int, capacity);
        QFETCH(QByteArray, expected);
        char buffer[16];
        // The 'X' fill makes any byte the copy did not overwrite differ from the expected text.
        std::memset(buffer, 'X', sizeof buffer);
        copyUtf8Cut(text, buffer, capacity);
        QCOMPARE(QByteArray(buffer), expected);
    }

    // Both Trash callbacks the engine may be given: the plain one takes
    // paths, the checked one each path with the device and inode the engine
    // checked there. A null item is skipped; the first item that cannot go
    // stops the call with its message, and nothing after it moves.
    void trashCallback_data() {
        // Each row runs the whole sequence below through one of the two callback forms.
        QTest::addColumn<bool>("checked");
        QTest::newRow("paths") << false;
        QTest::newRow("checked paths") << true;
    }

    void trashCallback() {
        QFETCH(bool, checked);
        // A separate folder per row keeps the two rows' files apart.
        const QString folder = m_dir.filePath(checked ? QStringLiteral("checked") : QStringLiteral("plain"));
        QDir().mkpath(folder);
        const QString a = folder + QStringLiteral("/a.txt");
        const QString b = folder + QStringLiteral("/b.txt");
        const QString c = folder + QStringLiteral("/c.txt");
        for (const QString& p : {a, b, c}) {
            QFile f(p);
            QVERIFY(f.open(QIODevice::WriteOnly));
        }
        const QByteArray pa = QFile::encodeName(a);
        const QByteArray pb = QFile::encodeName(b);
        const QByteArray pc = QFile::encodeName(c);
        // Device and inode are read with lstat, so a link is identified as itself rather than by
        // its target.
        const auto identity = [](const QByteArray& path) {
            struct stat st {};
            ::lstat(path.constData(), &st);
            return std::pair{quint64(st.st_dev), quint64(st.st_ino)};
        };
        // Each form with the paths given (a null path is skipped); the checked
        // one with the identity found there now, or `stale` for every item.
        const auto recycle = [&](QList<const char*> paths, char* error, std::int64_t capacity, bool stale = false) {
            // The plain form takes bare paths, so stale has no effect on it.
            if (!checked) return recycleForEngine(nullptr, paths.data(), paths.size(), error, capacity);
            QList<kv_trash_target> targets;
            for (const char* p : paths) {
                // A null path gets a zeroed identity.
                const auto [device, inode] = p ? identity(p) : std::pair<quint64, quint64>{};
                // stale adds one to the inode so that it no longer matches the file now at that
                // path.
                targets.append({p, device, stale ? inode + 1 : inode});
            }
            return recycleCheckedForEngine(nullptr, targets.data(), targets.size(), error, capacity);
        };
        // The preset text shows whether a call wrote into the buffer; a success must leave it
        // untouched.
        char error[512] = "untouched";
        // The null middle item is skipped; a and b both go to the Trash, and the call returns 0.
        QCOMPARE(recycle({pa.constData(), nullptr, pb.constData()}, error, sizeof error), 0);
        QCOMPARE(QByteArray(error), QByteArray("untouched"));
        QVERIFY(!QFile::exists(a) && !QFile::exists(b));
        // The info file lands under the data folder set in initTestCase.
        QVERIFY(QFile::exists(m_dir.filePath(QStringLiteral("data/Trash/info/a.txt.trashinfo"))));

        // A null list with a count of one is refused with -1.
        QCOMPARE(checked ? recycleCheckedForEngine(nullptr, nullptr, 1, error, sizeof error)
                         : recycleForEngine(nullptr, nullptr, 1, error, sizeof error),
                 -1);
        // a was already moved, so the first item fails: c, after it, must still exist, and the
        // message names a.
        QCOMPARE(recycle({pa.constData(), pc.constData()}, error, sizeof error), -1);
        QCOMPARE(QByteArray(error), QByteArray("“a.txt” does not exist."));
        QVERIFY(QFile::exists(c));
        // A one-byte buffer has room for nothing but the NUL, which the callback still writes.
        char one[1] = {'X'};
        QCOMPARE(recycle({pa.constData()}, one, 1), -1);
        QCOMPARE(one[0], '\0');
        // A null error buffer still gets -1 back.
        QCOMPARE(recycle({pa.constData()}, nullptr, 512), -1);
        // Only the checked form carries an identity that can be stale.
        if (!checked) return;
        // Another file under the name than the one the engine checked.
        QCOMPARE(recycle({pc.constData()}, error, sizeof error, true), -1);
        QCOMPARE(QByteArray(error), QByteArray("“c.txt” changed since it was checked."));
        QVERIFY(QFile::exists(c));
    }

    // Both stores share the cache's scans folder, which already exists; bookmarksPath turns
    // "name.kvs" into "name.bookmarks.json" beside it, so "/c/scans/last.kvs" gives
    // "/c/scans/last.bookmarks.json".
    void storeLocations() {
        const QString store = resultsStorePath();
        QVERIFY(store.startsWith(m_dir.filePath(QStringLiteral("cache"))));
        QVERIFY(store.endsWith(QStringLiteral("/scans/last.kvs")));
        QVERIFY(QFileInfo(store).dir().exists());
        QCOMPARE(QFileInfo(spaceStorePath()).dir(), QFileInfo(store).dir());
        QVERIFY(spaceStorePath().endsWith(QStringLiteral("/scans/space.kvs")));
        QCOMPARE(bookmarksPath(QStringLiteral("/c/scans/last.kvs")), QStringLiteral("/c/scans/last.bookmarks.json"));
        QCOMPARE(bookmarksPath(QStringLiteral("/c/scans/space.kvs")), QStringLiteral("/c/scans/space.bookmarks.json"));
    }

    // With no bookmarks file, loading yields no folders and no stale flag.
    void bookmarks() {
        const QString store = m_dir.filePath(QStringLiteral("b/last.kvs"));
        QDir().mkpath(m_dir.filePath(QStringLiteral("b")));
        QCOMPARE(ScopedRoots::loadBookmarks(store).folders, QStringList());
        QVERIFY(!ScopedRoots::loadBookmarks(store).stale);

        // An empty list is still saved, as the JSON text "[]".
        ScopedRoots::saveBookmarks({}, store);
        QFile file(bookmarksPath(store));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("[]"));
        file.close();

        QStringList folders;
        for (const char* name : {"one", "two", "three"}) {
            folders << m_dir.filePath(QStringLiteral("b/") + QLatin1String(name));
            QDir().mkpath(folders.last());
        }
        ScopedRoots::saveBookmarks(folders, store);
        const auto contents = [&] {
            QFile f(bookmarksPath(store));
            return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
        };
        const QByteArray three = contents();
        // No folder of the list can be bookmarked: the earlier file stays.
        ScopedRoots::saveBookmarks({m_dir.filePath(QStringLiteral("b/never"))}, store);
        QCOMPARE(contents(), three);
        // With folder two removed, loading drops it and keeps the others in their order.
        QDir(folders[1]).removeRecursively();
        QCOMPARE(ScopedRoots::loadBookmarks(store).folders, (QStringList{folders[0], folders[2]}));
        // A folder that is gone is left out of a new file.
        ScopedRoots::saveBookmarks(folders, store);
        // Saving the full list again writes two entries, since the missing folder is left out.
        QCOMPARE(QJsonDocument::fromJson(contents()).array().size(), 2);

        // A folder whose name is not UTF-8 comes back as the same key.
        const QByteArray oddBytes = QFile::encodeName(m_dir.filePath(QStringLiteral("b/"))) + "odd-\xff";
        // The raw bytes are needed because this name cannot be written as a plain QString.
        QCOMPARE(::mkdir(oddBytes.constData(), 0700), 0);
        const QString odd = pathKey(oddBytes);
        ScopedRoots::saveBookmarks({folders[0], odd}, store);
        QCOMPARE(ScopedRoots::loadBookmarks(store).folders, (QStringList{folders[0], odd}));
        // Converted back to bytes, the loaded key equals the folder's original name, byte for
        // byte.
        QCOMPARE(pathBytes(ScopedRoots::loadBookmarks(store).folders.value(1)), oddBytes);

        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write("[\"not base64!\"]");
        file.close();
        QCOMPARE(ScopedRoots::loadBookmarks(store).folders, QStringList());

        ScopedRoots roots;
        roots.hold({folders[0], folders[0], folders[2]});
        roots.hold({folders[0]});
        // After the second hold only folders[0] remains, so a later hold replaces the earlier set
        // rather than adding to it.
        QCOMPARE(roots.urls(), QStringList{folders[0]});
        roots.releaseAll();
        // releaseAll leaves no URLs held.
        QVERIFY(roots.urls().isEmpty());
    }
};

int main(int argc, char* argv[]) {
    // The application object exists before qExec runs any slot, including initTestCase.
    QCoreApplication app(argc, argv);
    BridgeValuesTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_bridge_values.moc"
