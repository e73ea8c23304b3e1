// The cleanup tray on its own: what a toggle and an add take or refuse and
// the notice they show, the marks, the summary, and when bindings hear of a
// change.
#include "cleanuptray.h"

#include <QSignalSpy>
#include <QTest>

using namespace kelvaro::app;

namespace {

SpaceNode node(std::uint64_t id, const QString& path, SpaceNodeKind kind = SpaceNodeKind::dir,
               std::uint64_t bytes = 1000) {
    SpaceNode n;
    n.kind = kind;
    n.id = id;
    n.path = path;
    n.name = path.mid(path.lastIndexOf(u'/') + 1);
    n.bytes = bytes;
    return n;
}

}  // namespace

class CleanupTrayTest : public QObject {
    Q_OBJECT

private slots:
    void init() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }

    void toggle_data() {
        QTest::addColumn<QString>("picked");
        QTest::addColumn<QString>("refusal");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("notice");
        QTest::newRow("a new item") << "/d/other" << "" << 2 << "";
        QTest::newRow("an item in the tray comes out") << "/d/a" << "" << 0 << "";
        QTest::newRow("in the tray, refusal or not") << "/d/a" << "Not this." << 0 << "";
        QTest::newRow("refused") << "/d/other" << "Not this." << 1 << "Not this.";
        QTest::newRow("inside a folder of the tray") << "/d/a/inner" << "" << 1 << "Already in the cleanup with a.";
    }
    void toggle() {
        QFETCH(QString, picked);
        QFETCH(QString, refusal);
        QFETCH(int, count);
        QFETCH(QString, notice);
        CleanupTray tray;
        tray.toggle(node(1, QStringLiteral("/d/a")), std::nullopt);
        QSignalSpy changed(&tray, &CleanupTray::changed);
        tray.toggle(node(2, picked), refusal.isEmpty() ? std::nullopt : std::optional(refusal));
        QCOMPARE(tray.count(), count);
        QCOMPARE(tray.notice().value_or(QString()), notice);
        QCOMPARE(changed.size(), count == 1 ? 0 : 1);
        QCOMPARE(tray.noticeTimer().isActive(), !notice.isEmpty());
    }

    // Adding a list takes what a cleanup may hold and says so when nothing
    // was new.
    void addTakesOnlyWhatMayGo() {
        CleanupTray tray;
        SpaceNode whole = node(0, QStringLiteral("/"), SpaceNodeKind::all);
        SpaceNode root = node(1, QStringLiteral("/d"));
        root.root = true;
        SpaceNode guarded = node(2, QStringLiteral("/d/p"));
        guarded.isProtected = true;
        SpaceNode noId = node(3, QStringLiteral("/d/n"));
        noId.id.reset();
        const SpaceNode folder = node(4, QStringLiteral("/d/f"));
        const SpaceNode inside = node(5, QStringLiteral("/d/f/x"), SpaceNodeKind::file);
        tray.add({whole, root, guarded, noId, folder, inside});
        QCOMPARE(tray.tray().items, QList<SpaceNode>{folder});
        QVERIFY(!tray.notice());
        tray.add({folder, inside});
        QCOMPARE(tray.count(), 1);
        QCOMPARE(tray.notice().value_or(QString()), QStringLiteral("All of these are already in the cleanup."));
    }

    void marksAndSummary() {
        CleanupTray tray;
        QCOMPARE(tray.markRaw(node(1, QStringLiteral("/d/a"))), QString());
        tray.toggle(node(1, QStringLiteral("/d/a"), SpaceNodeKind::dir, 1500000), std::nullopt);
        tray.toggle(node(2, QStringLiteral("/d/b.bin"), SpaceNodeKind::file, 500000), std::nullopt);
        QCOMPARE(tray.markRaw(node(1, QStringLiteral("/d/a"))), QStringLiteral("marked"));
        QCOMPARE(tray.markRaw(node(3, QStringLiteral("/d/a/c"))), QStringLiteral("covered"));
        QCOMPARE(tray.markRaw(node(4, QStringLiteral("/d/ab"))), QString());
        QCOMPARE(tray.summary(), QStringLiteral("2 items · 2 MB to free"));
    }

    // Bindings follow `revision`: an equal tray is no change unless a
    // change is asked for; clearing keeps the scan stamp.
    void revisionsAndClear() {
        CleanupTray tray;
        SpaceTray stamped;
        stamped.scan = 7;
        stamped.items = {node(1, QStringLiteral("/d/a"))};
        QSignalSpy changed(&tray, &CleanupTray::changed);
        tray.replace(stamped);
        tray.replace(stamped);
        QCOMPARE(changed.size(), 1);
        tray.replace(stamped, true);
        QCOMPARE(changed.size(), 2);
        QCOMPARE(tray.revision(), 2);
        tray.clear();
        QCOMPARE(tray.count(), 0);
        QCOMPARE(tray.tray().scan, std::optional<std::int64_t>(7));
        QCOMPARE(changed.size(), 3);
    }
};

QTEST_GUILESS_MAIN(CleanupTrayTest)
#include "tst_diskspace_tray.moc"
