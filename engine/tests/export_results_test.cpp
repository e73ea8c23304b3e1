// export_results: byte-exact JSON, CSV and HTML files, and the refusals that
// come before anything is written.
#include "duplicates/text_format.h"
#include "query_fixture.h"

#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

#include <string>
#include <vector>

using namespace kelvaro::test;

namespace {

// Awkward paths: a comma, a double quote, HTML specials, a carriage return,
// an invalid byte, and a group that a removal leaves with one copy.
ResultsFixture exportFixture() {
    ResultsFixture f;
    f.generatedAt = 1700000000;
    f.counters = {10, 5000, 3, 7, 1234567, 1, 0, 0, 0, 0, 0};
    f.groups.push_back(
        {filledDigest(0x01),
         1536,
         {{"/e/a,b.txt", 1600000000, 0}, {"/e/say \"hi\".txt", 1600000001, 0}, {"/e/<b>&'x'.txt", 1600000002, 0}},
         0});
    f.groups.push_back(
        {filledDigest(0x02), 2048, {{"/e/cr\rname", 0, 2}, {"/e/bad\xFF.bin", 1, 2}, {"/e/plain", 2, 0}}, 1});
    f.groups.push_back({filledDigest(0x03), 9, {{"/e/gone/1", 5, 0}, {"/e/kept/1", 6, 0}}, 0});
    return f;
}

std::string dataPath(const std::string& name) { return std::string(KELVARO_TEST_DATA_DIR) + "/export/" + name; }

ResultsPtr openExportFixture(const TempDir& dir) {
    const ResultsFixture f = exportFixture();
    f.write(dir / "r.kvs");
    dir.writeFile("r.roots.json", R"(["/e"])");
    dir.writeFile("r.removed.json", R"({"overflowed":false,"paths_b64":["L2UvZ29uZQ=="]})");  // /e/gone
    ResultsPtr r(open_results((dir / "r.kvs").c_str(), nullptr));
    EXPECT_TRUE(r);
    return r;
}

}  // namespace

TEST(ExportResults, FilesMatchTheExpectedBytes) {
    TempDir dir;
    auto r = openExportFixture(dir);
    const bool update = std::getenv("KELVARO_UPDATE_EXPECTED") != nullptr;
    for (const char* format : {"json", "csv", "html"}) {
        const std::string out = dir / (std::string("out.") + format);
        ASSERT_EQ(export_results(r.get(), format, out.c_str()), 0) << text(last_error(r.get()));
        const std::string expectedFile = dataPath(std::string("duplicates.") + format);
        if (update) {
            std::ofstream(expectedFile, std::ios::binary) << readText(out);
            continue;
        }
        EXPECT_EQ(readText(out), readText(expectedFile)) << format;
        struct stat st {};
        ASSERT_EQ(::stat(out.c_str(), &st), 0);
        EXPECT_EQ(st.st_mode & 0777, 0600u);
    }
}

// The summary gives the scan's totals: the group a removal left with one
// copy is no longer listed, yet it still counts there.
TEST(ExportResults, SummaryKeepsTheScanTotals) {
    TempDir dir;
    auto r = openExportFixture(dir);
    const struct {
        const char* format;
        std::string summary;
    } cases[] = {
        {"json",
         "    \"files_scanned\": 10,\n    \"bytes_scanned\": 5000,\n    \"duplicate_groups\": 3,\n"
         "    \"duplicate_files\": 7,\n    \"space_savings\": 1234567\n"},
        {"html", "<div class=\"summary\">3 groups \u00b7 7 duplicate files \u00b7 1.18 MB reclaimable"},
    };
    for (const auto& c : cases) {
        const std::string out = dir / (std::string("totals.") + c.format);
        ASSERT_EQ(export_results(r.get(), c.format, out.c_str()), 0) << text(last_error(r.get()));
        const std::string written = readText(out);
        EXPECT_NE(written.find(c.summary), std::string::npos) << written;
        EXPECT_EQ(written.find("/e/kept/1"), std::string::npos) << c.format;
    }
}

