// The byte-path Trash: a name that is not valid UTF-8 reaches the Trash as
// its bytes, the .trashinfo records it percent-encoded, a folder swapped for
// a link before the move refuses it, taken names give the next of the series,
// and what cannot be moved fails with a text while nothing else moves; a move
// that puts an item anywhere but a Trash never counts as done (both forms);
// a checked move takes only the very file it was given.
#include "rawfiles.h"
#include "trash.h"
#include "trashfolders.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTest>

#include <algorithm>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace orvia;

namespace {

// What lies in a Trash folder's files/ and info/, by the names' bytes: a
// listing through QDir leaves out a name that is not valid UTF-8.
QList<QByteArray> trashListing(const QByteArray& trash) {
    QList<QByteArray> out;
    for (const char* sub : {"/files", "/info"}) {
        DIR* dir = ::opendir((trash + sub).constData());
        if (!dir) continue;
        while (const dirent* e = ::readdir(dir)) {
            const QByteArray name(e->d_name);
            if (name != "." && name != "..") out << QByteArray(sub) + '/' + name;
        }
        ::closedir(dir);
    }
    std::sort(out.begin(), out.end());
    return out;
}

TrashIdentity identityOf(const QByteArray& path) {
    struct stat st {};
    if (::lstat(path.constData(), &st) != 0) return {};
    return {quint64(st.st_dev), quint64(st.st_ino)};
}

// When a checked move's file is changed.
enum Change { Unchanged, ReplacedBeforeTheCall, SwappedAtTheMove, Removed };

// How a stand-in Trash host behaves.
enum Host { MovesAway, MovesAwayPlaceTaken, Stays, StaysNamingItself, MovesAwaySilently, MovesAwayOverOldRecord };

int modeOf(const QByteArray& path) {
    struct stat st {};
    if (::lstat(path.constData(), &st) != 0) return -1;
    return st.st_mode & 07777;
}

}  // namespace

class TrashBytesTest : public QObject {
    Q_OBJECT

    // Under HOME: the home Trash serves only HOME's file system.
    QByteArray m_root;
    QByteArray m_trash;

private slots:
    void initTestCase() {
        m_root = QFile::encodeName(QDir::homePath()) + "/tree";
        QVERIFY(QDir().mkpath(QFile::decodeName(m_root)));
        m_trash = qgetenv("XDG_DATA_HOME") + "/Trash";
    }

    void nameThatIsNotUtf8GoesAsItsBytes() {
        const QByteArray odd = m_root + "/caf\xe9 \xff.bin";
        const QByteArray lookalike = m_root + "/caf\xef\xbf\xbd \xef\xbf\xbd.bin";
        QVERIFY(writeRaw(odd, "odd"));
        QVERIFY(writeRaw(lookalike, "other"));

        const TrashResult r = moveBytesToTrash(odd);
        QVERIFY2(r.ok, qPrintable(r.error));
        QVERIFY(!lexists(odd));
        QCOMPARE(readRaw(lookalike), QByteArray("other"));
        QCOMPARE(r.trashedBytes, m_trash + "/files/caf\xe9 \xff.bin");
        QCOMPARE(readRaw(r.trashedBytes), QByteArray("odd"));
        const QByteArray info = readRaw(m_trash + "/info/caf\xe9 \xff.bin.trashinfo");
        QVERIFY(info.startsWith("[Trash Info]"));
        QVERIFY2(info.contains("Path=" + QByteArray(m_root).replace(" ", "%20") + "/caf%E9%20%FF.bin") ||
                     info.contains("Path=" + m_root + "/caf%E9%20%FF.bin"),
                 info.constData());
    }

    void sameNameTwiceGivesTwoItems() {
        const QByteArray path = m_root + "/twice.txt";
        QVERIFY(writeRaw(path, "1"));
        const TrashResult first = moveBytesToTrash(path);
        QVERIFY(writeRaw(path, "2"));
        const TrashResult second = moveBytesToTrash(path);
        QVERIFY2(first.ok && second.ok, qPrintable(first.error + second.error));
        QVERIFY(first.trashedBytes != second.trashedBytes);
        QCOMPARE(readRaw(second.trashedBytes), QByteArray("2"));
    }

