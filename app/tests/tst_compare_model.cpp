// The compare view model over a fake engine whose runs are held and
// released by the test: states, cancel, failures, progress and the poll.
#include "comparefoldersviewmodel.h"
#include "compareport.h"
#include "fakeengine.h"

#include <QCoreApplication>
#include <QSemaphore>
#include <QSignalSpy>
#include <QTest>

using namespace kelvaro::app;
using kelvaro::app::test::FakeEngine;

namespace {

constexpr const char* kReport = R"({"folder_a": "/x", "folder_b": "/y", "is_identical": false,
    "summary": {"identical_count": 6, "only_in_a_count": 3, "only_in_b_count": 0, "modified_count": 1},
    "identical": ["1", "2", "3", "4", "5", "6"], "only_in_a": ["a", "b", "docs/img/c"], "only_in_b": [],
    "modified": ["m"]})";

constexpr const char* kEmptyReport = R"({"folder_a": "/x", "folder_b": "/y", "is_identical": true,
    "summary": {"identical_count": 0, "only_in_a_count": 0, "only_in_b_count": 0, "modified_count": 0},
    "identical": [], "only_in_a": [], "only_in_b": [], "modified": []})";

// A view model over a fake engine, both folders chosen.
struct Fixture {
    FakeEngine engine;
    CompareFoldersViewModel vm{engine};
    std::shared_ptr<FakeEngine::Gate> gate;

    Fixture() {
        engine.report = kReport;
        vm.setFolderA(QStringLiteral("/x"));
        vm.setFolderB(QStringLiteral("/y"));
    }
    // Runs held inside the engine's report until release().
    void hold() {
        gate = std::make_shared<FakeEngine::Gate>();
        engine.runGate = gate;
    }
    void waitInside() { gate->entered.acquire(); }
    void release() { gate->release.release(); }
    // Waits for the run to end, whatever its outcome.
    bool waitEnd() {
        if (vm.status() != ScanStatus::scanning) return true;
        QSignalSpy spy(&vm, &CompareFoldersViewModel::statusChanged);
        return spy.wait(20000);
    }
};

}  // namespace

class CompareModelTest : public QObject {
    Q_OBJECT

private slots:
    void startsIdleWithDefaults() {
        FakeEngine engine;
        CompareFoldersViewModel vm(engine);
        QCOMPARE(vm.status(), ScanStatus::idle);
        QVERIFY(!vm.result());
        QVERIFY(!vm.errorMessage());
        QVERIFY(!vm.progress());
        QVERIFY(!vm.cancelling());
        QVERIFY(vm.includeHidden());
        QVERIFY(!vm.followSymlinks());
        QVERIFY(!vm.canCompare());
        vm.compare();  // no folders: nothing happens
        QCOMPARE(vm.status(), ScanStatus::idle);
        QVERIFY(engine.calls.isEmpty());
    }

    void sameFolderTwiceIsAllowed() {
        Fixture f;
        f.vm.setFolderB(QStringLiteral("/x"));
        QVERIFY(f.vm.canCompare());
        f.vm.compare();
        QVERIFY(f.waitEnd());
        QCOMPARE(f.vm.status(), ScanStatus::complete);
        QCOMPARE(f.engine.calls, (QStringList{"new", "mode 1", "min 0", "hidden 1", "links 0", "root /x", "root /x",
                                              "report", "free"}));
    }

    // Hidden files are included and links are not followed, whatever the
    // settings say.
    void optionsIgnoreSettings() {
        Fixture f;
        f.vm.compare();
        QVERIFY(f.waitEnd());
        QVERIFY(f.engine.calls.contains(QStringLiteral("hidden 1")));
        QVERIFY(f.engine.calls.contains(QStringLiteral("links 0")));
    }

