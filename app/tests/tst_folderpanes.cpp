// The detail panes of the duplicate folders screen: the copy lines of a set
// (keeper, blocked, protected, incomplete) and the sides of an overlapping
// pair (which relation offers a tick, a keeper already touched), then both
// pane models over the folder findings model fed by fake results.
#include "duplicatefixtures.h"
#include "folderfindingsmodel.h"
#include "overlapcardmodel.h"
#include "setdetailmodel.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTest>

using namespace kelvaro::app;
using namespace kelvaro::app::test;

namespace {

// Builds a set with index 3, parent "/s" and 100 bytes. A negative count makes the count equal the
// number of paths, so the set is complete; a larger count, such as 5 for two paths, makes it
// incomplete. locked.value(i) yields false past the end of the list, so an empty list protects no
// copy.
IdenticalSet setOf(const QStringList& paths, std::int64_t count = -1, const QList<bool>& locked = {}) {
    IdenticalSet s;
    s.index = 3;
    s.count = count < 0 ? paths.size() : count;
    s.commonParent = QStringLiteral("/s");
    s.bytes = 100;
    for (qsizetype i = 0; i < paths.size(); ++i) s.dirs.append({paths[i], locked.value(i), 0, 0});
    return s;
}

// Each ticked path gets the set's byte count and an identical-copy justification naming every
// member of the set, so the selection's rule can see all the other copies of that set.
FolderSelection ticked(const IdenticalSet& set, const QStringList& paths) {
    FolderSelection sel;
    QStringList members;
    for (const IdenticalDir& d : set.dirs) members << d.path;
    for (const QString& p : paths) sel.insert({p, set.bytes, FolderSelection::Justification::identical(members)});
    return sel;
}

// One letter per copy: K keeper, B blocked, S selected, L locked, . other;
// then whether it offers Keep (k) or not (-).
QString code(const QList<SetCopyLine>& lines) {
    QString out;
    for (const SetCopyLine& l : lines) {
        // The checks run from strongest to weakest, so each copy shows exactly one letter: a
        // keeper is never shown as blocked, and a blocked copy is never shown as selected or
        // locked.
        out += l.isKeeper ? u'K' : l.blocked ? u'B' : l.selected ? u'S' : l.dir.locked ? u'L' : u'.';
        out += l.offersKeep ? u'k' : u'-';
    }
    return out;
}

// A complete side whose four files are all shared; the tests vary only the path and the lock.
OverlapSide side(const QString& path, bool locked = false) {
    OverlapSide s;
    s.path = path;
    s.locked = locked;
    s.files = 4;
    s.sharedFiles = 4;
    s.complete = true;
    return s;
}

}  // namespace

class FolderPanesTest : public QObject {
    Q_OBJECT

private slots:
    // Traced example: in "all but one: keeper", ticking /s/a and /s/c leaves /s/b as the only
    // untouched copy, so it becomes the keeper and offers no Keep, giving "SkK-Sk". With a count
    // of 5 for two listed copies, no copy offers Keep at all.
    void copyLines_data() {
        QTest::addColumn<QStringList>("paths");
        QTest::addColumn<int>("count");
        QTest::addColumn<QList<bool>>("locked");
        QTest::addColumn<QStringList>("tick");
        QTest::addColumn<QString>("expected");
        const QStringList abc{"/s/a", "/s/b", "/s/c"};
        QTest::newRow("nothing ticked") << abc << -1 << QList<bool>() << QStringList() << ".k.k.k";
        QTest::newRow("all but one: keeper") << abc << -1 << QList<bool>() << QStringList{"/s/a", "/s/c"} << "SkK-Sk";
        QTest::newRow("one copy alone is the keeper")
            << QStringList{"/s/a"} << -1 << QList<bool>() << QStringList() << "K-";
        QTest::newRow("protected copy offers no Keep")
            << abc << -1 << QList<bool>{false, true, false} << QStringList() << ".kL-.k";
        QTest::newRow("incomplete: no Keep, nothing blocked")
            << QStringList{"/s/a", "/s/b"} << 5 << QList<bool>() << QStringList{"/s/a"} << "S-K-";
    }
    void copyLines() {
        QFETCH(QStringList, paths);
        QFETCH(int, count);
        QFETCH(QList<bool>, locked);
        QFETCH(QStringList, tick);
        QFETCH(QString, expected);
        const IdenticalSet set = setOf(paths, count, locked);
        // The home folder is passed to show where it goes; the letter codes do not depend on it.
        const QList<SetCopyLine> lines = setCopyLines(set, set.dirs, ticked(set, tick), QStringLiteral("/home/me"));
        QCOMPARE(code(lines), expected);
        // Every line, whatever its row, must be tappable exactly when it is not the keeper, not
        // protected and not blocked.
        for (const SetCopyLine& l : lines) QCOMPARE(l.tappable, !l.isKeeper && !l.dir.locked && !l.blocked);
    }

