// The folder findings model over fake results: pages of sets and pairs with
// the correction past the end, the debounce and generations, the copies of a
// set, ticking sets, the delete list, and a delete with progress and Stop.
#include "duplicatefixtures.h"
#include "folderfindingsmodel.h"
#include "foldertexts.h"
#include "resultssession.h"
#include "userdefaults.h"
#include "viewreader.h"

#include <QAbstractItemModelTester>
#include <QFile>
#include <QJsonArray>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace kelvaro::app;
using namespace kelvaro::app::test;

namespace {

// Query names that the fake engine keys its answers and call counts on: pages of identical sets,
// pages of overlapping pairs, and the full copy list of one identical set.
const QString kSets = QStringLiteral("set_query");
const QString kPairs = QStringLiteral("overlap_query");
const QString kDetail = QStringLiteral("identical_set_detail");
// Passed as the model's own minimum size. Zero lets every fake row through. As minimumIsRemembered
// shows, a model built with its own minimum does not write the stored default.
constexpr std::uint64_t kAnySize = 0;

// Builds a fake engine whose set and pair pages are sized by the two shared counters. Tests write
// *sets or *pairs before a reload to change what the next answer holds. The counters are atomic
// because the answer functions read them when a query runs, not when the test writes them.
struct Fixture {
    FakeResults fake;
    // Members are built in declaration order, so fake exists before openFakeResults is handed it.
    // Moving this line above fake would open results over an unbuilt object.
    std::shared_ptr<ScanResults> results = openFakeResults(fake);
    std::shared_ptr<std::atomic<int>> sets = std::make_shared<std::atomic<int>>(0);
    std::shared_ptr<std::atomic<int>> pairs = std::make_shared<std::atomic<int>>(0);

    Fixture() {
        // Row i of a sets page has index i. Pair i has sides /p/i/a and /p/i/b, which openRows and
        // openRowIndexFollowsTheRows look for by path.
        fake.answerFns.insert(kSets, pagedAnswer(sets, [](int i) { return plainSet(i); }));
        fake.answerFns.insert(kPairs, pagedAnswer(pairs, [](int i) {
                                  return pairJson(QStringLiteral("/p/%1/a").arg(i), QStringLiteral("/p/%1/b").arg(i));
                              }));
    }
};

// Builds a set row by hand, with no engine involved. A negative count means "as many as listed". A
// larger count models a row that lists only some of its copies, as in the "2 of 5 listed" case.
IdenticalSet setOf(std::int64_t index, const QList<DirSpec>& dirs, std::int64_t count = -1,
                   std::uint64_t bytes = 1000) {
    IdenticalSet s;
    s.index = index;
    s.count = count < 0 ? dirs.size() : count;
    s.bytes = bytes;
    for (const DirSpec& d : dirs) s.dirs.append({d.path, d.locked, 0, 0});
    return s;
}

// Keeps the list order, so comparing the result also checks the order of deleteItems.
QStringList pathsOf(const QList<FolderDeleteItem>& items) {
    QStringList out;
    for (const FolderDeleteItem& i : items) out << i.path;
    return out;
}

// Lets every answer queued so far reach the model: the executor runs in
// order, and each answer is one posted continuation (two for a reload).
void settle(ScanResults& results) {
    // The removed-status request is only a marker. Queued after every earlier query on the same
    // in-order executor, its finish means they have all run.
    auto marker = results.removedStatus();
    QTRY_VERIFY(marker.isFinished());
    // Continuations arrive through the event loop, so it must turn after the marker finishes. Four
    // passes cover a reload's two continuations with room to spare.
    for (int i = 0; i < 4; ++i) QCoreApplication::processEvents();
}

}  // namespace

// Each private slot is one test case. init clears the stored minimum before every case, so a value
// remembered by one case never reaches the next.
class FolderFindingsTest : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;

    // Reloads and waits until the pages (and the copies they preload) are in.
    static void reloaded(FolderFindingsModel& model, const FakeResults& fake, int setsPage = 0, int pairsPage = 0) {
        // Waits on two things. The pairs count rising shows this reload's queries were sent, and
        // loading clearing shows their answers were applied. Checking only the count could read
        // the pages before they land.
        const int before = callCount(fake, kPairs);
        model.reload(setsPage, pairsPage, false);
        QTRY_VERIFY(callCount(fake, kPairs) > before && !model.loading());
    }

