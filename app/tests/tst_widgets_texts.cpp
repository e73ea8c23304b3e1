// The shared widgets' texts and values: scan progress texts, path labels,
// tooltip texts, compare statuses, export formats, the logo polygon, surfaces
// and colours.
#include "appcolors.h"
#include "exportservice.h"
#include "filestatus.h"
#include "formatters.h"
#include "instrumentgrid.h"
#include "listfigures.h"
#include "logoshape.h"
#include "pathkey.h"
#include "pathlabels.h"
#include "pathdisplay.h"
#include "scanprogressmodel.h"
#include "suggestionkinds.h"
#include "surfacestyle.h"
#include "textfit.h"
#include "themestore.h"

#include <QSet>
#include <QSignalSpy>
#include <QTest>

#include <array>
#include <cmath>
#include <limits>

using namespace kelvaro::app;

// Registering the optional lets the data tables use it as a column type; an empty optional is the
// state before the first snapshot.
Q_DECLARE_METATYPE(std::optional<kelvaro::app::ScanProgress>)

namespace {

// Only phase and files found are set; every other field keeps its default, and the data rows start
// from this.
ScanProgress snapshot(ScanProgress::Phase phase, std::uint64_t found = 0) {
    ScanProgress p;
    p.phase = phase;
    p.filesFound = found;
    return p;
}

// CIE 1976 colour difference (D65), to judge two colours apart by eye.
double deltaE(const QColor& x, const QColor& y) {
    // Converts a colour to CIE Lab: the sRGB channels are linearised, turned into XYZ with the D65
    // white scaled to 1, then mapped through the cube-root curve.
    const auto lab = [](const QColor& c) {
        // Undoes the sRGB curve: linear below 0.04045, a 2.4 power above it.
        const auto linear = [](double v) { return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
        const double r = linear(c.redF()), g = linear(c.greenF()), b = linear(c.blueF());
        // X and Z are divided by the white point's X and Z so that white gives 1 on each axis; Y's
        // white is already 1.
        const double xs = (0.4124 * r + 0.3576 * g + 0.1805 * b) / 0.95047;
        const double ys = 0.2126 * r + 0.7152 * g + 0.0722 * b;
        const double zs = (0.0193 * r + 0.1192 * g + 0.9505 * b) / 1.08883;
        // The cube root, with a straight segment near zero so that black maps to 16/116 and L to
        // 0.
        const auto f = [](double t) { return t > 0.008856 ? std::cbrt(t) : 7.787 * t + 16.0 / 116.0; };
        return std::array<double, 3>{116 * f(ys) - 16, 500 * (f(xs) - f(ys)), 200 * (f(ys) - f(zs))};
    };
    const auto a = lab(x), b = lab(y);
    // The straight-line distance in Lab; black against white gives L 0 against 100 and a and b
    // near 0, so about 100.
    return std::hypot(a[0] - b[0], a[1] - b[1], a[2] - b[2]);
}

// Files found is fixed at 10, which is why every stall row expects "10 files found" and a counter
// value of "10".
ScanProgress stalled(ScanProgress::Phase phase, std::uint64_t ms, const QString& path, bool tail = false) {
    ScanProgress p = snapshot(phase, 10);
    p.stalledMs = ms;
    p.currentPath = path;
    p.pathIsTail = tail;
    return p;
}

}  // namespace

class WidgetsTextsTest : public QObject {
    Q_OBJECT

private slots:
    // A fixed US English default makes the grouped numbers, such as "12,345", the same on every
    // machine.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }

    // The phase is given as an int and cast to the enum, so 0 to 7 must follow the enum's order.
    void headlines_data() {
        QTest::addColumn<int>("phase");
        QTest::addColumn<QString>("headline");
        QTest::newRow("idle") << 0 << "Starting…";
        QTest::newRow("scanning") << 1 << "Finding files";
        QTest::newRow("sizeGrouping") << 2 << "Grouping by size";
        QTest::newRow("quickHashing") << 3 << "Comparing file beginnings";
        QTest::newRow("fullHashing") << 4 << "Comparing full contents";
        QTest::newRow("analyzing") << 5 << "Analysing folders";
        QTest::newRow("writing") << 6 << "Saving results";
        QTest::newRow("done") << 7 << "Done";
    }

    void headlines() {
        QFETCH(int, phase);
        QFETCH(QString, headline);
        // The "Scanning" title never shows here: once a snapshot exists, the headline comes from
        // its phase.
        const ScanProgressTexts t = scanProgressTexts(QStringLiteral("Scanning"), snapshot(ScanProgress::Phase(phase)),
                                                      false);
        QCOMPARE(t.headline, headline);
        // Cancelling replaces the headline in every phase.
        QCOMPARE(scanProgressTexts(QStringLiteral("Scanning"), snapshot(ScanProgress::Phase(phase)), true).headline,
                 QStringLiteral("Stopping…"));
    }

