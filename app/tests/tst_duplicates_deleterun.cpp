// The delete run over fake results: its progress while the engine works,
// Stop, the report face both pages show, a delete that could not run, and
// two runs sharing one results handle.
#include "awaiting.h"
#include "deletepage.h"
#include "duplicatefixtures.h"
#include "resultssession.h"

#include <QSignalSpy>
#include <QTest>

using namespace kelvaro::app;
using namespace kelvaro::app::test;

namespace {

const QString kFiles = QStringLiteral("delete_selection");
const QString kFolders = QStringLiteral("delete_folders");

struct Fixture {
    FakeResults fake;
    std::shared_ptr<ScanResults> results = openFakeResults(fake);

    DeleteRun::Begin deleteFiles(bool permanently = false) {
        return [this, permanently] {
            return results->deleteFiles(std::nullopt, {QStringLiteral("/a"), QStringLiteral("/b")}, !permanently);
        };
    }
    DeleteRun::Begin deleteFolders() {
        return [this] { return results->deleteFolders({{QStringLiteral("/p"), {QStringLiteral("/q")}, 4}}, true); };
    }
};

QFuture<void> nothingFollows(const DeleteReport&) { return Completion::done(); }

}  // namespace

class DeleteRunTest : public QObject {
    Q_OBJECT

private slots:
    // While the engine deletes, the run shows 0 of the items asked for,
    // then what the engine's record says; Stop reaches the engine, and the
    // run ends with its report once the delete has answered.
    void progressStopAndReport() {
        Fixture f;
        DeleteRun run(duplicateDeletePage(duptexts::DeleteItems::files), f.results->deleteState());
        f.fake.answers.insert(kFiles, reportJson(2));
        const auto gate = f.fake.hold(kFiles);
        QSignalSpy running(&run, &DeleteRun::runningChanged);
        QFuture<void> done = run.start(2, true, f.deleteFiles(true), nothingFollows);
        QVERIFY(run.isRunning());
        QCOMPARE(run.progress(), (DeleteProgress{true, 0, 2}));
        KV_ENTERED(gate);
        f.fake.progressRecord = {1, 1, 2};
        QTRY_COMPARE(run.progressFace().done, 1.0);
        const DeleteProgressFace face = run.progressFace();
        QVERIFY(face.running);
        QCOMPARE(face.fraction, 0.5);
        QCOMPARE(face.text, QStringLiteral("Deleting… 1 of 2"));
        run.stop();
        QCOMPARE(f.fake.cancels(), 1);
        QVERIFY(!run.reportFace().shown);
        gate->release.release();
        KV_AWAIT(done);
        QVERIFY(!run.isRunning());
        QCOMPARE(running.size(), 2);
        QCOMPARE(run.progressFace(), DeleteProgressFace{});
        QCOMPARE(run.report()->deleted, std::uint64_t(2));
        QVERIFY(run.reportPermanent());
        QVERIFY(run.reportFace().shown);
        // Stop with nothing running reaches nothing.
        run.stop();
        QCOMPARE(f.fake.cancels(), 1);
        run.dismissReport();
        QVERIFY(!run.reportFace().shown);
    }

    // One face for both pages: the words follow the items and the mode; a
    // run that deleted nothing, or where an item failed, is no success.
    void reportFace_data() {
        QTest::addColumn<bool>("folders");
        QTest::addColumn<bool>("permanent");
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<bool>("success");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("firstFailure");
        QTest::newRow("one file to the Trash")
            << false << false << reportJson(1) << true << "Moved 1 file to the Trash, freeing 10 bytes."
            << "";
        QTest::newRow("folders deleted") << true << true << reportJson(3) << true
                                         << "Deleted 3 folders, freeing 30 bytes."
                                         << "";
        QTest::newRow("stopped after some") << false << false << reportJson(2, false, true) << true
                                            << "Moved 2 files to the Trash, freeing 20 bytes. Stopped before the end."
                                            << "";
        QTest::newRow("nothing moved")
            << false << false << reportJson(0) << false
            << "Moved 0 files to the Trash, freeing Zero KB. The selected files are in a protected location."
            << "";
        QTest::newRow("a folder failed")
            << true << false
            << QByteArray(R"({"deleted":1,"freed_bytes":10,"skipped_changed":0,"failed_count":1,)"
                          R"("failed":[["/p/x","Permission denied"]],"cancelled":false,"needs_rescan":false})")
            << false << "Moved 1 folder to the Trash, freeing 10 bytes. Could not move 1 folder to the Trash."
            << "/p/x: Permission denied";
    }

