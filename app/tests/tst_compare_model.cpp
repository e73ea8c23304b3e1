// The compare view model over a fake engine whose runs are held and
// released by the test: states, cancel, failures, progress and the poll.
#include "comparefoldersviewmodel.h"
#include "compareport.h"
#include "fakeengine.h"
#include "filetreemodel.h"

#include <QAbstractItemModelTester>
#include <QCoreApplication>
#include <QSemaphore>
#include <QSignalSpy>
#include <QTest>

#include <cerrno>

using namespace kelvaro::app;
using kelvaro::app::test::FakeEngine;

namespace {

// The counts and the lists agree: 6 + 3 + 0 + 1 = 10 entries, the same split as the trees in the
// engine test. The folder paths match the Fixture's /x and /y.
constexpr const char* kReport = R"({"folder_a": "/x", "folder_b": "/y", "is_identical": false,
    "summary": {"identical_count": 6, "only_in_a_count": 3, "only_in_b_count": 0, "modified_count": 1},
    "identical": ["1", "2", "3", "4", "5", "6"], "only_in_a": ["a", "b", "docs/img/c"], "only_in_b": [],
    "modified": ["m"]})";

// All lists are empty and is_identical is true: the report of two empty folders.
constexpr const char* kEmptyReport = R"({"folder_a": "/x", "folder_b": "/y", "is_identical": true,
    "summary": {"identical_count": 0, "only_in_a_count": 0, "only_in_b_count": 0, "modified_count": 0},
    "identical": [], "only_in_a": [], "only_in_b": [], "modified": []})";

// Both walks left something out: two entries of A, and B's own folder,
// whose listing broke off.
constexpr const char* kUnreadReport = R"({"folder_a": "/x", "folder_b": "/y/", "is_identical": true,
    "summary": {"identical_count": 1, "only_in_a_count": 0, "only_in_b_count": 0, "modified_count": 0},
    "identical": ["f"], "only_in_a": [], "only_in_b": [], "modified": [],
    "unread_in_a": [{"reason": "denied", "path": "locked", "dir": true},
                    {"reason": "too_long", "path": "deep/name", "dir": false}],
    "unread_in_b": [{"reason": "unreadable", "path": "", "dir": true}]})";

// A view model over a fake engine, both folders chosen.
struct Fixture {
    // Declared before vm so it exists when vm is built from it. Because members are destroyed in
    // reverse order, vm is destroyed first.
    FakeEngine engine;
    CompareFoldersViewModel vm{engine};
    // Shared between the test and engine.runGate, so it stays alive as long as either side still
    // uses it.
    std::shared_ptr<FakeEngine::Gate> gate;

    Fixture() {
        // Every run answers with kReport unless a test changes this; setting it to nullptr makes
        // the run fail.
        engine.report = kReport;
        vm.setFolderA(QStringLiteral("/x"));
        vm.setFolderB(QStringLiteral("/y"));
    }
    // Runs held inside the engine's report until release().
    void hold() {
        gate = std::make_shared<FakeEngine::Gate>();
        engine.runGate = gate;
    }
    // Blocks the test thread until a run has reached the gate. Since this thread is blocked, the
    // run must be on another one, and the view model is then known to be mid-run.
    void waitInside() { gate->entered.acquire(); }
    void release() { gate->release.release(); }
    // Waits for the run to end, whatever its outcome.
    bool waitEnd() {
        // A run that ended before the spy could exist counts as ended. Otherwise the next
        // statusChanged is taken as the end, with a 20-second limit.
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
        // With neither folder chosen, compare() is refused without touching the engine, as the
        // empty call log shows.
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
        // The fake logs each engine call in order: one handle, the four options, one root per side
        // even when both are /x, then the report and free.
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
        // canCompareChanged fires once, for the switch into scanning.
        QCOMPARE(can.count(), 1);
        // Polling starts together with the run.
        QVERIFY(f.vm.isPolling());
        f.vm.compare();  // a double click
        f.waitInside();
        // A third compare, made while the engine is held inside the run, is ignored too. The count
        // of "new" below proves only one handle was made.
        f.vm.compare();
        QVERIFY(!f.vm.canCompare());
        f.release();
        QVERIFY(f.waitEnd());
        QCOMPARE(f.engine.calls.count(QStringLiteral("new")), 1);
        QCOMPARE(f.vm.status(), ScanStatus::complete);
        // Once the run completes, compare is allowed again and the poll has stopped.
        QVERIFY(f.vm.canCompare());
        QVERIFY(!f.vm.isPolling());
    }

