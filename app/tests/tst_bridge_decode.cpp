// Every answer record decodes from what the real engine answers about a
// small scanned tree, and a damaged copy of a real answer fails or passes as
// the strict rules say.
#include "bulkplan.h"
#include "enginerunner.h"
#include "folderfindings.h"
#include "grouppage.h"
#include "pathkey.h"
#include "resultanswers.h"
#include "resultsseam.h"
#include "scantree.h"

#include <QCoreApplication>
#include <QTest>

#include <nlohmann/json.hpp>

#include <functional>

using namespace kelvaro::app;
using kelvaro::app::test::ScanTree;
using Json = nlohmann::ordered_json;

namespace {

// One engine call and the decoder of its answer, which returns a short
// summary of what it read for the table to compare.
struct Answer {
    // Both the row name in the table and the key under which the real answer is kept in m_texts.
    const char* name;
    // Makes the engine call on the open results. It returns the raw answer, or null on failure.
    std::function<const char*(kv_results*, const ScanTree&)> call;
    // Decodes the text and reduces it to a short summary string. It throws DecodeError when the
    // decoder refuses the text.
    std::function<QString(const QString&)> decode;
};

// Joins every file key of every row with '|', so a single shownPath call and a single contains()
// can search them all.
QString pathsOf(const GroupPageOut& page) {
    QStringList all;
    for (const GroupPageRow& r : page.rows) all += r.files;
    return all.join(u'|');
}

// Built once. The order matters: realAnswersDecode_data pairs entry i with expected string i, and
// an entry with no string at its index gets an empty expectation and fails.
const QList<Answer>& answers() {
    static const QList<Answer> list = {
        {"scan_overview", [](kv_results* h, const ScanTree&) { return scan_overview(h); },
         [](const QString& a) {
             const ScanOverview o = decodeAnswer<ScanOverview>(a);
             return QStringLiteral("files %1 dirs %2 sets %3")
                 .arg(o.filesScanned)
                 .arg(o.hasDirectories)
                 .arg(o.identicalSets);
         }},
        {"group_rows",
         [](kv_results* h, const ScanTree&) {
             // Static, so the bytes behind constData() outlive the call and are encoded only once:
             // offset 0, limit 100, sorted by count.
             static const QByteArray q =
                 encodeQuery(GroupPageQuery{0, 100, GroupSort::count, {}, GroupFilters{}, {}}).toUtf8();
             return group_rows(h, q.constData());
         },
         [](const QString& a) {
             const GroupPageOut page = decodeAnswer<GroupPageOut>(a);
             // "total" counts the tree's duplicate groups. "replaced" is 1 when the tree's name
             // that is not UTF-8 shows with its byte escaped.
             return QStringLiteral("total %1 first count %2 replaced %3")
                 .arg(page.total)
                 .arg(page.rows.value(0).count)
                 .arg(shownPath(pathsOf(page)).contains(QStringLiteral("z-\\xFF.bin")));
         }},
        {"facet_query by type",
         [](kv_results* h, const ScanTree&) {
             static const QByteArray q =
                 encodeQuery(FacetQuery{QStringLiteral("groups"), FacetBy::type, {}, 100}).toUtf8();
             return facet_query(h, q.constData());
         },
         [](const QString& a) {
             const FacetPage p = decodeAnswer<FacetPage>(a);
             // "keys" is 1 when the page holds every facet the total reports, that is, all in one
             // page.
             return QStringLiteral("base %1 keys %2").arg(p.base.has_value()).arg(p.facets.size() == p.total);
         }},
        {"facet_query by location",
         [](kv_results* h, const ScanTree&) {
             static const QByteArray q =
                 encodeQuery(FacetQuery{QStringLiteral("groups"), FacetBy::location, {}, 100}).toUtf8();
             return facet_query(h, q.constData());
         },
         [](const QString& a) { return QStringLiteral("base %1").arg(decodeAnswer<FacetPage>(a).base.has_value()); }},
        {"plan_preview",
         [](kv_results* h, const ScanTree&) {
             // Only groups whose name filter matches "x.bin": the two 5000-byte copies under a and
             // b.
             GroupFilters f;
             f.name = QStringLiteral("x.bin");
             // Encoded once from a selection holding only the filter; the other two arguments are
             // passed as given.
             static const QByteArray q =
                 encodeQuery(PlanQuery::from(BulkSelection{f, {}, {}}, std::nullopt, 20)).toUtf8();
             return plan_preview(h, q.constData());
         },
         [](const QString& a) {
             const BulkPlan p = decodeAnswer<BulkPlan>(a);
             // The expected summary for x.bin is one group, one file and 5000 bytes, drawn from a
             // single facet.
             return QStringLiteral("groups %1 files %2 bytes %3 from %4")
                 .arg(p.groups)
                 .arg(p.files)
                 .arg(p.bytes)
                 .arg(p.from.facets.size());
         }},
        {"set_query",
         [](kv_results* h, const ScanTree&) {
             // The first 50 identical-folder sets, sorted by reclaim.
             static const QByteArray q = encodeQuery(FolderQuery{0, 50, {}, SetSort::reclaim}).toUtf8();
             return set_query(h, q.constData());
         },
         [](const QString& a) {
             const Page<IdenticalSet> p = decodeAnswer<PageOut<IdenticalSet>>(a);
             // value(0) gives an empty default row when the page is empty, so the summary then
             // reads dirs 0 instead of reading past the end.
             return QStringLiteral("total %1 dirs %2").arg(p.total).arg(p.rows.value(0).dirs.size());
         }},
        {"identical_set_detail", [](kv_results* h, const ScanTree&) { return identical_set_detail(h, 0); },
         [](const QString& a) {
             // An answer that is a bare JSON array, not an object.
             const QList<IdenticalDir> dirs = decodeAnswer<QList<IdenticalDir>>(a);
             QStringList names;
             // Keeps the last path component, so "/tmp/x/tree/a" gives "a". Sorting makes the
             // summary independent of the engine's order.
             for (const IdenticalDir& d : dirs) names << d.path.section(u'/', -1);
             names.sort();
             return names.join(u',');
         }},
        {"overlap_query",
         [](kv_results* h, const ScanTree&) {
             static const QByteArray q = encodeQuery(FolderQuery{0, 50, {}, std::nullopt}).toUtf8();
             return overlap_query(h, q.constData());
         },
         [](const QString& a) {
             const Page<OverlapRow> p = decodeAnswer<PageOut<OverlapRow>>(a);
             // Only whether any overlapping pair exists, not how many.
             return QStringLiteral("pairs %1").arg(p.total > 0);
         }},
        {"removed_status", [](kv_results* h, const ScanTree&) { return removed_status(h); },
         [](const QString& a) { return QStringLiteral("count %1").arg(decodeAnswer<RemovedStatus>(a).count); }},
        {"delete_selection (nothing)",
         [](kv_results* h, const ScanTree&) {
             // An empty selection deletes nothing. The temporary QByteArray lives until the end of
             // the full expression, so its constData() stays valid for the call.
             return delete_selection(h, encodeQuery(FileSelection{}).toUtf8().constData(), 0, nullptr, nullptr);
         },
         [](const QString& a) {
             const DeleteReport d = DeleteReport::from(decodeAnswer<ReportOut>(a));
             return QStringLiteral("deleted %1 cancelled %2").arg(d.deleted).arg(d.cancelled);
         }},
    };
    return list;
}

}  // namespace