// One group of two copies, each format written out by hand from its
// documented form: 1,152 bytes is exactly 1.125 KB, which rounds half up.
TEST(ExportResults, OneGroupInEachFormatAsDocumented) {
    TempDir dir;
    ResultsFixture f;
    f.generatedAt = 31536000;  // 365 days: 1971-01-01
    f.counters = {2, 2304, 1, 1, 1152, 0, 0, 0, 0, 0, 0};
    f.groups.push_back({filledDigest(0xAB), 1152, {{"/d/a\"q", 0, 0}, {"/d/b,c", 86400, 0}}, 0});
    auto r = openFixture(dir, f, "[]");
    std::string hashText;
    for (int i = 0; i < 32; ++i) hashText += "ab";
    const struct {
        const char* format;
        std::string expected;
    } cases[] = {
        {"json",
         "{\n"
         "  \"report_type\": \"duplicates\",\n"
         "  \"generated_at\": \"1971-01-01T00:00:00Z\",\n"
         "  \"summary\": {\n"
         "    \"files_scanned\": 2,\n"
         "    \"bytes_scanned\": 2304,\n"
         "    \"duplicate_groups\": 1,\n"
         "    \"duplicate_files\": 1,\n"
         "    \"space_savings\": 1152\n"
         "  },\n"
         "  \"groups\": [\n"
         "    {\n"
         "      \"hash\": \"" +
             hashText +
             "\",\n"
             "      \"size\": 1152,\n"
             "      \"count\": 2,\n"
             "      \"savings\": 1152,\n"
             "      \"files\": [\n"
             "        { \"path\": \"/d/a\\\"q\", \"mtime\": \"1970-01-01T00:00:00Z\" },\n"
             "        { \"path\": \"/d/b,c\", \"mtime\": \"1970-01-02T00:00:00Z\" }\n"
             "      ]\n"
             "    }\n"
             "  ]\n"
             "}\n"},
        {"csv", "Group Hash,File Path,File Size (bytes),Group Savings (bytes),Modified\n" + hashText +
                    ",\"/d/a\"\"q\",1152,1152,1970-01-01T00:00:00Z\n" + hashText +
                    ",\"/d/b,c\",1152,1152,1970-01-02T00:00:00Z\n"},
        {"html",
         "<!DOCTYPE html>\n"
         "<html><head><meta charset=\"utf-8\"><title>kelvaro \u2014 Duplicate Files</title>\n"
         "<style>\n"
         "body { font-family: -apple-system, system-ui, sans-serif; margin: 2rem; color: #222; }\n"
         "table { border-collapse: collapse; width: 100%; }\n"
         "th, td { text-align: left; padding: 6px 10px; border-bottom: 1px solid #e5e5e5; font-size: 13px; }\n"
         "tr.group-header td { border-top: 2px solid #999; font-weight: 600; }\n"
         ".summary { color: #555; margin-bottom: 1.5rem; }\n"
         "</style></head><body>\n"
         "<h1>Duplicate Files</h1>\n"
         "<div class=\"summary\">1 groups \u00b7 1 duplicate files \u00b7 1.13 KB reclaimable \u00b7 scanned "
         "1971-01-01T00:00:00Z</div>\n"
         "<table>\n"
         "<tr><th>Group</th><th>File</th><th>Size</th><th>Savings</th></tr>\n"
         "<tr class=\"group-header\"><td>2 copies</td><td>/d/a&quot;q</td><td>1.13 KB</td><td>1.13 KB</td></tr>\n"
         "<tr><td></td><td>/d/b,c</td><td>1.13 KB</td><td></td></tr>\n"
         "</table>\n"
         "</body></html>\n"},
    };
    for (const auto& c : cases) {
        const std::string out = dir / (std::string("hand.") + c.format);
        ASSERT_EQ(export_results(r.get(), c.format, out.c_str()), 0) << text(last_error(r.get()));
        EXPECT_EQ(readText(out), c.expected) << c.format;
    }
}

TEST(ExportResults, EmptyResultsHaveOnlyTheFrame) {
    TempDir dir;
    ResultsFixture f;
    auto r = openFixture(dir, f, "[]");
    ASSERT_EQ(export_results(r.get(), "json", (dir / "e.json").c_str()), 0);
    EXPECT_EQ(readText(dir / "e.json"),
              "{\n  \"report_type\": \"duplicates\",\n  \"generated_at\": \"2023-11-14T22:13:20Z\",\n  \"summary\": {\n"
              "    \"files_scanned\": 0,\n    \"bytes_scanned\": 0,\n    \"duplicate_groups\": 0,\n"
              "    \"duplicate_files\": 0,\n    \"space_savings\": 0\n  },\n  \"groups\": [\n\n  ]\n}\n");
    ASSERT_EQ(export_results(r.get(), "csv", (dir / "e.csv").c_str()), 0);
    EXPECT_EQ(readText(dir / "e.csv"), "Group Hash,File Path,File Size (bytes),Group Savings (bytes),Modified\n");
}