    // What is shown was found in the folders compared: a new folder puts the
    // old comparison away, its tree and figures with it, and a compare that
    // was running when a folder changed shows nothing. The options are no
    // folder and leave it.
    void aNewFolderPutsTheComparisonAway_data() {
        // change is either "A path" or "B path", naming the side and its new folder, or "hidden"
        // for the include-hidden option.
        QTest::addColumn<QString>("change");
        QTest::addColumn<bool>("whileRunning");
        QTest::addColumn<bool>("failed");
        QTest::newRow("folder A") << "A /z" << false << false;
        QTest::newRow("folder B") << "B /z" << false << false;
        QTest::newRow("folder A of a failed compare") << "A /z" << false << true;
        // The folder changes while the engine is held inside the run. The run then finishes, but
        // its result must not be shown.
        QTest::newRow("folder B while it runs") << "B /z" << true << false;
        // Setting folder A to /x, which it already holds, is no change, so the result stays.
        QTest::newRow("the same folder again") << "A /x" << false << false;
        QTest::newRow("an option") << "hidden" << false << false;
    }
    void aNewFolderPutsTheComparisonAway() {
        QFETCH(QString, change);
        QFETCH(bool, whileRunning);
        QFETCH(bool, failed);
        Fixture f;
        FileTreeModel tree;
        QAbstractItemModelTester tester(&tree);
        tree.setViewModel(&f.vm);
        // Without a report the first compare ends in error, so this row checks that a folder
        // change clears the error too.
        if (failed) f.engine.report = nullptr;
        if (whileRunning) f.hold();
        f.vm.compare();
        if (whileRunning) f.waitInside();
        // Only re-setting the same folder or changing an option keeps the comparison; every other
        // row ends idle with nothing shown.
        const bool keeps = change == QStringLiteral("A /x") || change == QStringLiteral("hidden");
        const auto apply = [&] {
            if (change == QStringLiteral("hidden")) return f.vm.setIncludeHidden(false);
            // Drops the side letter and the space, so "B /z" gives /z.
            const QString path = change.mid(2);
            change.startsWith(u'A') ? f.vm.setFolderA(path) : f.vm.setFolderB(path);
        };
        // In the running case the change is made before release(), so the run ends after its
        // folder was already replaced.
        if (whileRunning) {
            apply();
            f.release();
            QVERIFY(f.waitEnd());
        } else {
            QVERIFY(f.waitEnd());
            QCOMPARE(f.vm.status(), failed ? ScanStatus::error : ScanStatus::complete);
            apply();
        }
        // The tree rebuilds from the view model's new state, so its entries are checked only once
        // it is done.
        QTRY_VERIFY(!tree.building());
        QCOMPARE(f.vm.status(), keeps ? ScanStatus::complete : ScanStatus::idle);
        QCOMPARE(f.vm.hasResult(), keeps);
        QCOMPARE(f.vm.errorMessage().has_value(), false);
        // A kept result still shows 6 + 3 + 0 + 1 = 10 files, and it differs because 4 of them
        // differ.
        QCOMPARE(f.vm.figures()->totalCount(), keeps ? 10 : 0);
        QCOMPARE(f.vm.figures()->differs(), keeps);
        QCOMPARE(tree.hasEntries(), keeps);
        // In every row both folders are set and no run is going, so compare is allowed.
        QCOMPARE(f.vm.canCompare(), true);
    }