    void folderAndLinkMoveWhole() {
        const QByteArray folder = m_root + "/dir";
        QVERIFY(::mkdir(folder.constData(), 0755) == 0);
        QVERIFY(writeRaw(folder + "/inner.txt", "in"));
        const QByteArray link = m_root + "/link";
        QVERIFY(::symlink(folder.constData(), link.constData()) == 0);

        const TrashResult l = moveBytesToTrash(link);
        QVERIFY2(l.ok, qPrintable(l.error));
        struct stat st {};
        QVERIFY(::lstat(l.trashedBytes.constData(), &st) == 0 && S_ISLNK(st.st_mode));
        QVERIFY(lexists(folder + "/inner.txt"));

        const TrashResult f = moveBytesToTrash(folder);
        QVERIFY2(f.ok, qPrintable(f.error));
        QCOMPARE(readRaw(f.trashedBytes + "/inner.txt"), QByteArray("in"));
    }

    void refusals_data() {
        QTest::addColumn<QByteArray>("path");
        QTest::addColumn<QString>("error");
        QTest::newRow("missing") << QByteArray("@/nothing-\xfe") << QStringLiteral("“nothing-\uFFFD” does not exist.");
        QTest::newRow("relative") << QByteArray("tree/x") << QStringLiteral("“tree/x” is not an absolute path.");
        QTest::newRow("dot-dot") << QByteArray("@/../tree/x")
                                 << QStringLiteral("“@/../tree/x” is not a plain absolute path.");
        QTest::newRow("the root") << QByteArray("/") << QStringLiteral("“/” is not a plain absolute path.");
        QTest::newRow("through a link of the system")
            << QByteArray("/proc/self/status")
            << QStringLiteral("“status” was not moved to the Trash: a folder on its path is a link.");
        QTest::newRow("system mount") << QByteArray("/proc/1/comm")
                                      << QStringLiteral("“comm” lies on a system disk that has no Trash.");
    }

    void refusals() {
        QFETCH(QByteArray, path);
        QFETCH(QString, error);
        path.replace("@", m_root);
        error.replace(QStringLiteral("@"), QFile::decodeName(m_root));
        const TrashResult r = moveBytesToTrash(path);
        QVERIFY(!r.ok);
        QCOMPARE(r.error, error);
        QVERIFY(r.trashedBytes.isEmpty());
    }

    // A Trash host that misbehaves, played through the move seam: the item
    // is never lost and each case has its own text, in both forms.
    void misbehavingHostLeavesTheItem_data() {
        QTest::addColumn<bool>("bytes");  // the byte-path form, else the text form
        QTest::addColumn<int>("host");
        QTest::addColumn<QString>("error");        // @away: where the host put it
        QTest::addColumn<QByteArray>("left");      // what the item's place holds after
        QTest::addColumn<QByteArray>("stranded");  // what lies at @away after
        for (const bool bytes : {false, true}) {
            const QString form = bytes ? QStringLiteral("bytes, ") : QStringLiteral("text, ");
            QTest::newRow(qPrintable(form + QStringLiteral("moved outside any Trash")))
                << bytes << int(MovesAway) << QStringLiteral("Could not move “a.txt” to the Trash.")
                << QByteArray("hello") << QByteArray();
            QTest::newRow(qPrintable(form + QStringLiteral("moved outside, and the place taken meanwhile")))
                << bytes << int(MovesAwayPlaceTaken)
                << QStringLiteral("“a.txt” was moved to @away instead of the Trash and could not be put back.")
                << QByteArray("newcomer") << QByteArray("hello");
            QTest::newRow(qPrintable(form + QStringLiteral("success while the item stays")))
                << bytes << int(Stays) << QStringLiteral("“a.txt” is still in place after the move to the Trash.")
                << QByteArray("hello") << QByteArray();
            QTest::newRow(qPrintable(form + QStringLiteral("success naming the item's own place")))
                << bytes << int(StaysNamingItself)
                << QStringLiteral("“a.txt” is still in place after the move to the Trash.") << QByteArray("hello")
                << QByteArray();
            // The Trash holds no record of the path: the item went elsewhere.
            QTest::newRow(qPrintable(form + QStringLiteral("moved elsewhere without saying where")))
                << bytes << int(MovesAwaySilently) << QStringLiteral("“a.txt” was moved, but not into a Trash folder.")
                << QByteArray() << QByteArray("hello");
            // The Trash holds an older record of the same path: it names
            // another item, not this one.
            QTest::newRow(
                qPrintable(form + QStringLiteral("moved elsewhere, an older record of the path in the Trash")))
                << bytes << int(MovesAwayOverOldRecord)
                << QStringLiteral("“a.txt” left its place, but the Trash does not hold it.") << QByteArray()
                << QByteArray("hello");
        }
    }