    void progressTexts_data() {
        QTest::addColumn<std::optional<ScanProgress>>("progress");
        QTest::addColumn<bool>("cancelling");
        QTest::addColumn<QString>("headline");
        QTest::addColumn<QString>("counters");
        QTest::addColumn<QString>("counterValue");
        QTest::addColumn<double>("fraction");  // -1: none
        QTest::addColumn<QString>("path");     // "-": none
        QTest::addColumn<QString>("note");     // "-": none
        QTest::addColumn<bool>("warning");

        // With no snapshot the headline is the title, the counters are empty, and the counter
        // value is "0".
        QTest::newRow("before the first snapshot") << std::optional<ScanProgress>() << false << "Looking for duplicates"
                                                   << ""
                                                   << "0" << -1.0 << "-"
                                                   << "-" << false;
        // Rows in the scanning phase expect stallIsWarning true even with no stall, while other
        // phases expect false, so the flag follows the phase.
        QTest::newRow("files found while scanning")
            << std::optional<ScanProgress>(snapshot(ScanProgress::Phase::scanning, 12345)) << false << "Finding files"
            << "12,345 files found"
            << "12,345" << -1.0 << "-"
            << "-" << true;
        // The fraction is done over total, 50 / 200 = 0.25, and the counters join the found and
        // compared parts with " · ".
        ScanProgress counts = snapshot(ScanProgress::Phase::fullHashing, 300);
        counts.total = 200;
        counts.done = 50;
        QTest::newRow("compared without bytes")
            << std::optional<ScanProgress>(counts) << false << "Comparing full contents"
            << "300 files found · 50 of 200 files compared"
            << "300" << 0.25 << "-"
            << "-" << false;
        // With no files found, the "files found" part is left out and the counter value stays "0";
        // bytes are shown in thousands, so 500,000 reads "500 KB" and 2,000,000 reads "2 MB".
        ScanProgress withBytes = snapshot(ScanProgress::Phase::quickHashing, 0);
        withBytes.bytesTotal = 2'000'000;
        withBytes.bytesDone = 500'000;
        withBytes.total = 4;
        withBytes.done = 1;
        QTest::newRow("bytes read") << std::optional<ScanProgress>(withBytes) << false << "Comparing file beginnings"
                                    << "500 KB of 2 MB read · 1 of 4 files compared"
                                    << "0" << 0.25 << "-"
                                    << "-" << false;
        // The unreadable count comes last, grouped as "1,234".
        ScanProgress unread = counts;
        unread.unreadable = 1234;
        QTest::newRow("entries that could not be read")
            << std::optional<ScanProgress>(unread) << false << "Comparing full contents"
            << "300 files found · 50 of 200 files compared · 1,234 could not be read"
            << "300" << 0.25 << "-"
            << "-" << false;
        // With nothing found yet, the unreadable count stands alone.
        ScanProgress unreadWhileFinding = snapshot(ScanProgress::Phase::scanning, 0);
        unreadWhileFinding.unreadable = 1;
        QTest::newRow("could not be read before a file is found")
            << std::optional<ScanProgress>(unreadWhileFinding) << false << "Finding files"
            << "1 could not be read"
            << "0" << -1.0 << "-"
            << "-" << true;
        // Nothing found, compared or unreadable gives empty counters.
        QTest::newRow("nothing found outside comparing")
            << std::optional<ScanProgress>(snapshot(ScanProgress::Phase::writing)) << false << "Saving results"
            << ""
            << "0" << -1.0 << "-"
            << "-" << false;
        // At 4999 ms the path shows but no note; from 5000 ms a note is added.
        QTest::newRow("stall of 4999 ms")
            << std::optional<ScanProgress>(stalled(ScanProgress::Phase::scanning, 4999, "/Volumes/NAS")) << false
            << "Finding files"
            << "10 files found"
            << "10" << -1.0 << "/Volumes/NAS"
            << "-" << true;
        // While scanning, the note says the scan is waiting to open the path; in the other phases
        // it reads "Still reading".
        QTest::newRow("stall of 5000 ms while opening")
            << std::optional<ScanProgress>(stalled(ScanProgress::Phase::scanning, 5000, "/Volumes/NAS")) << false
            << "Finding files"
            << "10 files found"
            << "10" << -1.0 << "/Volumes/NAS"
            << "Waiting 5 s to open /Volumes/NAS. If the system asks for permission to read it, answer the dialog, or "
               "click Cancel to stop the scan."
            << true;
        // Milliseconds round to the nearest second, with halves rounding up: 7499 gives 7 s and
        // 7500 gives 8 s.
        QTest::newRow("7499 ms rounds down")
            << std::optional<ScanProgress>(stalled(ScanProgress::Phase::writing, 7499, "/a")) << false
            << "Saving results"
            << "10 files found"
            << "10" << -1.0 << "/a"
            << "Still reading /a (7 s)" << false;
        QTest::newRow("7500 ms rounds up")
            << std::optional<ScanProgress>(stalled(ScanProgress::Phase::sizeGrouping, 7500, "/a")) << false
            << "Grouping by size"
            << "10 files found"
            << "10" << -1.0 << "/a"
            << "Still reading /a (8 s)" << false;
        // A tail path gets a leading ellipsis in both the path and the note.
        QTest::newRow("tail path") << std::optional<ScanProgress>(
                                          stalled(ScanProgress::Phase::analyzing, 12000, "deep/file.bin", true))
                                   << false << "Analysing folders"
                                   << "10 files found"
                                   << "10" << -1.0 << "…deep/file.bin"
                                   << "Still reading …deep/file.bin (12 s)" << false;
        // A key built from bytes that are not UTF-8 shows the byte as a hex escape, both in the
        // path and in the note.
        QTest::newRow("a name that is not UTF-8")
            << std::optional<ScanProgress>(
                   stalled(ScanProgress::Phase::fullHashing, 12000, pathKey(QByteArray("/d/x\xff.bin"))))
            << false << "Comparing full contents"
            << "10 files found"
            << "10" << -1.0 << "/d/x\\xFF.bin"
            << "Still reading /d/x\\xFF.bin (12 s)" << false;
        // Cancelling drops the path and the note but keeps the counters.
        QTest::newRow("cancelling hides path and note")
            << std::optional<ScanProgress>(stalled(ScanProgress::Phase::scanning, 9000, "/a")) << true << "Stopping…"
            << "10 files found"
            << "10" << -1.0 << "-"
            << "-" << true;
        QTest::newRow("cancelling before a snapshot") << std::optional<ScanProgress>() << true << "Stopping…"
                                                      << ""
                                                      << "0" << -1.0 << "-"
                                                      << "-" << false;
    }