    void resultAndSummary() {
        Fixture f;
        QSignalSpy results(&f.vm, &CompareFoldersViewModel::resultChanged);
        f.vm.compare();
        QVERIFY(f.waitEnd());
        QCOMPARE(results.count(), 2);  // cleared at the start, then set
        QVERIFY(f.vm.result());
        QCOMPARE(f.vm.result()->modified, QStringList{QStringLiteral("m")});
        QCOMPARE(f.vm.figures()->totalCount(), 10);
        QCOMPARE(f.vm.figures()->differenceCount(), 4);
        QCOMPARE(f.vm.figures()->verdictLabel(), QStringLiteral("Differs"));
        QCOMPARE(f.vm.figures()->verdictValue(), QStringLiteral("4"));
        // Six identical out of ten gives 6 / 10 = 0.6; only in B has no files, so its share is
        // 0.0.
        QCOMPARE(f.vm.figures()->share(QStringLiteral("identical")), 0.6);
        QCOMPARE(f.vm.figures()->share(QStringLiteral("only_b")), 0.0);
        QStringList chips;
        for (const QVariant& v : f.vm.figures()->chips()) {
            const auto m = v.value<CompareChip>();
            chips
                << QStringLiteral("%1 %2 %3 %4 %5").arg(m.status, m.title, m.countText).arg(m.share).arg(m.meterLabel);
        }
        QCOMPARE(chips,
                 (QStringList{"identical Identical 6 0.6 Identical share", "only_a Only in A 3 0.3 Only in A share",
                              "only_b Only in B 0 0 Only in B share", "modified Modified 1 0.1 Modified share"}));
        f.vm.reset();
        QCOMPARE(results.count(), 3);  // every assignment is announced
        // The second reset has no result to clear, yet it is announced all the same.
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
        QCOMPARE(f.vm.figures()->totalCount(), 0);
        // Each of the four statuses is checked for NaN and then for exactly 0.0, the value given
        // when the total is 0.
        for (const char* s : {"identical", "modified", "only_a", "only_b"}) {
            const double v = f.vm.figures()->share(QString::fromLatin1(s));
            QVERIFY(!std::isnan(v));
            QCOMPARE(v, 0.0);
        }
        for (const CompareChip& chip : f.vm.figures()->chipList()) QCOMPARE(chip.share, 0.0);
        QCOMPARE(f.vm.figures()->verdictLabel(), QStringLiteral("Identical"));
        QCOMPARE(f.vm.figures()->verdictValue(), QStringLiteral("OK"));
        // Even with no failure at all, errorText() returns a fixed sentence rather than an empty
        // string.
        QCOMPARE(f.vm.errorText(), QStringLiteral("No reason was reported."));
    }

    void cancelBeforeTheHandleExists() {
        Fixture f;
        QSemaphore inside;
        QSemaphore go;
        bool first = true;
        // Only the first root added pauses here; the flag lets the second root through without
        // waiting again.
        f.engine.onAddRoot = [&] {
            if (!first) return;
            first = false;
            inside.release();
            go.acquire();
        };
        f.vm.compare();
        inside.acquire();  // the run has not published its handle yet
        QVERIFY(!f.vm.progress());
        // The cancel is only recorded at this point. cancelling() turns true, but the engine has
        // not been told, since the run has no handle to give it yet.
        f.vm.cancel();
        QVERIFY(f.vm.cancelling());
        QVERIFY(!f.engine.cancelled);
        go.release();
        QVERIFY(f.waitEnd());
        QVERIFY(f.engine.cancelled);  // passed on as soon as the handle existed
        // A cancelled run ends idle, not in error, with no result and no progress left behind.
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
        // The flag is cleared so that a second cancel reaching the engine would show. It doesn't,
        // and cancellingChanged fired only once.
        f.engine.cancelled = false;
        f.vm.cancel();
        QVERIFY(!f.engine.cancelled);
        QCOMPARE(cancelling.count(), 1);
        // The flag is restored before the run is released; the run then ends idle, as a cancelled
        // run does.
        f.engine.cancelled = true;
        f.release();
        QVERIFY(f.waitEnd());
        QCOMPARE(f.vm.status(), ScanStatus::idle);
        QVERIFY(!f.vm.cancelling());
        f.vm.cancel();  // idle again: nothing
        QVERIFY(!f.vm.cancelling());
    }

