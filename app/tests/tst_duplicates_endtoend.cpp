// The duplicate models on the real engine and real results: a scan with
// folder analysis, Select All with its plan and a delete to the Trash, one
// identical folder ticked and moved to the Trash, a permanent delete of a
// copy rewritten after the scan, a restore by a second model, of sound and
// of cut results, what the identical sets free as copies are protected and
// deleted, and two models on one saved results deleting opposite copies at
// once.
#include "duplicatescanviewmodel.h"
#include "folderpaths.h"
#include "formatters.h"
#include "foldertexts.h"
#include "protectedfolders.h"
#include "setdetailmodel.h"
#include "screenadapters.h"
#include "statusline.h"
#include "hookedengine.h"
#include "scantree.h"
#include "storelocations.h"
#include "testwaits.h"
#include "userdefaults.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QSemaphore>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>

#include <algorithm>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

using namespace kelvaro::app;
using namespace kelvaro::app::test;

namespace {

// Builds the Trash path from XDG_DATA_HOME on each call, so every count below looks in the Trash
// of the environment the test runs in and not in a fixed folder.
QString trashFolder() { return QString::fromLocal8Bit(qgetenv("XDG_DATA_HOME")) + QStringLiteral("/Trash"); }

// Lists what sits in Trash/files, files and folders alike, so a folder moved to the Trash counts
// as one name, as tickOneIdenticalFolder expects.
QStringList trashedNames() {
    return QDir(trashFolder() + QStringLiteral("/files")).entryList(QDir::NoDotAndDotDot | QDir::AllEntries);
}

// Counts only the .trashinfo files in Trash/info; under the freedesktop Trash layout each trashed
// item has one, so this count must equal the count of trashed names.
int trashInfoCount() {
    return int(
        QDir(trashFolder() + QStringLiteral("/info")).entryList({QStringLiteral("*.trashinfo")}, QDir::Files).size());
}

// Removes the whole Trash folder so the counts of each test start from zero, whatever earlier
// tests moved there.
void emptyTrash() { QDir(trashFolder()).removeRecursively(); }

// A model scanning the tree with folder analysis and no smallest folder size.
std::unique_ptr<DuplicateScanViewModel> modelFor(const ScanTree& tree, EngineSeam& engine) {
    // The model gets fresh results, so nothing from another model is shown until it scans or
    // restores.
    auto model = std::make_unique<DuplicateScanViewModel>(std::make_shared<ScanResults>(), engine, std::uint64_t(0));
    model->setup()->setFolders({tree.root()});
    // A smallest size of 1 lets the small files of the tree take part in the groups.
    model->setup()->setMinSize(1);
    model->setup()->setIncludeHidden(true);
    model->setup()->setThreads(2);
    // With folder analysis on, a scan that finds identical folders opens on the folders findings,
    // as scanSelectAllAndTrash checks after the scan.
    model->setup()->setAnalyzeDirs(true);
    return model;
}

// The set of the findings' page that holds the tree's folder `name`.
std::optional<IdenticalSet> setHolding(const FolderFindingsModel& findings, const ScanTree& tree, const QString& name) {
    // Looks only at the rows the findings page has loaded and compares each folder path with the
    // tree's path exactly; it returns a copy of the first set holding it, or nothing when no
    // loaded set does.
    for (const IdenticalSet& s : findings.sets()->rows())
        for (const IdenticalDir& d : s.dirs)
            if (d.path == tree.path(name)) return s;
    return std::nullopt;
}

// Counts files matching the glob anywhere below root, folders not included; a count of 1 means a
// single copy of that name is left in the tree.
int filesUnder(const QString& root, const QString& name) {
    int n = 0;
    QDirIterator it(root, {name}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        ++n;
    }
    return n;
}

}  // namespace

// Runs the duplicate models on the real engine against a fresh ScanTree built in each test; m_dir
// lives for the whole run and holds the defaults file.
class DuplicatesEndToEndTest : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;

