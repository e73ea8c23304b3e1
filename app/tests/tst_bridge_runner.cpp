// The engine runner against a fake engine: setter order, error mapping,
// progress snapshots and cancel at every moment of a run.
#include "awaiting.h"
#include "continuelater.h"
#include "enginerunner.h"
#include "fakeengine.h"
#include "jsoncodec.h"
#include "pathkey.h"
#include "resultssession.h"

#include <QCoreApplication>
#include <QSemaphore>
#include <QTest>

#include <atomic>
#include <memory>
#include <functional>
#include <stdexcept>
#include <type_traits>

using namespace kelvaro::app;
using Kind = KelvaroError::Kind;
using kelvaro::app::test::FakeEngine;

namespace {

ScanOptions fullOptions() {
    ScanOptions o;
    o.paths = {QStringLiteral("/a"), QStringLiteral("/b")};
    o.minSize = 5;
    o.maxSize = 900;
    o.includeHidden = false;
    o.followSymlinks = true;
    o.threads = 3;
    o.useSHA256 = true;
    o.ignoreBuildOutput = true;
    o.skipCredentials = true;
    o.analyzeDirs = true;
    o.excludeNames = {QStringLiteral("node_modules")};
    o.excludePaths = {QStringLiteral("/a/tmp")};
    return o;
}

// The failure a row of the waiting table ends its work with.
std::exception_ptr failureOf(const QString& kind) {
    if (kind == QLatin1String("results"))
        return std::make_exception_ptr(ResultsFailure::core(QStringLiteral("index table out of bounds")));
    if (kind == QLatin1String("no results")) return std::make_exception_ptr(ResultsFailure::noResults());
    if (kind == QLatin1String("decode"))
        return std::make_exception_ptr(DecodeError(QStringLiteral("missing \"total\"")));
    if (kind == QLatin1String("standard")) return std::make_exception_ptr(std::runtime_error("disk gone"));
    return std::make_exception_ptr(42);
}

// Ends `work` as a row of the waiting table says.
template <class T>
void end(QFutureInterface<T>& work, const QString& ending, const QString& failure) {
    if (ending == QLatin1String("failure")) {
        work.reportException(failureOf(failure));
    } else if (ending == QLatin1String("cancelled")) {
        work.reportCanceled();
    } else {
        if constexpr (!std::is_void_v<T>) work.reportResult(7);
    }
    work.reportFinished();
}

}  // namespace

class BridgeRunnerTest : public QObject {
    Q_OBJECT

private slots:
    // The expected call list fixes the setter order: handle creation, mode, size limits, flags,
    // thread count, exclusions, roots, the run with the session path, then free. runDuplicateScan
    // returns an empty RunResult on success, so the negated check means no error.
    void duplicateSettingsInOrder() {
        FakeEngine e;
        LiveContext live;
        // The same false includeHidden field is sent as "hidden 1" here, but as "hidden 0" by the
        // disk-space run below. The expected lists record exactly what the engine receives.
        QVERIFY(!runDuplicateScan(e, live, fullOptions(), QStringLiteral("/s/last.kvs")));
        QCOMPARE(e.calls, (QStringList{"new", "mode 0", "min 5", "max 900", "hidden 1", "dirs 1", "links 1",
                                       "threads 3", "sha 1", "build 1", "creds 1", "xname node_modules", "xpath /a/tmp",
                                       "root /a", "root /b", "run /s/last.kvs", "free"}));
        // After the run the handle is no longer published, so a later snapshot or cancel finds
        // nothing to reach.
        QVERIFY(live.ctx == nullptr);
    }

    // A default ScanOptions with one root: "max" and "threads" never appear in the calls, while
    // "min 0" still does. A zero maximum and a zero thread count are therefore left to the
    // engine's own defaults, and empty exclusion lists send no "xname" or "xpath".
    void zeroLimitsAreLeftToTheEngine() {
        FakeEngine e;
        LiveContext live;
        ScanOptions o;
        o.paths = {QStringLiteral("/a")};
        QVERIFY(!runDuplicateScan(e, live, o, QStringLiteral("/s")));
        QCOMPARE(e.calls, (QStringList{"new", "mode 0", "min 0", "hidden 0", "dirs 0", "links 0", "sha 0", "build 0",
                                       "creds 0", "root /a", "run /s", "free"}));
    }

