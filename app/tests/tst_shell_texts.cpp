// The texts of the status line and the Results cards, the scheme rule of the
// windows and the About texts, as tables of cases.
#include "about.h"
#include "fakeshellmodels.h"
#include "resultstexts.h"
#include "statusline.h"
#include "windowscheme.h"

#include <QLocale>
#include <QRegularExpression>
#include <QTest>

using namespace kelvaro::app;

namespace {
// The home folder every text below shortens to "~"; it is passed to displayRoots and the card
// builders, so no expected string depends on the machine's real home.
const QString kHome = QStringLiteral("/home/ann");

// Builds history facts for the mount /home with one entry per used-bytes value, in the order
// given; each entry's time is one day (86,400,000 ms) after the previous one, and the first is
// already one day past the fixed base because t is increased before it is stored.
SpaceHistoryFacts historyOf(std::initializer_list<std::uint64_t> used) {
    SpaceHistoryFacts h;
    h.mount = QStringLiteral("/home");
    std::int64_t t = 1'790'000'000'000;
    for (auto u : used) h.entries << SpaceHistoryFacts::Entry{t += 86'400'000, u};
    return h;
}
}  // namespace

class ShellTextsTest : public QObject {
    Q_OBJECT

private slots:
    // Fixes the default locale to US English so grouped numbers such as "2,048" and "12,345" and
    // the decimal points in sizes match the expected strings on any machine.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }

    // Each row gives the selected tab, the files-compared count, whether the duplicate and
    // disk-space overviews are present, the cleanup-tray count and the whole expected line. Parts
    // join with " · " and the version comes last. Each tab shows only its own scan's figures, so
    // the duplicates tab ignores 9 compared files. The results tab shows no scan figures even with
    // both overviews present, and a tray count above zero appears on every tab.
    void summary_data() {
        QTest::addColumn<int>("tab");
        QTest::addColumn<quint64>("compared");
        QTest::addColumn<bool>("duplicates");
        QTest::addColumn<bool>("diskSpace");
        QTest::addColumn<quint64>("tray");
        QTest::addColumn<QString>("expected");
        const auto dup = int(AppTab::duplicates), cmp = int(AppTab::compare), disk = int(AppTab::diskSpace),
                   res = int(AppTab::results);
        QTest::newRow("fresh results tab") << res << 0ull << false << false << 0ull << "kelvaro v0.1.0";
        QTest::newRow("fresh compare tab") << cmp << 0ull << false << false << 0ull << "kelvaro v0.1.0";
        QTest::newRow("compared") << cmp << 2048ull << true << true << 0ull << "2,048 files compared · kelvaro v0.1.0";
        QTest::newRow("one file compared")
            << cmp << 1ull << false << false << 0ull << "1 files compared · kelvaro v0.1.0";
        // The 12,345 scanned files and 1.2 GB come from the sample duplicate overview, not from
        // the compared column.
        QTest::newRow("duplicates with tray")
            << dup << 9ull << true << true << 3ull
            << "12,345 files scanned · 1.2 GB to reclaim · 3 marked for cleanup · kelvaro v0.1.0";
        QTest::newRow("duplicates without overview") << dup << 0ull << false << true << 0ull << "kelvaro v0.1.0";
        // The 400 GB free is not read from volume.free: diskCard changes that field and its free
        // text stays 400 GB.
        QTest::newRow("disk space: available, not free")
            << disk << 0ull << true << true << 0ull
            << "734,210 files · 402.5 GB scanned · 400 GB free · kelvaro v0.1.0";
        QTest::newRow("tray on the compare tab")
            << cmp << 0ull << false << false << 1ull << "1 marked for cleanup · kelvaro v0.1.0";
        QTest::newRow("tray on the results tab")
            << res << 0ull << true << true << 12000ull << "12,000 marked for cleanup · kelvaro v0.1.0";
    }
    void summary() {
        QFETCH(int, tab);
        QFETCH(quint64, compared);
        QFETCH(bool, duplicates);
        QFETCH(bool, diskSpace);
        QFETCH(quint64, tray);
        QFETCH(QString, expected);
        // An overview is set only when its flag is on; with no overview for the selected tab, the
        // line falls back to the tray part and the version.
        StatusInputs in;
        in.tab = AppTab(tab);
        in.totalFilesScanned = compared;
        if (duplicates) in.duplicates = test::sampleDuplicateOverview(kHome);
        if (diskSpace) in.diskSpace = test::sampleSpaceOverview(kHome);
        in.trayItems = tray;
        in.version = versionLabel(QStringLiteral("0.1.0"));
        QCOMPARE(statusSummary(in), expected);
    }