    void progressTexts() {
        QFETCH(std::optional<ScanProgress>, progress);
        QFETCH(bool, cancelling);
        QFETCH(QString, headline);
        QFETCH(QString, counters);
        QFETCH(QString, counterValue);
        QFETCH(double, fraction);
        QFETCH(QString, path);
        QFETCH(QString, note);
        QFETCH(bool, warning);
        // The title passed here is also the headline expected by the rows that have no snapshot.
        const ScanProgressTexts t = scanProgressTexts(QStringLiteral("Looking for duplicates"), progress, cancelling);
        QCOMPARE(t.headline, headline);
        QCOMPARE(t.counters, counters);
        QCOMPARE(t.counterValue, counterValue);
        QCOMPARE(t.fraction.value_or(-1.0), fraction);
        QCOMPARE(t.path.value_or(QStringLiteral("-")), path);
        QCOMPARE(t.stallNote.value_or(QStringLiteral("-")), note);
        QCOMPARE(t.stallIsWarning, warning);
        // The label is always the headline plus ". " plus the counters, even when the counters are
        // empty.
        QCOMPARE(t.accessibleLabel, headline + QStringLiteral(". ") + counters);
        QCOMPARE(t.cancelTitle, cancelling ? QStringLiteral("Stopping…") : QStringLiteral("Cancel"));
    }

    void progressModelFollowsItsInputs() {
        ScanProgressModel model;
        // Counts every change notification across the steps below.
        QSignalSpy spy(&model, &ScanProgressModel::changed);
        // With no progress set, the title becomes the headline.
        model.setTitle(QStringLiteral("Comparing folders"));
        QCOMPARE(model.headline(), QStringLiteral("Comparing folders"));
        ScanProgress p;
        p.phase = ScanProgress::Phase::fullHashing;
        p.total = 8;
        p.done = 2;
        model.setProgress(p);
        QVERIFY(model.hasFraction());
        // 2 of 8 files done gives 0.25.
        QCOMPARE(model.fraction(), 0.25);
        model.setProgress(p);
        const int afterSame = int(spy.count());
        // Two notifications, one for the title and one for the first progress; setting the same
        // progress again sent none.
        QCOMPARE(afterSame, 2);
        model.setCancelling(true);
        QCOMPARE(model.cancelTitle(), QStringLiteral("Stopping…"));
        model.setProgress(std::nullopt);
        QVERIFY(!model.hasProgress());
        // Cancelling is still set, so after the progress is cleared the headline reads "Stopping…"
        // and not the title.
        QCOMPARE(model.headline(), QStringLiteral("Stopping…"));
    }

