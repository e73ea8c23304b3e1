// Folder and entry rules of the walk: hidden, excluded and credential names,
// exclude paths, media and game libraries, cache tags, path lengths, links,
// volumes and the counters and skip records each rule leaves.
#include "core/options.h"
#include "support/temp_tree.h"
#include "support/walk_fixture.h"
#include "platform/unique_fd.h"
#include "walk/entry_rules.h"
#include "walk/walker.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace kelvaro::engine;
using kelvaro::test::relativePaths;
using kelvaro::test::skipTable;
using kelvaro::test::TempDir;
using kelvaro::test::walkAndFinish;
using Paths = std::vector<std::string>;
using Skips = std::map<std::string, std::string>;

namespace {

// Creates a symbolic link at `at` whose text is `target`, which may be relative or dangling. A
// failed ASSERT_EQ in a void helper returns from this helper only, so the calling test carries on.
void symlinkAt(const std::string& target, const std::string& at) {
    ASSERT_EQ(::symlink(target.c_str(), at.c_str()), 0) << at;
}

// Finds the folder record by exact string comparison with the path as recorded, so a trailing "/"
// never matches. It scans state.folders in order and gives nullptr when no record has that path.
const WalkFolder* folderRecord(const WalkState& state, const std::string& path) {
    for (const WalkFolder& f : state.folders)
        if (f.path == path) return &f;
    return nullptr;
}

}  // namespace

// With includeHidden off, dot-named entries are dropped by the hidden rule before any name or path
// rule. That rule writes no skip record and raises no counter.
TEST(WalkRules, HiddenEntriesAreLeftOutQuietlyUnlessIncluded) {
    TempDir t;
    t.writeFile(".git/config", "x");
    t.writeFile(".hidden", "x");
    t.writeFile("seen", "x");
    // The same tree is walked once with each setting, so the two expectations differ only by the
    // flag.
    for (bool include : {false, true}) {
        SCOPED_TRACE(include);
        WalkState state;
        // folderTree makes the walk keep WalkFolder records, which folderRecord reads below.
        state.folderTree = true;
        state.includeHidden = include;
        ASSERT_EQ(walkAndFinish(state, t.path()), EngineError::None);
        EXPECT_EQ(relativePaths(state.files, t.path()),
                  (include ? Paths{".git/config", ".hidden", "seen"} : Paths{"seen"}));
        EXPECT_TRUE(state.skips.empty());
        EXPECT_EQ(state.excluded + state.errors, 0u);
        // Without includeHidden the root counts two skipped entries: the ".git" folder and
        // ".hidden". ".git/config" is never reached, so it adds nothing to any count.
        EXPECT_EQ(folderRecord(state, t.path())->skipped, include ? 0u : 2u);
    }
}

TEST(WalkRules, ExcludedNamesGiveCredentialsOrExcluded) {
    TempDir t;
    t.writeFile("node_modules/pkg/index.js", "x");
    t.writeFile(".aws/credentials", "x");
    t.writeFile("app/.env", "SECRET=1");
    t.writeFile("app/main.c", "int main;");
    t.writeFile("Thumbs.db", "x");
    // A duplicate scan with both lists, then the user's own ".env".
    ByteStringList names;
    for (const char* n : kDefaultIgnoredNames) names.emplace_back(n);
    for (const char* n : kCredentialNames) names.emplace_back(n);
    names.emplace_back(".env");

    // includeHidden is on so that ".aws", ".env" and similar names reach the name rules instead of
    // being dropped quietly as hidden.
    WalkState state;
    state.folderTree = true;
    state.includeHidden = true;
    state.excludeNames = names;
    ASSERT_EQ(walkAndFinish(state, t.path()), EngineError::None);
    EXPECT_EQ(relativePaths(state.files, t.path()), (Paths{"app/main.c"}));
    // A "/folder" suffix marks a skipped folder. Entries inside a skipped folder get no records of
    // their own.
    EXPECT_EQ(skipTable(state, t.path()), (Skips{
                                              {".aws", "credentials/folder"},
                                              {"Thumbs.db", "excluded"},
                                              {"app/.env", "credentials"},
                                              {"node_modules", "excluded/folder"},
                                          }));
    // One excluded count per skip record: .aws, Thumbs.db, app/.env and node_modules. The files
    // inside the two skipped folders are not counted.
    EXPECT_EQ(state.excluded, 4u);
    EXPECT_EQ(state.errors, 0u);
    // The root's skipped count is 3 (node_modules, .aws, Thumbs.db), because "app" itself is
    // walked. The ".env" inside it is counted in app's record instead.
    EXPECT_EQ(folderRecord(state, t.path())->skipped, 3u);
    EXPECT_EQ(folderRecord(state, t / "app")->skipped, 1u);

    // Only a credential name is reported as credentials, also as a user's name.
    ByteStringList userOnly{".env"};
    WalkState user;
    user.folderTree = true;
    user.includeHidden = true;
    user.excludeNames = userOnly;
    ASSERT_EQ(walkAndFinish(user, t.path()), EngineError::None);
    EXPECT_EQ(skipTable(user, t.path()), (Skips{{"app/.env", "credentials"}}));
}

