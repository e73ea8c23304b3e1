// The duplicate scan model's lifecycle over a fake engine and fake results:
// the scan with cancel, failure and restore, and the overview's figures that
// stay the scan's through removals, protection and keep rules.
#include "duplicatescanfixture.h"

// Runs the duplicate scan model against a fake engine and fake results built by the fixture;
// m_stores is opened once and cleared before each test.
class DuplicatesLifecycleTest : public QObject {
    Q_OBJECT

    ScanStores m_stores;

private slots:
    void initTestCase() { m_stores.open(); }
    // Clears the stores so no test sees results another one saved.
    void init() { m_stores.clear(); }

    // Scan lifecycle ------------------------------------------------------

    void scanOpensOnTheRightPage_data() {
        QTest::addColumn<bool>("dirs");
        QTest::addColumn<int>("sets");
        QTest::addColumn<QString>("findings");
        // Without folder analysis, and with analysis but no set found, the scan opens on files;
        // only a found set opens it on folders.
        QTest::newRow("no folder analysis") << false << 0 << "files";
        QTest::newRow("analysis, nothing found") << true << 0 << "files";
        QTest::newRow("analysis with a set") << true << 1 << "folders";
    }
    void scanOpensOnTheRightPage() {
        QFETCH(bool, dirs);
        QFETCH(int, sets);
        QFETCH(QString, findings);
        Fixture f(dirs, sets);
        f.model->setup()->setAnalyzeDirs(dirs);
        // Sorting by count before the scan must reach the first rows query, as checked below.
        f.model->pages()->filters()->setSort(GroupSort::count);
        KV_SCANNED(f);
        QCOMPARE(f.model->property("findings").toString(), findings);
        QCOMPARE(f.model->overviewFace().hasFolderFindings, dirs);
        QCOMPARE(f.model->showsFolders(), findings == QLatin1String("folders"));
        // Folders chosen by hand show only where the results have them.
        QSignalSpy shows(f.model.get(), &DuplicateScanViewModel::showsFoldersChanged);
        f.model->setProperty("findings", QStringLiteral("folders"));
        QCOMPARE(f.model->showsFolders(), dirs);
        QCOMPARE(shows.isEmpty(), findings == QLatin1String("folders"));
        f.model->setProperty("findings", findings);
        // The folder analysis choice is saved in the user defaults.
        QCOMPARE(orvia::UserDefaults::standard().value(QStringLiteral("analyzeDirs")), QVariant(dirs));
        QVERIFY(!f.model->restored());
        QVERIFY(!f.model->removedSince());
        QVERIFY(!f.model->progress());
        // The first rows query the fake received carries the sort chosen before the scan.
        QCOMPARE(queryOf(callTexts(f.fake, kRows).front())["sort"].toString(), QStringLiteral("count"));
        // Identical sets are queried once with folder analysis and not at all without it.
        QCOMPARE(callCount(f.fake, QStringLiteral("set_query")), dirs ? 1 : 0);
        QVERIFY(f.engine.calls.contains(QStringLiteral("root /data")));
        // Each tester checks its model's consistency for as long as it lives, here until the end
        // of the test.
        QAbstractItemModelTester rows(f.model->pages()->rowsModel());
        QAbstractItemModelTester tree(f.model->browser()->treeModel());
        QAbstractItemModelTester facets(f.model->browser()->facetsModel());
    }

