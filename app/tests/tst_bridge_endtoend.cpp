// The real engine end to end through the bridge: scan a tree while the main
// thread reads progress at held moments of the run, open the results, page,
// plan, move a copy to a test Trash, reopen; cancel at every moment of a run; delete
// progress and Stop while the results' executor is held inside a delete; a
// folder protected before or while the results are open guards the delete.
#include "enginerunner.h"
#include "hookedengine.h"
#include "scanresults.h"
#include "scantree.h"
#include "trashcallback.h"
#include "userdefaults.h"

#include <QCoreApplication>
#include <QSemaphore>
#include <QTest>

#include <atomic>
#include <functional>

using namespace kelvaro::app;
using kelvaro::app::test::HookedEngine;
using kelvaro::app::test::ScanTree;
using Kind = KelvaroError::Kind;

namespace {

// Holds a run at one of the engine's moments until the main thread has
// looked at it.
struct HeldMoment {
    QSemaphore reached;
    QSemaphore release;
    void hold() {
        reached.release();
        release.acquire();
    }
};

// Holds the delete inside its first Trash call until the test lets it go.
struct TrashGate {
    QSemaphore entered;
    QSemaphore release;
    std::atomic<int> calls{0};

    void pass() {
        if (calls.fetch_add(1) == 0) {
            entered.release();
            release.acquire();
        }
    }
};

std::int32_t heldRecycle(void* context, const char* const* paths, std::int64_t count, char* error,
                         std::int64_t capacity) {
    static_cast<TrashGate*>(context)->pass();
    return recycleForEngine(nullptr, paths, count, error, capacity);
}

// The same gate for the engine's checked Trash move, which it takes in place
// of the plain one when the handle has one.
std::int32_t heldCheckedRecycle(void* context, const kv_trash_target* targets, std::int64_t count, char* error,
                                std::int64_t capacity) {
    static_cast<TrashGate*>(context)->pass();
    return recycleCheckedForEngine(nullptr, targets, count, error, capacity);
}

const GroupRow* groupWith(const Page<GroupRow>& page, const QString& path) {
    for (const GroupRow& g : page.rows)
        for (const FileRow& f : g.files)
            if (f.path == path) return &g;
    return nullptr;
}

}  // namespace

class BridgeEndToEndTest : public QObject {
    Q_OBJECT

    QTemporaryDir m_home;

    QString trash(const QString& rel) const { return m_home.filePath(QStringLiteral("data/Trash/") + rel); }

private slots:
    void initTestCase() {
        QVERIFY(m_home.isValid());
        // A data folder that does not exist yet: the Trash must be made there,
        // never beside the current folder.
        qputenv("XDG_DATA_HOME", QFile::encodeName(m_home.filePath(QStringLiteral("data"))));
        orvia::UserDefaults::standard().setStorageFile(m_home.filePath(QStringLiteral("defaults.json")));
    }

