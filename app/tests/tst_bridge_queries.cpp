// Query records encode to the exact texts the engine reads, and the rows
// convert into what the views show.
#include "bulkplan.h"
#include "folderfindings.h"
#include "grouppage.h"

#include <QCoreApplication>
#include <QTest>

using namespace kelvaro::app;

namespace {

const QString kNoFilters = QStringLiteral(R"({"text":"","min_bytes":0,"redundant_only":false})");
const QString kNoKeep = QStringLiteral(
    R"({"prefer_under":[],"avoid_under":[],"fallback":"oldest","by_type":[],"pins":[],"delete_only_under":[]})");

// Returns filters with only `name` set, so the encoded object carries the three keys that are
// always present plus a single "name" key, as the bulk part of the "every field" row shows.
GroupFilters byName(const QString& name) {
    GroupFilters f;
    f.name = name;
    return f;
}

// Builds a page row with a fixed hash "ab" and a count taken from the length of `files`; the other
// lists may be shorter than `files`, which lets the conversion tests check how short lists are
// read.
GroupPageRow row(const QStringList& files, const QList<std::int64_t>& mtimes, const QList<bool>& targets,
                 const QList<bool>& locked, const std::optional<QString>& keeper) {
    GroupPageRow r;
    r.hash = QStringLiteral("ab");
    r.count = files.size();
    r.files = files;
    r.mtimes = mtimes;
    r.targets = targets;
    r.locked = locked;
    r.keeper = keeper;
    return r;
}

}  // namespace

class BridgeQueriesTest : public QObject {
    Q_OBJECT

private slots:
    // Each row pairs an encoded text with the exact string the engine reads, so key order, spacing
    // and escaping must all match character for character.
    void encodedTexts_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");

        // Sets every optional filter; the expected text keeps "/r/ü" as it is, so non-ASCII path
        // characters go out unescaped.
        GroupFilters all;
        all.text = QStringLiteral("jpg");
        all.minBytes = 4096;
        all.under = QStringLiteral("/r/ü");
        all.name = QStringLiteral("a.jpg");
        all.ext = QStringLiteral("jpg");
        KeepSpec keep;
        keep.preferUnder = {QStringLiteral("/r/keep")};
        keep.fallback = KeepFallback::shortestPath;
        // One per-extension rule with an empty avoid list and a fallback of `newest`; it encodes
        // with "avoid_under":[] written out rather than dropped.
        keep.byType = {{QStringLiteral("raw"), {QStringLiteral("/p")}, {}, KeepFallback::newest}};
        keep.pins = {{QStringLiteral("ff"), QStringLiteral("/r/a")}};
        keep.deleteOnlyUnder = {QStringLiteral("/r/tmp")};
        const QString keepText = QStringLiteral(
            R"({"prefer_under":["/r/keep"],"avoid_under":[],"fallback":"shortest_path",)"
            R"("by_type":[{"ext":"raw","prefer_under":["/p"],"avoid_under":[],"fallback":"newest"}],)"
            R"("pins":[{"hash":"ff","path":"/r/a"}],"delete_only_under":["/r/tmp"]})");

