// The map and the scan status of the disk-space screen on their own: the
// grouping and style settings and when a level is asked for, the way back
// and up, the nodes found by key at any depth, the crumbs, badge and names,
// where "Show in Folder" applies, the focus bar following the tray and the
// Trash run; the scan's status texts, the failure banner and the Stop face;
// the skipped sheet's texts, list and row opening; the results header's
// notices.
#include "awaiting.h"
#include "cleanuptray.h"
#include "fakeresults.h"
#include "resultssession.h"
#include "spacefixtures.h"
#include "spaceheader.h"
#include "spacemapview.h"
#include "spacescanstatus.h"
#include "spaceskippedsheet.h"
#include "trashjob.h"
#include "userdefaults.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTest>

using namespace kelvaro::app;
using namespace kelvaro::app::test;

namespace {

SpaceChildren decodeLevel(const QByteArray& json) { return decodeAnswer<SpaceChildren>(QString::fromUtf8(json)); }

// /data/a holding b (which holds deep.bin) and c.txt, shown at /data/a with
// the trail /data › a.
SpaceChildren folderLevel() {
    NodeSpec b = dir(11, "/data/a/b", 300);
    b.children = nodesArray({file(21, "/data/a/b/deep.bin", 200)});
    NodeSpec a = dir(5, "/data/a", 500);
    return decodeLevel(childrenJson(a, {{1, "/data"}, {5, "a"}}, QStringLiteral("folder"),
                                    {{QStringLiteral("all"), nodesArray({b, file(12, "/data/a/c.txt", 200)}), 3}}));
}

SpaceNode fileNode(std::uint64_t id, const QString& path) {
    SpaceNode n;
    n.kind = SpaceNodeKind::file;
    n.id = id;
    n.path = path;
    n.name = path.mid(path.lastIndexOf(u'/') + 1);
    n.bytes = 10;
    return n;
}

}  // namespace

class SpaceMapTest : public QObject {
    Q_OBJECT

    orvia::UserDefaults& defaults() { return orvia::UserDefaults::standard(); }
    // The delete record of results nothing opened, for the Trash job's run.
    std::shared_ptr<DeleteState> unopened() { return std::make_shared<DeleteState>(m_results); }
    FakeResults m_results;

private slots:
    void init() {
        defaults().setStorageFile(
            QDir::temp().filePath(QStringLiteral("kelvaro-space-map-%1.json").arg(QCoreApplication::applicationPid())));
        for (const QString& k : defaults().keys()) defaults().remove(k);
    }

    // The style is written even when it does not change, and only a change
    // notifies; the grouping is written, notifies and asks for the level only
    // when it changes, and a grouping set along with a level asks for none.
    void styleAndGroupingWrites() {
        CleanupTray tray;
        TrashJob trash(tray, unopened());
        SpaceMapView map(tray, trash);
        defaults().remove(QStringLiteral("spaceMapStyle"));
        QSignalSpy style(&map, &SpaceMapView::mapStyleChanged);
        map.setMapStyle(map.mapStyle());
        QCOMPARE(defaults().value(QStringLiteral("spaceMapStyle")).toString(), QStringLiteral("bubbles"));
        QCOMPARE(style.count(), 0);
        map.setMapStyle(QStringLiteral("Treemap"));  // not a style: bubbles
        QCOMPARE(style.count(), 0);
        map.setMapStyle(QStringLiteral("treemap"));
        QCOMPARE(style.count(), 1);
        QCOMPARE(defaults().value(QStringLiteral("spaceMapStyle")).toString(), QStringLiteral("treemap"));

        defaults().remove(QStringLiteral("spaceGroupBy"));
        QSignalSpy wanted(&map, &SpaceMapView::levelWanted);
        QSignalSpy grouping(&map, &SpaceMapView::groupByChanged);
        map.setGroupBy(SpaceGroupBy::folder);
        QVERIFY(!defaults().contains(QStringLiteral("spaceGroupBy")));
        QCOMPARE(wanted.count(), 0);
        map.setGroupBy(SpaceGroupBy::type);
        QCOMPARE(defaults().value(QStringLiteral("spaceGroupBy")).toString(), QStringLiteral("type"));
        QCOMPARE(wanted.count(), 1);
        map.setGroupBy(SpaceGroupBy::folder, false);
        QCOMPARE(defaults().value(QStringLiteral("spaceGroupBy")).toString(), QStringLiteral("folder"));
        QCOMPARE(wanted.count(), 1);
        QCOMPARE(grouping.count(), 2);
    }