    void scanOpenPagePlanTrashReopen() {
        ScanTree tree;
        HookedEngine hooked;
        KelvaroEngine engine(hooked);
        // The run is held just before and just after the engine works, and
        // the main thread reads a snapshot at each moment, as a view model's
        // poll does.
        HeldMoment start, end;
        hooked.beforeRun = [&] { start.hold(); };
        hooked.afterRun = [&] { end.hold(); };
        const QFuture<RunResult> scan = engine.scanDuplicates(tree.options(), tree.store());
        QVERIFY(start.reached.tryAcquire(1, 60000));
        const std::optional<ScanProgress> before = engine.live()->snapshot(hooked);
        start.release.release();
        QVERIFY(end.reached.tryAcquire(1, 60000));
        const std::optional<ScanProgress> after = engine.live()->snapshot(hooked);
        end.release.release();
        QVERIFY(!scan.result());
        QVERIFY(before);
        QCOMPARE(before->phase, ScanProgress::Phase::idle);
        QCOMPARE(before->filesFound, 0u);
        QCOMPARE(before->done, 0u);
        QVERIFY(after);
        QCOMPARE(after->phase, ScanProgress::Phase::done);
        QCOMPARE(after->filesFound, 16u);
        QVERIFY(!engine.live()->snapshot(hooked));

        const QString a = tree.path(QStringLiteral("a/x.bin"));
        const QString b = tree.path(QStringLiteral("b/x.bin"));
        {
            ScanResults results;
            const ScanOverview o = results.open(tree.store(), {tree.root()}).result();
            QCOMPARE(o.roots, QStringList{tree.root()});
            QCOMPARE(o.duplicateGroups, 6u);
            QVERIFY(o.hasDirectories);

            const Page<GroupRow> page = results.groupPage(0, 100, GroupSort::savings, {}, std::nullopt, {}).result();
            QCOMPARE(page.total, 6);
            const GroupRow* x = groupWith(page, a);
            QVERIFY(x);
            QCOMPARE(x->files.size(), 2);
            QVERIFY(x->keeper == a || x->keeper == b);
            QCOMPARE(x->deleteIndices().size(), 1);
            const QString victim = x->files[x->deleteIndices()[0]].path;

            GroupFilters onlyX;
            onlyX.name = QStringLiteral("x.bin");
            const BulkPlan plan = results.bulkPlan(BulkSelection{onlyX, {}, {}}, std::nullopt, 20).result();
            QCOMPARE(plan.groups, 1);
            QCOMPARE(plan.files, 1u);
            QCOMPARE(plan.bytes, 5000u);

            const FacetPage types = results.facets(FacetBy::type, {}, 100).result();
            QVERIFY(!types.facets.isEmpty());

            const DeleteReport report = results.deleteFiles(std::nullopt, {victim}, true).result();
            QCOMPARE(report.deleted, 1u);
            QCOMPARE(report.freedBytes, 5000u);
            QVERIFY(report.failed.isEmpty());
            QVERIFY(!QFile::exists(victim));
            QVERIFY(QFile::exists(victim == a ? b : a));
            QCOMPARE(QFile(trash(QStringLiteral("files/x.bin"))).size(), 5000);
            QFile info(trash(QStringLiteral("info/x.bin.trashinfo")));
            QVERIFY(info.open(QIODevice::ReadOnly));
            const QByteArray infoText = info.readAll();
            QVERIFY(infoText.startsWith("[Trash Info]"));
            QVERIFY(infoText.contains("Path="));

            const QString exported = tree.scratch(QStringLiteral("export.json"));
            results.exportTo(exported, ExportFormat::json).waitForFinished();
            QVERIFY(QFileInfo(exported).size() > 0);
        }

        // Reopened results leave the removed copy out.
        ScanResults reopened;
        const std::optional<ScanOverview> again = reopened.reopenIfPresent(tree.store()).result();
        QVERIFY(again);
        QCOMPARE(again->roots, QStringList{tree.root()});
        const Page<GroupRow> page = reopened.groupPage(0, 100, GroupSort::savings, {}, std::nullopt, {}).result();
        QCOMPARE(page.total, 5);
        QVERIFY(!groupWith(page, a) && !groupWith(page, b));
        QCOMPARE(reopened.removedStatus().result().count, 1);
    }

    void cancelAtEveryMoment_data() {
        QTest::addColumn<int>("moment");
        QTest::addColumn<int>("expected");  // -1: success
        QTest::newRow("before the handle exists") << 0 << int(Kind::cancelled);
        QTest::newRow("while the engine runs") << 1 << int(Kind::cancelled);
        QTest::newRow("just as the run ends") << 2 << -1;
        QTest::newRow("after the run ended") << 3 << -1;
    }

    void cancelAtEveryMoment() {
        QFETCH(int, moment);
        QFETCH(int, expected);
        ScanTree tree;
        HookedEngine hooked;
        KelvaroEngine engine(hooked);
        LiveContext& live = *engine.live();
        const auto cancel = [&] { live.requestCancel(hooked); };
        if (moment == 0) hooked.beforePublish = cancel;
        if (moment == 1) hooked.beforeRun = cancel;
        if (moment == 2) hooked.afterRun = cancel;

        const RunResult r = engine.scanDuplicates(tree.options(), tree.store()).result();
        if (expected < 0) {
            QVERIFY(!r);
            QVERIFY(QFile::exists(tree.store()));
        } else {
            QCOMPARE(int(r->kind), expected);
            QCOMPARE(r->message(), QStringLiteral("Scan cancelled."));
            QVERIFY(!QFile::exists(tree.store()));
        }
        if (moment == 3) cancel();

        // Whatever happened, the next run is not cancelled by it.
        hooked.beforePublish = hooked.beforeRun = hooked.afterRun = nullptr;
        QVERIFY(!engine.scanDuplicates(tree.options(), tree.store()).result());
        QVERIFY(!live.cancelRequested);
    }