    // A row shows to reclaim what a delete of its copies frees (protected
    // copies and the keeper free nothing). The header's reclaim is the
    // overview's spaceSavings, the scan's: a removal and the keep rules
    // leave it as it was, and the overview is not asked again.
    void reclaimIsTheScans() {
        // Worked reclaim: size 1000, three files, /k the keeper; of the two targets, /locked is
        // locked, so only /gone frees 1000; once /gone is locked too, nothing is freed.
        GroupRow row;
        row.size = 1000;
        row.savings = 2000;
        row.files = {{QStringLiteral("/k")}, {QStringLiteral("/locked")}, {QStringLiteral("/gone")}};
        row.keeper = QStringLiteral("/k");
        row.targets = {false, true, true};
        row.locked = {false, true, false};
        QCOMPARE(row.reclaimBytes(), 1000u);
        row.locked = {false, true, true};
        QCOMPARE(row.reclaimBytes(), 0u);

        Fixture f;
        KV_SCANNED(f);
        const QString overview = QStringLiteral("scan_overview");
        const DuplicateOverviewFace scanned = f.model->overviewFace();
        // Figures from the fixture's overview: 10 bytes to reclaim out of 30, a share of a third.
        QCOMPARE(scanned.reclaimText, QStringLiteral("10 bytes"));
        QCOMPARE(scanned.reclaimShare, 10.0 / 30.0);
        QTRY_VERIFY(!f.model->pages()->loadingPage());
        ValueListModel* rows = f.model->pages()->rowsModel();
        QCOMPARE(rows->data(rows->index(0), rows->role("reclaim")).toDouble(), 1000.0);
        // Counts overview calls now, so it can show later that none is made again.
        const int overviews = callCount(f.fake, overview);

        // The fake now reports two removals since the scan.
        f.fake.answers.insert(QStringLiteral("removed_status"), R"({"count":2,"needs_rescan":false})");
        KV_AWAIT(f.model->refreshAfterRemoval(false));
        // "Only deleting in" triggers a page reload, awaited before the face is read.
        f.model->selection()->setDeleteOnly({QStringLiteral("/g/0")});
        QTRY_VERIFY(!f.model->pages()->loadingPage());
        DuplicateOverviewFace after = f.model->overviewFace();
        // Only the removed text changes; the reclaim, its share and the scanned line stay the
        // scan's, with no new overview call.
        QCOMPARE(after.removedText, QStringLiteral("2 deleted"));
        QCOMPARE(after.reclaimText, scanned.reclaimText);
        QCOMPARE(after.reclaimShare, scanned.reclaimShare);
        QCOMPARE(after.scannedLine, scanned.scannedLine);
        QCOMPARE(callCount(f.fake, overview), overviews);
    }