    // The screen's grouping switch: a known name applies (announced first,
    // when it differs), anything else changes nothing.
    void groupingChosenByName_data() {
        QTest::addColumn<QString>("raw");
        QTest::addColumn<QString>("expect");
        QTest::addColumn<int>("chosen");
        QTest::newRow("another grouping") << "size"
                                          << "size" << 1;
        QTest::newRow("the same grouping") << "folder"
                                           << "folder" << 0;
        QTest::newRow("a name that is no grouping") << "Type"
                                                    << "folder" << 0;
        QTest::newRow("empty") << ""
                               << "folder" << 0;
    }
    void groupingChosenByName() {
        QFETCH(QString, raw);
        QFETCH(QString, expect);
        QFETCH(int, chosen);
        CleanupTray tray;
        TrashJob trash(tray, unopened());
        SpaceMapView map(tray, trash);
        QSignalSpy chosenSpy(&map, &SpaceMapView::groupByChosen);
        QSignalSpy wanted(&map, &SpaceMapView::levelWanted);
        QVERIFY(map.setProperty("groupBy", raw));
        QCOMPARE(map.property("groupBy").toString(), expect);
        QCOMPARE(chosenSpy.count(), chosen);
        QCOMPARE(wanted.count(), chosen);
    }

    // Back goes through the levels left in reverse order, up goes to the
    // trail's parent.
    void backAndUp() {
        CleanupTray tray;
        TrashJob trash(tray, unopened());
        SpaceMapView map(tray, trash);
        QVERIFY(!map.canGoBack() && !map.canGoUp() && !map.hasLevel());
        QVERIFY(!map.takeBack());
        QSignalSpy back(&map, &SpaceMapView::backStackChanged);
        map.pushBack(std::nullopt);
        map.pushBack(5);
        QVERIFY(map.canGoBack());
        QCOMPARE(map.takeBack(), std::optional<std::uint64_t>(5));
        QCOMPARE(map.takeBack(), std::optional<std::uint64_t>());
        QVERIFY(!map.canGoBack());
        map.clearBack();  // already empty: no notice
        QCOMPARE(back.count(), 4);
        map.pushBack(7);
        map.clearBack();
        QVERIFY(!map.canGoBack());
        QCOMPARE(back.count(), 6);

        map.setLevel(folderLevel());
        QVERIFY(map.canGoUp());
        QCOMPARE(map.upID(), 1u);
        map.setLevel(decodeLevel(childrenJson(wholeScan(), {}, QStringLiteral("folder"), {})));
        QVERIFY(!map.canGoUp());
    }

    // What the map shows of a level: its items found by key at any loaded
    // depth, the rest pieces, the crumbs, the readout, the badge and names.
    void levelFaces() {
        CleanupTray tray;
        TrashJob trash(tray, unopened());
        SpaceMapView map(tray, trash);
        QCOMPARE(map.mapAccessibilityName(), QStringLiteral("Disk map of the scan"));
        QVERIFY(map.mapGroups().isEmpty() && map.crumbs().isEmpty());
        QVERIFY(!map.focusNode());
        QSignalSpy groups(&map, &SpaceMapView::mapGroupsChanged);
        map.setLevel(folderLevel());
        QCOMPARE(groups.count(), 1);
        QVERIFY(map.mapNode(QStringLiteral("dir-11")));
        QCOMPARE(map.mapNode(QStringLiteral("file-21"))->name, QStringLiteral("deep.bin"));
        QVERIFY(!map.mapNode(QStringLiteral("dir-5")));  // the level itself is no item
        QVERIFY(!map.mapNode(QStringLiteral("file-99")));
        const QVariantList shown = map.mapGroups();
        QCOMPARE(shown.size(), 1);
        const QVariantMap all = shown.front().toMap();
        QCOMPARE(all.value("rest").toMap().value("count").toDouble(), 3.0);
        const QVariantList items = all.value("items").toList();
        QCOMPARE(items.size(), 2);
        QCOMPARE(items.front().toMap().value("children").toList().size(), 1);
        const QVariantList crumbs = map.crumbs();
        QCOMPARE(crumbs.size(), 2);
        QCOMPARE(crumbs.back().toMap().value("name").toString(), QStringLiteral("a"));
        QCOMPARE(crumbs.back().toMap().value("id").toDouble(), 5.0);
        QCOMPARE(map.levelBytes(), 500.0);
        QCOMPARE(map.mapBadge(), QStringLiteral("a"));
        QCOMPARE(map.mapAccessibilityName(), QStringLiteral("Disk map of a"));
        QVERIFY(map.mapHover(QStringLiteral("file-21"), 0).valid);
        QVERIFY(!map.mapHover(QString(), 0).valid);
        // The focus is the level until something is selected.
        QCOMPARE(map.focusNode()->path, QStringLiteral("/data/a"));
        map.setSelection(*map.mapNode(QStringLiteral("file-21")));
        QCOMPARE(map.property("selectedKey").toString(), QStringLiteral("file-21"));
        QCOMPARE(map.focusNode()->path, QStringLiteral("/data/a/b/deep.bin"));
        // A scanned root wears no badge.
        NodeSpec root = dir(1, "/data");
        root.root = true;
        map.setLevel(decodeLevel(childrenJson(root, {{1, "/data"}}, QStringLiteral("folder"), {})));
        QCOMPARE(map.mapBadge(), QString());
    }