TEST(WalkRules, ExcludePathsLeaveOutFoldersAndFilesButNeverTheRoot) {
    TempDir t;
    t.writeFile("keep/a", "xx");
    t.writeFile("drop/b", "xx");
    t.writeFile("keep/file", "x");  // below the minimum size, and still counted as excluded
    // The root itself is in the exclude list, yet it is still walked; it adds no skip record and
    // no excluded count.
    ByteStringList paths{t / "drop", t / "keep/file", t.path()};
    WalkState state;
    state.folderTree = true;
    // minSize 2 lets "keep/a" (2 bytes) through, while "keep/file" (1 byte) would fail the size
    // rule as well as the exclude rule.
    state.minSize = 2;
    state.excludePaths = paths;
    ASSERT_EQ(walkAndFinish(state, t.path()), EngineError::None);
    EXPECT_EQ(relativePaths(state.files, t.path()), (Paths{"keep/a"}));
    EXPECT_EQ(skipTable(state, t.path()), (Skips{{"drop", "excluded/folder"}, {"keep/file", "excluded"}}));
    // The count is 2: "drop" and "keep/file". The entry for the root contributes nothing.
    EXPECT_EQ(state.excluded, 2u);
    // The folder left out by a rule counts as skipped in its parent, not incomplete.
    EXPECT_EQ(folderRecord(state, t.path())->skipped, 1u);
    EXPECT_FALSE(folderRecord(state, t.path())->incomplete);
    // "keep" counts its one left-out entry, "file". The root's count of 1 on the line above is
    // "drop".
    EXPECT_EQ(folderRecord(state, t / "keep")->skipped, 1u);
    // A rule-based skip adds no incomplete note. Only entries that could not be read make a folder
    // incomplete.
    EXPECT_TRUE(state.incompleteNotes.empty());
}

TEST(WalkRules, MediaLibrariesAreAppLibrariesWhenAsked) {
    TempDir t;
    // The cases below show three things: endings match regardless of case ("OLD.PHOTOSLIBRARY"),
    // they apply to a plain file too ("x.tvlibrary"), and they need the leading dot.
    t.writeFile("Photos Library.photoslibrary/db", "x");
    t.writeFile("OLD.PHOTOSLIBRARY/db", "x");
    t.writeFile("x.tvlibrary", "x");
    t.writeFile("photoslibrary", "x");  // no dot: not an ending
    for (bool skip : {true, false}) {
        SCOPED_TRACE(skip);
        WalkState state;
        state.folderTree = true;
        state.skipMediaLibraries = skip;
        ASSERT_EQ(walkAndFinish(state, t.path()), EngineError::None);
        if (skip) {
            // Only the dotless "photoslibrary" file survives. The two library folders are skipped
            // whole, so their "db" files are never reached.
            EXPECT_EQ(relativePaths(state.files, t.path()), (Paths{"photoslibrary"}));
            EXPECT_EQ(skipTable(state, t.path()), (Skips{
                                                      {"OLD.PHOTOSLIBRARY", "app_library/folder"},
                                                      {"Photos Library.photoslibrary", "app_library/folder"},
                                                      {"x.tvlibrary", "app_library"},
                                                  }));
            // One excluded count per library entry: the two folders and the one file.
            EXPECT_EQ(state.excluded, 3u);
        } else {
            // Without the rule every file is kept: two "db" files, "x.tvlibrary" and
            // "photoslibrary".
            EXPECT_EQ(state.files.size(), 4u);
            EXPECT_TRUE(state.skips.empty());
        }
    }
}