    // Counts the screens show are the kit's grouped counts, in the
    // locale's grouping.
    void groupedCounts_data() {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<qint64>("count");
        QTest::addColumn<QString>("text");
        const QLocale us(QLocale::English, QLocale::UnitedStates);
        const QLocale de(QLocale::German, QLocale::Germany);
        QTest::newRow("US million") << us << qint64(1234567) << "1,234,567";
        QTest::newRow("German million") << de << qint64(1234567) << "1.234.567";
        QTest::newRow("999") << us << qint64(999) << "999";
        QTest::newRow("0") << de << qint64(0) << "0";
        // A negative count gets its minus sign and is still grouped.
        QTest::newRow("negative") << us << qint64(-1234) << "-1,234";
    }

    void groupedCounts() {
        QFETCH(QLocale, locale);
        QFETCH(qint64, count);
        QFETCH(QString, text);
        QCOMPARE(orvia::groupedCount(count, locale), text);
    }

    // --- paged lists and review sheets ---------------------------------

    // The rows a page holds, as the duplicate files' and folders' tables
    // show them.
    void pageRanges_data() {
        // Pages count from zero: the first row is page × pageSize + 1 and the last is the first
        // plus rows − 1, so page 12 of size 100 with 34 rows reads 1,201 to 1,234.
        QTest::addColumn<qint64>("page");
        QTest::addColumn<qint64>("pageSize");
        QTest::addColumn<qint64>("rows");
        QTest::addColumn<qint64>("total");
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("text");
        const QLocale us(QLocale::English, QLocale::UnitedStates);
        const QLocale de(QLocale::German, QLocale::Germany);
        QTest::newRow("nothing") << qint64(0) << qint64(100) << qint64(0) << qint64(0) << us << "none";
        // A total of zero or below reads "none".
        QTest::newRow("a count below zero") << qint64(0) << qint64(100) << qint64(0) << qint64(-1) << us << "none";
        QTest::newRow("one row") << qint64(0) << qint64(100) << qint64(1) << qint64(1) << us << "1–1 of 1";
        QTest::newRow("first page") << qint64(0) << qint64(100) << qint64(100) << qint64(1234) << us
                                    << "1–100 of 1,234";
        QTest::newRow("second page") << qint64(1) << qint64(100) << qint64(100) << qint64(1234) << us
                                     << "101–200 of 1,234";
        QTest::newRow("last, short page")
            << qint64(12) << qint64(100) << qint64(34) << qint64(1234) << us << "1,201–1,234 of 1,234";
        QTest::newRow("another page size")
            << qint64(2) << qint64(50) << qint64(50) << qint64(400) << us << "101–150 of 400";
        QTest::newRow("German grouping") << qint64(10) << qint64(100) << qint64(100) << qint64(12345) << de
                                         << "1.001–1.100 of 12.345";
    }
    void pageRanges() {
        QFETCH(qint64, page);
        QFETCH(qint64, pageSize);
        QFETCH(qint64, rows);
        QFETCH(qint64, total);
        QFETCH(QLocale, locale);
        // QTEST compares the result with the row's "text" column.
        QTEST(pageRangeText(page, pageSize, rows, total, locale), "text");
    }

    // A location's bar: its share of the largest, never thinner than 2
    // while there is a largest, also in a track that has no width yet.
    void locationBars_data() {
        // The width is available × bytes / largest, with a floor of 2 while largest is above zero,
        // so 400 × 250 / 500 = 200 and 400 × 1 / 1000 = 0.4 becomes 2.
        QTest::addColumn<double>("available");
        QTest::addColumn<double>("bytes");
        QTest::addColumn<double>("largest");
        QTest::addColumn<double>("width");
        QTest::newRow("the largest spans") << 400.0 << 500.0 << 500.0 << 400.0;
        QTest::newRow("half") << 400.0 << 250.0 << 500.0 << 200.0;
        QTest::newRow("a sliver keeps 2") << 400.0 << 1.0 << 1000.0 << 2.0;
        QTest::newRow("empty location keeps 2") << 400.0 << 0.0 << 1000.0 << 2.0;
        // With no largest the bar is 0 wide, even with a track.
        QTest::newRow("no largest") << 400.0 << 0.0 << 0.0 << 0.0;
        QTest::newRow("no width yet") << 0.0 << 500.0 << 500.0 << 2.0;
        QTest::newRow("a width below zero") << -10.0 << 500.0 << 500.0 << 2.0;
        QTest::newRow("no width, no largest") << 0.0 << 0.0 << 0.0 << 0.0;
        // A NaN track width is treated like no width yet and keeps the floor of 2.
        QTest::newRow("unknown width") << std::nan("") << 500.0 << 500.0 << 2.0;
    }
    void locationBars() {
        QFETCH(double, available);
        QFETCH(double, bytes);
        QFETCH(double, largest);
        QTEST(ListFigures::locationBarWidth(available, bytes, largest), "width");
    }