    // Each ScanStatus value has its own compare text, and an empty version string falls back to
    // "v1.0".
    void stateTexts() {
        QCOMPARE(compareStateText(ScanStatus::idle), QStringLiteral("Ready"));
        QCOMPARE(compareStateText(ScanStatus::scanning), QStringLiteral("Comparing…"));
        QCOMPARE(compareStateText(ScanStatus::complete), QStringLiteral("Comparison complete"));
        QCOMPARE(compareStateText(ScanStatus::error), QStringLiteral("Comparison failed"));
        QCOMPARE(versionLabel(QString()), QStringLiteral("v1.0"));
    }

    // Home itself becomes "~" and paths under it become "~/…". The match must end at a path
    // boundary, so /home/anna stays whole, and a trailing slash on home still gives "~". Parts
    // join with ", ", and an empty list gives an empty string.
    void roots_data() {
        QTest::addColumn<QStringList>("paths");
        QTest::addColumn<QString>("expected");
        QTest::newRow("home, under it, elsewhere")
            << QStringList{"/home/ann", "/home/ann/Music", "/Volumes/Backup"} << "~, ~/Music, /Volumes/Backup";
        QTest::newRow("a sibling that only starts like home") << QStringList{"/home/anna"} << "/home/anna";
        QTest::newRow("home with a trailing slash") << QStringList{"/home/ann/"} << "~";
        QTest::newRow("none") << QStringList{} << "";
    }
    void roots() {
        QFETCH(QStringList, paths);
        QFETCH(QString, expected);
        QCOMPARE(displayRoots(paths, kHome), expected);
    }

    // Each row overrides the sample's set count, reclaimable bytes and whether folders were
    // analysed; a removed value of -1 means no RemovedStatus at all. Sizes use powers of 1000, so
    // 640,000,000 bytes reads "640 MB". Zero reclaimable drops the reclaim clause, and one set or
    // one removed item takes the singular. Without folder analysis the folders line is empty and
    // the removed line counts only files.
    void duplicateCard_data() {
        QTest::addColumn<quint64>("sets");
        QTest::addColumn<quint64>("reclaimable");
        QTest::addColumn<bool>("hasDirectories");
        QTest::addColumn<qint64>("removed");
        QTest::addColumn<QString>("folders");
        QTest::addColumn<QString>("removedLine");
        QTest::newRow("one set, nothing reclaimable") << 1ull << 0ull << true << 0ll << "1 set of identical folders."
                                                      << "";
        QTest::newRow("three sets") << 3ull << 640'000'000ull << true << 1ll
                                    << "3 sets of identical folders, 640 MB reclaimable as whole folders."
                                    << "1 file or folder deleted since the scan. The figures above are from the scan.";
        QTest::newRow("folders analysed, two removed")
            << 3ull << 640'000'000ull << true << 2ll
            << "3 sets of identical folders, 640 MB reclaimable as whole folders."
            << "2 files or folders deleted since the scan. The figures above are from the scan.";
        QTest::newRow("folders not analysed") << 3ull << 10ull << false << 2ll << ""
                                              << "2 files deleted since the scan. The figures above are from the scan.";
        // No sets gives no folders line, and no RemovedStatus gives no removed line.
        QTest::newRow("no identical sets") << 0ull << 0ull << true << -1ll << ""
                                           << "";
    }
    // Fields that are not overridden keep the sample's values. The reclaim text stays "1.2 GB"
    // even when reclaimable is 0 or 10, so it does not come from that field, and the finding
    // shortens the sample's roots against kHome.
    void duplicateCard() {
        QFETCH(quint64, sets);
        QFETCH(quint64, reclaimable);
        QFETCH(bool, hasDirectories);
        QFETCH(qint64, removed);
        QFETCH(QString, folders);
        QFETCH(QString, removedLine);
        ScanOverview o = test::sampleDuplicateOverview(kHome);
        o.identicalSets = sets;
        o.reclaimable = reclaimable;
        o.hasDirectories = hasDirectories;
        std::optional<RemovedStatus> r;
        if (removed >= 0) r = RemovedStatus{removed, false};
        const auto t = duplicateCardTexts(ScanStatus::complete, o, r, kHome);
        QCOMPARE(t.body, QStringLiteral("shown"));
        QCOMPARE(t.reclaim, QStringLiteral("1.2 GB"));
        QCOMPARE(t.groups, QStringLiteral("312"));
        QCOMPARE(t.finding,
                 QStringLiteral("1,021 duplicate files among 12,345 scanned (48.3 GB) in ~/Pictures, /srv/backup."));
        QCOMPARE(t.folders, folders);
        QCOMPARE(t.removed, removedLine);
    }