    // "Show in Folder" is for files whose own folder is not the level shown
    // by folder.
    void showInFolderApplies_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("isFile");
        QTest::addColumn<QString>("group");
        QTest::addColumn<bool>("expect");
        QTest::newRow("file in the folder shown") << "/data/a/c.txt" << true << "folder" << false;
        QTest::newRow("file deeper down") << "/data/a/b/deep.bin" << true << "folder" << true;
        QTest::newRow("file in the folder shown, by type") << "/data/a/c.txt" << true << "type" << true;
        QTest::newRow("a folder") << "/data/a/b" << false << "folder" << false;
        QTest::newRow("no path") << "" << true << "folder" << false;
    }
    void showInFolderApplies() {
        QFETCH(QString, path);
        QFETCH(bool, isFile);
        QFETCH(QString, group);
        QFETCH(bool, expect);
        CleanupTray tray;
        TrashJob trash(tray, unopened());
        SpaceMapView map(tray, trash);
        map.setGroupBy(*spaceGroupByFromRaw(group), false);
        map.setLevel(folderLevel());
        SpaceNode node = fileNode(30, path);
        if (!isFile) node.kind = SpaceNodeKind::dir;
        QCOMPARE(map.canShowInFolder(node), expect);
    }

    // The bar under the map follows the tray and the Trash run, and the
    // items turn red in the tray.
    void focusBarFollowsTrayAndRun() {
        CleanupTray tray;
        TrashJob trash(tray, unopened());
        SpaceMapView map(tray, trash);
        QVERIFY(!map.focusBar().valid);
        map.setLevel(folderLevel());
        QVERIFY(map.focusBar().valid);
        QSignalSpy bar(&map, &SpaceMapView::focusBarChanged);
        QSignalSpy groups(&map, &SpaceMapView::mapGroupsChanged);
        const SpaceNode* c = map.mapNode(QStringLiteral("file-12"));
        QVERIFY(c);
        const QColor before = map.mapItem(*c).value("color").value<QColor>();
        tray.toggle(*c, std::nullopt);
        QCOMPARE(bar.count(), 1);
        QCOMPARE(groups.count(), 1);
        QVERIFY(map.mapItem(*c).value("color").value<QColor>() != before);
        QPromise<DeleteReport> moving;  // the engine's answer, never given
        moving.start();
        trash.run()->start(
            1, false, [&] { return moving.future(); }, [](const DeleteReport&) { return Completion::done(); });
        QCOMPARE(bar.count(), 2);
        map.setSelection(*c);
        QCOMPARE(bar.count(), 3);
        map.setSelection(*c);  // the same selection: no notice
        QCOMPARE(bar.count(), 3);
    }

    void scanStatusTexts() {
        SpaceScanStatus scan;
        QSignalSpy status(&scan, &SpaceScanStatus::statusChanged);
        const QList<QPair<ScanStatus, QString>> names{{ScanStatus::scanning, "scanning"},
                                                      {ScanStatus::complete, "complete"},
                                                      {ScanStatus::error, "error"},
                                                      {ScanStatus::idle, "idle"}};
        for (const auto& [s, raw] : names) {
            scan.setStatus(s);
            QCOMPARE(scan.property("status").toString(), raw);
        }
        scan.setStatus(ScanStatus::idle);
        QCOMPARE(status.count(), 4);
        QCOMPARE(scan.progressView()->headline(), QStringLiteral("Measuring folders…"));
        scan.setCancelling(true);
        QCOMPARE(scan.progressView()->headline(), QStringLiteral("Stopping…"));
        scan.setCancelling(false);
        QCOMPARE(scan.progressView()->headline(), QStringLiteral("Measuring folders…"));
    }

    // The banner of a failure clears on the next action only over complete
    // results; a failed scan keeps its text.
    void failureBanner_data() {
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("cleared");
        QTest::newRow("complete") << int(ScanStatus::complete) << true;
        QTest::newRow("failed scan") << int(ScanStatus::error) << false;
        QTest::newRow("idle") << int(ScanStatus::idle) << false;
        QTest::newRow("scanning") << int(ScanStatus::scanning) << false;
    }
    void failureBanner() {
        QFETCH(int, status);
        QFETCH(bool, cleared);
        SpaceScanStatus scan;
        scan.setStatus(ScanStatus(status));
        scan.setErrorMessage(QStringLiteral("folder is gone"));
        QSignalSpy text(&scan, &SpaceScanStatus::errorMessageChanged);
        scan.clearFailureBanner();
        QCOMPARE(!scan.errorMessage(), cleared);
        QCOMPARE(scan.property("errorMessage").toString(), cleared ? QString() : QStringLiteral("folder is gone"));
        QCOMPARE(text.count(), cleared ? 1 : 0);
    }

    // The sheet reads the counts as they are; a list exists only while it is
    // open, and a row's folder button closes it and hands the row on.
    void skippedSheet() {
        std::optional<SpaceSkipCounts> counts;
        QList<SpaceSkippedQuery> asked;
        SpaceSkippedSheet sheet([&] { return counts; },
                                [&](const SpaceSkippedQuery& q) {
                                    asked << q;
                                    SpaceSkipped page;
                                    page.total = 2;
                                    for (int i = 0; i < 2; ++i) {
                                        SpaceSkip s;
                                        s.reason = SpaceSkipReason::denied;
                                        s.path = QStringLiteral("/data/p%1").arg(i);
                                        s.node = std::uint64_t(30 + i);
                                        page.items << s;
                                    }
                                    return QtFuture::makeReadyFuture(page);
                                });
        QVERIFY(sheet.chips().isEmpty());
        const QString none = sheet.summary();
        counts = SpaceSkipCounts{};
        counts->recorded = true;
        counts->denied = 3;
        QVERIFY(sheet.summary() != none);
        QCOMPARE(sheet.chips().size(), 2);  // every reason, and the one there is

        QVERIFY(!sheet.list());
        sheet.openRow(0);  // nothing open: nothing happens
        QSignalSpy lists(&sheet, &SpaceSkippedSheet::listChanged);
        QList<SpaceSkip> opened;
        connect(&sheet, &SpaceSkippedSheet::rowOpened, this, [&](const SpaceSkip& s) { opened << s; });
        sheet.open();
        QVERIFY(sheet.list());
        QAbstractItemModelTester tester(sheet.list());
        sheet.list()->loadMore();
        QTRY_COMPARE(sheet.list()->rowCount(), 2);
        QCOMPARE(asked.size(), 1);
        sheet.openRow(2);  // not loaded
        QVERIFY(opened.isEmpty());
        sheet.openRow(1);
        QVERIFY(!sheet.list());
        QCOMPARE(opened.size(), 1);
        QCOMPARE(opened.front().node, 31u);
        QCOMPARE(lists.count(), 2);
    }

    // Only the roots, the scan time, the byte total and the removed count
    // make a different overview; the header's face follows the overview,
    // `restored` and the volume name.
    void overviewNotifiesByFourFields() {
        SpaceHeader header;
        QSignalSpy spy(&header, &SpaceHeader::overviewChanged);
        QSignalSpy face(&header, &SpaceHeader::faceChanged);
        QVERIFY(!header.face().valid);
        header.setOverview(decodeAnswer<SpaceOverview>(QString::fromUtf8(overviewJson())));
        QCOMPARE(spy.count(), 1);
        QVERIFY(header.face().valid);
        header.setOverview(
            decodeAnswer<SpaceOverview>(QString::fromUtf8(overviewJson(1700000000000, {"/data"}, 1000, 0, 99))));
        QCOMPARE(spy.count(), 1);
        QCOMPARE(header.overview()->files, 99u);
        header.setOverview(
            decodeAnswer<SpaceOverview>(QString::fromUtf8(overviewJson(1700000000000, {"/data"}, 1000, 1))));
        QCOMPARE(spy.count(), 2);
        header.setRestored(true);
        header.setRestored(true);
        header.setVolumeName(QStringLiteral("Data"));
        header.setSavedResultsNotice(QString());  // unchanged
        QCOMPARE(face.count(), 4);
        header.setOverview(std::nullopt);
        QCOMPARE(spy.count(), 3);
        QVERIFY(!header.face().valid);
    }
};

QTEST_GUILESS_MAIN(SpaceMapTest)
#include "tst_diskspace_map.moc"