    // --- suggestion kinds ------------------------------------------------

    // Each kind reads as itself on both screens that list the kinds: its
    // own title, symbol and colour.
    void suggestionKindsStayApart() {
        // The four kinds tested; each title and symbol must be non-empty.
        const std::array keys{SpaceSuggestKey::buildOutput, SpaceSuggestKey::caches, SpaceSuggestKey::partialDownloads,
                              SpaceSuggestKey::staleLargeFiles};
        QSet<QString> titles, symbols;
        QList<QColor> tints;
        for (const SpaceSuggestKey key : keys) {
            const SuggestionKindLook look = suggestionKindLook(key);
            QVERIFY(!look.title.isEmpty());
            QVERIFY(!look.symbol.isEmpty());
            // Each tint is compared only with the tints already seen, so every pair is checked
            // once and must differ by more than 10.
            for (const QColor& other : tints) QVERIFY2(deltaE(look.tint, other) > 10, qPrintable(look.title));
            titles << look.title;
            symbols << look.symbol;
            tints << look.tint;
        }
        // The sets drop repeats, so a size equal to the number of kinds means every title and
        // every symbol is different.
        QCOMPARE(titles.size(), qsizetype(keys.size()));
        QCOMPARE(symbols.size(), qsizetype(keys.size()));
        QCOMPARE(suggestionKindLook(SpaceSuggestKey::buildOutput).title, QStringLiteral("Build output"));
    }

    // --- path labels ---------------------------------------------------

    // A name laid out at its natural width rounded down is cut in the
    // middle; it gets the next whole pixel instead.
    void wholeTextWidths_data() {
        // The next whole pixel up is taken, but a tiny excess over a whole number counts as noise:
        // 42.0000001 gives 42 while 50.484375 gives 51.
        QTest::addColumn<double>("natural");
        QTest::addColumn<double>("whole");
        QTest::newRow("git-man") << 50.484375 << 51.0;
        QTest::newRow("xvfb") << 28.1875 << 29.0;
        QTest::newRow("a quarter over") << 109.25 << 110.0;
        QTest::newRow("already whole") << 42.0 << 42.0;
        QTest::newRow("rounding noise") << 42.0000001 << 42.0;
        QTest::newRow("just under") << 41.999 << 42.0;
        QTest::newRow("empty text") << 0.0 << 0.0;
        // Negative, NaN and infinite widths all give 0.
        QTest::newRow("negative") << -3.5 << 0.0;
        QTest::newRow("unknown") << std::nan("") << 0.0;
        QTest::newRow("endless") << std::numeric_limits<double>::infinity() << 0.0;
    }
    void wholeTextWidths() {
        QFETCH(double, natural);
        QTEST(wholeTextWidth(natural), "whole");
    }