// The header keeps unsigned seconds; past the signed range the time written
// is the latest there is, never a date before 1970.
TEST(ExportResults, GenerationTimePastTheSignedRangeIsTheLatestTime) {
    char latest[kelvaro::engine::kIsoUtcBuffer];
    const std::string expected(kelvaro::engine::formatIsoUtc(INT64_MAX, latest));
    for (const uint64_t seconds : {uint64_t(INT64_MAX), uint64_t(INT64_MAX) + 1, UINT64_MAX}) {
        TempDir dir;
        ResultsFixture f;
        f.generatedAt = seconds;
        auto r = openFixture(dir, f, "[]");
        ASSERT_EQ(export_results(r.get(), "json", (dir / "e.json").c_str()), 0);
        EXPECT_NE(readText(dir / "e.json").find("\"generated_at\": \"" + expected + "\""), std::string::npos)
            << seconds;
    }
}

TEST(ExportResults, RefusalsComeBeforeAnythingIsWritten) {
    TempDir dir;
    auto r = openExportFixture(dir);
    const std::string existing = dir.writeFile("keep.txt", "precious");
    struct Case {
        const char* format;
        std::string path;
        std::string message;
    } cases[] = {
        {"JSON", existing, "unknown export format \"JSON\"; expected json, csv or html"},
        {"Csv", existing, "unknown export format \"Csv\"; expected json, csv or html"},
        {"", existing, "unknown export format \"\"; expected json, csv or html"},
        {"json", "/" + std::string(4095, 'a'), "export path is too long"},
        {"csv", dir / "r.kvs", "cannot write " + (dir / "r.kvs")},
        {"csv", dir / "missing/out.csv", "cannot write " + (dir / "missing/out.csv")},
    };
    const std::string resultsBefore = readText(dir / "r.kvs");
    for (const auto& c : cases) {
        EXPECT_EQ(export_results(r.get(), c.format, c.path.c_str()), -1) << c.format;
        EXPECT_EQ(text(last_error(r.get())), c.message);
    }
    EXPECT_EQ(readText(existing), "precious");
    EXPECT_EQ(readText(dir / "r.kvs"), resultsBefore);
    // A link to the results file is the results file.
    ASSERT_EQ(::symlink((dir / "r.kvs").c_str(), (dir / "link.csv").c_str()), 0);
    EXPECT_EQ(export_results(r.get(), "csv", (dir / "link.csv").c_str()), -1);
    EXPECT_EQ(readText(dir / "r.kvs"), resultsBefore);
    // The handle still answers.
    EXPECT_NE(scan_overview(r.get()), nullptr);
    EXPECT_EQ(export_results(nullptr, "json", "x"), -1);
    EXPECT_EQ(export_results(r.get(), nullptr, "x"), -1);
}

// No export writes the results or a file the store keeps beside them,
// however the target is named: by the side file's own name, through another
// spelling of its folder or a link to that folder, or through a link or a
// hard link to it; a side file that is not there now is never created
// (a dangling link to one included). Names that only look alike are written.
TEST(ExportResults, NeverWritesTheResultsOrTheirSideFiles) {
    TempDir dir;
    auto r = openExportFixture(dir);
    dir.makeDir("other");
    ASSERT_EQ(::symlink(dir.path().c_str(), (dir / "folder-link").c_str()), 0);
    ASSERT_EQ(::symlink((dir / "r.roots.json").c_str(), (dir / "roots-link.csv").c_str()), 0);
    ASSERT_EQ(::link((dir / "r.removed.json").c_str(), (dir / "other/hard.csv").c_str()), 0);
    ASSERT_EQ(::symlink((dir / "r.removed.lock").c_str(), (dir / "dangling.csv").c_str()), 0);
    const std::vector<std::string> kept = {"r.kvs", "r.roots.json", "r.removed.json"};
    std::vector<std::string> before;
    for (const std::string& name : kept) before.push_back(readText(dir / name));
    struct Case {
        std::string target;  // below the fixture's folder
        bool written;
    } cases[] = {
        {"r.kvs", false},
        {"r.roots.json", false},
        {"r.removed.json", false},
        // Not there now: created by the store while it works.
        {"r.removed.lock", false},
        {"r.delete.lock", false},
        {"r.kvs.scan.lock", false},
        {"r.kvs.delete.lock", false},
        {"r.kvs.partial.Ab12Cd", false},
        {"r.bookmarks.json", false},
        {"other/../r.roots.json", false},
        {"./r.removed.lock", false},
        {"folder-link/r.removed.json", false},
        {"folder-link/r.removed.lock", false},
        {"roots-link.csv", false},
        {"other/hard.csv", false},
        {"dangling.csv", false},
        {"r.csv", true},
        {"r.kvs-copy.csv", true},
        {"other/r.roots.json", true},
        {"other/r.removed.lock", true},
    };
    for (const Case& c : cases) {
        const std::string target = dir / c.target;
        struct stat st {};
        const bool existed = ::lstat(target.c_str(), &st) == 0;
        const int32_t status = export_results(r.get(), "csv", target.c_str());
        if (c.written) {
            EXPECT_EQ(status, 0) << c.target << ": " << text(last_error(r.get()));
            EXPECT_EQ(readText(target), readText(dataPath("duplicates.csv"))) << c.target;
            continue;
        }
        EXPECT_EQ(status, -1) << c.target;
        EXPECT_EQ(text(last_error(r.get())), "cannot write " + target) << c.target;
        if (!existed) {
            EXPECT_NE(::lstat(target.c_str(), &st), 0) << c.target << " was created";
        }
    }
    for (size_t i = 0; i < kept.size(); ++i) EXPECT_EQ(readText(dir / kept[i]), before[i]) << kept[i];
    struct stat st {};
    for (const char* absent : {"r.removed.lock", "r.delete.lock", "r.kvs.scan.lock", "r.bookmarks.json"})
        EXPECT_NE(::lstat((dir / absent).c_str(), &st), 0) << absent;
    // The handle still answers, and still knows what was removed.
    EXPECT_EQ(text(removed_status(r.get())), R"({"count":1,"needs_rescan":false})");
}

