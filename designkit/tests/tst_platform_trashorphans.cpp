// A move into the Trash killed between its record and its rename leaves a
// record without an item; the first move into that Trash of a later run
// takes it away, and only it: another program's record without an item, a
// record changed since and one whose item came meanwhile all stay, as does
// the record of a move still under way, and a record in one Trash that a
// note of another names. Each Trash is swept once a run, on the run's first
// move into it.
#include "rawfiles.h"
#include "trash.h"
#include "trashpending.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTest>

#include <csignal>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace orvia;

namespace {

// Moves `path` to the Trash in a child process killed (SIGKILL) right after
// the move's record is written; true when it died there.
bool moveKilledAfterRecord(const QByteArray& path) {
    const pid_t child = ::fork();
    if (child == 0) {
        detail::setAfterTrashRecord([](const QByteArray&) { ::kill(::getpid(), SIGKILL); });
        moveBytesToTrash(path);
        ::_exit(1);
    }
    int status = 0;
    return child > 0 && ::waitpid(child, &status, 0) == child && WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
}

// What is found under the record's name after the kill, before the next move.
enum Meanwhile { LeftAlone, RecordRewritten, ItemArrived };

QByteArray g_nested;  // the path the hook below moves, once
TrashResult g_nestedResult;

}  // namespace

class TrashOrphansTest : public QObject {
    Q_OBJECT

    QByteArray m_root;
    QByteArray m_trash;

private slots:
    void initTestCase() {
        m_root = QFile::encodeName(QDir::homePath()) + "/orphans";
        QVERIFY(QDir().mkpath(QFile::decodeName(m_root)));
        m_trash = qgetenv("XDG_DATA_HOME") + "/Trash";
        // The Trash exists before the first kill.
        QVERIFY(writeRaw(m_root + "/first", "first"));
        QVERIFY(moveBytesToTrash(m_root + "/first").ok);
    }

    void killedMoveLeavesNoRecord_data() {
        QTest::addColumn<int>("meanwhile");
        QTest::newRow("record left as the kill left it") << int(LeftAlone);
        QTest::newRow("record rewritten since") << int(RecordRewritten);
        QTest::newRow("its item put in files/ since") << int(ItemArrived);
    }

    void killedMoveLeavesNoRecord() {
        QFETCH(int, meanwhile);
        static int round = 0;
        const QByteArray name = "kill-\xff" + QByteArray::number(++round) + ".txt";
        const QByteArray item = m_root + "/" + name;
        const QByteArray record = m_trash + "/info/" + name + ".trashinfo";
        QVERIFY(writeRaw(item, "mine"));
        // Another program's record without an item, looking like a dead move.
        const QByteArray foreign = m_trash + "/info/other-" + name + ".trashinfo";
        const QByteArray foreignBytes = "[Trash Info]\nPath=" + m_root + "/other\nDeletionDate=2020-01-01T00:00:00\n";
        QVERIFY(writeRaw(foreign, foreignBytes));

        QVERIFY(moveKilledAfterRecord(item));
        QVERIFY(lexists(record));
        QCOMPARE(readRaw(item), QByteArray("mine"));
        QByteArray left = readRaw(record);
        QVERIFY(left.startsWith("[Trash Info]\nPath="));
        if (meanwhile == RecordRewritten) {
            left.replace("Path=", "Path=/elsewhere");
            QVERIFY(writeRaw(record, left));
        } else if (meanwhile == ItemArrived) {
            QVERIFY(writeRaw(m_trash + "/files/" + name, "arrived"));
        }

        // The same delete again, as after a restart.
        detail::forgetSweptTrashFolders();
        const TrashResult r = moveBytesToTrash(item);
        QVERIFY2(r.ok, qPrintable(r.error));
        QCOMPARE(readRaw(foreign), foreignBytes);
        QCOMPARE(readRaw(r.trashedBytes), QByteArray("mine"));
        if (meanwhile == LeftAlone) {
            // The record went, so the item takes its own name again.
            QCOMPARE(r.trashedBytes, m_trash + "/files/" + name);
        } else {
            QCOMPARE(r.trashedBytes, m_trash + "/files/kill-\xff" + QByteArray::number(round) + ".2.txt");
            QCOMPARE(readRaw(record), left);
        }
        QVERIFY(readRaw(record).startsWith("[Trash Info]\nPath="));
        // Notes of finished moves do not pile up.
        const QDir notes(QStandardPaths::writableLocation(QStandardPaths::CacheLocation) + "/trash-moves");
        QCOMPARE(notes.entryList(QDir::Files | QDir::Hidden | QDir::System), QStringList());
    }