TEST(WalkRules, SteamLibrariesAreLeftOutBelowTheRootOnly) {
    TempDir t;
    t.writeFile("games/steamapps/common/game.bin", "x");
    t.writeFile("games/other/f", "x");
    WalkState state;
    state.folderTree = true;
    state.skipGameLibraries = true;
    ASSERT_EQ(walkAndFinish(state, t.path()), EngineError::None);
    // "games/steamapps" is skipped as a whole folder, so "common/game.bin" below it is never
    // listed.
    EXPECT_EQ(relativePaths(state.files, t.path()), (Paths{"games/other/f"}));
    EXPECT_EQ(skipTable(state, t.path()), (Skips{{"games/steamapps", "app_library/folder"}}));

    WalkState rootState;
    rootState.skipGameLibraries = true;
    // The same folder given as the root is walked, so its one file is found. The library rule
    // applies only below a root.
    ASSERT_EQ(walkAndFinish(rootState, t / "games/steamapps"), EngineError::None);
    EXPECT_EQ(rootState.files.size(), 1u);

    // These absolute forms are all accepted by isSteamLibraryPath.
    for (const char* p : {"/home/u/.local/share/Steam", "/home/u/.steam", "/x/steamapps",
                          "/home/u/.var/app/com.valvesoftware.Steam", "/Users/u/Library/Application Support/Steam"})
        EXPECT_TRUE(isSteamLibraryPath(p)) << p;
    // These are rejected: a folder below steamapps, a different case, and ".steam2". So this
    // check, unlike the media endings, is case-sensitive and matches only whole names.
    for (const char* p : {"/x/steamapps/common", "/x/Steamapps", "/home/u/.steam2"})
        EXPECT_FALSE(isSteamLibraryPath(p)) << p;
}

TEST(WalkRules, OnlyAValidCacheTagExcludesAFolder) {
    const std::string signature(kCacheDirTagSignature);
    struct Case {
        const char* name;
        std::string tag;  // "" = a symbolic link to a valid tag
        bool excluded;
    };
    const Case cases[] = {
        {"valid", signature + "\n# comment\n", true},
        {"exact", signature, true},
        {"short", signature.substr(0, 42), false},
        {"other", "Signature: 0000000000000000000000000000000", false},
        {"link", "", false},
    };
    TempDir t;
    // "real.tag" holds a valid signature but is not named CACHEDIR.TAG, so the root is not tagged.
    // The "link" case points at this file, so refusing it shows that a symbolic CACHEDIR.TAG is
    // not followed.
    t.writeFile("real.tag", signature);
    for (const Case& c : cases) {
        const std::string folder = t.makeDir(c.name);
        t.writeFile(std::string(c.name) + "/data", "x");
        if (c.tag.empty()) {
            symlinkAt(t / "real.tag", folder + "/CACHEDIR.TAG");
        } else {
            t.writeFile(std::string(c.name) + "/CACHEDIR.TAG", c.tag);
        }
        // hasCacheDirTag reads from an open folder descriptor. UniqueFd closes that descriptor at
        // the end of each loop turn.
        UniqueFd fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY));
        EXPECT_EQ(hasCacheDirTag(fd.get()), c.excluded) << c.name;
    }
    WalkState state;
    state.folderTree = true;
    state.honorCacheTags = true;
    ASSERT_EQ(walkAndFinish(state, t.path()), EngineError::None);
    // Only the two folders with a valid, regular tag file are left out. The "short", "other" and
    // "link" folders are walked like any other.
    EXPECT_EQ(skipTable(state, t.path()), (Skips{{"exact", "excluded/folder"}, {"valid", "excluded/folder"}}));
    // A tagged root is still walked.
    WalkState rootState;
    rootState.honorCacheTags = true;
    ASSERT_EQ(walkAndFinish(rootState, t / "valid"), EngineError::None);
    // Both "data" and CACHEDIR.TAG are listed: inside a walked folder the tag file is an ordinary
    // file.
    EXPECT_EQ(rootState.files.size(), 2u);
}