    void scanningStateAndDoubleCompare() {
        Fixture f;
        f.hold();
        QSignalSpy can(&f.vm, &CompareFoldersViewModel::canCompareChanged);
        f.vm.compare();
        // Scanning at once, before the engine is reached.
        QCOMPARE(f.vm.status(), ScanStatus::scanning);
        QVERIFY(!f.vm.canCompare());
        QCOMPARE(can.count(), 1);
        QVERIFY(f.vm.isPolling());
        f.vm.compare();  // a double click
        f.waitInside();
        f.vm.compare();
        f.vm.setFolderA(QStringLiteral("/z"));
        QVERIFY(!f.vm.canCompare());
        f.release();
        QVERIFY(f.waitEnd());
        QCOMPARE(f.engine.calls.count(QStringLiteral("new")), 1);
        QCOMPARE(f.vm.status(), ScanStatus::complete);
        QVERIFY(f.vm.canCompare());
        QVERIFY(!f.vm.isPolling());
    }

    void resultAndSummary() {
        Fixture f;
        QSignalSpy results(&f.vm, &CompareFoldersViewModel::resultChanged);
        f.vm.compare();
        QVERIFY(f.waitEnd());
        QCOMPARE(results.count(), 2);  // cleared at the start, then set
        QVERIFY(f.vm.result());
        QCOMPARE(f.vm.result()->modified, QStringList{QStringLiteral("m")});
        QCOMPARE(f.vm.totalCount(), 10);
        QCOMPARE(f.vm.differenceCount(), 4);
        QCOMPARE(f.vm.verdictLabel(), QStringLiteral("Differs"));
        QCOMPARE(f.vm.verdictValue(), QStringLiteral("4"));
        QCOMPARE(f.vm.share(QStringLiteral("identical")), 0.6);
        QCOMPARE(f.vm.share(QStringLiteral("only_b")), 0.0);
        QStringList chips;
        for (const QVariant& v : f.vm.chips()) {
            const QVariantMap m = v.toMap();
            chips << QStringLiteral("%1 %2 %3 %4 %5")
                         .arg(m["status"].toString(), m["title"].toString(), m["countText"].toString())
                         .arg(m["share"].toDouble())
                         .arg(m["meterLabel"].toString());
        }
        QCOMPARE(chips,
                 (QStringList{"identical Identical 6 0.6 Identical share", "only_a Only in A 3 0.3 Only in A share",
                              "only_b Only in B 0 0 Only in B share", "modified Modified 1 0.1 Modified share"}));
        f.vm.reset();
        QCOMPARE(results.count(), 3);  // every assignment is announced
        f.vm.reset();
        QCOMPARE(results.count(), 4);
    }

    // Two empty folders: the shares are 0, never 0 / 0, and the verdict
    // reads OK.
    void emptyFoldersHaveNoShare() {
        Fixture f;
        f.engine.report = kEmptyReport;
        f.vm.compare();
        QVERIFY(f.waitEnd());
        QCOMPARE(f.vm.totalCount(), 0);
        for (const char* s : {"identical", "modified", "only_a", "only_b"}) {
            const double v = f.vm.share(QString::fromLatin1(s));
            QVERIFY(!std::isnan(v));
            QCOMPARE(v, 0.0);
        }
        for (const QVariant& v : f.vm.chips()) QCOMPARE(v.toMap()["share"].toDouble(), 0.0);
        QCOMPARE(f.vm.verdictLabel(), QStringLiteral("Identical"));
        QCOMPARE(f.vm.verdictValue(), QStringLiteral("OK"));
        QCOMPARE(f.vm.errorText(), QStringLiteral("No reason was reported."));
    }

    void cancelBeforeTheHandleExists() {
        Fixture f;
        QSemaphore inside;
        QSemaphore go;
        bool first = true;
        f.engine.onAddRoot = [&] {
            if (!first) return;
            first = false;
            inside.release();
            go.acquire();
        };
        f.vm.compare();
        inside.acquire();  // the run has not published its handle yet
        QVERIFY(!f.vm.progress());
        f.vm.cancel();
        QVERIFY(f.vm.cancelling());
        QVERIFY(!f.engine.cancelled);
        go.release();
        QVERIFY(f.waitEnd());
        QVERIFY(f.engine.cancelled);  // passed on as soon as the handle existed
        QCOMPARE(f.vm.status(), ScanStatus::idle);
        QVERIFY(!f.vm.errorMessage());
        QVERIFY(!f.vm.result());
        QVERIFY(!f.vm.cancelling());
        QVERIFY(!f.vm.progress());
    }