// The export target must be a regular file: a FIFO with no reader would block
// the caller forever, and a device or folder is never written to. A link to a
// regular file writes that file, and an existing file is replaced whole.
TEST(ExportResults, TargetMustBeARegularFile) {
    TempDir dir;
    auto r = openExportFixture(dir);
    const std::string fifo = dir / "pipe.csv";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const std::string folder = dir.makeDir("folder.csv");
    for (const std::string& path : {fifo, folder, std::string("/dev/null")}) {
        EXPECT_EQ(export_results(r.get(), "csv", path.c_str()), -1) << path;
        EXPECT_EQ(text(last_error(r.get())), "cannot write " + path);
    }
    const std::string target = dir.writeFile("target.csv", std::string(100000, 'x'));
    ASSERT_EQ(::symlink(target.c_str(), (dir / "via-link.csv").c_str()), 0);
    ASSERT_EQ(export_results(r.get(), "csv", (dir / "via-link.csv").c_str()), 0) << text(last_error(r.get()));
    EXPECT_EQ(readText(target), readText(dataPath("duplicates.csv")));
}

// Path bytes that each format must treat on its own: a line feed quotes the
// CSV cell and is "\n" in JSON; other control bytes, 0x7F and the backslash;
// a path at the length limit is accepted.
TEST(ExportResults, PathBytesPerFormat) {
    TempDir dir;
    ResultsFixture f;
    f.groups.push_back(
        {filledDigest(0x04), 7, {{"/e/line\nfeed", 0, 0}, {"/e/back\\slash\x01\x7F", 0, 0}, {"/e/=1+2", 0, 0}}, 0});
    // Two live copies that are clones of one another free nothing.
    f.groups.push_back({filledDigest(0x05), 9, {{"/e/c1", 0, 4}, {"/e/c2", 0, 4}}, 0});
    auto r = openFixture(dir, f, R"(["/e"])");
    struct Case {
        const char* format;
        std::vector<std::string> contains;
    } cases[] = {
        {"csv",
         {",\"/e/line\nfeed\",7,14,", ",/e/back\\slash\x01\x7F,7,14,", ",/e/=1+2,7,14,", ",/e/c1,9,0,", ",/e/c2,9,0,"}},
        {"json",
         {"\"path\": \"/e/line\\nfeed\"", "\"path\": \"/e/back\\\\slash\\u0001\x7F\"",
          "\"size\": 9,\n      \"count\": 2,\n      \"savings\": 0,"}},
        {"html", {"<td>/e/line\nfeed</td>", "<td>/e/back\\slash\x01\x7F</td>", "<td>2 copies</td><td>/e/c1</td>"}},
    };
    for (const auto& c : cases) {
        const std::string out = dir / (std::string("out.") + c.format);
        ASSERT_EQ(export_results(r.get(), c.format, out.c_str()), 0) << text(last_error(r.get()));
        const std::string written = readText(out);
        for (const auto& piece : c.contains) EXPECT_NE(written.find(piece), std::string::npos) << c.format << piece;
    }
    // 4,095 bytes is still a path: pad the folder with "./" steps.
    std::string longPath = dir.path() + "/";
    while (longPath.size() + std::strlen("out.json") < 4095) longPath += "./";
    if (longPath.size() + std::strlen("out.json") > 4095) longPath.replace(longPath.size() - 2, 2, "/");
    longPath += "out.json";
    ASSERT_EQ(longPath.size(), 4095u);
    EXPECT_EQ(export_results(r.get(), "json", longPath.c_str()), 0) << text(last_error(r.get()));
}
