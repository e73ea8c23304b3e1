// The compare report's codec: the encoder writes the decoder's keys in the
// same order, and the decoder takes all of a report or none of it.
#include "compareresult.h"
#include "jsoncodec.h"

#include <QCoreApplication>
#include <QTest>

#include <limits>

using namespace kelvaro::app;

namespace {

// Builds a report whose folders are always "/x" and "/y" and whose is_identical is always true,
// around the given summary object text. The lists text is spliced in after the summary with no
// brace of its own, so a caller can add more keys by starting its text with a comma, as
// unreadEntries does.
QByteArray report(const QByteArray& summary,
                  const QByteArray& lists = R"("identical": [], "only_in_a": [], "only_in_b": [], "modified": [])") {
    return R"({"folder_a": "/x", "folder_b": "/y", "is_identical": true, "summary": )" + summary + ", " + lists + "}";
}

}  // namespace

class CompareResultTest : public QObject {
    Q_OBJECT

    // Bodies below the class: their JSON texts hold unbalanced braces.
private slots:
    void encodeWritesTheKeysInOrder();
    void emptyReport();
    void pathsKeptExactly();
    void extraKeysAreIgnored();
    void badCountsFailTheWhole_data();
    void badCountsFailTheWhole();
    void signedCountsDecode();
    void unreadEntries_data();
    void unreadEntries();
};

// The expected text pins the compact form and the key order: summary nested before the four path
// lists, then both unread lists. onlyInB and unreadInB are never set here, yet each is still
// written as []. The quote and tab in the paths come out as \" and \t.
void CompareResultTest::encodeWritesTheKeysInOrder() {
    CompareResult r;
    r.folderA = QStringLiteral("/a");
    r.folderB = QStringLiteral("/b b");
    r.isIdentical = false;
    // The aggregate order is identical, only in A, only in B, modified, which is why
    // only_in_a_count is 2 in the text and in the decoded summary.
    r.summary = {1, 2, 0, 1};
    r.identical = {QStringLiteral("same")};
    r.onlyInA = {QStringLiteral("x/\"q\""), QStringLiteral("tab\there")};
    r.modified = {QStringLiteral("m")};
    // The fields are reason, path and directory flag; denied encodes as "denied" and true as
    // "dir":true.
    r.unreadInA = {ScanSkip{ScanSkipReason::denied, QStringLiteral("locked"), true}};
    QCOMPARE(encodeCompareResult(r),
             QStringLiteral(R"({"folder_a":"/a","folder_b":"/b b","is_identical":false,"summary":{"identical_count":1,)"
                            R"("only_in_a_count":2,"only_in_b_count":0,"modified_count":1},"identical":["same"],)"
                            R"("only_in_a":["x/\"q\"","tab\there"],"only_in_b":[],"modified":["m"],)"
                            R"("unread_in_a":[{"reason":"denied","path":"locked","dir":true}],"unread_in_b":[]})"));
    // A round trip through both functions must give back the same folders, lists, counts, flag and
    // unread entries.
    const CompareResult back = decodeCompareResult(encodeCompareResult(r));
    QCOMPARE(back.folderB, r.folderB);
    QCOMPARE(back.onlyInA, r.onlyInA);
    QCOMPARE(back.summary.onlyInACount, 2);
    QCOMPARE(back.isIdentical, false);
    QCOMPARE(back.unreadInA, r.unreadInA);
}

// All-zero counts and four empty lists decode without error, and is_identical is taken from the
// text rather than worked out from the lists.
void CompareResultTest::emptyReport() {
    const CompareResult r = decodeCompareResult(
        report(R"({"identical_count": 0, "only_in_a_count": 0, "only_in_b_count": 0, "modified_count": 0})"));
    QVERIFY(r.isIdentical);
    QVERIFY(r.identical.isEmpty() && r.onlyInA.isEmpty() && r.onlyInB.isEmpty() && r.modified.isEmpty());
}

// Paths keep their text exactly: case, spaces, non-ASCII, escapes, and
// a decomposed accent stays decomposed.

void CompareResultTest::pathsKeptExactly() {
    // The JSON escapes give "e" followed by a combining acute (U+0301), one backslash, and a
    // surrogate pair that forms one astral character. The decoder must not normalize the accent or
    // join the pair into anything else.
    const QByteArray lists =
        R"("identical": ["Sub Dir/Ünï.TXT", "caf\u0065\u0301", "a\\b", "emoji \ud83d\ude00"], "only_in_a": [], "only_in_b": [], "modified": [])";
    const CompareResult r = decodeCompareResult(
        report(R"({"identical_count": 4, "only_in_a_count": 0, "only_in_b_count": 0, "modified_count": 0})", lists));
    QCOMPARE(r.identical,
             (QStringList{QStringLiteral("Sub Dir/Ünï.TXT"), QStringLiteral("cafe") + QChar(0x0301),
                          QStringLiteral("a\\b"), QStringLiteral("emoji ") + QString::fromUcs4(U"\U0001F600")}));
}