    // What the identical folder sets take (the overview's figure, which the
    // folders sidebar shows) is the scan's: neither a removal nor a
    // protected folder asks for the overview again, while the folder pages
    // are asked again.
    void folderReclaimIsTheScans_data() {
        QTest::addColumn<bool>("protect");
        QTest::newRow("a removal") << false;
        QTest::newRow("a protected folder") << true;
    }
    void folderReclaimIsTheScans() {
        QFETCH(bool, protect);
        const QString overview = QStringLiteral("scan_overview");
        Fixture f(true, 2);
        // 480000 bytes give "480 KB", counting in thousands.
        f.fake.answers.insert(overview, overviewJson({"/data"}, true, 2, 480'000));
        KV_SCANNED(f);
        QCOMPARE(f.model->folderFindings()->overview().reclaim, QStringLiteral("480 KB"));

        // An engine that followed the protection would now answer less.
        f.fake.answers.insert(overview, overviewJson({"/data"}, true, 2, 360'000));
        const int overviews = callCount(f.fake, overview);
        const int setQueries = callCount(f.fake, QStringLiteral("set_query"));
        // A protected folder or a removal must ask for the sets again, not for the overview.
        KV_AWAIT(protect ? f.model->protect(QStringLiteral("/data/keep")) : f.model->refreshAfterRemoval(false));
        QTRY_VERIFY(callCount(f.fake, QStringLiteral("set_query")) > setQueries);
        QCOMPARE(callCount(f.fake, overview), overviews);
        // The model keeps the first answer, 480000, although the fake would now answer 360000.
        QCOMPARE(f.model->overview()->reclaimable, std::uint64_t(480'000));
        QCOMPARE(f.model->folderFindings()->overview().reclaim, QStringLiteral("480 KB"));
    }

    // The screen's face follows the status and the findings on show.
    void faceFollowsTheScan_data() {
        QTest::addColumn<bool>("dirs");
        QTest::addColumn<int>("sets");
        QTest::addColumn<QString>("face");
        QTest::newRow("files") << false << 0 << "files";
        QTest::newRow("folders") << true << 1 << "folders";
    }
    void faceFollowsTheScan() {
        QFETCH(bool, dirs);
        QFETCH(int, sets);
        QFETCH(QString, face);
        Fixture f(dirs, sets);
        f.model->setup()->setAnalyzeDirs(dirs);
        // Before any scan the face is the setup form.
        QCOMPARE(f.model->face(), QStringLiteral("setup"));
        QSignalSpy faces(f.model.get(), &DuplicateScanViewModel::faceChanged);
        KV_SCANNED(f);
        QCOMPARE(f.model->face(), face);
        QVERIFY(!faces.isEmpty());
        // Switching the findings to files moves the face with them.
        f.model->setFindings(DuplicateScanViewModel::Findings::files);
        QCOMPARE(f.model->face(), QStringLiteral("files"));
        // newScan goes back to the setup face.
        f.model->newScan();
        QCOMPARE(f.model->face(), QStringLiteral("setup"));
        // A non-zero status makes the fake engine fail the run, and the face shows the failure.
        f.engine.status = 1;
        KV_AWAIT(f.model->startScan());
        QCOMPARE(f.model->face(), QStringLiteral("failure"));
    }

    void failedScanClearsOldResults() {
        Fixture f;
        KV_SCANNED(f);
        // A successful scan first, so the failed one must clear its results.
        f.engine.status = 1;
        KV_AWAIT(f.model->startScan());
        QCOMPARE(f.model->status(), ScanStatus::error);
        QCOMPARE(f.model->errorMessage(), QStringLiteral("Could not complete the scan."));
        QVERIFY(!f.model->overview());
        QVERIFY(f.model->pages()->rows().isEmpty());
        QVERIFY(!f.model->progress());
        QVERIFY(!f.model->cancelling());
    }

    void openFailureIsShown() {
        Fixture f;
        // The fake refuses to open results, which fails the scan with its own message.
        f.fake.failOpen = true;
        KV_AWAIT(f.model->startScan());
        QCOMPARE(f.model->status(), ScanStatus::error);
        QCOMPARE(f.model->errorMessage(), QStringLiteral("Scan results could not be opened."));
    }

    void cancelBeforeTheHandleIsPublished() {
        Fixture f;
        QSemaphore arrived, goOn;
        // Holds the engine while it adds the root, before the scan's handle is published.
        f.engine.onAddRoot = [&] {
            arrived.release();
            goOn.acquire();
        };
        auto done = f.model->startScan();
        QVERIFY(arrived.tryAcquire(1, 5000));
        QVERIFY(!f.model->progress());  // nothing published yet
        // Cancelling while the engine is held marks the model as cancelling.
        f.model->cancel();
        QVERIFY(f.model->cancelling());
        f.model->cancel();  // a second cancel changes nothing
        // Lets the engine go on; the scan then ends idle with no error, and the engine was
        // cancelled.
        goOn.release();
        KV_AWAIT(done);
        QCOMPARE(f.model->status(), ScanStatus::idle);
        QVERIFY(f.model->errorMessage().isEmpty());
        QVERIFY(!f.model->cancelling());
        QVERIFY(f.engine.cancelled);
        f.model->cancel();  // not scanning: nothing
        QVERIFY(!f.model->cancelling());
    }

    void progressAndASecondStart() {
        Fixture f;
        // The gate holds the run so the second start happens while scanning.
        f.engine.runGate = std::make_shared<FakeEngine::Gate>();
        // The record the model reads progress from: phase 1 with 42 files found.
        f.engine.record.phase = 1;
        f.engine.record.files_found = 42;
        auto done = f.model->startScan();
        QVERIFY(f.engine.runGate->entered.tryAcquire(1, 5000));
        QTRY_VERIFY(f.model->progress() && f.model->progress()->filesFound == 42);
        // A second start while scanning returns without a second engine "new" call.
        KV_AWAIT(f.model->startScan());  // ignored while scanning
        QCOMPARE(f.engine.calls.count(QStringLiteral("new")), 1);
        f.engine.runGate->release.release();
        KV_AWAIT(done);
        QCOMPARE(f.model->status(), ScanStatus::complete);
        // Progress is cleared once the scan completes.
        QVERIFY(!f.model->progress());
    }

    void restore_data() {
        QTest::addColumn<bool>("fileThere");
        QTest::addColumn<bool>("bookmarks");
        QTest::addColumn<QStringList>("foldersBefore");
        QTest::addColumn<QStringList>("foldersAfter");
        QTest::addColumn<QString>("status");
        // A bookmarked folder that exists, standing apart from the roots "/data" the fake reports.
        const QString marked = QDir::tempPath();
        // No results file: nothing to restore, the model stays idle and the folders stay empty.
        QTest::newRow("no results file") << false << false << QStringList{} << QStringList{} << "idle";
        // Without bookmarks the folders come from the results' roots; bookmarks win over roots,
        // and folders set beforehand are kept.
        QTest::newRow("roots when no bookmarks")
            << true << false << QStringList{} << QStringList{"/data"} << "complete";
        QTest::newRow("bookmarks first") << true << true << QStringList{} << QStringList{marked} << "complete";
        QTest::newRow("folders kept") << true << true << QStringList{"/mine"} << QStringList{"/mine"} << "complete";
    }
    void restore() {
        QFETCH(bool, fileThere);
        QFETCH(bool, bookmarks);
        QFETCH(QStringList, foldersBefore);
        QFETCH(QStringList, foldersAfter);
        QFETCH(QString, status);
        Fixture f;
        f.model->setup()->setFolders(foldersBefore);
        if (fileThere) {
            // An empty file is enough for the restore to proceed to opening the results.
            QFile file(resultsStorePath());
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        if (bookmarks) ScopedRoots::saveBookmarks({QDir::tempPath()}, resultsStorePath());
        KV_AWAIT(f.model->restore());
        QCOMPARE(f.model->property("status").toString(), status);
        QCOMPARE(f.model->setup()->folders(), foldersAfter);
        QVERIFY(f.model->errorMessage().isEmpty());
        // The remaining checks only apply when results were restored.
        if (!fileThere) return;
        QVERIFY(f.model->restored());
        // Four removals since the scan, as the fixture's removed status answers.
        QCOMPARE(f.model->removedSince(), std::optional(RemovedStatus{4, false}));
        QTRY_COMPARE(callCount(f.fake, kRows), 1);
        // Shown already: another restore does nothing.
        KV_AWAIT(f.model->restore());
        QCOMPARE(callCount(f.fake, QStringLiteral("open_results")), 1);
    }

    // Saved results that cannot be read: the setup form with the notice,
    // the file kept aside; a scan clears the notice.
    void restoreDamaged_data() {
        QTest::addColumn<bool>("refused");
        QTest::addColumn<QString>("reason");
        QTest::newRow("refused") << true << QStringLiteral("Scan results could not be opened.");
        // The error text gains a full stop in the notice: "results file is cut short" becomes
        // "results file is cut short.".
        QTest::newRow("overview fails") << false << QStringLiteral("results file is cut short.");
    }
    void restoreDamaged() {
        QFETCH(bool, refused);
        QFETCH(QString, reason);
        Fixture f;
        // Either the open is refused, or it succeeds and reading the overview fails with the
        // fake's error text.
        f.fake.failOpen = refused;
        if (!refused) {
            f.fake.answers.remove(QStringLiteral("scan_overview"));
            f.fake.errorText = "results file is cut short";
        }
        // Removes a file kept aside by an earlier run, so the check below sees this run's.
        QFile::remove(resultsStorePath() + QStringLiteral(".damaged"));
        {
            QFile file(resultsStorePath());
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("not results");
        }
        // The folders the damaged results scanned come back to the form.
        QTemporaryDir scanned{orvia::test::folderTemplate()};
        ScopedRoots::saveBookmarks({scanned.path()}, resultsStorePath());
        f.model->setup()->setFolders({});
        QSignalSpy noticeChanged(f.model.get(), &DuplicateScanViewModel::savedResultsNoticeChanged);
        KV_AWAIT(f.model->restore());
        QCOMPARE(f.model->setup()->folders(), QStringList{scanned.path()});
        QCOMPARE(f.model->status(), ScanStatus::idle);
        QVERIFY(!f.model->overview());
        QVERIFY(!f.model->restored());
        QVERIFY(f.model->errorMessage().isEmpty());
        QCOMPARE(f.model->savedResultsNotice(), QStringLiteral("The saved results could not be read: ") + reason +
                                                    QStringLiteral(" The file was kept as “last.kvs.damaged”."));
        // The notice is set once.
        QCOMPARE(noticeChanged.count(), 1);
        QVERIFY(!QFile::exists(resultsStorePath()));
        QVERIFY(QFile::exists(resultsStorePath() + QStringLiteral(".damaged")));

        // Resets the fake for a good scan, which must clear the notice.
        f.fake.failOpen = false;
        f.fake.errorText.clear();
        f.fake.answers.insert(QStringLiteral("scan_overview"), overviewJson({"/data"}));
        KV_SCANNED(f);
        QVERIFY(f.model->savedResultsNotice().isEmpty());
        QFile::remove(resultsStorePath() + QStringLiteral(".damaged"));
    }

    void restoreWithFailingRemovedStatus() {
        Fixture f;
        // Without a removed status answer the restore still completes and reports no removals.
        f.fake.answers.remove(QStringLiteral("removed_status"));
        QFile file(resultsStorePath());
        QVERIFY(file.open(QIODevice::WriteOnly));
        KV_AWAIT(f.model->restore());
        QCOMPARE(f.model->removedSince(), std::optional(RemovedStatus{0, false}));
    }

    void newScanThenRestore() {
        Fixture f;
        KV_SCANNED(f);
        {
            // A results file, so a restore would have something to open.
            QFile file(resultsStorePath());
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        // Setup choices such as the smallest size survive newScan.
        f.model->setup()->setMinSize(77);
        f.model->newScan();
        QCOMPARE(f.model->status(), ScanStatus::idle);
        QVERIFY(!f.model->overview());
        QCOMPARE(f.model->setup()->folders(), QStringList{"/data"});
        QCOMPARE(f.model->setup()->minSize(), std::uint64_t(77));
        // newScan closes the results once, after the face has changed.
        QTRY_COMPARE(callCount(f.fake, QStringLiteral("close_results")), 1);
        // The screen restores each time it is shown: the closed results stay
        // closed until a scan starts.
        KV_AWAIT(f.model->restore());
        QCOMPARE(f.model->status(), ScanStatus::idle);
        QCOMPARE(callCount(f.fake, QStringLiteral("open_results")), 1);
        // A second model over the same store (the next start) restores.
        DuplicateScanViewModel next(f.results, f.engine, std::uint64_t(0));
        KV_AWAIT(next.restore());
        QCOMPARE(next.status(), ScanStatus::complete);
    }
};

// Runs the tests without a GUI application.
QTEST_GUILESS_MAIN(DuplicatesLifecycleTest)
#include "tst_duplicates_lifecycle.moc"