    void failureAfterSuccessLeavesNoResult_data() {
        // An empty report means the engine gives none, failNew makes creating the handle fail, and
        // refuse names a folder the engine won't add. message is the error expected in each case.
        QTest::addColumn<QByteArray>("report");
        QTest::addColumn<bool>("failNew");
        QTest::addColumn<QString>("refuse");
        QTest::addColumn<QString>("message");
        QTest::newRow("no report") << QByteArray() << false << QString() << "Could not complete the scan.";
        QTest::newRow("no handle") << QByteArray(kReport) << true << QString() << "Could not start the scanner.";
        QTest::newRow("refused folder") << QByteArray(kReport) << false << "/y"
                                        << "Could not add /y to the scan.";
        // This report parses but lacks folder_b, and the message carries the reader's own reason.
        QTest::newRow("bad report") << QByteArray(R"({"folder_a": "/x"})") << false << QString()
                                    << "Could not read the scan result: No value for the key \"folder_b\".";
    }

    // A folder that cannot be listed fails the compare with its name and the
    // reason: before the engine runs, or after a run that failed because the
    // folder went away meanwhile.
    void unreadableFolderIsNamed_data() {
        // code is the errno the fake gives for folder. duringRun decides whether the fake gives it
        // before the run or only once the run is under way.
        QTest::addColumn<QString>("folder");
        QTest::addColumn<int>("code");
        QTest::addColumn<bool>("duringRun");
        QTest::addColumn<QString>("message");
        QTest::newRow("B not permitted") << "/y" << EACCES << false
                                         << "The folder “/y” cannot be read: permission denied.";
        // Each errno picks its own sentence: ENOENT says the folder doesn't exist, ENOTDIR that
        // the path is not a folder, and EACCES that permission is denied.
        QTest::newRow("A gone") << "/x" << ENOENT << false << "The folder “/x” does not exist.";
        QTest::newRow("B not a folder") << "/y" << ENOTDIR << false << "“/y” is not a folder.";
        QTest::newRow("A fails during the run")
            << "/x" << EIO << true << "The folder “/x” cannot be read: Input/output error.";
    }

    void unreadableFolderIsNamed() {
        QFETCH(QString, folder);
        QFETCH(int, code);
        QFETCH(bool, duringRun);
        QFETCH(QString, message);
        Fixture f;
        if (duringRun) {
            // The run fails for want of a report, and the folder's state goes bad only while it
            // runs, so the folder is checked after the failed run.
            f.engine.report = nullptr;
            f.engine.duringRun = [&] { f.engine.rootStates.insert(folder, code); };
        } else {
            // The folder is bad from the start, so the compare fails before any report is asked
            // for.
            f.engine.rootStates.insert(folder, code);
        }
        f.vm.compare();
        QVERIFY(f.waitEnd());
        QCOMPARE(f.vm.status(), ScanStatus::error);
        QCOMPARE(f.vm.errorText(), message);
        // The engine's report call is made only in the row where the folder went bad during the
        // run.
        QCOMPARE(f.engine.calls.contains(QStringLiteral("report")), duringRun);
    }

