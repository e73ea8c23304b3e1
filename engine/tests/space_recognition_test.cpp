// Build-output and cache folder recognition on disk, the verdict cache behind
// the protection tests' classifier, and the wyhash that names history files.
#include "protection/folder_recognition.h"
#include "space/wyhash.h"
#include "support/temp_tree.h"

#include <gtest/gtest.h>

#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace kelvaro::engine::space {
namespace {

// Tag file contents: the expected signature line followed by a comment line. badtag and shorttag
// below vary that line.
constexpr const char* kTag = "Signature: 8a477f597d28d172789f06886806bc55\n# a cache\n";

TEST(Wyhash, PublishedVectorsAndHistoryNames) {
    struct Case {
        const char* text;
        uint64_t seed;
        uint64_t hash;
    };
    // Inputs of growing length, each with its own seed, plus "/" with seed 0. Any change to the
    // hash alters these values.
    const Case cases[] = {
        {"", 0, 0x0409638ee2bde459ull},
        {"a", 1, 0xa8412d091b5fe0a9ull},
        {"abc", 2, 0x32dd92e4b2915153ull},
        {"message digest", 3, 0x8619124089a3a16bull},
        {"abcdefghijklmnopqrstuvwxyz", 4, 0x7a43afb61d7f5f40ull},
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789", 5, 0xff42329b90e50d58ull},
        {"12345678901234567890123456789012345678901234567890123456789012345678901234567890", 6, 0xc39cab13b115aad3ull},
        {"/", 0, 0x165d314300e5aadcull},
    };
    for (const Case& c : cases) EXPECT_EQ(wyhash(c.text, c.seed), c.hash) << c.text;
}

TEST(FolderRecognition, OnDisk) {
    test::TempDir dir;
    struct Case {
        const char* folder;
        bool recognised;
    };
    // Matching is case-sensitive, so only the exact name node_modules counts.
    dir.makeDir("p/node_modules");
    dir.makeDir("p/Node_Modules");
    dir.makeDir("rust/target");
    dir.writeFile("rust/Cargo.toml", "");
    // Here Cargo.toml is a symlink to a real one. A marker reached through a link does not count,
    // so linked/target is rejected.
    dir.makeDir("linked/target");
    ::symlink((dir / "rust/Cargo.toml").c_str(), (dir / "linked/Cargo.toml").c_str());
    dir.makeDir("maven/target");
    dir.writeFile("maven/pom.xml", "");
    dir.makeDir("plain/target");
    // layout1 has the children h, o, tmp and z and is recognised. layout1link has the same names,
    // but its z is a symlink, and it is not.
    for (const char* child : {"h", "o", "tmp", "z"}) dir.makeDir(std::string("layout1/") + child);
    for (const char* child : {"h", "o", "tmp"}) dir.makeDir(std::string("layout1link/") + child);
    ::symlink((dir / "layout1/z").c_str(), (dir / "layout1link/z").c_str());
    // layout2 is recognised from its Build, Logs and ModuleCache.noindex folders alongside an
    // info.plist file.
    dir.makeDir("layout2/Build");
    dir.makeDir("layout2/Logs");
    dir.makeDir("layout2/ModuleCache.noindex");
    dir.writeFile("layout2/info.plist", "");
    // A folder with a correct tag is recognised. Beside pyvenv.cfg it is not, and neither is a tag
    // with a wrong or cut-off signature.
    dir.writeFile("tagged/CACHEDIR.TAG", kTag);
    dir.writeFile("venv/CACHEDIR.TAG", kTag);
    dir.writeFile("venv/pyvenv.cfg", "");
    dir.writeFile("badtag/CACHEDIR.TAG", "Signature: not the right one at all, no sir\n");
    dir.writeFile("shorttag/CACHEDIR.TAG", "Signature: 8a477f59");
    const Case cases[] = {
        {"p/node_modules", true}, {"p/Node_Modules", false},
        {"rust/target", true},    {"linked/target", false},
        {"maven/target", true},   {"plain/target", false},
        {"layout1", true},        {"layout1link", false},
        {"layout2", true},        {"tagged", true},
        {"venv", false},          {"badtag", false},
        {"shorttag", false},      {"p", false},
    };
    for (const Case& c : cases) EXPECT_EQ(recognizeFolderOnDisk(dir / c.folder), c.recognised) << c.folder;
    // A regular file is never recognised.
    EXPECT_FALSE(recognizeFolderOnDisk(dir / "rust/Cargo.toml"));
    EXPECT_FALSE(recognizeBuildFolder("target"));  // no parent to hold a marker
}

TEST(FolderRecognition, VerdictCacheRecomputesOnlyWhenRecognitionIsNewlyAsked) {
    test::TempDir dir;
    const std::string folder = dir.makeDir("cache");
    FolderVerdictCache cache;
    // A folder without a tag gives 1, and the verdict is stored in the cache.
    EXPECT_EQ(cachedFolderVerdict(&cache, folder, false), 1);
    dir.writeFile("cache/CACHEDIR.TAG", kTag);
    EXPECT_EQ(cachedFolderVerdict(&cache, folder, false), 1);  // remembered
    EXPECT_EQ(cachedFolderVerdict(&cache, folder, true), 2);   // asked anew
    EXPECT_EQ(cachedFolderVerdict(&cache, folder, false), 2);  // a stored 2 stays 2
    // A path that does not exist gives 0.
    EXPECT_EQ(cachedFolderVerdict(&cache, dir / "missing", true), 0);
    const std::string link = dir / "link";
    ::symlink(folder.c_str(), link.c_str());
    // A symlink to that same folder gives 0, even though the folder itself gives 2.
    EXPECT_EQ(classifyFolder(&cache, link.data(), link.size(), true), 0);
    // With a null cache, classification still happens, without storing anything.
    EXPECT_EQ(classifyFolder(nullptr, folder.data(), folder.size(), true), 2);
    // The path need not be NUL-terminated.
    const std::string longer = folder + "/CACHEDIR.TAG";
    EXPECT_EQ(classifyFolder(nullptr, longer.data(), folder.size(), true), 2);
    // A 4096-byte path gives 0 rather than a verdict.
    std::string tooLong(4096, 'a');
    EXPECT_EQ(classifyFolder(nullptr, tooLong.data(), tooLong.size(), false), 0);
}

}  // namespace
}  // namespace kelvaro::engine::space