    void misbehavingHostLeavesTheItem() {
        QFETCH(bool, bytes);
        QFETCH(int, host);
        QFETCH(QString, error);
        QFETCH(QByteArray, left);
        QFETCH(QByteArray, stranded);
        static int round = 0;
        const QByteArray folder = m_root + "/host" + QByteArray::number(++round);
        const QByteArray source = folder + "/a.txt";
        const QByteArray away = folder + "/away/a.txt";
        QVERIFY(QDir().mkpath(QFile::decodeName(folder + "/away")));
        if (host == MovesAwayOverOldRecord) {
            QVERIFY(writeRaw(source, "old"));
            QVERIFY(moveBytesToTrash(source).ok);
        }
        QVERIFY(writeRaw(source, "hello"));
        int calls = 0;
        detail::setTrashMove([&](const QByteArray& item) {
            ++calls;
            detail::TrashMoveOutcome out;
            out.moved = true;
            if (host == Stays) return out;
            if (host == StaysNamingItself) {
                out.landed = item;
                return out;
            }
            if (host != MovesAwaySilently && host != MovesAwayOverOldRecord) out.landed = away;
            if (::rename(item.constData(), away.constData()) != 0) out.moved = false;
            if (host == MovesAwayPlaceTaken) writeRaw(source, "newcomer");
            return out;
        });
        const TrashResult r = bytes ? moveBytesToTrash(source) : moveToTrash(QFile::decodeName(source));
        detail::setTrashMove({});
        QCOMPARE(calls, 1);
        QVERIFY(!r.ok);
        QCOMPARE(r.error, error.replace(QStringLiteral("@away"), QFile::decodeName(away)));
        QVERIFY(r.trashedPath.isEmpty());
        QCOMPARE(readRaw(source), left);
        QCOMPARE(lexists(away), !stranded.isEmpty());
        QCOMPARE(readRaw(away), stranded);
    }

    // A folder on the way swapped for a link to a look-alike folder (same
    // names, other bytes) after the item was checked: the move refuses, and
    // neither the look-alike nor the checked item moves. Both ways of
    // resolving the folder.
    void linkSwappedInIsRefused_data() {
        QTest::addColumn<bool>("stepByStep");
        QTest::addColumn<QByteArray>("swapped");  // below the scan folder
        for (const bool step : {false, true}) {
            const QString how = step ? QStringLiteral("step by step, ") : QStringLiteral("openat2, ");
            QTest::newRow(qPrintable(how + QStringLiteral("the item's own folder"))) << step << QByteArray("/a/b");
            QTest::newRow(qPrintable(how + QStringLiteral("a folder higher up"))) << step << QByteArray("/a");
        }
    }

