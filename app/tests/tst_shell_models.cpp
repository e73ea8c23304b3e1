// A main window's state, its Results page and the settings model, over fake
// screen models and a fresh settings file.
#include "diskspaceviewmodel.h"
#include "duplicatescanviewmodel.h"
#include "fakeshellmodels.h"
#include "homefolder.h"
#include "mainwindowmodel.h"
#include "pathactions.h"
#include "pathkey.h"
#include "resultsoverviewmodel.h"
#include "resultstexts.h"
#include "settingsviewmodel.h"
#include "reveal.h"
#include "userdefaults.h"

#include <QLocale>
#include <QSignalSpy>
#include <QTest>

using namespace kelvaro::app;
using namespace kelvaro::app::test;
using orvia::UserDefaults;

Q_DECLARE_METATYPE(kelvaro::app::SpaceSuggestKey)

namespace {

struct Window {
    FakeCompareModel* compare = new FakeCompareModel;
    FakeDuplicatesModel* duplicates = new FakeDuplicatesModel;
    FakeDiskSpaceModel* disk = new FakeDiskSpaceModel;
    MainWindowModel model{
        ScreenModels{std::unique_ptr<ComparePort>(compare), std::unique_ptr<DuplicatesPort>(duplicates),
                     std::unique_ptr<DiskSpacePort>(disk)},
        nullptr};
};

}  // namespace

class ShellModelsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }
    void init() {
        for (const QString& key : UserDefaults::standard().keys()) UserDefaults::standard().remove(key);
    }

    // "Reveal in File Manager" names a file whose name is not UTF-8 by its
    // own bytes: without the file manager's D-Bus service, its folder opens.
    void revealKeepsTheExactBytes() {
        QList<QUrl> opened;
        orvia::detail::setUseSessionBus(false);
        orvia::detail::setFolderOpener([&](const QUrl& u) { opened << u; });
        PathActions::reveal({pathKey(QByteArray("/tmp/d\xff/copy-\xff.bin")), QString()});
        orvia::detail::setFolderOpener({});
        orvia::detail::setUseSessionBus(true);
        QCOMPARE(opened.size(), 1);
        QCOMPARE(opened.front().toString(QUrl::FullyEncoded), QStringLiteral("file:///tmp/d%FF"));
    }

    void firstStart() {
        Window w;
        QCOMPARE(w.model.selectedTab(), QStringLiteral("compare"));
        QCOMPARE(w.model.scanState(), QStringLiteral("Ready"));
        QCOMPARE(w.model.compareStatus(), QStringLiteral("idle"));
        QCOMPARE(w.model.summary(), QStringLiteral("kelvaro ") + w.model.version());
        QVERIFY(!w.model.canCompare());
        QVERIFY(!w.model.showsClearResults());
        QVERIFY(UserDefaults::standard().keys().isEmpty());
    }

    void unknownStoredTabIsCompare() {
        UserDefaults::standard().setValue(QStringLiteral("selectedTab"), QStringLiteral("settings"));
        Window w;
        QCOMPARE(w.model.selectedTab(), QStringLiteral("compare"));
        w.model.setSelectedTab(QStringLiteral("nowhere"));
        QCOMPARE(UserDefaults::standard().value(QStringLiteral("selectedTab")).toString(), QStringLiteral("settings"));
    }

    void compareStatusDrivesTheLine() {
        Window w;
        w.compare->move(ScanStatus::scanning);
        QCOMPARE(w.model.scanState(), QStringLiteral("Comparing…"));
        w.compare->move(ScanStatus::complete, 120);
        QCOMPARE(w.model.scanState(), QStringLiteral("Comparison complete"));
        QCOMPARE(w.model.totalFilesScanned(), std::uint64_t(120));
        QVERIFY(w.model.showsClearResults());
        QVERIFY(w.model.summary().startsWith(QStringLiteral("120 files compared · ")));
        // A failed compare keeps the last count.
        w.compare->move(ScanStatus::scanning);
        w.compare->move(ScanStatus::error);
        QCOMPARE(w.model.scanState(), QStringLiteral("Comparison failed"));
        QCOMPARE(w.model.compareStatus(), QStringLiteral("error"));
        QVERIFY(w.model.summary().startsWith(QStringLiteral("120 files compared")));
        // A result of zero files clears it.
        w.compare->move(ScanStatus::complete, 0);
        QCOMPARE(w.model.summary(), QStringLiteral("kelvaro ") + w.model.version());
        // Clear Results only on the Compare tab.
        w.compare->move(ScanStatus::complete, 7);
        w.model.setSelectedTab(QStringLiteral("results"));
        QVERIFY(!w.model.showsClearResults());
        w.model.setSelectedTab(QStringLiteral("compare"));
        w.model.clearResults();
        QCOMPARE(w.compare->calls.last(), QStringLiteral("reset"));
        QCOMPARE(w.model.scanState(), QStringLiteral("Ready"));
        QCOMPARE(w.model.summary(), QStringLiteral("kelvaro ") + w.model.version());
    }

    // The state text and the dot speak only of the compare: whatever tab is
    // shown and whatever scan runs or ends there, they keep saying how the
    // last compare went until the compare's status changes again.
    void theLineFollowsOnlyTheCompare_data() {
        QTest::addColumn<int>("compare");
        QTest::addColumn<QString>("tab");
        QTest::addColumn<int>("duplicates");
        QTest::addColumn<int>("diskSpace");
        QTest::addColumn<QString>("text");
        const int idle = int(ScanStatus::idle), scanning = int(ScanStatus::scanning),
                  complete = int(ScanStatus::complete), error = int(ScanStatus::error);
        QTest::newRow("no compare yet, a duplicate scan runs") << idle << "duplicates" << scanning << idle << "Ready";
        QTest::newRow("no compare yet, both scans run on the Compare tab")
            << idle << "compare" << scanning << scanning << "Ready";
        QTest::newRow("a disk scan ends after a compare")
            << complete << "diskSpace" << idle << complete << "Comparison complete";
        QTest::newRow("a duplicate scan fails after a compare")
            << complete << "duplicates" << error << idle << "Comparison complete";
        QTest::newRow("a scan runs after a failed compare")
            << error << "results" << scanning << idle << "Comparison failed";
        QTest::newRow("a compare runs while a disk scan ends")
            << scanning << "diskSpace" << idle << complete << "Comparing…";
    }
    void theLineFollowsOnlyTheCompare() {
        QFETCH(int, compare);
        QFETCH(QString, tab);
        QFETCH(int, duplicates);
        QFETCH(int, diskSpace);
        QFETCH(QString, text);
        const QStringList tones{"idle", "scanning", "complete", "error"};
        Window w;
        w.compare->move(ScanStatus(compare), 12);
        w.model.setSelectedTab(tab);
        QSignalSpy line(&w.model, &MainWindowModel::statusLineChanged);
        w.duplicates->state = ScanStatus(duplicates);
        emit w.duplicates->changed();
        w.disk->state = ScanStatus(diskSpace);
        emit w.disk->changed();
        QCOMPARE(line.count(), 2);
        QCOMPARE(w.model.scanState(), text);
        QCOMPARE(w.model.compareStatus(), tones.at(compare));
        // Only a change of the compare's status changes them.
        const ScanStatus next = ScanStatus(compare) == ScanStatus::scanning ? ScanStatus::error : ScanStatus::scanning;
        w.compare->move(next);
        QCOMPARE(w.model.scanState(), compareStateText(next));
        QCOMPARE(w.model.compareStatus(), tones.at(int(next)));
    }

    // A new folder puts the comparison shown away, and its count of files
    // compared goes with it; a folder chosen while a result is still held
    // (one that was never put away) leaves the count.
    void aNewFolderTakesTheCountAway() {
        Window w;
        w.compare->move(ScanStatus::complete, 12);
        QVERIFY(w.model.summary().startsWith(QStringLiteral("12 files compared")));
        emit w.compare->foldersChanged();
        QVERIFY(w.model.summary().startsWith(QStringLiteral("12 files compared")));
        w.compare->files.reset();
        w.compare->move(ScanStatus::idle);
        emit w.compare->foldersChanged();
        QCOMPARE(w.model.summary(), QStringLiteral("kelvaro ") + w.model.version());
    }

    void twoWindowsShareTheTabNotTheirModels() {
        Window a;
        Window b;
        QSignalSpy bTab(&b.model, &MainWindowModel::selectedTabChanged);
        a.model.setSelectedTab(QStringLiteral("diskSpace"));
        QCOMPARE(bTab.count(), 1);
        QCOMPARE(b.model.selectedTab(), QStringLiteral("diskSpace"));
        QVERIFY(a.model.compareModel() != b.model.compareModel());
        QVERIFY(a.model.duplicatesModel() != b.model.duplicatesModel());
        a.compare->move(ScanStatus::complete, 5);
        QCOMPARE(b.model.scanState(), QStringLiteral("Ready"));
        // A window made later opens on the shared tab.
        Window c;
        QCOMPARE(c.model.selectedTab(), QStringLiteral("diskSpace"));
    }

    void programWindowHoldsTheScreensOwnModels() {
        MainWindowModel w;
        QVERIFY(w.compareViewModel());
        QCOMPARE(w.compareModel(), w.compareViewModel());
        QVERIFY(qobject_cast<DuplicateScanViewModel*>(w.duplicatesModel()));
        QVERIFY(w.diskSpaceViewModel());
        QCOMPARE(w.diskSpaceModel(), w.diskSpaceViewModel());
        // Nothing saved: both reopenings end and the screens stay empty.
        QFuture<void> duplicates = w.duplicates().restore();
        QFuture<void> disk = w.diskSpace().restore();
        QTRY_VERIFY(duplicates.isFinished() && disk.isFinished());
        QCOMPARE(w.duplicates().status(), ScanStatus::idle);
        QCOMPARE(w.diskSpace().status(), ScanStatus::idle);
        QVERIFY(!w.duplicates().overview());
        QVERIFY(!w.diskSpace().overview());
        QVERIFY(!w.diskSpace().history());
        QCOMPARE(w.diskSpace().tray().items, std::uint64_t(0));
        // The suggestions link opens that section on that kind.
        w.diskSpace().showSuggestions(SpaceSuggestKey::caches);
        QCOMPARE(w.diskSpaceViewModel()->section(), DiskSpaceViewModel::Section::suggestions);
        QCOMPARE(w.diskSpaceViewModel()->suggestKind(), SpaceSuggestKey::caches);
        // The map's link reaches the duplicate screen.
        QVERIFY(w.diskSpaceViewModel()->onFindDuplicates);
        w.diskSpaceViewModel()->onFindDuplicates(QStringLiteral("/data/photos"));
        QCOMPARE(w.duplicatesSeed(), QStringLiteral("/data/photos"));
        QVERIFY(qobject_cast<DuplicateScanViewModel*>(w.duplicatesModel())->hasOnCompare());
    }

    void screenLinks() {
        Window w;
        QVERIFY(w.disk->onFindDuplicates);
        w.disk->onFindDuplicates(QStringLiteral("/data/photos"));
        QCOMPARE(w.model.duplicatesSeed(), QStringLiteral("/data/photos"));
        QCOMPARE(w.model.selectedTab(), QStringLiteral("duplicates"));

        QVERIFY(w.duplicates->onCompare);
        w.duplicates->onCompare(QStringLiteral("/a"), QStringLiteral("/b"));
        QCOMPARE(w.compare->calls, (QStringList{"reset", "folders /a /b"}));
        QCOMPARE(w.model.selectedTab(), QStringLiteral("compare"));

        // While a compare runs only the tab changes.
        w.compare->calls.clear();
        w.compare->move(ScanStatus::scanning);
        w.model.setSelectedTab(QStringLiteral("duplicates"));
        w.duplicates->onCompare(QStringLiteral("/c"), QStringLiteral("/d"));
        QVERIFY(w.compare->calls.isEmpty());
        QCOMPARE(w.model.selectedTab(), QStringLiteral("compare"));
    }

    void compareFoldersOnlyWhenReady() {
        Window w;
        w.model.compareFolders();
        QVERIFY(w.compare->calls.isEmpty());
        w.compare->ready = true;
        w.model.compareFolders();
        QCOMPARE(w.compare->calls, QStringList{"compare"});
    }

    void resultsOpenAfterBothRestoresInTurn() {
        Window w;
        w.duplicates->restores.hold = true;
        w.disk->restores.hold = true;
        ResultsOverviewModel page;
        page.setWindow(&w.model);
        QVERIFY(!page.isOpened());
        QCOMPARE(w.duplicates->calls, QStringList{"restore"});
        QVERIFY(w.disk->calls.isEmpty());  // never together
        w.duplicates->restores.releaseFirst();
        QTRY_COMPARE(w.disk->calls, QStringList{"restore"});
        QVERIFY(!page.isOpened());
        w.disk->restores.releaseFirst();
        QTRY_VERIFY(page.isOpened());

        // A page shown again starts over.
        ResultsOverviewModel again;
        again.setWindow(&w.model);
        QVERIFY(!again.isOpened());
        QCOMPARE(w.duplicates->calls.size(), 2);
    }

    // Saved results that could not be read: each card has no scan and says
    // why, and follows its screen's model.
    void cardsSayWhySavedResultsAreGone() {
        Window w;
        ResultsOverviewModel page;
        page.setWindow(&w.model);
        QTRY_VERIFY(page.isOpened());
        QCOMPARE(page.duplicateCard().notice, QString());
        QCOMPARE(page.diskCard().notice, QString());
        QSignalSpy cards(&page, &ResultsOverviewModel::cardsChanged);
        const QString duplicates = QStringLiteral(
            "The saved results could not be read: Scan results could not be "
            "opened. The file was kept as “last.kvs.damaged”.");
        const QString disk = QStringLiteral(
            "The saved results could not be read: results file is cut short. "
            "The file was kept as “space.kvs.damaged”.");
        w.duplicates->notice = duplicates;
        emit w.duplicates->changed();
        w.disk->notice = disk;
        emit w.disk->changed();
        QCOMPARE(cards.count(), 2);
        QCOMPARE(page.duplicateCard().body, QStringLiteral("none"));
        QCOMPARE(page.duplicateCard().notice, duplicates);
        QCOMPARE(page.diskCard().body, QStringLiteral("none"));
        QCOMPARE(page.diskCard().notice, disk);
    }

    // The status line and the Results card show the scan's reclaim figure as
    // saved: a delete since the scan leaves it as it was, and only the card's
    // removal line speaks of it.
    void reclaimFiguresAreTheScans() {
        Window w;
        w.model.setSelectedTab(QStringLiteral("duplicates"));
        w.duplicates->shown = sampleDuplicateOverview(userHomeFolder());  // 1.2 GB at scan time
        emit w.duplicates->changed();
        ResultsOverviewModel page;
        page.setWindow(&w.model);
        QTRY_VERIFY(page.isOpened());
        const auto figures = [&] {
            return QStringList{w.model.summary().section(QStringLiteral(" · "), 1, 1), page.duplicateCard().reclaim};
        };
        QCOMPARE(figures(), (QStringList{"1.2 GB to reclaim", "1.2 GB"}));
        QSignalSpy cards(&page, &ResultsOverviewModel::cardsChanged);
        w.duplicates->removed = RemovedStatus{2, false};
        emit w.duplicates->changed();
        QCOMPARE(cards.size(), 1);
        QCOMPARE(figures(), (QStringList{"1.2 GB to reclaim", "1.2 GB"}));
        QCOMPARE(page.duplicateCard().removed,
                 QStringLiteral("2 files or folders deleted since the scan. The figures above are from the scan."));
    }

    void scanTheseFoldersAgain() {
        Window w;
        w.duplicates->shown = sampleDuplicateOverview(userHomeFolder());
        ResultsOverviewModel page;
        page.setWindow(&w.model);
        QTRY_VERIFY(page.isOpened());
        QCOMPARE(page.duplicateCard().body, QStringLiteral("shown"));
        page.scanAgain();
        QCOMPARE(w.duplicates->calls.mid(1),
                 (QStringList{"newScan", "folders " + userHomeFolder() + "/Pictures,/srv/backup"}));
        QCOMPARE(w.model.selectedTab(), QStringLiteral("duplicates"));
        QCOMPARE(page.duplicateCard().body, QStringLiteral("none"));
    }

    void diskCardActions() {
        Window w;
        w.disk->shown = sampleSpaceOverview(userHomeFolder());
        ResultsOverviewModel page;
        page.setWindow(&w.model);
        QTRY_VERIFY(page.isOpened());
        QCOMPARE(page.diskCard().button, QStringLiteral("Open Disk Space"));
        page.reviewCleanup();
        QVERIFY(!w.disk->calls.contains(QStringLiteral("reviewTray")));
        QCOMPARE(w.model.selectedTab(), QStringLiteral("diskSpace"));

        w.model.setSelectedTab(QStringLiteral("results"));
        w.disk->trayFacts = {1, 4096};
        emit w.disk->changed();
        QCOMPARE(page.diskCard().button, QStringLiteral("Review Cleanup in Disk Space"));
        page.reviewCleanup();
        QCOMPARE(w.disk->calls.last(), QStringLiteral("reviewTray"));
        QCOMPARE(w.model.selectedTab(), QStringLiteral("diskSpace"));

        w.model.setSelectedTab(QStringLiteral("results"));
        page.openSuggestion(QStringLiteral("caches"));
        QCOMPARE(w.disk->calls.last(), QStringLiteral("suggestions caches"));
        QCOMPARE(w.model.selectedTab(), QStringLiteral("diskSpace"));
    }

    // What each card shows in place of its figures is decided here, not by
    // the card: a scan under way, no scan, saved results that could not be
    // read, or the figures; and what the button says and does.
    void cardStates_data() {
        QTest::addColumn<ScanStatus>("status");
        QTest::addColumn<bool>("scanned");
        QTest::addColumn<QString>("notice");
        QTest::addColumn<QString>("state");
        QTest::addColumn<QString>("duplicateLine");
        QTest::addColumn<QString>("diskLine");
        QTest::addColumn<QString>("duplicateButton");
        QTest::addColumn<bool>("reviewsTray");
        const QString damaged = QStringLiteral("The saved results could not be read: cut short.");
        QTest::newRow("no scan") << ScanStatus::idle << false << QString() << "none"
                                 << "No duplicate scan yet."
                                 << "No disk-space scan yet."
                                 << "Find Duplicates" << false;
        QTest::newRow("damaged") << ScanStatus::idle << false << damaged << "damaged"
                                 << "No duplicate scan yet."
                                 << "No disk-space scan yet."
                                 << "Find Duplicates" << false;
        QTest::newRow("running") << ScanStatus::scanning << true << QString() << "running"
                                 << "A duplicate scan is running."
                                 << "A disk-space scan is running."
                                 << "Open Duplicates" << false;
        QTest::newRow("shown") << ScanStatus::complete << true << QString() << "shown" << QString() << QString()
                               << QString() << true;
        // A notice left from an earlier reopening does not hide shown figures.
        QTest::newRow("shown with a notice")
            << ScanStatus::complete << true << damaged << "shown" << QString() << QString() << QString() << true;
    }
    void cardStates() {
        QFETCH(ScanStatus, status);
        QFETCH(bool, scanned);
        QFETCH(QString, notice);
        Window w;
        ResultsOverviewModel page;
        page.setWindow(&w.model);
        QTRY_VERIFY(page.isOpened());
        w.duplicates->state = status;
        w.disk->state = status;
        if (scanned) {
            w.duplicates->shown = sampleDuplicateOverview(userHomeFolder());
            w.disk->shown = sampleSpaceOverview(userHomeFolder());
        }
        w.duplicates->notice = notice;
        w.disk->notice = notice;
        w.disk->trayFacts = {1, 4096};
        emit w.duplicates->changed();
        emit w.disk->changed();
        const DuplicateCardFace duplicate = page.duplicateCard();
        const DiskCardFace disk = page.diskCard();
        QTEST(duplicate.state, "state");
        QTEST(disk.state, "state");
        QTEST(duplicate.line, "duplicateLine");
        QTEST(disk.line, "diskLine");
        QTEST(duplicate.button, "duplicateButton");
        w.model.setSelectedTab(QStringLiteral("results"));
        page.openDiskCard();
        QCOMPARE(w.model.selectedTab(), QStringLiteral("diskSpace"));
        // Only a shown scan's button opens the review of the tray.
        QTEST(w.disk->calls.contains(QStringLiteral("reviewTray")), "reviewsTray");
    }

    // Every kind the Disk Space screen suggests has its name and tooltip on
    // the Results card, and its row opens that same kind in the screen.
    void suggestionRowOfEveryKind_data() {
        QTest::addColumn<SpaceSuggestKey>("kind");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("tooltip");
        QTest::newRow("build output") << SpaceSuggestKey::buildOutput << "Build output"
                                      << "Show build output in Disk Space";
        QTest::newRow("caches") << SpaceSuggestKey::caches << "Caches"
                                << "Show caches in Disk Space";
        QTest::newRow("unfinished downloads") << SpaceSuggestKey::partialDownloads << "Unfinished downloads"
                                              << "Show unfinished downloads in Disk Space";
        QTest::newRow("large and untouched") << SpaceSuggestKey::staleLargeFiles << "Large and untouched"
                                             << "Show large and untouched in Disk Space";
    }
    void suggestionRowOfEveryKind() {
        QFETCH(SpaceSuggestKey, kind);
        Window w;
        w.disk->shown = sampleSpaceOverview(userHomeFolder());
        w.disk->kinds = QList<SpaceSuggestionFacts>{{kind, 2, 4096}};
        ResultsOverviewModel page;
        page.setWindow(&w.model);
        QTRY_VERIFY(page.isOpened());
        const QVariantList rows = page.diskCard().suggestions;
        QCOMPARE(rows.size(), 1);
        const auto row = rows.front().value<SuggestionRowFace>();
        QTEST(row.label, "label");
        QTEST(row.tooltip, "tooltip");
        QVERIFY(row.color.isValid());
        page.openSuggestion(row.key);
        QCOMPARE(w.disk->calls.last(), QStringLiteral("suggestions ") + spaceSuggestKeyRaw(kind));
        QCOMPARE(w.model.selectedTab(), QStringLiteral("diskSpace"));

        // The program's own adapter opens the kind in the screen's model.
        MainWindowModel program;
        program.diskSpace().showSuggestions(kind);
        QCOMPARE(program.diskSpaceViewModel()->section(), DiskSpaceViewModel::Section::suggestions);
        QCOMPARE(program.diskSpaceViewModel()->suggestKind(), kind);
    }

    void growthRows() {
        Window w;
        SpaceHistoryFacts h;
        h.mount = QStringLiteral("/");
        h.entries = {{1, 10}, {2, 20}};
        h.growth = {{QStringLiteral("/a"), 41, 5}, {QStringLiteral("/b"), std::nullopt, 3}};
        w.disk->past = h;
        ResultsOverviewModel page;
        page.setWindow(&w.model);
        QTRY_VERIFY(page.isOpened());
        QVERIFY(page.historyCard().shown);
        w.model.setSelectedTab(QStringLiteral("results"));
        page.openGrowth(1);  // no node: nothing happens
        QCOMPARE(w.model.selectedTab(), QStringLiteral("results"));
        QCOMPARE(w.disk->calls, QStringList{"restore"});
        page.openGrowth(0);
        QCOMPARE(w.disk->calls.last(), QStringLiteral("open 41"));
        QCOMPARE(w.model.selectedTab(), QStringLiteral("diskSpace"));
    }

    void settingsFirstStartWritesNothing() {
        SettingsViewModel s;
        QCOMPARE(s.defaultMinSize(), qint64(0));
        QVERIFY(s.defaultIncludeHidden());
        QVERIFY(!s.defaultFollowSymlinks());
        QCOMPARE(s.threadCount(), qint64(0));
        QVERIFY(s.deleteToTrash());
        QVERIFY(!s.useSHA256());
        QVERIFY(s.ignoreBuildOutput());
        QVERIFY(s.skipCredentials());
        QCOMPARE(s.colorSchemePreference(), qint64(0));
        QCOMPARE(s.surfaceStyle(), qint64(0));
        QCOMPARE(s.minimumSizeIndex(), 0);
        QCOMPARE(s.minimumSizeLabels().value(s.minimumSizeIndex()), QStringLiteral("No minimum"));
        QCOMPARE(s.threadLabels().value(s.threadIndex()), QStringLiteral("Auto (CPU count)"));
        QCOMPARE(s.colorSchemeLabels().value(s.colorSchemeIndex()), QStringLiteral("System"));
        // The surface segments carry their row as the value.
        const QVariantList segments = SettingsViewModel::surfaceOptions();
        QCOMPARE(segments.size(), 3);
        const auto chosen = segments.value(s.surfaceIndex()).value<PickerChoice>();
        QCOMPARE(chosen.value, s.surfaceIndex());
        QCOMPARE(chosen.text, QStringLiteral("Glass"));
        QVERIFY(UserDefaults::standard().keys().isEmpty());
    }

    void settingsKeys_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<QVariant>("read");
        QTest::newRow("minimum size of another type")
            << "defaultMinSize" << QVariant(QStringLiteral("1024")) << QVariant(qint64(0));
        QTest::newRow("threads as a double") << "threadCount" << QVariant(8.0) << QVariant(qint64(0));
        QTest::newRow("hidden as a number") << "defaultIncludeHidden" << QVariant(qint64(0)) << QVariant(true);
        QTest::newRow("trash off") << "deleteToTrash" << QVariant(false) << QVariant(false);
        QTest::newRow("scheme 2") << "colorScheme" << QVariant(qint64(2)) << QVariant(qint64(2));
    }
    void settingsKeys() {
        QFETCH(QString, key);
        QFETCH(QVariant, stored);
        QFETCH(QVariant, read);
        UserDefaults::standard().setValue(key, stored);
        SettingsViewModel s;
        const QByteArray property = key == QLatin1String("colorScheme") ? "colorSchemePreference" : key.toLatin1();
        QCOMPARE(s.property(property.constData()), read);
    }

    void unmatchedValuesStayInForce() {
        UserDefaults::standard().setValue(QStringLiteral("threadCount"), qint64(6));
        UserDefaults::standard().setValue(QStringLiteral("defaultMinSize"), qint64(5000));
        UserDefaults::standard().setValue(QStringLiteral("surface"), qint64(9));
        SettingsViewModel s;
        QCOMPARE(s.threadIndex(), -1);
        QCOMPARE(s.minimumSizeIndex(), -1);
        QCOMPARE(s.surfaceIndex(), -1);
        QCOMPARE(s.threadCount(), qint64(6));
        QSignalSpy threads(&s, &SettingsViewModel::threadCountChanged);
        s.chooseThreads(0);
        QCOMPARE(UserDefaults::standard().value(QStringLiteral("threadCount")), QVariant(qint64(0)));
        QCOMPARE(s.threadIndex(), 0);
        QCOMPARE(threads.count(), 1);
        s.chooseMinimumSize(4);
        QCOMPARE(s.defaultMinSize(), qint64(104857600));
        s.chooseMinimumSize(9);  // no such row
        QCOMPARE(s.defaultMinSize(), qint64(104857600));
    }

    void togglesWriteTheirKey() {
        SettingsViewModel s;
        s.setDeleteToTrash(false);
        QCOMPARE(UserDefaults::standard().value(QStringLiteral("deleteToTrash")), QVariant(false));
        s.setDeleteToTrash(true);
        QCOMPARE(UserDefaults::standard().value(QStringLiteral("deleteToTrash")), QVariant(true));
        s.chooseSurface(2);
        QCOMPARE(UserDefaults::standard().value(QStringLiteral("surface")), QVariant(qint64(2)));
    }

    void credentialNamesInEngineOrder() {
        SettingsViewModel s;
        const QString expected = QStringLiteral(
            ".ssh, .gnupg, keyrings, .password-store, .vault-token, .aws, .azure, gcloud, .kube, .docker, "
            ".terraform.d, .netrc, .git-credentials, .npmrc, .pypirc, .pgpass, .my.cnf, .boto, .s3cfg, .env, "
            ".envrc, .codex, .claude, .claude.json, .gemini, .zsh_history, .bash_history");
        QCOMPARE(s.credentialNamesText(), expected);
        QCOMPARE(s.credentialNamesText().split(QStringLiteral(", ")).size(), 27);
    }
};

QTEST_GUILESS_MAIN(ShellModelsTest)
#include "tst_shell_models.moc"