    void pathLabels_data() {
        QTest::addColumn<QStringList>("paths");
        QTest::addColumn<QString>("base");
        QTest::addColumn<QStringList>("labels");
        QTest::newRow("the base itself") << QStringList{"/Users/me/Photos"} << "/Users/me/Photos"
                                         << QStringList{"(this folder)"};
        // A single path shows its first component below the base and then an ellipsis.
        QTest::newRow("one path, one component")
            << QStringList{"/Users/me/Photos/2020/Trip"} << "/Users/me/Photos" << QStringList{"2020/…"};
        QTest::newRow("two years") << QStringList{"/Users/me/Photos/2020/Trip", "/Users/me/Photos/2021/Trip"}
                                   << "/Users/me/Photos" << QStringList{"2020/…", "2021/…"};
        // A and x are shared, and the third component decides, so the skipped x becomes "…"
        // between A and the deciding part.
        QTest::newRow("deciding third component")
            << QStringList{"/b/A/x/y/z", "/b/A/x/q/z"} << "/b" << QStringList{"A/…/y/…", "A/…/q/…"};
        // Identical paths cannot be told apart, so both show in full.
        QTest::newRow("identical paths") << QStringList{"/b/a/b", "/b/a/b"} << "/b" << QStringList{"a/b", "a/b"};
        QTest::newRow("empty base") << QStringList{"/a/b", "/a/b/c"} << "" << QStringList{"a/b", "a/…/c"};
        // A path under the home folder starts with "~"; a sibling folder whose name only begins
        // with the home folder's name is not treated as home.
        QTest::newRow("home folder") << QStringList{"/Users/me/Downloads/x", "/Users/meta/x"} << "/elsewhere"
                                     << QStringList{"~/…", "Users/…"};
        // Elided labels that would read the same show their leading
        // components in full.
        QTest::newRow("equal elided labels")
            << QStringList{"/r/Backup/2020/Photos/x", "/r/Backup/2021/Photos/x", "/r/Backup/2021/Docs/x",
                           "/r/Backup/2020/Docs/x"}
            << "/r"
            << QStringList{"Backup/2020/Photos/…", "Backup/2021/Photos/…", "Backup/2021/Docs/…", "Backup/2020/Docs/…"};
        // Each byte that is not UTF-8 shows as its own escape, so the two labels stay different.
        QTest::newRow("look-alike folders")
            << QStringList{pathKey(QByteArray("/b/d\xff/x")), pathKey(QByteArray("/b/d\xfe/x"))} << "/b"
            << QStringList{"d\\xFF/…", "d\\xFE/…"};
        // When every elided label already differs, none is expanded.
        QTest::newRow("elided labels that differ stay elided")
            << QStringList{"/r/Backup/2020/Photos/x", "/r/Backup/2021/Photos/x", "/r/Backup/2020/Docs/x"} << "/r"
            << QStringList{"Backup/…/Photos/…", "Backup/2021/…", "Backup/…/Docs/…"};
    }

    void pathLabels() {
        QFETCH(QStringList, paths);
        QFETCH(QString, base);
        QFETCH(QStringList, labels);
        // The home folder is passed in, so the rows do not depend on the machine's own home.
        QCOMPARE(distinctPathLabels(paths, base, QStringLiteral("/Users/me")), labels);
    }

    void displayComponents_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("base");
        QTest::addColumn<QStringList>("components");
        QTest::newRow("below base") << "/b/x/y"
                                    << "/b" << QStringList{"x", "y"};
        // The base is removed only where it ends at a separator, so "/bx" keeps its first
        // component.
        QTest::newRow("base prefix only") << "/bx/y"
                                          << "/b" << QStringList{"bx", "y"};
        QTest::newRow("absolute elsewhere") << "/Volumes/Data/a"
                                            << "/b" << QStringList{"Volumes", "Data", "a"};
        // The home folder itself shows as a lone "~".
        QTest::newRow("home") << "/Users/me"
                              << "" << QStringList{"~"};
        QTest::newRow("inside home") << "/Users/me/Downloads/x"
                                     << "" << QStringList{"~", "Downloads", "x"};
        QTest::newRow("not home") << "/Users/meta/x"
                                  << "" << QStringList{"Users", "meta", "x"};
    }

    void displayComponents() {
        QFETCH(QString, path);
        QFETCH(QString, base);
        QFETCH(QStringList, components);
        QCOMPARE(displayPathComponents(path, base, QStringLiteral("/Users/me")), components);
    }

    // A tooltip reads text that looks like markup as markup: such a text is
    // escaped so that it shows as it is, line breaks and runs of spaces
    // kept; any other text is left alone.
    void toolTipTexts_data() {
        QTest::addColumn<QString>("plain");
        QTest::addColumn<QString>("tip");
        // A bare ampersand does not count as markup.
        QTest::newRow("plain") << "/srv/a & b.txt"
                               << "/srv/a & b.txt";
        QTest::newRow("a tag in a name") << "/srv/<b>tag&amp;.html"
                                         << "<div style=\"white-space:pre-wrap\">/srv/&lt;b&gt;tag&amp;amp;.html</div>";
        QTest::newRow("two lines, two spaces") << "<i>a  b\nnote"
                                               << "<div style=\"white-space:pre-wrap\">&lt;i&gt;a  b<br>note</div>";
        // A typed entity counts as markup, so its ampersand is escaped.
        QTest::newRow("an escape typed in") << "a&lt;b"
                                            << "<div style=\"white-space:pre-wrap\">a&amp;lt;b</div>";
        // Only the first line is looked at: a tag on a later line leaves the text as it is.
        QTest::newRow("a tag on a later line only") << "name\n<b>x"
                                                    << "name\n<b>x";
    }
    void toolTipTexts() {
        QFETCH(QString, plain);
        QFETCH(QString, tip);
        QCOMPARE(toolTipText(plain), tip);
    }