    // What the walks could not read: counted, said in one line, and listed
    // in a sheet by folder, A's entries first.
    void skippedEntriesAndTheirSheet() {
        Fixture f;
        // Two entries are unread in A and one in B: 2 + 1 = 3 skipped.
        f.engine.report = kUnreadReport;
        f.vm.compare();
        QVERIFY(f.waitEnd());
        QCOMPARE(f.vm.status(), ScanStatus::complete);
        QCOMPARE(f.vm.figures()->skippedCount(), 3);
        QCOMPARE(f.vm.figures()->skippedLine(),
                 QStringLiteral("3 folders or files could not be read and are not compared."));
        // The sheet isn't made until it is asked for.
        QVERIFY(!f.vm.skippedList());
        QSignalSpy opened(&f.vm, &CompareFoldersViewModel::skippedListChanged);
        f.vm.openSkippedList();
        CompareSkippedList* list = f.vm.skippedList();
        QVERIFY(list);
        QAbstractItemModelTester tester(list, QAbstractItemModelTester::FailureReportingMode::QtTest);
        f.vm.openSkippedList();  // already open: the same list
        QCOMPARE(f.vm.skippedList(), list);
        // The second open neither makes a new list nor signals.
        QCOMPARE(opened.count(), 1);
        QCOMPARE(list->summary(), QStringLiteral("3 items could not be read. They are not in the comparison."));
        QStringList rows;
        for (int i = 0; i < list->rowCount(); ++i) {
            const QModelIndex at = list->index(i);
            QStringList fields;
            for (int role :
                 {CompareSkippedList::SideRole, CompareSkippedList::PathRole, CompareSkippedList::ShownNameRole,
                  CompareSkippedList::FolderRole, CompareSkippedList::ReasonTitleRole, CompareSkippedList::DirRole})
                fields << at.data(role).toString();
            rows << fields.join(u'|');
        }
        // Paths are joined to their side's folder. B's entry has an empty path under "/y/", so its
        // full path is /y, its shown name y and its folder /. Reasons map to titles: denied to No
        // permission, too_long to Path too long, unreadable to Could not be read.
        QCOMPARE(rows, (QStringList{"Folder A|/x/locked|locked|/x|No permission|true",
                                    "Folder A|/x/deep/name|name|/x/deep|Path too long|false",
                                    "Folder B|/y|y|/|Could not be read|true"}));
        // Row 2 is B's own folder, whose listing broke off, and its explanation covers both a
        // folder not opened and one not read to the end.
        QCOMPARE(list->index(2).data(CompareSkippedList::ExplanationRole).toString(),
                 QStringLiteral("These could not be opened or read to the end. They are not in the comparison."));
        // The sheet belongs to its result: a new compare closes it.
        f.vm.compare();
        // The sheet closes at once, before the new run ends, and the count of skipped entries is
        // already 0.
        QVERIFY(!f.vm.skippedList());
        QCOMPARE(opened.count(), 2);
        QCOMPARE(f.vm.figures()->skippedCount(), 0);
        QVERIFY(f.waitEnd());
        // The new run got kUnreadReport again, so the sheet can be reopened; closing it clears it.
        f.vm.openSkippedList();
        QVERIFY(f.vm.skippedList());
        f.vm.closeSkippedList();
        QVERIFY(!f.vm.skippedList());
    }

    void withNothingSkippedThereIsNoSheet() {
        Fixture f;
        f.vm.compare();
        QVERIFY(f.waitEnd());
        QCOMPARE(f.vm.figures()->skippedCount(), 0);
        // No skipped entries means no line at all, and asking for the sheet makes none.
        QCOMPARE(f.vm.figures()->skippedLine(), QString());
        f.vm.openSkippedList();
        QVERIFY(!f.vm.skippedList());
    }

    void skippedTexts_data() {
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("summary");
        // With 0 the line is empty, but the summary still gives a sentence and treats 0 as plural.
        QTest::newRow("none") << 0 << ""
                              << "0 items could not be read. They are not in the comparison.";
        QTest::newRow("one") << 1 << "1 folder or file could not be read and is not compared."
                             << "1 item could not be read. It is not in the comparison.";
        // 1234 is written 1,234 under the locale passed in.
        QTest::newRow("grouped") << 1234 << "1,234 folders or files could not be read and are not compared."
                                 << "1,234 items could not be read. They are not in the comparison.";
    }

    void skippedTexts() {
        QFETCH(int, count);
        QFETCH(QString, line);
        QFETCH(QString, summary);
        // A fixed US English locale, so the grouping in the expected texts holds on any machine.
        const QLocale us(QLocale::English, QLocale::UnitedStates);
        QCOMPARE(CompareSkippedList::unreadLine(count, us), line);
        QCOMPARE(CompareSkippedList::summaryText(count, us), summary);
    }

