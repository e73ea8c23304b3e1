// run_report in folder-compare mode: the document against expected files,
// and the handle's report text and progress across runs.
#include "core/options.h"
#include "kelvaro/engine.h"
#include "support/report_fixture.h"
#include "support/scripted_opener.h"
#include "support/temp_tree.h"
#include "support/walk_fixture.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <fstream>
#include <memory>
#include <sys/stat.h>
#include <sstream>
#include <string>

using kelvaro::test::OptionsPtr;
using kelvaro::test::readExpected;
using kelvaro::test::replaceAll;
using kelvaro::test::TempDir;

namespace {

// The first root is side A and the second side B; folder_a in the report comes from the first
// root.
OptionsPtr compareOptions(const std::string& a, const std::string& b) {
    OptionsPtr o(options_new());
    set_mode(o.get(), 1);
    set_min_size(o.get(), 0);
    add_root(o.get(), a.c_str());
    add_root(o.get(), b.c_str());
    return o;
}

// The expected document engine/tests/data/<name> for folders `a` and `b`.
std::string expectedDocument(const std::string& name, const std::string& a, const std::string& b) {
    // The expected files hold @A@ and @B@ where the temporary folder paths go, since those differ
    // on each run.
    return replaceAll(replaceAll(readExpected(name), "@A@", a), "@B@", b);
}

}  // namespace

TEST(CompareReport, SmallTreesMatchTheExpectedDocument) {
    TempDir t;
    // Both sides share a name holding a quote and a tab, which the report must escape, and an
    // empty file.
    for (const char* side : {"a", "b"}) {
        const std::string s(side);
        t.writeFile(s + "/same.txt", "hello\n");
        t.writeFile(s + "/sub/nested.txt", "nested\n");
        t.writeFile(s + "/we\"ird\tname", "odd");
        t.writeFile(s + "/empty", "");
    }
    t.writeFile("a/only_a.txt", "a");
    t.writeFile("b/only_b/new.txt", "b");
    // Both versions are 9 bytes, so this difference cannot be found from the sizes alone.
    t.writeFile("a/changed.txt", "version 1");
    t.writeFile("b/changed.txt", "version 2");
    t.writeFile("a/grown.txt", "short");
    t.writeFile("b/grown.txt", "longer text");

    // B is given with a trailing slash, but the expected document uses the path without it.
    OptionsPtr o = compareOptions(t / "a", t / "b/");
    const char* text = run_report(o.get());
    ASSERT_NE(text, nullptr);
    const std::string expected = expectedDocument("compare_report.json", t / "a", t / "b");
    EXPECT_EQ(std::string(text), expected);

    // After a finished run, progress reads phase 7 with done and bytes_total at 0.
    kv_progress_snapshot snap{};
    progress(o.get(), &snap);
    EXPECT_EQ(snap.phase, 7u);
    EXPECT_EQ(snap.done, 0u);
    EXPECT_EQ(snap.bytes_total, 0u);
}

TEST(CompareReport, EmptyFoldersAreIdenticalWithEmptyArrays) {
    TempDir t;
    t.makeDir("a");
    // B holds only an empty subfolder, yet the document matches the one for two identical folders
    // with empty arrays.
    t.makeDir("b/nothing");
    OptionsPtr o = compareOptions(t / "a", t / "b");
    const char* text = run_report(o.get());
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(std::string(text), expectedDocument("compare_report_empty.json", t / "a", t / "b"));
}

TEST(CompareReport, FoldersAreReportedResolved) {
    TempDir t;
    t.writeFile("real/f", "1");
    t.makeDir("other");
    // alias points at real; the report must name the resolved folder.
    ASSERT_EQ(::symlink((t / "real").c_str(), (t / "alias").c_str()), 0);
    OptionsPtr o = compareOptions(t / "alias", t / "missing-but-named");
    EXPECT_EQ(run_report(o.get()), nullptr);  // B cannot be walked
    o = compareOptions(t / "alias", t / "other");
    const char* text = run_report(o.get());
    ASSERT_NE(text, nullptr);
    EXPECT_NE(std::string(text).find("\"folder_a\": \"" + t / "real" + "\""), std::string::npos);
}

TEST(CompareReport, RunsThatReturnNothing) {
    TempDir t;
    t.makeDir("a");
    t.makeDir("b");
    EXPECT_EQ(run_report(nullptr), nullptr);

    // One root: null, and the progress block is left as it was.
    OptionsPtr o = compareOptions(t / "a", t / "b");
    ASSERT_NE(run_report(o.get()), nullptr);
    EXPECT_TRUE(o->hasReportText);
    OptionsPtr single(options_new());
    set_mode(single.get(), 1);
    add_root(single.get(), (t / "a").c_str());
    // Progress is preset to 3 and 9 to show that a run refused for having one root leaves it
    // untouched.
    single->progress.phase.store(3);
    single->progress.done.store(9);
    EXPECT_EQ(run_report(single.get()), nullptr);
    EXPECT_EQ(single->progress.phase.load(), 3u);
    EXPECT_EQ(single->progress.done.load(), 9u);

    // A later failing call frees the earlier text.
    o->roots.pop_back();
    // With one root left, the run fails, and the earlier text is gone: hasReportText is false and
    // reportText is empty.
    EXPECT_EQ(run_report(o.get()), nullptr);
    EXPECT_FALSE(o->hasReportText);
    EXPECT_TRUE(o->reportText.empty());

    OptionsPtr space = compareOptions(t / "a", t / "b");
    // With mode 2 set on the same two roots, run_report also returns null.
    set_mode(space.get(), 2);
    EXPECT_EQ(run_report(space.get()), nullptr);
}