    void secondCancelDoesNothing() {
        Fixture f;
        f.hold();
        f.vm.cancel();  // idle: nothing
        QVERIFY(!f.vm.cancelling());
        f.vm.compare();
        f.waitInside();
        QSignalSpy cancelling(&f.vm, &CompareFoldersViewModel::cancellingChanged);
        f.vm.cancel();
        QVERIFY(f.engine.cancelled);
        f.engine.cancelled = false;
        f.vm.cancel();
        QVERIFY(!f.engine.cancelled);
        QCOMPARE(cancelling.count(), 1);
        f.engine.cancelled = true;
        f.release();
        QVERIFY(f.waitEnd());
        QCOMPARE(f.vm.status(), ScanStatus::idle);
        QVERIFY(!f.vm.cancelling());
        f.vm.cancel();  // idle again: nothing
        QVERIFY(!f.vm.cancelling());
    }

    void failureAfterSuccessLeavesNoResult_data() {
        QTest::addColumn<QByteArray>("report");
        QTest::addColumn<bool>("failNew");
        QTest::addColumn<QString>("refuse");
        QTest::addColumn<QString>("message");
        QTest::newRow("no report") << QByteArray() << false << QString() << "Could not complete the scan.";
        QTest::newRow("no handle") << QByteArray(kReport) << true << QString() << "Could not start the scanner.";
        QTest::newRow("refused folder") << QByteArray(kReport) << false << "/y"
                                        << "Could not add /y to the scan.";
        QTest::newRow("bad report") << QByteArray(R"({"folder_a": "/x"})") << false << QString()
                                    << "Could not read the scan result: No value for the key \"folder_b\".";
    }

    void failureAfterSuccessLeavesNoResult() {
        QFETCH(QByteArray, report);
        QFETCH(bool, failNew);
        QFETCH(QString, refuse);
        QFETCH(QString, message);
        Fixture f;
        f.vm.compare();
        QVERIFY(f.waitEnd());
        QVERIFY(f.vm.result());
        f.engine.report = report.isNull() ? nullptr : report.constData();
        f.engine.failNew = failNew;
        f.engine.refuse = refuse;
        f.vm.compare();
        QVERIFY(!f.vm.result());  // cleared at the start
        QVERIFY(f.waitEnd());
        QCOMPARE(f.vm.status(), ScanStatus::error);
        QVERIFY(!f.vm.result());
        QCOMPARE(f.vm.errorMessageText(), message);
        QVERIFY(!f.vm.progress());
        f.vm.reset();
        QCOMPARE(f.vm.status(), ScanStatus::idle);
        QVERIFY(!f.vm.errorMessage());
        QVERIFY(!f.vm.result());
        QCOMPARE(f.vm.folderA(), QStringLiteral("/x"));
        QCOMPARE(f.vm.folderB(), QStringLiteral("/y"));
        // The next compare starts without the old message.
        f.engine.report = kReport;
        f.engine.failNew = false;
        f.engine.refuse.clear();
        f.vm.compare();
        QVERIFY(!f.vm.errorMessage());
        QVERIFY(f.waitEnd());
        QCOMPARE(f.vm.status(), ScanStatus::complete);
    }

    // Progress is published only when the snapshot changes, and is none
    // again after every outcome.
    void progressOnlyOnChange_data() {
        QTest::addColumn<int>("outcome");  // 0 result, 1 failure, 2 cancel
        QTest::newRow("result") << 0;
        QTest::newRow("failure") << 1;
        QTest::newRow("cancel") << 2;
    }