    // A disk-space run (mode 2) sends only the hidden flag, threads, credentials, exclusions and
    // roots. The size limits and the dirs, links, sha and build flags set by fullOptions are not
    // sent at all.
    void diskSpaceSettingsInOrder() {
        FakeEngine e;
        LiveContext live;
        QVERIFY(!runDiskSpaceScan(e, live, fullOptions(), QStringLiteral("/s/space.kvs")));
        QCOMPARE(e.calls, (QStringList{"new", "mode 2", "hidden 0", "threads 3", "creds 1", "xname node_modules",
                                       "xpath /a/tmp", "root /a", "root /b", "run /s/space.kvs", "free"}));
    }

    // Each row names the value the fake refuses and the error kind expected. A refused exclusion
    // name or path gives invalidExclude; a refused root ("/b", the second of fullOptions' roots)
    // gives invalidPath.
    void refusedRulesStopBeforeTheRun_data() {
        QTest::addColumn<QString>("refuse");
        QTest::addColumn<int>("kind");
        QTest::newRow("name") << "node_modules" << int(Kind::invalidExclude);
        QTest::newRow("path") << "/a/tmp" << int(Kind::invalidExclude);
        QTest::newRow("root") << "/b" << int(Kind::invalidPath);
    }

    // After a refused setter the run is never started and the handle is still freed last. The
    // refused value comes back as the error's payload, and a cancel pressed earlier is cleared.
    void refusedRulesStopBeforeTheRun() {
        QFETCH(QString, refuse);
        QFETCH(int, kind);
        FakeEngine e;
        e.refuse = refuse;
        LiveContext live;
        live.cancelRequested = true;  // pressed before the run failed
        const RunResult r = runDuplicateScan(e, live, fullOptions(), QStringLiteral("/s"));
        QVERIFY(r);
        QCOMPARE(int(r->kind), kind);
        QCOMPARE(r->payload, refuse);
        // The calls are joined with commas so one search covers every entry; "run " with its space
        // matches only the run call.
        QVERIFY(!e.calls.join(u',').contains(QStringLiteral("run ")));
        QCOMPARE(e.calls.last(), QStringLiteral("free"));
        // Every error leaves nothing published and no cancel behind.
        QVERIFY(live.ctx == nullptr);
        QVERIFY(!live.cancelRequested);
    }

    // When handle creation fails, "new" is the only call recorded: with no handle there is nothing
    // to free. A pending cancel is cleared by both runDuplicateScan and runCompare on this path.
    void noHandleIsInitFailed() {
        FakeEngine e;
        e.failNew = true;
        LiveContext live;
        live.cancelRequested = true;
        // The RunResult is dereferenced without a check, since a failed handle must produce an
        // error value.
        QCOMPARE(runDuplicateScan(e, live, fullOptions(), QStringLiteral("/s"))->kind, Kind::initFailed);
        QCOMPARE(e.calls, QStringList{"new"});
        QVERIFY(!live.cancelRequested);
        // The flag is raised again so that the compare path's own clearing is checked on its own.
        live.cancelRequested = true;
        QCOMPARE(
            std::get<KelvaroError>(runCompare(e, live, QStringLiteral("/x"), QStringLiteral("/y"), false, false)).kind,
            Kind::initFailed);
        QVERIFY(!live.cancelRequested);
    }

    // A refused compare root ends with a message naming that root. No report is requested, and the
    // handle is freed.
    void refusedCompareRootStopsBeforeTheRun() {
        FakeEngine e;
        e.refuse = QStringLiteral("/y");
        LiveContext live;
        live.cancelRequested = true;
        const KelvaroError error = std::get<KelvaroError>(
            runCompare(e, live, QStringLiteral("/x"), QStringLiteral("/y"), false, false));
        QCOMPARE(error.message(), QStringLiteral("Could not add /y to the scan."));
        QCOMPARE(e.calls.last(), QStringLiteral("free"));
        QVERIFY(!e.calls.contains(QStringLiteral("report")));
        QVERIFY(!live.cancelRequested);
    }

