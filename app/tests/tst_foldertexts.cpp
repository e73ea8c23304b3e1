// The texts of the duplicate folders screen as tables: segments, sidebar,
// table ranges, parent lines, relation badges, share percentages, the pair
// card's lines, the review sheet and the delete report.
#include "duplicatetexts.h"
#include "listfigures.h"
#include "folderoverview.h"
#include "foldertexts.h"
#include "formatters.h"

#include <QLocale>
#include <QTest>

using namespace kelvaro::app;
using namespace kelvaro::app::foldertext;

namespace {

// Builds an OverlapSide for the pair rows. sharedBytes is always 100 bytes per shared file, so
// side("/x/a", 120, 120) carries 12,000 shared bytes. onlyCount and complete default to 0 and true
// unless a row needs files held by one side only or an unread folder.
OverlapSide side(const QString& path, std::uint64_t files, std::uint64_t shared, std::uint64_t onlyCount = 0,
                 bool complete = true) {
    OverlapSide s;
    s.path = path;
    s.files = files;
    s.sharedFiles = shared;
    s.sharedBytes = shared * 100;
    s.onlyCount = onlyCount;
    s.complete = complete;
    return s;
}

}  // namespace

// The slots come in pairs in the QTest data-driven style. The _data slot builds each row from the
// function under test and the text it should give. The matching slot fetches both and compares
// them, so a failure is reported under the row's name.
class FolderTextsTest : public QObject {
    Q_OBJECT

private slots:
    // Pins the default locale to US English before any row is built, because the _data slots
    // format their numbers when they run. Grouping such as "1,204" and the "4.2 MB" sizes depend
    // on it, and the QLocale() passed to the delete texts picks up this default.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }

    void segments_data() {
        QTest::addColumn<QString>("actual");
        QTest::addColumn<QString>("expected");
        // foldersSegment adds its two arguments: 3 sets and 2 overlaps give "Folders 5".
        QTest::newRow("folders add sets and overlaps") << foldersSegment(3, 2) << "Folders 5";
        QTest::newRow("files grouped") << filesSegment(1204) << "Files 1,204";
        QTest::newRow("no folders") << foldersSegment(0, 0) << "Folders 0";
        QTest::newRow("identical") << identicalSegment(1234) << "Identical 1,234";
        QTest::newRow("overlapping") << overlappingSegment(7) << "Overlapping 7";
        // A removed count of zero yields an empty string rather than "0 deleted".
        QTest::newRow("removed none") << removedCount(0) << "";
        QTest::newRow("removed one") << removedCount(1) << "1 deleted";
        QTest::newRow("removed many") << removedCount(2500) << "2,500 deleted";
    }
    void segments() {
        QFETCH(QString, actual);
        QFETCH(QString, expected);
        QCOMPARE(actual, expected);
    }

    void sidebar_data() {
        QTest::addColumn<QString>("actual");
        QTest::addColumn<QString>("expected");
        // The counts line keeps "sets" plural even for a count of 1, and the parenthesis repeats
        // the third argument as given.
        QTest::newRow("counts, no singular")
            << sidebarCounts(1, 1204, 1)
            << "in identical copies · 1 sets · 1,204 overlapping pairs (1 where one folder holds all of the other)";
        QTest::newRow("compared one")
            << sidebarCompared(1) << "1 folder compared at scan time. Folders deleted since are left out of the lists.";
        // Zero takes the plural, like every count other than one.
        QTest::newRow("compared none")
            << sidebarCompared(0)
            << "0 folders compared at scan time. Folders deleted since are left out of the lists.";
        QTest::newRow("compared many")
            << sidebarCompared(1204)
            << "1,204 folders compared at scan time. Folders deleted since are left out of the lists.";
        // No incomplete folders gives an empty string, and the verb follows the count: "is" for
        // one, "are" otherwise.
        QTest::newRow("incomplete none") << sidebarIncomplete(0) << "";
        QTest::newRow("incomplete one") << sidebarIncomplete(1)
                                        << "1 folder could not be read completely and is not offered for deletion.";
        QTest::newRow("incomplete three")
            << sidebarIncomplete(3) << "3 folders could not be read completely and are not offered for deletion.";
    }
    void sidebar() {
        QFETCH(QString, actual);
        QFETCH(QString, expected);
        QCOMPARE(actual, expected);
    }