// m_tree is built with the test object, so the files exist before initTestCase scans them.
class BridgeDecodeTest : public QObject {
    Q_OBJECT

    ScanTree m_tree;
    // Opened in initTestCase and closed in cleanupTestCase; every engine call in between uses it.
    kv_results* m_results = nullptr;
    // Kept so that damagedAnswers can edit answers already fetched instead of asking the engine
    // again.
    QHash<QString, QString> m_texts;  // real answers by call name

private slots:
    // Runs a full scan of the tree into the store file, then opens that file. A scan result that
    // tests true is a failure.
    void initTestCase() {
        LiveContext live;
        QVERIFY(!runDuplicateScan(realEngine(), live, m_tree.options(), m_tree.store()));
        // The store path goes to the engine as local 8-bit bytes from QFile::encodeName.
        m_results = realResults().openResults(QFile::encodeName(m_tree.store()).constData(), nullptr);
        QVERIFY(m_results);
    }

    void cleanupTestCase() { realResults().closeResults(m_results); }

    void realAnswersDecode_data() {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("expected");
        // Sixteen files come from a, b, c, d, e, u and w, the raw name, three each in p and q, and
        // two in r (7+1+6+2). There are six groups: x, y, z, one, two and three. The identical
        // folders are a/b, c/d and p/q; e differs by its file name.
        const QStringList expected = {
            QStringLiteral("files 16 dirs 1 sets 3"),
            QStringLiteral("total 6 first count 3 replaced 1"),
            QStringLiteral("base 0 keys 1"),
            QStringLiteral("base 1"),
            QStringLiteral("groups 1 files 1 bytes 5000 from 1"),
            QStringLiteral("total 3 dirs 2"),
            QStringLiteral("a,b"),  // the set that frees most comes first
            QStringLiteral("pairs 1"),
            QStringLiteral("count 0"),
            QStringLiteral("deleted 0 cancelled 0"),
        };
        // Each row carries an index into answers() instead of the Answer itself, which the test
        // table cannot hold.
        for (int i = 0; i < answers().size(); ++i) QTest::newRow(answers()[i].name) << i << expected.value(i);
    }

