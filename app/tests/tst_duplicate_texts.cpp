// The duplicate files screen's texts and path helpers: range and selection
// lines, report sentences, review lines, group details, folders in common,
// location labels and extensions, as tables.
#include "duplicatetexts.h"
#include "planface.h"
#include "groupdetailface.h"
#include "listfigures.h"
#include "grouppage.h"
#include "resultanswers.h"

#include <QTest>

// Registers DeleteReport with the meta-type system so reportWords_data can use it as a table
// column and reportWords can read it back with QFETCH.
Q_DECLARE_METATYPE(kelvaro::app::DeleteReport)

using namespace kelvaro::app;
using namespace kelvaro::app::duptexts;

namespace {

// A fixed US English locale, so digit grouping such as "1,234", month names and the 12-hour clock
// in the expected strings do not follow the machine's locale.
const QLocale us(QLocale::English, QLocale::UnitedStates);
// Passed to the helpers as the home folder: paths at or under it are shown with "~", while
// "/home/annex", which only shares its leading characters, is not.
const QString home = QStringLiteral("/home/ann");

// Fills the five counters the report rows vary and leaves every other field at its default; the
// "deleted in another window" row sets reread on the result itself.
DeleteReport report(std::uint64_t deleted, std::uint64_t freed, std::uint64_t skipped, std::uint64_t failed,
                    bool cancelled) {
    DeleteReport r;
    r.deleted = deleted;
    r.freedBytes = freed;
    r.skippedChanged = skipped;
    r.failedCount = failed;
    r.cancelled = cancelled;
    return r;
}

// Every file gets the same modification time, so no expected text depends on dates that differ.
FileRow file(const QString& path) { return {path, QDateTime(QDate(2026, 3, 4), QTime(10, 0))}; }

// A group of one copy at each of `files`.
GroupRow groupOf(const QStringList& files) {
    GroupRow row;
    row.hash = "h";
    // The count matches the listed files, so no copy lies beyond the list; detail shows that a
    // count above the list yields a "more copies" note.
    row.count = files.size();
    row.size = 10;
    for (const QString& f : files) row.files << file(f);
    return row;
}

}  // namespace

// Each slot checks one text or path helper; a slot ending in _data fills the table for the slot of
// the same name, which QTest runs once per row.
class DuplicateTextsTest : public QObject {
    Q_OBJECT

private slots:
    void range_data() {
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("rows");
        QTest::addColumn<qint64>("total");
        QTest::addColumn<QString>("text");
        // With nothing to show, the text is the word "none" rather than a range.
        QTest::newRow("none") << 0 << 0 << qint64(0) << "none";
        QTest::newRow("first") << 0 << 100 << qint64(250) << "1–100 of 250";
        // Every row fits a page of 100 rows, with rows counting those on this page: the first
        // number is page × 100 + 1 and the last adds rows − 1, so page 12 with 34 rows gives
        // 1,201–1,234.
        QTest::newRow("second") << 1 << 100 << qint64(1234) << "101–200 of 1,234";
        QTest::newRow("last") << 2 << 50 << qint64(250) << "201–250 of 250";
        QTest::newRow("grouped") << 12 << 34 << qint64(1234) << "1,201–1,234 of 1,234";
    }
    void range() {
        QFETCH(int, page);
        QFETCH(int, rows);
        QFETCH(qint64, total);
        QFETCH(QString, text);
        QCOMPARE(rangeText(page, rows, total, us), text);
    }

    void selection_data() {
        QTest::addColumn<qint64>("count");
        QTest::addColumn<qint64>("bytes");
        QTest::addColumn<QString>("text");
        // Sizes are counted in units of 1000: 12000 bytes reads "12 KB" and 1,200,000,000 reads
        // "1.2 GB". Zero bytes reads "Zero KB", and only a count of 1 takes the singular "copy".
        QTest::newRow("one") << qint64(1) << qint64(12000) << "1 copy · 12 KB";
        QTest::newRow("two") << qint64(2) << qint64(1200000000) << "2 copies · 1.2 GB";
        QTest::newRow("thousands") << qint64(1204) << qint64(0) << "1,204 copies · Zero KB";
    }
    void selection() {
        QFETCH(qint64, count);
        QFETCH(qint64, bytes);
        QFETCH(QString, text);
        // The column holds a signed qint64, while selectionCount takes its bytes as std::uint64_t,
        // hence the cast.
        QCOMPARE(selectionCount(count, std::uint64_t(bytes), us), text);
    }

