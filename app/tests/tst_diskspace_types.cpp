// Disk-space answers decode strictly, queries write exactly their keys, and
// the tray and path helpers compare paths as bytes.
#include "diskspacetexts.h"
#include "spacefixtures.h"
#include "spacequeries.h"
#include "spacetray.h"
#include "spacetypes.h"

#include <QTest>

using namespace kelvaro::app;
using namespace kelvaro::app::test;

Q_DECLARE_METATYPE(std::optional<QString>)

namespace {

SpaceNode node(SpaceNodeKind kind, std::optional<std::uint64_t> id, const QString& path) {
    SpaceNode n;
    n.kind = kind;
    n.id = id;
    n.path = path;
    n.name = path.mid(path.lastIndexOf(u'/') + 1);
    return n;
}
SpaceNode folderNode(std::uint64_t id, const QString& path) { return node(SpaceNodeKind::dir, id, path); }
SpaceNode fileNode(std::uint64_t id, const QString& path) { return node(SpaceNodeKind::file, id, path); }

QStringList paths(const SpaceTray& tray) {
    QStringList out;
    for (const SpaceNode& n : tray.items) out << n.path;
    return out;
}

bool decodes(const QByteArray& text) {
    try {
        decodeAnswer<SpaceChildren>(QString::fromUtf8(text));
        return true;
    } catch (const DecodeError&) {
        return false;
    }
}

}  // namespace

class DiskSpaceTypesTest : public QObject {
    Q_OBJECT

private slots:
    void nodeFields_data() {
        QTest::addColumn<QByteArray>("field");  // added last to a valid node; the last of a key wins
        QTest::addColumn<bool>("ok");
        QTest::newRow("plain") << QByteArray() << true;
        QTest::newRow("capital type") << QByteArray("\"type\":\"Media\"") << false;
        QTest::newRow("negative bytes") << QByteArray("\"bytes\":-1") << false;
        QTest::newRow("fractional bytes") << QByteArray("\"bytes\":1.0") << false;
        QTest::newRow("bytes as text") << QByteArray("\"bytes\":\"1\"") << false;
        QTest::newRow("negative mtime") << QByteArray("\"mtime\":-5") << true;
        QTest::newRow("unknown key") << QByteArray("\"extra_total\":3") << true;
        QTest::newRow("null protected") << QByteArray("\"protected\":null") << false;
        QTest::newRow("kind outside") << QByteArray("\"kind\":\"folder\"") << false;
    }

    void nodeFields() {
        QFETCH(QByteArray, field);
        QFETCH(bool, ok);
        QByteArray child = nodeJson(test::file(7, QStringLiteral("/d/x")));
        if (!field.isEmpty()) child.insert(child.size() - 1, "," + field);
        const QByteArray text = childrenJson(dir(1, QStringLiteral("/d")), {{1, QStringLiteral("d")}},
                                             QStringLiteral("folder"), {{QStringLiteral("all"), "[" + child + "]", 0}});
        QCOMPARE(decodes(text), ok);
    }

    void keysAndChildren() {
        NodeSpec missing = wholeScan();
        QByteArray nullId = nodeJson(wholeScan());
        nullId.replace("{\"kind\":\"all\",", "{\"kind\":\"all\",\"id\":null,");
        NodeSpec parent = dir(42, QStringLiteral("/d/p"));
        parent.children = "[]";
        const QByteArray text =
            childrenJson(missing, {}, QStringLiteral("folder"),
                         {{QStringLiteral("all"),
                           "[" + nullId + "," + nodeJson(parent) + "," + nodeJson(test::file(7, QStringLiteral("/d/f"))) + "]", 2}});
        const SpaceChildren level = decodeAnswer<SpaceChildren>(QString::fromUtf8(text));
        QCOMPARE(level.node.key(), QStringLiteral("all-all"));
        const QList<SpaceNode>& items = level.groups.at(0).items;
        QCOMPARE(items.at(0).key(), QStringLiteral("all-all"));
        QVERIFY(!items.at(0).id);
        QCOMPARE(items.at(1).key(), QStringLiteral("dir-42"));
        QVERIFY(items.at(1).children && items.at(1).children->empty());
        QCOMPARE(items.at(2).key(), QStringLiteral("file-7"));
        QVERIFY(!items.at(2).children);
        QCOMPARE(level.groups.at(0).rest.count, 2u);
    }

