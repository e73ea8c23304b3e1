// The folder selection rule: ticks accepted and refused in order, the texts
// of the refusals, containment by UTF-8 bytes, the outermost folders and
// their total.
#include "folderpaths.h"
#include "folderselection.h"
#include "pathkey.h"

#include <QTest>

using namespace kelvaro::app;

namespace {

using Item = FolderSelection::Item;
using Why = FolderSelection::Justification;

// "I|/path|/m1,/m2" ticks an identical copy; "C|/path|/keeper" a folder
// held by the keeper; "-|/path" unticks; "+I|..." / "+C|..." insert without
// the check. Sizes are 10 bytes.
Item parseItem(const QString& kind, const QString& path, const QString& rest) {
    // Kind "C" makes a contained item whose keeper is the rest of the step. Any other kind,
    // including "I", makes an identical item with the rest split on commas into its members.
    if (kind == QLatin1String("C")) return {path, 10, Why::contained(rest)};
    return {path, 10, Why::identical(rest.split(u','))};
}

// These refusal texts are compared word for word; each row fills in the placeholders.
const QString kEvery = QStringLiteral(
    "Every other copy of “%1” is selected too, or has something selected inside "
    "it. Keep at least one copy completely untouched.");
const QString kOnly = QStringLiteral(
    "“%1” is only safe to delete while “%2” stays untouched, but that folder (or "
    "something inside it) is selected as well.");

// Both strings show the same name but use different code points (a precomposed é versus e plus a
// combining accent). Their UTF-8 bytes therefore differ, and the rule treats them as two folders.
const QString kNfc = QStringLiteral("/caf\u00e9");
const QString kNfd = QStringLiteral("/cafe\u0301");

}  // namespace

class FolderSelectionTest : public QObject {
    Q_OBJECT

private slots:
    // Rows cover comparison piece by piece on bytes. A trailing slash is ignored, "/ab" is not
    // inside "/a", case and normalisation are not folded, "." is not resolved, and an empty path
    // is not inside the root.
    void sameOrInside_data() {
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<bool>("inside");
        QTest::newRow("child") << "/a/b"
                               << "/a" << true;
        QTest::newRow("trailing slash") << "/a/b/"
                                        << "/a/b" << true;
        QTest::newRow("in root") << "/a"
                                 << "/" << true;
        QTest::newRow("root in root") << "/"
                                      << "/" << true;
        QTest::newRow("name prefix") << "/ab"
                                     << "/a" << false;
        QTest::newRow("parent") << "/a"
                                << "/a/b" << false;
        QTest::newRow("empty in root") << ""
                                       << "/" << false;
        QTest::newRow("case differs") << "/A"
                                      << "/a" << false;
        QTest::newRow("one slash dropped") << "/a//"
                                           << "/a" << true;
        QTest::newRow("normalisation differs") << kNfc << kNfd << false;
        QTest::newRow("inside nfd") << kNfd + "/x" << kNfd << true;
        QTest::newRow("dot not resolved") << "/a/./b"
                                          << "/a/b" << false;
    }
    void sameOrInside() {
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(bool, inside);
        // Answers whether a is the same folder as b or lies inside it, comparing their bytes.
        QCOMPARE(paths::isSameOrInside(pathBytes(a), pathBytes(b)), inside);
    }

    void precedes() {
        // Piece by piece: the folder's contents come before a sibling whose
        // name continues with a space; bytes compare unsigned (é > z).
        // "." and "-" are bytes below "/", yet a folder's contents still come
        // first; so do the root's, and "//" pieces are empty ones.
        QStringList paths = {"/a b", "/a/b", "/a", "/a\u00e9", "/az", "/a.b", "/a-b/c", "/a/b/c", "/", "//x"};
        // pathPrecedes acts as a strict order. For example, "/a/b/c" sorts before "/a b" because
        // the second piece "b" is compared against "a b" only after "/a"'s own contents are
        // exhausted.
        std::sort(paths.begin(), paths.end(),
                  [](const QString& x, const QString& y) { return paths::pathPrecedes(pathBytes(x), pathBytes(y)); });
        QCOMPARE(paths, QStringList({"/", "//x", "/a", "/a/b", "/a/b/c", "/a b", "/a-b/c", "/a.b", "/az", "/a\u00e9"}));
        // Neither a path nor its trailing-slash form precedes the plain path, so equal folders are
        // not ordered.
        QVERIFY(!paths::pathPrecedes("/a", "/a"));
        QVERIFY(!paths::pathPrecedes("/a/", "/a"));
    }

