// The duplicates report writer: byte-exact layout from fixed records.
#include "duplicates/duplicates_report.h"
#include "support/report_fixture.h"

#include <gtest/gtest.h>

#include <fstream>
#include <limits>
#include <sstream>
#include <string>

using namespace kelvaro::engine;
using kelvaro::test::readExpected;

namespace {

// Byte i of the digest is start + step * i, cut to 8 bits by the cast, so step 0 repeats one byte
// and filled(0, 1) counts 0, 1, 2 and so on.
Digest filled(uint8_t start, uint8_t step) {
    Digest d{};
    for (size_t i = 0; i < d.size(); ++i) d[i] = static_cast<uint8_t>(start + step * i);
    return d;
}

// A fixed generation time keeps the output byte-exact; the formatting table below shows it as
// 2023-11-14T22:13:20Z.
constexpr int64_t kGeneratedAt = 1700000000;

}  // namespace

// Every field of groups, totals, folder sets and overlap pairs gets a distinct value, so the
// stored document catches a wrong field or a missing separator anywhere in the layout.
TEST(DuplicatesReport, EveryMemberAndArrayLayout) {
    DuplicateGroup big;
    big.digest = filled(0xab, 0);
    big.size = 5000;
    big.savings = 10000;
    big.storageCopies = 3;
    // The times fall before the epoch, on the last second of 2099 and on the first second of year
    // 10000, and one path holds bytes that are not UTF-8.
    big.members = {{"/r/c/1", -5, 0}, {"/r/c/\xff\xfe", 4102444799, 0}, {"/r/d/3", 253402300800, 0}};
    DuplicateGroup small;
    small.digest = filled(0, 1);
    small.size = 1152;
    small.savings = 1152;
    small.storageCopies = 2;
    // A quote, a backslash, a tab and an ESC byte each need their own JSON escape.
    small.members = {{"/r/a/x.bin", 0, 0}, {"/r/b/we\"ird\\\t\x1b.bin", 951782400, 0}};
    // The writer gets the groups in this order, the larger savings first.
    const DuplicateGroup groups[] = {big, small};

    ScanTotals totals;
    totals.filesScanned = 7;
    totals.bytesScanned = 123456789;
    totals.duplicateGroups = 2;
    totals.duplicateFiles = 3;
    // 11152 is the sum of the two groups' savings, 10000 + 1152.
    totals.spaceSavings = 11152;
    totals.scanTimeNs = 1999999;
    totals.excludedEntries = 1;
    totals.emptyFiles = 2;
    totals.uniqueSizeFiles = 3;
    totals.sizeGroups = 2;
    totals.candidateFiles = 5;
    totals.fullHashJobs = 5;

    FolderAnalysis folders;
    folders.dirsAnalyzed = 9;
    folders.dirsIncomplete = 1;
    FolderSetRecord set;
    set.digest = filled(0x11, 0);
    set.count = 2;
    set.files = 3;
    // 1048575 bytes prints as "1024.00 KB", because the unit is chosen before rounding.
    set.bytes = 1048575;
    set.reclaimable = 1048575;
    // The smallest int64_t tests the lower edge of time formatting.
    set.members = {{"/r/p", 1700000000, 0}, {"/r/q", std::numeric_limits<int64_t>::min(), 4}};
    folders.sets.push_back(set);
    OverlapPairRecord pair;
    pair.relation = OverlapRelation::AInB;
    pair.a = {"/r/s", 2, 1024, 0, 0, 1, 2, 1024, 0, {}, true};
    pair.b = {"/r/t", 150, 1ull << 50, 86399, 1, 3, 2, 1024, 148, {"/r/t/a", "/r/t/b"}, false};
    folders.pairs.push_back(pair);

    std::string out;
    writeDuplicatesReport(out, groups, totals, &folders, kGeneratedAt);
    // The whole document must equal the stored file byte for byte.
    EXPECT_EQ(out, readExpected("duplicates_report_synthetic.json"));
}

TEST(DuplicatesReport, EmptyGroupsWithAndWithoutFolderAnalysis) {
    ScanTotals totals;
    std::string plain;
    writeDuplicatesReport(plain, {}, totals, nullptr, 0);
    // Without folder analysis the document ends with the totals and an empty groups array, which
    // is split over two lines.
    const std::string tail = "    \"clone_hash_skips\": 0\n  },\n  \"groups\": [\n  ]\n}\n";
    ASSERT_GE(plain.size(), tail.size());
    EXPECT_EQ(plain.substr(plain.size() - tail.size()), tail);
    // A null folder analysis leaves out the directories key entirely.
    EXPECT_EQ(plain.find("directories"), std::string::npos);

    FolderAnalysis none;
    std::string withFolders;
    // An empty but present analysis still writes the directories object with zero counts, and its
    // empty arrays are written inline as [].
    writeDuplicatesReport(withFolders, {}, totals, &none, 0);
    const std::string folderTail =
        "  \"groups\": [\n  ],\n"
        "  \"directories\": {\n"
        "    \"analyzed\": 0,\n"
        "    \"incomplete\": 0,\n"
        "    \"identical_sets\": [],\n"
        "    \"overlaps\": []\n"
        "  }\n"
        "}\n";
    EXPECT_EQ(withFolders.substr(withFolders.size() - folderTail.size()), folderTail);
}

// Two equal sets and two equal pairs show where the separators go, between records and after the
// last one.
TEST(DuplicatesReport, SeveralSetsAndPairsAreSeparatedByCommas) {
    FolderAnalysis folders;
    FolderSetRecord set;
    set.count = 2;
    set.members = {{"/a", 0, 0}, {"/b", 0, 0}};
    folders.sets = {set, set};
    OverlapPairRecord pair;
    pair.a.path = "/a";
    pair.b.path = "/b";
    folders.pairs = {pair, pair};
    std::string out;
    writeDuplicatesReport(out, {}, ScanTotals{}, &folders, 0);
    // A comma follows the first set's closing brace, and the next set opens with its digest key.
    EXPECT_NE(out.find("        ]\n      },\n      {\n        \"digest\""), std::string::npos);
    // The last set has no comma after it, and the overlaps array follows it directly.
    EXPECT_NE(out.find("        ]\n      }\n    ],\n    \"overlaps\": [\n      {\n"), std::string::npos);
    // A default-constructed pair is written with relation "overlap", and a comma separates the two
    // pair objects.
    EXPECT_NE(out.find("          \"only\": []\n        }\n      },\n      {\n        \"relation\": \"overlap\""),
              std::string::npos);
    // The last pair closes without a comma, and the document ends with one newline.
    EXPECT_NE(out.find("        }\n      }\n    ]\n  }\n}\n"), std::string::npos);
}
