// Engine answers decode strictly where they must and leniently where they
// may: the overview, the delete report, the removed count and the list of
// what a scan could not read.
#include "pathkey.h"
#include "resultanswers.h"
#include "scanskipped.h"

#include <QCoreApplication>
#include <QTest>

using namespace kelvaro::app;

namespace {

// The keys treated here as required, written without braces so that overviewWith can append
// optional keys after them.
const char* const kRequired = R"("roots": ["/a", "/b"], "generated_at": 1700000000500,
    "files_scanned": 10, "bytes_scanned": 2000, "duplicate_groups": 2, "duplicate_files": 3,
    "space_savings": 700, "scan_time_ns": 99, "excluded_entries": 1, "failed_paths": 0)";

// The extra text must begin with a comma (or be empty) for the result to be valid JSON.
QString overviewWith(const QString& extra) {
    return QStringLiteral("{") + QLatin1String(kRequired) + extra + QStringLiteral("}");
}

}  // namespace

// Decodes hand-written answers with no engine, so each case can name an exact key, type or value.
class BridgeAnswersTest : public QObject {
    Q_OBJECT

private slots:
    // An invalid byte in the engine's C string becomes U+FFFD in the copy. A null pointer gives a
    // null QString, not an empty one.
    void answersAreCopiedWithReplacement() {
        QCOMPARE(takeAnswer("{\"a\":\"x\xff\"}"), QStringLiteral("{\"a\":\"x\uFFFD\"}"));
        QVERIFY(takeAnswer(nullptr).isNull());
    }

    // With only the required keys, the optional fields fall back to their defaults: false and
    // zeros.
    void overviewWithRequiredKeysOnly() {
        const ScanOverview o = decodeAnswer<ScanOverview>(overviewWith(QString()));
        QCOMPARE(o.roots, (QStringList{"/a", "/b"}));
        QCOMPARE(o.generatedAt.toMSecsSinceEpoch(), 1700000000500LL);
        // The value 700 comes straight from "space_savings" in kRequired.
        QCOMPARE(o.spaceSavings, 700u);
        QVERIFY(!o.hasDirectories);
        QCOMPARE(o.dirsAnalyzed, 0u);
        QCOMPARE(o.reclaimable, 0u);
    }