    void pathToolTips() {
        QCOMPARE(pathToolTip(QStringLiteral("/srv/x.bin")), QStringLiteral("/srv/x.bin"));
        const QString held = pathKey(QByteArray("/srv/x\xff.bin"));
        // A key that holds bytes that are not UTF-8 shows escaped after the prefix, followed by a
        // line break and the note from shownPathNote.
        QCOMPARE(pathToolTip(held, QStringLiteral("Show only ")),
                 QStringLiteral("Show only /srv/x\\xFF.bin\n") + shownPathNote(held));
        // Keys that differ by one byte give different tooltips.
        QVERIFY(pathToolTip(held) != pathToolTip(pathKey(QByteArray("/srv/x\xfe.bin"))));
    }

    // --- statuses, formats, surfaces ------------------------------------

    void rawValues() {
        QCOMPARE(fileStatusFromRaw(QStringLiteral("only_a")), std::optional(FileStatus::onlyA));
        // Raw status names use underscores; the camel-case spelling is rejected.
        QCOMPARE(fileStatusFromRaw(QStringLiteral("onlyA")), std::nullopt);
        // Every status survives the trip to its raw name and back.
        for (const FileStatus s : kAllFileStatuses) QCOMPARE(fileStatusFromRaw(fileStatusRaw(s)), std::optional(s));
        QCOMPARE(ExportService::formatFromName(QStringLiteral("csv")), std::optional(ExportFormat::csv));
        // Format names are case-sensitive.
        QCOMPARE(ExportService::formatFromName(QStringLiteral("CSV")), std::nullopt);
        QCOMPARE(ExportService::commandTitle(ExportFormat::html), QStringLiteral("Export HTML…"));
        QCOMPARE(ExportService::suggestedFileName(ExportFormat::json), QStringLiteral("duplicates.json"));
        QCOMPARE(ExportFormats::all().size(), 3);
        QCOMPARE(surfaceStyleFromRaw(3), std::nullopt);
        QCOMPARE(surfaceStyleFromRaw(-1), std::nullopt);
        // Stored values are read more loosely than raw ones: 3 is rejected as a raw value but is
        // read from the store as glass.
        QCOMPARE(surfaceStyleForStored(3), SurfaceStyle::glass);
        QCOMPARE(surfaceStyleForStored(2), SurfaceStyle::instrument);
        QCOMPARE(surfaceStyleTitle(SurfaceStyle::instrument), QStringLiteral("Instrument"));
    }

    void colours() {
        const QColor accent(0x22, 0xd3, 0xa7);
        QCOMPARE(fileStatusColor(FileStatus::identical, accent), accent);
        QCOMPARE(fileStatusColor(FileStatus::modified, accent), AppColors::statusAmber());
        QCOMPARE(fileStatusColor(FileStatus::onlyA, accent), AppColors::statusRed());
        QCOMPARE(fileStatusColor(FileStatus::onlyB, accent), AppColors::statusSky());
        // Alpha is compared within a tolerance, since QColor stores each channel as an integer.
        QVERIFY(qAbs(AppColors::statusSkyFill().alphaF() - 0.12f) < 0.001f);
        QCOMPARE(AppColors::dangerRed().name(), QStringLiteral("#e84e4e"));
        QCOMPARE(AppColors::successGreen().name(), QStringLiteral("#5ebe82"));
        QCOMPARE(AppColors::warningAmber().name(), QStringLiteral("#e6aa3c"));
        QCOMPARE(AppColors::onAccentInk(true), QColor::fromRgbF(0, 0, 0, 0.85f));
        QCOMPARE(AppColors::onAccentInk(false), QColor(Qt::white));
        QCOMPARE(AppColors::subtleFill(false), QColor::fromRgbF(0, 0, 0, 0.06f));
        QCOMPARE(AppColors::hairline(true), QColor::fromRgbF(1, 1, 1, 0.08f));
        QCOMPARE(AppColors::faintFill(true), QColor::fromRgbF(1, 1, 1, 0.04f));
        QCOMPARE(spaceTypeColor(QStringLiteral("code")), std::optional(QColor(77, 230, 89)));
        QCOMPARE(spaceTypeColor(QStringLiteral("other")), std::optional(QColor(176, 138, 90)));
        // Space type names are case-sensitive.
        QCOMPARE(spaceTypeColor(QStringLiteral("Code")), std::nullopt);
    }