    void realAnswersDecode() {
        QFETCH(int, index);
        QFETCH(QString, expected);
        const Answer& a = answers()[index];
        const char* raw = a.call(m_results, m_tree);
        // On a null answer, the engine's last error becomes the failure message.
        QVERIFY2(raw, last_error(m_results));
        const QString text = takeAnswer(raw);
        // Stored before the comparison, so damagedAnswers has the text even when this summary does
        // not match.
        m_texts.insert(QString::fromLatin1(a.name), text);
        QCOMPARE(a.decode(text), expected);
    }

    // Real answers with one thing changed: the strict rules decide.
    void damagedAnswers_data() {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("pointer");  // JSON pointer into the answer
        QTest::addColumn<QString>("change");   // remove, null, or a JSON value
        QTest::addColumn<bool>("decodes");
        // The row name joins answer, pointer and change, so each row is unique and readable in the
        // output.
        const auto row = [](const char* answer, const char* pointer, const char* change, bool decodes) {
            QTest::newRow(qPrintable(QStringLiteral("%1 %2 %3").arg(answer, pointer, change)))
                << QString::fromLatin1(answer) << QString::fromLatin1(pointer) << QString::fromLatin1(change)
                << decodes;
        };
        row("scan_overview", "/files_scanned", "remove", false);
        row("scan_overview", "/files_scanned", "-1", false);
        row("scan_overview", "/files_scanned", "1.5", false);
        row("scan_overview", "/files_scanned", "\"16\"", false);
        // Optional keys may be null or missing, and unknown keys are ignored.
        row("scan_overview", "/has_directories", "null", true);
        row("scan_overview", "/identical_sets", "remove", true);
        row("scan_overview", "/something_new", "{\"a\":1}", true);
        row("group_rows", "/rows/0/hash", "remove", false);
        row("group_rows", "/rows/0/keeper", "null", true);
        row("group_rows", "/rows/0/keeper", "remove", true);
        row("group_rows", "/rows/0/clones", "remove", true);
        // Clone counts refuse -1 and 2^32 (4294967296), so each must fit an unsigned 32-bit value.
        row("group_rows", "/rows/0/clones", "[-1]", false);
        row("group_rows", "/rows/0/clones", "[4294967296]", false);
        row("group_rows", "/rows/0/linked", "remove", true);
        row("group_rows", "/rows/0/linked", "null", true);
        row("group_rows", "/rows/0/linked", "[1]", false);
        row("group_rows", "/rows/0/size", "-1", false);
        // Times are signed, so -5 passes, but a fraction does not.
        row("group_rows", "/rows/0/mtimes/0", "-5", true);
        row("group_rows", "/rows/0/mtimes/0", "2.5", false);
        // Signed fields take the whole 64-bit range and nothing past it.
        row("group_rows", "/rows/0/mtimes/0", "9223372036854775807", true);
        row("group_rows", "/rows/0/mtimes/0", "-9223372036854775808", true);
        // 9223372036854775808 is 2^63, one past the largest signed 64-bit value.
        row("group_rows", "/rows/0/mtimes/0", "9223372036854775808", false);
        row("group_rows", "/rows/0/mtimes/0", "18446744073709551615", false);
        row("plan_preview", "/untouched", "9223372036854775808", false);
        row("plan_preview", "/untouched", "18446744073709551615", false);
        row("removed_status", "/count", "9223372036854775808", false);
        // Unsigned fields: from 0 to 2^64 - 1.
        row("group_rows", "/rows/0/size", "18446744073709551615", true);
        row("group_rows", "/rows/0/size", "18446744073709551616", false);
        row("facet_query by location", "/facets/0/bytes", "18446744073709551616", false);
        row("group_rows", "/rows/0/locked/0", "0", false);
        row("group_rows", "/total", "\"6\"", false);
        row("group_rows", "/offset", "remove", false);
        row("facet_query by location", "/base", "null", true);
        row("facet_query by location", "/facets/0/bytes", "-1", false);
        row("plan_preview", "/from/facets", "remove", false);
        // Unlike the counters, "untouched" takes a negative value.
        row("plan_preview", "/untouched", "-1", true);  // a signed field
        row("set_query", "/rows/0/dirs/0/skipped_entries", "remove", false);
        row("identical_set_detail", "/0/locked", "null", false);
        // Relations are read only in their snake_case spelling.
        row("overlap_query", "/rows/0/relation", "\"aInB\"", false);
        row("overlap_query", "/rows/0/relation", "\"a_in_b\"", true);
        row("overlap_query", "/rows/0/a/only", "[1]", false);
        row("removed_status", "/needs_rescan", "remove", false);
        // A failure entry may omit its reason, but entries must be text.
        row("delete_selection (nothing)", "/failed", "[[\"/a\",\"m\"],[\"/b\"]]", true);
        row("delete_selection (nothing)", "/failed", "[[1,2]]", false);
        row("delete_selection (nothing)", "/cancelled", "remove", false);
        // The exact bytes beside a path: base64, and for a list one entry
        // (or null) per path.
        row("group_rows", "/rows/0/keeper_bytes", "\"L2EvXzI=\"", true);
        // A character outside base64 and text cut short without padding are both refused.
        row("group_rows", "/rows/0/keeper_bytes", "\"L2E*\"", false);
        row("group_rows", "/rows/0/keeper_bytes", "\"L2E\"", false);
        // The exact-bytes list must have one entry per file: an empty list or a lone string is
        // refused.
        row("group_rows", "/rows/0/files_bytes", "[]", false);
        row("group_rows", "/rows/0/files_bytes", "\"L2E=\"", false);
        row("set_query", "/rows/0/dirs/0/path_bytes", "\"/w==\"", true);
        row("set_query", "/rows/0/dirs/0/path_bytes", "7", false);
    }