private slots:
    void initTestCase() {
        // Stored values go to a file in the test's temporary directory, which is removed with it.
        orvia::UserDefaults::standard().setStorageFile(m_dir.filePath(QStringLiteral("defaults.json")));
    }
    void init() { orvia::UserDefaults::standard().remove(QStringLiteral("folderMinBytes")); }

    // Worked cases: with nothing stored the minimum is 1048576. A stored integer is used as is. A
    // negative one becomes 0. The text "10" is not read as a number, so the 1048576 default
    // applies.
    void storedMinimum_data() {
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<qulonglong>("minBytes");
        QTest::newRow("absent") << QVariant() << 1048576ull;
        QTest::newRow("integer") << QVariant(qint64(104857600)) << 104857600ull;
        QTest::newRow("negative") << QVariant(qint64(-5)) << 0ull;
        QTest::newRow("text") << QVariant(QStringLiteral("10")) << 1048576ull;
    }
    void storedMinimum() {
        QFETCH(QVariant, stored);
        QFETCH(qulonglong, minBytes);
        orvia::UserDefaults::standard().setValue(QStringLiteral("folderMinBytes"), stored);
        Fixture f;
        FolderFindingsModel model(f.results);
        // The constructor has already read the stored value, so the filters show it with no reload
        // needed.
        QCOMPARE(qulonglong(model.filters()->minBytes()), minBytes);
    }

    void minimumIsRemembered() {
        Fixture f;
        FolderFindingsModel model(f.results);
        // Changing the minimum stores it as a 64-bit integer and starts a reload, which moves the
        // generation from 0 to 1.
        model.filters()->setMinBytes(104857600);
        QCOMPARE(orvia::UserDefaults::standard().value(QStringLiteral("folderMinBytes")), QVariant(qint64(104857600)));
        QCOMPARE(model.generation(), 1);
        // A model given its own minimum (5) keeps setMinBytes to itself, so the stored value stays
        // 104857600.
        FolderFindingsModel fixed(f.results, 5);
        fixed.filters()->setMinBytes(10485760);
        QCOMPARE(orvia::UserDefaults::standard().value(QStringLiteral("folderMinBytes")), QVariant(qint64(104857600)));
        // The same value again: no reload.
        fixed.filters()->setMinBytes(10485760);
        // The summary test's sort 0 reads "sorted by space to reclaim", so reclaim is the sort
        // already in force. Like the repeated minimum, it starts no reload, leaving generation at
        // 1.
        fixed.filters()->setSort(SetSort::reclaim);
        QCOMPARE(fixed.generation(), 1);
    }

    // Worked rows, with pages of 100 as the expected first indexes show. With 250 sets, page 2
    // starts at index 200. Shrunk to 150, page 2 would start past the end, so the model falls back
    // to its last page 1 (indexes 100–149) with a second query. With nothing left, it keeps the
    // asked page, shows no rows and asks once. An empty result at page 0 asks once.
    void pagesAndCorrection_data() {
        QTest::addColumn<int>("setsBefore");
        QTest::addColumn<int>("askedPage");
        QTest::addColumn<int>("setsAfter");
        QTest::addColumn<int>("shownPage");
        QTest::addColumn<int>("firstIndex");
        QTest::addColumn<int>("setQueries");
        QTest::newRow("page 2 of 250") << 250 << 2 << 250 << 2 << 200 << 1;
        QTest::newRow("shrunk to 150") << 250 << 2 << 150 << 1 << 100 << 2;
        QTest::newRow("nothing left") << 250 << 2 << 0 << 2 << -1 << 1;
        QTest::newRow("empty at page 0") << 0 << 0 << 0 << 0 << -1 << 1;
    }
    void pagesAndCorrection() {
        QFETCH(int, setsBefore);
        QFETCH(int, askedPage);
        QFETCH(int, setsAfter);
        QFETCH(int, shownPage);
        QFETCH(int, firstIndex);
        QFETCH(int, setQueries);
        Fixture f;
        *f.sets = setsBefore;
        FolderFindingsModel model(f.results, kAnySize);
        // Checks that every reset and row signal the rows model emits during the reload agrees
        // with its row counts.
        QAbstractItemModelTester tester(model.sets()->rowsModel());
        *f.sets = setsAfter;
        // The construction issued no sets query, so only the total set just above reaches this
        // reload.
        model.reload(askedPage, 0, false);
        // A reload asks for pairs as often as for sets. A corrected reload therefore shows up as
        // two pairs queries, and waiting for setQueries of them covers the correction.
        QTRY_VERIFY(callCount(f.fake, kPairs) == setQueries && !model.loading());
        QCOMPARE(callCount(f.fake, kSets), setQueries);
        QCOMPARE(model.setsPage(), shownPage);
        QCOMPARE(model.sets()->total(), setsAfter);
        // -1 stands for an empty page.
        QCOMPARE(model.sets()->rows().isEmpty() ? -1 : int(model.sets()->rows().front().index), firstIndex);
        // The list model a view binds to holds exactly the rows the page reports.
        QCOMPARE(model.sets()->rowsModel()->rowCount(), int(model.sets()->rows().size()));
    }

    void disagreeingEngineIsAskedOnce() {
        // The engine claims 250 sets but sends no rows past the first page:
        // the corrected page is the one asked, so no second query.
        Fixture f;
        f.fake.answerFns.insert(kSets, [](const QByteArray&) { return pageJson({}, 250); });
        FolderFindingsModel model(f.results, kAnySize);
        // Page 2 of 250 is inside the claimed total, so no correction is due, although the answer
        // carries no rows.
        reloaded(model, f.fake, 2, 0);
        QCOMPARE(callCount(f.fake, kSets), 1);
        QCOMPARE(model.setsPage(), 2);
        QCOMPARE(model.sets()->total(), 250);
    }

    // Three quick filter edits must produce a single query, carrying the last text.
    void typingWaitsForTheLastKey() {
        Fixture f;
        *f.sets = 3;
        FolderFindingsModel model(f.results, kAnySize);
        for (const char* text : {"p", "ph", "pho"}) model.filters()->setFilterText(QString::fromLatin1(text));
        // The generation counts every change at once, including the two whose queries never run.
        QCOMPARE(model.generation(), 3);
        QTRY_VERIFY(callCount(f.fake, kPairs) == 1 && !model.loading());
        QCOMPARE(callCount(f.fake, kPairs), 1);
        // The filter text travels in the query's JSON under filters.text.
        QCOMPARE(queryOf(callTexts(f.fake, kSets).front())["filters"].toObject()["text"].toString(),
                 QStringLiteral("pho"));
        QCOMPARE(model.sets()->rows().size(), 3);
    }

    // A page replaced by a shorter one (typed filter, next page, reset)
    // while the copies of its first set are at hand: every row a view is
    // told about still exists when it reads it.
    void rowsShrinkUnderAView_data() {
        QTest::addColumn<QString>("action");
        QTest::addColumn<int>("before");
        QTest::addColumn<int>("after");
        QTest::addColumn<int>("rows");
        // Worked rows: 3 sets growing to 150 show 100 rows, one full page. "last page" moves from
        // rows 0–99 of 150 to rows 100–149, which is 50 rows. A reset empties the page without a
        // query.
        QTest::newRow("filter to 3") << "filter" << 150 << 3 << 3;
        QTest::newRow("filter to none") << "filter" << 150 << 0 << 0;
        QTest::newRow("filter to more") << "filter" << 3 << 150 << 100;
        QTest::newRow("last page") << "page" << 150 << 150 << 50;
        QTest::newRow("reset") << "reset" << 150 << 150 << 0;
    }
    void rowsShrinkUnderAView() {
        QFETCH(QString, action);
        QFETCH(int, before);
        QFETCH(int, after);
        QFETCH(int, rows);
        Fixture f;
        *f.sets = before;
        FolderFindingsModel model(f.results, kAnySize);
        // Reads each row the rows model announces and records any read that finds no row.
        ViewReader view(model.sets()->rowsModel());
        reloaded(model, f.fake);
        // The reload preloaded the copies of the page's first set, which is the state the
        // replacement must cope with.
        QVERIFY(model.sets()->membersCache().contains(0));
        // Other sets from here on, so the cached copies of set 0 go.
        auto total = std::make_shared<std::atomic<int>>(after);
        // New answers start at index 1000, so set 0 is on none of the later pages and its cached
        // copies must go.
        f.fake.answerFns.insert(kSets, pagedAnswer(total, [](int i) { return plainSet(1000 + i); }));
        const int queries = callCount(f.fake, kPairs);
        if (action == QLatin1String("filter")) model.filters()->setFilterText(QStringLiteral("2019"));
        else if (action == QLatin1String("page")) model.nextPage();
        else model.reset();
        // A reset sends nothing to wait for, so its checks run at once.
        if (action != QLatin1String("reset")) QTRY_VERIFY(callCount(f.fake, kPairs) > queries && !model.loading());
        QCOMPARE(model.sets()->rowsModel()->rowCount(), rows);
        QCOMPARE(int(model.sets()->rows().size()), rows);
        QCOMPARE(view.problems(), QStringList());
        // Without reads, an empty problem list would prove nothing.
        QVERIFY(view.reads() > 0);
    }

    void pagingMovesTheShownKind_data() {
        QTest::addColumn<bool>("overlapping");
        QTest::addColumn<int>("total");
        QTest::addColumn<int>("startPage");
        QTest::addColumn<bool>("forward");
        QTest::addColumn<int>("setsPage");
        QTest::addColumn<int>("pairsPage");
        // Worked rows: 250 sets on page 1 move to page 2. 200 sets end at page 1 (rows 100–199),
        // so next stays put. No sets stay at page 0, and previous at page 0 stays too. With pairs
        // shown, only the pairs page moves, from 0 to 1 or from 2 to 1.
        QTest::newRow("sets next") << false << 250 << 1 << true << 2 << 0;
        QTest::newRow("sets last page") << false << 200 << 1 << true << 1 << 0;
        QTest::newRow("sets none") << false << 0 << 0 << true << 0 << 0;
        QTest::newRow("sets previous at 0") << false << 250 << 0 << false << 0 << 0;
        QTest::newRow("pairs next") << true << 250 << 0 << true << 0 << 1;
        QTest::newRow("pairs previous") << true << 250 << 2 << false << 0 << 1;
    }
    void pagingMovesTheShownKind() {
        QFETCH(bool, overlapping);
        QFETCH(int, total);
        QFETCH(int, startPage);
        QFETCH(bool, forward);
        QFETCH(int, setsPage);
        QFETCH(int, pairsPage);
        Fixture f;
        *f.sets = total;
        *f.pairs = total;
        FolderFindingsModel model(f.results, kAnySize);
        // The shown kind decides which of the two pages nextPage and previousPage move.
        model.filters()->setKind(overlapping ? FolderFindingsModel::Kind::overlapping
                                             : FolderFindingsModel::Kind::identical);
        // The start page goes to the shown kind's argument, and the other kind stays at page 0.
        reloaded(model, f.fake, overlapping ? 0 : startPage, overlapping ? startPage : 0);
        QCOMPARE(model.currentPage(), startPage);
        const int before = model.generation();
        const int queries = callCount(f.fake, kPairs);
        forward ? model.nextPage() : model.previousPage();
        // An unchanged generation means no reload was started, so there is nothing to wait for.
        const bool moved = model.generation() != before;
        if (moved) QTRY_VERIFY(callCount(f.fake, kPairs) > queries && !model.loading());
        QCOMPARE(model.setsPage(), setsPage);
        QCOMPARE(model.pairsPage(), pairsPage);
        // A reload starts exactly when the shown kind's page changed.
        QCOMPARE(moved, (overlapping ? pairsPage : setsPage) != startPage);
    }

    void staleAnswersChangeNothing() {
        Fixture f;
        *f.sets = 2;
        // Counts sets queries across both reloads, so only the first one fails.
        auto calls = std::make_shared<std::atomic<int>>(0);
        auto page = pagedAnswer(f.sets, [](int i) { return plainSet(i); });
        // The first answer fails, the second is good.
        f.fake.answerFns.insert(
            kSets, [calls, page](const QByteArray& q) { return calls->fetch_add(1) == 0 ? QByteArray() : page(q); });
        FolderFindingsModel model(f.results, kAnySize);
        // The first sets query is held inside the fake until release. KV_ENTERED waits until it is
        // really there.
        const auto gate = f.fake.hold(kSets);
        model.reload(0, 0, false);
        KV_ENTERED(gate);
        model.filters()->setSort(SetSort::size);  // a newer reload queues behind the held one
        gate->release.release();
        // Two sets queries: the failed stale one and the newer one built after setSort.
        QTRY_VERIFY(callCount(f.fake, kSets) == 2 && !model.loading());
        // The failure belonged to a generation already replaced, so it must not raise a notice.
        QVERIFY(!model.hasNotice());
        QCOMPARE(model.sets()->rows().size(), 2);
        QCOMPARE(model.filters()->sort(), SetSort::size);
    }

    void failureShowsNoticeAndKeepsPages() {
        Fixture f;
        *f.sets = 2;
        FolderFindingsModel model(f.results, kAnySize);
        reloaded(model, f.fake);
        // With no answer function, the fake fails the sets query with errorText.
        f.fake.answerFns.remove(kSets);
        f.fake.errorText = "engine says no";
        reloaded(model, f.fake);
        // The notice shows the engine's text unchanged, and the page from the earlier reload
        // stays.
        QCOMPARE(model.notice(), QStringLiteral("engine says no"));
        QCOMPARE(model.sets()->rows().size(), 2);
    }

    void resetDropsTheAnswerInFlight() {
        Fixture f;
        *f.sets = 2;
        FolderFindingsModel model(f.results, kAnySize);
        // Each filter change starts a reload. The gate below catches its sets query.
        model.filters()->setKind(FolderFindingsModel::Kind::overlapping);
        model.filters()->setRedundantOnly(true);
        const auto gate = f.fake.hold(kSets);
        KV_ENTERED(gate);
        QVERIFY(model.loading());
        model.reset();
        // Reset stops loading at once, without waiting for the held query.
        QVERIFY(!model.loading());
        gate->release.release();
        // The dropped reload still sends its pairs query. Waiting for it, then settling, lets any
        // late continuation run before the checks.
        QTRY_COMPARE(callCount(f.fake, kPairs), 1);
        settle(*f.results);
        QVERIFY(model.sets()->rows().isEmpty());
        QVERIFY(!model.loading());
        // Reset empties the pages but keeps the filters as they were.
        QCOMPARE(model.filters()->kind(), FolderFindingsModel::Kind::overlapping);
        QVERIFY(model.filters()->redundantOnly());
    }

    void copiesOfASet() {
        Fixture f;
        QList<DirSpec> twelve;
        for (int i = 0; i < 12; ++i) twelve << DirSpec{QStringLiteral("/big/%1").arg(i)};
        const QList<DirSpec> eight = twelve.mid(0, 8);
        // The row for set 7 lists eight of the twelve folders. The detail query answers with all
        // twelve.
        f.fake.answerFns.insert(kSets, [eight](const QByteArray&) { return pageJson({setJson(7, eight, 10, 12)}, 1); });
        f.fake.answers.insert(kDetail, dirsJson(twelve));
        FolderFindingsModel model(f.results, kAnySize);
        reloaded(model, f.fake);  // preloads the first set's copies
        // One detail query, for the first set on the page, made by the preload.
        QCOMPARE(callCount(f.fake, kDetail), 1);
        QCOMPARE(model.sets()->membersCache().value(7).size(), 12);
        auto again = model.sets()->members(model.sets()->rows().front());
        // Served from the cache: already finished, with no new query.
        QVERIFY(again.isFinished());
        QCOMPARE(again.result().size(), 12);
        QCOMPARE(callCount(f.fake, kDetail), 1);
        // A reload that keeps set 7 on its page keeps its cached copies, so the count stays 1.
        reloaded(model, f.fake);  // still on the page with 12 copies: kept
        QCOMPARE(callCount(f.fake, kDetail), 1);

        // A failed detail query keeps the row's 8; the next reload drops them.
        FolderFindingsModel other(f.results, kAnySize);
        f.fake.answers.remove(kDetail);
        reloaded(other, f.fake);
        // When the detail query fails, the cache falls back to the eight folders the row itself
        // listed, and no notice appears.
        QCOMPARE(other.sets()->membersCache().value(7).size(), 8);
        QVERIFY(!other.hasNotice());
        f.fake.answers.insert(kDetail, dirsJson(twelve));
        reloaded(other, f.fake);
        QCOMPARE(other.sets()->membersCache().value(7).size(), 12);
        // Worked count: one query for the first model, then one failed and one good for the
        // second, giving 3.
        QCOMPARE(callCount(f.fake, kDetail), 3);
    }

    void summary_data() {
        QTest::addColumn<bool>("overlapping");
        QTest::addColumn<int>("sort");
        QTest::addColumn<QString>("text");
        QTest::addColumn<qulonglong>("minBytes");
        QTest::addColumn<bool>("redundant");
        QTest::addColumn<QString>("summary");
        // Worked rows: " photos " is trimmed to photos, and 10485760 bytes reads "10 MB or more".
        // The overlapping kind names no sort and, with minimum 0, no size. redundantOnly adds
        // "partial overlaps hidden" only for that kind. A tab adds no path clause. 1048576 reads
        // "1 MB". A minimum of 5000000 adds no size clause at all.
        QTest::newRow("sizes")
            << false << int(SetSort::size) << " photos " << 10485760ull << false
            << "identical folders · sorted by size of one copy · path contains “photos” · 10 MB or more";
        QTest::newRow("overlaps") << true << 0 << "" << 0ull << true
                                  << "folders that mostly hold the same files · partial overlaps hidden";
        QTest::newRow("copies") << false << int(SetSort::count) << "\t" << 1048576ull << true
                                << "identical folders · sorted by copies · 1 MB or more";
        QTest::newRow("no preset") << false << 0 << "" << 5000000ull << false
                                   << "identical folders · sorted by space to reclaim";
    }
    void summary() {
        QFETCH(bool, overlapping);
        QFETCH(int, sort);
        QFETCH(QString, text);
        QFETCH(qulonglong, minBytes);
        QFETCH(bool, redundant);
        QFETCH(QString, summary);
        Fixture f;
        FolderFindingsModel model(f.results, minBytes);
        model.filters()->setKind(overlapping ? FolderFindingsModel::Kind::overlapping
                                             : FolderFindingsModel::Kind::identical);
        model.filters()->setSort(SetSort(sort));
        model.filters()->setFilterText(text);
        model.filters()->setRedundantOnly(redundant);
        QCOMPARE(model.filters()->summary(), summary);
    }

    // Selecting ----------------------------------------------------------------

    void deletableAndState_data() {
        QTest::addColumn<QList<bool>>("locked");
        QTest::addColumn<int>("count");
        QTest::addColumn<QStringList>("ticked");
        QTest::addColumn<int>("deletable");
        QTest::addColumn<int>("state");
        // Worked rows: of three free copies one is always kept, so 2 can go. A locked copy is the
        // one kept, still leaving 2. Only locked copies means 0 can go. A row listing 2 of 5
        // copies counts from 5, so 4 can go. A single copy has nothing to lose. The state rises
        // from nothing ticked (0) to part of what can go (1) to all of it (2).
        QTest::newRow("three free, none") << QList<bool>{false, false, false} << 3 << QStringList{} << 2 << 0;
        QTest::newRow("three free, one") << QList<bool>{false, false, false} << 3 << QStringList{"/c/1"} << 2 << 1;
        QTest::newRow("three free, two") << QList<bool>{false, false, false} << 3 << QStringList{"/c/1", "/c/2"} << 2
                                         << 2;
        QTest::newRow("third locked") << QList<bool>{false, false, true} << 3 << QStringList{} << 2 << 0;
        QTest::newRow("all locked") << QList<bool>{true, true} << 2 << QStringList{} << 0 << 0;
        QTest::newRow("2 of 5 listed") << QList<bool>{false, false} << 5 << QStringList{"/c/0"} << 4 << 1;
        QTest::newRow("one copy") << QList<bool>{false} << 1 << QStringList{} << 0 << 0;
    }
    void deletableAndState() {
        QFETCH(QList<bool>, locked);
        QFETCH(int, count);
        QFETCH(QStringList, ticked);
        QFETCH(int, deletable);
        QFETCH(int, state);
        Fixture f;
        FolderFindingsModel model(f.results, kAnySize);
        QList<DirSpec> dirs;
        for (int i = 0; i < locked.size(); ++i) dirs << DirSpec{QStringLiteral("/c/%1").arg(i), locked[i]};
        const IdenticalSet set = setOf(1, dirs, count);
        FolderSelection s;
        // Each ticked path becomes an entry justified by this set's other copies.
        for (const QString& p : ticked) s.insert(model.ticked()->selectionItem(p, set));
        model.ticked()->setSelection(s);
        // No copies are cached for this hand-made set, so copies(set) is what the counts are taken
        // from.
        QCOMPARE(deletableCount(set, model.sets()->copies(set)), deletable);
        QCOMPARE(int(rowState(set, model.sets()->copies(set), model.ticked()->selection())), state);
    }

    void toggleKeepsOneCopy_data() {
        QTest::addColumn<QList<bool>>("locked");
        QTest::addColumn<QStringList>("selected");
        // Worked rows: with no lock, the first copy /s/1/a is kept. With c locked, c is kept and a
        // and b are ticked. With a and c locked, only b can be ticked.
        QTest::newRow("first kept") << QList<bool>{false, false, false} << QStringList{"/s/1/b", "/s/1/c"};
        QTest::newRow("locked kept") << QList<bool>{false, false, true} << QStringList{"/s/1/a", "/s/1/b"};
        QTest::newRow("locked never ticked") << QList<bool>{true, false, true} << QStringList{"/s/1/b"};
    }
    void toggleKeepsOneCopy() {
        QFETCH(QList<bool>, locked);
        QFETCH(QStringList, selected);
        Fixture f;
        const QList<DirSpec> dirs = {{"/s/1/a", locked[0]}, {"/s/1/b", locked[1]}, {"/s/1/c", locked[2]}};
        f.fake.answerFns.insert(kSets, [dirs](const QByteArray&) { return pageJson({setJson(1, dirs)}, 1); });
        FolderFindingsModel model(f.results, kAnySize);
        // Checks that the tick-state updates keep the rows model consistent.
        QAbstractItemModelTester tester(model.sets()->rowsModel());
        reloaded(model, f.fake);
        const IdenticalSet set = model.sets()->rows().front();
        QSignalSpy ticks(model.sets()->rowsModel(), &QAbstractItemModel::dataChanged);
        KV_AWAIT(model.ticked()->toggle(set));
        QStringList order = model.ticked()->selection().order();
        // Sorted because only which folders are ticked matters here, not their order.
        std::sort(order.begin(), order.end());
        QCOMPARE(order, selected);
        QCOMPARE(rowState(set, model.sets()->copies(set), model.ticked()->selection()), RowState::all);
        // The row's tick state reaches the view through dataChanged on the rows model.
        QVERIFY(!ticks.isEmpty());
        QCOMPARE(model.sets()
                     ->rowsModel()
                     ->data(model.sets()->rowsModel()->index(0), model.sets()->rowsModel()->role("tickState"))
                     .toInt(),
                 int(RowState::all));
        // Toggling a fully ticked set clears its ticks.
        KV_AWAIT(model.ticked()->toggle(set));
        QVERIFY(model.ticked()->selection().isEmpty());
        QCOMPARE(rowState(set, model.sets()->copies(set), model.ticked()->selection()), RowState::none);
    }

    // The selection and the review count what a delete frees, as the
    // delete's report will: two folders holding the same hard-linked files
    // free nothing when one goes. The engine is still told each folder's
    // size; it leaves out what stays on the disk itself.
    void tickedFoldersCountWhatADeleteFrees_data() {
        QTest::addColumn<qulonglong>("linked");
        QTest::addColumn<QString>("size");
        QTest::addColumn<double>("locationBytes");
        // Worked rows: two 900000-byte folders sharing none of their files free 900 KB. Sharing
        // all 900000 bytes as hard links frees nothing. Sharing 300000 bytes frees 900000 − 300000
        // = 600000, shown as 600 KB.
        QTest::newRow("files of their own") << 0ull << "900 KB" << 900'000.0;
        QTest::newRow("the same hard-linked files") << 900'000ull << "Zero KB" << 0.0;
        QTest::newRow("some files linked") << 300'000ull << "600 KB" << 600'000.0;
    }
    void tickedFoldersCountWhatADeleteFrees() {
        QFETCH(qulonglong, linked);
        QFETCH(QString, size);
        QFETCH(double, locationBytes);
        Fixture f;
        const QList<DirSpec> rowDirs = {{"/h/a"}, {"/h/b"}};
        // Only the detail answer carries the linked bytes. The set row does not, so the preload
        // must land before the figures hold.
        const QList<DirSpec> detail = {{"/h/a", false, linked}, {"/h/b", false, linked}};
        f.fake.answerFns.insert(kSets,
                                [rowDirs](const QByteArray&) { return pageJson({setJson(1, rowDirs, 900'000)}, 1); });
        f.fake.answers.insert(kDetail, dirsJson(detail));
        FolderFindingsModel model(f.results, kAnySize);
        QAbstractItemModelTester tester(model.ticked()->locationsModel());
        reloaded(model, f.fake);
        KV_AWAIT(model.ticked()->toggle(model.sets()->rows().front()));
        QCOMPARE(model.ticked()->figures(), QStringLiteral("1 folder · ") + size);
        // One outermost folder is ticked, so the title counts one.
        QCOMPARE(foldertext::reviewTitle(std::uint64_t(model.ticked()->outermostCount()), false),
                 QStringLiteral("Move 1 folder to the Trash"));
        QCOMPARE(foldertext::reviewSubtitle(model.ticked()->selection().totalBytes()),
                 size + QStringLiteral(". Each folder has an untouched copy elsewhere, which is not modified."));
        ValueListModel* locations = model.ticked()->locationsModel();
        QCOMPARE(locations->rowCount(), 1);
        // The locations list counts what the delete frees, not the folder's full size.
        QCOMPARE(locations->data(locations->index(0), int(LocationRole::bytes)).toDouble(), locationBytes);
        const QList<FolderDeleteItem> items = model.ticked()->deleteItems();
        QCOMPARE(items.size(), 1);
        // The delete list still carries the full 900000, the size the engine is told.
        QCOMPARE(items.front().bytes, std::uint64_t(900'000));
    }

    void pageSelection_data() {
        QTest::addColumn<int>("refused");
        QTest::addColumn<QString>("notice");
        QTest::newRow("none") << 0 << QString();
        // The notice names the count of refused sets, singular for 1 and plural from 2 up. With
        // nothing refused there is no notice.
        QTest::newRow("one") << 1 << "1 set was not selected because they overlap folders already selected.";
        QTest::newRow("two") << 2 << "2 sets were not selected because they overlap folders already selected.";
        QTest::newRow("1234") << 1234 << "1234 sets were not selected because they overlap folders already selected.";
    }
    void pageSelection() {
        QFETCH(int, refused);
        QFETCH(QString, notice);
        Fixture f;
        // `refused` sets whose first copy lies in the ticked /t, two plain
        // sets, one set in state `some`, and one set of locked copies only.
        const int n = refused;
        f.fake.answerFns.insert(kSets, [n](const QByteArray&) {
            QList<QByteArray> rows;
            for (int i = 0; i < n; ++i)
                rows << setJson(i, {{QStringLiteral("/t/%1").arg(i)}, {QStringLiteral("/u/%1").arg(i)}});
            rows << plainSet(n) << plainSet(n + 1);
            rows << setJson(n + 2, {{"/some/1"}, {"/some/2"}, {"/some/3"}});
            rows << setJson(n + 3, {{"/locked/1", true}, {"/locked/2", true}});
            return pageJson(rows, n + 4);
        });
        FolderFindingsModel model(f.results, kAnySize);
        reloaded(model, f.fake);
        FolderSelection s;
        // /t is ticked, kept by /k, so the first copy /t/i of each refused set lies inside a
        // ticked folder.
        s.insert({QStringLiteral("/t"), 1, FolderSelection::Justification::contained(QStringLiteral("/k"))});
        const IdenticalSet some = model.sets()->rows().at(n + 2);
        s.insert(model.ticked()->selectionItem(QStringLiteral("/some/1"), some));
        model.ticked()->setSelection(s);
        QCOMPARE(rowState(some, model.sets()->copies(some), model.ticked()->selection()), RowState::some);
        // The set of three is only partly ticked, so the page is not yet fully selected.
        QVERIFY(!model.ticked()->pageFullySelected());
        KV_AWAIT(model.ticked()->selectDuplicatesOnPage());
        QCOMPARE(model.notice(), notice);
        // Selecting the page redoes the partly ticked set as a whole. Its first copy /some/1
        // becomes the kept one, and /some/2 is ticked instead.
        QCOMPARE(rowState(some, model.sets()->copies(some), model.ticked()->selection()), RowState::all);
        QVERIFY(!model.ticked()->selection().contains(QStringLiteral("/some/1")));
        QVERIFY(model.ticked()->selection().contains(QStringLiteral("/some/2")));
        // The page counts as fully selected only when no set on it was refused.
        QCOMPARE(model.ticked()->pageFullySelected(), refused == 0);
        // A set of locked copies only has nothing to tick.
        QVERIFY(!model.ticked()->selection().contains(QStringLiteral("/locked/1")));
    }

    // A page is ticked as if set by set, in page order, whether its sets are
    // checked as one whole (none ticked yet, none sharing a folder) or one by
    // one (a refusal in the whole, a folder in two sets).
    void pageSelectionTicksInPageOrder_data() {
        QTest::addColumn<QList<QByteArray>>("rows");
        QTest::addColumn<QStringList>("ticked");
        QTest::addColumn<QString>("notice");
        // Worked rows: each plain set gives up its second copy. /l/2 is locked, so it is kept and
        // /l/1 and /l/3 go. In the nested row, set 0 ticks /m and set 1 ticks /m/a. Set 2 would
        // keep /m/a/x, which lies under ticked /m/a, so it is refused and counted in the notice.
        QTest::newRow("apart, one locked keeper")
            << QList<QByteArray>{plainSet(0), plainSet(1), setJson(2, {{"/l/1"}, {"/l/2", true}, {"/l/3"}})}
            << QStringList{"/s/0/b", "/s/1/b", "/l/1", "/l/3"} << QString();
        QTest::newRow("nested: the last set's copy lies in a ticked folder")
            << QList<QByteArray>{setJson(0, {{"/n"}, {"/m"}}), setJson(1, {{"/n/a"}, {"/m/a"}}),
                                 setJson(2, {{"/m/a/x"}, {"/q/x"}})}
            << QStringList{"/m", "/m/a"} << "1 set was not selected because they overlap folders already selected.";
        QTest::newRow("a folder in two sets")
            << QList<QByteArray>{setJson(0, {{"/s/1"}, {"/s/2"}}), setJson(1, {{"/s/2"}, {"/s/3"}})}
            << QStringList{"/s/2"} << QString();  // the second set already has all it may lose ticked
    }
    void pageSelectionTicksInPageOrder() {
        QFETCH(QList<QByteArray>, rows);
        QFETCH(QStringList, ticked);
        QFETCH(QString, notice);
        Fixture f;
        // The total equals the row count, so the whole list is one page.
        f.fake.answerFns.insert(kSets, [rows](const QByteArray&) { return pageJson(rows, rows.size()); });
        FolderFindingsModel model(f.results, kAnySize);
        reloaded(model, f.fake);
        QSignalSpy changes(model.ticked(), &TickedFolders::selectionChanged);
        KV_AWAIT(model.ticked()->selectDuplicatesOnPage());
        QCOMPARE(model.ticked()->selection().order(), ticked);
        QCOMPARE(model.notice(), notice);
        // Ticking the page announces the selection change.
        QVERIFY(!changes.isEmpty());
    }

    void pageFullySelectedEdges() {
        Fixture f;
        FolderFindingsModel model(f.results, kAnySize);
        // With no sets there is nothing to select, so the page is not called fully selected.
        QVERIFY(!model.ticked()->pageFullySelected());  // no sets
        f.fake.answerFns.insert(kSets, [](const QByteArray&) {
            return pageJson({setJson(1, {{"/l/1", true}, {"/l/2", true}})}, 1);
        });
        reloaded(model, f.fake);
        QVERIFY(model.ticked()->pageFullySelected());  // nothing there can go
        // Nor does its row offer anything to reclaim.
        ValueListModel* rows = model.sets()->rowsModel();
        // A row whose copies are all locked reports "none" to reclaim and a false reclaims flag.
        QCOMPARE(rows->data(rows->index(0), rows->role("reclaimText")).toString(), QStringLiteral("none"));
        QVERIFY(!rows->data(rows->index(0), rows->role("reclaims")).toBool());
    }

    void deleteList() {
        Fixture f;
        FolderFindingsModel model(f.results, kAnySize);
        using Why = FolderSelection::Justification;
        const QStringList nine = {"/n/0", "/n/1", "/n/2", "/n/3", "/n/4", "/n/5", "/n/6", "/n/7", "/n/8"};
        FolderSelection s;
        // Both ticked copies come from the same set of nine. The other seven stay untouched.
        s.insert({"/n/0", 5, Why::identical(nine)});
        s.insert({"/n/8", 5, Why::identical(nine)});
        s.insert({"/x", 9, Why::contained("/keep")});
        s.insert({"/x/inner", 1, Why::contained("/keep2")});
        // A copy of the second set lies in a ticked folder: named after the
        // untouched ones.
        s.insert({"/y/a", 3, Why::identical({"/y/a", "/x/b", "/y/c"})});
        model.ticked()->setSelection(s);
        const QList<FolderDeleteItem> items = model.ticked()->deleteItems();
        // /x/inner lies inside ticked /x, so only the outermost /x goes on the list.
        QCOMPARE(pathsOf(items), QStringList({"/n/0", "/n/8", "/x", "/y/a"}));
        // Five untouched copies are named, /n/1 to /n/5, although /n/6 and /n/7 are untouched as
        // well.
        QCOMPARE(items[0].keepers, QStringList({"/n/1", "/n/2", "/n/3", "/n/4", "/n/5"}));
        QCOMPARE(items[1].keepers, items[0].keepers);
        QCOMPARE(items[2].keepers, QStringList({"/keep"}));
        QCOMPARE(items[2].bytes, std::uint64_t(9));
        QCOMPARE(items[3].keepers, QStringList({"/y/c", "/x/b"}));
        // Only the folder whose keeper holds more (an overlapping pair's side
        // with nothing of its own) asks the engine for the contained check;
        // the copies of identical sets send nothing new.
        QCOMPARE(encodeQuery(items),
                 QStringLiteral(R"([{"path":"/n/0","keepers":["/n/1","/n/2","/n/3","/n/4","/n/5"],"bytes":5},)"
                                R"({"path":"/n/8","keepers":["/n/1","/n/2","/n/3","/n/4","/n/5"],"bytes":5},)"
                                R"({"path":"/x","keepers":["/keep"],"bytes":9,"contained":true},)"
                                R"({"path":"/y/a","keepers":["/y/c","/x/b"],"bytes":3}])"));

        // Worked facets: the two /n folders add up to 5 + 5 = 10 bytes. /x counts under / with its
        // own 9 bytes, /x/inner not added. /y/a counts 3. The order follows the bytes, from most
        // to least.
        const QList<Facet> where = model.ticked()->selectionLocations();
        QCOMPARE(where.size(), 3);
        QCOMPARE(where[0], (Facet{"/n", 2, 10}));
        QCOMPARE(where[1], (Facet{"/", 1, 9}));
        QCOMPARE(where[2], (Facet{"/y", 1, 3}));
    }

    void locationsTieByPath() {
        Fixture f;
        FolderFindingsModel model(f.results, kAnySize);
        using Why = FolderSelection::Justification;
        FolderSelection s;
        s.insert({"/b/x", 5, Why::contained("/k")});
        s.insert({"/a/x", 5, Why::contained("/k")});
        model.ticked()->setSelection(s);
        const QList<Facet> where = model.ticked()->selectionLocations();
        QCOMPARE(where.size(), 2);
        // With equal bytes, parents are ordered by path, so /a comes before /b.
        QCOMPARE(where[0].key, QStringLiteral("/a"));
    }

    void reviewGate() {
        Fixture f;
        FolderFindingsModel model(f.results, kAnySize);
        // An empty selection cannot be reviewed, yet raises no notice.
        QVERIFY(!model.ticked()->canReview());
        QVERIFY(!model.hasNotice());
        using Why = FolderSelection::Justification;
        FolderSelection s;
        s.insert({"/solo", 1, Why::identical({"/solo"})});
        model.ticked()->setSelection(s);
        // /solo's only copy is itself, so no untouched copy would remain. Review is refused, with
        // a notice naming it.
        QVERIFY(!model.ticked()->canReview());
        QVERIFY(model.notice().startsWith(QStringLiteral("Every other copy of “/solo”")));
        // Inserting /solo again with /twin as its other copy gives it an untouched copy, which
        // opens the review.
        s.insert({"/solo", 1, Why::identical({"/solo", "/twin"})});
        model.ticked()->setSelection(s);
        QVERIFY(model.ticked()->canReview());
    }

    // Deleting -----------------------------------------------------------------

    void deleteWithProgressAndStop() {
        Fixture f;
        FolderFindingsModel model(f.results, kAnySize);
        int changes = 0;
        // Starts true, so the later check shows the callback really passed false.
        bool rescanAsked = true;
        model.ticked()->setOnChanged([&](bool needsRescan) {
            ++changes;
            rescanAsked = needsRescan;
            return Completion::done();
        });
        using Why = FolderSelection::Justification;
        FolderSelection s;
        s.insert({"/d/a", 10, Why::identical({"/d/a", "/d/b"})});
        s.insert({"/e/a", 10, Why::identical({"/e/a", "/e/b"})});
        model.ticked()->setSelection(s);
        // The held report, once released, says two folders were deleted.
        f.fake.answers.insert(QStringLiteral("delete_folders"), reportJson(2));
        const auto gate = f.fake.hold(QStringLiteral("delete_folders"));
        auto done = model.ticked()->deleteSelected(false);
        // Progress shows at once, with 0 of 2 done, before the engine has even been entered.
        QCOMPARE(model.ticked()->run()->progress(), (DeleteProgress{true, 0, 2}));
        QVERIFY(gate->entered.tryAcquire(1, 5000));
        // The fake hands this progress record to the delete's callback, and the model shows it as
        // 1 of 2.
        f.fake.progressRecord = {1, 1, 2};
        QTRY_COMPARE(model.ticked()->run()->progress(), (DeleteProgress{true, 1, 2}));
        model.ticked()->run()->stop();
        // Stop cancels the engine's work once.
        QCOMPARE(f.fake.cancels(), 1);
        // Nothing else may start while it runs.
        QVERIFY(model.ticked()->deleteSelected(true).isFinished());
        // The refused second delete asked for a permanent delete, yet the running one stays a move
        // to the Trash.
        QVERIFY(!model.ticked()->run()->isPermanent());
        gate->release.release();
        KV_AWAIT(done);
        // When the delete finishes, the progress is cleared and its report takes its place.
        QVERIFY(!model.ticked()->run()->progress());
        QCOMPARE(model.ticked()->run()->report()->deleted, std::uint64_t(2));
        QVERIFY(!model.ticked()->run()->reportPermanent());
        QVERIFY(model.ticked()->selection().isEmpty());
        QCOMPARE(changes, 1);
        // The delete removed folders without asking for a rescan, and the owner is told once with
        // false.
        QVERIFY(!rescanAsked);
        const FakeResults::Call call = f.fake.calls().last();
        QCOMPARE(call.toTrash, 1);
        QVERIFY(call.callback != nullptr);
        // The call text is a JSON array with one entry per ticked folder. It is wrapped in an
        // object because queryOf parses an object.
        QCOMPARE(queryOf("{\"a\":" + call.text + "}")["a"].toArray().size(), 2);
    }

    // The engine's own reason is what the screen says, whether the delete
    // failed or was refused because another window's delete runs.
    void deleteFailureKeepsSelection_data() {
        QTest::addColumn<QByteArray>("engineText");
        QTest::newRow("failed") << QByteArray("no room");
        QTest::newRow("another delete running")
            << QByteArray("Another window or program is deleting from these results. Try again when it has finished.");
    }

    void deleteFailureKeepsSelection() {
        QFETCH(QByteArray, engineText);
        Fixture f;
        FolderFindingsModel model(f.results, kAnySize);
        using Why = FolderSelection::Justification;
        FolderSelection s;
        s.insert({"/d/a", 10, Why::identical({"/d/a", "/d/b"})});
        model.ticked()->setSelection(s);
        f.fake.errorText = engineText;
        KV_AWAIT(model.ticked()->deleteSelected(true));
        // The notice is a fixed prefix followed by the engine's own text.
        QCOMPARE(model.notice(), QStringLiteral("Could not delete the folders: ") + QString::fromUtf8(engineText));
        QCOMPARE(model.ticked()->selection(), s);
        QVERIFY(!model.ticked()->run()->progress());
        QVERIFY(!model.ticked()->run()->report());
        // After the failure, no progress or report remains. The run still records that a permanent
        // delete was asked for.
        QVERIFY(model.ticked()->run()->isPermanent());
    }

    // A selection that no longer leaves an untouched copy (set straight, as
    // a restored or changed selection can be) is refused at the delete
    // itself, not only at the review: nothing reaches the engine.
    void deleteRefusesASelectionWithoutAnUntouchedCopy() {
        Fixture f;
        FolderFindingsModel model(f.results, kAnySize);
        using Why = FolderSelection::Justification;
        FolderSelection s;
        s.insert({"/d/a", 10, Why::identical({"/d/a", "/d/b"})});
        // Both copies of the set are ticked, so neither stays untouched.
        s.insert({"/d/b", 10, Why::identical({"/d/a", "/d/b"})});
        model.ticked()->setSelection(s);
        f.fake.answers.insert(QStringLiteral("delete_folders"), reportJson(2));
        KV_AWAIT(model.ticked()->deleteSelected(true));
        QVERIFY(model.notice().startsWith(QStringLiteral("Every other copy of “/d/a”")));
        // The check runs before any engine call.
        QCOMPARE(callCount(f.fake, QStringLiteral("delete_folders")), 0);
        QCOMPARE(model.ticked()->selection(), s);
        QVERIFY(!model.ticked()->run()->progress());
    }

    // A delete that removed nothing changes nothing the owner shows, unless
    // the results were read again before it (another window had removed
    // items from them): then the owner shows them as they are now.
    void deleteOfNothingRemovedCallsNoOne_data() {
        QTest::addColumn<bool>("changedElsewhere");
        QTest::newRow("results as they were") << false;
        QTest::newRow("results changed by another window") << true;
    }

    void deleteOfNothingRemovedCallsNoOne() {
        QFETCH(bool, changedElsewhere);
        Fixture f;
        QTemporaryDir folder;
        const QString store = folder.filePath(QStringLiteral("last.kvs"));
        // Opens a session on a store in a temporary folder. Its removed-paths file is where
        // another window's removals would show.
        f.results->openSession(store, std::nullopt).waitForFinished();
        FolderFindingsModel model(f.results, kAnySize);
        int changes = 0;
        model.ticked()->setOnChanged([&](bool) {
            ++changes;
            return Completion::done();
        });
        using Why = FolderSelection::Justification;
        FolderSelection s;
        s.insert({"/d/a", 10, Why::identical({"/d/a", "/d/b"})});
        model.ticked()->setSelection(s);
        // The report says nothing was deleted and the delete was cancelled.
        f.fake.answers.insert(QStringLiteral("delete_folders"), reportJson(0, false, true));
        if (changedElsewhere) {
            QFile other(ResultsSession::removedPathsFile(store));
            // Writing the two bytes {} into the removed-paths file stands for another window
            // having removed items, so the delete's report says the results were read again.
            QVERIFY(other.open(QIODevice::WriteOnly) && other.write("{}") == 2);
        }
        KV_AWAIT(model.ticked()->deleteSelected(false));
        QVERIFY(model.ticked()->run()->report()->cancelled);
        QCOMPARE(model.ticked()->run()->report()->reread, changedElsewhere);
        QVERIFY(model.ticked()->selection().isEmpty());
        // The owner is called only when the results were read again, and the selection clears in
        // both cases.
        QCOMPARE(changes, changedElsewhere ? 1 : 0);
        // An empty list does nothing at all.
        const int calls = int(f.fake.calls().size());
        KV_AWAIT(model.ticked()->deleteSelected(false));
        // With the selection already empty, the delete makes no engine call.
        QCOMPARE(int(f.fake.calls().size()), calls);
    }

    void reportSurvivesTheOwnersRescan() {
        Fixture f;
        FolderFindingsModel model(f.results, kAnySize);
        // The owner's rescan resets this model before the delete finishes.
        model.ticked()->setOnChanged([&](bool) {
            // Resetting inside the owner's callback runs while the delete is still finishing.
            model.reset();
            return Completion::done();
        });
        using Why = FolderSelection::Justification;
        FolderSelection s;
        s.insert({"/d/a", 10, Why::identical({"/d/a", "/d/b"})});
        model.ticked()->setSelection(s);
        f.fake.answers.insert(QStringLiteral("delete_folders"), reportJson(1, true));
        KV_AWAIT(model.ticked()->deleteSelected(true));
        QVERIFY(model.ticked()->run()->report());
        // The report outlives the reset with both of its flags, so the screen can still show it.
        QVERIFY(model.ticked()->run()->report()->needsRescan);
        QVERIFY(model.ticked()->run()->reportPermanent());
    }

    // The sidebar's figures are the overview's, the scan's: once folders
    // were removed only the removed count changes, and nothing is asked of
    // the engine for it.
    void overviewFiguresAreTheScans() {
        Fixture f;
        *f.sets = 3;
        *f.pairs = 5;
        FolderFindingsModel model(f.results, kAnySize);
        // Settles first, so anything queued at construction is done before the call counts are
        // taken.
        settle(*f.results);
        ScanOverview o;
        o.hasDirectories = true;
        o.identicalSets = 7;
        o.overlaps = 9;
        o.redundantPairs = 4;
        o.reclaimable = 480'000;
        QSignalSpy changed(&model, &FolderFindingsModel::overviewChanged);
        model.setScanFigures(o, RemovedStatus{});
        const FolderOverviewFace scanned = model.overview();
        // The counts come only from the given scan figures (7, 9 and 4), not from the fake's 3
        // sets and 5 pairs.
        QCOMPARE(scanned.counts, foldertext::sidebarCounts(7, 9, 4));
        // 480000 bytes reads "480 KB".
        QCOMPARE(scanned.reclaim, QStringLiteral("480 KB"));
        const int sets = callCount(f.fake, kSets);
        const int pairs = callCount(f.fake, kPairs);
        model.setScanFigures(o, RemovedStatus{2, false});
        settle(*f.results);
        // A new removed count asks nothing of the engine.
        QCOMPARE(callCount(f.fake, kSets), sets);
        QCOMPARE(callCount(f.fake, kPairs), pairs);
        FolderOverviewFace after = model.overview();
        QCOMPARE(after.removedCount, QStringLiteral("2 deleted"));
        // Apart from the removed count, the two faces are equal.
        after.removedCount = scanned.removedCount;
        QCOMPARE(after, scanned);
        // Each setScanFigures call announces the overview once.
        QCOMPARE(changed.size(), 2);
    }

    void openRows() {
        Fixture f;
        *f.pairs = 2;
        *f.sets = 2;
        FolderFindingsModel model(f.results, kAnySize);
        QAbstractItemModelTester tester(model.pairs()->rowsModel());
        // No pair is open before the first page arrives.
        QVERIFY(!model.pairs()->openRow());
        reloaded(model, f.fake);
        // With no pair chosen, the first pair on the page is open.
        QCOMPARE(model.pairs()->openRow()->a.path, QStringLiteral("/p/0/a"));
        // A pair is named by its two paths, joined by a NUL character.
        model.pairs()->setOpenPair(QStringLiteral("/p/1/a") + QChar(u'\0') + QStringLiteral("/p/1/b"));
        QCOMPARE(model.pairs()->openRow()->a.path, QStringLiteral("/p/1/a"));
        model.pairs()->setOpenPair(QStringLiteral("gone"));
        // A name matching no pair on the page falls back to the first pair.
        QCOMPARE(model.pairs()->openRow()->a.path, QStringLiteral("/p/0/a"));
        model.sets()->open(model.sets()->rows().at(1));
        QCOMPARE(model.sets()->openSet(), std::optional<std::int64_t>(1));
        // Opening a set loads its copies into the cache.
        QTRY_VERIFY(model.sets()->membersCache().contains(1));
    }

    // The lists bind their current row to the open row's index: it is
    // announced after every change of the rows, and always against the
    // rows the list model already holds.
    void openRowIndexFollowsTheRows() {
        Fixture f;
        *f.pairs = 3;
        *f.sets = 3;
        FolderFindingsModel model(f.results, kAnySize);
        QAbstractItemModelTester setsTester(model.sets()->rowsModel());
        QAbstractItemModelTester pairsTester(model.pairs()->rowsModel());
        // Each announcement: the index and the rows the list model held.
        QList<QPair<int, int>> sets;
        QList<QPair<int, int>> pairs;
        // Each announcement records the open index and the rows the list model held at that
        // moment, so an index past the held rows would show.
        connect(model.sets(), &SetPages::openRowChanged, this,
                [&] { sets << qMakePair(model.sets()->openRowIndex(), model.sets()->rowsModel()->rowCount()); });
        connect(model.pairs(), &PairPages::openRowChanged, this,
                [&] { pairs << qMakePair(model.pairs()->openRowIndex(), model.pairs()->rowsModel()->rowCount()); });
        reloaded(model, f.fake);
        model.sets()->openAt(2);
        model.pairs()->openAt(2);
        QCOMPARE(model.pairs()->openRow()->a.path, QStringLiteral("/p/2/a"));
        // Out of the page: nothing opens.
        model.sets()->openAt(3);
        model.pairs()->openAt(-1);
        // The open rows are gone from the next pages: their first rows show.
        *f.pairs = 2;
        *f.sets = 2;
        reloaded(model, f.fake);
        *f.pairs = 0;
        *f.sets = 0;
        reloaded(model, f.fake);
        // Worked announcements: after the first reload the first row opens (0 of 3 rows).
        // openAt(2) gives 2 of 3. The shrink to two rows drops row 2, so row 0 opens (0 of 2). The
        // empty page gives -1 with no rows. Each index always falls within the rows already held.
        const QList<QPair<int, int>> expected{{0, 3}, {2, 3}, {0, 2}, {-1, 0}};
        QCOMPARE(sets, expected);
        QCOMPARE(pairs, expected);
    }
};

// Runs the cases under a QCoreApplication, with no GUI. The Q_OBJECT class lives in this file,
// which is why the generated moc file is included below.
QTEST_GUILESS_MAIN(FolderFindingsTest)
#include "tst_folderfindings.moc"