    // Whatever the accent, identical files (and the status line's finished
    // compare) never take the colour of modified, only in A or only in B:
    // rose gives way to green beside red, amber beside amber, blue beside
    // sky; the other accents stay themselves.
    void statusColoursStayApart_data() {
        QTest::addColumn<QColor>("accent");
        QTest::addColumn<bool>("known");
        QTest::addColumn<bool>("keeps");
        // These three accents must give way for identical files; every other known accent is kept.
        const QList<AccentTheme> yielding{AccentTheme::blue, AccentTheme::amber, AccentTheme::rose};
        for (const AccentTheme theme : kAllAccentThemes)
            for (const bool dark : {false, true})
                QTest::addRow("%s %s", qPrintable(accentThemeRaw(theme)), dark ? "dark" : "light")
                    << accentThemeColor(theme, dark) << (theme != AccentTheme::system) << !yielding.contains(theme);
    }

    void statusColoursStayApart() {
        QFETCH(QColor, accent);
        QFETCH(bool, known);
        QFETCH(bool, keeps);
        const QColor identical = fileStatusColor(FileStatus::identical, accent);
        if (known) QCOMPARE(identical == accent, keeps);
        if (!keeps) QCOMPARE(identical, AppColors::successGreen());
        // The status accent, and the colour looked up by the raw name, must equal the colour for
        // identical files.
        QCOMPARE(AppColors::statusAccent(accent), identical);
        QCOMPARE(AppColors::fileStatus(QStringLiteral("identical"), accent), identical);
        QCOMPARE(AppColors::fileStatus(QStringLiteral("only_a"), accent), AppColors::statusRed());
        // An unknown raw name gives transparent.
        QCOMPARE(AppColors::fileStatus(QStringLiteral("onlyA"), accent), QColor(Qt::transparent));
        for (const FileStatus a : kAllFileStatuses)
            for (const FileStatus b : kAllFileStatuses)
                if (a < b) {
                    const double d = deltaE(fileStatusColor(a, accent), fileStatusColor(b, accent));
                    QVERIFY2(d >= 40, qPrintable(fileStatusRaw(a) + QStringLiteral(" and ") + fileStatusRaw(b) +
                                                 QStringLiteral(" differ by ") + QString::number(d)));
                }
    }

    // A colourless accent has no hue to clash with.
    void greyAccentStays() {
        // Black, white and mid grey all come back unchanged.
        for (const QColor grey : {QColor(128, 128, 128), QColor(Qt::black), QColor(Qt::white)})
            QCOMPARE(statusAccent(grey), grey);
    }

    void gridStops_data() {
        QTest::addColumn<double>("extent");
        QTest::addColumn<QList<double>>("stops");
        // Stops are the multiples of 28 below the extent: 100 gives 0, 28, 56 and 84.
        QTest::newRow("100 wide") << 100.0 << QList<double>{0, 28, 56, 84};
        QTest::newRow("60 high") << 60.0 << QList<double>{0, 28, 56};
        QTest::newRow("28 wide") << 28.0 << QList<double>{0};
        // An extent that is an exact multiple does not get a stop at its far edge.
        QTest::newRow("56 exactly") << 56.0 << QList<double>{0, 28};
        // A zero extent has no stops, not even 0.
        QTest::newRow("zero") << 0.0 << QList<double>{};
    }

    void gridStops() {
        QFETCH(double, extent);
        QFETCH(QList<double>, stops);
        QCOMPARE(instrumentGridStops(extent), stops);
    }

    void logoPolygonScalesAboutTheCentre() {
        QCOMPARE(logoVertices().size(), 10);
        const QList<QPointF> wide = logoPolygon(QRectF(0, 0, 200, 100));
        // The shorter side, 100, sets the scale.
        const double s = 100 * 0.8 / 480;  // 1/6
        for (qsizetype i = 0; i < wide.size(); ++i) {
            // Each vertex is scaled about 512 and moved to the centre of the box, here 100 by 50.
            QCOMPARE(wide[i].x(), 100 + s * (logoVertices()[i].x() - 512));
            QCOMPARE(wide[i].y(), 50 + s * (logoVertices()[i].y() - 512));
        }
        // The K spans at most 0.4 of the side each way, so the back copy of
        // the mark, moved a tenth of the side up and right, stays inside.
        for (const QPointF& p : logoPolygon(QRectF(0, 0, 22, 22))) {
            // Each point must lie within 0.4 × 22 = 8.8 of the centre, allowing 1e-9 for rounding.
            QVERIFY(qAbs(p.x() - 11) <= 0.4 * 22 + 1e-9);
            QVERIFY(qAbs(p.y() - 11) <= 0.4 * 22 + 1e-9);
        }
        // LogoShape::points for the same 22 by 22 box gives one point more than the ten vertices.
        QCOMPARE(LogoShape::points(22, 22).size(), 11);
    }
};

// The GUI-less main creates a QCoreApplication, since nothing in this test opens a window.
QTEST_GUILESS_MAIN(WidgetsTextsTest)
#include "tst_widgets_texts.moc"