    // Maps the fake's run status to an error kind: 0 is success, 1 scanFailed, 2 cancelled, 3
    // unsupported, 4 resultsBusy. The last row shows that status 1 reads as cancelled once the
    // cancel flag was raised during the run.
    void statusMapping_data() {
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("cancelDuringRun");
        QTest::addColumn<int>("expected");  // -1: success
        QTest::newRow("ok") << 0 << false << -1;
        QTest::newRow("cancelled") << 2 << false << int(Kind::cancelled);
        QTest::newRow("unsupported") << 3 << false << int(Kind::unsupported);
        QTest::newRow("results being written") << 4 << false << int(Kind::resultsBusy);
        QTest::newRow("failed") << 1 << false << int(Kind::scanFailed);
        QTest::newRow("failed after a cancel") << 1 << true << int(Kind::cancelled);
    }

    // For each status the run ends with cancelRequested cleared, whether or not the row raised it
    // during the run.
    void statusMapping() {
        QFETCH(int, status);
        QFETCH(bool, cancelDuringRun);
        QFETCH(int, expected);
        FakeEngine e;
        e.status = status;
        LiveContext live;
        // A cancel that lands just as the engine returns its own failure.
        if (cancelDuringRun)
            e.duringRun = [&] {
                // The flag is written under live.lock, the same lock that guards the rest of
                // LiveContext.
                QMutexLocker l(&live.lock);
                live.cancelRequested = true;
            };
        const RunResult r = runDuplicateScan(e, live, fullOptions(), QStringLiteral("/s"));
        // An empty RunResult is success; otherwise its kind is compared with the row's expected
        // kind.
        if (expected < 0) QVERIFY(!r);
        else QCOMPARE(int(r->kind), expected);
        QVERIFY(!live.cancelRequested);
    }

    // The cancel is requested from inside addRoot, while live.ctx is still empty. The fake still
    // records a cancel and the run ends cancelled, so a request made before the handle exists is
    // kept and applied once the handle is published.
    void cancelBeforeTheHandleIsPublished() {
        FakeEngine e;
        LiveContext live;
        e.onAddRoot = [&] { live.requestCancel(e); };  // no handle in ctx yet
        const RunResult r = runDuplicateScan(e, live, fullOptions(), QStringLiteral("/s"));
        QVERIFY(e.cancelled);
        QCOMPARE(r->kind, Kind::cancelled);
    }

    // A cancel pressed after a run ended (its result not yet delivered) must
    // not stop the next run; one pressed once the next run is under way,
    // before its handle exists, must.
    void lateCancelDoesNotStopTheNextRun() {
        FakeEngine e;
        // KelvaroEngine runs each scan on another thread and hands back a QFuture. result() blocks
        // until that run has ended.
        KelvaroEngine engine(e);
        QVERIFY(!engine.scanDuplicates(fullOptions(), QStringLiteral("/s")).result());
        // This cancel comes between runs, so there is no handle to reach. The following run ends
        // without the fake ever seeing a cancel.
        engine.live()->requestCancel(e);  // after the run ended
        QVERIFY(!e.cancelled);
        QVERIFY(!engine.scanDuplicates(fullOptions(), QStringLiteral("/s")).result());
        QVERIFY(!e.cancelled);

        // The run is held before its handle is published.
        QSemaphore entered;
        QSemaphore release;
        // onAddRoot blocks the worker on every addRoot call and releases one entered permit each
        // time.
        e.onAddRoot = [&] {
            entered.release();
            release.acquire();
        };
        QFuture<RunResult> run = engine.scanDuplicates(fullOptions(), QStringLiteral("/s"));
        // This waits up to ten seconds for the worker to reach its first root, so a stuck worker
        // fails the test instead of hanging it.
        QVERIFY(entered.tryAcquire(1, 10000));
        engine.live()->requestCancel(e);
        QVERIFY(!e.cancelled);  // no handle to reach yet
        // Two permits are needed because fullOptions has two roots, "/a" and "/b", and onAddRoot
        // blocks once for each. With only one, the second addRoot would stay stuck.
        release.release(2);
        QCOMPARE(run.result()->kind, Kind::cancelled);
        // The remembered cancel reaches the handle once it is published, and the run ends
        // cancelled.
        QVERIFY(e.cancelled);
    }

