// The duplicate scan model over a fake engine and fake results: settings,
// the scan lifecycle with cancel, failure and restore, pages with the
// debounce and generations, facets and tree, ticks with the bulk plan, and
// delete with progress, Stop and the report.
#include "duplicatefixtures.h"
#include "duplicatescanviewmodel.h"
#include "fakeengine.h"
#include "foldertexts.h"
#include "pathkey.h"
#include "protectedfolders.h"
#include "resultssession.h"
#include "storelocations.h"
#include "testhome.h"
#include "userdefaults.h"

#include <QAbstractItemModelTester>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QPointer>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <cstring>
#include <pwd.h>
#include <unistd.h>

using namespace kelvaro::app;
using namespace kelvaro::app::test;

namespace {

// Query names that the fake results key their answers by. The callCount and callTexts helpers
// count and read recorded calls under these same names, so a test can see how many page, facet,
// plan or delete queries a step caused.
const QString kRows = QStringLiteral("group_rows");
const QString kFacets = QStringLiteral("facet_query");
const QString kPlan = QStringLiteral("plan_preview");
const QString kDelete = QStringLiteral("delete_selection");

// Builds the scan_overview answer. Every count is fixed except the roots and three inputs: dirs
// sets has_directories, sets sets identical_sets, and reclaimable passes through. For example,
// overviewJson({"/data"}, true, 2) reports directories with two identical sets, which is what
// opens a scan on the folders page.
QByteArray overviewJson(const QStringList& roots, bool dirs = false, int sets = 0, std::uint64_t reclaimable = 0) {
    return "{\"roots\":" + jsonList(roots) +
           ",\"generated_at\":1000,\"files_scanned\":3,\"bytes_scanned\":30,\"duplicate_groups\":1,"
           "\"duplicate_files\":2,\"space_savings\":10,\"scan_time_ns\":5,\"excluded_entries\":0,\"failed_paths\":0,"
           "\"has_directories\":" +
           (dirs ? "true" : "false") + ",\"identical_sets\":" + QByteArray::number(sets) +
           ",\"reclaimable\":" + QByteArray::number(qulonglong(reclaimable)) + "}";
}

// Group i: two copies /g/<i>/a (the keeper) and /g/<i>/b, the second a
// target of the bulk rule when the query has one.
QByteArray groupJson(int i, bool bulk, std::uint64_t size = 1000) {
    // Each group gets its own folder, e.g. i = 2 gives "/g/2/a" and "/g/2/b", so paths and hashes
    // ("h2") never clash between groups.
    const QString base = QStringLiteral("/g/%1/").arg(i);
    // Savings equals size because each group holds exactly one copy beyond the keeper. With the
    // default size of 1000, each row frees 1000 bytes.
    return "{\"hash\":\"h" + QByteArray::number(i) + "\",\"count\":2,\"size\":" + QByteArray::number(size) +
           ",\"savings\":" + QByteArray::number(size) + ",\"files\":" + jsonList({base + u'a', base + u'b'}) +
           ",\"mtimes\":[0,0],\"keeper\":" + jsonText(base + u'a') +
           ",\"locked\":[false,false],\"targets\":[false,true],"
           "\"bulk\":" +
           (bulk ? "true" : "false") + "}";
}

// Plan answer matching three groupJson rows of 1000 bytes, one copy each: 3 groups, 3 files, 3000
// bytes. Tests that expect other totals replace it in fake.answers.
const QByteArray kPlanAnswer =
    R"({"groups":3,"files":3,"bytes":3000,"locked":0,"untouched":0,"from":{"facets":[],"total":0}})";

// One model over a fake engine and fake results, with every query answer registered before the
// model is built. The shared counters are read by the answer functions on each call, so a test
// that writes *f.groups or *f.groupSize changes what the next query returns without registering
// anything again.
struct Fixture {
    FakeEngine engine;
    FakeResults fake;
    // The model holds this pointer, and a second model built over f.results shares the same store.
    std::shared_ptr<ScanResults> results = std::make_shared<ScanResults>(fake);
    // Group count that the rows answer reports as its total. It defaults to 3, which fits on one
    // page.
    std::shared_ptr<std::atomic<int>> groups = std::make_shared<std::atomic<int>>(3);
    // Byte size of every group's files; handPickWithoutPlan raises it to 3145728 so the picked
    // bytes are easy to tell apart.
    std::shared_ptr<std::atomic<std::uint64_t>> groupSize = std::make_shared<std::atomic<std::uint64_t>>(1000);
    std::unique_ptr<DuplicateScanViewModel> model;

    // dirs and sets go straight into the overview answer, so they decide whether the finished scan
    // reports folder findings.
    explicit Fixture(bool dirs = false, int sets = 0) {
        fake.answers.insert(QStringLiteral("scan_overview"), overviewJson({"/data"}, dirs, sets));
        // The shared pointers are copied into the lambda so it keeps the counters alive and reads
        // their current values each time a page is asked for.
        auto total = groups;
        auto size = groupSize;
        // Rows carry "bulk": true only when the query itself has a "bulk" key. That lets the
        // selection tests tell a page asked for under a bulk selection from one asked for without
        // it.
        fake.answerFns.insert(kRows, [total, size](const QByteArray& text) {
            const QJsonObject q = queryOf(text);
            // Only the presence of the key matters here; its contents are not read.
            const bool bulk = q.contains(QStringLiteral("bulk"));
            return pagedAnswer(total, [bulk, size](int i) { return groupJson(i, bulk, size->load()); })(text);
        });
        // Facet answers depend on the query. A location query lists its base folder and one child,
        // base + "/x". Any other grouping gets a fixed type list.
        fake.answerFns.insert(kFacets, [](const QByteArray& text) {
            const QJsonObject q = queryOf(text);
            // The folder being expanded or filtered on arrives as filters.under; it is empty for
            // the top level.
            const QString under = q["filters"].toObject()["under"].toString();
            if (q["by"].toString() == QLatin1String("location")) {
                // The top level is based at "/data". Asking under "/data/x" yields "/data/x" and
                // "/data/x/x", which is how treeLoadsByLevel gets a second tree level.
                const QString base = under.isEmpty() ? QStringLiteral("/data") : under;
                return QByteArray("{\"base\":") + jsonText(base) + ",\"facets\":[{\"key\":" + jsonText(base) +
                       ",\"count\":1,\"bytes\":1},{\"key\":" + jsonText(base + "/x") +
                       ",\"count\":2,\"bytes\":20}],\"total\":2}";
            }
            // Two type facets: one with an empty key (files with no extension) and "jpg".
            // facetsAndLabels expects exactly two.
            return QByteArray(
                R"({"facets":[{"key":"","count":1,"bytes":5},{"key":"jpg","count":2,"bytes":9}],"total":2})");
        });
        fake.answers.insert(kPlan, kPlanAnswer);
        // removed_status answers a count of 4 with no rescan needed. Tests compare removedSince
        // against RemovedStatus{4, false}.
        fake.answers.insert(QStringLiteral("removed_status"), R"({"count":4,"needs_rescan":false})");
        // Folder and overlap queries return an empty page, so folder findings have nothing to show
        // unless a test changes this.
        fake.answers.insert(QStringLiteral("set_query"), pageJson({}, 0));
        fake.answers.insert(QStringLiteral("overlap_query"), pageJson({}, 0));
        model = std::make_unique<DuplicateScanViewModel>(results, engine, std::uint64_t(0));
        // One folder is set so that startScan has something to scan. Tests that check refusals
        // replace this list.
        model->setFolders({QStringLiteral("/data")});
    }

    // A finished scan with its first page, facets and tree in.
    void scanned() {
        // KV_AWAIT waits on the future that startScan returns, so the scan has finished by the
        // next check.
        KV_AWAIT(model->startScan());
        QCOMPARE(model->status(), ScanStatus::complete);
        // A page holds at most 100 groups, so the first page shows min(groups, 100) rows. Loading
        // must also have ended, because the page arrives after the scan status turns complete.
        QTRY_VERIFY(!model->loadingPage() && model->rows().size() == std::min(groups->load(), 100));
    }
};

// A helper's failed check ends the test as well.
#define KV_SCANNED(fixture)                     \
    do {                                        \
        (fixture).scanned();                    \
        if (QTest::currentTestFailed()) return; \
    } while (false)

}  // namespace

// The temporary directory lives as long as the test object. The defaults file points into it, so
// nothing a test stores outlives the run.
class DuplicateScanTest : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir{orvia::test::folderTemplate()};