TEST(WalkRules, EntriesPastThePathLimitAreUnreadable) {
    TempDir t;
    // A folder whose path is 8,180 bytes: 8,180 + 1 + 10 is over the limit, + 9 is not.
    std::string rel;
    while (t.path().size() + 1 + rel.size() + 201 < 8180) rel += std::string(200, 'd') + "/";
    // The loop adds 200-byte components while one more still fits, then pads with 'e' to reach
    // 8,180 bytes exactly. With a 20-byte temp path, the loop stops after 40 components (rel is
    // 8,040 bytes), and the padding is 8180 - 20 - 1 - 8040 = 119 bytes.
    rel += std::string(8180 - t.path().size() - 1 - rel.size(), 'e');
    const std::string folder = kelvaro::test::makeDeepDir(t.path(), rel);
    struct Cleanup {
        std::string base;
        ~Cleanup() { kelvaro::test::removeDeepTree(base); }
    } cleanup{t / rel.substr(0, 200)};
    ASSERT_EQ(folder.size(), 8180u);
    kelvaro::test::makeDeepDir(t.path(), rel + "/123456789");
    kelvaro::test::makeDeepDir(t.path(), rel + "/1234567890");
    WalkState state;
    state.folderTree = true;
    ASSERT_EQ(walkAndFinish(state, t.path()), EngineError::None);
    const Skips skips = skipTable(state, t.path());
    ASSERT_EQ(skips.size(), 1u);
    // The 10-byte child is the only skip. It is reported as an unreadable folder and counts as one
    // error.
    EXPECT_EQ(skips.begin()->first, rel + "/1234567890");
    EXPECT_EQ(skips.begin()->second, "unreadable/folder");
    EXPECT_EQ(state.errors, 1u);
    const WalkFolder* deep = folderRecord(state, folder);
    ASSERT_NE(deep, nullptr);
    // The deep folder is marked incomplete because one of its children could not be examined.
    EXPECT_TRUE(deep->incomplete);
    // The 9-byte child fits within the limit, so it gets a folder record of its own.
    EXPECT_NE(folderRecord(state, folder + "/123456789"), nullptr);
}

TEST(WalkRules, LinksAreRecordedOnlyInFolderTreeWalksWhenNotFollowed) {
    TempDir t;
    t.writeFile("target/f", "data");
    symlinkAt("target", t / "dirlink");
    symlinkAt("target/f", t / "filelink");
    symlinkAt("nowhere", t / "dangling");

    WalkState quiet;
    // Without followSymlinks or folderTree, links are neither followed nor recorded. The dangling
    // one is not counted as an error or an exclusion either.
    ASSERT_EQ(walkAndFinish(quiet, t.path()), EngineError::None);
    EXPECT_EQ(relativePaths(quiet.files, t.path()), (Paths{"target/f"}));
    EXPECT_EQ(quiet.errors + quiet.excluded, 0u);

    WalkState tree;
    tree.folderTree = true;
    ASSERT_EQ(walkAndFinish(tree, t.path()), EngineError::None);
    EXPECT_EQ(relativePaths(tree.files, t.path()), (Paths{"target/f"}));
    std::map<std::string, std::string> links;
    // Targets are kept as the link text, not resolved, which is why "target" stays relative.
    for (const WalkLink& l : tree.links) links[std::string(l.path)] = std::string(l.target);
    EXPECT_EQ(links, (std::map<std::string, std::string>{
                         {t / "dangling", "nowhere"}, {t / "dirlink", "target"}, {t / "filelink", "target/f"}}));
}

TEST(WalkRules, FollowedLinksAreWalkedUnderTheLinkPath) {
    TempDir t;
    t.writeFile("target/f", "data");
    t.writeFile("target/inner/g", "more");
    symlinkAt("../target", t / "target/inner/up");  // a loop back to an ancestor
    symlinkAt("target", t / "dirlink");
    symlinkAt("target/f", t / "filelink");
    symlinkAt("nowhere", t / "dangling");
    ASSERT_EQ(::mkfifo((t / "fifo").c_str(), 0600), 0);
    symlinkAt("fifo", t / "fifolink");

    WalkState state;
    state.folderTree = true;
    state.followSymlinks = true;
    // foldHardLinks lets "filelink", a second path to target/f, be recognised as a repeat of one
    // file.
    state.foldHardLinks = true;
    ASSERT_EQ(walkAndFinish(state, t.path()), EngineError::None);
    // target and dirlink reach one folder: whichever is listed second is a visited repeat.
    const Paths files = relativePaths(state.files, t.path());
    // Three files: f and g under whichever of target or dirlink is walked first, plus "filelink".
    // The count of 1 on the next line confirms the link path is recorded.
    EXPECT_EQ(files.size(), 3u);
    EXPECT_TRUE(std::count(files.begin(), files.end(), "filelink") == 1);
    // Followed links become walk paths, so no WalkLink records are kept.
    EXPECT_TRUE(state.links.empty());
    // Each of f and g is counted once however many paths reached it.
    EXPECT_EQ(state.filesTotal, 2u);
    // The single repeat is "filelink": it reaches the same file as f.
    EXPECT_EQ(state.repeatLinks, 1u);
    // The dangling link, and the second arrivals at target and at target/inner
    // (through dirlink or the loop) are unreadable.
    size_t unreadable = 0;
    for (const WalkSkip& s : state.skips) unreadable += s.reason == uint8_t(SkipReason::Unreadable);
    EXPECT_EQ(unreadable, 3u);
    // Each unreadable skip adds one error, so the two counts agree.
    EXPECT_EQ(state.errors, unreadable);
    EXPECT_EQ(skipTable(state, t.path()).at("dangling"), "unreadable");
    // The fifo and the link to it count as skipped entries of the root.
    EXPECT_EQ(folderRecord(state, t.path())->skipped, 2u);
}