    void reportWords_data() {
        QTest::addColumn<DeleteReport>("r");
        QTest::addColumn<bool>("permanent");
        QTest::addColumn<QString>("text");
        QTest::newRow("one to the Trash")
            << report(1, 5000, 0, 0, false) << false << "Moved 1 file to the Trash, freeing 5 KB.";
        // Being stopped only appends a closing sentence; the sentence about what moved keeps its
        // usual words.
        QTest::newRow("stopped stays plain") << report(3, 3000, 0, 0, true) << false
                                             << "Moved 3 files to the Trash, freeing 3 KB. Stopped before the end.";
        // The sentences come in a fixed order: what went and what it freed, then the skipped ones,
        // then the failures. Permanent mode turns "Moved … to the Trash" into "Deleted" in both
        // the first sentence and the failure sentence.
        QTest::newRow("permanent with failures")
            << report(5, 2000000, 2, 2, false) << true
            << "Deleted 5 files, freeing 2 MB. Skipped 2: changed since the scan, or no copy would have been left. "
               "Could not delete 2 files.";
        QTest::newRow("trash failure")
            << report(0, 0, 0, 1, false) << false
            << "Moved 0 files to the Trash, freeing Zero KB. Could not move 1 file to the Trash.";
        // Nothing went and no other sentence says why.
        QTest::newRow("nothing moved: protected since chosen")
            << report(0, 0, 0, 0, false) << false
            << "Moved 0 files to the Trash, freeing Zero KB. The selected files are in a protected location.";
        // When nothing went and the results were read again, the closing sentence blames another
        // window instead of a protected location.
        DeleteReport elsewhere = report(0, 0, 0, 0, false);
        elsewhere.reread = true;
        QTest::newRow("nothing moved: deleted in another window")
            << elsewhere << true
            << "Deleted 0 files, freeing Zero KB. The selected files had been deleted in another window.";
        // A nonzero skip count already explains why nothing went, so no protected-location
        // sentence is added.
        QTest::newRow("nothing moved: all changed")
            << report(0, 0, 2, 0, false) << false
            << "Moved 0 files to the Trash, freeing Zero KB. Skipped 2: changed since the scan, or no copy would have "
               "been left.";
    }
    void reportWords() {
        QFETCH(DeleteReport, r);
        QFETCH(bool, permanent);
        QFETCH(QString, text);
        QCOMPARE(reportSentences(r, permanent, us), text);
    }

    void deleteProgressText() {
        // The mode picks the verb, and both counts are grouped by the locale; a run of zero items
        // still shows "0 of 0".
        QCOMPARE(deleteProgress(false, 3, 1200, us), "Moving to the Trash… 3 of 1,200");
        QCOMPARE(deleteProgress(true, 0, 0, us), "Deleting… 0 of 0");
    }

    void summary() {
        const QDateTime when(QDate(2026, 12, 14), QTime(9, 41));
        // The roots keep their given order and are joined with ", "; the last flag picks "scanned"
        // when false and "results from" when true.
        QCOMPARE(scanSummary({home, home + "/Photos", "/mnt/b", "/home/annex"}, false, when, home, us),
                 "~, ~/Photos, /mnt/b, /home/annex · scanned Dec 14, 2026, 9:41 AM");
        QVERIFY(scanSummary({"/a"}, true, when, home, us).startsWith("/a · results from Dec 14, 2026"));
    }