    void linkSwappedInIsRefused() {
        QFETCH(bool, stepByStep);
        QFETCH(QByteArray, swapped);
        static int round = 0;
        const QByteArray scan = m_root + "/swap" + QByteArray::number(++round) + "/scan";
        const QByteArray outside = m_root + "/swap" + QByteArray::number(round) + "/outside";
        for (const QByteArray& top : {scan, outside}) QVERIFY(QDir().mkpath(QFile::decodeName(top + "/a/b")));
        const QByteArray item = scan + "/a/b/copy-\xff.bin";
        QVERIFY(writeRaw(item, "scanned"));
        QVERIFY(writeRaw(outside + "/a/b/copy-\xff.bin", "never scanned"));
        // The swap, after the check and before the move.
        QVERIFY(::rename((scan + swapped).constData(), (scan + swapped + ".was").constData()) == 0);
        QVERIFY(::symlink((outside + swapped).constData(), (scan + swapped).constData()) == 0);

        detail::setResolveStepByStep(stepByStep);
        const TrashResult r = moveBytesToTrash(item);
        detail::setResolveStepByStep(false);
        QVERIFY(!r.ok);
        QCOMPARE(r.error,
                 QStringLiteral("“copy-\uFFFD.bin” was not moved to the Trash: a folder on its path is a link."));
        QCOMPARE(readRaw(outside + "/a/b/copy-\xff.bin"), QByteArray("never scanned"));
        QCOMPARE(readRaw(scan + swapped + ".was" + item.mid(scan.size() + swapped.size())), QByteArray("scanned"));
        QVERIFY(!lexists(m_trash + "/info/copy-\xff.bin.trashinfo"));
    }

    // A checked move goes only while the path names the file it was given,
    // by device and inode: a file put under the name before the call, or in
    // the instant between the check and the rename, is refused, the file that
    // went into the Trash in its place comes back, and the Trash keeps
    // nothing of the move. A folder is checked the same way.
    void checkedMoveTakesOnlyThatFile_data() {
        QTest::addColumn<bool>("folder");
        QTest::addColumn<int>("change");
        QTest::addColumn<QString>("error");  // empty: moved
        const QString changed = QStringLiteral("“a-\uFFFD.txt” changed since it was checked.");
        for (const bool folder : {false, true}) {
            const QString kind = folder ? QStringLiteral("folder, ") : QStringLiteral("file, ");
            QTest::newRow(qPrintable(kind + QStringLiteral("unchanged"))) << folder << int(Unchanged) << QString();
            QTest::newRow(qPrintable(kind + QStringLiteral("another under the name before the call")))
                << folder << int(ReplacedBeforeTheCall) << changed;
            QTest::newRow(qPrintable(kind + QStringLiteral("swapped between the check and the move")))
                << folder << int(SwappedAtTheMove) << changed;
            QTest::newRow(qPrintable(kind + QStringLiteral("gone")))
                << folder << int(Removed) << QStringLiteral("“a-\uFFFD.txt” does not exist.");
        }
    }