    void copyLines_blockedByAnotherSet() {
        // /s/b holds a folder ticked elsewhere, /s/c is ticked: /s/a has no
        // untouched copy left, /s/b still has /s/a.
        const IdenticalSet set = setOf({"/s/a", "/s/b", "/s/c"});
        FolderSelection sel = ticked(set, {"/s/c"});
        // This tick is inserted directly, inside /s/b, with its own set's members.
        sel.insert({"/s/b/sub", 10, FolderSelection::Justification::identical({"/s/b/sub", "/t/sub"})});
        // /s/a becomes blocked yet still offers Keep. /s/b stays a plain copy, because /s/a
        // remains an untouched copy for it.
        QCOMPARE(code(setCopyLines(set, set.dirs, sel, QString())), "Bk.kSk");
    }

    // Only same content offers a tick on both sides. A containment relation offers a tick only on
    // the contained side, a partial overlap offers none, and a protected A offers none even where
    // the relation would allow one.
    void sides_data() {
        QTest::addColumn<QString>("relation");
        QTest::addColumn<bool>("aLocked");
        QTest::addColumn<bool>("offersA");
        QTest::addColumn<bool>("offersB");
        QTest::newRow("same content") << "same_content" << false << true << true;
        QTest::newRow("a in b") << "a_in_b" << false << true << false;
        QTest::newRow("b in a") << "b_in_a" << false << false << true;
        QTest::newRow("partial") << "overlap" << false << false << false;
        QTest::newRow("locked side") << "a_in_b" << true << false << false;
    }
    void sides() {
        QFETCH(QString, relation);
        QFETCH(bool, aLocked);
        QFETCH(bool, offersA);
        QFETCH(bool, offersB);
        // The dereference expects every raw relation name in the rows to be recognised.
        const OverlapRow pair{*overlapRelationFromRaw(relation), side("/p/a", aLocked), side("/p/b")};
        // The second argument picks side A (true) or side B (false). The selection is empty, the
        // lists are folded and no home folder is given.
        QCOMPARE(overlapSideView(pair, true, {}, false, QString()).offersTick, offersA);
        QCOMPARE(overlapSideView(pair, false, {}, false, QString()).offersTick, offersB);
        QCOMPARE(overlapSideView(pair, true, {}, false, QString()).locked, aLocked);
    }

    // Once A is ticked, B's only keeper is touched, so B is marked keeperBlocked rather than
    // offering a tick.
    void sides_keeperBlocked() {
        const OverlapRow pair{OverlapRelation::sameContent, side("/p/a"), side("/p/b")};
        FolderSelection sel;
        sel.insert(overlapItem(pair, true));
        const OverlapSideView a = overlapSideView(pair, true, sel, false, QString());
        const OverlapSideView b = overlapSideView(pair, false, sel, false, QString());
        QVERIFY(a.selected && !a.keeperBlocked);
        QVERIFY(!b.selected && b.keeperBlocked);
        // Something ticked inside A touches it as well.
        FolderSelection inside;
        inside.insert({"/p/a/x", 1, FolderSelection::Justification::contained("/q")});
        QVERIFY(overlapSideView(pair, false, inside, false, QString()).keeperBlocked);
        // The item built for side B names side A as its keeper.
        QCOMPARE(overlapItem(pair, false).why.keeper, QStringLiteral("/p/a"));
    }

    // A lists eight paths but counts 12. Folded, it shows six entries, relative to A (so "f0"),
    // and the toggle offers the 8 - 6 = 2 hidden ones. Open, all eight show; /x/ab/g stays a full
    // path because it lies outside /x/a.
    void sides_onlyHere() {
        OverlapRow pair{OverlapRelation::overlap, side("/x/a"), side("/home/me/b")};
        pair.a.onlyCount = 12;
        for (int i = 0; i < 7; ++i) pair.a.only << QStringLiteral("/x/a/f%1").arg(i);
        pair.a.only << QStringLiteral("/x/ab/g");
        const OverlapSideView folded = overlapSideView(pair, true, {}, false, QString());
        QCOMPARE(folded.listed.size(), 6);
        QCOMPARE(folded.listed.front(), QStringLiteral("f0"));
        QCOMPARE(folded.toggleTitle, QStringLiteral("Show 2 More"));
        // Folded too, the card says how many of the 12 it cannot list.
        QCOMPARE(folded.notListed, QStringLiteral("4 more are not listed. Open Compare to see all of them."));
        const OverlapSideView open = overlapSideView(pair, true, {}, true, QString());
        QCOMPARE(open.listed.size(), 8);
        QCOMPARE(open.listed.back(), QStringLiteral("/x/ab/g"));
        QCOMPARE(open.toggleTitle, QStringLiteral("Show Fewer"));
        QCOMPARE(open.notListed, QStringLiteral("4 more are not listed. Open Compare to see all of them."));
        // With /home/me given as home, B's folder /home/me/b is located as "~". B has no paths of
        // its own, so its headline is empty.
        QCOMPARE(overlapSideView(pair, false, {}, false, QStringLiteral("/home/me")).location, QStringLiteral("~"));
        QCOMPARE(overlapSideView(pair, false, {}, false, QString()).onlyHeadline, QString());
    }