private slots:
    // Points the user defaults at a file in the test's temporary folder, so the settings the
    // models write during these tests stay there.
    void initTestCase() {
        orvia::UserDefaults::standard().setStorageFile(m_dir.filePath(QStringLiteral("defaults.json")));
    }
    // Runs before each test: the Trash is emptied and the saved results removed, so Trash counts
    // start at zero and a restore can only find results the same test saved.
    void init() {
        emptyTrash();
        QFile::remove(resultsStorePath());
    }

    void scanSelectAllAndTrash() {
        ScanTree tree;
        // Held once the run has ended, so the poll reads the finished run.
        HookedEngine engine;
        // ran tells the test the engine's run has ended; goOn keeps the engine's thread waiting
        // until the test has read the progress.
        QSemaphore ran, goOn;
        engine.afterRun = [&] {
            ran.release();
            goOn.acquire();
        };
        auto model = modelFor(tree, engine);
        auto scan = model->startScan();
        // Waits up to 30 seconds for the run to end; if the hook is never reached, the test fails
        // here rather than hanging.
        QVERIFY(ran.tryAcquire(1, 30000));
        QTRY_VERIFY(model->progress() && model->progress()->filesFound > 0);
        // Lets the engine go on; without this release the scan could never finish and the await
        // below would time out.
        goOn.release();
        KV_AWAIT_WITHIN(scan, kEngineWait);
        QCOMPARE(model->status(), ScanStatus::complete);
        QCOMPARE(model->findings(), DuplicateScanViewModel::Findings::folders);
        // Pages load after the scan completes, so the test waits until a page is in and has rows.
        QTRY_VERIFY(!model->pages()->loadingPage() && !model->pages()->rows().isEmpty());
        const std::int64_t groups = model->pages()->total();
        // At least three groups are needed so that a delete which leaves one copy per group can be
        // seen to lower the total.
        QVERIFY(groups >= 3);

        model->selection()->selectAllDuplicates();
        // Select All builds its plan asynchronously; the plan's file count is read only once
        // loading has finished.
        QTRY_VERIFY(model->selection()->plan() && !model->selection()->planLoading());
        const std::uint64_t planned = model->selection()->plan()->files;
        QVERIFY(planned >= 3);
        // false asks for the Trash, which the report confirms below by not being permanent.
        KV_AWAIT_WITHIN(model->selection()->deleteSelected(false), kEngineWait);
        QVERIFY(model->errorMessage().isEmpty());
        QCOMPARE(model->selection()->run()->report()->deleted, planned);
        QVERIFY(!model->selection()->run()->reportPermanent());
        // Each deleted file must show up once in Trash/files and once as a .trashinfo, so both
        // counts equal the planned count.
        QCOMPARE(std::uint64_t(trashedNames().size()), planned);
        QCOMPARE(std::uint64_t(trashInfoCount()), planned);
        QCOMPARE(std::uint64_t(model->removedSince()->count), planned);
        // One copy of each group stays where it was.
        QCOMPARE(filesUnder(tree.root(), QStringLiteral("x.bin")), 1);
        QCOMPARE(filesUnder(tree.root(), QStringLiteral("y*.txt")), 1);
        // After the delete the pages reload, and the total must fall below the group count seen
        // before it.
        QTRY_VERIFY(!model->pages()->loadingPage() && model->pages()->total() < groups);
        // Progress is cleared once the delete run has ended.
        QVERIFY(!model->selection()->run()->progress());
    }

    // Copies ticked by hand and then "Select All Duplicates": the count and
    // bytes the review shows are what the delete moves to the Trash, each
    // copy once.
    void picksThenSelectAllCountOnce() {
        ScanTree tree;
        auto model = modelFor(tree, realEngine());
        KV_AWAIT_WITHIN(model->startScan(), kEngineWait);
        QCOMPARE(model->status(), ScanStatus::complete);
        // modelFor turns folder analysis on, so the scan may open on the folders findings;
        // switching to files puts the groups on the pages read below.
        model->setFindings(DuplicateScanViewModel::Findings::files);
        QTRY_VERIFY(!model->pages()->loadingPage() && !model->pages()->rows().isEmpty());
        // Ticks each loaded row's deletable copies by hand before Select All, so any copy both
        // picked and planned would be counted twice if the model did not merge them.
        for (const GroupRow& row : model->pages()->rows()) {
            const QList<int> going = row.deleteIndices();
            if (!going.isEmpty()) model->selection()->setSelection(going, row, true);
        }
        const std::int64_t picked = model->selection()->selectedCount();
        QVERIFY(picked >= 3);

        model->selection()->selectAllDuplicates();
        QTRY_VERIFY(model->selection()->plan() && !model->selection()->planLoading());
        // The count must stay what was picked; for example 3 picked copies stay 3 after Select
        // All, and the report must also say 3 deleted.
        QCOMPARE(model->selection()->selectedCount(), picked);
        // Read before the delete, so it can be compared with the bytes the report says were freed.
        const std::uint64_t bytes = model->selection()->selectedBytes();
        KV_AWAIT_WITHIN(model->selection()->deleteSelected(false), kEngineWait);
        QVERIFY(model->errorMessage().isEmpty());
        QCOMPARE(std::int64_t(model->selection()->run()->report()->deleted), picked);
        QCOMPARE(model->selection()->run()->report()->freedBytes, bytes);
        QCOMPARE(std::int64_t(trashedNames().size()), picked);
    }

    // What the shell reads through the port (the status line and the Results
    // card) is the scan's space savings as saved: "Only deleting in …" and a
    // delete leave it as it was.
    void shellReadsTheScansReclaim() {
        ScanTree tree;
        // The adapter owns the screen model; the folders are set through the port, as the shell
        // does, and folder analysis is left at its default.
        DuplicatesAdapter port;
        auto* model = qobject_cast<DuplicateScanViewModel*>(port.screenModel());
        QVERIFY(model);
        port.setFolders({tree.root()});
        model->setup()->setMinSize(1);
        KV_AWAIT_WITHIN(model->startScan(), kEngineWait);
        QTRY_VERIFY(!model->pages()->loadingPage() && !model->pages()->rows().isEmpty());
        // Builds the status line for the duplicates tab from the port's overview and keeps its
        // second part, the reclaim text; value(1) gives an empty string if there are fewer parts.
        const auto reclaimPart = [&] {
            StatusInputs in;
            in.tab = AppTab::duplicates;
            in.duplicates = port.overview();
            return statusSummaryParts(in).value(1);
        };
        const std::uint64_t savings = port.overview()->spaceSavings;
        // Savings must exceed one 5000-byte copy, so a later drop by one deleted copy would change
        // the text.
        QVERIFY(savings > 5000);
        const QString scanned = orvia::byteCountText(savings) + QStringLiteral(" to reclaim");
        QCOMPARE(reclaimPart(), scanned);

        // Looks the 5000-byte group up afresh on each call, because the rows are replaced whenever
        // the pages reload.
        const auto bigRow = [&] {
            for (const GroupRow& r : model->pages()->rows())
                if (r.size == 5000) return std::optional<GroupRow>(r);
            return std::optional<GroupRow>();
        };
        QVERIFY(bigRow());
        // The spy shows that a page has arrived after "Only deleting in", so the check below reads
        // the reloaded state.
        QSignalSpy reloaded(model->pages(), &GroupPages::pageArrived);
        // Limits deletes to the folder holding the big group's first file; the reclaim text must
        // not follow this limit.
        model->selection()->setDeleteOnly({paths::parentFolder(bigRow()->files[0].path)});
        QTRY_VERIFY(!reloaded.isEmpty() && !model->pages()->loadingPage());
        QCOMPARE(reclaimPart(), scanned);
        const GroupRow row = *bigRow();
        // Ticks a copy that is not the keeper: if file 0 is the keeper, index 1 is ticked,
        // otherwise index 0.
        const int copy = row.files[0].path == row.keeper.value_or(QString()) ? 1 : 0;
        model->selection()->setSelection({copy}, row, true);
        KV_AWAIT_WITHIN(model->selection()->deleteSelected(false), kEngineWait);
        QVERIFY(model->errorMessage().isEmpty());
        const std::int64_t deleted = std::int64_t(model->selection()->run()->report()->deleted);
        QVERIFY(deleted >= 1);
        // Waits until the pages have settled and the port reports as many removals as the delete
        // made.
        QTRY_VERIFY(!model->pages()->loadingPage() && port.removedSince() && port.removedSince()->count == deleted);
        // The saved space savings stay the scan's figure after the delete, and so does the status
        // line's text.
        QCOMPARE(port.overview()->spaceSavings, savings);
        QCOMPARE(reclaimPart(), scanned);
    }

    // A file the account may not read is left out of the groups, counted,
    // and listed with its reason in what the scan could not read.
    void unreadableFileIsListed() {
        // Root can read a file with mode 0, so the locked file would be grouped and the test would
        // prove nothing.
        if (::geteuid() == 0) QSKIP("root reads every file: this needs an unprivileged account");
        ScanTree tree;
        const QString locked = tree.path(QStringLiteral("c/y.txt"));
        // Mode 0 takes every permission away from the file, so the scan cannot read it.
        QVERIFY(::chmod(QFile::encodeName(locked).constData(), 0) == 0);
        auto model = modelFor(tree, realEngine());
        KV_AWAIT_WITHIN(model->startScan(), kEngineWait);
        QCOMPARE(model->status(), ScanStatus::complete);
        // The failed count includes the locked file, and the skipped list must report the same
        // total.
        QVERIFY(model->overview()->failedPaths >= 1);
        // The skipped list loads after it is opened; the test waits for it before reading total
        // and items.
        model->openSkippedList();
        SkippedList* list = model->skippedList();
        QVERIFY(list);
        QTRY_VERIFY(list->loaded() && !list->loading());
        QCOMPARE(list->total(), std::int64_t(model->overview()->failedPaths));
        bool listed = false;
        // Matches the locked path as a file entry and not a folder.
        for (const SkippedEntry& s : list->items()) listed = listed || (s.path == locked && !s.dir);
        QVERIFY(listed);
        ::chmod(QFile::encodeName(locked).constData(), 0644);
    }

    void tickOneIdenticalFolder() {
        ScanTree tree;
        auto model = modelFor(tree, realEngine());
        KV_AWAIT_WITHIN(model->startScan(), kEngineWait);
        FolderFindingsModel* findings = model->folderFindings();
        QTRY_VERIFY(!findings->loading() && !findings->sets()->rows().isEmpty());
        // The set holding folder p, whose twin is q as the checks below show.
        const std::optional<IdenticalSet> pq = setHolding(*findings, tree, QStringLiteral("p"));
        QVERIFY(pq);
        const IdenticalSet set = *pq;
        // Ticking a set is asynchronous; once it is done, every copy of the set must be ticked,
        // which rowState reports as all.
        KV_AWAIT_WITHIN(findings->ticked()->toggle(set), kEngineWait);
        QCOMPARE(rowState(set, findings->sets()->copies(set), findings->ticked()->selection()), RowState::all);
        QVERIFY(findings->ticked()->canReview());
        KV_AWAIT_WITHIN(findings->ticked()->deleteSelected(false), kEngineWait);
        QVERIFY(!findings->hasNotice());
        // The deleted folder counts as one item, not as the files inside it.
        QCOMPARE(findings->ticked()->run()->report()->deleted, std::uint64_t(1));
        // Exactly one of p and q may be gone: the set keeps one folder and ticks the other.
        const bool pGone = !QDir(tree.path(QStringLiteral("p"))).exists();
        const bool qGone = !QDir(tree.path(QStringLiteral("q"))).exists();
        QVERIFY(pGone != qGone);  // the twin stays
        // The folder left must still hold its three .dat files.
        QCOMPARE(filesUnder(pGone ? tree.path(QStringLiteral("q")) : tree.path(QStringLiteral("p")),
                            QStringLiteral("*.dat")),
                 3);
        // A single folder moved to the Trash gives a single Trash entry.
        QCOMPARE(trashedNames().size(), 1);
        QVERIFY(!findings->ticked()->run()->progress());
        // The tick selection is emptied after the delete.
        QVERIFY(findings->ticked()->selection().isEmpty());
    }

    // What the identical sets free agrees between each row and the open
    // set's detail once copies are protected (a set whose every copy is
    // protected frees nothing) and after a delete; the sidebar's total, the
    // overview's, stays the scan's.
    void folderFiguresAgree() {
        ScanTree tree;
        auto model = modelFor(tree, realEngine());
        KV_AWAIT_WITHIN(model->startScan(), kEngineWait);
        FolderFindingsModel* findings = model->folderFindings();
        QTRY_VERIFY(!findings->loading() && !findings->sets()->rows().isEmpty());
        // Falls back to a default-built set when no loaded set holds the folder, so a missing set
        // is compared as that set's reclaimable.
        const auto reclaimOf = [&](const char* name) {
            return setHolding(*findings, tree, QString::fromLatin1(name)).value_or(IdenticalSet{}).reclaimable;
        };
        const auto rowsTotal = [&] {
            std::uint64_t sum = 0;
            for (const IdenticalSet& s : findings->sets()->rows()) sum += s.reclaimable;
            return sum;
        };
        // The detail model reads the same sets and ticks as the findings, so its reclaim line can
        // be compared with the rows.
        SetDetailModel detail;
        detail.setSets(findings->sets());
        detail.setTicked(findings->ticked());
        // Before any change, the overview's reclaimable must equal the sum of the rows.
        const std::uint64_t scanned = model->overview()->reclaimable;
        QCOMPARE(scanned, rowsTotal());
        QCOMPARE(reclaimOf("p"), std::uint64_t(3600));

        struct Step {
            const char* protect;
            std::uint64_t pq;  // what the set of p and q frees then
        };
        // Protecting p alone leaves q deletable, so the set still frees 3600; protecting q too
        // leaves no copy to delete, so it frees 0.
        for (const Step& step : {Step{"p", 3600}, Step{"q", 0}}) {
            KV_AWAIT_WITHIN(model->protect(tree.path(QString::fromLatin1(step.protect))), kEngineWait);
            QTRY_VERIFY(!findings->loading() && reclaimOf("p") == step.pq);
            const std::optional<IdenticalSet> pq = setHolding(*findings, tree, QStringLiteral("p"));
            QVERIFY(pq);
            // The rows total follows the set: with scanned 20000, for example, protecting both
            // gives 20000 − 3600 + 0 = 16400.
            QCOMPARE(rowsTotal(), scanned - 3600 + step.pq);
            // Protection changes the rows only; the overview keeps the scan's figure.
            QCOMPARE(model->overview()->reclaimable, scanned);
            // Opening the set makes the detail model show it; its reclaim line is then compared
            // with the step's figure.
            findings->sets()->open(*pq);
            // A set whose every copy is protected offers nothing, as a group
            // of the files view says: "none", not "Up to Zero KB".
            QTRY_COMPARE(detail.reclaimLine(), step.pq == 0 ? QStringLiteral("none")
                                                            : QStringLiteral("Up to ") + foldertext::size(step.pq) +
                                                                  QStringLiteral(" to reclaim"));
            QCOMPARE(detail.reclaims(), step.pq != 0);
            // A set with a free copy has one deletable copy; with both folders protected it has
            // none.
            QCOMPARE(deletableCount(*pq, findings->sets()->copies(*pq)), step.pq == 0 ? 0 : 1);
        }

        const std::optional<IdenticalSet> ab = setHolding(*findings, tree, QStringLiteral("a"));
        QVERIFY(ab);
        QCOMPARE(ab->reclaimable, std::uint64_t(5000));
        // Ticks and deletes the set holding a, which frees 5000.
        KV_AWAIT_WITHIN(findings->ticked()->toggle(*ab), kEngineWait);
        KV_AWAIT_WITHIN(findings->ticked()->deleteSelected(false), kEngineWait);
        QCOMPARE(findings->ticked()->run()->report()->deleted, std::uint64_t(1));
        // Both changes now show in the rows: the 3600 of the protected set and the 5000 deleted.
        QTRY_VERIFY(!findings->loading() && rowsTotal() == scanned - 3600 - 5000);
        QCOMPARE(model->overview()->reclaimable, scanned);
        // The folders sidebar text is built from the scan's figure, not from the rows.
        QCOMPARE(findings->overview().reclaim, foldertext::size(scanned));
        // ProtectedFolders is shared, so the protections set here are removed before another test
        // runs.
        for (const char* name : {"p", "q"}) ProtectedFolders::shared().remove(tree.path(QString::fromLatin1(name)));
    }

    void rewrittenCopyIsSkipped() {
        ScanTree tree;
        auto model = modelFor(tree, realEngine());
        KV_AWAIT_WITHIN(model->startScan(), kEngineWait);
        QTRY_VERIFY(!model->pages()->loadingPage() && !model->pages()->rows().isEmpty());
        const GroupRow* xRow = nullptr;
        // Keeps the last loaded row whose first file ends with x.bin.
        for (const GroupRow& r : model->pages()->rows())
            if (r.files.front().path.endsWith(QStringLiteral("x.bin"))) xRow = &r;
        QVERIFY(xRow);
        const GroupRow row = *xRow;
        const QList<int> indices = row.deleteIndices();
        // The group has one copy to delete besides the keeper.
        QCOMPARE(indices.size(), 1);
        const QString victim = row.files.at(indices.front()).path;
        // The copy is ticked while it still matches the group, before it is rewritten.
        model->selection()->setSelection(indices, row, true);
        {
            // Same size, other bytes.
            QFile f(victim);
            QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write(QByteArray(5000, 'Q'));
        }
        // true asks for a permanent delete.
        KV_AWAIT_WITHIN(model->selection()->deleteSelected(true), kEngineWait);
        // The delete finds the copy changed since the scan, skips it and counts it as changed
        // rather than deleted.
        QCOMPARE(model->selection()->run()->report()->deleted, std::uint64_t(0));
        QCOMPARE(model->selection()->run()->report()->skippedChanged, std::uint64_t(1));
        // The rewritten file is still there.
        QVERIFY(QFile::exists(victim));
        QVERIFY(model->selection()->run()->reportPermanent());
    }

    // Two windows on the one saved results delete opposite copies of every
    // pair at the same moment, the first keeping a/, the second b/. However
    // the engine settles it (the second refused while the first runs, with
    // its reason on the screen, or run after it and finding its keepers
    // gone), every pair keeps a copy.
    void twoModelsDeletingOppositeCopiesLeaveEveryPairACopy_data() {
        // Each row runs the whole test once, to the Trash and then permanently.
        QTest::addColumn<bool>("permanently");
        QTest::newRow("to the Trash") << false;
        QTest::newRow("permanently") << true;
    }

    void twoModelsDeletingOppositeCopiesLeaveEveryPairACopy() {
        QFETCH(bool, permanently);
        constexpr int kPairs = 100;
        QTemporaryDir dir;
        const QString root = dir.filePath(QStringLiteral("pairs"));
        // Builds root/side/fNNN.bin with three zero-padded digits, e.g. copy("b", 7) gives
        // root/b/f007.bin.
        const auto copy = [&](const char* side, int i) {
            return root + u'/' + QLatin1String(side) + QStringLiteral("/f%1.bin").arg(i, 3, 10, QLatin1Char('0'));
        };
        for (const char* side : {"a", "b"}) {
            QVERIFY(QDir().mkpath(root + u'/' + QLatin1String(side)));
            for (int i = 0; i < kPairs; ++i) {
                QFile f(copy(side, i));
                QVERIFY(f.open(QIODevice::WriteOnly));
                // The letter repeats every 50 files, but the second argument differs for every i,
                // and the test later expects exactly 100 groups, one per pair.
                f.write(ScanTree::pattern(char('A' + i % 50), 2000 + i));
            }
        }
        // Folder analysis is off, so the findings are the file groups the pages hold.
        auto first = std::make_unique<DuplicateScanViewModel>(std::make_shared<ScanResults>(), realEngine(),
                                                              std::uint64_t(0));
        first->setup()->setFolders({root});
        first->setup()->setMinSize(1);
        first->setup()->setThreads(2);
        first->setup()->setAnalyzeDirs(false);
        KV_AWAIT_WITHIN(first->startScan(), kEngineWait);
        QCOMPARE(first->status(), ScanStatus::complete);
        // The second model starts with empty results and restores the saved results the first scan
        // left, so both windows work on the same results.
        DuplicateScanViewModel second(std::make_shared<ScanResults>(), realEngine(), std::uint64_t(0));
        KV_AWAIT_WITHIN(second.restore(), kEngineWait);
        QCOMPARE(second.status(), ScanStatus::complete);

        // Each window keeps its own side by pins and ticks the other copy.
        const auto pick = [&](DuplicateScanViewModel& model, const char* kept) {
            QTRY_VERIFY_WITH_TIMEOUT(!model.pages()->loadingPage() && model.pages()->rows().size() == kPairs,
                                     kEngineWait);
            const QString keptFolder = root + u'/' + QLatin1String(kept) + u'/';
            for (const GroupRow& row : model.pages()->rows()) {
                for (const FileRow& file : row.files)
                    if (file.path.startsWith(keptFolder)) model.selection()->setPin(file.path, row);
            }
            const auto keepsItsSide = [&](const GroupRow& row) {
                return row.keeper && row.keeper->startsWith(keptFolder);
            };
            const auto pinned = [&] {
                const QList<GroupRow>& rows = model.pages()->rows();
                return !model.pages()->loadingPage() && rows.size() == kPairs &&
                       std::all_of(rows.cbegin(), rows.cend(), keepsItsSide);
            };
            // Pins are applied asynchronously; the rows are read only once every keeper is on the
            // kept side.
            QTRY_VERIFY_WITH_TIMEOUT(pinned(), kEngineWait);
            for (const GroupRow& row : model.pages()->rows())
                model.selection()->setSelection(row.deleteIndices(), row, true);
            // Each window ticks one copy of each of the 100 pairs.
            QCOMPARE(model.selection()->selectedCount(), kPairs);
        };
        pick(*first, "a");
        pick(second, "b");

        // Both deletes are started before either is awaited, so they run at the same time.
        const QFuture<void> one = first->selection()->deleteSelected(permanently);
        const QFuture<void> other = second.selection()->deleteSelected(permanently);
        // Allows four engine waits, since one delete may run only after the other.
        KV_AWAIT_WITHIN(one, 4 * kEngineWait);
        KV_AWAIT_WITHIN(other, 4 * kEngineWait);

        int lost = 0;
        // A pair is lost when neither of its two copies exists.
        for (int i = 0; i < kPairs; ++i) lost += !QFile::exists(copy("a", i)) && !QFile::exists(copy("b", i));
        QCOMPARE(lost, 0);
        std::uint64_t deleted = 0;
        const QString refused = QStringLiteral(
            "Could not delete the files: Another window or program is deleting from these results. Try again when it "
            "has finished.");
        // Each window either finished without an error or was refused with exactly this message.
        for (const DuplicateScanViewModel* model : {first.get(), &second}) {
            QVERIFY2(model->errorMessage().isEmpty() || model->errorMessage() == refused,
                     qPrintable(model->errorMessage()));
            // A refused window may have no report, so only reports that exist are added.
            if (model->selection()->run()->report()) deleted += model->selection()->run()->report()->deleted;
        }
        // Exactly one copy per pair was deleted between the two windows: 100 in all.
        QCOMPARE(deleted, std::uint64_t(kPairs));
    }

    void secondModelRestores() {
        ScanTree tree;
        auto first = modelFor(tree, realEngine());
        KV_AWAIT_WITHIN(first->startScan(), kEngineWait);
        QCOMPARE(first->status(), ScanStatus::complete);
        // Fresh results, so everything the second model shows comes from the saved store.
        DuplicateScanViewModel second(std::make_shared<ScanResults>(), realEngine(), std::uint64_t(0));
        KV_AWAIT_WITHIN(second.restore(), kEngineWait);
        QCOMPARE(second.status(), ScanStatus::complete);
        QVERIFY(second.restored());
        // The folders come back from the saved results.
        QCOMPARE(second.setup()->folders(), QStringList{tree.root()});
        QCOMPARE(second.overview()->duplicateGroups, first->overview()->duplicateGroups);
        // No removals since the scan, and no rescan needed.
        QCOMPARE(second.removedSince(), std::optional(RemovedStatus{0, false}));
    }

    // Saved results cut short: the next window's model shows the scan form
    // with the notice and the folders that were scanned, the cut file kept
    // aside as it was, and a new scan clears the notice.
    void cutResultsAreSetAside() {
        ScanTree tree;
        auto first = modelFor(tree, realEngine());
        KV_AWAIT_WITHIN(first->startScan(), kEngineWait);
        QCOMPARE(first->status(), ScanStatus::complete);
        // Destroys the first model before the saved file is cut.
        first.reset();
        QFile saved(resultsStorePath());
        QVERIFY(saved.open(QIODevice::ReadWrite));
        // Keeps the first half of the saved file; a 10000-byte file, for example, is cut to 5000
        // bytes.
        const QByteArray head = saved.read(saved.size() / 2);
        QVERIFY(saved.resize(head.size()));
        saved.close();

        auto second = modelFor(tree, realEngine());
        // Folders are cleared so only the restore can fill them with the scanned root.
        second->setup()->setFolders({});
        KV_AWAIT_WITHIN(second->restore(), kEngineWait);
        // Cut results are not shown: the model stays idle with no overview.
        QCOMPARE(second->status(), ScanStatus::idle);
        QVERIFY(!second->overview());
        QCOMPARE(second->setup()->folders(), QStringList{tree.root()});
        QCOMPARE(second->savedResultsNotice(),
                 QStringLiteral("The saved results could not be read: Scan results could not be opened. "
                                "The file was kept as “last.kvs.damaged”."));
        // The cut file has been moved aside: nothing is left at the store path.
        QVERIFY(!QFile::exists(resultsStorePath()));
        QFile kept(resultsStorePath() + QStringLiteral(".damaged"));
        QVERIFY(kept.open(QIODevice::ReadOnly));
        // The copy kept aside holds exactly the bytes left after the cut.
        QCOMPARE(kept.readAll(), head);
        kept.close();

        KV_AWAIT_WITHIN(second->startScan(), kEngineWait);
        QCOMPARE(second->status(), ScanStatus::complete);
        // A new scan clears the notice.
        QVERIFY(second->savedResultsNotice().isEmpty());
        // Removes the kept file so it is not there for later tests.
        QVERIFY(QFile::remove(resultsStorePath() + QStringLiteral(".damaged")));
    }
};

// Runs the tests without a GUI application.
QTEST_GUILESS_MAIN(DuplicatesEndToEndTest)
#include "tst_duplicates_endtoend.moc"