    void parents_data() {
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<QString>("parent");  // "-" for none
        // The rows show the deepest folder that holds every key; "/" comes back only when each key
        // sits directly in it, so keys apart under deeper folders, or "/a/x" beside "/ab", give no
        // parent.
        QTest::newRow("home children") << QStringList{"/Users/ann/Photos", "/Users/ann/Music"} << "/Users/ann";
        QTest::newRow("apart") << QStringList{"/Users/ann/Photos", "/Volumes/Disk/Backup"} << "-";
        QTest::newRow("single") << QStringList{"/Users/ann/Photos"} << "/Users/ann";
        QTest::newRow("under root") << QStringList{"/Volumes"} << "/";
        QTest::newRow("two tops") << QStringList{"/Volumes", "/home/"} << "/";
        QTest::newRow("name sharing a prefix") << QStringList{"/a/x", "/ab"} << "-";
        QTest::newRow("empty") << QStringList{} << "-";
    }
    void parents() {
        QFETCH(QStringList, keys);
        QFETCH(QString, parent);
        // value_or turns the optional result into a string, so the "no parent" rows can be written
        // as "-".
        QCOMPARE(commonParent(keys).value_or("-"), parent);
    }

    void names() {
        // treeName gives a path relative to the common parent when one is passed and the path lies
        // under it; with no parent it only shortens home to "~"; a path outside the parent stays
        // absolute.
        QCOMPARE(treeName("/Users/ann/Photos", QString("/Users/ann"), home), "Photos");
        QCOMPARE(treeName("/home/ann/Photos", std::nullopt, home), "~/Photos");
        QCOMPARE(treeName("/Volumes/Disk", QString("/Users"), home), "/Volumes/Disk");
        // A location equal to the parent, with or without a trailing slash, reads "(this folder)";
        // "/pics" is not treated as inside "/p" despite the shared letters, and a root parent
        // gives plain relative names.
        QCOMPARE(locationLabel("/p", QString("/p"), home), "(this folder)");
        QCOMPARE(locationLabel("/p/2020/a", QString("/p"), home), "2020/a");
        QCOMPARE(locationLabel("/pics", QString("/p"), home), "/pics");
        QCOMPARE(locationLabel("/home/ann/x", std::nullopt, home), "~/x");
        QCOMPARE(locationsCaption(std::nullopt, home), "LOCATIONS");
        // A path is never upper-cased: on a disk that tells cases apart that
        // names another folder.
        QCOMPARE(locationsCaption(QString("/home/ann/Photos"), home), "LOCATIONS · IN ~/Photos");
        QCOMPARE(locationsCaption(QString("/tmp/Mixed"), home), "LOCATIONS · IN /tmp/Mixed");
        QCOMPARE(locationLabel("/p/", QString("/p"), home), "(this folder)");
        QCOMPARE(locationLabel("/x", QString("/"), home), "x");
        QCOMPARE(treeName("/Volumes", QString("/"), home), "Volumes");
        // The kept folders follow "keep in " joined by ", " with home shortened; an empty list
        // leaves the prefix with its trailing space.
        QCOMPARE(typeRuleText({home + "/A", "/b"}, home), "keep in ~/A, /b");
        QCOMPARE(typeRuleText({}, home), "keep in ");
    }

    void bars() {
        // The expected widths scale the first argument by the second over the third (200 × 50 /
        // 100 = 100); a tiny nonzero share is raised to 2, and a zero third argument gives 0
        // instead of a division.
        QCOMPARE(ListFigures::locationBarWidth(200, 50, 100), 100.0);
        QCOMPARE(ListFigures::locationBarWidth(200, 0.001, 100), 2.0);
        QCOMPARE(ListFigures::locationBarWidth(200, 0, 0), 0.0);
    }

