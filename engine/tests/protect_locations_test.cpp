// Protected locations: every rule refuses what it should and nothing else.
#include "protection/protection.h"
#include "support/temp_tree.h"
#include "walk/entry_rules.h"

#include <gtest/gtest.h>

#include <string>
#include <unistd.h>
#include <vector>

using namespace kelvaro::engine;

namespace {

// A classifier that recognises folders named "c" and says every other path is a real folder.
uint8_t fakeClassify(void*, const char* path, size_t length, bool wantMark) {
    const std::string p(path, length);
    if (p.find("/link") != std::string::npos) return 0;
    const bool isC = p.size() >= 2 && p.compare(p.size() - 2, 2, "/c") == 0;
    return (wantMark && isC) ? 2 : 1;
}

}  // namespace

TEST(ProtectedLocations, EveryRuleAndNothingElse) {
    const std::vector<std::string> user = {"/data/Keep", "/srv/real"};
    ProtectionSettings s;
    s.home = std::string_view("/home/u");
    s.protectedPaths = user;
    s.classify = &fakeClassify;
    struct Case {
        const char* path;
        bool in;
    } cases[] = {
        {"/usr/bin/ls", true},
        {"/usr", true},
        {"/usrx/a", false},
        {"/var/lib/dpkg", true},
        {"/var/log/x", false},
        {"/Applications/Foo.app", true},
        {"/home/u/Downloads/Foo.app", false},
        {"/home/u/Downloads/Foo.app/Contents/Info.plist", true},
        {"/home/u/Pictures/My.PhotosLibrary/x.jpg", true},
        {"/home/u/Pictures/.app/x", false},  // a component must be longer than the suffix
        {"/home/u/proj/.git", true},
        {"/home/u/proj/.git/objects/ab", true},
        {"/home/u/proj/.github/workflows", false},
        {"/home/u/proj/.hg/x", true},
        {"/home/u/Library", true},
        {"/home/u/Library/Caches/x", true},
        {"/home/u/Librarys", false},
        {"/home/u/.local/share/flatpak/app", true},
        {"/home/u/.var/app/org.x/data", true},
        {"/home/u", false},
        {"/media/ext/SteamLibrary/steamapps/common/Game", true},
        {"/media/ext/steamappsX/game", false},
        {"/home/u/.local/share/Steam/x", true},
        {"/home/u/.steam", true},
        {"/home/u/.var/app/com.valvesoftware.Steam/x", true},
        {"/data/Keep", true},
        {"/data/Keep/a", true},
        {"/data/Keeper", false},
        {"/srv/real/file", true},
        {"/private/tmp/x", true},         // system root, not a recognised folder
        {"/private/tmp/x/c/y", false},    // inside a recognised cache below a temporary root
        {"/private/tmp/x/c", false},      // the recognised folder itself
        {"/private/tmp/link/c/y", true},  // a link on the way keeps it protected
        {"/private/var/folders/ab/cd/T/c/y", false},
        {"/private/var/folders/ab/cd/X/c/y", true},
        {"/tmp/anything", false},
        // A root matches on a "/" boundary only, bytewise.
        {"/usr2/a", false},
        {"/etcetera", false},
        {"/etc-backup/x", false},
        {"/libx/a", false},
        {"/lib64x/a", false},
        {"/var/library/x", false},
        {"/snapshots", false},
        {"/nixos/x", false},
        {"/optional", false},
        {"/bootstrap", false},
        {"/USR/bin", false},
        {"/data/KEEP/a", false},
        {"/home/u/proj/.GIT/x", false},
        {"/home/u/Downloads/Foo.APP/x", true},  // bundle suffixes ignore case
        // Trailing "/" and empty or "." components after the location stay inside it.
        {"/usr/", true},
        {"/usr//bin", true},
        {"/usr/./bin", true},
        {"/data/Keep/", true},
        {"/data/Keep//a", true},
        {"/home/u/Library/", true},
    };
    for (const auto& c : cases) EXPECT_EQ(isInProtectedLocation(s, c.path), c.in) << c.path;
}

TEST(ProtectedLocations, HoldingAProtectedLocation) {
    const std::vector<std::string> user = {"/data/Keep"};
    ProtectionSettings s;
    s.home = std::string_view("/home/u");
    s.protectedPaths = user;
    struct Case {
        const char* path;
        bool holds;
    } cases[] = {
        {"/", true},
        {"", true},
        {"/home", true},
        {"/home/u", true},
        {"/home/u/", true},
        {"/home/u/Music", false},
        {"/data", true},
        {"/data/Kee", false},
        {"/var", true},
        {"/media/ext/x", false},
        {"/home/u/.local", true},
        {"/home/u/.var", true},
        {"/home/u/.var/app/com.valvesoftware.Steam", true},
        {"/usr2", false},
        {"/va", false},
        {"/var/", true},
        {"/home/u2", false},
        {"/data/Keep/", true},
        {"/dat", false},
    };
    for (const auto& c : cases) EXPECT_EQ(holdsProtectedLocation(s, c.path), c.holds) << c.path;
}

TEST(ProtectedLocations, RealPathRefusesLinksAndLongPaths) {
    kelvaro::test::TempDir dir;
    const std::string real = dir.makeDir("real/sub");
    const std::string link = dir / "link";
    ASSERT_EQ(::symlink((dir / "real").c_str(), link.c_str()), 0);
    const std::string base = canonicalPath(dir.path());
    EXPECT_TRUE(resolveRealPath(base + "/real/sub"));
    EXPECT_TRUE(resolveRealPath(base + "/real/sub/"));
    EXPECT_FALSE(resolveRealPath(base + "/link/sub"));
    EXPECT_FALSE(resolveRealPath(base + "/link"));
    EXPECT_FALSE(resolveRealPath(base + "/missing"));
    EXPECT_TRUE(resolveRealPath("/"));
    EXPECT_FALSE(resolveRealPath("/" + std::string(1100, 'a')));
}

// The tests compare bytes, so a protected location spelt with "//", "/./" or
// ".." before it is not recognised by them. Every remover first requires the
// target's parent folder to be its own real path, which refuses each such
// spelling; this table holds that guard to the forms the byte tests miss.
TEST(ProtectedLocations, SpellingsTheByteTestsMissAreRefusedAsNotReal) {
    kelvaro::test::TempDir dir;
    dir.makeDir("keep/sub");
    const std::string base = canonicalPath(dir.path());
    const std::vector<std::string> user = {base + "/keep"};
    ProtectionSettings s;
    s.protectedPaths = user;
    const std::string paths[] = {
        "//usr/bin/ls",
        "/./usr/bin/ls",
        "/usr/../usr/bin/ls",
        "/tmp/../usr/bin/ls",
        base + "//keep/sub/f",
        base + "/./keep/sub/f",
        base + "/x/../keep/sub/f",
        base + "/keep/sub/f",
        base + "/keep/./sub/f",
        base + "/keep//sub/f",
        "/usr/bin/ls",
    };
    for (const auto& p : paths) {
        const std::string parent = p.substr(0, p.rfind('/'));
        EXPECT_TRUE(isInProtectedLocation(s, p) || !resolveRealPath(parent)) << p;
    }
    EXPECT_FALSE(isInProtectedLocation(s, "//usr/bin/ls"));  // the byte tests alone miss it
    EXPECT_TRUE(resolveRealPath("/usr"));
}