    void progressOnlyOnChange() {
        QFETCH(int, outcome);
        Fixture f;
        f.hold();
        if (outcome == 1) f.engine.report = nullptr;
        f.vm.compare();
        f.waitInside();
        QSignalSpy spy(&f.vm, &CompareFoldersViewModel::progressChanged);
        f.engine.record.phase = 1;
        f.engine.record.files_found = 10;
        f.engine.path = "/x/sub";
        f.vm.pollProgress();
        QCOMPARE(spy.count(), 1);
        QVERIFY(f.vm.progress());
        QCOMPARE(f.vm.progress()->filesFound, 10u);
        QCOMPARE(f.vm.progress()->currentPath, QStringLiteral("/x/sub"));
        QVERIFY(f.vm.progressView()->hasProgress());
        QCOMPARE(f.vm.progressView()->title(), QStringLiteral("Comparing folders…"));
        f.vm.pollProgress();
        f.vm.pollProgress();
        QCOMPARE(spy.count(), 1);
        f.engine.record.files_found = 11;
        f.vm.pollProgress();
        QCOMPARE(spy.count(), 2);
        if (outcome == 2) {
            f.vm.cancel();
            QVERIFY(f.vm.cancelling());
            QVERIFY(f.vm.progressView()->cancelling());
        }
        f.release();
        QVERIFY(f.waitEnd());
        QVERIFY(!f.vm.progress());
        QVERIFY(!f.vm.progressView()->hasProgress());
        QVERIFY(!f.vm.progressView()->cancelling());
        QCOMPARE(spy.count(), 3);
        QVERIFY(!f.vm.cancelling());
        QVERIFY(!f.vm.isPolling());
        QCOMPARE(f.vm.status(), outcome == 0   ? ScanStatus::complete
                                : outcome == 1 ? ScanStatus::error
                                               : ScanStatus::idle);
    }

    void pollingStartAndStop() {
        FakeEngine engine;
        CompareFoldersViewModel vm(engine);
        QSignalSpy polls(&vm, &CompareFoldersViewModel::pollTaskChanged);
        vm.startPolling();
        QVERIFY(vm.isPolling());
        vm.startPolling();  // replaces the running poll
        QCOMPARE(polls.count(), 1);
        QVERIFY(!vm.progress());  // no run is live
        vm.stopPolling();
        QVERIFY(!vm.isPolling());
        QCOMPARE(polls.count(), 2);
        vm.stopPolling();
        QCOMPARE(polls.count(), 2);
        QCOMPARE(CompareFoldersViewModel::kPollIntervalMs, 200);
    }

    // What the main window reads: the status, the result's size and the
    // commands, with a change signal for each.
    void shellPort() {
        FakeEngine engine;
        engine.report = kReport;
        CompareScreenPort port(engine);
        QCOMPARE(port.screenModel(), &port.model());
        QSignalSpy status(&port, &ComparePort::statusChanged);
        QSignalSpy changed(&port, &ComparePort::changed);
        QVERIFY(!port.resultFileCount());
        QVERIFY(!port.canCompare());
        port.setFolders(QStringLiteral("/x"), QStringLiteral("/y"));
        QVERIFY(port.canCompare());
        QVERIFY(!changed.isEmpty());
        port.compare();
        QTRY_COMPARE(port.status(), ScanStatus::complete);
        QCOMPARE(status.count(), 2);
        QCOMPARE(port.resultFileCount(), std::optional<std::uint64_t>(10));
        port.reset();
        QCOMPARE(port.status(), ScanStatus::idle);
        QVERIFY(!port.resultFileCount());
        engine.report = kEmptyReport;
        port.compare();
        QTRY_COMPARE(port.status(), ScanStatus::complete);
        QCOMPARE(port.resultFileCount(), std::optional<std::uint64_t>(0));
    }

    void settersNotifyOnlyOnChange() {
        FakeEngine engine;
        CompareFoldersViewModel vm(engine);
        QSignalSpy a(&vm, &CompareFoldersViewModel::folderAChanged);
        QSignalSpy can(&vm, &CompareFoldersViewModel::canCompareChanged);
        QSignalSpy status(&vm, &CompareFoldersViewModel::statusChanged);
        vm.setFolderA(QStringLiteral("/x"));
        vm.setFolderA(QStringLiteral("/x"));
        QCOMPARE(a.count(), 1);
        QCOMPARE(can.count(), 0);
        vm.setFolderB(QStringLiteral("/y"));
        QCOMPARE(can.count(), 1);
        vm.reset();
        QCOMPARE(status.count(), 0);
    }
};

QTEST_GUILESS_MAIN(CompareModelTest)
#include "tst_compare_model.moc"