    // Steps use the format read by parseItem; order is the expected order of the selection after
    // all the steps.
    void rule_data() {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QStringList>("order");
        QTest::addColumn<QString>("refusal");  // of the last step; empty when accepted

        QTest::newRow("two of three copies") << QStringList{"I|/s/A|/s/A,/s/B,/s/C", "I|/s/B|/s/A,/s/B,/s/C"}
                                             << QStringList{"/s/A", "/s/B"} << QString();
        // Ticking /s/C would leave no untouched copy, and the refusal names /s/A, the first copy
        // ticked.
        QTest::newRow("third copy names the first ticked")
            << QStringList{"I|/s/A|/s/A,/s/B,/s/C", "I|/s/B|/s/A,/s/B,/s/C", "I|/s/C|/s/A,/s/B,/s/C"}
            << QStringList{"/s/A", "/s/B"} << kEvery.arg("/s/A");
        QTest::newRow("untick is never refused")
            << QStringList{"+I|/s/A|/s/A,/s/B", "+I|/s/B|/s/A,/s/B", "-|/s/A"} << QStringList{"/s/B"} << QString();
        QTest::newRow("only other copy inside a ticked folder")
            << QStringList{"C|/x|/k", "I|/y/a|/x/a,/y/a"} << QStringList{"/x"} << kEvery.arg("/y/a");
        QTest::newRow("other copy holds a ticked folder")
            << QStringList{"C|/q/sub|/k2", "I|/p|/p,/q"} << QStringList{"/q/sub"} << kEvery.arg("/p");
        QTest::newRow("keeper untouched") << QStringList{"C|/c|/k"} << QStringList{"/c"} << QString();
        QTest::newRow("keeper has a tick inside")
            << QStringList{"C|/k/old|/z", "C|/c|/k"} << QStringList{"/k/old"} << kOnly.arg("/c", "/k");
        QTest::newRow("keeper inside a ticked folder")
            << QStringList{"C|/top|/z", "C|/c|/top/k"} << QStringList{"/top"} << kOnly.arg("/c", "/top/k");
        // The first refusal along the order is the one given.
        QTest::newRow("ticked root touches everything")
            << QStringList{"+C|/|/z", "C|/c|/k"} << QStringList{"/"} << kOnly.arg("/", "/z");
        // A set whose only member is the folder itself has no other copy to keep, so the tick is
        // refused.
        QTest::newRow("a copy alone in its set")
            << QStringList{"I|/solo|/solo"} << QStringList{} << kEvery.arg("/solo");
        QTest::newRow("normalisation makes two folders")
            << QStringList{"I|" + kNfc + "|" + kNfc + "," + kNfd} << QStringList{kNfc} << QString();
        QTest::newRow("trailing slash is the same folder")
            << QStringList{"C|/a/|/z", "I|/b|/a,/b"} << QStringList{"/a/"} << kEvery.arg("/b");
        QTest::newRow("sibling with a longer name is untouched")
            << QStringList{"C|/a b|/z", "I|/x|/a,/x"} << QStringList{"/a b", "/x"} << QString();
    }
    // Each step either unticks an existing item, inserts one without the check, or toggles one
    // through the rule. last holds only the refusal from the final step.
    void rule() {
        QFETCH(QStringList, steps);
        QFETCH(QStringList, order);
        QFETCH(QString, refusal);
        FolderSelection selection;
        std::optional<QString> last;
        for (const QString& step : steps) {
            const QStringList parts = step.split(u'|');
            if (parts[0] == u'-') {
                const Item* ticked = selection.item(parts[1]);
                QVERIFY(ticked);
                const Item copy = *ticked;
                // Toggling an item that is already ticked unticks it; the row "untick is never
                // refused" expects no refusal here.
                std::tie(selection, last) = selection.toggling(copy);
            } else if (parts[0].startsWith(u'+')) {
                selection.insert(parseItem(parts[0].mid(1), parts[1], parts[2]));
                last.reset();
            } else {
                const FolderSelection before = selection;
                auto [next, r] = selection.toggling(parseItem(parts[0], parts[1], parts[2]));
                if (r) QCOMPARE(next, before);  // a refusal leaves the value as it was
                selection = next;
                last = r;
            }
        }
        // The order and the stored items must agree in size, so no item exists outside the order.
        QCOMPARE(selection.order(), order);
        QCOMPARE(last.value_or(QString()), refusal);
        QCOMPARE(selection.items().size(), order.size());
    }