    void setDetailModel() {
        FakeResults fake;
        // The first set lists two copies in the page. The detail query answers three, the third of
        // which (/s/c) is protected, as the taps below show.
        fake.answers.insert(QStringLiteral("set_query"),
                            pageJson({setJson(0, {{"/s/a"}, {"/s/b"}}, 1000, 3), plainSet(1)}, 2));
        fake.answers.insert(QStringLiteral("overlap_query"), pageJson({}, 0));
        fake.answers.insert(QStringLiteral("identical_set_detail"), dirsJson({{"/s/a"}, {"/s/b"}, {"/s/c", true}}));
        // Results arrive through the event loop, so the QTRY checks below poll until the load
        // finishes.
        FolderFindingsModel findings(openFakeResults(fake), std::uint64_t(0));
        findings.reload(0, 0, false);
        QTRY_VERIFY(!findings.loading() && findings.sets()->rows().size() == 2);

        SetDetailModel detail;
        // The tester is attached before any data, so every later change to the copies model is
        // checked.
        QAbstractItemModelTester tester(detail.copies());
        detail.setSets(findings.sets());
        detail.setTicked(findings.ticked());
        // The open set's copies were loaded with the page.
        QTRY_VERIFY(detail.complete());
        QCOMPARE(detail.setIndex(), 0);
        QCOMPARE(detail.copies()->rowCount(), 3);
        QCOMPARE(detail.name(), QStringLiteral("a"));
        QCOMPARE(detail.loadingLine(), QString());

        // A tap ticks, a keeper cannot be ticked, a protected copy never changes.
        detail.tap(0);
        QVERIFY(findings.ticked()->selection().contains(QStringLiteral("/s/a")));
        QCOMPARE(detail.lines().at(1).isKeeper, false);  // two copies are still unticked
        detail.tap(2);
        QVERIFY(!findings.ticked()->selection().contains(QStringLiteral("/s/c")));
        detail.tap(0);
        QVERIFY(findings.ticked()->selection().isEmpty());

        // Keep ticks every other copy that is not protected.
        detail.keep(1);
        QTRY_VERIFY(findings.ticked()->selection().contains(QStringLiteral("/s/a")));
        QVERIFY(!findings.ticked()->selection().contains(QStringLiteral("/s/b")));
        QVERIFY(!findings.ticked()->selection().contains(QStringLiteral("/s/c")));

        // Opening another set shows it.
        QSignalSpy changed(&detail, &SetDetailModel::changed);
        // Opening the second set, which lists two copies, must emit changed at least once and
        // switch the detail over to it.
        findings.sets()->openAt(1);
        QVERIFY(changed.count() >= 1);
        QCOMPARE(detail.setIndex(), 1);
        QCOMPARE(detail.copies()->rowCount(), 2);
    }

    void overlapCardModel() {
        FakeResults fake;
        fake.answers.insert(QStringLiteral("set_query"), pageJson({}, 0));
        fake.answers.insert(QStringLiteral("overlap_query"),
                            pageJson({pairJson("/p/a", "/p/b"), pairJson("/q/a", "/q/b")}, 2));
        FolderFindingsModel findings(openFakeResults(fake), std::uint64_t(0));
        findings.reload(0, 0, false);
        QTRY_VERIFY(!findings.loading() && findings.pairs()->rows().size() == 2);
        OverlapCardModel card;
        // The card follows the first pair. Its headline and the refused tick on B show it is an
        // a_in_b pair.
        card.setPairs(findings.pairs());
        card.setTicked(findings.ticked());
        QVERIFY(card.hasPair());
        QCOMPARE(card.sideA().path, QStringLiteral("/p/a"));
        QCOMPARE(card.headline(), QStringLiteral("A HAS NOTHING UNIQUE"));
        // Ticking side A puts /p/a into the shared selection and shows it as selected on the card.
        card.tick(true);
        QVERIFY(findings.ticked()->selection().contains(QStringLiteral("/p/a")));
        QCOMPARE(card.sideA().selected, true);
        // B offers no tick in an a_in_b pair.
        card.tick(false);
        QVERIFY(!findings.ticked()->selection().contains(QStringLiteral("/p/b")));
        // Another pair folds its lists again.
        card.toggleExpanded(true);
        // Opening the second pair by its identity moves the card to /q/a.
        findings.pairs()->setOpenPair(findings.pairs()->rows().at(1).identity());
        QCOMPARE(card.sideA().path, QStringLiteral("/q/a"));
    }
};

// No GUI application is needed. The moc include is required because the test class is declared in
// this file.
QTEST_GUILESS_MAIN(FolderPanesTest)
#include "tst_folderpanes.moc"