    // Everything the sidebar shows is the overview's, the scan's figures as
    // saved: folders deleted since change no count and no size, only the
    // removed count.
    void overviewFace_data() {
        QTest::addColumn<bool>("open");
        QTest::addColumn<qint64>("removed");
        QTest::addColumn<QString>("counts");
        QTest::addColumn<QString>("folders");
        QTest::addColumn<QString>("removedText");
        // The counts line comes from identicalSets 4, overlaps 3 and redundantPairs 2 in the
        // overview set up below, and the folders segment is their sum, 4 + 3 = 7.
        const QString scanned = QStringLiteral(
            "in identical copies · 4 sets · 3 overlapping pairs (2 where one folder holds all of the other)");
        // With no overview every text is empty, whatever the removed count.
        QTest::newRow("no results") << false << qint64(0) << ""
                                    << ""
                                    << "";
        QTest::newRow("as scanned") << true << qint64(0) << scanned << "Folders 7"
                                    << "";
        // Three removals add only the removed-count text, while the counts and the folders segment
        // stay as scanned.
        QTest::newRow("after removals") << true << qint64(3) << scanned << "Folders 7"
                                        << "3 deleted";
    }
    void overviewFace() {
        QFETCH(bool, open);
        QFETCH(qint64, removed);
        QFETCH(QString, counts);
        QFETCH(QString, folders);
        QFETCH(QString, removedText);
        // reclaimable 3 GB over bytesScanned 12 GB gives the 0.25 share, and duplicateGroups feeds
        // the files segment, "Files 1,204".
        ScanOverview o;
        o.hasDirectories = true;
        o.identicalSets = 4;
        o.overlaps = 3;
        o.redundantPairs = 2;
        o.reclaimable = 3'000'000'000;
        o.bytesScanned = 12'000'000'000;
        o.duplicateGroups = 1204;
        // An empty optional stands for no open results. RemovedStatus takes the removed count and
        // a second field left false in every row.
        const FolderOverviewFace face = folderOverviewFace(open ? std::optional(o) : std::nullopt,
                                                           RemovedStatus{removed, false});
        QCOMPARE(face.shown, open);
        QCOMPARE(face.counts, counts);
        QCOMPARE(face.foldersSegment, folders);
        QCOMPARE(face.removedCount, removedText);
        // When nothing is shown, the reclaim text and share are empty and 0.0 rather than computed
        // from the overview.
        QCOMPARE(face.reclaim, open ? QStringLiteral("3 GB") : QString());
        QCOMPARE(face.reclaimShare, open ? 0.25 : 0.0);
        QCOMPARE(face.filesSegment, open ? QStringLiteral("Files 1,204") : QString());
    }