    // An empty selection leaves every path untouched. An identical item keeps a survivor only when
    // another member exists, the check finds nothing, and the outermost list and total are empty
    // and zero.
    void untouchedAndSurvivors() {
        FolderSelection empty;
        QVERIFY(empty.isUntouched(QStringLiteral("/anything")));
        QVERIFY(empty.hasUntouchedCopy({QStringLiteral("/a"), 1, Why::identical({"/a", "/b"})}));
        QVERIFY(!empty.hasUntouchedCopy({QStringLiteral("/a"), 1, Why::identical({"/a"})}));
        QVERIFY(!empty.checkSelection());
        QVERIFY(empty.outermost().isEmpty());
        QCOMPARE(empty.totalBytes(), std::uint64_t(0));

        FolderSelection s;
        // A ticked /m/x touches its ancestors, its descendants and its own trailing-slash form,
        // but not /m/xy, which merely shares a name prefix.
        s.insert({QStringLiteral("/m/x"), 1, Why::contained(QStringLiteral("/k"))});
        QVERIFY(!s.isUntouched(QStringLiteral("/m")));      // holds a ticked folder
        QVERIFY(!s.isUntouched(QStringLiteral("/m/x/y")));  // inside one
        QVERIFY(!s.isUntouched(QStringLiteral("/m/x/")));   // the same folder
        QVERIFY(s.isUntouched(QStringLiteral("/m/xy")));
        QVERIFY(s.isUntouched(QStringLiteral("/m/w")));
        // A contained item survives only while its keeper is untouched: /k is, but /m holds the
        // ticked /m/x.
        QVERIFY(s.hasUntouchedCopy({QStringLiteral("/c"), 1, Why::contained(QStringLiteral("/k"))}));
        QVERIFY(!s.hasUntouchedCopy({QStringLiteral("/c"), 1, Why::contained(QStringLiteral("/m"))}));
    }

    void insertAndRemove() {
        FolderSelection s;
        for (const char* p : {"/A", "/B", "/C"}) s.insert({QString::fromLatin1(p), 1, Why::contained("/k")});
        // Inserting a path that is already present replaces its item (bytes become 99) but keeps
        // its place in the order.
        s.insert({QStringLiteral("/A"), 99, Why::contained("/k2")});
        QCOMPARE(s.order(), QStringList({"/A", "/B", "/C"}));
        QCOMPARE(s.item(QStringLiteral("/A"))->bytes, std::uint64_t(99));
        const FolderSelection before = s;
        s.remove({QStringLiteral("/nope")});
        QCOMPARE(s, before);
        s.remove({QStringLiteral("/B")});
        QCOMPARE(s.order(), QStringList({"/A", "/C"}));
        QVERIFY(!s.contains(QStringLiteral("/B")));
        // The index follows the change.
        QVERIFY(s.isUntouched(QStringLiteral("/B")));
        QVERIFY(!s.isUntouched(QStringLiteral("/C")));
    }