    void groupLabels_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("label");
        QTest::newRow("media") << "media" << "Media";
        QTest::newRow("applications") << "applications" << "Applications";
        QTest::newRow("all") << "all" << "Contents";
        QTest::newRow("over") << "over_1g" << "Over 1 GB";
        QTest::newRow("100m") << "100m_1g" << QString::fromUtf8("100 MB \u2013 1 GB");
        QTest::newRow("10m") << "10m_100m" << QString::fromUtf8("10 \u2013 100 MB");
        QTest::newRow("1m") << "1m_10m" << QString::fromUtf8("1 \u2013 10 MB");
        QTest::newRow("under") << "under_1m" << "Under 1 MB";
        QTest::newRow("case differs") << "Over_1g" << "Over_1g";
        QTest::newRow("other") << "weird" << "weird";
    }

    void groupLabels() {
        QFETCH(QString, key);
        QFETCH(QString, label);
        QCOMPARE(SpaceGroup::labelFor(key), label);
    }

    void skipSums() {
        SpaceSkipCounts none;
        QVERIFY(none.entries().isEmpty());
        QCOMPARE(none.unreadTotal(), 0u);
        QCOMPARE(none.leftOutTotal(), 0u);
        SpaceSkipCounts some;
        some.excluded = 2;
        some.denied = 3;
        some.recorded = true;
        const auto entries = some.entries();
        QCOMPARE(entries.size(), 2);
        QCOMPARE(entries.at(0).first, SpaceSkipReason::denied);
        QCOMPARE(entries.at(0).second, 3u);
        QCOMPARE(entries.at(1).first, SpaceSkipReason::excluded);
        QCOMPARE(some.unreadTotal(), 3u);
        QCOMPARE(some.leftOutTotal(), 2u);
    }

    void otherAnswers() {
        const SpaceHistory h = decodeAnswer<SpaceHistory>(QStringLiteral(
            R"({"mount":"/","current":5,"previous":null,"entries":[],"growth":[],)"
            R"("shrink":[{"path":"/a","id":null,"before":null,"now":3,"delta":-7}]})"));
        QVERIFY(!h.previous);
        QCOMPARE(h.shrink.size(), 1);
        QVERIFY(!h.shrink.at(0).id && !h.shrink.at(0).before);
        QCOMPARE(h.shrink.at(0).delta, -7);

        const SpaceSuggestions s = decodeAnswer<SpaceSuggestions>(QStringLiteral(
            R"({"stale_days":365,"stale_min_bytes":10,"kinds":[{"key":"caches","count":1,"bytes":5,"items":[]},)"
            R"({"key":"caches","count":2,"bytes":6,"items":[]}]})"));
        QCOMPARE(s.kind(SpaceSuggestKey::caches)->count, 1u);
        QVERIFY(!s.kind(SpaceSuggestKey::buildOutput));

        const SpaceOverview o = decodeAnswer<SpaceOverview>(QString::fromUtf8(overviewJson(9, {"/a", "/b"})));
        QCOMPARE(o.roots, QStringList({"/a", "/b"}));
        QCOMPARE(o.generatedAt, 9);
        QCOMPARE(o.volume.total, 10000u);
        QVERIFY_THROWS_EXCEPTION(DecodeError, decodeAnswer<SpaceOverview>(QStringLiteral("{\"roots\":[]}")));
        QVERIFY_THROWS_EXCEPTION(DecodeError, decodeAnswer<SpaceSkipped>(QStringLiteral(
            R"({"items":[{"reason":"Denied","path":"/a","name":"a","node":1,"dir":false}],"total":1,"offset":0})")));
    }

    void queries_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        SpaceChildrenQuery c;
        c.node = 7;
        c.by = SpaceGroupBy::type;
        c.limit = 150;
        c.perGroup = 40;
        c.depth = 1;
        c.nestedLimit = 12;
        QTest::newRow("children") << encodeQuery(c)
                                  << R"({"node":7,"by":"type","limit":150,"per_group":40,"depth":1,"nested_limit":12})";
        c.node.reset();
        c.path = QString::fromUtf8("/a \"q\"\\é");
        c.offset = 100;
        c.group = QStringLiteral("over_1g");
        QTest::newRow("children by path")
            << encodeQuery(c)
            << QString::fromUtf8(
                   "{\"path\":\"/a \\\"q\\\"\\\\é\",\"by\":\"type\",\"limit\":150,\"per_group\":40,\"depth\":1,"
                   "\"nested_limit\":12,\"offset\":100,\"group\":\"over_1g\"}");
        QTest::newRow("suggestions") << encodeQuery(SpaceSuggestQuery{}) << R"({"limit":50})";
        SpaceLargestQuery l;
        l.kind = SpaceLargestKind::folders;
        l.limit = 50;
        QTest::newRow("largest folders") << encodeQuery(l) << R"({"kind":"folders","limit":50})";
        l.kind = SpaceLargestKind::files;
        l.type = SpaceType::code;
        QTest::newRow("largest code") << encodeQuery(l) << R"({"kind":"files","type":"code","limit":50})";
        SpaceSkippedQuery k;
        k.limit = 200;
        QTest::newRow("skipped") << encodeQuery(k) << R"({"limit":200,"offset":0})";
        k.reason = SpaceSkipReason::otherVolume;
        QTest::newRow("skipped reason") << encodeQuery(k) << R"({"reason":"other_volume","limit":200,"offset":0})";
        SpaceNode whole;
        QTest::newRow("trash items") << encodeQuery(SpaceTrashItems::fromNodes(
                                            {folderNode(3, "/a"), whole, fileNode(9, "/b"), node(SpaceNodeKind::file, {}, "/c")}))
                                     << R"({"items":[{"kind":"dir","id":3},{"kind":"file","id":9}]})";
        QTest::newRow("trash nothing") << encodeQuery(SpaceTrashItems::fromNodes({whole})) << R"({"items":[]})";
    }

    void queries() {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        QCOMPARE(text, expected);
    }

    void trayRules() {
        SpaceTray tray;
        tray.add(folderNode(1, "/a/b"));
        tray.add(folderNode(2, "/a"));
        QCOMPARE(paths(tray), QStringList({"/a"}));
        tray.add(folderNode(1, "/a/b"));
        QCOMPARE(paths(tray), QStringList({"/a"}));
        QCOMPARE(tray.coveringFolder(folderNode(1, "/a/b"))->path, QStringLiteral("/a"));

        SpaceTray b;
        b.add(folderNode(1, "/a/b"));
        QVERIFY(!b.coveringFolder(fileNode(3, "/a/bc")));
        b.add(fileNode(3, "/a/bc"));
        QCOMPARE(paths(b), QStringList({"/a/b", "/a/bc"}));
        b.add(folderNode(1, "/a/b"));
        QCOMPARE(paths(b), QStringList({"/a/b", "/a/bc"}));

        SpaceTray slash;
        slash.add(folderNode(4, "/v/"));
        QVERIFY(slash.coveringFolder(fileNode(5, "/v/x")));
        QVERIFY(!slash.coveringFolder(fileNode(5, "/vx")));
        SpaceTray top;
        top.add(folderNode(6, "/"));
        QVERIFY(top.coveringFolder(fileNode(7, "/anything/deep")));
        QVERIFY(!top.coveringFolder(folderNode(6, "/")));

        SpaceTray f;
        f.add(fileNode(8, "/f"));
        QVERIFY(!f.coveringFolder(fileNode(9, "/f/x")));

        SpaceTray refused;
        SpaceNode prot = folderNode(10, "/p");
        prot.isProtected = true;
        SpaceNode root = folderNode(11, "/r");
        root.root = true;
        refused.add(prot);
        refused.add(root);
        refused.add(node(SpaceNodeKind::dir, {}, "/noid"));
        refused.add(SpaceNode());
        QVERIFY(refused.items.isEmpty());

        // Bytes, not letters: case and normalisation make other paths.
        SpaceTray bytes;
        bytes.add(folderNode(12, QString::fromUtf8("/caf\u00e9")));
        QVERIFY(!bytes.coveringFolder(fileNode(13, QString::fromUtf8("/cafe\u0301/x"))));
        QVERIFY(!bytes.coveringFolder(fileNode(13, QString::fromUtf8("/CAF\u00c9/x"))));
        QVERIFY(bytes.coveringFolder(fileNode(13, QString::fromUtf8("/caf\u00e9/x"))));

        bytes.removePaths({fileNode(99, "/none")});
        QCOMPARE(bytes.items.size(), 1);
        bytes.removePaths({folderNode(12, QString::fromUtf8("/caf\u00e9"))});
        QVERIFY(bytes.items.isEmpty());
    }

    void parentPaths_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<std::optional<QString>>("parent");
        QTest::newRow("root") << "/" << std::optional<QString>();
        QTest::newRow("empty") << "" << std::optional<QString>();
        QTest::newRow("relative") << "a/b" << std::optional<QString>();
        QTest::newRow("top") << "/a" << std::optional<QString>("/");
        QTest::newRow("deep") << "/a/b/c" << std::optional<QString>("/a/b");
        QTest::newRow("slash end") << "/a/b/" << std::optional<QString>("/a/b");
    }

    void parentPaths() {
        QFETCH(QString, path);
        QFETCH(std::optional<QString>, parent);
        QCOMPARE(parentPath(path), parent);
    }

    void texts_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        using namespace spacetext;
        QTest::newRow("one item") << trashHeadline(1) << "Move this item to the Trash?";
        QTest::newRow("no items") << trashHeadline(0) << "Move 0 items to the Trash?";
        QTest::newRow("many items") << trashHeadline(1234) << "Move 1,234 items to the Trash?";
        QTest::newRow("progress") << trashProgress(1500, 20000) << "1,500 of 20,000";
        QTest::newRow("tray one") << traySummary(1, 1500000) << "1 item · 1.5 MB to free";
        QTest::newRow("tray many") << traySummary(2, 0) << "2 items · Zero KB to free";
        QTest::newRow("history one") << historyBadge(1) << "1 scan";
        QTest::newRow("history none") << historyBadge(0) << "0 scans";
        QTest::newRow("shrink") << signedBytes(-1500000) << QString::fromUtf8("\u22121.5 MB");
        QTest::newRow("growth") << signedBytes(2000) << "+2 KB";
        QTest::newRow("home") << homeRelative("/home/ann", "/home/ann") << "~";
        QTest::newRow("inside home") << homeRelative("/home/ann/x", "/home/ann") << "~/x";
        QTest::newRow("same letters") << homeRelative("/home/anna/x", "/home/ann") << "/home/anna/x";
        SpaceNode folder;
        folder.kind = SpaceNodeKind::dir;
        folder.files = 1;
        QTest::newRow("folder one file") << trashRowDetail(folder) << "1 file";
        folder.files = 2500;
        QTest::newRow("folder files") << trashRowDetail(folder) << "2,500 files";
        SpaceNode code;
        code.kind = SpaceNodeKind::file;
        code.type = SpaceType::code;
        QTest::newRow("file type") << trashRowDetail(code) << "Code";
        QTest::newRow("explanation") << trashExplanation(0, true).left(60)
                                     << "Zero KB in all. Each item is checked against the scan first:";
        const QString links = QStringLiteral(" Hard-linked files keep their space in use while another link remains.");
        QTest::newRow("hard links") << trashExplanation(5, true).right(links.size()) << links;
        const QString end = QStringLiteral("Nothing is deleted until the Trash is emptied.");
        QTest::newRow("no hard links") << trashExplanation(5, false).right(end.size()) << end;
    }

    void texts() {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        QCOMPARE(text, expected);
    }

    void reportLines() {
        DeleteReport r;
        r.deleted = 3;
        r.freedBytes = 1500000;
        for (int i = 0; i < 20; ++i) r.failed.append({QStringLiteral("/home/ann/f%1").arg(i), QStringLiteral("busy")});
        r.failedCount = 25;
        spacetext::ReportLines l = spacetext::reportLines(r, QStringLiteral("/home/ann"));
        QCOMPARE(l.headline, QStringLiteral("Moved 3 items to the Trash, freeing 1.5 MB"));
        QCOMPARE(l.failures.size(), 20);
        QCOMPARE(l.failures.first(), QStringLiteral("~/f0: busy"));
        QCOMPARE(l.moreFailures, QStringLiteral("5 more failures are not listed."));
        QCOMPARE(l.freed, QStringLiteral("The space is freed when the Trash is emptied."));
        QVERIFY(l.stopped.isEmpty() && l.skipped.isEmpty() && l.rescan.isEmpty());
        r.failedCount = 21;
        QCOMPARE(spacetext::reportLines(r, {}).moreFailures, QStringLiteral("1 more failure is not listed."));

        DeleteReport none;
        none.skippedChanged = 1;
        none.cancelled = true;
        none.needsRescan = true;
        l = spacetext::reportLines(none, {});
        QCOMPARE(l.headline, QStringLiteral("Nothing was moved"));
        QCOMPARE(l.skipped, QStringLiteral("Skipped 1 item: changed since the scan. Rescan to see them as they are now."));
        QCOMPARE(l.stopped, QStringLiteral("Stopped. Items moved before then remain in the Trash."));
        QCOMPARE(l.rescan,
                 QStringLiteral("Too much changed to correct these results. Rescan to see the current state."));
        QVERIFY(l.freed.isEmpty() && l.moreFailures.isEmpty());
    }

    void textHelpers() {
        QVERIFY(hasUtf8Prefix(QStringLiteral("/abc"), QString()));
        QVERIFY(!hasUtf8Prefix(QStringLiteral("/a"), QStringLiteral("/ab")));
        QCOMPARE(droppingLast(QString::fromUtf8("abe\u0301"), 1), QStringLiteral("ab"));
        QCOMPARE(droppingLast(QStringLiteral("ab"), 5), QString());
    }
};

QTEST_GUILESS_MAIN(DiskSpaceTypesTest)
#include "tst_diskspace_types.moc"
