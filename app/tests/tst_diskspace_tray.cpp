// The cleanup tray on its own: what a toggle and an add take or refuse and
// the notice they show, the marks, the summary, and when bindings hear of a
// change; and the Trash job that reads it: what goes, and the sheet's texts
// through the run.
#include "awaiting.h"
#include "cleanuptray.h"
#include "fakeresults.h"
#include "resultssession.h"
#include "testwaits.h"
#include "trashjob.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTest>

using namespace kelvaro::app;
using namespace kelvaro::app::test;

namespace {

// Builds a node with the given id, path, kind (folder by default) and size (1000 bytes by
// default). Its name is the text after the last slash, so "/d/a" gives "a". A path with no slash
// gives the whole path, because lastIndexOf returns -1.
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
    // Qt Test calls init before every test function and every data row. Fixing the default locale
    // to US English keeps texts such as "1,500 of 12,000" and "2 MB" the same whatever the
    // machine's locale.
    void init() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }

    // Each row starts from a tray that already holds node 1 at "/d/a". An empty refusal stands for
    // no refusal. The notice column is the text expected after the second toggle, with empty
    // meaning none.
    void toggle_data() {
        QTest::addColumn<QString>("picked");
        QTest::addColumn<QString>("refusal");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("notice");
        QTest::newRow("a new item") << "/d/other"
                                    << "" << 2 << "";
        QTest::newRow("an item in the tray comes out") << "/d/a"
                                                       << "" << 0 << "";
        QTest::newRow("in the tray, refusal or not") << "/d/a"
                                                     << "Not this." << 0 << "";
        QTest::newRow("refused") << "/d/other"
                                 << "Not this." << 1 << "Not this.";
        // "/d/a/inner" lies under the tray folder "/d/a", so it is neither added nor removed. The
        // notice names the covering folder by its name, "a".
        QTest::newRow("inside a folder of the tray") << "/d/a/inner"
                                                     << "" << 1 << "Already in the cleanup with a.";
    }
    void toggle() {
        QFETCH(QString, picked);
        QFETCH(QString, refusal);
        QFETCH(int, count);
        QFETCH(QString, notice);
        CleanupTray tray;
        tray.toggle(node(1, QStringLiteral("/d/a")), std::nullopt);
        // The spy is made after the first toggle, so it counts only the toggle under test.
        QSignalSpy changed(&tray, &CleanupTray::changed);
        tray.toggle(node(2, picked), refusal.isEmpty() ? std::nullopt : std::optional(refusal));
        QCOMPARE(tray.count(), count);
        QCOMPARE(tray.notice().value_or(QString()), notice);
        // A change is heard only when the count leaves 1: an add gives 2 and a removal gives 0. A
        // refused or covered pick leaves the tray at 1 and emits nothing.
        QCOMPARE(changed.size(), count == 1 ? 0 : 1);
        // The notice timer runs exactly while a notice is shown, as every row checks.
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
        // Of the six nodes, the whole-scan node, the scan root, the protected folder and the one
        // without an id are refused. "/d/f/x" goes under "/d/f", which arrives in the same list,
        // so only "/d/f" is kept.
        tray.add({whole, root, guarded, noId, folder, inside});
        QCOMPARE(tray.tray().items, QList<SpaceNode>{folder});
        // Something new was taken, so no notice is raised.
        QVERIFY(!tray.notice());
        tray.add({folder, inside});
        QCOMPARE(tray.count(), 1);
        QCOMPARE(tray.notice().value_or(QString()), QStringLiteral("All of these are already in the cleanup."));
    }

    void marksAndSummary() {
        CleanupTray tray;
        // A node on an empty tray has no mark at all.
        QCOMPARE(tray.markRaw(node(1, QStringLiteral("/d/a"))), QString());
        tray.toggle(node(1, QStringLiteral("/d/a"), SpaceNodeKind::dir, 1500000), std::nullopt);
        tray.toggle(node(2, QStringLiteral("/d/b.bin"), SpaceNodeKind::file, 500000), std::nullopt);
        QCOMPARE(tray.markRaw(node(1, QStringLiteral("/d/a"))), QStringLiteral("marked"));
        QCOMPARE(tray.markRaw(node(3, QStringLiteral("/d/a/c"))), QStringLiteral("covered"));
        // "/d/ab" starts with the letters of "/d/a" but is not inside it, so a covering folder
        // must match up to a path separator.
        QCOMPARE(tray.markRaw(node(4, QStringLiteral("/d/ab"))), QString());
        // The sizes are 1,500,000 + 500,000 = 2,000,000 bytes, which is shown as "2 MB" in decimal
        // units.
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
        // Replacing with a tray equal to the current one emits nothing, so the spy stays at 1.
        tray.replace(stamped);
        QCOMPARE(changed.size(), 1);
        tray.replace(stamped, true);
        QCOMPARE(changed.size(), 2);
        // The revision counts emitted changes: the first replace and the forced one make 2.
        QCOMPARE(tray.revision(), 2);
        tray.clear();
        QCOMPARE(tray.count(), 0);
        // Clearing empties the items but keeps the scan stamp 7, and it still emits a change (the
        // third).
        QCOMPARE(tray.tray().scan, std::optional<std::int64_t>(7));
        QCOMPARE(changed.size(), 3);
    }

    // A tray job lists the tray as it is now, largest first (then by path),
    // and follows every change of it; a confirmed list keeps its own order
    // and ignores the tray.
    void trashJobItems() {
        CleanupTray tray;
        FakeResults results;
        TrashJob job(tray, std::make_shared<DeleteState>(results));
        QAbstractItemModelTester tester(job.itemsList(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        tray.toggle(node(1, QStringLiteral("/d/b"), SpaceNodeKind::dir, 500), std::nullopt);
        tray.toggle(node(2, QStringLiteral("/d/big.iso"), SpaceNodeKind::file, 9000), std::nullopt);
        tray.toggle(node(3, QStringLiteral("/d/a"), SpaceNodeKind::dir, 500), std::nullopt);
        // Toggling the tray alone does not start a job. The list stays empty until a request
        // arrives.
        QVERIFY(!job.isActive());
        QCOMPARE(job.itemsList()->rowCount(), 0);
        QSignalSpy sheet(&job, &TrashJob::sheetChanged);
        // The request carries no nodes of its own and its last field is true, so the job reads its
        // items from the tray.
        job.setRequest(TrashJob::Request{QUuid::createUuid(), {}, true});
        QVERIFY(job.isActive() && job.fromTray());
        const auto paths = [&job] {
            QStringList out;
            for (const SpaceNode& n : job.itemsList()->nodes()) out << n.path;
            return out;
        };
        // "/d/big.iso" has 9000 bytes and comes first. "/d/a" and "/d/b" both have 500 bytes and
        // fall back to path order.
        QCOMPARE(paths(), QStringList({"/d/big.iso", "/d/a", "/d/b"}));
        QCOMPARE(job.headline(), QStringLiteral("Move 3 items to the Trash?"));
        // 9000 + 500 + 500 = 10,000 bytes, shown as "10 KB".
        QVERIFY(job.explanation().startsWith(QStringLiteral("10 KB in all.")));
        QCOMPARE(sheet.size(), 1);
        // Toggling big.iso again takes it out of the tray. The job's list drops it and the sheet
        // hears a second change.
        tray.toggle(node(2, QStringLiteral("/d/big.iso"), SpaceNodeKind::file, 9000), std::nullopt);
        QCOMPARE(paths(), QStringList({"/d/a", "/d/b"}));
        QCOMPARE(sheet.size(), 2);

        job.setRequest(TrashJob::Request{
            QUuid::createUuid(), {node(4, QStringLiteral("/d/z")), node(5, QStringLiteral("/d/y"))}, false});
        QVERIFY(!job.fromTray());
        // Both nodes have the default 1000 bytes, so path order would give "/d/y" first. Getting
        // "/d/z" first shows that a confirmed list keeps the order it was given.
        QCOMPARE(paths(), QStringList({"/d/z", "/d/y"}));
        tray.clear();
        QCOMPARE(paths(), QStringList({"/d/z", "/d/y"}));
        job.setRequest(std::nullopt);
        QCOMPARE(job.itemsList()->rowCount(), 0);
        // With no request the headline still forms, using the plural "0 items".
        QCOMPARE(job.headline(), QStringLiteral("Move 0 items to the Trash?"));
    }

    // The progress shows from two items on, and only while the run is
    // under way; Stop is offered for two items or more.
    void trashJobProgress_data() {
        QTest::addColumn<int>("items");
        QTest::addColumn<bool>("running");
        QTest::addColumn<int>("done");
        QTest::addColumn<int>("total");
        QTest::addColumn<bool>("showsProgress");
        QTest::addColumn<bool>("canStop");
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        // A done value of -1 means no progress record is ever set. The value column is done
        // divided by total: 1/4 = 0.25, 1500/12000 = 0.125 and 2/2 = 1.0.
        QTest::newRow("not started") << 3 << false << -1 << 0 << false << false << 0.0 << "";
        QTest::newRow("running, no progress yet") << 3 << true << -1 << 0 << false << true << 0.0 << "";
        QTest::newRow("running") << 3 << true << 1 << 4 << true << true << 0.25 << "1 of 4";
        // With one item, the text "0 of 1" is still formed, but the progress bar is not shown and
        // Stop is not offered.
        QTest::newRow("one item") << 1 << true << 0 << 1 << false << false << 0.0 << "0 of 1";
        QTest::newRow("run over, progress kept") << 3 << false << 2 << 2 << false << false << 1.0 << "2 of 2";
        QTest::newRow("thousands") << 2 << true << 1500 << 12000 << true << true << 0.125 << "1,500 of 12,000";
    }
    void trashJobProgress() {
        QFETCH(int, items);
        QFETCH(bool, running);
        QFETCH(int, done);
        QFETCH(int, total);
        CleanupTray tray;
        FakeResults results;
        auto state = std::make_shared<DeleteState>(results);
        // The state is given an open results session before the job is built.
        state->setSession(results.openResults("/r", "[]"));
        TrashJob job(tray, state);
        QList<SpaceNode> nodes;
        for (int i = 0; i < items; ++i) nodes << node(i + 1, QStringLiteral("/d/%1").arg(i));
        job.setRequest(TrashJob::Request{QUuid::createUuid(), nodes, false});
        QSignalSpy sheet(&job, &TrashJob::sheetChanged);
        // The run, its answer held back; the engine's record read while it
        // runs. A run that is over is counted from its last reading: its end.
        QPromise<DeleteReport> answer;
        // The promise is started but not finished, so the run stays pending until the row chooses
        // to answer it.
        answer.start();
        QFuture<void> run;
        // A run is started when the row is running or must read a progress record. The "not
        // started" row never calls start.
        if (running || done >= 0)
            run = job.run()->start(
                std::uint64_t(items), false, [&] { return answer.future(); },
                [](const DeleteReport&) { return Completion::done(); });
        if (done >= 0) {
            // The fake engine's record is set to {1, done, total}. The job reads it
            // asynchronously, so QTRY_VERIFY polls until progress() holds a value.
            results.progressRecord = {1, std::uint64_t(done), std::uint64_t(total)};
            QTRY_VERIFY(job.progress());
        }
        if (!running && done >= 0) {
            // For the finished row the spy is cleared after the progress reading. Its single
            // expected change is then the run ending, while the reading kept from the end still
            // gives "2 of 2".
            sheet.clear();
            answer.addResult(DeleteReport{});
            answer.finish();
            KV_AWAIT(run);
        }
        // The expected count is one sheet change for a started run plus one for a progress
        // reading. The finished row instead counts only the end, after the clear.
        QCOMPARE(sheet.size(), int(running) + int(done >= 0));
        QTEST(job.showsProgress(), "showsProgress");
        QTEST(job.canStop(), "canStop");
        QTEST(job.progressValue(), "value");
        QTEST(job.progressText(), "text");
    }
};

// Builds main on QCoreApplication, so the tests run without a GUI.
QTEST_GUILESS_MAIN(CleanupTrayTest)
#include "tst_diskspace_tray.moc"