    // A scanning status over an older overview gives the running body but keeps that overview's
    // date. Idle with no overview gives the none body and no date, and a root list of home alone
    // ends the finding with "in ~.".
    void duplicateCardBodies() {
        const ScanOverview o = test::sampleDuplicateOverview(kHome);
        // A running scan over older results: running body, older date kept.
        const auto running = duplicateCardTexts(ScanStatus::scanning, o, std::nullopt, kHome);
        QCOMPARE(running.body, QStringLiteral("running"));
        QVERIFY(!running.date.isEmpty());
        const auto none = duplicateCardTexts(ScanStatus::idle, std::nullopt, std::nullopt, kHome);
        QCOMPARE(none.body, QStringLiteral("none"));
        QVERIFY(none.date.isEmpty());
        ScanOverview home = o;
        home.roots = {kHome};
        QVERIFY(duplicateCardTexts(ScanStatus::complete, home, std::nullopt, kHome).finding.endsWith(") in ~."));
    }

    // Used is the volume total minus free: 412 GB free shows 588 GB used, so the sample volume
    // holds 1,000 GB, and free above that total clamps to zero and shows "Zero KB". A name
    // replaces the mount in the measure line. A removed count above zero adds the removed bytes
    // (3,000,000,000 reads "3 GB"). The tray line takes singular or plural and is empty for an
    // empty tray, and the button text follows whether the tray holds anything.
    void diskCard_data() {
        QTest::addColumn<quint64>("freeBytes");
        QTest::addColumn<bool>("named");
        QTest::addColumn<quint64>("removedCount");
        QTest::addColumn<quint64>("trayItems");
        QTest::addColumn<QString>("used");
        QTest::addColumn<QString>("measure");
        QTest::addColumn<QString>("tray");
        QTest::addColumn<QString>("button");
        QTest::newRow("named volume, one tray item")
            << 412'000'000'000ull << true << 0ull << 1ull << "588 GB"
            << "402.5 GB in 734,210 files under ~, on Home."
            << "1 item (2.5 GB) marked for cleanup and not yet moved to the Trash."
            << "Review Cleanup in Disk Space";
        QTest::newRow("mount, removals, empty tray")
            << 412'000'000'000ull << false << 4ull << 0ull << "588 GB"
            << "402.5 GB in 734,210 files under ~, on /home. 3 GB moved to the Trash since."
            << ""
            << "Open Disk Space";
        QTest::newRow("free above total") << 2'000'000'000'000ull << true << 0ull << 2ull << "Zero KB"
                                          << "402.5 GB in 734,210 files under ~, on Home."
                                          << "2 items (2.5 GB) marked for cleanup and not yet moved to the Trash."
                                          << "Review Cleanup in Disk Space";
    }
    // The free text stays "400 GB" on every row although volume.free differs, so it is not read
    // from that field.
    void diskCard() {
        QFETCH(quint64, freeBytes);
        QFETCH(bool, named);
        QFETCH(quint64, removedCount);
        QFETCH(quint64, trayItems);
        SpaceOverviewFacts o = test::sampleSpaceOverview(kHome);
        o.volume.free = freeBytes;
        o.removedCount = removedCount;
        o.removedBytes = 3'000'000'000;
        std::optional<QString> name;
        if (named) name = QStringLiteral("Home");
        const auto t = diskCardTexts(ScanStatus::complete, o, name, std::nullopt,
                                     SpaceTrayFacts{trayItems, 2'500'000'000}, kHome);
        QTEST(t.used, "used");
        QCOMPARE(t.free, QStringLiteral("400 GB"));
        QTEST(t.measure, "measure");
        QTEST(t.tray, "tray");
        QTEST(t.button, "button");
    }

    // Rows keep the order given and need both a count and bytes. The total sums all bytes, and
    // each fraction is a kind's bytes over the largest bytes of any kind, rowless kinds included:
    // 10, 5 and 20 bytes give a total of 35 bytes and fractions 10/20 = 0.5 and 5/20 = 0.25.
    void suggestions() {
        const SpaceOverviewFacts o = test::sampleSpaceOverview(kHome);
        auto run = [&](QList<SpaceSuggestionFacts> kinds) {
            return diskCardTexts(ScanStatus::complete, o, std::nullopt, kinds, {}, kHome);
        };
        // Kinds of zero bytes: no block.
        QVERIFY(
            run({{SpaceSuggestKey::caches, 3, 0}, {SpaceSuggestKey::buildOutput, 0, 0}}).suggestionsTotal.isEmpty());
        // A kind with bytes but no count adds to the total and the scale
        // but gets no row.
        const auto t = run({{SpaceSuggestKey::buildOutput, 2, 10},
                            {SpaceSuggestKey::caches, 1, 5},
                            {SpaceSuggestKey::partialDownloads, 0, 20}});
        QCOMPARE(t.suggestionsTotal, QStringLiteral("35 bytes"));
        QCOMPARE(t.suggestions.size(), 2);
        QCOMPARE(t.suggestions[0].value<SuggestionRowFace>().label, QStringLiteral("Build output"));
        QCOMPARE(t.suggestions[0].value<SuggestionRowFace>().fraction, 0.5);
        QCOMPARE(t.suggestions[1].value<SuggestionRowFace>().fraction, 0.25);
        QCOMPARE(t.suggestions[1].value<SuggestionRowFace>().tooltip, QStringLiteral("Show caches in Disk Space"));
        const auto one = run({{SpaceSuggestKey::staleLargeFiles, 1, 1}});
        QCOMPARE(one.suggestions.size(), 1);
        QCOMPARE(one.suggestions[0].value<SuggestionRowFace>().fraction, 1.0);
        QCOMPARE(one.suggestions[0].value<SuggestionRowFace>().label, QStringLiteral("Large and untouched"));
        // Without the 20-byte kind the largest is 10, so the caches' 5 bytes give 0.5.
        QCOMPARE(run({{SpaceSuggestKey::buildOutput, 1, 10}, {SpaceSuggestKey::caches, 1, 5}})
                     .suggestions[1]
                     .value<SuggestionRowFace>()
                     .fraction,
                 0.5);
    }

    // The rows fit this rule. Differing values are padded by a quarter of their span: 100 and 300
    // have a span of 200 and a pad of 50, giving 50 to 350. Flat values are padded by 2% with at
    // least 1, so 500e9 ± 10e9 and 40 ± 1. The lower end is clamped at zero, so 10 − 72.5 becomes
    // 0 and zeros give 0 to 1.
    void traceRange_data() {
        QTest::addColumn<QList<double>>("values");
        QTest::addColumn<double>("lo");
        QTest::addColumn<double>("hi");
        QTest::newRow("flat 500 GB") << QList<double>{500e9, 500e9} << 490e9 << 510e9;
        QTest::newRow("zeros") << QList<double>{0, 0} << 0.0 << 1.0;
        QTest::newRow("100 and 300") << QList<double>{100, 300} << 50.0 << 350.0;
        QTest::newRow("clamped at zero") << QList<double>{10, 300} << 0.0 << 372.5;
        QTest::newRow("flat and tiny") << QList<double>{40, 40} << 39.0 << 41.0;
    }
    void traceRange() {
        QFETCH(QList<double>, values);
        // Qualified because this slot's own name, traceRange, hides the free function of the same
        // name.
        const auto [lo, hi] = kelvaro::app::traceRange(values);
        QTEST(lo, "lo");
        QTEST(hi, "hi");
    }

    // A single scan gives no card; at least two are needed.
    void historyCard() {
        QVERIFY(!historyCardTexts(historyOf({500'000'000'000}), std::nullopt, kHome).shown);
        auto h = historyOf({500'000'000'000, 500'000'000'000});
        // Eight growth rows are added, and only row 1 has an empty second field; that row is shown
        // disabled.
        for (int i = 0; i < 8; ++i)
            h.growth << SpaceHistoryFacts::Change{kHome + QStringLiteral("/dir%1").arg(i),
                                                  i == 1 ? std::nullopt : std::optional<std::int64_t>(i), -1000 * i};
        h.growth[0].path = kHome;
        // Only the first five growth rows are shown, in the order given, so row 2 is dir2 with its
        // path shortened against kHome.
        const auto t = historyCardTexts(h, std::nullopt, kHome);
        QVERIFY(t.shown);
        QCOMPARE(t.title, QStringLiteral("History of /home"));
        QCOMPARE(t.count, QStringLiteral("2 scans"));
        // Both scans used 500 GB, so traceRange pads by 2%, giving 490 GB to 510 GB.
        QCOMPARE(t.range, QStringLiteral("Disk used · 490 GB – 510 GB"));
        QCOMPARE(t.growthTitle, QStringLiteral("Largest growth since the previous scan:"));
        QCOMPARE(t.growth.size(), 5);
        QCOMPARE(t.growth[0].value<GrowthRowFace>().path, QStringLiteral("~"));
        QCOMPARE(t.growth[2].value<GrowthRowFace>().path, QStringLiteral("~/dir2"));
        QCOMPARE(t.growth[2].value<GrowthRowFace>().delta, QStringLiteral("+2 KB"));
        QVERIFY(!t.growth[1].value<GrowthRowFace>().enabled);
        QCOMPARE(t.accessibleLabel, QStringLiteral("Disk used over 2 scans"));
        QCOMPARE(t.accessibleValue, QStringLiteral("500 GB used now"));
        QCOMPARE(historyCardTexts(h, QStringLiteral("Home"), kHome).title, QStringLiteral("History of Home"));
        h.growth.clear();
        // With no growth rows the growth title is empty, even when a previous scan time is set.
        h.previous = 1'790'000'000'000;
        QVERIFY(historyCardTexts(h, std::nullopt, kHome).growthTitle.isEmpty());
        // traceRange of 10 and 300 gives 0 to 372.5, shown as Zero KB and 372 bytes.
        QCOMPARE(historyCardTexts(historyOf({10, 300}), std::nullopt, kHome).range,
                 QStringLiteral("Disk used · Zero KB – 372 bytes"));
    }

    // The columns are the stored surface, the stored color scheme, the desktop's scheme and the
    // result. Color scheme 1 is light and 2 is dark, while 0 and any other value follow the
    // desktop. Surface 2 makes the window dark whatever the other two say.
    void schemes_data() {
        QTest::addColumn<qint64>("surface");
        QTest::addColumn<qint64>("colorScheme");
        QTest::addColumn<QString>("desktop");
        QTest::addColumn<QString>("expected");
        QTest::newRow("nothing stored, light desktop") << 0ll << 0ll << "light"
                                                       << "light";
        QTest::newRow("nothing stored, dark desktop") << 0ll << 0ll << "dark"
                                                      << "dark";
        QTest::newRow("light") << 0ll << 1ll << "dark"
                               << "light";
        QTest::newRow("light on solid") << 1ll << 1ll << "dark"
                                        << "light";
        QTest::newRow("light on instrument") << 2ll << 1ll << "light"
                                             << "dark";
        QTest::newRow("system on instrument") << 2ll << 0ll << "light"
                                              << "dark";
        QTest::newRow("dark") << 1ll << 2ll << "light"
                              << "dark";
        QTest::newRow("3 counts as system") << 0ll << 3ll << "light"
                                            << "light";
        QTest::newRow("-1 counts as system") << 1ll << -1ll << "dark"
                                             << "dark";
    }
    // Main windows and Settings share one rule.
    void schemes() {
        QFETCH(qint64, surface);
        QFETCH(qint64, colorScheme);
        QFETCH(QString, desktop);
        QTEST(windowScheme(surface, colorScheme, desktop), "expected");
    }

    // Surfaces 0, 1 and 2 stand as given; any other value, such as 7 or -1, becomes 0.
    void surfaces() {
        QCOMPARE(effectiveSurface(0), 0);
        QCOMPARE(effectiveSurface(1), 1);
        QCOMPARE(effectiveSurface(2), 2);
        QCOMPARE(effectiveSurface(7), 0);
        QCOMPARE(effectiveSurface(-1), 0);
    }

    // The About box has exactly three credit lines, and its links line separates three names with
    // a dot padded by two spaces on each side.
    void aboutTexts() {
        const QStringList lines = aboutCreditLines();
        QCOMPARE(lines.size(), 3);
        QCOMPARE(lines[0], QStringLiteral("Finds duplicate files and compares folders by content."));
        QCOMPARE(lines[1],
                 QStringLiteral("All processing is on this computer. No account is needed and no data is collected."));
        QCOMPARE(lines[2],
                 QStringLiteral("The only network request is the update check, which sends only the app version."));
        QCOMPARE(aboutLinksText(), QStringLiteral("Website  ·  Support  ·  Privacy"));
        {
            // The rich-text line reads the same once its markup is gone.
            QString plain = aboutLinksHtml();
            // Removing every tag and turning each &nbsp; into a space must leave exactly the plain
            // links line, so the two forms cannot drift apart.
            plain.replace(QRegularExpression(QStringLiteral("<[^>]*>")), QString());
            plain.replace(QStringLiteral("&nbsp;"), QStringLiteral(" "));
            QCOMPARE(plain, aboutLinksText());
        }
        // Each of the three link targets has to appear in the rich-text line.
        QVERIFY(aboutLinksHtml().contains(supportUrl().toString()));
        QVERIFY(aboutLinksHtml().contains(privacyUrl().toString()));
        QVERIFY(aboutLinksHtml().contains(websiteUrl().toString()));
    }
};

QTEST_GUILESS_MAIN(ShellTextsTest)
#include "tst_shell_texts.moc"