    // Applies one change to a real answer through a JSON pointer, serializes it again, and checks
    // only whether the decoder throws DecodeError. Any other exception is not caught here.
    void damagedAnswers() {
        QFETCH(QString, answer);
        QFETCH(QString, pointer);
        QFETCH(QString, change);
        QFETCH(bool, decodes);
        const Answer* a = nullptr;
        for (const Answer& candidate : answers())
            if (answer == QLatin1String(candidate.name)) a = &candidate;
        QVERIFY(a);
        // The real answer, asked for here when this test runs on its own.
        if (!m_texts.contains(answer)) {
            const char* raw = a->call(m_results, m_tree);
            QVERIFY2(raw, last_error(m_results));
            m_texts.insert(answer, takeAnswer(raw));
        }
        // ordered_json keeps the engine's key order when the edited document is dumped.
        Json doc = Json::parse(m_texts.value(answer).toStdString());
        const Json::json_pointer where(pointer.toStdString());
        if (change == QLatin1String("remove")) {
            // A "remove" row must name a key the real answer holds; otherwise it would pass by
            // removing nothing.
            QVERIFY2(doc.contains(where), qPrintable(pointer));
            // Erases the last token from its parent object, so "/rows/0/keeper" removes "keeper"
            // from the first row.
            doc.at(where.parent_pointer()).erase(where.back());
        } else {
            // Assigning through a pointer creates the key when it is absent; this is how
            // "/something_new" gets added.
            doc[where] = Json::parse(change.toStdString());
        }
        const QString damaged = QString::fromStdString(doc.dump());
        bool ok = true;
        try {
            // The decoded summary is discarded; only whether decoding throws counts.
            a->decode(damaged);
        } catch (const DecodeError&) {
            ok = false;
        }
        QCOMPARE(ok, decodes);
    }