    // A move that starts while another one is between its record and its
    // rename leaves that record alone: it is not a dead move's.
    void moveUnderWayKeepsItsRecord() {
        const QByteArray outer = m_root + "/outer.txt";
        g_nested = m_root + "/inner.txt";
        QVERIFY(writeRaw(outer, "outer"));
        QVERIFY(writeRaw(g_nested, "inner"));
        detail::setAfterTrashRecord([](const QByteArray&) {
            if (g_nested.isEmpty()) return;
            const QByteArray path = std::exchange(g_nested, QByteArray());
            // It sweeps, as another run's first move would.
            detail::forgetSweptTrashFolders();
            g_nestedResult = moveBytesToTrash(path);
        });
        const TrashResult r = moveBytesToTrash(outer);
        detail::setAfterTrashRecord(nullptr);
        QVERIFY2(g_nestedResult.ok, qPrintable(g_nestedResult.error));
        QVERIFY2(r.ok, qPrintable(r.error));
        QCOMPARE(r.trashedBytes, m_trash + "/files/outer.txt");
        QCOMPARE(readRaw(r.trashedBytes), QByteArray("outer"));
        QVERIFY(readRaw(m_trash + "/info/outer.txt.trashinfo").contains("/outer.txt\n"));
        QVERIFY(readRaw(m_trash + "/info/inner.txt.trashinfo").contains("/inner.txt\n"));
    }

    // A Trash is swept on the run's first move into it, though another Trash
    // was swept before, and not on the moves after: a record a killed move
    // leaves in a Trash swept already waits for the next run.
    void eachTrashSweptOnItsFirstMove() {
        const QByteArray dataHome = qgetenv("XDG_DATA_HOME");
        const QByteArray otherData = QFile::encodeName(QDir::homePath()) + "/other-data";
        const QByteArray otherTrash = otherData + "/Trash";
        QVERIFY(QDir().mkpath(QFile::decodeName(otherData)));
        const QByteArray first = m_root + "/second-trash.txt";
        QVERIFY(writeRaw(first, "second"));
        qputenv("XDG_DATA_HOME", otherData);
        const bool killed = moveKilledAfterRecord(first);
        const TrashResult r = moveBytesToTrash(first);
        qputenv("XDG_DATA_HOME", dataHome);
        QVERIFY(killed);
        QVERIFY2(r.ok, qPrintable(r.error));
        QCOMPARE(r.trashedBytes, otherTrash + "/files/second-trash.txt");

        const QByteArray later = m_root + "/later.txt";
        QVERIFY(writeRaw(later, "later"));
        QVERIFY(moveKilledAfterRecord(later));
        const TrashResult again = moveBytesToTrash(later);
        QVERIFY2(again.ok, qPrintable(again.error));
        QCOMPARE(again.trashedBytes, m_trash + "/files/later.2.txt");
        QVERIFY(lexists(m_trash + "/info/later.txt.trashinfo"));
        QVERIFY(!lexists(m_trash + "/files/later.txt"));
    }

    // A killed move's note names the Trash its record went to. Another
    // Trash's sweep leaves alone a record there of the same name and bytes
    // with no item (a record that sweep's moves never wrote), and the note
    // waits for its own Trash, whose sweep takes the record it names.
    void noteOfAnotherTrashLeavesThisOnesRecord() {
        const QByteArray dataHome = qgetenv("XDG_DATA_HOME");
        const QByteArray otherData = QFile::encodeName(QDir::homePath()) + "/third-data";
        const QByteArray otherTrash = otherData + "/Trash";
        QVERIFY(QDir().mkpath(QFile::decodeName(otherData)));
        const QByteArray item = m_root + "/twice.txt";
        QVERIFY(writeRaw(item, "twice"));
        qputenv("XDG_DATA_HOME", otherData);
        const bool killed = moveKilledAfterRecord(item);
        qputenv("XDG_DATA_HOME", dataHome);
        QVERIFY(killed);
        const QByteArray otherRecord = otherTrash + "/info/twice.txt.trashinfo";
        const QByteArray recordBytes = readRaw(otherRecord);
        QVERIFY(recordBytes.startsWith("[Trash Info]\nPath="));
        const QByteArray record = m_trash + "/info/twice.txt.trashinfo";
        QVERIFY(writeRaw(record, recordBytes));

        detail::forgetSweptTrashFolders();
        const QByteArray next = m_root + "/next.txt";
        QVERIFY(writeRaw(next, "next"));
        const TrashResult here = moveBytesToTrash(next);
        QVERIFY2(here.ok, qPrintable(here.error));
        QCOMPARE(readRaw(record), recordBytes);

        qputenv("XDG_DATA_HOME", otherData);
        const TrashResult there = moveBytesToTrash(item);
        qputenv("XDG_DATA_HOME", dataHome);
        QVERIFY2(there.ok, qPrintable(there.error));
        QCOMPARE(there.trashedBytes, otherTrash + "/files/twice.txt");
        QCOMPARE(readRaw(record), recordBytes);
        QVERIFY(::unlink(record.constData()) == 0);
    }
};

QTEST_GUILESS_MAIN(TrashOrphansTest)
#include "tst_platform_trashorphans.moc"