    void failureAfterSuccessLeavesNoResult() {
        QFETCH(QByteArray, report);
        QFETCH(bool, failNew);
        QFETCH(QString, refuse);
        QFETCH(QString, message);
        Fixture f;
        // A first compare succeeds, so there is a result for the failure to replace.
        f.vm.compare();
        QVERIFY(f.waitEnd());
        QVERIFY(f.vm.result());
        // A null QByteArray gives the engine no report at all. Otherwise the engine reads the
        // bytes held by report, which lives to the end of the test.
        f.engine.report = report.isNull() ? nullptr : report.constData();
        f.engine.failNew = failNew;
        f.engine.refuse = refuse;
        f.vm.compare();
        QVERIFY(!f.vm.result());  // cleared at the start
        QVERIFY(f.waitEnd());
        QCOMPARE(f.vm.status(), ScanStatus::error);
        QVERIFY(!f.vm.result());
        QCOMPARE(f.vm.errorMessageText(), message);
        // A failed run leaves no progress behind.
        QVERIFY(!f.vm.progress());
        // Reset clears the error and the status but keeps both folders.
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
        // The run is held so that progress can be changed and polled while it is live.
        f.hold();
        if (outcome == 1) f.engine.report = nullptr;
        f.vm.compare();
        f.waitInside();
        QSignalSpy spy(&f.vm, &CompareFoldersViewModel::progressChanged);
        f.engine.record.phase = 1;
        f.engine.record.files_found = 10;
        f.engine.path = "/x/sub";
        // Polled by hand rather than by the timer, so the signal count depends only on the
        // snapshots set here.
        f.vm.pollProgress();
        QCOMPARE(spy.count(), 1);
        QVERIFY(f.vm.progress());
        QCOMPARE(f.vm.progress()->filesFound, 10u);
        QCOMPARE(f.vm.progress()->currentPath, QStringLiteral("/x/sub"));
        QVERIFY(f.vm.progressView()->hasProgress());
        QCOMPARE(f.vm.progressView()->title(), QStringLiteral("Comparing folders…"));
        // Two more polls of the same snapshot publish nothing.
        f.vm.pollProgress();
        f.vm.pollProgress();
        QCOMPARE(spy.count(), 1);
        f.engine.record.files_found = 11;
        // One changed field, files found going from 10 to 11, is enough for a new publish.
        f.vm.pollProgress();
        QCOMPARE(spy.count(), 2);
        if (outcome == 2) {
            f.vm.cancel();
            QVERIFY(f.vm.cancelling());
            // The progress view reflects the cancel too.
            QVERIFY(f.vm.progressView()->cancelling());
        }
        f.release();
        QVERIFY(f.waitEnd());
        QVERIFY(!f.vm.progress());
        QVERIFY(!f.vm.progressView()->hasProgress());
        QVERIFY(!f.vm.progressView()->cancelling());
        // Two publishes while running, plus one when progress goes back to none at the end, make
        // 3.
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
        // Polling can run with no compare at all.
        vm.startPolling();
        QVERIFY(vm.isPolling());
        vm.startPolling();  // replaces the running poll
        QCOMPARE(polls.count(), 1);
        QVERIFY(!vm.progress());  // no run is live
        vm.stopPolling();
        QVERIFY(!vm.isPolling());
        QCOMPARE(polls.count(), 2);
        // Stopping a poll that isn't running signals nothing.
        vm.stopPolling();
        QCOMPARE(polls.count(), 2);
        // The poll's interval is fixed at 200 ms.
        QCOMPARE(ScanProgressPoll::kIntervalMs, 200);
    }

    // What the main window reads: the status, the result's size and the
    // commands, with a change signal for each.
    void shellPort() {
        FakeEngine engine;
        engine.report = kReport;
        CompareScreenPort port(engine);
        // The port hands the shell the very model object it owns.
        QCOMPARE(port.screenModel(), &port.model());
        QSignalSpy status(&port, &ComparePort::statusChanged);
        QSignalSpy changed(&port, &ComparePort::changed);
        QVERIFY(!port.resultFileCount());
        QVERIFY(!port.canCompare());
        // setFolders sets both sides in one call, which is enough to allow a compare.
        port.setFolders(QStringLiteral("/x"), QStringLiteral("/y"));
        QVERIFY(port.canCompare());
        QVERIFY(!changed.isEmpty());
        port.compare();
        QTRY_COMPARE(port.status(), ScanStatus::complete);
        // One status change into scanning and one out to complete.
        QCOMPARE(status.count(), 2);
        // The file count is the sum of the four counts in kReport, which is 10. After a reset it
        // is none, and for two empty folders it is 0 rather than none.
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
        // canCompare stays false with only A chosen, so no change is announced; choosing B flips
        // it.
        QCOMPARE(can.count(), 0);
        vm.setFolderB(QStringLiteral("/y"));
        QCOMPARE(can.count(), 1);
        // Resetting while already idle leaves the status as it is and emits nothing.
        vm.reset();
        QCOMPARE(status.count(), 0);
    }
};

// A QCoreApplication is enough here, since the models are tested without any view.
QTEST_GUILESS_MAIN(CompareModelTest)
#include "tst_compare_model.moc"