    // Keys hold a path's exact bytes: two names that read alike stay two
    // keys, valid UTF-8 reads as itself, and every key gives its bytes back.
    void pathKeys_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("utf8");
        QTest::addColumn<QString>("shown");
        QTest::newRow("plain") << QByteArray("/a/b.txt") << true << QStringLiteral("/a/b.txt");
        QTest::newRow("accents") << QByteArray("/caf\xc3\xa9") << true << QStringLiteral("/caf\u00e9");
        QTest::newRow("outside the basic plane")
            << QByteArray("/\xf0\x9f\x93\x81") << true << QString::fromUtf8("/\xf0\x9f\x93\x81");
        // These two differ in one byte that is not valid UTF-8, and they must still give different
        // keys and different shown text.
        QTest::newRow("a lone byte") << QByteArray("/copy-\xff.bin") << false << QStringLiteral("/copy-\\xFF.bin");
        QTest::newRow("its look-alike") << QByteArray("/copy-\xfe.bin") << false << QStringLiteral("/copy-\\xFE.bin");
        QTest::newRow("Latin-1") << QByteArray("/caf\xe9") << false << QStringLiteral("/caf\\xE9");
        QTest::newRow("cut sequence") << QByteArray("/a\xe2\x82") << false << QStringLiteral("/a\\xE2\\x82");
        QTest::newRow("overlong slash") << QByteArray("/a\xc0\xaf") << false << QStringLiteral("/a\\xC0\\xAF");
        QTest::newRow("encoded surrogate")
            << QByteArray("/\xed\xb3\xbf") << false << QStringLiteral("/\\xED\\xB3\\xBF");
        QTest::newRow("past U+10FFFF") << QByteArray("/\xf4\x90\x80\x80") << false
                                       << QStringLiteral("/\\xF4\\x90\\x80\\x80");
        // A valid four-byte sequence stays as text; only the lone byte after it is escaped.
        QTest::newRow("after a pair") << QByteArray("/\xf0\x90\x80\x80\xfe") << false
                                      << QString::fromUtf8("/\xf0\x90\x80\x80") + QStringLiteral("\\xFE");
    }

    // Checks that key and bytes round-trip, that valid UTF-8 keys equal their plain text, and how
    // the path is shown and queried.
    void pathKeys() {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, utf8);
        QFETCH(QString, shown);
        QCOMPARE(isUtf8(bytes), utf8);
        const QString key = pathKey(bytes);
        QCOMPARE(pathBytes(key), bytes);
        QCOMPARE(shownPath(key), shown);
        if (utf8) QCOMPARE(key, QString::fromUtf8(bytes));
        // One changed byte is another key.
        QByteArray other = bytes;
        // Flips the lowest bit of the last byte. In "/a/b.txt", the final 't' (0x74) becomes 'u'
        // (0x75).
        other[other.size() - 1] = char(other.back() ^ 1);
        QVERIFY(pathKey(other) != key);
        // Queries name the path by its bytes when its text is not exact.
        const QString query = encodeQuery(FileSelection{std::nullopt, {key}});
        const QString expected =
            utf8 ? QStringLiteral("{\"extra\":[\"%1\"]}").arg(QString::fromUtf8(bytes))
                 : QStringLiteral("{\"extra\":[{\"bytes\":\"%1\"}]}").arg(QString::fromLatin1(bytes.toBase64()));
        QCOMPARE(query, expected);
    }

    // Two copies that read alike in a page the engine answers: the exact
    // bytes beside the texts make them two copies, and the keeper its own.
    // A path as it is shown: valid UTF-8 as it is, and in a path that is not,
    // each byte outside valid UTF-8 as "\xFF" and each backslash as "\\", so
    // no two escaped paths read alike; the note says a path is escaped, which
    // tells it from a valid one that reads the same.
    void shownPaths_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("shown");
        QTest::newRow("valid") << QByteArray("/caf\xc3\xa9/b.txt") << QStringLiteral("/caf\u00e9/b.txt");
        QTest::newRow("lone 0xFF") << QByteArray("/x\xff.bin") << QStringLiteral("/x\\xFF.bin");
        QTest::newRow("its look-alike 0xFE") << QByteArray("/x\xfe.bin") << QStringLiteral("/x\\xFE.bin");
        QTest::newRow("Latin-1") << QByteArray("/caf\xe9") << QStringLiteral("/caf\\xE9");
        QTest::newRow("truncated sequence") << QByteArray("/a\xe2\x82") << QStringLiteral("/a\\xE2\\x82");
        QTest::newRow("overlong slash") << QByteArray("/a\xc0\xaf") << QStringLiteral("/a\\xC0\\xAF");
        QTest::newRow("encoded surrogate") << QByteArray("/\xed\xb3\xbf") << QStringLiteral("/\\xED\\xB3\\xBF");
        QTest::newRow("past U+10FFFF") << QByteArray("/\xf4\x90\x80\x80") << QStringLiteral("/\\xF4\\x90\\x80\\x80");
        QTest::newRow("a pair, then a lone byte")
            << QByteArray("/\xf0\x90\x80\x80\xfe") << QString::fromUtf8("/\xf0\x90\x80\x80") + QStringLiteral("\\xFE");
        // A backslash in a valid name stays; in an escaped one it is escaped.
        QTest::newRow("valid, with a backslash escape typed in")
            << QByteArray("/copy-\\xFF.bin") << QStringLiteral("/copy-\\xFF.bin");
        // Once a path is escaped, its own backslash is doubled, so a typed "\x" cannot be mistaken
        // for an escaped byte.
        QTest::newRow("not valid, with a backslash") << QByteArray("/a\\b-\xff") << QStringLiteral("/a\\\\b-\\xFF");
        QTest::newRow("not valid, with the escape typed in beside the byte")
            << QByteArray("/\\xFE\xff") << QStringLiteral("/\\\\xFE\\xFF");
        QTest::newRow("the byte beside the same escape typed in")
            << QByteArray("/\xfe\\xFF") << QStringLiteral("/\\xFE\\\\xFF");
    }
    // For each path, checks the shown text, that only invalid UTF-8 holds bytes and gets a note,
    // that showing is stable, and that the bytes round-trip.
    void shownPaths() {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, shown);
        const QString key = pathKey(bytes);
        const bool valid = isUtf8(bytes);
        QCOMPARE(shownPath(key), shown);
        // Only a key for bytes that are not valid UTF-8 holds bytes apart from its text.
        QCOMPARE(hasHeldBytes(key), !valid);
        QCOMPARE(shownPathNote(key).isEmpty(), valid);
        // A shown path holds nothing to escape: shown again, it stays.
        QCOMPARE(shownPath(shown), shown);
        QCOMPARE(pathBytes(key), bytes);
    }

    // The file URL of a key names the key's own bytes: what the file
    // manager is asked to show and what "Open" opens.
    void pathUrls_data() {
        // Every byte outside the allowed URL characters is percent-encoded one by one, whether or
        // not it belongs to valid UTF-8.
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("url");
        QTest::newRow("not UTF-8") << QByteArray("/tmp/d\xfe/copy-\xff.bin")
                                   << QStringLiteral("file:///tmp/d%FE/copy-%FF.bin");
        QTest::newRow("UTF-8, space, percent, hash")
            << QByteArray("/a b/\xc3\xa9 50%#1") << QStringLiteral("file:///a%20b/%C3%A9%2050%25%231");
        QTest::newRow("root") << QByteArray("/") << QStringLiteral("file:///");
    }
    void pathUrls() {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, url);
        const QUrl u = pathUrl(pathKey(bytes));
        QVERIFY(u.isValid());
        QVERIFY(u.isLocalFile());
        QCOMPARE(u.toString(QUrl::FullyEncoded), url);
        // Percent-decoding the URL's path gives back exactly the original bytes.
        QCOMPARE(QByteArray::fromPercentEncoding(u.path(QUrl::FullyEncoded).toLatin1()), bytes);
    }

    // The two copies and the keeper share the same lossy text; only files_bytes and keeper_bytes
    // tell them apart. The first file's bytes entry is null, so its text is taken as it stands.
    void lookAlikesDecodeApart() {
        const QByteArray ff = QByteArray("/g/copy-\xff.bin").toBase64();
        const QByteArray fe = QByteArray("/g/copy-\xfe.bin").toBase64();
        const QString answer = QString::fromUtf8(
            "{\"rows\":[{\"hash\":\"h\",\"count\":3,\"size\":1,\"savings\":2,"
            "\"files\":[\"/g/k\xc3\xa9\",\"/g/copy-\xef\xbf\xbd.bin\",\"/g/copy-\xef\xbf\xbd.bin\"],"
            "\"files_bytes\":[null,\"" +
            ff + "\",\"" + fe +
            "\"],\"mtimes\":[0,0,0],"
            "\"keeper\":\"/g/copy-\xef\xbf\xbd.bin\",\"keeper_bytes\":\"" +
            fe +
            "\","
            "\"locked\":[false,false,false],\"targets\":[true,true,true],\"bulk\":false}],\"total\":1,\"offset\":0}");
        // GroupRow::from turns the decoded row into the view's form, with file keys built from the
        // exact bytes where they are given.
        const GroupRow row = GroupRow::from(decodeAnswer<GroupPageOut>(answer).rows.front());
        QCOMPARE(pathBytes(row.files[0].path), QByteArray("/g/k\xc3\xa9"));
        QCOMPARE(pathBytes(row.files[1].path), QByteArray("/g/copy-\xff.bin"));
        QCOMPARE(pathBytes(row.files[2].path), QByteArray("/g/copy-\xfe.bin"));
        QCOMPARE(pathBytes(*row.keeper), QByteArray("/g/copy-\xfe.bin"));
        // keeper_bytes names the third file, so only files 0 and 1 are marked for deletion.
        QCOMPARE(row.deleteIndices(), (QList<int>{0, 1}));
    }

    void damagedTextIsRefused() {
        // Empty text, a cut-off object, an array and an object followed by trailing text are all
        // refused.
        for (const char* text : {"", "{", "[]", "{\"rows\":[],\"total\":0,\"offset\":0}{}"})
            QVERIFY_THROWS_EXCEPTION(DecodeError, decodeAnswer<GroupPageOut>(QString::fromLatin1(text)));
        // An object where a list is expected is refused.
        QVERIFY_THROWS_EXCEPTION(DecodeError, decodeAnswer<QList<IdenticalDir>>(QStringLiteral("{}")));
    }

    // p holds one, two and three; r holds one and two. So two files are identical and only
    // three.dat is found in p alone.
    void realCompareReport() {
        LiveContext live;
        const CompareOutcome r = runCompare(realEngine(), live, m_tree.path(QStringLiteral("p")),
                                            m_tree.path(QStringLiteral("r")), true, false);
        // std::get throws when the outcome holds something other than a CompareResult, which fails
        // the test.
        const CompareResult& c = std::get<CompareResult>(r);
        QVERIFY(!c.isIdentical);
        QCOMPARE(c.summary.identicalCount, 2);
        QCOMPARE(c.summary.onlyInACount, 1);
        QCOMPARE(c.onlyInA, QStringList{QStringLiteral("three.dat")});
        QVERIFY(c.onlyInB.isEmpty());
    }
};

// The QCoreApplication must exist before the tests run, because the engine calls and the file
// paths go through Qt.
int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    BridgeDecodeTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_bridge_decode.moc"