    void extensions_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("ext");  // "-" for none
        // Across the rows, the typed text is trimmed of spaces and tabs, lowered, and given
        // exactly one leading dot; compound extensions stay whole, a lone dot stays a dot, blank
        // input gives none, and a trailing line break is not removed.
        QTest::newRow("plain") << "jpg"
                               << ".jpg";
        QTest::newRow("capitals and blanks") << " \tJPG  "
                                             << ".jpg";
        QTest::newRow("dotted") << ".Png"
                                << ".png";
        QTest::newRow("compound") << "tar.gz"
                                  << ".tar.gz";
        QTest::newRow("lone dot") << "."
                                  << ".";
        QTest::newRow("blanks only") << "   "
                                     << "-";
        QTest::newRow("empty") << ""
                               << "-";
        QTest::newRow("line break kept") << "a\n"
                                         << ".a\n";
    }
    void extensions() {
        QFETCH(QString, typed);
        QFETCH(QString, ext);
        QCOMPARE(normalizedExtension(typed).value_or("-"), ext);
    }

    void review() {
        // Only a count of exactly 1 takes the singular, so 0 reads "files"; confirmTitle is the
        // shorter button form, with "Permanently" capitalised.
        QCOMPARE(reviewTitle(1, false, us), "Move 1 file to the Trash");
        QCOMPARE(reviewTitle(0, false, us), "Move 0 files to the Trash");
        QCOMPARE(reviewTitle(2, true, us), "Delete 2 files permanently");
        QCOMPARE(confirmTitle(1, false, us), "Move 1 to Trash");
        QCOMPARE(confirmTitle(2, true, us), "Delete 2 Permanently");

        // Each ReviewLine is flattened to "text|tone" so that one list compare checks both parts;
        // an empty tone leaves the text ending in "|".
        auto texts = [](const QList<ReviewLine>& lines) {
            QStringList out;
            for (const ReviewLine& l : lines) out << l.text + '|' + l.tone;
            return out;
        };
        // Going by these calls, the arguments are the group mode, the groups, the protected
        // copies, the groups with nothing to delete and the copies ticked by hand. With the group
        // mode off, only the hand-ticked line appears, even with counts of 9.
        QCOMPARE(texts(reviewLines(false, 9, 9, 9, 1, us)), QStringList{"Plus 1 copy ticked by hand.|"});
        QCOMPARE(texts(reviewLines(true, 1, 1, 1, 0, us)),
                 (QStringList{"Copies are deleted from 1 group. The copy marked KEEP in each group is kept.|",
                              "1 protected copy is kept regardless.|amber",
                              "1 matching group has no copies to delete under the keep rules.|secondary"}));
        // Zero counts drop their lines entirely; protected lines take the "amber" tone and
        // empty-group lines take "secondary".
        QCOMPARE(texts(reviewLines(true, 1200, 0, 0, 3, us)),
                 (QStringList{"Copies are deleted from 1,200 groups. The copy marked KEEP in each group is kept.|",
                              "Plus 3 copies ticked by hand.|"}));
        // mid(1) skips the group sentence so that only the plural forms of the other two lines are
        // checked.
        QCOMPARE(texts(reviewLines(true, 2, 2, 2, 0, us)).mid(1),
                 (QStringList{"2 protected copies are kept regardless.|amber",
                              "2 matching groups have no copies to delete under the keep rules.|secondary"}));
    }

    void sidebarAndFacets() {
        // Zero unlisted copies gives an empty note rather than a sentence about 0 copies.
        QCOMPARE(moreCopiesNote(1, us), "1 more copy is not listed. The selection rule applies to them too.");
        QCOMPARE(moreCopiesNote(3, us), "3 more copies are not listed. The selection rule applies to them too.");
        QCOMPARE(moreCopiesNote(0, us), "");
        QCOMPARE(cloudOnlyLine(1, 5000, us), "1 cloud-only file (5 KB) was not downloaded or compared.");
        QCOMPARE(cloudOnlyLine(2, 0, us), "2 cloud-only files (Zero KB) were not downloaded or compared.");
        QCOMPARE(unreadLine(0, us), QString());
        QCOMPARE(unreadLine(1, us), "1 folder or file could not be read and was left out.");
        QCOMPARE(unreadLine(1234, us), "1,234 folders or files could not be read and were left out.");
        QCOMPARE(scannedLine(12000000000, 1208, 3001, us), "of 12 GB scanned · 1,208 groups · 3,001 copies");
        // The words stay for a count of one.
        QCOMPARE(scannedLine(2000, 1, 1, us), "of 2 KB scanned · 1 groups · 1 copies");
        // The note is empty when the number shown equals the total.
        QCOMPARE(facetNote(100, 1500, us), "The 100 largest of 1,500 are shown. Filter the list to see others.");
        QCOMPARE(facetNote(100, 100, us), "");
    }

    // The header names the folder the copies share, never the root alone.
    void detailFolderLine_data() {
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<QString>("line");
        // The copies' folders here are ~/p/a and ~/p/b, so the line names their common folder ~/p
        // with a trailing slash; a lone copy names its own folder.
        QTest::newRow("inside the home folder") << QStringList{home + "/p/a/x", home + "/p/b/x"} << "in ~/p/";
        QTest::newRow("the home folder itself") << QStringList{home + "/x", home + "/a/x"} << "in ~/";
        QTest::newRow("outside the home folder") << QStringList{"/srv/media/a/x", "/srv/media/b/x"} << "in /srv/media/";
        QTest::newRow("one top folder") << QStringList{"/srv/a/x", "/srv/b/x"} << "in /srv/";
        QTest::newRow("different top folders") << QStringList{"/srv/a/x", "/mnt/b/x"} << "";
        QTest::newRow("a copy in the root") << QStringList{"/x", "/srv/x"} << "";
        QTest::newRow("one copy") << QStringList{"/srv/a/x"} << "in /srv/a/";
    }
    void detailFolderLine() {
        QFETCH(QStringList, files);
        QFETCH(QString, line);
        // No ticks and no chosen keeper are passed, so only the file paths shape folderLine.
        QCOMPARE(groupDetailFace(groupOf(files), {}, std::nullopt, home, us).folderLine, line);
    }

    // Each copy is named by its folder below the common one, in as few
    // leading folder names as tell the copies apart; a copy in the common
    // folder itself reads "(this folder)".
    void detailFolderLabels_data() {
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<QStringList>("titles");
        // Only the first folder name that tells the copies apart is kept, and "…" stands for the
        // folders left out below it.
        QTest::newRow("two years below the common folder")
            << QStringList{"/Users/me/Photos/2020/Trip/x.jpg", "/Users/me/Photos/2021/Trip/x.jpg"}
            << QStringList{"2020/…", "2021/…"};
        QTest::newRow("a copy in the common folder")
            << QStringList{"/Users/me/Photos/x.jpg", "/Users/me/Photos/2020/Trip/x.jpg"}
            << QStringList{"(this folder)", "2020/…"};
        // Both copies sit in the common folder; the second also gets its file name because it
        // differs from the first copy's.
        QTest::newRow("all in one folder")
            << QStringList{"/srv/a/x", "/srv/a/y"} << QStringList{"(this folder)", "(this folder) · y"};
        // "Backup" alone cannot tell the first two apart, so the label goes down to Photos and
        // Docs and skips 2020 as "…"; the third copy is told apart by its top folder, which has
        // nothing below it, so it gets no "…".
        QTest::newRow("the deciding folder deeper down")
            << QStringList{"/m/Backup/2020/Photos/a", "/m/Backup/2020/Docs/a", "/m/Photos/a"}
            << QStringList{"Backup/…/Photos", "Backup/…/Docs", "Photos"};
        QTest::newRow("no common folder")
            << QStringList{"/srv/a/x", "/mnt/b/x", home + "/Music/x"} << QStringList{"srv/…", "mnt/…", "~/…"};
    }
    void detailFolderLabels() {
        QFETCH(QStringList, files);
        QFETCH(QStringList, titles);
        QStringList shown;
        // copies is a list of QVariant, each holding a CopyFace.
        for (const QVariant& c : groupDetailFace(groupOf(files), {}, std::nullopt, home, us).copies)
            shown << c.value<CopyFace>().title;
        QCOMPARE(shown, titles);
    }

    void detail() {
        GroupRow row;
        row.hash = "h1";
        row.count = 5;
        row.size = 1000;
        row.savings = 4000;
        row.files = {file(home + "/p/a/x.jpg"), file(home + "/p/b/x.jpg"), file(home + "/p/c/y.jpg"),
                     file(home + "/p/d/x.jpg")};
        row.keeper = home + "/p/b/x.jpg";
        row.locked = {false, false, false, true};
        row.targets = {true, true, true};
        row.clones = {0, 7};
        // Copy 1 is both the row's keeper and the one passed in as chosen, giving "KEEP · CHOSEN".
        // The tickable copies are 0 and 2, since 1 is kept and 3 is locked; one of those two is
        // ticked, hence "1 of 2". The reclaim figure is the savings of 4000 less the 1000 of the
        // one protected copy, giving 3 KB.
        const GroupDetailFace d = groupDetailFace(row, {true, false, false, false}, row.keeper, home, us);
        QCOMPARE(d.keptName, "x.jpg");
        QCOMPARE(d.copiesLine, "5 copies · 1 KB each");
        QCOMPARE(d.reclaimLine, "3 KB to reclaim");
        QVERIFY(d.reclaims);
        QCOMPARE(d.folderLine, "in ~/p/");
        QCOMPARE(d.protectedLine, "1 in a protected location (never deleted)");
        // Only copy 1 has a nonzero clone id (7), so one copy counts as a clone, and its date line
        // ends with that id.
        QVERIFY(d.cloneLine.startsWith("1 are clones that share storage."));
        // The row counts 5 copies but lists only 4, which leaves one unlisted.
        QCOMPARE(d.moreNote, "1 more copy is not listed. The selection rule applies to them too.");
        QCOMPARE(d.tickable, (QVariantList{0, 2}));
        QCOMPARE(d.tickAllText, "1 of 2");
        QCOMPARE(d.allTicked, false);
        const auto copy = [&d](int i) { return d.copies.at(i).value<CopyFace>(); };
        QCOMPARE(copy(0).title, "a");
        QCOMPARE(copy(2).title, "c · y.jpg");
        QCOMPARE(copy(1).badge, "KEEP · CHOSEN");
        QVERIFY(copy(1).dateLine.endsWith(" · clone 7"));
        QCOMPARE(copy(3).isProtected, true);
        QCOMPARE(copy(3).ticked, false);

        // Without a keeper the first copy is kept; without copies, nothing.
        row.keeper.reset();
        // With no keeper the first copy gets the plain "KEEP" badge and stays unticked even though
        // its tick is true; both tickable copies are ticked, so allTicked holds.
        const GroupDetailFace first = groupDetailFace(row, {true, true, true, true}, std::nullopt, home, us);
        QCOMPARE(first.copies.at(0).value<CopyFace>().badge, "KEEP");
        QCOMPARE(first.copies.at(0).value<CopyFace>().ticked, false);
        QCOMPARE(first.tickAllText, "2 of 2");
        QCOMPARE(first.allTicked, true);
        row.files.clear();
        // With no files listed, all 5 counted copies are unlisted, and no name, tick or folder
        // line can be derived.
        const GroupDetailFace empty = groupDetailFace(row, {}, std::nullopt, home, us);
        QCOMPARE(empty.keptName, "");
        QCOMPARE(empty.tickable.size(), 0);
        QVERIFY(empty.moreNote.startsWith("5 more copies are"));
        QCOMPARE(empty.folderLine, "");
    }

    // A group whose every copy but the kept one is protected frees nothing:
    // its detail says so, as its row says "none", not "Zero KB to reclaim"
    // in the colour of space won.
    void detailOfAWhollyProtectedGroup() {
        GroupRow row;
        row.hash = "h";
        row.count = 3;
        row.size = 1000;
        row.savings = 2000;
        row.files = {file(home + "/a/x"), file(home + "/b/x"), file(home + "/c/x")};
        row.keeper = home + "/a/x";
        row.locked = {false, true, true};
        row.targets = {false, false, false};
        // The savings of 2000 less two protected copies at 1000 each leaves nothing, so the line
        // reads "Nothing to reclaim", reclaims is false and no copy can be ticked.
        const GroupDetailFace d = groupDetailFace(row, {}, std::nullopt, home, us);
        QCOMPARE(d.reclaimLine, "Nothing to reclaim");
        QVERIFY(!d.reclaims);
        QVERIFY(d.tickable.isEmpty());
    }
};

// The helpers need no widgets, so the test main builds a non-GUI application.
QTEST_GUILESS_MAIN(DuplicateTextsTest)
#include "tst_duplicate_texts.moc"