private slots:
    void initTestCase() {
        // Done once before any test: every later read or write of UserDefaults goes to this file.
        orvia::UserDefaults::standard().setStorageFile(m_dir.filePath(QStringLiteral("defaults.json")));
    }
    // Runs before each test. It wipes every stored setting and deletes the results store and its
    // bookmarks, so each Fixture starts from the built-in defaults, and restore finds saved
    // results only when a test writes them.
    void init() {
        for (const QString& key : orvia::UserDefaults::standard().keys()) orvia::UserDefaults::standard().remove(key);
        QFile::remove(resultsStorePath());
        QFile::remove(bookmarksPath(resultsStorePath()));
    }

    // Settings ------------------------------------------------------------

    void settingsFromDefaults_data() {
        // Values written to UserDefaults before the model is built.
        QTest::addColumn<QVariantMap>("stored");
        // Expected values, in the same order as the actual list built below.
        QTest::addColumn<QVariantList>("expected");  // minSize, hidden, links, threads, sha, build, creds, dirs
        // With nothing stored the defaults are: no minimum size, hidden files included, links not
        // followed, thread count 0, no SHA-256, build output ignored, credentials skipped, no
        // folder analysis.
        QTest::newRow("nothing stored") << QVariantMap() << QVariantList{0, true, false, 0, false, true, true, false};
        // Negative sizes and thread counts are not taken; they read as 0.
        QTest::newRow("negatives") << QVariantMap{{"defaultMinSize", -4}, {"threadCount", -2}}
                                   << QVariantList{0, true, false, 0, false, true, true, false};
        // Flags stored as text rather than bool are not read as false: the defaults stay.
        QTest::newRow("texts for flags") << QVariantMap{{"defaultIncludeHidden", "no"},
                                                        {"ignoreBuildOutput", "no"},
                                                        {"skipCredentials", "no"}}
                                         << QVariantList{0, true, false, 0, false, true, true, false};
        // Every key stored with a valid value is taken as it is.
        QTest::newRow("stored values") << QVariantMap{{"defaultMinSize", 4096},
                                                      {"defaultIncludeHidden", false},
                                                      {"defaultFollowSymlinks", true},
                                                      {"threadCount", 3},
                                                      {"useSHA256", true},
                                                      {"ignoreBuildOutput", false},
                                                      {"skipCredentials", false},
                                                      {"analyzeDirs", true}}
                                       << QVariantList{4096, false, true, 3, true, false, false, true};
    }
    void settingsFromDefaults() {
        QFETCH(QVariantMap, stored);
        QFETCH(QVariantList, expected);
        // The values must be stored before the Fixture builds the model, because the model reads
        // them from UserDefaults when it is constructed.
        for (auto it = stored.cbegin(); it != stored.cend(); ++it)
            orvia::UserDefaults::standard().setValue(it.key(), *it);
        Fixture f;
        const DuplicateScanViewModel& m = *f.model;
        // Sizes are cast to qint64 and everything is compared through toLongLong, so a bool and an
        // int compare alike (true reads as 1).
        const QVariantList actual{qint64(m.minSize()), m.includeHidden(),     m.followSymlinks(),  qint64(m.threads()),
                                  m.useSHA256(),       m.ignoreBuildOutput(), m.skipCredentials(), m.analyzeDirs()};
        for (int i = 0; i < expected.size(); ++i) QCOMPARE(actual[i].toLongLong(), expected[i].toLongLong());
        // Settings that are not read from UserDefaults start from fixed values: no maximum size,
        // the files page, sorting by savings, location facets and an idle status.
        QCOMPARE(m.maxSize(), std::uint64_t(0));
        QCOMPARE(m.findings(), DuplicateScanViewModel::Findings::files);
        QCOMPARE(m.sort(), GroupSort::savings);
        QCOMPARE(m.facetBy(), FacetBy::location);
        QCOMPARE(m.status(), ScanStatus::idle);
    }

    // With no results open, setters only store their value. Setting the value already held emits
    // nothing, a real change emits once, and neither one advances the page generation or reaches
    // the results.
    void settersStoreWithoutResults() {
        Fixture f;
        QSignalSpy sorts(f.model.get(), &DuplicateScanViewModel::sortChanged);
        // savings is already the sort, so sortChanged must not fire.
        f.model->setSort(GroupSort::savings);
        f.model->setFilterText(QString());
        f.model->setFacetBy(FacetBy::location);
        QCOMPARE(sorts.size(), 0);
        f.model->setSort(GroupSort::count);
        QCOMPARE(sorts.size(), 1);
        // Still 0: with no results open, no page request was numbered.
        QCOMPARE(f.model->pageGeneration(), 0);
        // Removing the only folder leaves an empty list and asks nothing of the results.
        f.model->removeFolder(0);
        QVERIFY(f.model->folders().isEmpty());
        QVERIFY(f.fake.calls().isEmpty());
    }

    // Scan lifecycle ------------------------------------------------------

    void scanOpensOnTheRightPage_data() {
        // Whether the scan analyses folders.
        QTest::addColumn<bool>("dirs");
        // The overview's identical_sets count.
        QTest::addColumn<int>("sets");
        // The page the finished scan opens on.
        QTest::addColumn<QString>("findings");
        QTest::newRow("no folder analysis") << false << 0 << "files";
        QTest::newRow("analysis, nothing found") << true << 0 << "files";
        // The folders page opens only when folder analysis found at least one identical set.
        // Analysis that found nothing still opens on files.
        QTest::newRow("analysis with a set") << true << 1 << "folders";
    }
    void scanOpensOnTheRightPage() {
        QFETCH(bool, dirs);
        QFETCH(int, sets);
        QFETCH(QString, findings);
        Fixture f(dirs, sets);
        // The setting has to match the overview for this case. It is also stored in UserDefaults,
        // which the check below reads back.
        f.model->setAnalyzeDirs(dirs);
        // A non-default sort, so the first page query can be seen to carry it.
        f.model->setSort(GroupSort::count);
        KV_SCANNED(f);
        QCOMPARE(f.model->property("findings").toString(), findings);
        QCOMPARE(f.model->property("hasFolderFindings").toBool(), dirs);
        QCOMPARE(f.model->property("showsFolders").toBool(), findings == QLatin1String("folders"));
        // Folders chosen by hand show only where the results have them.
        QSignalSpy shows(f.model.get(), &DuplicateScanViewModel::showsFoldersChanged);
        // When folders are chosen by hand, showsFolders turns true only if the results have
        // directories.
        f.model->setProperty("findings", QStringLiteral("folders"));
        QCOMPARE(f.model->property("showsFolders").toBool(), dirs);
        // A switch away from files emits showsFoldersChanged even when showsFolders stays false.
        // Staying on folders emits nothing.
        QCOMPARE(shows.isEmpty(), findings == QLatin1String("folders"));
        // The findings setting is put back before the remaining checks.
        f.model->setProperty("findings", findings);
        QCOMPARE(orvia::UserDefaults::standard().value(QStringLiteral("analyzeDirs")), QVariant(dirs));
        QVERIFY(!f.model->restored());
        QVERIFY(!f.model->removedSince());
        QVERIFY(!f.model->progress());
        QCOMPARE(queryOf(callTexts(f.fake, kRows).front())["sort"].toString(), QStringLiteral("count"));
        // The folder-set query is asked once after a scan only when folder analysis is on.
        QCOMPARE(callCount(f.fake, QStringLiteral("set_query")), dirs ? 1 : 0);
        // The fake engine records each root it is given as "root <path>".
        QVERIFY(f.engine.calls.contains(QStringLiteral("root /data")));
        // The testers check, from here to the end of the test, that the three item models keep
        // Qt's model rules.
        QAbstractItemModelTester rows(f.model->rowsModel());
        QAbstractItemModelTester tree(f.model->treeModel());
        QAbstractItemModelTester facets(f.model->facetsModel());
    }

    // A scan of no folder, or of a folder that is not there to scan, does
    // not start: the open results stay, the engine is not asked, and the
    // message names the folder.
    void scanOfNothingIsRefused_data() {
        QTest::addColumn<QStringList>("folders");
        // An errno value that the fake engine reports for "/gone". It is 0 for the row with no
        // folders.
        QTest::addColumn<int>("state");
        QTest::addColumn<QString>("message");
        QTest::newRow("no folder") << QStringList() << 0 << QStringLiteral("Add at least one folder to scan.");
        // "/gone" follows a folder that is fine, so the message has to name the folder that
        // failed, not the first in the list.
        QTest::newRow("missing") << QStringList{"/data", "/gone"} << ENOENT
                                 << QStringLiteral("The folder “/gone” does not exist.");
        QTest::newRow("a file") << QStringList{"/gone"} << ENOTDIR << QStringLiteral("“/gone” is not a folder.");
        QTest::newRow("unreadable") << QStringList{"/gone"} << EACCES
                                    << QStringLiteral("The folder “/gone” cannot be read: permission denied.");
        // Errors without their own text use the system's strerror wording for the code.
        QTest::newRow("other") << QStringList{"/gone"} << EIO
                               << QStringLiteral("The folder “/gone” cannot be read: ") +
                                      QString::fromLocal8Bit(std::strerror(EIO)) + u'.';
    }
    void scanOfNothingIsRefused() {
        QFETCH(QStringList, folders);
        QFETCH(int, state);
        QFETCH(QString, message);
        // A scan with two folder sets first, so both the files page and the folder findings have
        // results that must stay.
        Fixture f(true, 2);
        KV_SCANNED(f);
        QVERIFY(f.model->showsFolders());
        // Engine runs against the results store are counted before and after the refused start.
        // Equal counts show the engine was never run.
        const int runs = int(f.engine.calls.count(QStringLiteral("run ") + resultsStorePath()));
        QCOMPARE(runs, 1);
        // The fake engine's check of "/gone" now fails with this case's errno.
        f.engine.rootStates.insert(QStringLiteral("/gone"), state);
        f.model->setFolders(folders);
        KV_AWAIT(f.model->startScan());
        QCOMPARE(f.model->status(), ScanStatus::complete);
        QCOMPARE(f.model->errorMessage(), message);
        // The folder findings show the same message as their notice.
        QCOMPARE(f.model->folderFindings()->notice(), message);
        QVERIFY(f.model->overview());
        // The rows of the earlier scan are still on show.
        QCOMPARE(int(f.model->rows().size()), 3);
        QCOMPARE(int(f.engine.calls.count(QStringLiteral("run ") + resultsStorePath())), runs);

        // On the start form the message goes with the next change of the list.
        f.model->newScan();
        KV_AWAIT(f.model->startScan());
        QCOMPARE(f.model->status(), ScanStatus::idle);
        QCOMPARE(f.model->errorMessage(), message);
        // Adding a folder appends it to the list and clears the message.
        f.model->addFolders({QStringLiteral("/data")});
        QCOMPARE(f.model->errorMessage(), QString());
        QCOMPARE(f.model->folders(), folders + QStringList{"/data"});
    }

    // A row shows to reclaim what a delete of its copies frees (protected
    // copies and the keeper free nothing); the total is the engine's plan of
    // deleting every group's copies under the same keep rules, asked again
    // after a removal and whenever the keep rules change.
    void reclaimTotalAddsUpTheRows() {
        // A hand-built row: /k is the keeper, /locked is locked, /gone is a target. reclaimBytes
        // counts size once for each target that is neither kept nor locked. Only /gone qualifies
        // here, giving 1000. The row's savings of 2000 plays no part.
        GroupRow row;
        row.size = 1000;
        row.savings = 2000;
        row.files = {{QStringLiteral("/k")}, {QStringLiteral("/locked")}, {QStringLiteral("/gone")}};
        row.keeper = QStringLiteral("/k");
        row.targets = {false, true, true};
        row.locked = {false, true, false};
        QCOMPARE(row.reclaimBytes(), 1000u);
        // Once /gone is locked too, no copy can go, so the row reclaims 0.
        row.locked = {false, true, true};
        QCOMPARE(row.reclaimBytes(), 0u);

        Fixture f;
        // Before any scan the property reads -1, meaning there is no total yet.
        QCOMPARE(f.model->property("reclaimBytes").toDouble(), -1.0);
        KV_SCANNED(f);
        // The total comes from the plan answer (3000 bytes), not from adding up the row figures.
        // It arrives asynchronously, hence QTRY.
        QTRY_COMPARE(f.model->reclaim(), std::optional<std::uint64_t>(3000));
        ValueListModel* rows = f.model->rowsModel();
        // Each row reclaims its one unkept copy of 1000 bytes.
        QCOMPARE(rows->data(rows->index(0), rows->role("reclaim")).toDouble(), 1000.0);

        // A smaller plan answer stands for the results after a removal. refreshAfterRemoval must
        // ask for the plan again for the total to follow it.
        f.fake.answers.insert(
            kPlan, R"({"groups":2,"files":2,"bytes":2000,"locked":0,"untouched":0,"from":{"facets":[],"total":0}})");
        KV_AWAIT(f.model->refreshAfterRemoval(false));
        QTRY_COMPARE(f.model->reclaim(), std::optional<std::uint64_t>(2000));

        f.fake.answers.insert(
            kPlan, R"({"groups":1,"files":1,"bytes":1000,"locked":0,"untouched":0,"from":{"facets":[],"total":0}})");
        // Counting plan queries before the change shows that a change of keep rules asks for a new
        // plan.
        const int plans = callCount(f.fake, kPlan);
        f.model->setDeleteOnly({QStringLiteral("/g/0")});
        QTRY_COMPARE(f.model->reclaim(), std::optional<std::uint64_t>(1000));
        QVERIFY(callCount(f.fake, kPlan) > plans);
        // The new plan query carries the delete-only folder inside its keep rules.
        QVERIFY(queryOf(callTexts(f.fake, kPlan).last())["keep"].toObject()["delete_only_under"].toArray().contains(
            QStringLiteral("/g/0")));

        // New Scan drops the total to nothing rather than keeping the last figure.
        f.model->newScan();
        QCOMPARE(f.model->reclaim(), std::nullopt);
    }

    // What the identical folder sets free (the overview's figure, which the
    // folders sidebar shows) is asked for again after a removal and after a
    // folder is protected, with the folder pages; an answer that comes after
    // New Scan is dropped.
    void folderReclaimFollowsRemovalsAndProtection_data() {
        QTest::addColumn<bool>("protect");
        QTest::newRow("a removal") << false;
        QTest::newRow("a protected folder") << true;
    }
    void folderReclaimFollowsRemovalsAndProtection() {
        QFETCH(bool, protect);
        const QString overview = QStringLiteral("scan_overview");
        Fixture f(true, 2);
        // 11,000,000 bytes shows as "11 MB" and 8,100,000 as "8.1 MB" below: the reclaim text uses
        // decimal megabytes.
        f.fake.answers.insert(overview, overviewJson({"/data"}, true, 2, 11'000'000));
        KV_SCANNED(f);
        QCOMPARE(f.model->overview()->reclaimable, std::uint64_t(11'000'000));
        QCOMPARE(FolderTexts::reclaimText(f.model->property("overview").toMap()), QStringLiteral("11 MB"));

        f.fake.answers.insert(overview, overviewJson({"/data"}, true, 2, 8'100'000));
        const int setQueries = callCount(f.fake, QStringLiteral("set_query"));
        // Protecting a folder and refreshing after a removal both read the overview again before
        // their future finishes, so its new figure is already in place.
        KV_AWAIT(protect ? f.model->protect(QStringLiteral("/data/keep")) : f.model->refreshAfterRemoval(false));
        QCOMPARE(f.model->overview()->reclaimable, std::uint64_t(8'100'000));
        QCOMPARE(FolderTexts::reclaimText(f.model->property("overview").toMap()), QStringLiteral("8.1 MB"));
        // Folder pages are asked for again as well, though possibly after the future has finished.
        QTRY_VERIFY(callCount(f.fake, QStringLiteral("set_query")) > setQueries);

        // hold makes the next overview query wait inside the fake. entered is released when the
        // query arrives, and releasing release lets it answer.
        const auto gate = f.fake.hold(overview);
        const QFuture<void> asked = protect ? f.model->protect(QStringLiteral("/data/keep"))
                                            : f.model->refreshAfterRemoval(false);
        QTRY_COMPARE(gate->entered.available(), 1);
        // New Scan happens while the overview answer is still held, so that answer arrives for
        // results that are no longer open.
        f.model->newScan();
        gate->release.release();
        KV_AWAIT(asked);
        // The late answer is dropped: the overview stays empty instead of coming back.
        QCOMPARE(f.model->overview(), std::nullopt);
    }

    // A scan that fails after an earlier success leaves nothing of the earlier results: no
    // overview, no rows, no progress and no pending cancel.
    void failedScanClearsOldResults() {
        Fixture f;
        KV_SCANNED(f);
        // A non-zero engine status makes the run fail.
        f.engine.status = 1;
        KV_AWAIT(f.model->startScan());
        QCOMPARE(f.model->status(), ScanStatus::error);
        QCOMPARE(f.model->errorMessage(), QStringLiteral("Could not complete the scan."));
        QVERIFY(!f.model->overview());
        QVERIFY(f.model->rows().isEmpty());
        QVERIFY(!f.model->progress());
        QVERIFY(!f.model->cancelling());
    }

    void openFailureIsShown() {
        Fixture f;
        // The results store refuses to open, so the scan fails after the engine has run.
        f.fake.failOpen = true;
        KV_AWAIT(f.model->startScan());
        QCOMPARE(f.model->status(), ScanStatus::error);
        QCOMPARE(f.model->errorMessage(), QStringLiteral("Scan results could not be opened."));
    }

    // Cancel is pressed while the worker is still adding roots, before any progress handle exists.
    // The cancel is remembered and reaches the engine anyway, and the scan ends idle without an
    // error.
    void cancelBeforeTheHandleIsPublished() {
        Fixture f;
        QSemaphore arrived, goOn;
        // Runs on the worker thread. It signals that the root is being added, then blocks until
        // the test lets it go on.
        f.engine.onAddRoot = [&] {
            arrived.release();
            goOn.acquire();
        };
        auto done = f.model->startScan();
        // The 5000 ms timeout turns a hang into a failed check instead of a stuck test.
        QVERIFY(arrived.tryAcquire(1, 5000));
        QVERIFY(!f.model->progress());  // nothing published yet
        f.model->cancel();
        QVERIFY(f.model->cancelling());
        f.model->cancel();  // a second cancel changes nothing
        // Let the worker continue, so it meets the pending cancel.
        goOn.release();
        KV_AWAIT(done);
        QCOMPARE(f.model->status(), ScanStatus::idle);
        QVERIFY(f.model->errorMessage().isEmpty());
        QVERIFY(!f.model->cancelling());
        // The engine itself saw the cancel, even though it was asked for before the handle
        // existed.
        QVERIFY(f.engine.cancelled);
        f.model->cancel();  // not scanning: nothing
        QVERIFY(!f.model->cancelling());
    }

    void progressAndASecondStart() {
        Fixture f;
        // runGate holds the engine inside its run. The record's phase and files_found are what the
        // model reads as progress.
        f.engine.runGate = std::make_shared<FakeEngine::Gate>();
        f.engine.record.phase = 1;
        f.engine.record.files_found = 42;
        auto done = f.model->startScan();
        QVERIFY(f.engine.runGate->entered.tryAcquire(1, 5000));
        // Progress is polled while the run is held, so 42 files found shows before the scan ends.
        QTRY_VERIFY(f.model->progress() && f.model->progress()->filesFound == 42);
        // A start while scanning returns a finished future without creating another engine; "new"
        // stays at one.
        KV_AWAIT(f.model->startScan());  // ignored while scanning
        QCOMPARE(f.engine.calls.count(QStringLiteral("new")), 1);
        f.engine.runGate->release.release();
        KV_AWAIT(done);
        QCOMPARE(f.model->status(), ScanStatus::complete);
        // Progress is cleared once the scan completes.
        QVERIFY(!f.model->progress());
    }

    void restore_data() {
        // Whether an empty results store file exists.
        QTest::addColumn<bool>("fileThere");
        // Whether bookmarks naming the temporary folder are saved beside it.
        QTest::addColumn<bool>("bookmarks");
        QTest::addColumn<QStringList>("foldersBefore");
        QTest::addColumn<QStringList>("foldersAfter");
        QTest::addColumn<QString>("status");
        // The temporary folder is used as the bookmarked path because it really exists.
        const QString marked = QDir::tempPath();
        // Nothing saved: the screen stays on the setup form with its folders unchanged.
        QTest::newRow("no results file") << false << false << QStringList{} << QStringList{} << "idle";
        // With no bookmarks, the roots in the overview ("/data") fill an empty folder list.
        QTest::newRow("roots when no bookmarks")
            << true << false << QStringList{} << QStringList{"/data"} << "complete";
        // Saved bookmarks take the place of the overview's roots.
        QTest::newRow("bookmarks first") << true << true << QStringList{} << QStringList{marked} << "complete";
        // A folder list the user already has is never replaced.
        QTest::newRow("folders kept") << true << true << QStringList{"/mine"} << QStringList{"/mine"} << "complete";
    }
    void restore() {
        QFETCH(bool, fileThere);
        QFETCH(bool, bookmarks);
        QFETCH(QStringList, foldersBefore);
        QFETCH(QStringList, foldersAfter);
        QFETCH(QString, status);
        Fixture f;
        // The Fixture's "/data" is replaced by this case's starting list.
        f.model->setFolders(foldersBefore);
        if (fileThere) {
            QFile file(resultsStorePath());
            // An empty file is enough: the fake results answer whatever the file holds.
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        if (bookmarks) ScopedRoots::saveBookmarks({QDir::tempPath()}, resultsStorePath());
        KV_AWAIT(f.model->restore());
        QCOMPARE(f.model->property("status").toString(), status);
        QCOMPARE(f.model->folders(), foldersAfter);
        QVERIFY(f.model->errorMessage().isEmpty());
        // The checks below apply only to results that were reopened.
        if (!fileThere) return;
        QVERIFY(f.model->restored());
        // What was removed since the scan comes from the removed_status answer: a count of 4, with
        // no rescan needed.
        QCOMPARE(f.model->removedSince(), std::optional(RemovedStatus{4, false}));
        // Reopening asks for exactly one page.
        QTRY_COMPARE(callCount(f.fake, kRows), 1);
        // Shown already: another restore does nothing.
        KV_AWAIT(f.model->restore());
        // Results already on show are not opened a second time.
        QCOMPARE(callCount(f.fake, QStringLiteral("open_results")), 1);
    }

    // Saved results that cannot be read: the setup form with the notice,
    // the file kept aside; a scan clears the notice.
    void restoreDamaged_data() {
        QTest::addColumn<bool>("refused");
        // The engine's reason the saved results could not be read.
        QTest::addColumn<QString>("reason");
        QTest::newRow("refused") << true << QStringLiteral("Scan results could not be opened.");
        // The engine text has no full stop; the notice ends it with one.
        QTest::newRow("overview fails") << false << QStringLiteral("results file is cut short.");
    }
    void restoreDamaged() {
        QFETCH(bool, refused);
        QFETCH(QString, reason);
        Fixture f;
        // Either the open itself is refused, or it succeeds and reading the overview then fails
        // with errorText.
        f.fake.failOpen = refused;
        if (!refused) {
            f.fake.answers.remove(QStringLiteral("scan_overview"));
            f.fake.errorText = "results file is cut short";
        }
        // Clears any file set aside by an earlier run, so the existence check below proves this
        // restore renamed the store.
        QFile::remove(resultsStorePath() + QStringLiteral(".damaged"));
        {
            QFile file(resultsStorePath());
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("not results");
        }
        // The folders the damaged results scanned come back to the form.
        QTemporaryDir scanned{orvia::test::folderTemplate()};
        // Bookmarks saved beside the damaged store still bring its folders back to the form.
        ScopedRoots::saveBookmarks({scanned.path()}, resultsStorePath());
        f.model->setFolders({});
        // Counts notice changes, to show the notice is set exactly once.
        QSignalSpy noticeChanged(f.model.get(), &DuplicateScanViewModel::savedResultsNoticeChanged);
        KV_AWAIT(f.model->restore());
        QCOMPARE(f.model->folders(), QStringList{scanned.path()});
        QCOMPARE(f.model->status(), ScanStatus::idle);
        QVERIFY(!f.model->overview());
        QVERIFY(!f.model->restored());
        QVERIFY(f.model->errorMessage().isEmpty());
        // The notice gives the engine's reason and the name the file was kept under.
        QCOMPARE(f.model->savedResultsNotice(), QStringLiteral("The saved results could not be read: ") + reason +
                                                    QStringLiteral(" The file was kept as “last.kvs.damaged”."));
        QCOMPARE(noticeChanged.count(), 1);
        // The damaged store is moved aside, not deleted: it is gone from its own path and present
        // with the .damaged suffix.
        QVERIFY(!QFile::exists(resultsStorePath()));
        QVERIFY(QFile::exists(resultsStorePath() + QStringLiteral(".damaged")));

        // The fake is made readable again and given an overview back, so the following scan
        // succeeds and clears the notice.
        f.fake.failOpen = false;
        f.fake.errorText.clear();
        f.fake.answers.insert(QStringLiteral("scan_overview"), overviewJson({"/data"}));
        KV_SCANNED(f);
        QVERIFY(f.model->savedResultsNotice().isEmpty());
        // Removes the set-aside file so later tests start clean.
        QFile::remove(resultsStorePath() + QStringLiteral(".damaged"));
    }

    void restoreWithFailingRemovedStatus() {
        Fixture f;
        // With no removed_status answer the query fails. removedSince then reads as a zero count
        // rather than being empty.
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
            QFile file(resultsStorePath());
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        // A changed setting checks that New Scan keeps settings and folders while clearing
        // results.
        f.model->setMinSize(77);
        f.model->newScan();
        QCOMPARE(f.model->status(), ScanStatus::idle);
        QVERIFY(!f.model->overview());
        QCOMPARE(f.model->folders(), QStringList{"/data"});
        QCOMPARE(f.model->minSize(), std::uint64_t(77));
        // Closing the results happens asynchronously, hence the poll.
        QTRY_COMPARE(callCount(f.fake, QStringLiteral("close_results")), 1);
        // The screen restores each time it is shown: the closed results stay
        // closed until a scan starts.
        KV_AWAIT(f.model->restore());
        QCOMPARE(f.model->status(), ScanStatus::idle);
        QCOMPARE(callCount(f.fake, QStringLiteral("open_results")), 1);
        // A second model over the same store (the next start) restores.
        DuplicateScanViewModel next(f.results, f.engine, std::uint64_t(0));
        // A fresh model over the same store has not closed anything, so its restore reopens the
        // saved results.
        KV_AWAIT(next.restore());
        QCOMPARE(next.status(), ScanStatus::complete);
    }

    // Pages -----------------------------------------------------------------

    void typingSendsOnePageQuery() {
        // Three keystrokes in quick succession send one page query, carrying the last text. Under
        // location facets, every text change reloads the tree once but asks for no facet list.
        Fixture f;
        KV_SCANNED(f);
        const int pagesBefore = callCount(f.fake, kRows);
        const int facetsBefore = callCount(f.fake, kFacets);
        for (const char* text : {"r", "ra", "raw"}) f.model->setFilterText(QString::fromLatin1(text));
        QTRY_VERIFY(callCount(f.fake, kRows) == pagesBefore + 1 && !f.model->loadingPage());
        // Three tree loads, one per change, since the tree is not debounced.
        QTRY_COMPARE(callCount(f.fake, kFacets), facetsBefore + 3);  // three tree loads, no facet list
        QCOMPARE(queryOf(callTexts(f.fake, kRows).last())["filters"].toObject()["text"].toString(),
                 QStringLiteral("raw"));

        // Switching to type facets asks for the facet list once.
        f.model->setFacetBy(FacetBy::type);
        QTRY_COMPARE(callCount(f.fake, kFacets), facetsBefore + 4);
        for (const char* text : {"a", "ab", "abc"}) f.model->setFilterText(QString::fromLatin1(text));
        // Under type facets each text change asks for both a facet list and a tree load: 4 + 3 × 2
        // = 10.
        QTRY_COMPARE(callCount(f.fake, kFacets), facetsBefore + 10);  // a facet list and a tree load each
        // The second burst of typing again sends a single page query.
        QTRY_VERIFY(callCount(f.fake, kRows) == pagesBefore + 2 && !f.model->loadingPage());
    }

    // An empty page that is not loading reads "No duplicate groups match":
    // new results, scanned or reopened, are loading the moment they show,
    // and a typed filter dims the list from its first key, not after the
    // pause.
    void pageIsLoadingFromTheRequest_data() {
        QTest::addColumn<QString>("how");
        QTest::newRow("scanned") << "scan";
        QTest::newRow("reopened") << "restore";
        QTest::newRow("typed filter") << "filter";
    }
    void pageIsLoadingFromTheRequest() {
        QFETCH(QString, how);
        Fixture f;
        if (how == QLatin1String("filter")) {
            KV_SCANNED(f);
            f.model->setFilterText(QStringLiteral("a"));
            QVERIFY(f.model->loadingPage());
            QTRY_VERIFY(!f.model->loadingPage());
            return;
        }
        std::optional<bool> loadingWhenShown;
        // Records loadingPage at the moment the status turns complete, so a check after the fact
        // cannot be fooled by a later change.
        QObject::connect(f.model.get(), &DuplicateScanViewModel::statusChanged, f.model.get(), [&] {
            if (f.model->status() == ScanStatus::complete) loadingWhenShown = f.model->loadingPage();
        });
        if (how == QLatin1String("scan")) {
            KV_AWAIT(f.model->startScan());
        } else {
            // An empty store file makes restore reopen results through the fake.
            QFile file(resultsStorePath());
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.close();
            KV_AWAIT(f.model->restore());
        }
        // The page was already loading when the results first showed, so the empty list never
        // briefly reads as having no matches.
        QCOMPARE(loadingWhenShown, std::optional<bool>(true));
        QTRY_VERIFY(!f.model->loadingPage() && f.model->rows().size() == 3);
    }

    void stalePageOnlyClearsLoading() {
        Fixture f;
        KV_SCANNED(f);
        const QList<GroupRow> before = f.model->rows();
        const auto gate = f.fake.hold(kRows);
        // Three groups fit on one page, so there is no next page and no query is sent.
        f.model->nextPage();  // only one page: nothing
        f.model->scheduleReload(0, false);
        // The first reload is now held inside the fake, and loading is on.
        KV_ENTERED(gate);
        QVERIFY(f.model->loadingPage());
        *f.groups = 1;  // the newer request sees one group
        // A second reload starts while the first is still held, and it answers with one group.
        f.model->scheduleReload(0, false);
        gate->release.release();
        // Three page queries in all: the scan's and the two reloads. Loading ends only after the
        // newest request has answered.
        QTRY_VERIFY(callCount(f.fake, kRows) == 3 && !f.model->loadingPage());
        // The page on show is the newer one-group answer, not the stale three-group one.
        QTRY_COMPARE(f.model->rows().size(), 1);
    }

    // A page asked for before the newest one answers while the newest is
    // still inside the engine: it is never put on show, not even for a
    // moment before the newest arrives.
    void olderPageNeverReplacesANewerOne() {
        Fixture f;
        KV_SCANNED(f);
        // Every rowsChanged appends the row count then on show, so any page shown even briefly
        // leaves a trace.
        QList<qsizetype> shown;  // the row count of every page put on show
        QObject::connect(f.model.get(), &DuplicateScanViewModel::rowsChanged, f.model.get(),
                         [&] { shown << f.model->rows().size(); });
        // Both requests are held, so the order they answer in is under the test's control.
        const auto older = f.fake.hold(kRows);
        f.model->scheduleReload(0, false);
        KV_ENTERED(older);
        const auto newer = f.fake.hold(kRows);
        f.model->scheduleReload(0, false);
        *f.groups = 5;  // what the older request answers
        older->release.release();
        KV_ENTERED(newer);  // the older answer is on its way to the model
        *f.groups = 1;
        newer->release.release();
        QTRY_VERIFY(f.model->rows().size() == 1 && !f.model->loadingPage());
        // Only the newest one-row page was ever put on show. The five-row answer produced no
        // rowsChanged at all.
        QCOMPARE(shown, QList<qsizetype>{1});
        QCOMPARE(f.model->total(), 1);
    }

    // What the scan could not read: the sheet's list pages through the
    // engine's list in walk order, names each entry by its exact bytes, and
    // goes when the sheet closes or a new scan starts.
    void skippedEntries() {
        Fixture f;
        // The overview reports 250 skipped paths, which the summary repeats.
        f.fake.answers.insert(QStringLiteral("scan_overview"),
                              overviewJson({"/data"}).replace("\"failed_paths\":0", "\"failed_paths\":250"));
        auto total = std::make_shared<std::atomic<int>>(250);
        // Pages the skipped list by the query's offset and limit out of total entries. Entry 0
        // carries exact bytes beside its text; the other entries carry text only.
        f.fake.answerFns.insert(QStringLiteral("scan_skipped"), [total](const QByteArray& text) {
            const QJsonObject q = queryOf(text);
            const int offset = q.value(QStringLiteral("offset")).toInt();
            const int limit = q.value(QStringLiteral("limit")).toInt();
            QByteArray items;
            // Entries run from offset up to offset + limit, stopped at the total. Offset 200 with
            // limit 200 yields entries 200 to 249.
            for (int i = offset; i < std::min(offset + limit, total->load()); ++i) {
                if (i > offset) items += ',';
                if (i == 0)  // a folder whose name is not UTF-8: "/data/d\xff"
                    items += R"({"reason":"denied","path":"/data/d\ufffd","path_bytes":"L2RhdGEvZP8=","dir":true})";
                else
                    items += "{\"reason\":\"" + QByteArray(i % 2 ? "unreadable" : "too_long") +
                             "\",\"path\":\"/data/f/" + QByteArray::number(i) + "\",\"dir\":false}";
            }
            return "{\"items\":[" + items + "],\"total\":" + QByteArray::number(total->load()) +
                   ",\"offset\":" + QByteArray::number(offset) + "}";
        });
        KV_SCANNED(f);
        QSignalSpy changes(f.model.get(), &DuplicateScanViewModel::skippedListChanged);
        // Opening the sheet creates the list. A QPointer watches it so its later deletion can be
        // seen.
        f.model->openSkippedList();
        QPointer<SkippedList> list = f.model->skippedList();
        QVERIFY(list);
        QAbstractItemModelTester tester(list);
        QCOMPARE(list->summary(),
                 QStringLiteral("250 items could not be read. They are not in the duplicate results."));
        QTRY_VERIFY(list->loaded() && !list->loading());
        // The first query asks for offset 0 and limit 200, and the first page fills kPageSize
        // rows.
        QCOMPARE(list->rowCount(), SkippedList::kPageSize);
        QVERIFY(list->hasMore());
        QCOMPARE(queryOf(callTexts(f.fake, QStringLiteral("scan_skipped")).first()),
                 queryOf(R"({"offset":0,"limit":200})"));
        const QModelIndex first = list->index(0);
        // The entry's path is the key built from its exact bytes, not from its lossy text.
        QCOMPARE(list->items().front().path, pathKey(QByteArray("/data/d\xff")));
        // The shown name writes the byte that is not UTF-8 as an escape, and the folder is shown
        // apart from the name.
        QCOMPARE(first.data(SkippedList::ShownNameRole).toString(), QStringLiteral("d\\xFF"));
        QCOMPARE(first.data(SkippedList::FolderRole).toString(), QStringLiteral("/data"));
        QCOMPARE(first.data(SkippedList::ReasonTitleRole).toString(), QStringLiteral("No permission"));
        QVERIFY(first.data(SkippedList::DirRole).toBool());
        QCOMPARE(list->index(1).data(SkippedList::ReasonTitleRole).toString(), QStringLiteral("Could not be read"));
        QCOMPARE(list->index(2).data(SkippedList::ReasonTitleRole).toString(), QStringLiteral("Path too long"));
        // The second query fetches the last 50 entries, bringing the list to 250 with nothing more
        // to ask for.
        list->loadMore();
        QTRY_VERIFY(!list->loading() && !list->hasMore());
        QCOMPARE(list->rowCount(), 250);
        QCOMPARE(list->items().last().path, QStringLiteral("/data/f/249"));
        // With nothing left, loadMore sends no query: the count stays at two.
        list->loadMore();  // nothing left to ask for
        QCOMPARE(callCount(f.fake, QStringLiteral("scan_skipped")), 2);

        // Closing drops the model's pointer at once and deletes the list later, hence the QTRY on
        // the QPointer. Opening and closing each emit one change.
        f.model->closeSkippedList();
        QVERIFY(!f.model->skippedList());
        QTRY_VERIFY(!list);
        QCOMPARE(changes.size(), 2);
        // A failed page keeps what was loaded and may be asked again; a new
        // scan closes the list.
        f.fake.answerFns.remove(QStringLiteral("scan_skipped"));
        // With no answer registered for skipped entries, the query fails with this text.
        f.fake.errorText = "results file is corrupted";
        f.model->openSkippedList();
        list = f.model->skippedList();
        QTRY_COMPARE(list->failure().value_or(QString()), QStringLiteral("results file is corrupted"));
        // The failure is kept on the list with no rows, so the sheet can show why.
        QCOMPARE(list->rowCount(), 0);
        // New Scan closes the list, taking the failure with it.
        f.model->newScan();
        QVERIFY(!f.model->skippedList());
    }

    void pageArithmetic() {
        Fixture f;
        *f.groups = 250;
        KV_SCANNED(f);
        f.model->scheduleReload(2, false);
        QTRY_COMPARE(f.model->page(), 2);
        const int queries = callCount(f.fake, kRows);
        // Page 2 is the last, so nextPage sends nothing.
        f.model->nextPage();
        QCOMPARE(callCount(f.fake, kRows), queries);
        // The pageGeneration accessor and the QML property agree.
        QCOMPARE(f.model->pageGeneration(), f.model->property("pageGeneration").toInt());
        // 150 groups left: the page on show is reloaded within the pages.
        *f.groups = 150;
        f.model->scheduleReload(2, false);
        QTRY_VERIFY(!f.model->loadingPage() && f.model->total() == 150);
        // The reload that selectionChanged schedules brings the page back within range: page 2
        // becomes page 1.
        f.model->selectionChanged();
        QTRY_COMPARE(f.model->page(), 1);
    }

    void pageFailureKeepsThePage() {
        Fixture f;
        KV_SCANNED(f);
        // With no rows answer the query fails with errorText. The model adds its own prefix to the
        // message.
        f.fake.answerFns.remove(kRows);
        f.fake.errorText = "bad query";
        f.model->scheduleReload(0, false);
        QTRY_COMPARE(f.model->errorMessage(), QStringLiteral("Could not load the duplicate groups: bad query"));
        // The page already on show is kept rather than emptied.
        QCOMPARE(f.model->rows().size(), 3);
    }

    void treeLoadsByLevel() {
        Fixture f;
        KV_SCANNED(f);
        // The top level under "/data" answers with "/data" itself and "/data/x". The base is left
        // out, so one child remains.
        QTRY_COMPARE(f.model->treeChildren().value(QString()).size(), 1);  // the base is left out
        QCOMPARE(f.model->treeChildren().value(QString()).front().key, QStringLiteral("/data/x"));
        const int before = callCount(f.fake, kFacets);
        // The first expand asks for that folder's children once.
        f.model->toggleExpanded(QStringLiteral("/data/x"));
        QTRY_VERIFY(f.model->treeChildren().contains(QStringLiteral("/data/x")));
        // Two rows on show: "/data/x", and under it "/data/x/x" (its own base is again left out).
        QCOMPARE(f.model->treeModel()->rowCount(), 2);
        f.model->toggleExpanded(QStringLiteral("/data/x"));
        // Collapsing and expanding again uses the cached children: only the first expand counted.
        f.model->toggleExpanded(QStringLiteral("/data/x"));  // cached: no query
        QCOMPARE(callCount(f.fake, kFacets), before + 1);
        // Another folder does not reload the tree; another text does.
        f.model->setFacetUnder(QStringLiteral("/data/x"));
        QTRY_VERIFY(!f.model->loadingPage());
        QCOMPARE(callCount(f.fake, kFacets), before + 1);
        // A size filter does change the tree: the top level and the open folder are each asked
        // again, two queries.
        f.model->setFilterMinBytes(1048576);
        QTRY_COMPARE(callCount(f.fake, kFacets), before + 3);  // the top level and the open folder
    }

    void facetsAndLabels() {
        Fixture f;
        KV_SCANNED(f);
        f.model->setFacetBy(FacetBy::type);
        // The type answer's two facets, one of them with an empty key.
        QTRY_COMPARE(f.model->facetList().size(), 2);
        QCOMPARE(f.model->facetLabel(QString()), QStringLiteral("(no extension)"));
        f.model->toggleFacet(QString());
        // Toggling the empty key selects "no extension" as an empty string, which is different
        // from no extension filter at all.
        QCOMPARE(f.model->facetExt(), std::optional<QString>(QString()));
        QVERIFY(f.model->isFacetSelected(QString()));
        // Toggling it again clears the filter.
        f.model->toggleFacet(QString());
        QVERIFY(!f.model->facetExt());
        f.model->setFacetBy(FacetBy::location);
        // Under location, a second toggle of the same key leaves facetUnder at "/v", while
        // isFacetSelected reports it as not selected.
        f.model->toggleFacet(QStringLiteral("/v"));
        f.model->toggleFacet(QStringLiteral("/v"));
        QCOMPARE(f.model->facetUnder(), std::optional<QString>(QStringLiteral("/v")));
        QVERIFY(!f.model->isFacetSelected(QStringLiteral("/v")));
    }

    void summary_data() {
        QTest::addColumn<int>("sort");
        QTest::addColumn<QString>("under");
        QTest::addColumn<QString>("ext");
        QTest::addColumn<QString>("text");
        QTest::addColumn<qulonglong>("minBytes");
        QTest::addColumn<QString>("summary");
        // The home folder of the user database, as the summary uses it.
        const passwd* pw = ::getpwuid(::getuid());
        const QString home = pw && pw->pw_dir && *pw->pw_dir ? QString::fromLocal8Bit(pw->pw_dir) : QDir::homePath();
        // Only the sort is named when no filter is set.
        QTest::newRow("default") << int(GroupSort::savings) << QString() << QString() << "" << 0ull
                                 << "sorted by space to reclaim";
        // Parts are joined with " · ". A folder under home is written with "~", and an empty
        // extension reads "no extension".
        QTest::newRow("three parts") << int(GroupSort::count) << home + "/Pictures"
                                     << ""
                                     << "" << 0ull << "sorted by copies · in ~/Pictures · no extension";
        // The text filter is trimmed before it is quoted. A minimum of 1073741824 bytes adds "1 GB
        // or more".
        QTest::newRow("blanks trimmed") << int(GroupSort::size) << QString() << QString() << "  raw\t" << 1073741824ull
                                        << "sorted by file size · path contains “raw” · 1 GB or more";
        // Text of blanks only adds no part, and a minimum of 5000000 adds none either, as the
        // row's name says.
        QTest::newRow("only blanks, no preset")
            << int(GroupSort::size) << QString() << QString() << "   " << 5000000ull << "sorted by file size";
    }
    void summary() {
        QFETCH(int, sort);
        QFETCH(QString, under);
        QFETCH(QString, ext);
        QFETCH(QString, text);
        QFETCH(qulonglong, minBytes);
        QFETCH(QString, summary);
        Fixture f;
        f.model->setSort(GroupSort(sort));
        // A null string means the facet is not set. An empty string in ext sets the empty
        // extension.
        if (!under.isNull()) f.model->setFacetUnder(under);
        if (!ext.isNull()) f.model->setFacetExt(ext);
        f.model->setFilterText(text);
        f.model->setFilterMinBytes(minBytes);
        QCOMPARE(f.model->filterSummary(), summary);
    }

    // Selection ----------------------------------------------------------------

    void bulkUntickAsksForAPlan() {
        Fixture f;
        KV_SCANNED(f);
        // Selecting all duplicates asks the engine for a plan, and reloads the page so its rows
        // carry the bulk flag.
        f.model->selectAllDuplicates();
        QTRY_VERIFY(f.model->plan() && !f.model->planLoading());
        QTRY_VERIFY(!f.model->loadingPage() && f.model->rows().front().bulk);
        const GroupRow row = f.model->rows().front();
        // A covered group reads as all ticked, and the selected count comes from the plan (3
        // files), not from the page.
        QCOMPARE(f.model->rowState(row), RowState::all);
        QCOMPARE(f.model->selectedCount(), 3);
        // The keeper is never ticked, even under a bulk selection.
        QVERIFY(!f.model->isSelected(row.files[0], 0, row));  // the keeper

        const int plans = callCount(f.fake, kPlan);
        // Watches the rows model so the untick is seen to redraw the row.
        QSignalSpy ticks(f.model->rowsModel(), &QAbstractItemModel::dataChanged);
        // Unticking a copy under the rule adds it to the rule's exclusions instead of removing a
        // hand pick. The group's only copy is now out, so its state is none.
        f.model->setSelection({1}, row, false);
        QCOMPARE(f.model->bulk()->excluded, QSet<QString>{row.files[1].path});
        QCOMPARE(f.model->rowState(row), RowState::none);
        // An exclusion changes what the rule would delete, so the plan is asked for again with one
        // excluded path.
        QTRY_COMPARE(callCount(f.fake, kPlan), plans + 1);
        QVERIFY(!ticks.isEmpty());
        QCOMPARE(queryOf(callTexts(f.fake, kPlan).last())["excluded"].toArray().size(), 1);
        // Ticking the copy again empties the exclusions and asks for another plan.
        f.model->setSelection({1}, row, true);
        QVERIFY(f.model->bulk()->excluded.isEmpty());
        QTRY_COMPARE(callCount(f.fake, kPlan), plans + 2);
    }

    void handPickWithoutPlan() {
        Fixture f;
        *f.groupSize = 3145728;
        KV_SCANNED(f);
        const GroupRow row = f.model->rows().front();
        f.model->setSelection({1}, row, true);
        // A hand pick records the copy's path with its size. The count and bytes come from the
        // picks alone, and the group's single target, once picked, makes the row all ticked.
        QCOMPARE(f.model->handPicked(), (QMap<QString, std::uint64_t>{{row.files[1].path, 3145728}}));
        QCOMPARE(f.model->selectedBytes(), std::uint64_t(3145728));
        QCOMPARE(f.model->selectedCount(), 1);
        QCOMPARE(f.model->rowState(row), RowState::all);
        // Only the reclaim total has asked for a plan.
        const int plans = callCount(f.fake, kPlan);
        // With no bulk selection there is no plan to ask for: refreshPlan sends nothing and
        // nothing loads.
        f.model->refreshPlan();
        QVERIFY(!f.model->plan());
        QVERIFY(!f.model->planLoading());
        QCOMPARE(callCount(f.fake, kPlan), plans);
        // Pinning the picked copy unticks it, and reloads nothing.
        const int pages = callCount(f.fake, kRows);
        // Pinning the picked copy makes it the keeper, so its pick is dropped. The page is not
        // reloaded.
        f.model->setPin(row.files[1].path, row);
        QVERIFY(f.model->handPicked().isEmpty());
        // A null pin removes the group's pin.
        f.model->setPin(std::nullopt, row);
        QVERIFY(f.model->pins().isEmpty());
        // Without a bulk selection, clearing sends no page query.
        f.model->clearSelection();
        QCOMPARE(callCount(f.fake, kRows), pages);
    }

    // A copy picked by hand that later becomes the group's kept copy (the
    // keep rules changed, and the page came back with another keeper) is
    // never shown ticked, and the group's tick counts only the others.
    void keptCopyIsNeverTickedAfterAHandPick() {
        Fixture f;
        KV_SCANNED(f);
        QAbstractItemModelTester rows(f.model->rowsModel());
        const GroupRow row = f.model->rows().front();
        // The second copy is picked by hand and shows ticked.
        f.model->setSelection({1}, row, true);
        QVERIFY(f.model->isSelected(row.files[1], 1, row));
        // The same group as a later page would bring it, with the picked copy now the keeper.
        GroupRow rekept = row;
        rekept.keeper = row.files[1].path;
        rekept.targets = {true, false};
        // The pick is still stored but is not shown ticked, and the group counts no ticked copies.
        QVERIFY(!f.model->isSelected(rekept.files[1], 1, rekept));
        QCOMPARE(f.model->rowState(rekept), RowState::none);
    }

    // The ticks, the counts and the delete list follow one rule: a copy
    // picked by hand that the keep rules or the removal of a pin make the
    // group's kept copy is neither ticked, nor counted, nor sent, while a
    // pick in another group still goes. Until the page comes back under the
    // new rules, the ticks and the count agree.
    void pickThatBecomesTheKeeperNeverGoes_data() {
        QTest::addColumn<bool>("byUnpin");
        QTest::newRow("keep rules changed") << false;
        QTest::newRow("pin removed") << true;
    }
    void pickThatBecomesTheKeeperNeverGoes() {
        QFETCH(bool, byUnpin);
        Fixture f;
        // Group i keeps /g/<i>/a, or its pin; under "newest", group 0 keeps b.
        f.fake.answerFns.insert(kRows, [total = f.groups](const QByteArray& text) {
            const QJsonObject keep = queryOf(text)["keep"].toObject();
            QMap<QString, QString> pins;
            for (const QJsonValue& p : keep["pins"].toArray())
                pins.insert(p.toObject()["hash"].toString(), p.toObject()["path"].toString());
            const bool newest = keep["fallback"].toString() == QLatin1String("newest");
            return pagedAnswer(total, [pins, newest](int i) {
                const QString base = QStringLiteral("/g/%1/").arg(i);
                // pins.value falls back to the fallback's keeper when the hash has no pin.
                const QString keeper = pins.value(QStringLiteral("h%1").arg(i),
                                                  base + (newest && i == 0 ? u'b' : u'a'));
                // Targets follow the keeper: whichever copy is not kept is the target.
                const bool aKept = keeper == base + u'a';
                return "{\"hash\":\"h" + QByteArray::number(i) +
                       "\",\"count\":2,\"size\":1000,\"savings\":1000,"
                       "\"files\":" +
                       jsonList({base + u'a', base + u'b'}) + ",\"mtimes\":[0,0],\"keeper\":" + jsonText(keeper) +
                       ",\"locked\":[false,false],\"targets\":[" + (aKept ? "false,true" : "true,false") +
                       "],\"bulk\":false}";
            })(text);
        });
        KV_SCANNED(f);
        ValueListModel* rows = f.model->rowsModel();
        QAbstractItemModelTester tester(rows);
        // The ticks role gives one bool per copy of a row.
        const auto ticks = [&](int row) { return rows->data(rows->index(row), rows->role("ticks")).toList(); };
        // Counts every tick on the page, to compare against the model's selectedCount.
        const auto tickedOnPage = [&] {
            int n = 0;
            for (int r = 0; r < rows->rowCount(); ++r)
                for (const QVariant& t : ticks(r)) n += t.toBool() ? 1 : 0;
            return n;
        };

        // For the unpin case, "b" is pinned first and the page reloaded, so "a" is a target that
        // can be picked. Removing the pin later makes "a" the keeper again.
        if (byUnpin) {
            f.model->setPinAt(0, QStringLiteral("/g/0/b"));
            f.model->selectionChanged();
            QTRY_VERIFY(!f.model->loadingPage() && f.model->rows().front().keeper == QStringLiteral("/g/0/b"));
        }
        // The copy that the coming keep change will make the keeper.
        const int pickIndex = byUnpin ? 0 : 1;
        const QString picked = f.model->rows().front().files[pickIndex].path;
        f.model->setSelectionAt(0, {pickIndex}, true);
        // A pick in group 1, which the change leaves a target; it must still be deleted.
        f.model->setSelectionAt(1, {1}, true);
        QCOMPARE(f.model->selectedCount(), 2);
        QVERIFY(ticks(0)[pickIndex].toBool());

        // Either change makes the picked copy group 0's keeper.
        if (byUnpin) f.model->unpin(QStringLiteral("h0"));
        else f.model->keepPrefs()->setFallback(KeepFallback::newest);
        // Even before the page comes back, the count already agrees with the ticks on the page.
        QCOMPARE(f.model->selectedCount(), tickedOnPage());
        f.model->selectionChanged();  // what the screen does on every keep change
        QTRY_VERIFY(!f.model->loadingPage() && f.model->rows().front().keeper == picked);

        // After the reload group 0 shows no ticks, and only the group 1 pick counts, in the count,
        // the picks and the bytes (1000).
        QCOMPARE(ticks(0), (QVariantList{false, false}));
        QCOMPARE(f.model->rowState(f.model->rows().front()), RowState::none);
        QCOMPARE(f.model->selectedCount(), 1);
        QCOMPARE(f.model->selectedCount(), tickedOnPage());
        QCOMPARE(f.model->handPickedCount(), 1);
        QCOMPARE(f.model->selectedBytes(), std::uint64_t(1000));
        f.fake.answers.insert(kDelete, reportJson(1));
        KV_AWAIT(f.model->deleteSelected(false));
        // The delete sends only group 1's copy as an extra path, never the copy that became the
        // keeper.
        const QJsonArray extra = queryOf(callTexts(f.fake, kDelete).front())["extra"].toArray();
        QCOMPARE(extra, (QJsonArray{QStringLiteral("/g/1/b")}));
    }

    // Two copies whose names differ only in bytes that are not UTF-8 both
    // read "copy-\uFFFD.bin"; the engine sends their exact bytes beside the
    // text. Ticking one ticks one, the review counts one, and the delete
    // names that one by its bytes.
    void lookAlikeNamesAreTwoCopies() {
        Fixture f;
        // The two copies' exact paths, base64-encoded the way the engine sends them in
        // files_bytes.
        const QByteArray ff = QByteArray("/g/copy-\xff.bin").toBase64();
        const QByteArray fe = QByteArray("/g/copy-\xfe.bin").toBase64();
        // This answer ignores the query and always returns the same single group. Both copies have
        // the same lossy text, with the exact bytes beside them; the keeper's bytes are null
        // because its text is exact.
        f.fake.answerFns.insert(kRows, [ff, fe](const QByteArray&) {
            return "{\"rows\":[{\"hash\":\"h0\",\"count\":3,\"size\":10,\"savings\":20,"
                   "\"files\":[\"/g/keep.bin\",\"/g/copy-\xef\xbf\xbd.bin\",\"/g/copy-\xef\xbf\xbd.bin\"],"
                   "\"files_bytes\":[null,\"" +
                   ff + "\",\"" + fe +
                   "\"],"
                   "\"mtimes\":[0,0,0],\"keeper\":\"/g/keep.bin\",\"locked\":[false,false,false],"
                   "\"targets\":[false,true,true],\"bulk\":false}],\"total\":1,\"offset\":0}";
        });
        *f.groups = 1;
        KV_SCANNED(f);
        QAbstractItemModelTester rows(f.model->rowsModel());
        const GroupRow row = f.model->rows().front();
        // pathBytes reads the exact bytes back from each row's path, so the two look-alike copies
        // keep different keys.
        QCOMPARE(pathBytes(row.files[1].path), QByteArray("/g/copy-\xff.bin"));
        QCOMPARE(pathBytes(row.files[2].path), QByteArray("/g/copy-\xfe.bin"));
        // Ticking one copy ticks only that one. The other remains a target, so the group is partly
        // ticked.
        f.model->setSelection({1}, row, true);
        QVERIFY(f.model->isSelected(row.files[1], 1, row));
        QVERIFY(!f.model->isSelected(row.files[2], 2, row));
        QCOMPARE(f.model->rowState(row), RowState::some);
        QCOMPARE(f.model->selectedCount(), 1);
        f.fake.answers.insert(kDelete, reportJson(1));
        KV_AWAIT(f.model->deleteSelected(false));
        const QJsonArray extra = queryOf(callTexts(f.fake, kDelete).front())["extra"].toArray();
        QCOMPARE(extra.size(), 1);
        // The deleted copy is sent as an object holding its base64 bytes rather than its lossy
        // text.
        QCOMPARE(extra[0].toObject()["bytes"].toString(), QString::fromLatin1(ff));
    }

    // A copy ticked by hand before "Select All" counts once: the rule's plan
    // and its delete leave it to the picks, which carry it on their own.
    void picksBeforeABulkSelectionCount() {
        Fixture f;
        KV_SCANNED(f);
        const GroupRow row = f.model->rows().front();
        // A hand pick made before any bulk selection.
        f.model->setSelection({1}, row, true);
        // The engine's plan of the rule without that copy.
        f.fake.answers.insert(
            kPlan, R"({"groups":2,"files":2,"bytes":2000,"locked":0,"untouched":0,"from":{"facets":[],"total":0}})");
        // Until the plan answers, only the pick counts.
        f.model->selectAllDuplicates();
        QCOMPARE(f.model->selectedCount(), 1);  // no plan yet
        QTRY_VERIFY(f.model->plan());
        // The plan query leaves the picked copy out of the rule, so the copy is not counted twice:
        // 2 plan files + 1 pick = 3, and 2000 + 1000 = 3000 bytes.
        const QJsonArray excluded = queryOf(callTexts(f.fake, kPlan).last())["excluded"].toArray();
        QCOMPARE(excluded.size(), 1);
        QCOMPARE(excluded[0].toString(), row.files[1].path);
        QCOMPARE(f.model->selectedCount(), 3);
        QCOMPARE(f.model->selectedBytes(), std::uint64_t(3000));
        // The exclusion goes into the query only. The rule's own exclusion list stays empty, as
        // the user chose it.
        QVERIFY(f.model->bulk()->excluded.isEmpty());  // the rule itself is as chosen

        f.fake.answers.insert(kDelete, reportJson(3));
        KV_AWAIT(f.model->deleteSelected(false));
        const QJsonObject sent = queryOf(callTexts(f.fake, kDelete).front());
        // The delete sends the rule with the same exclusions, and the pick separately as an extra
        // path.
        QCOMPARE(sent["rule"].toObject()["excluded"].toArray(), excluded);
        QCOMPARE(sent["extra"].toArray().size(), 1);
    }

    // A copy picked from a line drawn before "Select All" (its group not yet
    // shown as covered) is left out of the rule's plan as soon as it is
    // picked, and back in once unpicked.
    void pickUnderABulkSelectionAsksForAPlan() {
        Fixture f;
        KV_SCANNED(f);
        // The row is taken before Select All, so its bulk flag is false.
        const GroupRow drawnBefore = f.model->rows().front();
        f.model->selectAllDuplicates();
        QTRY_VERIFY(f.model->plan() && !f.model->planLoading());
        const int plans = callCount(f.fake, kPlan);
        // Picking a copy of that row under the bulk selection asks for a plan that leaves it out.
        f.model->setSelection({1}, drawnBefore, true);
        QTRY_COMPARE(callCount(f.fake, kPlan), plans + 1);
        const QJsonArray excluded = queryOf(callTexts(f.fake, kPlan).last())["excluded"].toArray();
        QCOMPARE(excluded, QJsonArray{drawnBefore.files[1].path});
        // Unpicking it asks again with no exclusions.
        f.model->setSelection({1}, drawnBefore, false);
        QTRY_COMPARE(callCount(f.fake, kPlan), plans + 2);
        QVERIFY(queryOf(callTexts(f.fake, kPlan).last())["excluded"].toArray().isEmpty());
    }

    void selectDuplicatesInAFolderKeepsThePage() {
        Fixture f;
        *f.groups = 400;
        KV_SCANNED(f);
        f.model->scheduleReload(3, false);
        QTRY_COMPARE(f.model->page(), 3);
        // Selecting the duplicates in a folder sets the delete-only folder in the keep rules and
        // limits the bulk rule to that folder.
        f.model->selectDuplicates(QStringLiteral("/g"));
        QCOMPARE(f.model->deleteOnly(), QStringList{"/g"});
        QCOMPARE(f.model->bulk()->filters.under, std::optional<QString>(QStringLiteral("/g")));
        QTRY_VERIFY(!f.model->loadingPage() && f.model->plan());
        // The plan arrives and the page on show does not change.
        QCOMPARE(f.model->page(), 3);
        // The plan's keep rules carry the one delete-only folder.
        QCOMPARE(queryOf(callTexts(f.fake, kPlan).last())["keep"].toObject()["delete_only_under"].toArray().size(), 1);
    }

    void keepSpecOrdersPins() {
        Fixture f;
        GroupRow b, a;
        b.hash = QStringLiteral("b");
        a.hash = QStringLiteral("a");
        // "b" is pinned first, and the spec still lists "a" first: pins are ordered by hash, not
        // by when they were set.
        f.model->setPin(QStringLiteral("/pb"), b);
        f.model->setPin(QStringLiteral("/pa"), a);
        const KeepSpec spec = f.model->keepSpec();
        QCOMPARE(spec.pins.size(), 2);
        QCOMPARE(spec.pins[0].hash, QStringLiteral("a"));
        QCOMPARE(spec.pins[1].hash, QStringLiteral("b"));
    }

    void keepSpecFollowsThePreferences() {
        Fixture f;
        // keepSpecChanged fires once per edit of the keep preferences.
        QSignalSpy changes(f.model.get(), &DuplicateScanViewModel::keepSpecChanged);
        f.model->keepPrefs()->setPreferUnder({QStringLiteral("/keep")});
        f.model->keepPrefs()->setFallback(KeepFallback::newest);
        QCOMPARE(changes.size(), 2);
        const KeepSpec spec = f.model->keepSpec();
        QCOMPARE(spec.preferUnder, QStringList{"/keep"});
        QCOMPARE(spec.fallback, KeepFallback::newest);
        // Selecting the duplicates in a folder changes the keep rules too, so it fires a third
        // time.
        f.model->selectDuplicates(QStringLiteral("/only"));
        QCOMPARE(changes.size(), 3);
        QCOMPARE(f.model->keepSpec().deleteOnlyUnder, QStringList{"/only"});
    }

    // Whatever changes the keep rules, the page on show and the plan of the
    // bulk selection are asked for again with the new rules, by the model
    // alone (no screen in between).
    void keepRuleEditsAskAgain_data() {
        QTest::addColumn<int>("edit");
        QTest::newRow("pin") << 0;
        QTest::newRow("delete-only folder") << 1;
        QTest::newRow("preferred folder") << 2;
        QTest::newRow("fallback") << 3;
        QTest::newRow("rule by type") << 4;
    }
    void keepRuleEditsAskAgain() {
        QFETCH(int, edit);
        Fixture f;
        KV_SCANNED(f);
        f.model->selectAllDuplicates();
        // Everything must settle first so that the counts below measure only what the edit causes.
        QTRY_VERIFY(f.model->plan() && !f.model->planLoading() && !f.model->loadingPage());
        const int pages = callCount(f.fake, kRows);
        const int plans = callCount(f.fake, kPlan);
        const QJsonObject keepBefore = queryOf(callTexts(f.fake, kPlan).last())["keep"].toObject();
        switch (edit) {
        // A pin on group 0's second copy.
        case 0: f.model->setPin(QStringLiteral("/g/0/b"), f.model->rows().front()); break;
        case 1: f.model->setDeleteOnly({QStringLiteral("/g/1")}); break;
        case 2: f.model->keepPrefs()->setPreferUnder({QStringLiteral("/g/2")}); break;
        case 3: f.model->keepPrefs()->setFallback(KeepFallback::newest); break;
        // A rule for one file type, with its own folder and fallback.
        case 4:
            f.model->keepPrefs()->setByType(
                {KeepTypeRule{QStringLiteral(".jpg"), {QStringLiteral("/g")}, {}, KeepFallback::oldest}});
            break;
        }
        // The edit alone brings a new page and at least two more plan queries.
        QTRY_VERIFY(callCount(f.fake, kRows) > pages && callCount(f.fake, kPlan) > plans + 1);
        QTRY_VERIFY(!f.model->planLoading() && !f.model->loadingPage());
        const QJsonObject keepAfter = queryOf(callTexts(f.fake, kPlan).last())["keep"].toObject();
        // The new plan's keep rules differ from the old ones, and the page query carries exactly
        // the same rules as the plan.
        QVERIFY(keepAfter != keepBefore);
        QCOMPARE(queryOf(callTexts(f.fake, kRows).last())["keep"].toObject(), keepAfter);
    }

    void neverScanRulesReachTheEngine() {
        // Never Scan entries: a bare name reaches the engine as "xname", a path starting with "/"
        // as "xpath".
        orvia::UserDefaults::standard().setValue(
            QStringLiteral("customExcludes"),
            QVariantList{QStringLiteral("node_modules"), QStringLiteral("/data/tmp")});
        Fixture f;
        KV_SCANNED(f);
        QVERIFY(f.engine.calls.contains(QStringLiteral("xname node_modules")));
        QVERIFY(f.engine.calls.contains(QStringLiteral("xpath /data/tmp")));
    }

    // Stored Never Scan paths, stored protected folders and the folders to
    // scan reach the engine as their exact bytes when they are not UTF-8.
    void storedPathsReachTheEngineExactly() {
        // Stored paths that are not UTF-8, to check that none of them is changed on the way to the
        // engine.
        const QByteArray never("/data/t\xff");
        const QByteArray kept("/data/p\xfe");
        orvia::UserDefaults::standard().setValue(QStringLiteral("customExcludes"), QVariantList{never});
        orvia::UserDefaults::standard().setValue(QStringLiteral("protectedFolders"),
                                                 QVariantList{kept, QStringLiteral("/data/plain")});
        Fixture f;
        // A folder to scan whose path key carries bytes that are not UTF-8.
        f.model->setFolders({pathKey("/data/r\xfd")});
        KV_SCANNED(f);
        // The engine receives each path as its exact key, not as lossy text.
        QVERIFY(f.engine.calls.contains(QStringLiteral("xpath ") + pathKey(never)));
        QVERIFY(f.engine.calls.contains(QStringLiteral("root ") + pathKey("/data/r\xfd")));
        // Protected folders reach the results as a list: a folder that is not UTF-8 as an object
        // with its base64 bytes, a UTF-8 one as a plain string.
        QCOMPARE(callTexts(f.fake, QStringLiteral("set_protected")).last(),
                 "[{\"bytes\":\"" + kept.toBase64() + "\"},\"/data/plain\"]");
    }

    void protectGoesThroughTheSharedStore() {
        Fixture f;
        KV_SCANNED(f);
        const int pages = callCount(f.fake, kRows);
        // The trailing slash is dropped. The folder then goes to the shared list, into
        // UserDefaults, and to the results, and one page is reloaded.
        KV_AWAIT(f.model->protect(QStringLiteral("/data/keep/")));
        QCOMPARE(ProtectedFolders::shared().folders(), QStringList{"/data/keep"});
        QCOMPARE(orvia::UserDefaults::standard().value(QStringLiteral("protectedFolders")).toStringList(),
                 QStringList{"/data/keep"});
        QCOMPARE(callTexts(f.fake, QStringLiteral("set_protected")).last(), QByteArray(R"(["/data/keep"])"));
        QTRY_COMPARE(callCount(f.fake, kRows), pages + 1);
        // Already listed: applied again all the same; a refusal is shown.
        f.fake.protectedStatus = -1;
        f.fake.errorText = "not now";
        KV_AWAIT(f.model->protect(QStringLiteral("/data/keep")));
        QCOMPARE(f.model->errorMessage(), QStringLiteral("Could not protect /data/keep: not now"));
        QCOMPARE(ProtectedFolders::shared().folders(), QStringList{"/data/keep"});
    }

    // Delete --------------------------------------------------------------------

    void deleteCarriesTheCurrentKeepRules() {
        Fixture f;
        KV_SCANNED(f);
        // A bulk selection is followed by a pin set after the plan, so the delete has to carry
        // rules newer than that plan.
        f.model->selectAllDuplicates();
        QTRY_VERIFY(f.model->plan());
        f.model->setPin(QStringLiteral("/g/0/b"), f.model->rows().front());
        f.fake.answers.insert(kDelete, reportJson(0));
        KV_AWAIT(f.model->deleteSelected(false));
        const QJsonObject sent = queryOf(callTexts(f.fake, kDelete).front());
        // The pin set after the plan is in the rule that the delete sends.
        const QJsonArray pins = sent["rule"].toObject()["keep"].toObject()["pins"].toArray();
        QCOMPARE(pins.size(), 1);
        QCOMPARE(pins[0].toObject()["hash"].toString(), QStringLiteral("h0"));
        // Nothing deleted: the report is kept, the selection cleared, nothing reloaded.
        QCOMPARE(f.model->lastReport()->deleted, std::uint64_t(0));
        QVERIFY(!f.model->bulk());
        QCOMPARE(callCount(f.fake, QStringLiteral("removed_status")), 0);
    }

    void deleteNothingSelected() {
        Fixture f;
        KV_SCANNED(f);
        // With nothing selected the delete finishes at once: it shows no progress and sends no
        // query.
        KV_AWAIT(f.model->deleteSelected(true));
        QVERIFY(!f.model->removing());
        QCOMPARE(callCount(f.fake, kDelete), 0);
    }

    void deleteWithProgressAndStop() {
        Fixture f;
        KV_SCANNED(f);
        // One hand pick in each of the three groups.
        for (int i = 0; i < 3; ++i) f.model->setSelection({1}, f.model->rows().at(i), true);
        f.fake.answers.insert(kDelete, reportJson(3));
        const auto gate = f.fake.hold(kDelete);
        auto done = f.model->deleteSelected(true);
        // Progress starts from the number of picks before the engine answers: 0 of 3.
        QCOMPARE(f.model->removing(), (DeleteProgress{true, 0, 3}));
        QVERIFY(gate->entered.tryAcquire(1, 5000));
        // The fake's progress record moves the shown progress to 2 of 3.
        f.fake.progressRecord = {1, 2, 3};
        QTRY_COMPARE(f.model->removing(), (DeleteProgress{true, 2, 3}));
        // Stop is passed to the results as one cancel. The delete itself still runs until the
        // engine returns.
        f.model->stopDelete();
        QCOMPARE(f.fake.cancels(), 1);
        // No second delete, of either model, while this one runs.
        QVERIFY(f.model->deleteSelected(false).isFinished());
        QVERIFY(f.model->folderFindings()->deleteSelected(false).isFinished());
        QVERIFY(f.model->removingPermanently());
        gate->release.release();
        KV_AWAIT(done);
        QVERIFY(!f.model->removing());
        QCOMPARE(f.model->lastReport()->deleted, std::uint64_t(3));
        QVERIFY(f.model->lastReportPermanent());
        // After the delete the removed status is read again and the picks are cleared.
        QCOMPARE(f.model->removedSince(), std::optional(RemovedStatus{4, false}));
        QVERIFY(f.model->handPicked().isEmpty());
        const FakeResults::Call call = f.fake.calls().at(f.fake.callNames().indexOf(kDelete));
        // A permanent delete sends toTrash as 0. Hand picks alone travel as extra paths, with no
        // rule.
        QCOMPARE(call.toTrash, 0);
        QCOMPARE(queryOf(call.text)["extra"].toArray().size(), 3);
        QVERIFY(!queryOf(call.text).contains(QStringLiteral("rule")));
    }

    // The engine's own reason is what the screen says, whether the delete
    // failed or was refused because another window's delete runs.
    void deleteFailureKeepsTheSelection_data() {
        // The error text the engine gives back.
        QTest::addColumn<QByteArray>("engineText");
        QTest::newRow("failed") << QByteArray("disk gone");
        QTest::newRow("another delete running")
            << QByteArray("Another window or program is deleting from these results. Try again when it has finished.");
    }

    void deleteFailureKeepsTheSelection() {
        QFETCH(QByteArray, engineText);
        Fixture f;
        KV_SCANNED(f);
        f.model->setSelection({1}, f.model->rows().front(), true);
        // With no delete answer registered, the delete fails with this text.
        f.fake.errorText = engineText;
        KV_AWAIT(f.model->deleteSelected(false));
        // The engine's words follow the model's prefix unchanged. The pick is kept so the user can
        // try again, and no report is made.
        QCOMPARE(f.model->errorMessage(),
                 QStringLiteral("Could not delete the files: ") + QString::fromUtf8(engineText));
        QCOMPARE(f.model->handPicked().size(), 1);
        QVERIFY(!f.model->removing());
        QVERIFY(!f.model->lastReport());
    }

    // Another window removed files from the same results since this one
    // read them: the delete reads them again first, and the screen shows
    // them as they are now, even when this delete itself removed nothing.
    void deleteAfterAnotherWindowShowsTheResultsAsTheyAre() {
        Fixture f;
        KV_SCANNED(f);
        // The file through which other windows record the paths they removed from the same
        // results.
        const QString removed = ResultsSession::removedPathsFile(resultsStorePath());
        // The file is removed when the test ends, whatever the outcome, so later tests do not see
        // these removals.
        const auto forget = qScopeGuard([&] { QFile::remove(removed); });
        f.model->setSelection({1}, f.model->rows().front(), true);
        QFile other(removed);
        // Another window's removal, written in the file's format.
        QVERIFY(other.open(QIODevice::WriteOnly) && other.write("{\"paths_b64\":[\"L2RhdGEvMA==\"]}") > 0);
        other.close();
        *f.groups = 2;  // what the results read again hold
        f.fake.answers.insert(kDelete, reportJson(0));
        const int opens = callCount(f.fake, QStringLiteral("open_results"));
        KV_AWAIT(f.model->deleteSelected(false));
        // The delete opens the results again first and marks its report as reread, even though it
        // deleted nothing itself.
        QCOMPARE(callCount(f.fake, QStringLiteral("open_results")), opens + 1);
        QVERIFY(f.model->lastReport() && f.model->lastReport()->reread);
        QCOMPARE(f.model->removedSince(), std::optional(RemovedStatus{4, false}));
        // The page shows the results as read again, without an error.
        QTRY_VERIFY(!f.model->loadingPage() && f.model->rows().size() == 2);
        QVERIFY(f.model->errorMessage().isEmpty());
    }

    void reportSurvivesTheRescan() {
        Fixture f;
        KV_SCANNED(f);
        f.model->setSelection({1}, f.model->rows().front(), true);
        // The second argument of reportJson marks the report as needing a rescan.
        f.fake.answers.insert(kDelete, reportJson(1, true));
        KV_AWAIT(f.model->deleteSelected(false));
        // The model scans again on its own after such a delete, so the engine is created twice.
        // The report outlives the new scan, and the delete to trash is not reported as permanent.
        QCOMPARE(f.engine.calls.count(QStringLiteral("new")), 2);  // scanned again
        QCOMPARE(f.model->status(), ScanStatus::complete);
        QVERIFY(f.model->lastReport());
        QVERIFY(f.model->lastReport()->needsRescan);
        QVERIFY(!f.model->lastReportPermanent());
    }

    // An export says where it wrote, exactly the path written (its bytes
    // shown, not read as markup); a failed one says why, and leaves no
    // notice of an earlier one.
    void exportSaysWhereItWrote() {
        Fixture f;
        KV_SCANNED(f);
        // Counts notice changes, to show one export sets the notice once.
        QSignalSpy notices(f.model.get(), &DuplicateScanViewModel::exportNoticeChanged);
        // A path holding markup characters and a byte that is not UTF-8.
        const QString path = pathKey(QByteArray("/home/alex/<b>dups</b>\xff.json"));
        KV_AWAIT(f.model->exportResults(ExportFormat::json, path));
        // The notice names the path through shownPath, so the markup appears as text and the odd
        // byte is escaped.
        QCOMPARE(f.model->exportNotice(),
                 QStringLiteral("The results were exported to “") + shownPath(path) + QStringLiteral("”."));
        QCOMPARE(notices.count(), 1);
        QVERIFY(!f.model->errorMessageValue());
        // Dismissing clears the notice.
        f.model->dismissExportNotice();
        QCOMPARE(f.model->exportNotice(), QString());
        KV_AWAIT(f.model->exportResults(ExportFormat::csv, QStringLiteral("/home/alex/dups.csv")));
        QCOMPARE(f.model->exportNotice(), QStringLiteral("The results were exported to “/home/alex/dups.csv”."));
        // Makes the next export fail with this text. The error is shown, and the notice of the
        // earlier export is cleared as well.
        f.fake.exportStatus = -1;
        f.fake.errorText = "cannot write export";
        KV_AWAIT(f.model->exportResults(ExportFormat::csv, QStringLiteral("/nope/x.csv")));
        QCOMPARE(f.model->errorMessage(), QStringLiteral("Could not export the results: cannot write export"));
        QCOMPARE(f.model->exportNotice(), QString());
    }

    void permanentByDefault_data() {
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<bool>("permanent");
        // Only a stored bool false means deleting permanently. An absent value, true, or the text
        // "false" all keep the trash.
        QTest::newRow("absent") << QVariant() << false;
        QTest::newRow("to trash") << QVariant(true) << false;
        QTest::newRow("not to trash") << QVariant(false) << true;
        QTest::newRow("text") << QVariant(QStringLiteral("false")) << false;
    }
    void permanentByDefault() {
        QFETCH(QVariant, stored);
        QFETCH(bool, permanent);
        orvia::UserDefaults::standard().setValue(QStringLiteral("deleteToTrash"), stored);
        QCOMPARE(DuplicateScanViewModel::deletesPermanentlyByDefault(), permanent);
    }
};

// Runs the tests with a QCoreApplication and no GUI, since the models under test need no widgets.
QTEST_GUILESS_MAIN(DuplicateScanTest)
#include "tst_duplicatescan.moc"
