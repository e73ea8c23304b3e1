// ScanResults against a fake engine: what each operation sends, how failures
// read, which Trash callback a delete gets, the serial order of operations,
// and delete progress and Stop while the executor is held inside a delete or
// another reader is held inside a progress read.
#include "backgroundcall.h"
#include "fakeresults.h"
#include "resultsfixture.h"
#include "scanresults.h"
#include "trashcallback.h"
#include "userdefaults.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <QTest>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentRun>

using namespace kelvaro::app;
using namespace kelvaro::app::test;

namespace {

// A delete report that each delete test registers as the fake's answer. Its "deleted":1 is read
// back as report.deleted == 1.
const QByteArray kReport = R"({"deleted":1,"freed_bytes":10,"skipped_changed":0,"failed_count":0,"failed":[],
    "cancelled":false,"needs_rescan":false})";

// It does nothing and returns 0, but has the trash_callback signature. Its address can then be
// told apart from recycleForEngine in a recorded call.
std::int32_t otherCallback(void*, const char* const*, std::int64_t, char*, std::int64_t) { return 0; }

}  // namespace

// m_dir lives as long as the test object, so the directory given to keepDefaultsIn lasts for every
// test. reopenIfPresent also creates its files there.
class BridgeScanResultsTest : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;

private slots:
    // Runs once before all tests and fails the run if keepDefaultsIn reports failure.
    void initTestCase() { QVERIFY(keepDefaultsIn(m_dir)); }

    // Runs before each test, so protected folders stored by one test never reach the next.
    void init() { orvia::UserDefaults::standard().remove(QStringLiteral("protectedFolders")); }

    // On a ScanResults that was never opened, every operation fails with the same text and sends
    // nothing to the engine. Delete progress stays at its default.
    void everythingNeedsOpenResults() {
        FakeResults e;
        ScanResults results(e);
        const QString none = QStringLiteral("No scan results are open.");
        QCOMPARE(failureOf([&] { results.overview().result(); }), none);
        QCOMPARE(failureOf([&] { results.groupPage(0, 100, GroupSort::savings, {}, {}, {}).result(); }), none);
        QCOMPARE(failureOf([&] { results.facets(FacetBy::name, {}, 100).result(); }), none);
        QCOMPARE(failureOf([&] { results.bulkPlan({}, {}, 20).result(); }), none);
        QCOMPARE(failureOf([&] { results.removedStatus().result(); }), none);
        // Operations without a value are awaited with waitForFinished, which rethrows just as
        // result() does.
        QCOMPARE(failureOf([&] { results.applyProtectedFolders({}).waitForFinished(); }), none);
        QCOMPARE(failureOf([&] { results.identicalSets({}).result(); }), none);
        QCOMPARE(failureOf([&] { results.identicalSetDetail(0).result(); }), none);
        QCOMPARE(failureOf([&] { results.overlaps({}).result(); }), none);
        QCOMPARE(failureOf([&] { results.deleteFiles({}, {QStringLiteral("/a")}, true).result(); }), none);
        QCOMPARE(failureOf([&] { results.deleteFolders({}, true).result(); }), none);
        QCOMPARE(failureOf([&] { results.exportTo(QStringLiteral("/tmp/x"), ExportFormat::csv).waitForFinished(); }),
                 none);
        QVERIFY(e.calls().isEmpty());
        QCOMPARE(results.deleteState()->progress(), DeleteProgress{});
    }

    void openSendsRootsAndProtectedFolders() {
        orvia::UserDefaults::standard().setValue(QStringLiteral("protectedFolders"),
                                                 QStringList{QStringLiteral("/p/ü")});
        FakeResults e;
        e.answers.insert(QStringLiteral("scan_overview"), kScanOverview);
        ScanResults results(e);
        // The returned roots come from the fake's overview answer ({"/a"}), not from the two roots
        // passed in.
        const ScanOverview o = results.open(QStringLiteral("/s/last.kvs"), {"/a", "/b"}).result();
        QCOMPARE(o.roots, QStringList{"/a"});
        const QList<FakeResults::Call> calls = e.calls();
        QCOMPARE(e.callNames(), (QStringList{"open_results", "set_protected", "scan_overview"}));
        // open_results receives the session path and the JSON roots, joined by "|". set_protected
        // receives the stored folders as JSON, non-ASCII included.
        QCOMPARE(calls[0].text, QByteArray(R"(/s/last.kvs|["/a","/b"])"));
        QCOMPARE(QString::fromUtf8(calls[1].text), QStringLiteral(R"(["/p/ü"])"));

        // Reopening reads the roots recorded beside the file.
        results.openSession(QStringLiteral("/s/last.kvs"), std::nullopt).waitForFinished();
        // Opening a session while one is open closes the old one first. The calls run close (3),
        // open with NULL roots (4), then the protected folders again (5).
        QCOMPARE(e.calls()[3].name, QStringLiteral("close_results"));
        QCOMPARE(e.calls()[4].text, QByteArray("/s/last.kvs|NULL"));
        QCOMPARE(QString::fromUtf8(e.calls()[5].text), QStringLiteral(R"(["/p/ü"])"));
    }

    // A failed open still closes the previous session and leaves nothing open. The engine's error
    // text is not used, since no handle exists to ask.
    void failedOpenLeavesNothingOpen() {
        FakeResults e;
        e.answers.insert(QStringLiteral("scan_overview"), kScanOverview);
        ScanResults results(e);
        results.open(QStringLiteral("/s/last.kvs"), {"/a"}).waitForFinished();
        e.failOpen = true;
        e.errorText = "ignored: there is no handle to ask";
        QCOMPARE(failureOf([&] { results.open(QStringLiteral("/s/gone.kvs"), {"/a"}).result(); }),
                 QStringLiteral("Scan results could not be opened."));
        QVERIFY(e.callNames().contains(QStringLiteral("close_results")));
        QCOMPARE(failureOf([&] { results.overview().result(); }), QStringLiteral("No scan results are open."));
    }

    // Refused protected folders are reported; the results stay open.
    void refusedProtectedFolders_data() {
        QTest::addColumn<QByteArray>("error");
        QTest::addColumn<QString>("expected");
        QTest::newRow("engine text") << QByteArray("protected location \"p\" is not an absolute path")
                                     << QStringLiteral("protected location \"p\" is not an absolute path");
        QTest::newRow("no text") << QByteArray() << QStringLiteral("Protected folders could not be applied.");
    }

    // set_protected answers -1, so openSession fails with the engine's text, or with the fixed
    // text when there is none. The session stays open: the overview still reports the fake's 3
    // scanned files.
    void refusedProtectedFolders() {
        QFETCH(QByteArray, error);
        QFETCH(QString, expected);
        FakeResults e;
        e.answers.insert(QStringLiteral("scan_overview"), kScanOverview);
        e.protectedStatus = -1;
        e.errorText = error;
        ScanResults results(e);
        QCOMPARE(failureOf([&] { results.openSession(QStringLiteral("/s"), std::nullopt).waitForFinished(); }),
                 expected);
        QCOMPARE(results.overview().result().filesScanned, 3u);
    }

    // An empty answer leaves group_rows unregistered, so the fake answers NULL and the error text
    // decides the message.
    void queryFailures_data() {
        QTest::addColumn<QByteArray>("answer");  // empty: NULL
        QTest::addColumn<QByteArray>("error");
        QTest::addColumn<QString>("expected");
        QTest::newRow("engine text") << QByteArray() << QByteArray("group query is not valid JSON")
                                     << QStringLiteral("group query is not valid JSON");
        QTest::newRow("no text") << QByteArray() << QByteArray() << QStringLiteral("The scanner failed.");
        // Decode failures carry a "decoding: " prefix and name the missing key, or the path to the
        // bad value such as rows[0].hash.
        QTest::newRow("missing key") << QByteArray(R"({"rows":[],"total":0})") << QByteArray()
                                     << QStringLiteral("decoding: No value for the key \"offset\".");
        QTest::newRow("bad row") << QByteArray(R"({"rows":[{"hash":1}],"total":1,"offset":0})") << QByteArray()
                                 << QStringLiteral("decoding: The value at \"rows[0].hash\" is not a string.");
    }

    void queryFailures() {
        QFETCH(QByteArray, answer);
        QFETCH(QByteArray, error);
        QFETCH(QString, expected);
        FakeResults e;
        if (!answer.isEmpty()) e.answers.insert(QStringLiteral("group_rows"), answer);
        e.errorText = error;
        ScanResults results(e);
        results.openSession(QStringLiteral("/s"), std::nullopt).waitForFinished();
        QCOMPARE(failureOf([&] { results.groupPage(0, 100, GroupSort::size, {}, {}, {}).result(); }), expected);
    }

    // The sent text must equal encodeQuery of the same offset, limit, sort and filters. The row
    // arrives with three files but two mtimes, and the converted row holds two files;
    // deleteIndices then gives {0, 1} from the targets.
    void groupPageSendsTheQueryAndConvertsRows() {
        FakeResults e;
        e.answers.insert(QStringLiteral("group_rows"), R"({"rows":[{"hash":"ab","count":3,"size":5,"savings":10,
            "files":["/a","/b","/c"],"mtimes":[1,2],"keeper":null,"locked":[false,false,false],
            "targets":[true,true,true],"bulk":false,"later":1}],"total":9,"offset":100})");
        ScanResults results(e);
        results.openSession(QStringLiteral("/s"), std::nullopt).waitForFinished();
        GroupFilters bulk;
        bulk.ext = QStringLiteral("jpg");
        const Page<GroupRow> page = results.groupPage(100, 100, GroupSort::count, {}, bulk, {}).result();
        QCOMPARE(e.calls().last().text.toStdString(),
                 encodeQuery(GroupPageQuery{100, 100, GroupSort::count, {}, bulk, {}}).toStdString());
        QCOMPARE(page.total, 9);
        QCOMPARE(page.offset, 100);
        QCOMPARE(page.rows.size(), 1);
        QCOMPARE(page.rows[0].files.size(), 2);
        QCOMPARE(page.rows[0].deleteIndices(), (QList<int>{0, 1}));
    }

    // A missing file returns false with no engine call. A present file is opened with NULL roots,
    // and asking again while open sends no second open_results.
    void reopenIfPresent() {
        FakeResults e;
        e.answers.insert(QStringLiteral("scan_overview"), kScanOverview);
        ScanResults results(e);
        QVERIFY(!results.reopenIfPresent(m_dir.filePath(QStringLiteral("missing.kvs"))).result());
        QVERIFY(e.calls().isEmpty());

        const QString present = m_dir.filePath(QStringLiteral("present.kvs"));
        QFile f(present);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.close();
        QVERIFY(results.reopenIfPresent(present).result());
        // The expected path bytes come from QFile::encodeName, the same bytes the file system
        // uses.
        QCOMPARE(e.calls()[0].text, QFile::encodeName(present) + "|NULL");
        QVERIFY(results.reopenIfPresent(present).result());  // already open: not opened again
        QCOMPARE(e.callNames().count(QStringLiteral("open_results")), 1);

        // Without an overview answer the call fails, and the failure reads as false instead of
        // reaching the caller as an exception.
        e.answers.remove(QStringLiteral("scan_overview"));
        QVERIFY(!results.reopenIfPresent(present).result());  // a failure is absent, never thrown
    }

    // The callback and context each delete hands the engine.
    void deleteCallbacks_data() {
        QTest::addColumn<bool>("files");
        QTest::addColumn<bool>("toTrash");
        QTest::addColumn<bool>("givenCallback");
        QTest::addColumn<int>("expected");  // 0 none, 1 recycleForEngine, 2 the given one
        QTest::newRow("folders, permanent") << false << false << true << 0;
        QTest::newRow("folders, Trash, none given") << false << true << false << 1;
        QTest::newRow("folders, Trash, given") << false << true << true << 2;
        QTest::newRow("files, permanent") << true << false << false << 0;
        QTest::newRow("files, Trash") << true << true << false << 1;
    }

    // Permanent deletes pass no callback. A Trash delete passes recycleForEngine unless a callback
    // was given, and deleteFiles here takes no callback argument. Only folder deletes pass the
    // test's context address.
    void deleteCallbacks() {
        QFETCH(bool, files);
        QFETCH(bool, toTrash);
        QFETCH(bool, givenCallback);
        QFETCH(int, expected);
        FakeResults e;
        e.answers.insert(files ? QStringLiteral("delete_selection") : QStringLiteral("delete_folders"), kReport);
        ScanResults results(e);
        results.openSession(QStringLiteral("/s"), std::nullopt).waitForFinished();
        int context = 0;
        const DeleteReport report = files
                                        ? results.deleteFiles(std::nullopt, {QStringLiteral("/a/x")}, toTrash).result()
                                        : results
                                              .deleteFolders({{QStringLiteral("/p"), {QStringLiteral("/q")}, 4}},
                                                             toTrash, givenCallback ? otherCallback : nullptr, &context)
                                              .result();
        QCOMPARE(report.deleted, 1u);
        const FakeResults::Call call = e.calls().last();
        QCOMPARE(call.toTrash, toTrash ? 1 : 0);
        // This maps the row's code to the callback the recorded call must hold.
        const trash_callback wanted = expected == 0 ? nullptr : expected == 1 ? recycleForEngine : otherCallback;
        QVERIFY(call.callback == wanted);
        QVERIFY(call.context == (files ? nullptr : &context));
        // A file delete sends the paths under "extra". A folder delete sends a list of path,
        // keepers and bytes.
        QCOMPARE(call.text, files ? QByteArray(R"({"extra":["/a/x"]})")
                                  : QByteArray(R"([{"path":"/p","keepers":["/q"],"bytes":4}])"));
        // The engine's delete runs at background priority.
        QVERIFY(call.nice >= std::max(currentThreadNice(), kBackgroundNice));
    }

    // The export text is "format|path". Status -1 gives the engine's error text when there is
    // some, and the fixed export message when there is none.
    void exportFormats() {
        FakeResults e;
        ScanResults results(e);
        results.openSession(QStringLiteral("/s"), std::nullopt).waitForFinished();
        results.exportTo(QStringLiteral("/out/r.html"), ExportFormat::html).waitForFinished();
        QCOMPARE(e.calls().last().text, QByteArray("html|/out/r.html"));
        e.exportStatus = -1;
        QCOMPARE(
            failureOf([&] { results.exportTo(QStringLiteral("/out/r.csv"), ExportFormat::csv).waitForFinished(); }),
            QStringLiteral("Could not export the results."));
        e.errorText = "cannot write /out/r.csv";
        QCOMPARE(
            failureOf([&] { results.exportTo(QStringLiteral("/out/r.csv"), ExportFormat::csv).waitForFinished(); }),
            QStringLiteral("cannot write /out/r.csv"));
    }

    // While the executor is held inside a delete (of files or of folders),
    // the poller and Stop still reach the handle, and the next operation
    // waits its turn.
    void progressAndStopDuringADelete_data() {
        QTest::addColumn<bool>("files");
        QTest::newRow("files") << true;
        QTest::newRow("folders") << false;
    }

    // hold() blocks the fake inside the delete call. removedStatus is asked right after, so it
    // must queue behind the delete on the serial executor.
    void progressAndStopDuringADelete() {
        QFETCH(bool, files);
        const QString call = files ? QStringLiteral("delete_selection") : QStringLiteral("delete_folders");
        FakeResults e;
        e.answers.insert(call, kReport);
        e.answers.insert(QStringLiteral("removed_status"), R"({"count":1,"needs_rescan":false})");
        e.progressRecord = {1, 3, 7};
        ScanResults results(e);
        results.openSession(QStringLiteral("/s"), std::nullopt).waitForFinished();
        const auto gate = e.hold(call);
        QFuture<DeleteReport> deleting = files ? results.deleteFiles(std::nullopt, {QStringLiteral("/a")}, true)
                                               : results.deleteFolders(
                                                     {{QStringLiteral("/p"), {QStringLiteral("/q")}, 4}}, true);
        QFuture<RemovedStatus> next = results.removedStatus();
        QVERIFY(gate->entered.tryAcquire(1, 10000));
        // The held progress record {1, 3, 7} reads as running, 3 and 7.
        QCOMPARE(results.deleteState()->progress(), (DeleteProgress{true, 3, 7}));
        results.deleteState()->cancel();
        QCOMPARE(e.cancels(), 1);
        // The next operation cannot start while the delete holds the executor.
        QVERIFY(!next.isFinished());
        gate->release.release();
        QCOMPARE(next.result().count, 1);
        QCOMPARE(deleting.result().deleted, 1u);
        // The protected folders of the moment go first.
        QCOMPARE(e.callNames().mid(2), (QStringList{"set_protected", call, "removed_status"}));
        // Only the delete ran at background priority: the executor's next
        // operation runs at the program's own.
        QVERIFY(e.calls().at(3).nice >= kBackgroundNice);
        // The priority is restored after the delete, so the next operation runs at the thread's
        // own nice value.
        QCOMPARE(e.calls().at(4).nice, currentThreadNice());
    }

    // A background call rethrows what its body threw, and leaves the
    // calling thread's priority as it was.
    void backgroundCallRethrows() {
        // runInBackground runs its body at no less than kBackgroundNice and rethrows the body's
        // failure. The caller's nice value is the same afterwards.
        const int before = currentThreadNice();
        int inside = before;
        QCOMPARE(failureOf([&] {
                     runInBackground([&] {
                         inside = currentThreadNice();
                         throw ScanResults::Failure::core(QStringLiteral("stopped"));
                     });
                 }),
                 QStringLiteral("stopped"));
        QVERIFY(inside >= std::max(before, kBackgroundNice));
        QCOMPARE(currentThreadNice(), before);
    }

    // A progress read held inside the engine holds up no other reader and
    // no Stop (the GUI thread's poll never waits on another thread), and
    // the results are not closed under it: close_results comes after the
    // held read has returned.
    void progressReadsNeverWaitAndCloseWaitsForThem() {
        // holdProgress blocks the fake's progress read. The held reader runs on its own pool,
        // while the test thread reads progress, cancels and asks for close.
        FakeResults e;
        e.progressRecord = {1, 2, 5};
        ScanResults results(e);
        results.openSession(QStringLiteral("/s"), std::nullopt).waitForFinished();
        const auto gate = e.holdProgress();
        QThreadPool other;
        QFuture<DeleteProgress> held = QtConcurrent::run(&other, [&] { return results.deleteState()->progress(); });
        QVERIFY(gate->entered.tryAcquire(1, 10000));
        QCOMPARE(results.deleteState()->progress(), (DeleteProgress{true, 2, 5}));
        results.deleteState()->cancel();
        QCOMPARE(e.cancels(), 1);
        // Close is requested while the held read is still inside the engine, so it must wait for
        // that read to return.
        QFuture<void> closing = results.close();
        gate->release.release();
        QCOMPARE(held.result(), (DeleteProgress{true, 2, 5}));
        closing.waitForFinished();
        // Only the held read appears as delete_progress. The test thread's read and cancel add no
        // call name here, and close_results comes after the held read.
        QCOMPARE(e.callNames().mid(2), (QStringList{"delete_progress", "close_results"}));
        QCOMPARE(results.deleteState()->progress(), DeleteProgress{});
    }

    // Two results objects over one fake: held answers come back in the order
    // the test releases them, not the order asked.
    void heldAnswersReleaseInAnyOrder() {
        // Two ScanResults objects share one fake. Each holds its own session, so their operations
        // are not ordered against each other.
        FakeResults e;
        e.answers.insert(QStringLiteral("scan_overview"), kScanOverview);
        e.answers.insert(QStringLiteral("removed_status"), R"({"count":2,"needs_rescan":true})");
        ScanResults first(e);
        ScanResults second(e);
        first.openSession(QStringLiteral("/s1"), std::nullopt).waitForFinished();
        second.openSession(QStringLiteral("/s2"), std::nullopt).waitForFinished();
        const auto overviewGate = e.hold(QStringLiteral("scan_overview"));
        const auto removedGate = e.hold(QStringLiteral("removed_status"));
        QFuture<ScanOverview> a = first.overview();
        QFuture<RemovedStatus> b = second.removedStatus();
        QVERIFY(overviewGate->entered.tryAcquire(1, 10000));
        QVERIFY(removedGate->entered.tryAcquire(1, 10000));
        // Releasing removed_status first lets b finish while a is still held.
        removedGate->release.release();
        QCOMPARE(b.result(), (RemovedStatus{2, true}));
        QVERIFY(!a.isFinished());
        overviewGate->release.release();
        QCOMPARE(a.result().duplicateGroups, 1u);
    }

    // After close, progress reads at its default, a cancel no longer reaches the fake, and queries
    // fail because nothing is open.
    void closeTakesTheHandleOutOfReach() {
        FakeResults e;
        e.progressRecord = {1, 1, 1};
        ScanResults results(e);
        results.openSession(QStringLiteral("/s"), std::nullopt).waitForFinished();
        // A progress record starting with 1 reads as a running delete while the session is open.
        QVERIFY(results.deleteState()->progress().running);
        results.close().waitForFinished();
        QCOMPARE(results.deleteState()->progress(), DeleteProgress{});
        results.deleteState()->cancel();
        QCOMPARE(e.cancels(), 0);
        QCOMPARE(failureOf([&] { results.overview().result(); }), QStringLiteral("No scan results are open."));
    }
};

// The application object exists before qExec, so the tests' futures and waits have an event loop
// to work with.
int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    BridgeScanResultsTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_bridge_scanresults.moc"