TEST(CompareReport, CancelledRunReturnsNothingAndClearsTheFlag) {
    TempDir t;
    t.writeFile("a/f", "1");
    t.writeFile("b/f", "1");
    OptionsPtr o = compareOptions(t / "a", t / "b");
    // Cancelling before the run makes it return null, and the run resets the flag, so the cancel
    // does not carry over to the next call.
    cancel_scan(o.get());
    EXPECT_EQ(run_report(o.get()), nullptr);
    EXPECT_FALSE(o->progress.cancel.load());
    // The next run on the handle works again.
    EXPECT_NE(run_report(o.get()), nullptr);
}

TEST(CompareReport, SuccessiveRunsReplaceTheText) {
    TempDir t;
    t.writeFile("a/f", "1");
    t.writeFile("b/f", "1");
    OptionsPtr o = compareOptions(t / "a", t / "b");
    // Copied at once, because the second run replaces the text the first pointer shows.
    const std::string first = run_report(o.get());
    t.writeFile("a/g", "2");
    const char* second = run_report(o.get());
    ASSERT_NE(second, nullptr);
    EXPECT_NE(first, std::string(second));
    // The newly written a/g is the single file found only in A.
    EXPECT_NE(std::string(second).find("\"only_in_a_count\": 1"), std::string::npos);
}

// Folders a walk could not open are listed per side after the four lists,
// with their reason; everything before them is as without them.
TEST(CompareReport, UnreadFoldersMatchTheExpectedDocument) {
    TempDir t;
    for (const char* side : {"a", "b"}) {
        t.writeFile(std::string(side) + "/same.txt", "hello\n");
        t.writeFile(std::string(side) + "/locked/inner.txt", "inner\n");
    }
    t.writeFile("b/we\"ird\tdir/f", "x");
    auto opener = std::make_shared<kelvaro::test::ScriptedOpener>();
    // The opener fails these two folders with the given errno values while every other folder
    // opens normally.
    opener->failWith[t / "a/locked"] = EACCES;
    opener->failWith[t / "b/we\"ird\tdir"] = EIO;
    OptionsPtr o = compareOptions(t / "a", t / "b");
    // Set before run_report so the walk opens folders through it.
    o->folderOpener = opener;
    const char* text = run_report(o.get());
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(std::string(text), expectedDocument("compare_report_unread.json", t / "a", t / "b"));
}

// As an account that may not read them: a mode-000 folder inside a compared
// folder is named in the report; a compared folder that cannot be opened
// fails the run.
TEST(CompareReport, UnreadableFoldersUnprivileged) {
    TempDir t;
    t.writeFile("a/f", "1");
    t.writeFile("a/locked/secret", "1");
    t.writeFile("b/f", "1");
    t.makeDir("closed");
    kelvaro::test::giveToUnprivileged(t.path());
    // Mode 000 removes every permission bit, which a privileged account can bypass, hence the
    // unprivileged run below.
    ASSERT_EQ(::chmod((t / "a/locked").c_str(), 0), 0);
    ASSERT_EQ(::chmod((t / "closed").c_str(), 0), 0);
    const std::string a = t / "a", b = t / "b", closed = t / "closed";
    std::string why;
    const auto seen = kelvaro::test::runUnprivileged(
        [&]() -> std::string {
            OptionsPtr o = compareOptions(a, b);
            const char* text = run_report(o.get());
            if (text == nullptr) return "no report";
            const std::string report(text);
            // Only the tail from the top-level unread_in_a key, marked by its two-space indent, is
            // compared.
            const size_t at = report.find("  \"unread_in_a\"");
            std::string out = at == std::string::npos ? "no unread lists" : report.substr(at);
            // Here the compared folder B itself cannot be opened, so this run must return null.
            OptionsPtr refused = compareOptions(a, closed);
            out += run_report(refused.get()) == nullptr ? "closed: no report\n" : "closed: a report\n";
            return out;
        },
        why);
    // runUnprivileged gives no value when it cannot run as such an account, and it puts the reason
    // in why.
    if (!seen) GTEST_SKIP() << why;
    // The locked folder is named relative to A as "locked", with reason "denied", and B has no
    // unread folders.
    EXPECT_EQ(*seen,
              "  \"unread_in_a\": [\n"
              "    {\n"
              "      \"reason\": \"denied\",\n"
              "      \"path\": \"locked\",\n"
              "      \"dir\": true\n"
              "    }\n"
              "  ],\n"
              "  \"unread_in_b\": []\n"
              "}\n"
              "closed: no report\n");
}