    // A folder protected before the results open, or while they are open
    // (the user's list changed in Settings, nothing else told), guards the
    // next delete of a copy in it, of files and of folders alike: the engine
    // refuses it and the copy stays.
    void protectedFolderGuardsTheNextDelete_data() {
        QTest::addColumn<bool>("beforeOpen");
        QTest::addColumn<bool>("folders");
        QTest::addColumn<QString>("message");
        for (const bool folders : {false, true}) {
            const QString kind = folders ? QStringLiteral("folder") : QStringLiteral("file");
            const QString message = folders ? QStringLiteral("is, or holds, a protected location")
                                            : QStringLiteral("is in a protected location");
            QTest::newRow(qPrintable(kind + QStringLiteral(", protected before the results open")))
                << true << folders << message;
            QTest::newRow(qPrintable(kind + QStringLiteral(", protected while they are open")))
                << false << folders << message;
        }
    }

    void protectedFolderGuardsTheNextDelete() {
        QFETCH(bool, beforeOpen);
        QFETCH(bool, folders);
        QFETCH(QString, message);
        ScanTree tree;
        LiveContext live;
        QVERIFY(!runDuplicateScan(realEngine(), live, tree.options(), tree.store()));
        orvia::UserDefaults& defaults = orvia::UserDefaults::standard();
        const QString guarded = folders ? tree.path(QStringLiteral("p")) : tree.path(QStringLiteral("a"));
        const QString victim = folders ? guarded : tree.path(QStringLiteral("a/x.bin"));
        const auto protect = [&] { defaults.setValue(QStringLiteral("protectedFolders"), QStringList{guarded}); };
        if (beforeOpen) protect();
        ScanResults results;
        results.open(tree.store(), {tree.root()}).waitForFinished();
        if (!beforeOpen) protect();
        const DeleteReport report =
            folders ? results.deleteFolders({{victim, {tree.path(QStringLiteral("q"))}, 3600}}, true).result()
                    : results.deleteFiles(std::nullopt, {victim}, true).result();
        defaults.remove(QStringLiteral("protectedFolders"));
        QCOMPARE(report.deleted, 0u);
        QCOMPARE(report.failed, (QList<QPair<QString, QString>>{{victim, message}}));
        QVERIFY(QFileInfo::exists(victim));
    }

    void progressAndStopWhileADeleteIsHeld() {
        ScanTree tree;
        LiveContext live;
        QVERIFY(!runDuplicateScan(realEngine(), live, tree.options(), tree.store()));
        TrashGate gate;
        ScanResults results;
        results.setCheckedTrashMove(heldCheckedRecycle, &gate);
        results.open(tree.store(), {tree.root()}).waitForFinished();
        const QString p = tree.path(QStringLiteral("p"));
        const QString q = tree.path(QStringLiteral("q"));
        const QString c = tree.path(QStringLiteral("c"));
        const QString d = tree.path(QStringLiteral("d"));

        QFuture<DeleteReport> deleting = results.deleteFolders({{p, {q}, 3600}, {c, {d}, 300}}, true, heldRecycle,
                                                               &gate);
        QFuture<ScanOverview> next = results.overview();
        QVERIFY(gate.entered.tryAcquire(1, 30000));

        // The executor is inside the delete: progress and Stop go round it.
        const DeleteProgress during = results.deleteState()->progress();
        QVERIFY(during.running);
        QCOMPARE(during.total, 2u);
        results.deleteState()->cancel();
        QVERIFY(!next.isFinished());
        gate.release.release();

        const DeleteReport report = deleting.result();
        // Stop lands before the next item: the first folder went, the second stays.
        QCOMPARE(report.deleted, 1u);
        QVERIFY(report.cancelled);
        QCOMPARE(gate.calls.load(), 1);
        QVERIFY(QFileInfo::exists(c + QStringLiteral("/y.txt")));
        QVERIFY(!QFileInfo::exists(p));
        QVERIFY(QFileInfo::exists(q + QStringLiteral("/one.dat")));
        QVERIFY(QFileInfo::exists(trash(QStringLiteral("files/p/one.dat"))));
        QCOMPARE(next.result().roots, QStringList{tree.root()});
        QVERIFY(!results.deleteState()->progress().running);
    }
};

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    BridgeEndToEndTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_bridge_endtoend.moc"