TEST(WalkRules, EmptyFolderAndOtherEntries) {
    TempDir t;
    t.makeDir("empty");
    ASSERT_EQ(::mkfifo((t / "pipe").c_str(), 0600), 0);
    WalkState state;
    state.folderTree = true;
    ASSERT_EQ(walkAndFinish(state, t.path()), EngineError::None);
    // Both the root and the empty folder are listed.
    EXPECT_EQ(state.foldersListed, 2u);
    ASSERT_NE(folderRecord(state, t / "empty"), nullptr);
    EXPECT_EQ(folderRecord(state, t / "empty")->skipped, 0u);
    // The pipe is the root's one skipped entry. The empty folder has nothing to skip.
    EXPECT_EQ(folderRecord(state, t.path())->skipped, 1u);
}

// The other-volume rule, with a second file system reached through a followed
// link: /dev/shm is a tmpfs on Linux, a volume of its own.
TEST(WalkRules, StayOnVolumeLeavesOtherVolumesOut) {
    TempDir t;
    char shmTemplate[] = "/dev/shm/kelvaro-walk-XXXXXX";
    // mkdtemp replaces the XXXXXX and creates the folder. If it fails, the test is skipped rather
    // than failed.
    if (::mkdtemp(shmTemplate) == nullptr) GTEST_SKIP() << "no /dev/shm to use as a second volume";
    const std::string shm = shmTemplate;
    struct Cleanup {
        std::string path;
        ~Cleanup() { kelvaro::test::removeTree(path); }
    } cleanup{shm};
    struct stat a {
    }, b{};
    ASSERT_EQ(::stat(t.path().c_str(), &a), 0);
    ASSERT_EQ(::stat(shm.c_str(), &b), 0);
    // Equal st_dev means /dev/shm is not a second volume, so the test has nothing to show.
    if (a.st_dev == b.st_dev) GTEST_SKIP() << "/dev/shm is on the same volume as the temporary folder";

    t.writeFile("local/f", "x");
    {
        FILE* f = std::fopen((shm + "/g").c_str(), "w");
        std::fputs("y", f);
        std::fclose(f);
    }
    // An absolute link into the other volume. It is reached only because followSymlinks is on
    // below.
    symlinkAt(shm, t / "away");

    WalkState state;
    state.folderTree = true;
    state.followSymlinks = true;
    state.stayOnVolume = true;
    ASSERT_EQ(walkAndFinish(state, t.path()), EngineError::None);
    EXPECT_EQ(relativePaths(state.files, t.path()), (Paths{"local/f"}));
    // The followed link lands on another device, so it is left out whole and counted as excluded.
    // g is never listed.
    EXPECT_EQ(skipTable(state, t.path()), (Skips{{"away", "other_volume/folder"}}));
    EXPECT_EQ(state.excluded, 1u);

    // Two roots on two volumes: the folders of both are entered.
    ASSERT_EQ(::mkdir((shm + "/sub").c_str(), 0755), 0);
    {
        FILE* f = std::fopen((shm + "/sub/h").c_str(), "w");
        std::fputs("z", f);
        std::fclose(f);
    }
    WalkState both;
    both.stayOnVolume = true;
    // Both roots are walked into one state before a single finishWalk. Each root's device is kept
    // in rootDevices, so folders on either volume are entered: local/f, g and sub/h.
    // followSymlinks is off, so "away" is not entered.
    ASSERT_EQ(walkTrees(both, t.path()), EngineError::None);
    ASSERT_EQ(walkTrees(both, shm), EngineError::None);
    ASSERT_EQ(finishWalk(both), EngineError::None);
    EXPECT_EQ(both.rootDevices.size(), 2u);
    EXPECT_EQ(both.files.size(), 3u);
    EXPECT_EQ(both.excluded, 0u);
}