    // /a/b lies inside /a, so only the outermost folders count: 100 + 7 = 107 here, and 100 rather
    // than 140 in t below.
    void outermostAndTotal() {
        FolderSelection s;
        s.insert({QStringLiteral("/a b"), 7, Why::contained("/k")});
        s.insert({QStringLiteral("/a/b"), 40, Why::contained("/k")});
        s.insert({QStringLiteral("/a"), 100, Why::contained("/k")});
        // "/a" comes before "/a b" because it is a prefix of it.
        QCOMPARE(s.outermost(), QStringList({"/a", "/a b"}));
        QCOMPARE(s.totalBytes(), std::uint64_t(107));

        FolderSelection t;
        t.insert({QStringLiteral("/a"), 100, Why::contained("/k")});
        t.insert({QStringLiteral("/a/b"), 40, Why::contained("/k")});
        QCOMPARE(t.totalBytes(), std::uint64_t(100));
        // Plain text order, by bytes: "/B" before "/a".
        FolderSelection u;
        u.insert({QStringLiteral("/a"), 1, Why::contained("/k")});
        u.insert({QStringLiteral("/B"), 1, Why::contained("/k")});
        QCOMPARE(u.outermost(), QStringList({"/B", "/a"}));
    }

    void copiesKeepTheirOwnAnswers() {
        // A copy shares what was worked out of the value it was made from;
        // a change to either one answers from its own content alone.
        FolderSelection s;
        s.insert({QStringLiteral("/a"), 5, Why::identical({"/a", "/b"})});
        QCOMPARE(s.outermost(), QStringList({"/a"}));
        QVERIFY(s.isUntouched(QStringLiteral("/b")));
        FolderSelection copy = s;
        QCOMPARE(copy.outermost(), QStringList({"/a"}));
        copy.insert({QStringLiteral("/b"), 5, Why::identical({"/a", "/b"})});
        QCOMPARE(copy.outermost(), QStringList({"/a", "/b"}));
        // Both copies are now ticked, each with 5 bytes, for a total of 10.
        QCOMPARE(copy.totalBytes(), std::uint64_t(10));
        QVERIFY(!copy.isUntouched(QStringLiteral("/b")));
        // Neither copy of the set is left untouched, and the refusal names /a, the first item in
        // the order.
        QCOMPARE(copy.checkSelection(), std::optional(kEvery.arg(QStringLiteral("/a"))));
        // The original is as it was.
        QCOMPARE(s.outermost(), QStringList({"/a"}));
        QCOMPARE(s.totalBytes(), std::uint64_t(5));
        QVERIFY(s.isUntouched(QStringLiteral("/b")));
        QVERIFY(!s.checkSelection());
        // And the other way: the original changed, the copy left alone.
        FolderSelection kept = s;
        s.remove({QStringLiteral("/a")});
        QVERIFY(s.outermost().isEmpty());
        QVERIFY(s.isUntouched(QStringLiteral("/a")));
        QCOMPARE(kept.outermost(), QStringList({"/a"}));
        QVERIFY(!kept.isUntouched(QStringLiteral("/a")));
    }

    void largeSelectionChecksQuickly() {
        // 5,000 ticked folders, each of a set whose other copy is untouched:
        // the check runs over an index, not pair by pair.
        FolderSelection s;
        for (int i = 0; i < 5000; ++i) {
            const QString mine = QStringLiteral("/data/set%1/copy1").arg(i);
            const QString other = QStringLiteral("/data/set%1/copy2").arg(i);
            s.insert({mine, 1, Why::identical({mine, other})});
        }
        // An empty answer means every one of the 5,000 items passes the rule.
        QVERIFY(!s.checkSelection());
        QCOMPARE(s.outermost().size(), 5000);
    }
};

// The tests need no GUI application, and the moc include is required for the class declared here.
QTEST_GUILESS_MAIN(FolderSelectionTest)
#include "tst_folderselection.moc"