    void reportFace() {
        QFETCH(bool, folders);
        QFETCH(bool, permanent);
        QFETCH(QByteArray, answer);
        Fixture f;
        DeleteRun run(duplicateDeletePage(folders ? duptexts::DeleteItems::folders : duptexts::DeleteItems::files),
                      f.results->deleteState());
        f.fake.answers.insert(folders ? kFolders : kFiles, answer);
        KV_AWAIT(run.start(1, permanent, folders ? f.deleteFolders() : f.deleteFiles(permanent), nothingFollows));
        const DeleteReportFace face = run.reportFace();
        QVERIFY(face.shown);
        QCOMPARE(face.permanent, permanent);
        QTEST(face.success, "success");
        QTEST(face.text, "text");
        QTEST(face.firstFailure, "firstFailure");
    }

    // A delete the results refuse leaves no report and no run, and says
    // why in the words of its items.
    void failureSaysWhy_data() {
        QTest::addColumn<bool>("folders");
        QTest::addColumn<QString>("message");
        QTest::newRow("files") << false << "Could not delete the files: disk gone";
        QTest::newRow("folders") << true << "Could not delete the folders: disk gone";
    }

    void failureSaysWhy() {
        QFETCH(bool, folders);
        Fixture f;
        DeleteRun run(duplicateDeletePage(folders ? duptexts::DeleteItems::folders : duptexts::DeleteItems::files),
                      f.results->deleteState());
        f.fake.errorText = "disk gone";
        QSignalSpy failed(&run, &DeleteRun::failed);
        bool followed = false;
        KV_AWAIT(run.start(1, false, folders ? f.deleteFolders() : f.deleteFiles(), [&](const DeleteReport&) {
            followed = true;
            return Completion::done();
        }));
        QCOMPARE(failed.size(), 1);
        QTEST(failed.front().front().toString(), "message");
        QVERIFY(!followed);
        QVERIFY(!run.isRunning());
        QVERIFY(!run.report());
    }

    // Two runs on one results handle: while one runs, the other is busy and
    // starts nothing; nothing runs for no items.
    void sharedResultsRunOneAtATime() {
        Fixture f;
        DeleteRun files(duplicateDeletePage(duptexts::DeleteItems::files), f.results->deleteState());
        DeleteRun folders(duplicateDeletePage(duptexts::DeleteItems::folders), f.results->deleteState());
        files.shareResultsWith(&folders);
        folders.shareResultsWith(&files);
        QSignalSpy busy(&files, &DeleteRun::busyChanged);
        int begun = 0;
        const auto counted = [&](DeleteRun::Begin begin) {
            return [&begun, begin] {
                ++begun;
                return begin();
            };
        };
        QVERIFY(files.start(0, false, counted(f.deleteFiles()), nothingFollows).isFinished());
        QCOMPARE(begun, 0);
        f.fake.answers.insert(kFolders, reportJson(1));
        const auto gate = f.fake.hold(kFolders);
        QFuture<void> running = folders.start(1, false, counted(f.deleteFolders()), nothingFollows);
        QVERIFY(files.isBusy() && !files.isRunning());
        QCOMPARE(busy.size(), 1);
        QVERIFY(files.start(2, false, counted(f.deleteFiles()), nothingFollows).isFinished());
        QCOMPARE(begun, 1);
        gate->release.release();
        KV_AWAIT(running);
        QVERIFY(!files.isBusy());
        QCOMPARE(busy.size(), 2);
    }

    // What follows the report (reading the results again, which clears the
    // report of a rescan) ends the run, and the report stays.
    void reportOutlastsWhatFollows() {
        Fixture f;
        DeleteRun run(duplicateDeletePage(duptexts::DeleteItems::files), f.results->deleteState());
        f.fake.answers.insert(kFiles, reportJson(1, true));
        Completion reread;
        bool followed = false;
        QFuture<void> done = run.start(1, false, f.deleteFiles(), [&](const DeleteReport& report) {
            followed = report.needsRescan;
            run.setReport(std::nullopt, false);
            return reread.future();
        });
        QTRY_VERIFY(followed);
        QVERIFY(run.isRunning());
        reread.finish();
        KV_AWAIT(done);
        QVERIFY(!run.isRunning());
        QVERIFY(run.report() && run.report()->needsRescan);
    }
};

QTEST_GUILESS_MAIN(DeleteRunTest)
#include "tst_duplicates_deleterun.moc"
