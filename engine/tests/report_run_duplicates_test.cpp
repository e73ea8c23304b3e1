// run_report in duplicates mode over a small real tree: the whole document
// against expected files (time stamp and duration masked), with and without
// folder analysis.
#include "core/options.h"
#include "kelvaro/engine.h"
#include "support/report_fixture.h"
#include "support/temp_tree.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <ctime>
#include <fcntl.h>
#include <fstream>
#include <memory>
#include <regex>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

using kelvaro::test::OptionsPtr;
using kelvaro::test::readExpected;
using kelvaro::test::TempDir;

namespace {

void setMtime(const std::string& path, int64_t seconds) {
    const timespec times[2] = {{static_cast<time_t>(seconds), 0}, {static_cast<time_t>(seconds), 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), times, AT_SYMLINK_NOFOLLOW), 0) << path;
}

// proj is copied whole under backup/; notes-old holds notes' files (one
// renamed) and one more.
void buildTree(const TempDir& t) {
    struct File {
        const char* original;
        const char* copy;
        const char* content;
    };
    const File files[] = {
        {"proj/src/main.c", "backup/proj/src/main.c", "int main(){}\n"},
        {"proj/src/util.c", "backup/proj/src/util.c", "util\n"},
        {"proj/README", "backup/proj/README", "readme\n"},
        {"notes/a.txt", "notes-old/a.txt", "alpha notes\n"},
        {"notes/b.txt", "notes-old/b-renamed.txt", "beta notes\n"},
    };
    for (const File& f : files) {
        setMtime(t.writeFile(f.original, f.content), 1600000000);
        setMtime(t.writeFile(f.copy, f.content), 1600000100);
    }
    setMtime(t.writeFile("notes-old/c.txt", "gamma\n"), 1600000100);
}

// The report with its time stamp and duration replaced by @T@ and @D@ and
// the root by @R@.
std::string masked(const std::string& text, const std::string& root) {
    std::string out = std::regex_replace(text, std::regex("\"generated_at\": \"[^\"]*\""), "\"generated_at\": \"@T@\"");
    out = std::regex_replace(out, std::regex("\"scan_duration_ms\": [0-9]+"), "\"scan_duration_ms\": @D@");
    for (size_t at = out.find(root); at != std::string::npos; at = out.find(root, at + 3))
        out.replace(at, root.size(), "@R@");
    return out;
}

OptionsPtr duplicatesOptions(const std::string& root, bool analyze) {
    OptionsPtr o(options_new());
    set_mode(o.get(), 0);
    set_analyze_dirs(o.get(), analyze);
    add_root(o.get(), root.c_str());
    return o;
}

}  // namespace

TEST(DuplicatesReportRun, SmallTreeMatchesTheExpectedDocument) {
    TempDir t;
    buildTree(t);
    OptionsPtr o = duplicatesOptions(t.path(), false);
    const time_t before = std::time(nullptr);
    const char* text = run_report(o.get());
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(masked(text, t.path()), readExpected("duplicates_report_run.json"));

    // generated_at is the time of writing.
    const std::string s(text);
    const size_t at = s.find("\"generated_at\": \"") + 17;
    const std::tm* now = std::gmtime(&before);
    char year[8];
    std::strftime(year, sizeof year, "%Y", now);
    EXPECT_EQ(s.substr(at, 4), year);

    kv_progress_snapshot snap{};
    progress(o.get(), &snap);
    EXPECT_EQ(snap.phase, 7u);
    EXPECT_EQ(snap.bytes_total, 0u);
    EXPECT_FALSE(o->progress.cancel.load());
}

TEST(DuplicatesReportRun, FolderAnalysisAddsSetsAndPairs) {
    TempDir t;
    buildTree(t);
    OptionsPtr o = duplicatesOptions(t.path(), true);
    const char* text = run_report(o.get());
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(masked(text, t.path()), readExpected("duplicates_report_run_folders.json"));
}

// A file under two names in one folder takes its space once there, as `du`
// counts it: "a" and "c" each hold one such file and are identical, "b"
// holds two separate copies of it under other names.
TEST(DuplicatesReportRun, FolderFiguresCountAHardLinkedFileOnce) {
    TempDir t;
    const std::string big(300, 'X');
    for (const char* folder : {"a", "c"}) {
        const std::string first = t.writeFile(std::string(folder) + "/x", big);
        t.writeFile(std::string(folder) + "/w", std::string(100, 'W'));
        ASSERT_EQ(::link(first.c_str(), (t.path() + "/" + folder + "/y").c_str()), 0);
    }
    t.writeFile("b/x2", big);
    t.writeFile("b/y2", big);
    t.writeFile("b/w2", std::string(100, 'W'));
    OptionsPtr o = duplicatesOptions(t.path(), true);
    const char* text = run_report(o.get());
    ASSERT_NE(text, nullptr);
    const nlohmann::json folders = nlohmann::json::parse(text)["directories"];
    ASSERT_EQ(folders["identical_sets"].size(), 1u);
    const nlohmann::json& set = folders["identical_sets"][0];
    EXPECT_EQ(set["dirs"][0]["path"], t.path() + "/a");
    EXPECT_EQ(set["bytes"], 400);
    EXPECT_EQ(set["reclaimable"], 400);
    ASSERT_EQ(folders["overlaps"].size(), 1u);
    const nlohmann::json& pair = folders["overlaps"][0];
    EXPECT_EQ(pair["a"]["path"], t.path() + "/a");
    EXPECT_EQ(pair["b"]["path"], t.path() + "/b");
    for (const char* key : {"bytes", "shared_bytes"}) {
        EXPECT_EQ(pair["a"][key], 400) << key;
        EXPECT_EQ(pair["b"][key], 700) << key;
    }
}

TEST(DuplicatesReportRun, CancelReturnsNothing) {
    TempDir t;
    buildTree(t);
    OptionsPtr o = duplicatesOptions(t.path(), true);
    ASSERT_NE(run_report(o.get()), nullptr);
    cancel_scan(o.get());
    EXPECT_EQ(run_report(o.get()), nullptr);
    EXPECT_FALSE(o->hasReportText);
    EXPECT_FALSE(o->progress.cancel.load());
}
