// Disk-space answers decode strictly, queries write exactly their keys, and
// the tray and path helpers compare paths as bytes.
#include "diskspacetexts.h"
#include "focusbar.h"
#include "folderpaths.h"
#include "historyface.h"
#include "pathkey.h"
#include "itemfaces.h"
#include "spacefixtures.h"
#include "spacequeries.h"
#include "spacetray.h"
#include "skippedtexts.h"
#include "spacetypes.h"
#include "suggestionsface.h"
#include "volumeheader.h"

#include <QTest>

#include <limits>

using namespace kelvaro::app;
using namespace kelvaro::app::test;

// Registers std::optional<QString> with the meta-type system so that it can be held in a QVariant.
Q_DECLARE_METATYPE(std::optional<QString>)

namespace {

// Builds a node with the given kind, an optional id, the path, and a name taken after the last
// slash. The size is not set.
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

// Returns the paths in tray order, so a comparison checks both which items are held and their
// order.
QStringList trayPaths(const SpaceTray& tray) {
    QStringList out;
    for (const SpaceNode& n : tray.items) out << n.path;
    return out;
}

// Returns true only if the text decodes as a children answer. Only DecodeError is caught, so any
// other exception still fails the test.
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
        // The field is appended to a valid file node, and the last value of a repeated key wins.
        // So each row overrides one field of the node, and "plain" leaves it as it is.
        QTest::addColumn<QByteArray>("field");  // added last to a valid node; the last of a key wins
        QTest::addColumn<bool>("ok");
        QTest::newRow("plain") << QByteArray() << true;
        // Type values are case-sensitive: "Media" is refused.
        QTest::newRow("capital type") << QByteArray("\"type\":\"Media\"") << false;
        QTest::newRow("negative bytes") << QByteArray("\"bytes\":-1") << false;
        // bytes must be a non-negative whole JSON number. -1, 1.0 and "1" are all refused.
        QTest::newRow("fractional bytes") << QByteArray("\"bytes\":1.0") << false;
        QTest::newRow("bytes as text") << QByteArray("\"bytes\":\"1\"") << false;
        // A negative mtime is accepted, and a key that is not known is ignored.
        QTest::newRow("negative mtime") << QByteArray("\"mtime\":-5") << true;
        QTest::newRow("unknown key") << QByteArray("\"extra_total\":3") << true;
        // A null protected flag is refused, as is a kind value outside the known set.
        QTest::newRow("null protected") << QByteArray("\"protected\":null") << false;
        QTest::newRow("kind outside") << QByteArray("\"kind\":\"folder\"") << false;
    }

    void nodeFields() {
        QFETCH(QByteArray, field);
        QFETCH(bool, ok);
        QByteArray child = nodeJson(test::file(7, QStringLiteral("/d/x")));
        // Inserting at size() - 1 puts the field just before the node's closing brace. For
        // example, {...} becomes {...,"bytes":-1}.
        if (!field.isEmpty()) child.insert(child.size() - 1, "," + field);
        // Wraps the child in a children answer for folder 1 at "/d". That answer has one "all"
        // group listing only this child, with a rest count of 0.
        const QByteArray text = childrenJson(dir(1, QStringLiteral("/d")), {{1, QStringLiteral("d")}},
                                             QStringLiteral("folder"), {{QStringLiteral("all"), "[" + child + "]", 0}});
        QCOMPARE(decodes(text), ok);
    }

    void keysAndChildren() {
        NodeSpec missing = wholeScan();
        QByteArray nullId = nodeJson(wholeScan());
        // Adds an explicit "id":null after the kind, so the first child differs from the top node
        // only in writing the null out.
        nullId.replace("{\"kind\":\"all\",", "{\"kind\":\"all\",\"id\":null,");
        NodeSpec parent = dir(42, QStringLiteral("/d/p"));
        parent.children = "[]";
        const QByteArray text = childrenJson(
            missing, {}, QStringLiteral("folder"),
            {{QStringLiteral("all"),
              "[" + nullId + "," + nodeJson(parent) + "," + nodeJson(test::file(7, QStringLiteral("/d/f"))) + "]", 2}});
        const SpaceChildren level = decodeAnswer<SpaceChildren>(QString::fromUtf8(text));
        // A key is the kind, a dash and the id. A node with no id, whether the id is absent or
        // null, uses "all" instead of the id.
        QCOMPARE(level.node.key(), QStringLiteral("all-all"));
        const QList<SpaceNode>& items = level.groups.at(0).items;
        QCOMPARE(items.at(0).key(), QStringLiteral("all-all"));
        QVERIFY(!items.at(0).id);
        QCOMPARE(items.at(1).key(), QStringLiteral("dir-42"));
        // A children value of "[]" decodes to a present but empty list. The file node, which has
        // no children value, decodes to none.
        QVERIFY(items.at(1).children && items.at(1).children->empty());
        QCOMPARE(items.at(2).key(), QStringLiteral("file-7"));
        QVERIFY(!items.at(2).children);
        // The rest count comes from the third field of the group passed to childrenJson.
        QCOMPARE(level.groups.at(0).rest.count, 2u);
    }

    void groupLabels_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("label");
        QTest::newRow("media") << "media"
                               << "Media";
        QTest::newRow("applications") << "applications"
                                      << "Applications";
        QTest::newRow("all") << "all"
                             << "Contents";
        QTest::newRow("over") << "over_1g"
                              << "Over 1 GB";
        QTest::newRow("100m") << "100m_1g" << QString::fromUtf8("100 MB \u2013 1 GB");
        QTest::newRow("10m") << "10m_100m" << QString::fromUtf8("10 \u2013 100 MB");
        QTest::newRow("1m") << "1m_10m" << QString::fromUtf8("1 \u2013 10 MB");
        QTest::newRow("under") << "under_1m"
                               << "Under 1 MB";
        // Matching is exact, so "Over_1g" finds no label. Like any unknown key, it is shown as the
        // key itself.
        QTest::newRow("case differs") << "Over_1g"
                                      << "Over_1g";
        QTest::newRow("other") << "weird"
                               << "weird";
    }

    void groupLabels() {
        QFETCH(QString, key);
        QFETCH(QString, label);
        QCOMPARE(SpaceGroup::labelFor(key), label);
    }

    void skipSums() {
        SpaceSkipCounts none;
        // Counts with nothing recorded produce no entries and zero totals.
        QVERIFY(none.entries().isEmpty());
        QCOMPARE(none.unreadTotal(), 0u);
        QCOMPARE(none.leftOutTotal(), 0u);
        SpaceSkipCounts some;
        some.excluded = 2;
        some.denied = 3;
        some.recorded = true;
        const auto entries = some.entries();
        QCOMPARE(entries.size(), 2);
        // Entries list the non-zero reasons, here denied before excluded. Denied counts toward
        // unread (3) and excluded toward left out (2).
        QCOMPARE(entries.at(0).first, SpaceSkipReason::denied);
        QCOMPARE(entries.at(0).second, 3u);
        QCOMPARE(entries.at(1).first, SpaceSkipReason::excluded);
        QCOMPARE(some.unreadTotal(), 3u);
        QCOMPARE(some.leftOutTotal(), 2u);
    }

    void otherAnswers() {
        const SpaceHistory h = decodeAnswer<SpaceHistory>(
            QStringLiteral(R"({"mount":"/","current":5,"previous":null,"entries":[],"growth":[],)"
                           R"("shrink":[{"path":"/a","id":null,"before":null,"now":3,"delta":-7}]})"));
        QVERIFY(!h.previous);
        QCOMPARE(h.shrink.size(), 1);
        QVERIFY(!h.shrink.at(0).id && !h.shrink.at(0).before);
        QCOMPARE(h.shrink.at(0).delta, -7);

        const SpaceSuggestions s = decodeAnswer<SpaceSuggestions>(QStringLiteral(
            R"({"stale_days":365,"stale_min_bytes":10,"kinds":[{"key":"caches","count":1,"bytes":5,"items":[]},)"
            R"({"key":"caches","count":2,"bytes":6,"items":[]}]})"));
        // Two kinds carry the key "caches". kind() returns the first one, so the count is 1. A key
        // that is not listed gives no kind.
        QCOMPARE(s.kind(SpaceSuggestKey::caches)->count, 1u);
        QVERIFY(!s.kind(SpaceSuggestKey::buildOutput));

        const SpaceOverview o = decodeAnswer<SpaceOverview>(QString::fromUtf8(overviewJson(9, {"/a", "/b"})));
        QCOMPARE(o.roots, QStringList({"/a", "/b"}));
        QCOMPARE(o.generatedAt, 9);
        QCOMPARE(o.volume.total, 10000u);
        // An overview that has only roots is refused.
        QVERIFY_THROWS_EXCEPTION(DecodeError, decodeAnswer<SpaceOverview>(QStringLiteral("{\"roots\":[]}")));
        // Reasons are case-sensitive: "Denied" is refused.
        QVERIFY_THROWS_EXCEPTION(
            DecodeError,
            decodeAnswer<SpaceSkipped>(QStringLiteral(
                R"({"items":[{"reason":"Denied","path":"/a","name":"a","node":1,"dir":false}],"total":1,"offset":0})")));
    }

    // The history answer names roots, folders and the volume by their exact
    // bytes where they are not UTF-8.
    void historyKeepsExactBytes() {
        const QByteArray root("/r\xff");
        const QByteArray mount("/m\xfe");
        // The visible path strings carry U+FFFD where a byte is not UTF-8. The matching "_bytes"
        // field carries the exact bytes in base64, and a null entry keeps the plain text, as "/s"
        // does.
        const SpaceHistory h = decodeAnswer<SpaceHistory>(QString::fromUtf8(
            R"({"mount":"/m\uFFFD","mount_bytes":")" + mount.toBase64() +
            R"(","current":5,"previous":null,"entries":[{"generated_at":5,"roots":["/r\uFFFD","/s"],"roots_bytes":[")" +
            root.toBase64() +
            R"(",null],"total":1,"free":0,"used":1,"bytes":1,"files":1,"same_roots":true}],)"
            R"("growth":[{"path":"/r\uFFFD/d","path_bytes":")" +
            QByteArray(root + "/d").toBase64() + R"(","id":1,"before":null,"now":3,"delta":3}],"shrink":[]})"));
        QCOMPARE(pathBytes(h.mount), mount);
        // pathKey(root) is the text form that stands for the raw root bytes. The decoded root is
        // compared with it, and pathBytes turns such a text form back into the bytes.
        QCOMPARE(h.entries.at(0).roots, (QStringList{pathKey(root), QStringLiteral("/s")}));
        QCOMPARE(pathBytes(h.growth.at(0).path), QByteArray(root + "/d"));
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
        // Keys are written in a fixed order, and only the ones that are set.
        QTest::newRow("children") << encodeQuery(c)
                                  << R"({"node":7,"by":"type","limit":150,"per_group":40,"depth":1,"nested_limit":12})";
        // Clearing the node and setting a path writes "path" where "node" stood. The offset and
        // group follow at the end.
        c.node.reset();
        c.path = QString::fromUtf8("/a \"q\"\\é");
        c.offset = 100;
        c.group = QStringLiteral("over_1g");
        QTest::newRow("children by path")
            << encodeQuery(c)
            << QString::fromUtf8(
                   "{\"path\":\"/a \\\"q\\\"\\\\é\",\"by\":\"type\",\"limit\":150,\"per_group\":40,\"depth\":1,"
                   "\"nested_limit\":12,\"offset\":100,\"group\":\"over_1g\"}");
        // A default suggestions query writes only its limit, 50.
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
        // The skipped query always writes its offset, even when it is 0. A reason, once set, goes
        // first in snake case, such as "other_volume".
        QTest::newRow("skipped") << encodeQuery(k) << R"({"limit":200,"offset":0})";
        k.reason = SpaceSkipReason::otherVolume;
        QTest::newRow("skipped reason") << encodeQuery(k) << R"({"reason":"other_volume","limit":200,"offset":0})";
        SpaceNode whole;
        // fromNodes drops the default node and the file without an id. The two nodes that have ids
        // keep their order, and each is written as its kind and id only.
        QTest::newRow("trash items") << encodeQuery(
                                            SpaceTrashItems::fromNodes({folderNode(3, "/a"), whole, fileNode(9, "/b"),
                                                                        node(SpaceNodeKind::file, {}, "/c")}))
                                     << R"({"items":[{"kind":"dir","id":3},{"kind":"file","id":9}]})";
        // Nothing to send still writes an empty items array.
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
        // Adding "/a" after "/a/b" removes "/a/b", which now lies under it.
        QCOMPARE(trayPaths(tray), QStringList({"/a"}));
        // Adding "/a/b" again is refused, because the tray folder "/a" covers it.
        tray.add(folderNode(1, "/a/b"));
        QCOMPARE(trayPaths(tray), QStringList({"/a"}));
        QCOMPARE(tray.coveringFolder(folderNode(1, "/a/b"))->path, QStringLiteral("/a"));

        SpaceTray b;
        b.add(folderNode(1, "/a/b"));
        // "/a/bc" is not inside "/a/b": the covering prefix must end at a slash. So the file is
        // added beside the folder.
        QVERIFY(!b.coveringFolder(fileNode(3, "/a/bc")));
        b.add(fileNode(3, "/a/bc"));
        QCOMPARE(trayPaths(b), QStringList({"/a/b", "/a/bc"}));
        // Adding an item that is already held does not duplicate it.
        b.add(folderNode(1, "/a/b"));
        QCOMPARE(trayPaths(b), QStringList({"/a/b", "/a/bc"}));

        SpaceTray slash;
        // A folder written with a trailing slash still covers "/v/x" but not "/vx".
        slash.add(folderNode(4, "/v/"));
        QVERIFY(slash.coveringFolder(fileNode(5, "/v/x")));
        QVERIFY(!slash.coveringFolder(fileNode(5, "/vx")));
        SpaceTray top;
        top.add(folderNode(6, "/"));
        QVERIFY(top.coveringFolder(fileNode(7, "/anything/deep")));
        // The root folder covers every path below it, but not itself.
        QVERIFY(!top.coveringFolder(folderNode(6, "/")));

        SpaceTray f;
        f.add(fileNode(8, "/f"));
        // A file covers nothing, even a path that begins with its own.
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
        // Protected, root, id-less and default nodes are all refused, so nothing is held.
        QVERIFY(refused.items.isEmpty());

        // Bytes, not letters: case and normalisation make other paths.
        SpaceTray bytes;
        bytes.add(folderNode(12, QString::fromUtf8("/caf\u00e9")));
        QVERIFY(!bytes.coveringFolder(fileNode(13, QString::fromUtf8("/cafe\u0301/x"))));
        QVERIFY(!bytes.coveringFolder(fileNode(13, QString::fromUtf8("/CAF\u00c9/x"))));
        QVERIFY(bytes.coveringFolder(fileNode(13, QString::fromUtf8("/caf\u00e9/x"))));

        // Removing a path that is not held changes nothing. Removing by the same exact path takes
        // the folder out.
        bytes.removePaths({fileNode(99, "/none")});
        QCOMPARE(bytes.items.size(), 1);
        bytes.removePaths({folderNode(12, QString::fromUtf8("/caf\u00e9"))});
        QVERIFY(bytes.items.isEmpty());
    }

    void texts_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        using namespace spacetext;
        // One item gets its own wording. Any other count, zero included, uses the plural with
        // grouped digits.
        QTest::newRow("one item") << trashHeadline(1) << "Move this item to the Trash?";
        QTest::newRow("no items") << trashHeadline(0) << "Move 0 items to the Trash?";
        QTest::newRow("many items") << trashHeadline(1234) << "Move 1,234 items to the Trash?";
        QTest::newRow("progress") << trashProgress(1500, 20000) << "1,500 of 20,000";
        QTest::newRow("tray one") << traySummary(1, 1500000) << "1 item · 1.5 MB to free";
        // Zero bytes reads as "Zero KB".
        QTest::newRow("tray many") << traySummary(2, 0) << "2 items · Zero KB to free";
        QTest::newRow("history one") << historyBadge(1) << "1 scan";
        QTest::newRow("history none") << historyBadge(0) << "0 scans";
        // Negative sizes use the minus sign U+2212, and growth gets a plus.
        QTest::newRow("shrink") << signedBytes(-1500000) << QString::fromUtf8("\u22121.5 MB");
        QTest::newRow("growth") << signedBytes(2000) << "+2 KB";
        // The most negative 64-bit value, -9,223,372,036,854,775,808, is formatted as "−9.22 EB"
        // without wrapping around.
        QTest::newRow("largest shrink") << signedBytes(std::numeric_limits<std::int64_t>::min())
                                        << QString::fromUtf8("\u22129.22 EB");
        QTest::newRow("home") << paths::homeForm("/home/ann", "/home/ann") << "~";
        QTest::newRow("inside home") << paths::homeForm("/home/ann/x", "/home/ann") << "~/x";
        // "/home/anna" shares letters with "/home/ann" but is not inside it, so the home folder is
        // replaced only at a path boundary.
        QTest::newRow("same letters") << paths::homeForm("/home/anna/x", "/home/ann") << "/home/anna/x";
        SpaceNode folder;
        folder.kind = SpaceNodeKind::dir;
        folder.files = 1;
        // A folder's detail is its file count, in the singular for 1. A file's detail is its type
        // label.
        QTest::newRow("folder one file") << trashRowDetail(folder) << "1 file";
        folder.files = 2500;
        QTest::newRow("folder files") << trashRowDetail(folder) << "2,500 files";
        SpaceNode code;
        code.kind = SpaceNodeKind::file;
        code.type = SpaceType::code;
        QTest::newRow("file type") << trashRowDetail(code) << "Code";
        // Only the first 60 characters are compared, so the rest of the text can vary.
        QTest::newRow("explanation") << trashExplanation(0, true).left(60)
                                     << "Zero KB in all. Each item is checked against the scan first:";
        const QString links = QStringLiteral(" Hard-linked files keep their space in use while another link remains.");
        // With the flag true the text ends with the hard-link sentence. Without it, the text ends
        // with the note about emptying the Trash.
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
        // Twenty failures are listed but failedCount is 25, so the extra line counts the 5 that
        // are not listed.
        for (int i = 0; i < 20; ++i) r.failed.append({QStringLiteral("/home/ann/f%1").arg(i), QStringLiteral("busy")});
        r.failedCount = 25;
        spacetext::ReportLines l = spacetext::reportLines(r, QStringLiteral("/home/ann"));
        QCOMPARE(l.headline, QStringLiteral("Moved 3 items to the Trash, freeing 1.5 MB"));
        QCOMPARE(l.failures.size(), 20);
        // Failed paths are shown relative to the home folder: "/home/ann/f0" becomes "~/f0: busy".
        QCOMPARE(l.failures.first(), QStringLiteral("~/f0: busy"));
        QCOMPARE(l.moreFailures, QStringLiteral("5 more failures are not listed."));
        QCOMPARE(l.freed, QStringLiteral("The space is freed when the Trash is emptied."));
        QVERIFY(l.stopped.isEmpty() && l.skipped.isEmpty() && l.rescan.isEmpty());
        r.failedCount = 21;
        // With 21 failures, the one left over takes the singular. An empty home does not change
        // this line.
        QCOMPARE(spacetext::reportLines(r, {}).moreFailures, QStringLiteral("1 more failure is not listed."));

        DeleteReport none;
        none.skippedChanged = 1;
        none.cancelled = true;
        none.needsRescan = true;
        l = spacetext::reportLines(none, {});
        // Nothing was deleted, so the headline says nothing moved and no freed line is given. The
        // skipped, stopped and rescan lines each come from their own field.
        QCOMPARE(l.headline, QStringLiteral("Nothing was moved"));
        QCOMPARE(l.skipped,
                 QStringLiteral("Skipped 1 item: changed since the scan. Rescan to see them as they are now."));
        QCOMPARE(l.stopped, QStringLiteral("Stopped. Items moved before then remain in the Trash."));
        QCOMPARE(l.rescan,
                 QStringLiteral("Too much changed to correct these results. Rescan to see the current state."));
        QVERIFY(l.freed.isEmpty() && l.moreFailures.isEmpty());
    }

    // The header's numbers and texts for the volumes that matter: a usual
    // disk, a scan larger than the disk's use, a volume with more free than
    // total, and the singular and plural of every count.
    void volumeHeader() {
        const QLocale us(QLocale::English, QLocale::UnitedStates);
        SpaceOverview o;
        // The volume is named "/" with a total of 500 GB, 380 GB free and 370 GB available. Used
        // is 500 − 380 = 120 GB.
        o.volume = {QStringLiteral("/"), 500000000000, 380000000000, 370000000000};
        o.bytes = 100000000000;
        o.files = 1234;
        o.dirs = 56;
        o.types = {{SpaceType::media, 75000000000, std::nullopt}, {SpaceType::code, 25000000000, std::nullopt}};
        VolumeHeaderFace f = volumeHeaderFace(o, false, QString(), us);
        QVERIFY(f.valid);
        QCOMPARE(f.title, QStringLiteral("/"));
        QCOMPARE(f.usage, QStringLiteral("120 GB used of 500 GB · 370 GB available"));
        QVERIFY(f.scanTime.startsWith(QStringLiteral("Scanned ")));
        QCOMPARE(f.readouts.size(), 3);
        QCOMPARE(f.readouts.at(2).toMap().value("value").toString(), QStringLiteral("370 GB"));
        // Fullness is the used share, 120 / 500 = 0.24.
        QCOMPARE(f.fullness, 0.24);
        QCOMPARE(f.parts.size(), 3);
        // Each type's share is its size over the total: media 75 / 500 = 0.15 and code 25 / 500 =
        // 0.05. The "outside" part is (120 − 100) / 500 = 0.04, the 20 GB used but not scanned.
        QCOMPARE(f.parts.at(0).toMap().value("fraction").toDouble(), 0.15);
        QCOMPARE(f.parts.at(1).toMap().value("fraction").toDouble(), 0.05);
        QCOMPARE(f.parts.at(2).toMap().value("id").toString(), QStringLiteral("outside"));
        QCOMPARE(f.parts.at(2).toMap().value("fraction").toDouble(), 0.04);
        QCOMPARE(f.partsHelp, QStringLiteral("Media: 75 GB\nCode: 25 GB"));
        QCOMPARE(f.scannedLine, QStringLiteral("Scanned 100 GB in 1,234 files, 56 folders"));
        QCOMPARE(f.outside, QStringLiteral("20 GB used outside the scan"));
        QVERIFY(f.largerThanUsed.isEmpty());
        // The same free figure as the readout and the usage line.
        QCOMPARE(f.free, QStringLiteral("370 GB free · 10 GB reserved for the system"));
        QVERIFY(f.unreadLink.isEmpty() && f.leftOutLink.isEmpty() && f.notes.isEmpty());

        // Named volume, reopened, a scan larger than the use, skip counts.
        o.bytes = 130000000000;
        o.skipped.recorded = true;
        o.skipped.denied = 1;
        o.skipped.excluded = 2;
        o.incompleteDirs = 4;  // reported by the skip counts instead
        o.datalessFiles = 1;
        o.datalessLogical = 2000;
        o.hardLinks = 2;
        o.removedCount = 1;
        o.removedBytes = 1500000;
        f = volumeHeaderFace(o, true, QStringLiteral("Data"), us);
        QCOMPARE(f.title, QStringLiteral("Data"));
        QVERIFY(f.scanTime.startsWith(QStringLiteral("Reopened · scanned ")));
        QVERIFY(f.outside.isEmpty());
        QCOMPARE(f.largerThanUsed, QStringLiteral("Scanned size is larger than used space because cloned files and "
                                                  "shared blocks are counted once per file"));
        // The types fill the used share together; nothing outside.
        QCOMPARE(
            f.parts.at(0).toMap().value("fraction").toDouble() + f.parts.at(1).toMap().value("fraction").toDouble(),
            0.24);
        QCOMPARE(f.parts.at(2).toMap().value("fraction").toDouble(), 0.0);
        // Skip counts are recorded, so unread and excluded items appear as links. incompleteDirs
        // is left out of the notes.
        QCOMPARE(f.unreadLink, QStringLiteral("1 item could not be read"));
        QCOMPARE(f.leftOutLink, QStringLiteral("2 items excluded"));
        QCOMPARE(f.notes, QStringLiteral("1 file is only in the cloud (2 KB not on this disk). 2 extra hard links "
                                         "counted once. 1 item (1.5 MB) moved to the Trash since the scan."));

        // Free above total, no types, unrecorded skips, plurals.
        SpaceOverview odd;
        // Free (200) is above the total (100), so fullness stays at 0 rather than going negative.
        odd.volume = {QStringLiteral("/mnt/x"), 100, 200, 200};
        odd.incompleteDirs = 1;
        odd.datalessFiles = 3;
        odd.hardLinks = 1;
        odd.removedCount = 2;
        f = volumeHeaderFace(odd, false, QString(), us);
        QCOMPARE(f.fullness, 0.0);
        // With no types, only the outside part is left, and its share is 0.
        QCOMPARE(f.parts.size(), 1);
        QCOMPARE(f.parts.at(0).toMap().value("fraction").toDouble(), 0.0);
        QVERIFY(f.partsHelp.isEmpty());
        QCOMPARE(f.outside, QStringLiteral("Zero KB used outside the scan"));
        // Skip counts are not recorded here, so the incomplete folder appears in the notes. Each
        // count uses the singular or plural to match.
        QCOMPARE(f.notes, QStringLiteral("1 folder could not be read in full (no permission, or a read error). "
                                         "Scan again to see which. 3 files are only in the cloud (Zero KB not on "
                                         "this disk). 1 extra hard link counted once. 2 items (Zero KB) moved to "
                                         "the Trash since the scan."));
        SpaceOverview empty;
        // An empty overview has a zero total and still gives a fullness of 0.
        QCOMPARE(volumeHeaderFace(empty, false, QString(), us).fullness, 0.0);
    }

    void focusBar() {
        const QLocale us(QLocale::English, QLocale::UnitedStates);
        SpaceTray tray;
        const SpaceNode inTray = folderNode(5, "/data/a");
        tray.add(inTray);
        SpaceNode level = folderNode(4, "/data");
        // The context's refusal and trashing fields are changed below. Its first field is the
        // folder the map is showing.
        FocusContext c{level, &tray, false, std::nullopt, false};

        SpaceNode all;
        all.kind = SpaceNodeKind::all;
        all.bytes = 2000;
        all.logical = 2000;
        all.files = 1200;
        all.dirs = 3;
        // The whole-scan node offers no actions and no tray control. Its logical size equals its
        // size on disk, and the detail shows only the on-disk size.
        FocusBarFace f = focusBarFace(all, c, us);
        QCOMPARE(f.icon, QStringLiteral("folder.fill"));
        QCOMPARE(f.title, QStringLiteral("All scanned folders"));
        QCOMPARE(f.detail, QStringLiteral("2 KB on disk · 1,200 files · 3 folders"));
        QVERIFY(!f.openFolder && !f.fileActions && !f.findDuplicates && !f.trash);
        QVERIFY(f.trayTitle.isEmpty() && f.coveredBy.isEmpty());

        // The folder the map shows has no "Open Folder"; another folder has.
        f = focusBarFace(level, c, us);
        QVERIFY(!f.openFolder && f.findDuplicates && f.fileActions);
        QCOMPARE(f.trayTitle, QStringLiteral("Add to Cleanup"));
        f = focusBarFace(inTray, c, us);
        QVERIFY(f.openFolder);
        QCOMPARE(f.trayTitle, QStringLiteral("Remove from Cleanup"));
        QCOMPARE(f.traySymbol, QStringLiteral("tray.and.arrow.up"));

        SpaceNode file = fileNode(7, "/data/a/x.mov");
        file.type = SpaceType::media;
        file.bytes = 1500000;
        file.logical = 1400000;
        file.mtime = 1700000000000;
        f = focusBarFace(file, c, us);
        QCOMPARE(f.icon, QStringLiteral("photo.on.rectangle"));
        // The logical size (1.4 MB) differs from the size on disk (1.5 MB), so an "apparent" part
        // is added. The mtime, in milliseconds, adds a "modified" part.
        QVERIFY(f.detail.startsWith(QStringLiteral("1.5 MB on disk · 1.4 MB apparent · Media · modified ")));
        // The file sits under the tray folder "/data/a". It is marked as covered by "a" and gets
        // no tray title of its own.
        QCOMPARE(f.coveredBy, QStringLiteral("In the cleanup with a"));
        QVERIFY(f.trayTitle.isEmpty() && !f.findDuplicates);
        file.logical = file.bytes;
        file.mtime = 0;
        // With equal sizes and an mtime of 0, both the apparent part and the modified part are
        // left out.
        QCOMPARE(focusDetail(file, us), QStringLiteral("1.5 MB on disk · Media"));

        // A protected item: no tray control, Trash disabled with the reason.
        SpaceNode prot = fileNode(8, "/data/p");
        prot.isProtected = true;
        c.refusal = QStringLiteral("This is a protected location and cannot be moved to the Trash.");
        f = focusBarFace(prot, c, us);
        QVERIFY(f.trayTitle.isEmpty() && f.coveredBy.isEmpty());
        QVERIFY(f.trash && !f.trashEnabled);
        QCOMPARE(f.trashHelp, *c.refusal);
        // A run under way disables the button whatever the item.
        c.refusal.reset();
        c.trashing = true;
        f = focusBarFace(file, c, us);
        // Trashing disables the button even with no refusal. The help then falls back to the
        // normal hint.
        QVERIFY(!f.trashEnabled);
        QCOMPARE(f.trashHelp, QStringLiteral("Move to the Trash after checking it still matches the scan"));
    }

    void badges_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("incomplete");
        QTest::addColumn<bool>("isProtected");
        QTest::addColumn<quint64>("dataless");
        QTest::addColumn<bool>("hardLinked");
        QTest::addColumn<QStringList>("symbols");
        QTest::addColumn<QString>("cloudHelp");
        // Badges always appear in the order warning triangle, lock, cloud, link, and each one is
        // present only when its flag or count is set.
        QTest::newRow("none") << "file" << false << false << quint64(0) << false << QStringList() << "";
        QTest::newRow("all four in order")
            << "dir" << true << true << quint64(2) << true
            << QStringList{"exclamationmark.triangle", "lock.fill", "cloud", "link"} << "2 only in the cloud";
        QTest::newRow("folder counts its cloud files")
            << "dir" << false << false << quint64(3) << false << QStringList{"cloud"} << "3 only in the cloud";
        // A folder's cloud help gives the count without digit grouping. A file's cloud help is a
        // fixed text.
        QTest::newRow("no grouping in the count")
            << "dir" << false << false << quint64(12345) << false << QStringList{"cloud"} << "12345 only in the cloud";
        QTest::newRow("a file is only in the cloud")
            << "file" << false << false << quint64(7) << false << QStringList{"cloud"} << "Only in the cloud";
        QTest::newRow("hard-linked alone")
            << "file" << false << false << quint64(0) << true << QStringList{"link"} << "";
    }
    void badges() {
        QFETCH(QString, kind);
        QFETCH(bool, incomplete);
        QFETCH(bool, isProtected);
        QFETCH(quint64, dataless);
        QFETCH(bool, hardLinked);
        QFETCH(QStringList, symbols);
        QFETCH(QString, cloudHelp);
        // The kind is read from the row's raw text and dereferenced, so every row uses a known
        // kind.
        SpaceNode n = node(*spaceNodeKindFromRaw(kind), 1, QStringLiteral("/data/x"));
        n.incomplete = incomplete;
        n.isProtected = isProtected;
        n.dataless = dataless;
        n.hardLinked = hardLinked;
        QStringList got;
        QString help;
        for (const SpaceBadge& b : spaceBadges(n)) {
            got << b.symbol;
            if (b.symbol == QLatin1String("cloud")) {
                help = b.help;
                QCOMPARE(b.tone, QStringLiteral("accent"));
            }
            // The cloud badge uses the accent tone and the warning triangle uses the warning tone.
            if (b.symbol == QLatin1String("exclamationmark.triangle")) QCOMPARE(b.tone, QStringLiteral("warning"));
        }
        QCOMPARE(got, symbols);
        QCOMPARE(help, cloudHelp);
    }

    void contextMenu_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("hasID");
        QTest::addColumn<QString>("flag");  // "protected", "root" or ""
        QTest::addColumn<QString>("tray");  // "item", "folder" (covering) or ""
        QTest::addColumn<bool>("openFolder");
        QTest::addColumn<QString>("coveredBy");
        QTest::addColumn<QString>("trayTitle");
        QTest::addColumn<bool>("trashEnabled");
        QTest::newRow("file") << "file" << true << ""
                              << "" << false << ""
                              << "Add to Cleanup" << true;
        QTest::newRow("folder") << "dir" << true << ""
                                << "" << true << ""
                                << "Add to Cleanup" << true;
        QTest::newRow("in the tray") << "file" << true << ""
                                     << "item" << false << ""
                                     << "Remove from Cleanup" << true;
        QTest::newRow("inside a tray folder") << "file" << true << ""
                                              << "folder" << false << "In the cleanup with data"
                                              << "" << true;
        QTest::newRow("protected") << "file" << true << "protected"
                                   << "" << false << ""
                                   << "" << false;
        QTest::newRow("scanned root") << "dir" << true << "root"
                                      << "" << true << ""
                                      << "" << false;
        QTest::newRow("whole scan") << "all" << false << ""
                                    << "" << false << ""
                                    << "" << false;
        // A folder without an id can still be opened and has no refusal, so Trash stays enabled.
        // It gets no tray title.
        QTest::newRow("folder without an id") << "dir" << false << ""
                                              << "" << true << ""
                                              << "" << true;
    }
    void contextMenu() {
        QFETCH(QString, kind);
        QFETCH(bool, hasID);
        QFETCH(QString, flag);
        QFETCH(QString, tray);
        QFETCH(bool, openFolder);
        QFETCH(QString, coveredBy);
        QFETCH(QString, trayTitle);
        QFETCH(bool, trashEnabled);
        SpaceNode n = node(*spaceNodeKindFromRaw(kind), hasID ? std::optional<std::uint64_t>(9) : std::nullopt,
                           QStringLiteral("/data/x"));
        n.isProtected = flag == QLatin1String("protected");
        n.root = flag == QLatin1String("root");
        SpaceTray t;
        // "item" puts the node itself in the tray, and "folder" puts "/data", which covers
        // "/data/x".
        if (tray == QLatin1String("item")) t.add(n);
        if (tray == QLatin1String("folder")) t.add(folderNode(3, QStringLiteral("/data")));
        std::optional<QString> refusal;
        // The test supplies a refusal for whole-scan, root and protected nodes. This is what turns
        // Trash off in those rows.
        if (n.kind == SpaceNodeKind::all || n.root || n.isProtected) refusal = QStringLiteral("no");
        const SpaceMenuFace f = spaceMenuFace(n, t, false, refusal);
        QCOMPARE(f.openFolder, openFolder);
        // In every row, Find Duplicates follows Open Folder.
        QCOMPARE(f.findDuplicates, openFolder);
        QCOMPARE(f.coveredBy, coveredBy);
        QCOMPARE(f.trayTitle, trayTitle);
        QCOMPARE(f.trashEnabled, trashEnabled);
        // With the third argument true, Show in Folder is on in every row.
        QVERIFY(spaceMenuFace(n, t, true, refusal).showInFolder);
    }

    void typeLegend() {
        const QLocale us(QLocale::English, QLocale::UnitedStates);
        QList<SpaceTypeTotal> totals{{SpaceType::code, 100, 4},
                                     {SpaceType::media, 5000, 1234},
                                     {SpaceType::documents, 100, std::nullopt},
                                     {SpaceType::other, 0, 0}};
        const QList<TypeLegendRow> rows = typeLegendRows(totals, us);
        QStringList order;
        for (const TypeLegendRow& r : rows) order << r.label;
        // Largest first; equal sizes keep the engine's order.
        QCOMPARE(order, QStringList({"Media", "Code", "Documents", "Other"}));
        QCOMPARE(rows[0].detail.value_or(QString()), QStringLiteral("1,234 files"));
        // A type with no file count gets no detail, and its legend item leaves out the "detail"
        // key.
        QVERIFY(!rows[2].detail);
        QCOMPARE(rows[0].help, QStringLiteral("Show the largest media files"));
        QCOMPARE(rows[0].valueText, QStringLiteral("5 KB"));
        const QVariantList items = typeLegendItems(rows);
        QCOMPARE(items[0].toMap().value("id").toString(), QStringLiteral("media"));
        QVERIFY(!items[2].toMap().contains("detail"));
        // No totals give no rows.
        QVERIFY(typeLegendRows({}, us).isEmpty());
    }

    void mapHover_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("mark");
        QTest::addColumn<QString>("detail");
        QTest::addColumn<QString>("trayLine");
        QTest::addColumn<QString>("hint");
        // A folder's detail shows its file count and its hint adds "Click to open.". A file's
        // detail shows its type.
        QTest::newRow("folder") << "dir"
                                << ""
                                << "1.5 MB · 1,200 files"
                                << ""
                                << "Click to open. Shift-click to add to the cleanup.";
        // The mark picks the tray line: "marked" reads "In the cleanup" and "covered" adds "with
        // its folder". An empty mark gives no line.
        QTest::newRow("file in the tray") << "file"
                                          << "marked"
                                          << "1.5 MB · Media"
                                          << "In the cleanup"
                                          << "Shift-click to add to the cleanup.";
        QTest::newRow("file inside a tray folder") << "file"
                                                   << "covered"
                                                   << "1.5 MB · Media"
                                                   << "In the cleanup with its folder"
                                                   << "Shift-click to add to the cleanup.";
    }
    void mapHover() {
        QFETCH(QString, kind);
        QFETCH(QString, mark);
        QFETCH(QString, detail);
        QFETCH(QString, trayLine);
        QFETCH(QString, hint);
        SpaceNode n = node(*spaceNodeKindFromRaw(kind), 4, QStringLiteral("/data/trip.mov"));
        n.bytes = 1500000;
        n.files = 1200;
        n.type = SpaceType::media;
        const MapHoverFace f = mapHoverFace(n, mark, QLocale(QLocale::English, QLocale::UnitedStates));
        QVERIFY(f.valid);
        QCOMPARE(f.name, QStringLiteral("trip.mov"));
        QCOMPARE(f.detail, detail);
        QCOMPARE(f.trayLine, trayLine);
        QCOMPARE(f.hint, hint);
        QCOMPARE(f.icon,
                 kind == QLatin1String("dir") ? QStringLiteral("folder.fill") : QStringLiteral("photo.on.rectangle"));
    }

    void suggestions_data() {
        QTest::addColumn<int>("listed");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("addTitle");
        QTest::addColumn<QString>("showAll");
        QTest::addColumn<QString>("explanationEnd");
        // The first list is capped at 8 items. "Show All" appears only from 9 items on, and the
        // explanation names "largest N of M" only when the count exceeds the number listed.
        QTest::newRow("one") << 1 << 1 << "Add to Cleanup"
                             << ""
                             << "takes longer.";
        QTest::newRow("eight") << 8 << 8 << "Add All 8 to Cleanup"
                               << ""
                               << "takes longer.";
        QTest::newRow("nine") << 9 << 9 << "Add All 9 to Cleanup"
                              << "Show All 9"
                              << "takes longer.";
        QTest::newRow("fifty of many") << 50 << 1234 << "Add All 50 to Cleanup"
                                       << "Show All 50"
                                       << "takes longer. The largest 50 of 1,234 are listed.";
    }

    void suggestions() {
        QFETCH(int, listed);
        QFETCH(int, count);
        QFETCH(QString, addTitle);
        QFETCH(QString, showAll);
        QFETCH(QString, explanationEnd);
        const QLocale us(QLocale::English, QLocale::UnitedStates);
        SpaceSuggestions s;
        SpaceSuggestionKind build;
        build.key = SpaceSuggestKey::buildOutput;
        build.count = static_cast<std::uint64_t>(count);
        build.bytes = 1500000;
        // Only the first item has a size set, 900 bytes, and the face's scale follows that value.
        for (int i = 0; i < listed; ++i) build.items << folderNode(100 + i, QStringLiteral("/p/node_modules%1").arg(i));
        build.items.first().bytes = 900;
        SpaceSuggestionKind caches;
        caches.key = SpaceSuggestKey::caches;
        s.kinds = {build, caches};
        const SuggestionsFace f = suggestionsFace(s, SpaceSuggestKey::buildOutput, us);
        QVERIFY(f.hasTotal && f.hasDetail);
        QCOMPARE(f.totalText, QStringLiteral("1.5 MB can usually be removed"));
        QCOMPARE(f.addTitle, addTitle);
        QCOMPARE(f.showAllTitle, showAll);
        QVERIFY2(f.explanation.endsWith(explanationEnd), qPrintable(f.explanation));
        QCOMPARE(f.items.size(), listed);
        QCOMPARE(f.firstItems.size(), std::min(listed, 8));
        QCOMPARE(f.scale, 900.0);
        QCOMPARE(f.chips.size(), 2);
        const QVariantMap chip = f.chips.at(1).toMap();
        QCOMPARE(chip.value("title").toString(), QStringLiteral("Caches"));
        // Caches found nothing, so its chip reads "0 found" and is neither enabled nor selected.
        // The chosen kind's chip is selected.
        QCOMPARE(chip.value("help").toString(), QStringLiteral("0 found"));
        QVERIFY(!chip.value("enabled").toBool() && !chip.value("selected").toBool());
        QVERIFY(f.chips.at(0).toMap().value("selected").toBool());
        // The chosen kind found nothing: no detail.
        QVERIFY(!suggestionsFace(s, SpaceSuggestKey::caches, us).hasDetail);
        QVERIFY(!suggestionsFace(s, SpaceSuggestKey::staleLargeFiles, us).hasDetail);
    }

    void suggestionsWithoutBytes() {
        // With no suggestions there is no total, nor with a kind that has a count but no bytes
        // set.
        QVERIFY(!suggestionsFace(std::nullopt, SpaceSuggestKey::caches).hasTotal);
        SpaceSuggestions s;
        SpaceSuggestionKind k;
        k.count = 3;
        s.kinds = {k};
        QVERIFY(!suggestionsFace(s, SpaceSuggestKey::buildOutput).hasTotal);
        SpaceNode old = fileNode(1, "/x.dmg");
        QCOMPARE(staleNote(old), QString());
        old.mtime = -5;
        // No mtime, or a negative one, gives no note. A positive value, in milliseconds, gives a
        // "modified" note.
        QCOMPARE(staleNote(old), QString());
        old.mtime = 1700000000000;
        QVERIFY(staleNote(old).startsWith(QStringLiteral("modified ")));
    }

    void skippedSummaries_data() {
        QTest::addColumn<int>("denied");
        QTest::addColumn<int>("excluded");
        QTest::addColumn<QString>("summary");
        QTest::addColumn<QStringList>("chips");
        QTest::newRow("one unread") << 1 << 0 << "1 item could not be read. Their size is not in the totals."
                                    << QStringList{"All 1", "No permission 1"};
        QTest::newRow("both") << 2 << 1234
                              << "2 items could not be read, 1,234 items excluded. Their size is not in the totals."
                              << QStringList{"All 1,236", "No permission 2", "Never Scan 1,234"};
        QTest::newRow("left out only") << 0 << 1 << "1 item excluded. Their size is not in the totals."
                                       << QStringList{"All 1", "Never Scan 1"};
    }

    void skippedSummaries() {
        QFETCH(int, denied);
        QFETCH(int, excluded);
        QFETCH(QString, summary);
        QFETCH(QStringList, chips);
        const QLocale us(QLocale::English, QLocale::UnitedStates);
        SpaceSkipCounts c;
        c.recorded = true;
        c.denied = static_cast<std::uint64_t>(denied);
        c.excluded = static_cast<std::uint64_t>(excluded);
        QCOMPARE(skippedtext::summary(c, us), summary);
        QStringList shown;
        for (const QVariant& chip : skippedtext::chips(c, us))
            shown << chip.toMap().value("title").toString() + u' ' + chip.toMap().value("count").toString();
        QCOMPARE(shown, chips);
        // Without skip counts, the summary is empty and there are no chips.
        QVERIFY(skippedtext::summary(std::nullopt).isEmpty());
        QVERIFY(skippedtext::chips(std::nullopt).isEmpty());
    }

    void skippedNames() {
        SpaceSkip s;
        s.path = QStringLiteral("/data/keys/");
        // With no name, the last part of the path is shown, ignoring a trailing slash. A name,
        // once set, is shown instead.
        QCOMPARE(skippedtext::shownName(s), QStringLiteral("keys"));
        s.name = QStringLiteral("id_rsa");
        QCOMPARE(skippedtext::shownName(s), QStringLiteral("id_rsa"));
        // A partial read counts as unread, and another volume does not.
        QVERIFY(skippedtext::unread(SpaceSkipReason::partial));
        QVERIFY(!skippedtext::unread(SpaceSkipReason::otherVolume));
        QCOMPARE(skippedtext::title(SpaceSkipReason::appLibrary), QStringLiteral("App library"));
    }

    void historyScaling() {
        QCOMPARE(scaledSeries({}), QList<double>());
        // A flat series sits at 0.5.
        QCOMPARE(scaledSeries({5, 5, 5}), QList<double>({0.5, 0.5, 0.5}));
        // Otherwise the values spread linearly from 0.1 at the minimum to 0.9 at the maximum. For
        // 20, (20 − 10) / (30 − 10) = 0.5, which maps to 0.1 + 0.8 × 0.5 = 0.5.
        const QList<double> s = scaledSeries({10, 30, 20});
        QCOMPARE(s.at(0), 0.1);
        QCOMPARE(s.at(1), 0.9);
        QCOMPARE(s.at(2), 0.5);
    }

    void history() {
        const QLocale us(QLocale::English, QLocale::UnitedStates);
        QVERIFY(!historyFace(std::nullopt, {}, us).hasHistory);
        SpaceHistory h;
        for (int i = 0; i < 30; ++i) {
            SpaceHistoryEntry e;
            // Thirty entries a day apart in milliseconds (86,400,000 each), with the scanned size
            // growing by 1 MB a scan.
            e.generatedAt = 1700000000000 + i * 86400000LL;
            e.bytes = 1000000 * (i + 1);
            e.used = 5000000000;
            e.sameRoots = true;
            h.entries << e;
        }
        SpaceHistoryEntry other;
        other.bytes = 1;
        // The inserted entry does not have the same roots, so it is left out of the count of 30.
        h.entries.insert(3, other);  // another set of folders: left out
        HistoryFace f = historyFace(h, QStringLiteral("/home/ann"), us);
        QVERIFY(f.hasHistory && !f.hasPrevious);
        QCOMPARE(f.scans, QStringLiteral("30 scans"));
        // The chart shows the last 24 scans. Their 24 values are joined by "; ", which gives 23
        // separators.
        QCOMPARE(f.chartLabel, QStringLiteral("History of 24 scans"));
        QCOMPARE(f.series.at(0).toMap().value("values").toList().size(), 24);
        // Disk use is the same in every entry, so the used series is flat at 0.5.
        QCOMPARE(f.series.at(1).toMap().value("values").toList().first().toDouble(), 0.5);
        // The legends use the latest entry: 30 × 1,000,000 bytes scanned and 5 GB used.
        QCOMPARE(f.scannedLegend, QStringLiteral("Scanned 30 MB"));
        QCOMPARE(f.usedLegend, QStringLiteral("Disk used 5 GB"));
        QCOMPARE(f.chartValue.count(QStringLiteral("; ")), 23);
        QVERIFY(f.growth.isEmpty() && f.shrink.isEmpty());

        h.previous = 1700000000000;
        SpaceChange grew{QStringLiteral("/home/ann/x"), 7, 1000, 3000, 2000};
        SpaceChange shrank{QStringLiteral("/mnt/y"), std::nullopt, std::nullopt, 0, -1500000};
        h.growth = {grew};
        h.shrink = {shrank};
        f = historyFace(h, QStringLiteral("/home/ann"), us);
        QVERIFY(f.hasPrevious && f.since.startsWith(QStringLiteral("Since the scan of ")));
        const QVariantMap g = f.growth.at(0).toMap();
        // Growth paths are made relative to the home folder, while "/mnt/y" stays as it is.
        QCOMPARE(g.value("path").toString(), QStringLiteral("~/x"));
        QCOMPARE(g.value("change").toString(), QStringLiteral("+2 KB"));
        // The growth row has an id, so it is enabled, and its help gives the before and now sizes.
        QVERIFY(g.value("up").toBool() && g.value("enabled").toBool());
        QCOMPARE(g.value("id").toDouble(), 7.0);
        QCOMPARE(g.value("help").toString(), QStringLiteral("Was 1 KB, now 3 KB"));
        const QVariantMap s = f.shrink.at(0).toMap();
        QCOMPARE(s.value("path").toString(), QStringLiteral("/mnt/y"));
        QCOMPARE(s.value("change").toString(), QString::fromUtf8("\u22121.5 MB"));
        // The shrink row has no id, so it is disabled. With no before size, its help says it is
        // new or was too small to record.
        QVERIFY(!s.value("up").toBool() && !s.value("enabled").toBool());
        QCOMPARE(s.value("help").toString(),
                 QStringLiteral("New since the previous scan, or too small to record then"));
    }

    void levelReadout_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("expected");
        QTest::newRow("whole scan") << "all"
                                    << ""
                                    << "All scanned";
        QTest::newRow("folder") << "dir"
                                << "photos"
                                << "photos";
        // A name written as a path shows its last part, ignoring the trailing slash.
        QTest::newRow("path as name") << "dir"
                                      << "/Volumes/Backup/"
                                      << "Backup";
        // A long name is cut to 28 characters.
        QTest::newRow("long") << "dir"
                              << "abcdefghijklmnopqrstuvwxyz0123456789"
                              << "abcdefghijklmnopqrstuvwxyz01";
        // The input is 26 "a", an emoji (two UTF-16 units) and 2 "a": 30 units but 29 characters.
        // The cut keeps 28 characters, so the surrogate pair is never split and one "a" follows
        // the emoji.
        QTest::newRow("surrogates") << "dir" << QString(30, u'a').replace(26, 2, QString::fromUtf8("\U0001F600"))
                                    << QString(26, u'a') + QString::fromUtf8("\U0001F600") + u'a';
    }

    void levelReadout() {
        QFETCH(QString, kind);
        QFETCH(QString, name);
        QFETCH(QString, expected);
        SpaceNode n;
        n.kind = *spaceNodeKindFromRaw(kind);
        n.name = name;
        QCOMPARE(levelReadoutLabel(n), expected);
    }
};

// Builds main on QCoreApplication, so the tests run without a GUI.
QTEST_GUILESS_MAIN(DiskSpaceTypesTest)
#include "tst_diskspace_types.moc"