    void checkedMoveTakesOnlyThatFile() {
        QFETCH(bool, folder);
        QFETCH(int, change);
        QFETCH(QString, error);
        static int round = 0;
        const QByteArray dir = m_root + "/checked" + QByteArray::number(++round);
        QVERIFY(QDir().mkpath(QFile::decodeName(dir)));
        const QByteArray item = dir + "/a-\xff.txt";
        const QByteArray aside = dir + "/checked-aside";
        // A folder's content tells it apart as a file's bytes do.
        const auto make = [&](const QByteArray& path, const QByteArray& content) {
            if (!folder) return writeRaw(path, content);
            return ::mkdir(path.constData(), 0755) == 0 && writeRaw(path + "/inner", content);
        };
        const auto contentOf = [&](const QByteArray& path) { return readRaw(folder ? path + "/inner" : path); };
        QVERIFY(make(item, "checked"));
        const TrashIdentity checked = identityOf(item);
        const auto swap = [&] {
            QVERIFY(::rename(item.constData(), aside.constData()) == 0);
            QVERIFY(make(item, "impostor"));
        };
        if (change == ReplacedBeforeTheCall) swap();
        if (change == Removed) QVERIFY(::rename(item.constData(), aside.constData()) == 0);
        bool moveTried = false;
        detail::setBeforeTrashMove([&](const QByteArray&) {
            moveTried = true;
            if (change == SwappedAtTheMove) swap();
        });
        const QList<QByteArray> trashBefore = trashListing(m_trash);

        const TrashResult r = moveBytesToTrash(item, checked);
        detail::setBeforeTrashMove({});
        // Another file under the name is refused before anything moves: a
        // move that had to be taken back could leave it in the Trash.
        QCOMPARE(moveTried, change == Unchanged || change == SwappedAtTheMove);
        if (error.isEmpty()) {
            QVERIFY2(r.ok, qPrintable(r.error));
            QVERIFY(!lexists(item));
            QCOMPARE(contentOf(r.trashedBytes), QByteArray("checked"));
            QCOMPARE(identityOf(r.trashedBytes).inode, checked.inode);
            return;
        }
        QVERIFY(!r.ok);
        QCOMPARE(r.error, error);
        QVERIFY(r.trashedBytes.isEmpty());
        QCOMPARE(trashListing(m_trash), trashBefore);
        // The checked file and the one under its name are where they were.
        QCOMPARE(contentOf(aside), QByteArray("checked"));
        QCOMPARE(contentOf(item), change == Removed ? QByteArray() : QByteArray("impostor"));
    }

    // Names already taken in the Trash (a record, an item without a record,
    // or both) give the next free name of the series; the record and the
    // item always share the name, and a record made for a name whose item
    // place turned out taken is removed.
    void takenNamesGiveTheNext_data() {
        QTest::addColumn<QByteArray>("name");
        QTest::addColumn<QList<QByteArray>>("takenItems");
        QTest::addColumn<QList<QByteArray>>("takenRecords");
        QTest::addColumn<QByteArray>("landed");
        using L = QList<QByteArray>;
        QTest::newRow("free") << QByteArray("a.txt") << L{} << L{} << QByteArray("a.txt");
        QTest::newRow("record taken") << QByteArray("a.txt") << L{} << L{"a.txt"} << QByteArray("a.2.txt");
        QTest::newRow("item taken, no record") << QByteArray("a.txt") << L{"a.txt"} << L{} << QByteArray("a.2.txt");
        QTest::newRow("two taken") << QByteArray("a.tar.gz") << L{"a.tar.gz", "a.2.tar.gz"}
                                   << L{"a.tar.gz", "a.2.tar.gz"} << QByteArray("a.3.tar.gz");
        QTest::newRow("no extension") << QByteArray("b") << L{"b"} << L{"b"} << QByteArray("b.2");
        QTest::newRow("hidden") << QByteArray(".rc") << L{".rc"} << L{".rc"} << QByteArray(".rc.2");
        QTest::newRow("not UTF-8") << QByteArray("c\xfe.d") << L{"c\xfe.d"} << L{"c\xfe.d"} << QByteArray("c\xfe.2.d");
        // Cut to fit ".trashinfo" in 255 bytes, not through the "é".
        const QByteArray longName = QByteArray(242, 'x') + "\xc3\xa9.bin";
        QTest::newRow("too long for a record") << longName << L{} << L{} << QByteArray(242, 'x') + ".1";
    }