    // The fake's progress record is filled in before the run. duringRun then holds the worker
    // inside the run, so snapshots are taken while the handle is published.
    void cancelAndProgressWhileRunning() {
        FakeEngine e;
        e.record.phase = 4;
        e.record.files_found = 10;
        e.record.unreadable = 3;
        e.record.bytes_done = 50;
        e.record.bytes_total = 100;
        e.path = QByteArray("/a/file-\xff.txt");
        e.tail = true;
        QSemaphore started;
        QSemaphore release;
        e.duringRun = [&] {
            started.release();
            release.acquire();
        };
        KelvaroEngine engine(e);
        // Before any run there is no published handle, so the snapshot is empty.
        QVERIFY(!engine.live()->snapshot(e));
        QFuture<RunResult> run = engine.scanDuplicates(fullOptions(), QStringLiteral("/s"));
        QVERIFY(started.tryAcquire(1, 10000));
        const std::optional<ScanProgress> p = engine.live()->snapshot(e);
        QVERIFY(p);
        // Phase 4 reads as fullHashing. files_found and unreadable are copied as they are.
        QCOMPARE(p->phase, ScanProgress::Phase::fullHashing);
        QCOMPARE(p->filesFound, 10u);
        QCOMPARE(p->unreadable, 3u);
        // fraction() is bytes_done over bytes_total: 50 / 100 = 0.5.
        QCOMPARE(*p->fraction(), 0.5);
        // The expected value is pathKey of the same raw bytes, including a byte that is not text.
        // The fake's tail flag comes back as pathIsTail.
        QCOMPARE(*p->currentPath, pathKey(QByteArray("/a/file-\xff.txt")));
        QVERIFY(p->pathIsTail);
        // A tail cut inside a character drops the cut's leading bytes, up
        // to three; a whole path keeps them, they are its name's.
        e.path = QByteArray("\x82\xac/x-\xff");
        // Here the two bytes before "/" are dropped, leaving "/x-\xff".
        QCOMPARE(*engine.live()->snapshot(e)->currentPath, pathKey(QByteArray("/x-\xff")));
        e.path = QByteArray("\x80\x80\x80\x80x");
        // Four cut bytes lose only three, the limit, so one remains before "x".
        QCOMPARE(*engine.live()->snapshot(e)->currentPath, pathKey(QByteArray("\x80x")));
        e.tail = false;
        // With tail off, the same bytes are kept whole.
        QCOMPARE(*engine.live()->snapshot(e)->currentPath, pathKey(QByteArray("\x80\x80\x80\x80x")));
        // While the handle is published, requestCancel reaches it at once, even though the worker
        // is blocked.
        engine.live()->requestCancel(e);
        QVERIFY(e.cancelled);
        release.release();
        run.waitForFinished();
        QCOMPARE(run.result()->kind, Kind::cancelled);
        // Once the run has ended the handle is unpublished again, and the snapshot is empty.
        QVERIFY(!engine.live()->snapshot(e));
    }

    // live.ctx is set straight to the fake's handle, so a snapshot can be read without a run.
    // Phase 9 has no mapping and reads as idle, and with no path set there is no currentPath. ctx
    // is cleared again at the end.
    void unknownPhaseReadsAsIdle() {
        FakeEngine e;
        LiveContext live;
        e.record.phase = 9;
        live.ctx = e.handle;
        const auto p = live.snapshot(e);
        QCOMPARE(p->phase, ScanProgress::Phase::idle);
        QVERIFY(!p->currentPath);
        live.ctx = nullptr;
    }