        // With no bulk filter the "bulk" key is left out entirely, while "keep" is always written,
        // here as the all-empty `kNoKeep`.
        QTest::newRow("group page without bulk")
            << encodeQuery(GroupPageQuery{0, 100, GroupSort::savings, {}, std::nullopt, {}})
            << QStringLiteral(R"({"offset":0,"limit":100,"sort":"savings","filters":)") + kNoFilters +
                   QStringLiteral(R"(,"keep":)") + kNoKeep + u'}';
        // Fixes the key order offset, limit, sort, filters, bulk, keep; the bulk filter from
        // `byName` adds only "name" after the three keys that are always present.
        QTest::newRow("group page with every field")
            << encodeQuery(GroupPageQuery{200, 100, GroupSort::count, all, byName(QStringLiteral("b")), keep})
            << QStringLiteral(R"({"offset":200,"limit":100,"sort":"count","filters":{"text":"jpg",)"
                              R"("min_bytes":4096,"redundant_only":false,"under":"/r/ü","name":"a.jpg","ext":"jpg"},)"
                              R"("bulk":{"text":"","min_bytes":0,"redundant_only":false,"name":"b"},"keep":)") +
                   keepText + u'}';
        QTest::newRow("facets") << encodeQuery(FacetQuery{QStringLiteral("groups"), FacetBy::type, {}, 100})
                                << QStringLiteral(R"({"kind":"groups","by":"type","filters":)") + kNoFilters +
                                       QStringLiteral(R"(,"limit":100})");
        // With no rule the "rule" key is omitted and "extra" is still written as an empty list.
        QTest::newRow("selection without rule")
            << encodeQuery(FileSelection{std::nullopt, {}}) << QStringLiteral(R"({"extra":[]})");
        BulkSelection one{byName(QStringLiteral("x")), {QStringLiteral("/r/b")}, {}};
        QTest::newRow("selection with rule")
            << encodeQuery(FileSelection{one, {QStringLiteral("/r/c")}})
            << QStringLiteral(R"({"rule":{"filters":{"text":"","min_bytes":0,"redundant_only":false,"name":"x"},)"
                              R"("excluded":["/r/b"],"keep":)") +
                   kNoKeep + QStringLiteral(R"(},"extra":["/r/c"]})");
        // The "under" key is omitted when the folder is absent; the next row shows it sits between
        // "keep" and "limit" when given.
        QTest::newRow("plan without under")
            << encodeQuery(PlanQuery::from(BulkSelection{}, std::nullopt, 20))
            << QStringLiteral(R"({"filters":)") + kNoFilters + QStringLiteral(R"(,"excluded":[],"keep":)") + kNoKeep +
                   QStringLiteral(R"(,"limit":20})");
        QTest::newRow("plan under a folder")
            << encodeQuery(PlanQuery::from(BulkSelection{}, QStringLiteral("/r"), 5))
            << QStringLiteral(R"({"filters":)") + kNoFilters + QStringLiteral(R"(,"excluded":[],"keep":)") + kNoKeep +
                   QStringLiteral(R"(,"under":"/r","limit":5})");
        // A folder query with no sort omits the "sort" key, which is how the overlap query differs
        // from the set query below.
        QTest::newRow("overlap query has no sort")
            << encodeQuery(FolderQuery{0, 50, {}, std::nullopt})
            << QStringLiteral(R"({"offset":0,"limit":50,"filters":)") + kNoFilters + u'}';
        GroupFilters redundant;
        redundant.redundantOnly = true;
        QTest::newRow("set query") << encodeQuery(FolderQuery{10, 50, redundant, SetSort::reclaim})
                                   << QStringLiteral(R"({"offset":10,"limit":50,"filters":{"text":"","min_bytes":0,)"
                                                     R"("redundant_only":true},"sort":"reclaim"})");
        QTest::newRow("folder deletes") << encodeQuery(QList<FolderDeleteItem>{
                                               {QStringLiteral("/r/p"), {QStringLiteral("/r/q")}, 12}})
                                        << QStringLiteral(R"([{"path":"/r/p","keepers":["/r/q"],"bytes":12}])");
        // The text a"b\c must come out as a\"b\\c inside the JSON; the C++ literal escapes each of
        // those characters once more.
        GroupFilters quoted;
        quoted.text = QStringLiteral("a\"b\\c");
        QTest::newRow("escaped text")
            << encodeQuery(FolderQuery{0, 1, quoted, std::nullopt})
            << QStringLiteral(
                   "{\"offset\":0,\"limit\":1,\"filters\":{\"text\":\"a\\\"b\\\\c\",\"min_bytes\":0,"
                   "\"redundant_only\":false}}");
        // An empty folder list encodes to a bare "[]" rather than an empty text.
        QTest::newRow("no folders") << encodeQuery(QList<FolderDeleteItem>{}) << QStringLiteral("[]");
    }

    void encodedTexts() {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        QCOMPARE(text, expected);
    }

    // The excluded set goes out as a list in any order, each path once.
    void planTakesTheExcludedSet() {
        BulkSelection s;
        s.excluded = {QStringLiteral("/a"), QStringLiteral("/b"), QStringLiteral("/c")};
        // The excluded paths may come back in any order, so they are sorted before the comparison.
        QStringList sent = PlanQuery::from(s, std::nullopt, 20).excluded;
        sent.sort();
        QCOMPARE(sent, (QStringList{"/a", "/b", "/c"}));
    }

    void valuesCompare() {
        GroupFilters a;
        GroupFilters b;
        // An `ext` that is present but empty makes the filters unequal to the default; after
        // `reset()` the two must hash alike again.
        b.ext = QString();
        QVERIFY(a != b);  // absent and present-but-empty differ
        b.ext.reset();
        QCOMPARE(qHash(a), qHash(b));
        QCOMPARE(keepFallbackRaw(KeepFallback::shortestPath), QStringLiteral("shortest_path"));
        QCOMPARE(keepFallbackFromRaw(QStringLiteral("shortest_path")), KeepFallback::shortestPath);
        // Raw names are snake_case only, and the camelCase spelling yields an empty optional
        // rather than a match.
        QVERIFY(!keepFallbackFromRaw(QStringLiteral("shortestPath")));
        // Folder queries are compared and hashed over every field.
        FolderQuery sets{0, 50, {}, SetSort::size};
        FolderQuery pairs = sets;
        // Two queries differing only in whether `sort` is set are unequal and hash apart, so the
        // three-item set holds 2 entries: `sets` twice and `pairs` once.
        pairs.sort.reset();
        QVERIFY(sets != pairs);
        QCOMPARE((QSet<FolderQuery>{sets, pairs, sets}).size(), 2);
        // Pins the order of `kAllFacetBys`: `location` first and `type` at index 2.
        QCOMPARE(kAllFacetBys[0], FacetBy::location);
        QCOMPARE(kAllFacetBys[2], FacetBy::type);
    }

    // The stored per-extension rules use the field names as keys; the same
    // rule goes to the engine with snake_case keys.
    void storedKeepRules() {
        const QList<KeepTypeRule> rules{
            {QStringLiteral("jpg"), {QStringLiteral("/p")}, {QStringLiteral("/a")}, KeepFallback::shortestPath}};
        const QString stored = encodeStoredKeepTypeRules(rules);
        QCOMPARE(stored, QStringLiteral(
                             R"([{"ext":"jpg","preferUnder":["/p"],"avoidUnder":["/a"],"fallback":"shortest_path"}])"));
        QCOMPARE(decodeStoredKeepTypeRules(stored), rules);
        // Decoding rejects an unknown fallback "x" with `DecodeError`; the next check shows the
        // stored form also rejects snake_case keys, so only the camelCase field names are accepted
        // there.
        QVERIFY_THROWS_EXCEPTION(
            DecodeError, decodeStoredKeepTypeRules(
                             QStringLiteral(R"([{"ext":"jpg","preferUnder":[],"avoidUnder":[],"fallback":"x"}])")));
        QVERIFY_THROWS_EXCEPTION(DecodeError,
                                 decodeStoredKeepTypeRules(QStringLiteral(
                                     R"([{"ext":"jpg","prefer_under":[],"avoid_under":[],"fallback":"oldest"}])")));

        KeepSpec spec;
        spec.byType = rules;
        const QString wire = encodeQuery(GroupPageQuery{0, 1, GroupSort::size, {}, std::nullopt, spec});
        QVERIFY(wire.contains(QStringLiteral(R"("prefer_under":["/p"])")));
        QVERIFY(!wire.contains(QStringLiteral("preferUnder")));
        // Cuts the keep object out of the wire text: 7 is the length of "keep": including its
        // quotes and colon, and `chopped(1)` drops the outer closing brace, which works only while
        // "keep" is the last key.
        const QString keepText = wire.mid(wire.indexOf(QStringLiteral(R"("keep":)")) + 7).chopped(1);
        QCOMPARE(decodeAnswer<KeepSpec>(keepText), spec);
    }

    void groupRowConversion() {
        // Modification times are milliseconds since the epoch: 0 maps to 1970-01-01 00:00 UTC, and
        // -1000 maps to one second before it.
        GroupPageRow r = row({"/a", "/b", "/c"}, {0, 1700000000123, -1000}, {}, {}, std::nullopt);
        GroupRow g = GroupRow::from(r);
        QCOMPARE(g.files.size(), 3);
        QCOMPARE(g.files[0].modified, QDateTime(QDate(1970, 1, 1), QTime(0, 0), Qt::UTC));
        QCOMPARE(g.files[1].modified.toMSecsSinceEpoch(), 1700000000123LL);
        QVERIFY(g.files[2].modified < g.files[0].modified);
        QVERIFY(g.clones.isEmpty());
        for (const FileRow& f : g.files) QVERIFY(!f.linked);  // no "linked": none is
        r.size = 9;
        // A `linked` list shorter than the files leaves the missing entries as not linked, so the
        // third copy reads false.
        r.linked = QList<bool>{false, true};  // short: the third copy is not linked
        g = GroupRow::from(r);
        QCOMPARE(g.size, std::uint64_t(9));
        const QList<bool> linked{g.files[0].linked, g.files[1].linked, g.files[2].linked};
        QCOMPARE(linked, (QList<bool>{false, true, false}));
        // `freedByCopy` gives the group size for an unlinked copy and 0 for a linked one; index 3
        // is past the three files and also gives 0, hence {9, 0, 9, 0}.
        QCOMPARE((QList<std::uint64_t>{g.freedByCopy(0), g.freedByCopy(1), g.freedByCopy(2), g.freedByCopy(3)}),
                 (QList<std::uint64_t>{9, 0, 9, 0}));

        // The file list follows the shorter of paths and times: three paths with two times give 2
        // files, while `clones` is copied whole with all three entries.
        r.mtimes = {5, 6};  // three paths, two times
        r.clones = QList<std::uint32_t>{0, 7, 7};
        g = GroupRow::from(r);
        QCOMPARE(g.files.size(), 2);
        QCOMPARE(g.clones, (QList<std::uint32_t>{0, 7, 7}));
        // One path with two times gives a single file, so the shorter list wins in either
        // direction.
        r.files = {QStringLiteral("/a")};
        QCOMPARE(GroupRow::from(r).files.size(), 1);
    }

    void deleteIndices_data() {
        QTest::addColumn<QList<bool>>("targets");
        QTest::addColumn<QList<bool>>("locked");
        QTest::addColumn<QString>("keeper");  // empty: none
        QTest::addColumn<QList<int>>("expected");
        // With no keeper and no locks, the result is exactly the targeted indices: {true, true,
        // false} gives {0, 1}.
        QTest::newRow("no keeper") << QList<bool>{true, true, false} << QList<bool>{} << QString() << QList<int>{0, 1};
        // The keeper "/b" is left out even though it is targeted, leaving {0, 2}.
        QTest::newRow("keeper never") << QList<bool>{true, true, true} << QList<bool>{} << QStringLiteral("/b")
                                      << QList<int>{0, 2};
        // Index 1 is locked and dropped; the locked list stops at two entries, so index 2 counts
        // as unlocked and stays.
        QTest::newRow("locked never") << QList<bool>{true, true, true} << QList<bool>{false, true} << QString()
                                      << QList<int>{0, 2};
        // The target list has only two entries, so index 2 counts as not targeted and only {1}
        // remains.
        QTest::newRow("short targets") << QList<bool>{false, true} << QList<bool>{} << QString() << QList<int>{1};
    }

    void deleteIndices() {
        QFETCH(QList<bool>, targets);
        QFETCH(QList<bool>, locked);
        QFETCH(QString, keeper);
        QFETCH(QList<int>, expected);
        // An empty keeper string in the data row stands for no keeper, which is passed on as
        // `std::nullopt`.
        const GroupRow g = GroupRow::from(row({"/a", "/b", "/c"}, {1, 2, 3}, targets, locked,
                                              keeper.isEmpty() ? std::nullopt : std::optional<QString>(keeper)));
        QCOMPARE(g.deleteIndices(), expected);
    }

    void overlapIdentity() {
        OverlapRow ab;
        ab.a.path = QStringLiteral("/x");
        ab.b.path = QStringLiteral("/y");
        OverlapRow ba = ab;
        std::swap(ba.a, ba.b);
        // Identity is ordered: path a, a NUL character, then path b; swapping the two ends gives a
        // different identity, and the NUL keeps the two paths from running into each other.
        QVERIFY(ab.identity() != ba.identity());
        QCOMPARE(ab.identity(), QStringLiteral("/x") + QChar(u'\0') + QStringLiteral("/y"));
        // Relations use the engine's snake_case names only; the camelCase "aInB" does not convert.
        QCOMPARE(overlapRelationFromRaw(QStringLiteral("a_in_b")), OverlapRelation::aInB);
        QVERIFY(!overlapRelationFromRaw(QStringLiteral("aInB")));
    }
};

// Builds the Qt core application before `qExec` runs the slots, and it stays alive until every
// test has finished.
int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    BridgeQueriesTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_bridge_queries.moc"