    void takenNamesGiveTheNext() {
        QFETCH(QByteArray, name);
        QFETCH(QList<QByteArray>, takenItems);
        QFETCH(QList<QByteArray>, takenRecords);
        QFETCH(QByteArray, landed);
        static int round = 0;
        const QByteArray folder = m_root + "/taken" + QByteArray::number(++round);
        QVERIFY(QDir().mkpath(QFile::decodeName(folder)));
        // Each round its own home Trash.
        const QByteArray data = qgetenv("XDG_DATA_HOME");
        const auto restore = qScopeGuard([&] { qputenv("XDG_DATA_HOME", data); });
        qputenv("XDG_DATA_HOME", folder + "-share");
        const QByteArray trash = folder + "-share/Trash";
        QVERIFY(QDir().mkpath(QFile::decodeName(trash + "/files")));
        QVERIFY(QDir().mkpath(QFile::decodeName(trash + "/info")));
        for (const QByteArray& n : takenItems) QVERIFY(writeRaw(trash + "/files/" + n, "earlier"));
        for (const QByteArray& n : takenRecords)
            QVERIFY(writeRaw(trash + "/info/" + n + ".trashinfo", "[Trash Info]\nPath=/elsewhere\n"));
        const QByteArray path = folder + "/" + name;
        QVERIFY(writeRaw(path, "mine"));

        const TrashResult r = moveBytesToTrash(path);
        QVERIFY2(r.ok, qPrintable(r.error));
        QCOMPARE(r.trashedBytes, trash + "/files/" + landed);
        QCOMPARE(readRaw(r.trashedBytes), QByteArray("mine"));
        const QByteArray info = readRaw(trash + "/info/" + landed + ".trashinfo");
        const QList<QByteArray> lines = info.split('\n');
        QCOMPARE(lines.value(0), QByteArray("[Trash Info]"));
        QCOMPARE(detail::decodeTrashInfoPath(lines.value(1).mid(5)), path);
        QVERIFY2(QRegularExpression(QStringLiteral("^DeletionDate=\\d{4}-\\d\\d-\\d\\dT\\d\\d:\\d\\d:\\d\\d$"))
                     .match(QString::fromLatin1(lines.value(2)))
                     .hasMatch(),
                 info.constData());
        QCOMPARE(modeOf(trash + "/info/" + landed + ".trashinfo"), 0600);
        // Items taken before keep what they held, and no record is left
        // without its item.
        for (const QByteArray& n : takenItems) QCOMPARE(readRaw(trash + "/files/" + n), QByteArray("earlier"));
        for (const QByteArray& n : QList<QByteArray>{name, "a.2.txt"}) {
            if (!takenRecords.contains(n) && lexists(trash + "/info/" + n + ".trashinfo"))
                QVERIFY(lexists(trash + "/files/" + n));
        }
    }

    // The Trash at the top of another disk: the shared ".Trash" serves only
    // when it is a sticky folder and not a link, and the user's own folder
    // in it (or ".Trash-<uid>") must be a folder the user owns, never a link.
    void mountTrashLayout_data() {
        QTest::addColumn<QString>("setup");
        QTest::addColumn<QByteArray>("folder");  // below the top; empty: no Trash
        const QByteArray uid = QByteArray::number(::getuid());
        QTest::newRow("nothing there") << QString() << ".Trash-" + uid;
        QTest::newRow("shared sticky .Trash") << QStringLiteral("sticky") << ".Trash/" + uid;
        QTest::newRow(".Trash without the sticky bit") << QStringLiteral("plain") << ".Trash-" + uid;
        QTest::newRow(".Trash a link to a sticky folder") << QStringLiteral("sticky-link") << ".Trash-" + uid;
        QTest::newRow("own folder in .Trash a link") << QStringLiteral("sticky,uid-link") << ".Trash-" + uid;
        QTest::newRow(".Trash-uid a link") << QStringLiteral("own-link") << QByteArray();
        QTest::newRow(".Trash-uid a file") << QStringLiteral("own-file") << QByteArray();
        QTest::newRow("own folder in .Trash someone else's") << QStringLiteral("sticky,uid-other") << ".Trash-" + uid;
        QTest::newRow(".Trash-uid someone else's") << QStringLiteral("own-other") << QByteArray();
    }