    // The report's JSON decodes into CompareResult, and the non-ASCII path in only_in_a survives.
    // The two booleans passed as (true, false) appear as "hidden 1" and "links 0", after "mode 1"
    // and "min 0".
    void compare() {
        FakeEngine e;
        LiveContext live;
        e.report = R"({"folder_a": "/x", "folder_b": "/y", "is_identical": false, "version": 2,
            "summary": {"identical_count": 1, "only_in_a_count": 1, "only_in_b_count": 0, "modified_count": 0},
            "identical": ["same.txt"], "only_in_a": ["sub/Ünï cöde.txt"], "only_in_b": [], "modified": []})";
        const CompareOutcome ok = runCompare(e, live, QStringLiteral("/x"), QStringLiteral("/y"), true, false);
        const CompareResult& r = std::get<CompareResult>(ok);
        QCOMPARE(r.folderA, QStringLiteral("/x"));
        QVERIFY(!r.isIdentical);
        QCOMPARE(r.summary.onlyInACount, 1);
        QCOMPARE(r.onlyInA, QStringList{QStringLiteral("sub/Ünï cöde.txt")});
        QCOMPARE(e.calls, (QStringList{"new", "mode 1", "min 0", "hidden 1", "links 0", "root /x", "root /y", "report",
                                       "free"}));
        // A null report maps to scanFailed rather than a decoding error.
        e.report = nullptr;
        QCOMPARE(std::get<KelvaroError>(runCompare(e, live, "/x", "/y", false, false)).kind, Kind::scanFailed);
    }

    // Every key of the report and of its summary is required; a failed
    // decode delivers nothing but the decoder's text.
    void compareDecodingFailures_data() {
        QTest::addColumn<QByteArray>("report");
        // The valid summary and lists are shared fragments, so each row below breaks exactly one
        // thing.
        const QByteArray summary =
            R"("summary": {"identical_count": 0, "only_in_a_count": 0, "only_in_b_count": 0, "modified_count": 0})";
        const QByteArray lists = R"("identical": [], "only_in_a": [], "only_in_b": [], "modified": [])";
        QTest::newRow("malformed") << QByteArray("{broken");
        QTest::newRow("no summary") << QByteArray(R"({"folder_a": "/x", "folder_b": "/y", "is_identical": true, )") +
                                           lists + "}";
        QTest::newRow("summary without modified_count")
            << QByteArray(R"({"folder_a": "/x", "folder_b": "/y", "is_identical": true, "summary": )"
                          R"({"identical_count": 0, "only_in_a_count": 0, "only_in_b_count": 0}, )") +
                   lists + "}";
        // A null where a folder string is required must fail, not read as empty.
        QTest::newRow("null folder") << QByteArray(R"({"folder_a": null, "folder_b": "/y", "is_identical": true, )") +
                                            summary + ", " + lists + "}";
        // A count of 0.5 is rejected: the counts must be whole numbers.
        QTest::newRow("fractional count")
            << QByteArray(
                   R"({"folder_a": "/x", "folder_b": "/y", "is_identical": true, "summary": )"
                   R"({"identical_count": 0.5, "only_in_a_count": 0, "only_in_b_count": 0, "modified_count": 0}, )") +
                   lists + "}";
        // A number inside one of the string lists fails the decode.
        QTest::newRow("number in a list")
            << QByteArray(R"({"folder_a": "/x", "folder_b": "/y", "is_identical": true, )") + summary +
                   R"(, "identical": [1], "only_in_a": [], "only_in_b": [], "modified": []})";
    }

    // Every bad report gives decodingFailed, with the fixed prefix and a non-empty payload holding
    // the decoder's text. The handle is still freed last.
    void compareDecodingFailures() {
        QFETCH(QByteArray, report);
        FakeEngine e;
        LiveContext live;
        // e.report points into the row's QByteArray, which stays alive for the whole test body.
        e.report = report.constData();
        const CompareOutcome bad = runCompare(e, live, QStringLiteral("/x"), QStringLiteral("/y"), false, false);
        const KelvaroError error = std::get<KelvaroError>(bad);
        QCOMPARE(error.kind, Kind::decodingFailed);
        QVERIFY(error.message().startsWith(QStringLiteral("Could not read the scan result: ")));
        QVERIFY(!error.payload.isEmpty());
        QCOMPARE(e.calls.last(), QStringLiteral("free"));
    }

    // A cancel requested from inside the run yields only the error "Scan cancelled." and no
    // CompareResult.
    void compareCancelledGivesNoAnswer() {
        FakeEngine e;
        LiveContext live;
        e.duringRun = [&] { live.requestCancel(e); };
        const CompareOutcome r = runCompare(e, live, QStringLiteral("/x"), QStringLiteral("/y"), false, false);
        QCOMPARE(std::get<KelvaroError>(r).message(), QStringLiteral("Scan cancelled."));
    }

    // With no list set, the fake answers with two names. A JSON list of non-strings, or text that
    // is not JSON at all, gives an empty list instead of throwing.
    void credentialList() {
        FakeEngine e;
        QCOMPARE(credentialNames(e), (QStringList{"id_rsa", ".ssh"}));
        e.protectedNames = "[1, 2]";
        QCOMPARE(credentialNames(e), QStringList());
        e.protectedNames = "not json";
        QCOMPARE(credentialNames(e), QStringList());
        QVERIFY(!credentialNames().isEmpty());  // the real engine's list
    }

    // A continuation attached in the instant a worker has marked its future
    // finished but not yet run what waits on it runs once, after the call
    // that attached it. Qt 6.4's own continuation ran a second time there,
    // with its state moved out: the program crashed or freed memory twice.
    void continuationAttachedWhileTheWorkerFinishes() {
        // markFinished calls only the base class's reportFinished, and runWaiting calls
        // runContinuation. The test can therefore split finishing the work from running what waits
        // on it.
        struct Finishing : QFutureInterface<int> {
            void markFinished() { QFutureInterfaceBase::reportFinished(); }
            void runWaiting() { runContinuation(); }
        };
        Finishing work;
        work.reportStarted();
        work.reportResult(7);
        // The work is now finished, but no continuation has run yet.
        work.markFinished();
        QObject context;
        QList<int> seen;
        const QFuture<void> after = continueLater(work.future(), &context,
                                                  [&seen](QFuture<int> done) { seen << done.result(); });
        QVERIFY(seen.isEmpty());  // never inside the call that attaches it
        // This runs what waits on the work, the step a worker would take right after finishing.
        work.runWaiting();
        QTRY_VERIFY(after.isFinished());
        // After one more event pass, seen must hold exactly the single value 7.
        QCoreApplication::processEvents();
        QCOMPARE(seen, QList<int>{7});
        QVERIFY(!after.isCanceled());
    }

    // Cancelled without a failure, the handler is not run and the returned
    // future ends cancelled; a failure reaches the handler.
    void continuationOfCancelledAndFailedWork() {
        // The three cases share one context object and one run counter.
        QObject context;
        int runs = 0;
        QFutureInterface<int> cancelled;
        cancelled.reportStarted();
        // Cancelled with no exception stored, so the handler must be skipped.
        cancelled.reportCanceled();
        cancelled.reportFinished();
        const QFuture<void> skipped = continueLater(cancelled.future(), &context, [&runs](QFuture<int>) { ++runs; });
        QTRY_VERIFY(skipped.isFinished());
        QVERIFY(skipped.isCanceled());
        QCOMPARE(runs, 0);

        QFutureInterface<int> failed;
        failed.reportStarted();
        // The handler reads the stored failure through waitForFinished, which rethrows it.
        failed.reportException(std::make_exception_ptr(std::runtime_error("disk gone")));
        failed.reportFinished();
        QString text;
        const QFuture<void> handled = continueLater(failed.future(), &context, [&text](QFuture<int> done) {
            try {
                done.waitForFinished();
            } catch (const std::exception& e) {
                text = QString::fromUtf8(e.what());
            }
        });
        QTRY_VERIFY(handled.isFinished());
        QCOMPARE(text, QStringLiteral("disk gone"));

        // A context gone first: nothing runs, the future ends cancelled.
        QFutureInterface<int> late;
        late.reportStarted();
        // The work is still running when its context is deleted, and it finishes only afterwards.
        auto gone = std::make_unique<QObject>();
        const QFuture<void> dropped = continueLater(late.future(), gone.get(), [&runs](QFuture<int>) { ++runs; });
        gone.reset();
        late.reportResult(1);
        late.reportFinished();
        QTRY_VERIFY(dropped.isFinished());
        QVERIFY(dropped.isCanceled());
        QCOMPARE(runs, 0);
    }

    // Each row picks int or void work and how it ends. It also sets whether it ended before
    // whenDone was called and whether the context was deleted before the ending. The last two
    // columns hold the expected outcome.
    void waitingOutcomes_data() {
        QTest::addColumn<bool>("isVoid");
        QTest::addColumn<QString>("ending");    // "result", "failure" or "cancelled"
        QTest::addColumn<QString>("failure");   // which failure, for "failure"
        QTest::addColumn<bool>("endsFirst");    // the work ended before the wait began
        QTest::addColumn<bool>("contextGone");  // the waiting object is deleted first
        QTest::addColumn<bool>("runs");
        QTest::addColumn<QString>("error");
        // An empty error means the handler should see a successful outcome.
        const QString none;
        QTest::newRow("value") << false << "result" << none << false << false << true << none;
        QTest::newRow("value, ended first") << false << "result" << none << true << false << true << none;
        QTest::newRow("void") << true << "result" << none << false << false << true << none;
        QTest::newRow("void, ended first") << true << "result" << none << true << false << true << none;
        QTest::newRow("results failure") << false << "failure"
                                         << "results" << false << false << true << "index table out of bounds";
        // The noResults failure reads as the fixed text for having no open results.
        QTest::newRow("no results open") << true << "failure"
                                         << "no results" << false << false << true << "No scan results are open.";
        // A DecodeError is given the "Could not read the scan result: " prefix ahead of its own
        // text.
        QTest::newRow("answer not decoded")
            << false << "failure"
            << "decode" << false << false << true << "Could not read the scan result: missing \"total\"";
        QTest::newRow("standard exception") << true << "failure"
                                            << "standard" << true << false << true << "disk gone";
        // The int thrown by failureOf derives from no exception type and reads as the generic
        // scanner failure.
        QTest::newRow("anything else thrown") << false << "failure"
                                              << "other" << false << false << true << "The scanner failed.";
        QTest::newRow("cancelled") << false << "cancelled" << none << false << false << false << none;
        QTest::newRow("void cancelled") << true << "cancelled" << none << true << false << false << none;
        QTest::newRow("context gone") << false << "result" << none << false << true << false << none;
        // A deleted context wins even over a failure: the handler does not run.
        QTest::newRow("void, context gone") << true << "failure"
                                            << "standard" << false << true << false << none;
    }

    // whenDone's rules: the handler gets the value, or the failure as the
    // screens' one failure text; never inside the call that asked, even for
    // work already done; never for work cancelled without a failure or for
    // an object that is gone. Its future ends after the handler ran, and
    // ends cancelled when the handler never runs.
    void waitingOutcomes() {
        QFETCH(bool, isVoid);
        QFETCH(QString, ending);
        QFETCH(QString, failure);
        QFETCH(bool, endsFirst);
        QFETCH(bool, contextGone);
        QFETCH(bool, runs);
        QFETCH(QString, error);
        auto context = std::make_unique<QObject>();
        int calls = 0;
        bool ok = false;
        QString text;
        int value = -1;
        // Both interfaces are started, but only the one isVoid picks is ended and watched.
        QFutureInterface<int> number;
        QFutureInterface<void> nothing;
        number.reportStarted();
        nothing.reportStarted();
        // Ending the work before whenDone covers work that was already done when the wait was set
        // up.
        if (endsFirst) {
            if (isVoid) end(nothing, ending, failure);
            else end(number, ending, failure);
        }
        // A generic lambda serves both Outcome<void> and Outcome<int>, recording the call count,
        // ok() and the error text.
        const auto seen = [&](const auto& outcome) {
            ++calls;
            ok = outcome.ok();
            text = outcome.error;
        };
        QFuture<void> after;
        if (isVoid) {
            after = whenDone(nothing.future(), context.get(), [&](Outcome<void> o) { seen(o); });
        } else {
            after = whenDone(number.future(), context.get(), [&](Outcome<int> o) {
                seen(o);
                // value_or(-1) makes a failed outcome read -1, which is the value the final check
                // expects.
                value = o.value.value_or(-1);
            });
        }
        // Even for work already done, the handler has not run inside the whenDone call.
        QCOMPARE(calls, 0);
        if (contextGone) context.reset();
        if (!endsFirst) {
            if (isVoid) end(nothing, ending, failure);
            else end(number, ending, failure);
        }
        QTRY_VERIFY(after.isFinished());
        // The returned future ends cancelled exactly when the handler never ran.
        QCOMPARE(after.isCanceled(), !runs);
        QCOMPARE(calls, runs ? 1 : 0);
        if (!runs) return;
        QCOMPARE(ok, error.isEmpty());
        QCOMPARE(text, error);
        // On success the value is the 7 that end() reported; otherwise it is -1.
        if (!isVoid) QCOMPARE(value, ok ? 7 : -1);
    }
};

// The application object exists before qExec, so QTRY_VERIFY and processEvents have an event loop
// to work with.
int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    BridgeRunnerTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_bridge_runner.moc"
