// The byte-path Trash: a name that is not valid UTF-8 reaches the Trash as
// its bytes, the .trashinfo records it percent-encoded, and what cannot be
// moved fails with a text while nothing else moves; a Trash host that says
// it moved an item it did not put in a Trash never loses it (both forms).
#include "trash.h"

#include <QDir>
#include <QFile>
#include <QTest>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace orvia;

namespace {

bool lexists(const QByteArray& path) {
    struct stat st {};
    return ::lstat(path.constData(), &st) == 0;
}

bool writeRaw(const QByteArray& path, const QByteArray& bytes) {
    const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    const bool ok = ::write(fd, bytes.constData(), static_cast<size_t>(bytes.size())) == bytes.size();
    ::close(fd);
    return ok;
}

QByteArray readRaw(const QByteArray& path) {
    QByteArray out;
    const int fd = ::open(path.constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return out;
    char buffer[1024];
    ssize_t n = 0;
    while ((n = ::read(fd, buffer, sizeof buffer)) > 0) out.append(buffer, n);
    ::close(fd);
    return out;
}

// How a stand-in Trash host behaves.
enum Host { MovesAway, MovesAwayPlaceTaken, Stays, StaysNamingItself };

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
    }

    void refusals() {
        QFETCH(QByteArray, path);
        QFETCH(QString, error);
        path.replace("@", m_root);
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
            out.landed = away;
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
    }
};

QTEST_GUILESS_MAIN(TrashBytesTest)
#include "tst_platform_trashbytes.moc"