    void mountTrashLayout() {
        QFETCH(QString, setup);
        QFETCH(QByteArray, folder);
        if (setup.contains(QStringLiteral("other")) && ::getuid() != 0)
            QSKIP("Giving a folder to another user needs root.");
        static int round = 0;
        const QByteArray top = m_root + "/mount" + QByteArray::number(++round);
        const QByteArray elsewhere = m_root + "/mount-elsewhere" + QByteArray::number(round);
        QVERIFY(QDir().mkpath(QFile::decodeName(top)));
        QVERIFY(QDir().mkpath(QFile::decodeName(elsewhere)));
        const QByteArray uid = QByteArray::number(::getuid());
        const QByteArray own = top + "/.Trash-" + uid;
        for (const QString& step : setup.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
            if (step == QLatin1String("sticky") || step == QLatin1String("plain")) {
                QVERIFY(::mkdir((top + "/.Trash").constData(), 0777) == 0);
                QVERIFY(::chmod((top + "/.Trash").constData(), step == QLatin1String("sticky") ? 01777 : 0777) == 0);
            } else if (step == QLatin1String("sticky-link")) {
                QVERIFY(::chmod(elsewhere.constData(), 01777) == 0);
                QVERIFY(::symlink(elsewhere.constData(), (top + "/.Trash").constData()) == 0);
            } else if (step == QLatin1String("uid-link")) {
                QVERIFY(::symlink(elsewhere.constData(), (top + "/.Trash/" + uid).constData()) == 0);
            } else if (step == QLatin1String("uid-other")) {
                QVERIFY(::mkdir((top + "/.Trash/" + uid).constData(), 0700) == 0);
                QVERIFY(::chown((top + "/.Trash/" + uid).constData(), 4242, 4242) == 0);
            } else if (step == QLatin1String("own-link")) {
                QVERIFY(::symlink(elsewhere.constData(), own.constData()) == 0);
            } else if (step == QLatin1String("own-file")) {
                QVERIFY(writeRaw(own, "x"));
            } else if (step == QLatin1String("own-other")) {
                QVERIFY(::mkdir(own.constData(), 0700) == 0);
                QVERIFY(::chown(own.constData(), 4242, 4242) == 0);
            }
        }

        QString error;
        const detail::TrashFolder trash = detail::openMountTrash(top, &error);
        if (folder.isEmpty()) {
            QVERIFY(trash.folder.isEmpty());
            QCOMPARE(error, QStringLiteral("There is no Trash folder on the disk of %1.").arg(QFile::decodeName(top)));
        } else {
            QVERIFY2(!trash.folder.isEmpty(), qPrintable(error));
            QCOMPARE(trash.folder, top + "/" + folder);
            QVERIFY(trash.files.valid() && trash.info.valid());
            for (const char* sub : {"", "/files", "/info"}) QCOMPARE(modeOf(trash.folder + sub), 0700);
        }
        // Nothing is ever made through a link.
        QCOMPARE(QDir(QFile::decodeName(elsewhere)).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                 QStringList());
    }

    void systemMountsTakeNoTrash_data() {
        QTest::addColumn<QByteArray>("top");
        QTest::newRow("proc") << QByteArray("/proc");
        QTest::newRow("sys") << QByteArray("/sys");
        QTest::newRow("not a mount") << QByteArray("/no-such-mount-here");
    }

    void systemMountsTakeNoTrash() {
        QFETCH(QByteArray, top);
        QVERIFY(detail::isSystemMount(top));
    }

    void trashInfoPaths_data() {
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("plain") << QByteArray("/a/b") << QByteArray("/a/b");
        QTest::newRow("escapes") << QByteArray("/a%20b/%E9%ff") << QByteArray("/a b/\xe9\xff");
        QTest::newRow("cut escape") << QByteArray("/a%2") << QByteArray();
        QTest::newRow("not hex") << QByteArray("/a%zz") << QByteArray();
        QTest::newRow("sign") << QByteArray("/a%+1") << QByteArray();
    }

    void trashInfoPaths() {
        QFETCH(QByteArray, value);
        QFETCH(QByteArray, bytes);
        QCOMPARE(detail::decodeTrashInfoPath(value), bytes);
        // What a move writes reads back as the same bytes.
        if (!bytes.isEmpty()) QCOMPARE(detail::decodeTrashInfoPath(detail::encodeTrashInfoPath(bytes)), bytes);
    }
};

QTEST_GUILESS_MAIN(TrashBytesTest)
#include "tst_platform_trashbytes.moc"