// Unknown keys are allowed both inside the summary ("x") and at the top level ("version"); neither
// fails the decode.
void CompareResultTest::extraKeysAreIgnored() {
    const CompareResult r = decodeCompareResult(
        report(R"({"identical_count": 0, "only_in_a_count": 0, "only_in_b_count": 0, "modified_count": 0, "x": 1})",
               R"("identical": [], "only_in_a": [], "only_in_b": [], "modified": [], "version": 3)"));
    QVERIFY(r.isIdentical);
}

// Each row is a value for identical_count that must make the whole decode throw DecodeError. Even
// "1.0" is rejected although it is whole, and 9223372036854775808 is one above the largest signed
// 64-bit value.
void CompareResultTest::badCountsFailTheWhole_data() {
    QTest::addColumn<QByteArray>("count");
    QTest::newRow("fractional") << QByteArray("1.5");
    QTest::newRow("whole number written as a fraction") << QByteArray("1.0");
    QTest::newRow("above the signed 64-bit range") << QByteArray("9223372036854775808");
    QTest::newRow("far above any integer") << QByteArray("1e30");
    QTest::newRow("null") << QByteArray("null");
    QTest::newRow("text") << QByteArray("\"1\"");
}

void CompareResultTest::badCountsFailTheWhole() {
    QFETCH(QByteArray, count);
    const QByteArray text = report(R"({"identical_count": )" + count +
                                   R"(, "only_in_a_count": 0, "only_in_b_count": 0, "modified_count": 0})");
    // One bad count fails the whole report, so no partly filled result is returned.
    QVERIFY_THROWS_EXCEPTION(DecodeError, decodeCompareResult(QString::fromUtf8(text)));
}

// Counts are not checked against the list lengths (the lists here are empty) and are not required
// to be non-negative: the signed 64-bit maximum and -1 both decode as written.
void CompareResultTest::signedCountsDecode() {
    const CompareResult r = decodeCompareResult(report(
        R"({"identical_count": 9223372036854775807, "only_in_a_count": -1, "only_in_b_count": 0, "modified_count": 0})"));
    QCOMPARE(r.summary.identicalCount, std::numeric_limits<std::int64_t>::max());
    QCOMPARE(r.summary.onlyInACount, -1);
}

// What the walks could not read: both lists optional (a report without them
// read nothing unread), each entry whole or the report fails.
void CompareResultTest::unreadEntries_data() {
    // lists is appended after the modified list; decodes says whether decoding must succeed; inA
    // and inB are the expected numbers of unread entries on each side.
    QTest::addColumn<QByteArray>("lists");
    QTest::addColumn<bool>("decodes");
    QTest::addColumn<int>("inA");
    QTest::addColumn<int>("inB");
    // An empty lists text leaves out both unread keys, which must decode to two empty lists.
    QTest::newRow("absent") << QByteArray() << true << 0 << 0;
    // "too_long" maps to ScanSkipReason::tooLong. An empty path is accepted and later compares
    // equal to QString().
    QTest::newRow("both sides") << QByteArray(
                                       R"(, "unread_in_a": [{"reason": "denied", "path": "locked", "dir": true},)"
                                       R"( {"reason": "too_long", "path": "deep/n", "dir": false}],)"
                                       R"( "unread_in_b": [{"reason": "unreadable", "path": "", "dir": true}])")
                                << true << 2 << 1;
    // Only unread_in_b is present; the missing unread_in_a still decodes as empty.
    QTest::newRow("one side") << QByteArray(R"(, "unread_in_b": [])") << true << 0 << 0;
    // An unknown reason word makes the entry, and with it the whole report, fail.
    QTest::newRow("unknown reason") << QByteArray(
                                           R"(, "unread_in_a": [{"reason": "hidden", "path": "x", "dir": false}])")
                                    << false << 0 << 0;
    // The dir flag is required: an entry without it fails the report.
    QTest::newRow("no dir flag") << QByteArray(R"(, "unread_in_a": [{"reason": "denied", "path": "x"}])") << false << 0
                                 << 0;
}

void CompareResultTest::unreadEntries() {
    QFETCH(QByteArray, lists);
    QFETCH(bool, decodes);
    QFETCH(int, inA);
    QFETCH(int, inB);
    const QByteArray text = report(
        R"({"identical_count": 0, "only_in_a_count": 0, "only_in_b_count": 0, "modified_count": 0})",
        R"("identical": [], "only_in_a": [], "only_in_b": [], "modified": [])" + lists);
    if (!decodes) {
        QVERIFY_THROWS_EXCEPTION(DecodeError, decodeCompareResult(QString::fromUtf8(text)));
        return;
    }
    const CompareResult r = decodeCompareResult(QString::fromUtf8(text));
    QCOMPARE(r.unreadInA.size(), inA);
    QCOMPARE(r.unreadInB.size(), inB);
    // Only the "both sides" row has two entries in A, so the field-by-field checks run just for
    // that row.
    if (inA == 2) {
        QCOMPARE(r.unreadInA.at(0), (ScanSkip{ScanSkipReason::denied, QStringLiteral("locked"), true}));
        QCOMPARE(r.unreadInA.at(1), (ScanSkip{ScanSkipReason::tooLong, QStringLiteral("deep/n"), false}));
        QCOMPARE(r.unreadInB.at(0), (ScanSkip{ScanSkipReason::unreadable, QString(), true}));
    }
}

QTEST_GUILESS_MAIN(CompareResultTest)
#include "tst_compare_result.moc"