    // A present optional key is read. A null "reclaimable" reads as 0, and unknown keys such as
    // "something_new" are ignored, however deep they go.
    void overviewOptionalKeys() {
        const ScanOverview o = decodeAnswer<ScanOverview>(overviewWith(QStringLiteral(
            R"(, "has_directories": true, "dirs_analyzed": 5, "reclaimable": null,
               "overlapping_roots": [], "clone_hash_skips": 4, "something_new": {"x": 1})")));
        QVERIFY(o.hasDirectories);
        QCOMPARE(o.dirsAnalyzed, 5u);
        QCOMPARE(o.reclaimable, 0u);
        // Null counts as absent for an optional flag, so "has_directories" falls back to false.
        QVERIFY(
            !decodeAnswer<ScanOverview>(overviewWith(QStringLiteral(R"(, "has_directories": null)"))).hasDirectories);
        // replace() works on a temporary copy. A time of 0 must decode to the epoch in UTC, not be
        // treated as missing.
        QCOMPARE(decodeAnswer<ScanOverview>(overviewWith(QString()).replace("1700000000500", "0")).generatedAt,
                 QDateTime::fromMSecsSinceEpoch(0, Qt::UTC));
    }

    // Each row below must make decoding throw DecodeError.
    void overviewFailures_data() {
        QTest::addColumn<QString>("text");
        QTest::newRow("malformed") << QStringLiteral("{\"roots\": [");
        QTest::newRow("not an object") << QStringLiteral("[1]");
        // Renaming "failed_paths" takes a required counter away while keeping the text valid JSON.
        QTest::newRow("missing counter") << overviewWith(QString()).replace(QStringLiteral("\"failed_paths\": 0"),
                                                                            QStringLiteral("\"other\": 0"));
        // Counters are unsigned whole numbers. A negative value, a fraction or a quoted number is
        // refused; they are not clamped or converted.
        QTest::newRow("negative counter") << overviewWith(QString()).replace(QStringLiteral("\"files_scanned\": 10"),
                                                                             QStringLiteral("\"files_scanned\": -1"));
        QTest::newRow("fractional counter") << overviewWith(QString()).replace(
            QStringLiteral("\"files_scanned\": 10"), QStringLiteral("\"files_scanned\": 1.5"));
        QTest::newRow("counter as text") << overviewWith(QString()).replace(
            QStringLiteral("\"files_scanned\": 10"), QStringLiteral("\"files_scanned\": \"10\""));
        QTest::newRow("root not text") << overviewWith(QString()).replace(QStringLiteral("\"/b\""),
                                                                          QStringLiteral("7"));
        // A present optional key must still have the right type: 1 is not a bool, even though null
        // was accepted above.
        QTest::newRow("optional of wrong type") << overviewWith(QStringLiteral(R"(, "has_directories": 1)"));
    }

    void overviewFailures() {
        QFETCH(QString, text);
        QVERIFY_THROWS_EXCEPTION(DecodeError, decodeAnswer<ScanOverview>(text));
    }

    // A "failed" entry with a path but no reason is dropped, so two entries come in and one comes
    // out. failedCount keeps the engine's 3, whatever the list holds.
    void deleteReport() {
        const DeleteReport d = DeleteReport::from(decodeAnswer<ReportOut>(QStringLiteral(
            R"({"deleted": 4, "freed_bytes": 4096, "skipped_changed": 1, "failed_count": 3,
                "failed": [["/a/x", "Permission denied"], ["/a/y"]], "cancelled": false, "needs_rescan": true})")));
        QCOMPARE(d.deleted, 4u);
        QCOMPARE(d.failedCount, 3u);
        QCOMPARE(d.failed.size(), 1);
        QCOMPARE(d.failed[0].first, QStringLiteral("/a/x"));
        QCOMPARE(d.failed[0].second, QStringLiteral("Permission denied"));
        QVERIFY(d.needsRescan);

        // A cancelled delete may report failures it does not list; failedCount and the list are
        // independent.
        const DeleteReport empty = DeleteReport::from(decodeAnswer<ReportOut>(QStringLiteral(
            R"({"deleted": 0, "freed_bytes": 0, "skipped_changed": 0, "failed_count": 3,
                "failed": [], "cancelled": true, "needs_rescan": false})")));
        QCOMPARE(empty.failedCount, 3u);
        QVERIFY(empty.failed.isEmpty());
        QVERIFY(empty.cancelled);
        // Without "cancelled" and "needs_rescan", the whole report is refused.
        QVERIFY_THROWS_EXCEPTION(
            DecodeError,
            DeleteReport::from(decodeAnswer<ReportOut>(QStringLiteral(
                R"({"deleted": 0, "freed_bytes": 0, "skipped_changed": 0, "failed_count": 0, "failed": []})"))));
    }

    // An unknown key ("x") is ignored, but a missing "needs_rescan" makes the answer fail.
    void removedStatus() {
        QCOMPARE(decodeAnswer<RemovedStatus>(QStringLiteral(R"({"count": 3, "needs_rescan": false, "x": 1})")),
                 (RemovedStatus{3, false}));
        QVERIFY_THROWS_EXCEPTION(DecodeError, decodeAnswer<RemovedStatus>(QStringLiteral(R"({"count": 3})")));
    }

    // Every reason the engine gives, a path by its exact bytes, an empty list
    // of older results; anything else fails the whole answer.
    void skippedEntries_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("valid");
        // The reason is stored as an int. A value of -1 means the answer must hold no item, so the
        // rest of the row is not checked.
        QTest::addColumn<int>("reason");
        QTest::addColumn<QByteArray>("path");
        QTest::addColumn<bool>("dir");
        QTest::newRow("denied folder")
            << R"({"items":[{"reason":"denied","path":"/a","dir":true}],"total":1,"offset":0})" << true
            << int(ScanSkipReason::denied) << QByteArray("/a") << true;
        QTest::newRow("unreadable file")
            << R"({"items":[{"reason":"unreadable","path":"/a/b","dir":false}],"total":9,"offset":8})" << true
            << int(ScanSkipReason::unreadable) << QByteArray("/a/b") << false;
        // When "path_bytes" is present, the item's path is built from it, not from the lossy
        // "path" text beside it.
        QTest::newRow("too long, exact bytes")
            << R"({"items":[{"reason":"too_long","path":"/�","path_bytes":"L/8=","dir":false}],"total":1,"offset":0})"
            << true << int(ScanSkipReason::tooLong) << QByteArray("/\xff") << false;
        // An empty page is valid and decodes to no items.
        QTest::newRow("older results") << R"({"items":[],"total":0,"offset":0})" << true << -1 << QByteArray() << false;
        // "privacy" is not an item reason this decoder takes. One unknown reason fails the whole
        // page, not just that item.
        QTest::newRow("unknown reason")
            << R"({"items":[{"reason":"privacy","path":"/a","dir":false}],"total":1,"offset":0})" << false << -1
            << QByteArray() << false;
        QTest::newRow("no total") << R"({"items":[],"offset":0})" << false << -1 << QByteArray() << false;
        // "*" is not base64, so the page fails even though the lossy "path" is fine.
        QTest::newRow("bad base64")
            << R"({"items":[{"reason":"denied","path":"/a","path_bytes":"*","dir":false}],"total":1,"offset":0})"
            << false << -1 << QByteArray() << false;
    }
    void skippedEntries() {
        QFETCH(QString, text);
        QFETCH(bool, valid);
        QFETCH(int, reason);
        QFETCH(QByteArray, path);
        QFETCH(bool, dir);
        if (!valid) {
            QVERIFY_THROWS_EXCEPTION(DecodeError, decodeAnswer<ScanSkipped>(text));
            return;
        }
        const ScanSkipped page = decodeAnswer<ScanSkipped>(text);
        // A negative reason means the page must hold no item; one item otherwise.
        QCOMPARE(page.items.size(), reason < 0 ? 0 : 1);
        if (reason < 0) return;
        QCOMPARE(int(page.items[0].reason), reason);
        // pathBytes turns the decoded path key back into the exact bytes.
        QCOMPARE(pathBytes(page.items[0].path), path);
        QCOMPARE(page.items[0].dir, dir);
        // The next-page query uses the offset the page reported, with keys in this order. For
        // example, offset 8 gives {"offset":8,"limit":50}.
        QCOMPARE(encodeQuery(ScanSkippedQuery{page.offset, 50}),
                 QStringLiteral("{\"offset\":%1,\"limit\":50}").arg(page.offset));
    }
};

// QTest::qExec runs each private slot in order; the `_data` slots supply rows for the slot of the
// same name.
int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    BridgeAnswersTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_bridge_answers.moc"