    void shares_data() {
        QTest::addColumn<double>("actual");
        QTest::addColumn<double>("expected");
        QTest::newRow("a quarter") << reclaimShare(3'000'000'000, 12'000'000'000) << 0.25;
        // A zero scanned total does not divide by zero: the expected share is the reclaimable
        // figure itself, 5.0.
        QTest::newRow("nothing scanned") << reclaimShare(5, 0) << 5.0;
        // pageScale returns the largest byte figure among the page's sets, 4e9 from the first set,
        // not the 1e9 of the second.
        QTest::newRow("page scale 4 GB") << pageScale({IdenticalSet{0, {}, 2, {}, 0, 0, 4'000'000'000, {}},
                                                       IdenticalSet{1, {}, 2, {}, 0, 0, 1'000'000'000, {}}})
                                         << 4e9;
        // With every figure zero, or no sets at all, the scale falls back to 1.0 rather than 0.
        QTest::newRow("page scale all zero") << pageScale({IdenticalSet{}, IdenticalSet{}}) << 1.0;
        QTest::newRow("page scale empty") << pageScale({}) << 1.0;
    }
    void shares() {
        QFETCH(double, actual);
        QFETCH(double, expected);
        QCOMPARE(actual, expected);
    }

    void ranges_data() {
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("count");
        QTest::addColumn<qint64>("total");
        QTest::addColumn<QString>("range");
        QTest::addColumn<int>("pages");
        // An empty list reads "none" yet still counts as one page.
        QTest::newRow("none") << 0 << 0 << qint64(0) << "none" << 1;
        // The page index is zero-based and count is the rows on that page, so page 1 with 100 rows
        // shows 101–200. The 13 pages for 1,234 rows match 100 rows per page, rounded up.
        QTest::newRow("second of 1,234") << 1 << 100 << qint64(1234) << "101–200 of 1,234" << 13;
        QTest::newRow("last of 250") << 2 << 50 << qint64(250) << "201–250 of 250" << 3;
        QTest::newRow("exactly 100") << 0 << 100 << qint64(100) << "1–100 of 100" << 1;
        // One row past a full page adds a second page.
        QTest::newRow("101") << 0 << 100 << qint64(101) << "1–100 of 101" << 2;
    }
    void ranges() {
        QFETCH(int, page);
        QFETCH(int, count);
        QFETCH(qint64, total);
        QFETCH(QString, range);
        QFETCH(int, pages);
        QCOMPARE(rangeText(page, count, total), range);
        QCOMPARE(pageCount(total), pages);
    }

    void paths_data() {
        QTest::addColumn<QString>("actual");
        QTest::addColumn<QString>("expected");
        // home is passed in so the rows never depend on the real home directory.
        const QString home = QStringLiteral("/home/me");
        // Paths at or under home are shown with "~", and the file count keeps "files" even for 1.
        QTest::newRow("home itself") << setParentLine(home, 12, home) << "in ~ · 12 files";
        QTest::newRow("inside home") << setParentLine("/home/me/Pictures", 3, home) << "in ~/Pictures · 3 files";
        QTest::newRow("one file keeps files") << setParentLine("/srv", 1, home) << "in /srv · 1 files";
        // "/home/meta" begins with the characters "/home/me" but is not inside it, so it is shown
        // in full. Home is matched on whole path components.
        QTest::newRow("sibling prefix") << setParentLine("/home/meta/x", 3, home) << "in /home/meta/x · 3 files";
        QTest::newRow("place apart") << setParentPlace("/home/me/Pictures", home) << "in ~/Pictures";
        // setFileCount returns only the count suffix, leading " · " included, so it can follow
        // setParentPlace.
        QTest::newRow("count apart") << setFileCount(2418) << " · 2,418 files";
        // setFolderLine ends the place with a slash, so home itself becomes "~/". The root stays
        // "/" without a doubled slash.
        QTest::newRow("detail home") << setFolderLine(home, home) << "in ~/";
        QTest::newRow("detail inside") << setFolderLine("/home/me/a b", home) << "in ~/a b/";
        QTest::newRow("detail outside") << setFolderLine("/Volumes/x", home) << "in /Volumes/x/";
        QTest::newRow("detail sibling") << setFolderLine("/home/meta", home) << "in /home/meta/";
        QTest::newRow("detail root") << setFolderLine("/", home) << "in /";
        // onlyLabel shortens a path relative to the side's folder only when it lies below it.
        // "/x/ab/f" shares the characters "/x/a" but not the component, so it stays absolute.
        // Under "/" the leading slash is dropped, giving "f".
        QTest::newRow("only below side") << onlyLabel("/x/a/sub/f", "/x/a") << "sub/f";
        QTest::newRow("only sharing prefix") << onlyLabel("/x/ab/f", "/x/a") << "/x/ab/f";
        QTest::newRow("only below the root") << onlyLabel("/f", "/") << "f";
    }
    // "newest file" and its date never break across lines.
    void newestFileDateHoldsTogether_data() {
        // Epoch zero and a far-future time run beside an ordinary date.
        QTest::addColumn<qint64>("millis");
        QTest::newRow("December") << qint64(1765700000000LL);
        QTest::newRow("start of the clock") << qint64(0);
        QTest::newRow("far future") << qint64(4102444800000LL);
    }
    void newestFileDateHoldsTogether() {
        QFETCH(qint64, millis);
        const QString text = newestFile(millis);
        // The text must hold no ordinary space. After turning its no-break spaces (U+00A0) back
        // into spaces, it must equal "newest file " plus the abbreviated date, so every space in
        // it, any inside the date included, is a no-break space.
        QVERIFY2(!text.contains(u' '), qPrintable(text));
        QCOMPARE(QString(text).replace(QChar(0x00A0), u' '),
                 QStringLiteral("newest file ") + orvia::abbreviatedDate(orvia::dateFromMillis(millis)));
    }

    void paths() {
        QFETCH(QString, actual);
        QFETCH(QString, expected);
        QCOMPARE(actual, expected);
    }

    void sharePercent_data() {
        QTest::addColumn<quint64>("shared");
        QTest::addColumn<quint64>("files");
        QTest::addColumn<qint64>("percent");
        // The share rounds to the nearest whole percent: 1/8 = 12.5% becomes 13, and 2/3 ≈ 66.7%
        // becomes 67.
        QTest::newRow("1 of 8 rounds up") << quint64(1) << quint64(8) << qint64(13);
        QTest::newRow("1 of 3") << quint64(1) << quint64(3) << qint64(33);
        QTest::newRow("2 of 3") << quint64(2) << quint64(3) << qint64(67);
        // Zero files gives 0 rather than dividing by zero.
        QTest::newRow("no files") << quint64(0) << quint64(0) << qint64(0);
        QTest::newRow("120 of 300") << quint64(120) << quint64(300) << qint64(40);
    }
    void sharePercent() {
        QFETCH(quint64, shared);
        QFETCH(quint64, files);
        QFETCH(qint64, percent);
        QCOMPARE(foldertext::sharePercent(shared, files), percent);
    }

    void pairs_data() {
        QTest::addColumn<QString>("actual");
        QTest::addColumn<QString>("expected");
        // A has 120 files, all shared with B's 300 files, with the relation aInB.
        const OverlapRow contained{OverlapRelation::aInB, side("/x/a", 120, 120), side("/x/b", 300, 120)};
        QTest::newRow("badge a in b") << relationBadge(OverlapRelation::aInB) << "A ⊂ B";
        QTest::newRow("badge b in a") << relationBadge(OverlapRelation::bInA) << "B ⊂ A";
        QTest::newRow("badge same") << relationBadge(OverlapRelation::sameContent) << "SAME";
        QTest::newRow("badge partial") << relationBadge(OverlapRelation::overlap) << "PARTIAL";
        // The row gives the larger shared count over the larger folder's
        // files; the card gives each side its own share, a different measure.
        QTest::newRow("row share, A wholly in B") << pairShare(contained) << "40%";
        QTest::newRow("card share of A wholly in B")
            << sideShareLine(contained.a, true) << "120 of 120 files (100%) also in B";
        QTest::newRow("row share, a small side in a large one")
            << pairShare({OverlapRelation::overlap, side("/git", 640, 2, 638), side("/git-man", 3, 2, 1)}) << "0%";
        QTest::newRow("card share of that small side")
            << sideShareLine(side("/git-man", 3, 2, 1), false) << "2 of 3 files (67%) also in A";
        // 1 shared over the larger folder's 8 files is 12.5%, rounded up to 13%.
        QTest::newRow("row share one of eight")
            << pairShare({OverlapRelation::overlap, side("/a", 8, 1, 7), side("/b", 2, 1, 1)}) << "13%";
        QTest::newRow("row share empty") << pairShare({OverlapRelation::overlap, side("/a", 0, 0), side("/b", 0, 0)})
                                         << "0%";
        // sideShareLine's flag picks the letter of the other side: true describes A and names B,
        // false describes B and names A.
        QTest::newRow("share line A empty") << sideShareLine(side("/a", 0, 0), true) << "0 of 0 files (0%) also in B";
        // 1 of 1,208 is under half a percent, so it shows 0%.
        QTest::newRow("share line B") << sideShareLine(side("/b", 1208, 1), false) << "1 of 1,208 files (0%) also in A";
        QTest::newRow("headline same") << relationHeadline(OverlapRelation::sameContent) << "SAME FILES";
        QTest::newRow("headline partial") << relationHeadline(OverlapRelation::overlap) << "PARTIAL OVERLAP";
        // An unread A whose files are all shared (onlyCount 0) gets the not-redundant note. In the
        // next row A has 2 files of its own, and the text about each folder lacking files takes
        // precedence over that note.
        QTest::newRow("explain unread A")
            << relationExplanation({OverlapRelation::overlap, side("/a", 4, 4, 0, false), side("/b", 8, 4, 4)})
            << "One side could not be read completely, so it is not treated as redundant.";
        QTest::newRow("explain unread A with own files")
            << relationExplanation({OverlapRelation::overlap, side("/a", 4, 2, 2, false), side("/b", 8, 4, 4)})
            << "Each folder has files the other lacks. Compare them before deleting either.";
        QTest::newRow("explain b in a") << relationExplanation(
                                               {OverlapRelation::bInA, side("/a", 1, 1), side("/b", 1, 1)})
                                        << "Every file in B also exists in A.";
        // A single copy gives no copies line, while two copies name the count.
        QTest::newRow("copies 1") << sideCopiesLine(1) << "";
        QTest::newRow("copies 2") << sideCopiesLine(2)
                                  << "One of 2 identical copies (see Identical). This pair stands for all of them.";
        QTest::newRow("ignored 0") << sideIgnored(0) << "";
        QTest::newRow("ignored 1") << sideIgnored(1) << "1 ignored item not compared";
        QTest::newRow("ignored 2") << sideIgnored(2) << "2 ignored items not compared";
        QTest::newRow("only 1") << sideOnlyHeadline(1) << "1 file exists only here";
        QTest::newRow("only 2") << sideOnlyHeadline(2) << "2 files exist only here";
        // Six only-here paths need no toggle. A seventh adds "Show 1 More", matching listedOnly
        // below, which lists six while collapsed.
        QTest::newRow("toggle 6") << onlyToggleTitle(6, false) << "";
        QTest::newRow("toggle 7 collapsed") << onlyToggleTitle(7, false) << "Show 1 More";
        QTest::newRow("toggle 7 expanded") << onlyToggleTitle(7, true) << "Show Fewer";
        // 595 only-here files with 100 listed leaves 495 unmentioned, and nothing is said once all
        // are listed.
        QTest::newRow("not listed") << onlyNotListed(595, 100)
                                    << "495 more are not listed. Open Compare to see all of them.";
        QTest::newRow("not listed all there") << onlyNotListed(7, 7) << "";
        QTest::newRow("set ignored 1234") << ignoredCount(1234) << "1,234 ignored";
        QTest::newRow("set ignored 0") << ignoredCount(0) << "";
        QTest::newRow("loading 3") << loadingLine(3) << "Loading the other 3 copies…";
        QTest::newRow("set copies") << setCopiesLine(3, 1204, 4'200'000)
                                    << "3 identical copies · 1,204 files · 4.2 MB each";
        // The flag tells whether any copy may go. False yields "none" whatever the bytes, while
        // setReclaim with true and zero bytes still prints a size, "Zero KB".
        QTest::newRow("set reclaim") << setReclaimLine(8'400'000, true) << "Up to 8.4 MB to reclaim";
        // Every copy protected: nothing may go, as the files view says.
        QTest::newRow("set reclaim, every copy protected") << setReclaimLine(0, false) << "none";
        QTest::newRow("row reclaim") << setReclaim(8'400'000, true) << "8.4 MB";
        QTest::newRow("row reclaim, every copy protected") << setReclaim(0, false) << "none";
        QTest::newRow("row reclaim, empty copies") << setReclaim(0, true) << "Zero KB";
    }
    void pairs() {
        QFETCH(QString, actual);
        QFETCH(QString, expected);
        QCOMPARE(actual, expected);
    }

    void listedOnly_data() {
        QTest::addColumn<int>("paths");
        QTest::addColumn<bool>("expanded");
        QTest::addColumn<int>("listed");
        QTest::newRow("six") << 6 << false << 6;
        QTest::newRow("seven collapsed") << 7 << false << 6;
        QTest::newRow("seven expanded") << 7 << true << 7;
    }
    void listedOnly() {
        QFETCH(int, paths);
        QFETCH(bool, expanded);
        QFETCH(int, listed);
        QStringList only;
        // Distinct paths /a/f0, /a/f1 and so on let the comparison check both the count and that
        // the first ones keep their order.
        for (int i = 0; i < paths; ++i) only << QStringLiteral("/a/f%1").arg(i);
        const QStringList shown = foldertext::listedOnly(only, expanded);
        QCOMPARE(shown.size(), listed);
        // listedOnly keeps a leading slice of the list, in the same order.
        QCOMPARE(shown, only.mid(0, listed));
    }

    void review_data() {
        QTest::addColumn<QString>("actual");
        QTest::addColumn<QString>("expected");
        // Titles take the plural for zero, and the permanent flag switches the wording from the
        // Trash to permanent deletion.
        QTest::newRow("title one") << reviewTitle(1, false) << "Move 1 folder to the Trash";
        QTest::newRow("title none") << reviewTitle(0, false) << "Move 0 folders to the Trash";
        QTest::newRow("title permanent") << reviewTitle(2, true) << "Delete 2 folders permanently";
        QTest::newRow("confirm trash") << reviewConfirm(1, false) << "Move 1 to Trash";
        QTest::newRow("confirm permanent") << reviewConfirm(1204, true) << "Delete 1,204 Permanently";
        QTest::newRow("subtitle") << reviewSubtitle(4'200'000)
                                  << "4.2 MB. Each folder has an untouched copy elsewhere, which is not modified.";
        QTest::newRow("explain trash") << reviewExplanation(false)
                                       << "Folders are moved to the Trash unchanged and can be restored from there.";
        // locationFigures prints 1,000 bytes as "1 KB", so sizes use decimal units.
        QTest::newRow("location") << locationFigures(2, 1'000) << "2 · 1 KB";
        QTest::newRow("hint identical") << selectionHint(false)
                                        << "Tick copies on the right, or whole sets in the list.";
        QTest::newRow("hint overlapping") << selectionHint(true) << "Tick a redundant folder on the right.";
        QTest::newRow("selection one") << selectionFigures(1, 4'200'000) << "1 folder · 4.2 MB";
        // deleteProgress takes its locale explicitly, and QLocale() here is the US English default
        // set in initTestCase.
        QTest::newRow("progress trash") << duptexts::deleteProgress(false, 0, 0, QLocale(),
                                                                    duptexts::DeleteItems::folders)
                                        << "Moving to the Trash… 0 of 0";
        QTest::newRow("progress permanent")
            << duptexts::deleteProgress(true, 1200, 3400, QLocale(), duptexts::DeleteItems::folders)
            << "Verifying and deleting… 1,200 of 3,400";
    }
    void review() {
        QFETCH(QString, actual);
        QFETCH(QString, expected);
        QCOMPARE(actual, expected);
    }

    // Only the start and end of the permanent explanation are checked, so the middle may change
    // freely.
    void review_explanationPermanent() {
        QVERIFY(reviewExplanation(true).startsWith(u"Each folder is compared file by file"));
        QVERIFY(reviewExplanation(true).endsWith(u"There is no undo."));
    }

    void barWidth_data() {
        QTest::addColumn<quint64>("bytes");
        QTest::addColumn<quint64>("largest");
        QTest::addColumn<double>("width");
        // Widths scale linearly to the 400 maximum: the largest fills it and 250 of 500 bytes
        // gives 200.
        QTest::newRow("largest spans") << quint64(500) << quint64(500) << 400.0;
        // 1 of 1,000 bytes would be 0.4 wide, but a nonzero size is raised to a width of 2.
        QTest::newRow("thousandth keeps 2") << quint64(1) << quint64(1000) << 2.0;
        QTest::newRow("half") << quint64(250) << quint64(500) << 200.0;
        // With no largest size the width is 0 rather than a division by zero.
        QTest::newRow("nothing to show") << quint64(0) << quint64(0) << 0.0;
    }
    void barWidth() {
        QFETCH(quint64, bytes);
        QFETCH(quint64, largest);
        QFETCH(double, width);
        QCOMPARE(ListFigures::locationBarWidth(400, bytes, largest), width);
    }

    void report_data() {
        QTest::addColumn<bool>("permanently");
        QTest::addColumn<quint64>("deleted");
        QTest::addColumn<bool>("cancelled");
        QTest::addColumn<quint64>("skipped");
        QTest::addColumn<quint64>("failed");
        QTest::addColumn<QString>("summary");
        QTest::newRow("trash one clean") << false << quint64(1) << false << quint64(0) << quint64(0)
                                         << "Moved 1 folder to the Trash, freeing 4.2 MB.";
        // Stopping, skipped items and failures each add a sentence, in that order, after the
        // first.
        QTest::newRow("permanent stopped, skipped, failed")
            << true << quint64(3) << true << quint64(2) << quint64(1)
            << "Deleted 3 folders, freeing 4.2 MB. Stopped before the end. Skipped 2: changed since the scan, or no "
               "copy would have been left. Could not delete 1 folder.";
        // The freed bytes are stated even with nothing deleted, since freedBytes is the same for
        // every row.
        QTest::newRow("trash failures") << false << quint64(0) << false << quint64(0) << quint64(2)
                                        << "Moved 0 folders to the Trash, freeing 4.2 MB. Could not move 2 folders to "
                                           "the Trash.";
    }
    void report() {
        QFETCH(bool, permanently);
        QFETCH(quint64, deleted);
        QFETCH(bool, cancelled);
        QFETCH(quint64, skipped);
        QFETCH(quint64, failed);
        QFETCH(QString, summary);
        DeleteReport r;
        r.deleted = deleted;
        // freedBytes is fixed at 4,200,000 for every row, so only the counts and flags vary.
        r.freedBytes = 4'200'000;
        r.cancelled = cancelled;
        r.skippedChanged = skipped;
        r.failedCount = failed;
        QCOMPARE(duptexts::reportSentences(r, permanently, QLocale(), duptexts::DeleteItems::folders), summary);
    }

    void sizes() {
        QCOMPARE(size(0), QStringLiteral("Zero KB"));
        // The largest 64-bit value, 18,446,744,073,709,551,615 bytes, prints as "18.45 EB" in
        // decimal units.
        QCOMPARE(size(std::numeric_limits<std::uint64_t>::max()), QStringLiteral("18.45 EB"));
    }
};

QTEST_GUILESS_MAIN(FolderTextsTest)
#include "tst_foldertexts.moc"
