// Folder analysis over synthetic walk records: folder digests, identical sets,
// overlapping pairs and every limit.
#include "duplicates/folder_analysis.h"
#include "hash/digest.h"
#include "support/temp_tree.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <deque>
#include <limits>
#include <map>
#include <set>
#include <tuple>
#include <algorithm>
#include <string>
#include <unordered_map>
#include <vector>

using namespace kelvaro::engine;
using kelvaro::test::TempDir;

namespace {

Digest contentDigest(const std::string& content) {
    ContentHasher h(DigestAlgorithm::Blake3);
    h.update(content.data(), content.size());
    return h.finish();
}

// Walk records built by hand. Adding a file or folder adds its missing
// ancestors first (below the first component), so folder indices follow the
// order of first mention.
class Tree {
public:
    void folder(const std::string& path, uint32_t skipped = 0, bool incomplete = false) {
        if (m_folderIndex.count(path)) {
            WalkFolder& f = folders[m_folderIndex[path]];
            f.skipped = skipped;
            f.incomplete = incomplete;
            return;
        }
        ensureParent(path);
        m_folderIndex[path] = folders.size();
        folders.push_back({keep(path), skipped, incomplete});
    }

    uint32_t file(const std::string& path, const std::string& content, int64_t mtime = 1000, bool withDigest = true) {
        ensureParent(path);
        WalkFile f;
        f.path = keep(path);
        f.size = content.size();
        f.device = 7;
        f.inode = ++m_inode;
        f.mtime = mtime;
        f.linkCount = 1;
        files.push_back(f);
        if (withDigest) digests.emplace_back(files.size() - 1, contentDigest(content));
        return static_cast<uint32_t>(files.size() - 1);
    }

    // A further path (hard link) of an earlier record, as a folder-tree walk leaves it.
    void hardLink(const std::string& path, uint32_t of) {
        ensureParent(path);
        WalkFile f = files[of];
        f.path = keep(path);
        f.isRepeat = true;
        f.repeatOf = of;
        files.push_back(f);
    }

    void link(const std::string& path, const std::string& target) {
        ensureParent(path);
        links.push_back({keep(path), keep(target)});
    }

    void skip(const std::string& path, SkipReason reason) {
        skips.push_back({keep(path), static_cast<uint8_t>(reason), true});
    }

    FolderAnalysis analyze(bool sha = false, FolderAnalysisLimits limits = {}) const {
        limits.skips = skips;
        FolderAnalysis out;
        RecordDigests byRecord;
        byRecord.reset(files.size());
        for (const auto& [record, digest] : digests) byRecord.set(record, digest);
        EXPECT_EQ(analyzeFolders(out, files, byRecord, folders, links, sha, limits), EngineError::None);
        return out;
    }

    std::vector<WalkFile> files;
    std::vector<std::pair<size_t, Digest>> digests;  // the full digests of `files`
    std::vector<WalkFolder> folders;
    std::vector<WalkLink> links;
    std::vector<WalkSkip> skips;

private:
    std::string_view keep(const std::string& s) { return m_strings.emplace_back(s); }

    void ensureParent(const std::string& path) {
        const size_t slash = path.rfind('/');
        if (slash == std::string::npos || slash == 0) return;
        const std::string parent = path.substr(0, slash);
        if (!m_folderIndex.count(parent)) folder(parent);
    }

    std::deque<std::string> m_strings;
    std::unordered_map<std::string, size_t> m_folderIndex;
    uint64_t m_inode = 100;
};

std::vector<std::string> memberPaths(const FolderSetRecord& set) {
    std::vector<std::string> paths;
    for (const auto& m : set.members) paths.push_back(m.path);
    return paths;
}

std::string hexOf(const Digest& d) { return kelvaro::test::toHex(d.data(), d.size()); }

void appendU64(std::string& s, uint64_t v) {
    for (int i = 0; i < 8; ++i) s += static_cast<char>(v >> (8 * i));
}

}  // namespace

TEST(FolderSets, TwoCopiesFormOneSetWithReferenceDigest) {
    Tree t;
    t.folder("/r");
    t.file("/r/a/p", "hello", 50);
    t.file("/r/a/q", "world!", 70);
    t.file("/r/b/p", "hello", 60);
    t.file("/r/b/q", "world!", 40);
    t.folder("/r/b", 3);
    for (bool sha : {false, true}) {
        const FolderAnalysis r = t.analyze(sha);
        EXPECT_EQ(r.dirsAnalyzed, 3u);
        EXPECT_EQ(r.dirsIncomplete, 0u);
        ASSERT_EQ(r.sets.size(), 1u);
        const FolderSetRecord& s = r.sets[0];
        EXPECT_EQ(memberPaths(s), (std::vector<std::string>{"/r/a", "/r/b"}));
        EXPECT_EQ(s.count, 2u);
        EXPECT_EQ(s.files, 2u);
        EXPECT_EQ(s.bytes, 11u);
        EXPECT_EQ(s.reclaimable, 11u);
        EXPECT_EQ(s.members[0].newestMtime, 70);
        EXPECT_EQ(s.members[1].newestMtime, 60);
        EXPECT_EQ(s.members[0].skippedEntries, 0u);
        EXPECT_EQ(s.members[1].skippedEntries, 3u);
        EXPECT_TRUE(r.pairs.empty());

        // The digest stream, hashed by the reference tools.
        std::string stream("kelvaro-dir-v1", 14);
        stream += '\0';
        for (const auto& [name, content] : {std::pair{"p", "hello"}, std::pair{"q", "world!"}}) {
            stream += 'F';
            appendU64(stream, 1);
            stream += name;
            stream += 'H';
            const Digest d = contentDigest(content);
            stream.append(reinterpret_cast<const char*>(d.data()), 32);
        }
        TempDir dir;
        const std::string path = dir.writeFile("stream", stream);
        EXPECT_EQ(hexOf(s.digest), kelvaro::test::firstWordOf(sha ? "sha256sum" : "b3sum --no-names", path));
    }
}

TEST(FolderSets, OnlyTheTopmostOfNestedCopiesIsReported) {
    Tree t;
    for (const char* top : {"/r/a", "/r/b"}) {
        t.file(std::string(top) + "/f", "top");
        t.file(std::string(top) + "/x/g", "inner");
        t.file(std::string(top) + "/x/y/z/h", "deep");
    }
    FolderAnalysis r = t.analyze();
    ASSERT_EQ(r.sets.size(), 1u);
    EXPECT_EQ(memberPaths(r.sets[0]), (std::vector<std::string>{"/r/a", "/r/b"}));

    // A third copy of x under an unlike parent brings the x set back, with all
    // three members; the nested y sets stay hidden.
    t.file("/r/c/other", "unlike");
    t.file("/r/c/x/g", "inner");
    t.file("/r/c/x/y/z/h", "deep");
    r = t.analyze();
    ASSERT_EQ(r.sets.size(), 2u);
    EXPECT_EQ(memberPaths(r.sets[0]), (std::vector<std::string>{"/r/a/x", "/r/b/x", "/r/c/x"}));
    EXPECT_EQ(r.sets[0].reclaimable, 2u * (5 + 4));
    EXPECT_EQ(memberPaths(r.sets[1]), (std::vector<std::string>{"/r/a", "/r/b"}));
    EXPECT_EQ(r.sets[1].reclaimable, 3u + 5 + 4);
}

TEST(FolderSets, TwoCopiesInsideOneFolderAreReported) {
    // Identical siblings share a parent: the parent cannot stand for them.
    Tree t;
    t.file("/r/p/one/f", "same");
    t.file("/r/p/two/f", "same");
    t.file("/r/q/one/f", "same");
    t.file("/r/q/two/f", "same");
    const FolderAnalysis r = t.analyze();
    ASSERT_EQ(r.sets.size(), 2u);
    EXPECT_EQ(memberPaths(r.sets[0]), (std::vector<std::string>{"/r/p/one", "/r/p/two", "/r/q/one", "/r/q/two"}));
    EXPECT_EQ(r.sets[0].reclaimable, 12u);
    EXPECT_EQ(memberPaths(r.sets[1]), (std::vector<std::string>{"/r/p", "/r/q"}));
}

TEST(FolderSets, WhatMakesDigestsDiffer) {
    struct Case {
        const char* name;
        void (*second)(Tree&);
        bool identical;
    };
    const Case cases[] = {
        {"same",
         [](Tree& t) {
             t.file("/r/b/f", "x");
             t.link("/r/b/l", "target");
         },
         true},
        {"other link target",
         [](Tree& t) {
             t.file("/r/b/f", "x");
             t.link("/r/b/l", "elsewhere");
         },
         false},
        {"other file name",
         [](Tree& t) {
             t.file("/r/b/g", "x");
             t.link("/r/b/l", "target");
         },
         false},
        {"file where a link was",
         [](Tree& t) {
             t.file("/r/b/f", "x");
             t.file("/r/b/l", "target");
         },
         false},
        {"extra empty folder",
         [](Tree& t) {
             t.file("/r/b/f", "x");
             t.link("/r/b/l", "target");
             t.folder("/r/b/e");
         },
         false},
    };
    for (const Case& c : cases) {
        Tree t;
        t.file("/r/a/f", "x");
        t.link("/r/a/l", "target");
        c.second(t);
        EXPECT_EQ(t.analyze().sets.size(), c.identical ? 1u : 0u) << c.name;
    }
}

TEST(FolderSets, EmptyFoldersAndEmptyFiles) {
    Tree t;
    t.folder("/r/e1");
    t.folder("/r/e2");
    t.file("/r/z1/empty", "");
    t.file("/r/z2/empty", "");
    t.file("/r/big1/f", "content");
    t.file("/r/big2/f", "content");
    const FolderAnalysis r = t.analyze();
    ASSERT_EQ(r.sets.size(), 2u);  // empty folders have no files: no set
    EXPECT_EQ(memberPaths(r.sets[0]), (std::vector<std::string>{"/r/big1", "/r/big2"}));
    EXPECT_EQ(memberPaths(r.sets[1]), (std::vector<std::string>{"/r/z1", "/r/z2"}));
    EXPECT_EQ(r.sets[1].bytes, 0u);
    EXPECT_EQ(r.sets[1].reclaimable, 0u);
    EXPECT_EQ(r.sets[1].members[0].newestMtime, 1000);
}

TEST(FolderSets, HardLinksWithoutDigestMakeFoldersIdentical) {
    Tree t;
    const uint32_t kept = t.file("/r/a/f", "unhashed", 1000, false);
    t.hardLink("/r/b/f", kept);
    EXPECT_EQ(t.analyze().sets.size(), 1u);

    // Two distinct files without digests are not known to be equal.
    Tree u;
    u.file("/r/a/f", "unhashed", 1000, false);
    u.file("/r/b/f", "unhashed", 1000, false);
    EXPECT_TRUE(u.analyze().sets.empty());
}

TEST(FolderSets, IncompleteFoldersGetNoSet) {
    Tree t;
    t.file("/r/a/sub/f", "1");
    t.file("/r/a/sub/g", "2");
    t.file("/r/b/sub/f", "1");
    t.file("/r/b/sub/g", "2");
    t.folder("/r/b/sub/mnt");
    t.file("/r/a/sub/mnt/h", "3");
    t.file("/r/b/sub/mnt/h", "3");
    t.skip("/r/b/sub/mnt/vol", SkipReason::OtherVolume);
    t.skip("/r/a/sub/mnt/secret", SkipReason::Denied);  // no effect on completeness
    const FolderAnalysis r = t.analyze();
    // /r/b, /r/b/sub, /r/b/sub/mnt and /r (above them) are incomplete.
    EXPECT_EQ(r.dirsIncomplete, 4u);
    EXPECT_EQ(r.dirsAnalyzed, 7u);
    EXPECT_TRUE(r.sets.empty());
    // The copies still overlap fully, but the incomplete side is never contained.
    ASSERT_EQ(r.pairs.size(), 1u);
    EXPECT_EQ(r.pairs[0].a.path, "/r/a");
    EXPECT_EQ(r.pairs[0].b.path, "/r/b");
    EXPECT_FALSE(r.pairs[0].b.complete);
    EXPECT_EQ(r.pairs[0].relation, OverlapRelation::AInB);

    Tree app;
    app.file("/r/a/f", "1");
    app.file("/r/b/f", "1");
    app.skip("/r/a/Steam", SkipReason::AppLibrary);
    EXPECT_EQ(app.analyze().dirsIncomplete, 2u);
    Tree flagged;
    flagged.file("/r/a/f", "1");
    flagged.file("/r/b/f", "1");
    flagged.folder("/r/a", 0, true);
    EXPECT_EQ(flagged.analyze().dirsIncomplete, 2u);
    EXPECT_TRUE(flagged.analyze().sets.empty());
}

TEST(FolderSets, VersionControlFoldersAreLeftOut) {
    Tree t;
    for (const char* vcs : {".git", ".svn", ".hg"}) {
        for (const char* side : {"a", "b"}) {
            t.file("/r/" + std::string(side) + "/" + vcs + "/objects/o1", std::string(vcs) + "1");
            t.file("/r/" + std::string(side) + "/" + vcs + "/objects/o2", std::string(vcs) + "2");
        }
    }
    t.file("/r/a/src", "code");
    t.file("/r/b/src", "code");
    // Same contents under other names inside two repositories: no pair there.
    t.file("/r/c/.git/x1", "v1");
    t.file("/r/c/.git/x2", "v2");
    t.file("/r/c/.git/x3", "v3");
    t.file("/r/d/.git/y1", "v1");
    t.file("/r/d/.git/y2", "v2");
    t.file("/r/d/.git/y3", "v3");
    const FolderAnalysis r = t.analyze();
    ASSERT_EQ(r.sets.size(), 1u);
    EXPECT_EQ(memberPaths(r.sets[0]), (std::vector<std::string>{"/r/a", "/r/b"}));
    // Counting goes on above the repositories: /r/c and /r/d pair up.
    ASSERT_EQ(r.pairs.size(), 1u);
    EXPECT_EQ(r.pairs[0].a.path, "/r/c");
    EXPECT_EQ(r.pairs[0].b.path, "/r/d");
    EXPECT_EQ(r.pairs[0].relation, OverlapRelation::SameContent);
    for (const auto& p : r.pairs)
        for (const auto* side : {&p.a, &p.b}) EXPECT_EQ(side->path.find("/.git"), std::string::npos);
}

TEST(FolderPairs, SameContentUnderOtherNames) {
    Tree t;
    t.file("/r/a/p", "alpha", 10);
    t.file("/r/a/q", "beta!", 30);
    t.file("/r/b/p2", "alpha", 20);
    t.file("/r/b/q2", "beta!", 5);
    const FolderAnalysis r = t.analyze();
    EXPECT_TRUE(r.sets.empty());
    ASSERT_EQ(r.pairs.size(), 1u);
    const OverlapPairRecord& p = r.pairs[0];
    EXPECT_EQ(p.relation, OverlapRelation::SameContent);
    for (const auto* side : {&p.a, &p.b}) {
        EXPECT_EQ(side->sharedFiles, 2u);
        EXPECT_EQ(side->sharedBytes, 10u);
        EXPECT_EQ(side->onlyCount, 0u);
        EXPECT_TRUE(side->only.empty());
        EXPECT_EQ(side->identicalCopies, 1u);
        EXPECT_TRUE(side->complete);
    }
    EXPECT_EQ(p.a.newestMtime, 30);
    EXPECT_EQ(p.b.newestMtime, 20);
}

TEST(FolderPairs, ContainmentGivesTheRelationBySide) {
    for (bool smallFirst : {false, true}) {
        // "/r/big" sorts before "/r/small"; "/r/a-small" before "/r/big".
        const std::string small = smallFirst ? "/r/a-small" : "/r/small";
        Tree t;
        t.file(small + "/one", "111");
        t.file(small + "/two", "2222");
        t.file("/r/big/one", "111");
        t.file("/r/big/two", "2222");
        t.file("/r/big/three", "33333");
        const FolderAnalysis r = t.analyze();
        ASSERT_EQ(r.pairs.size(), 1u);
        const OverlapPairRecord& p = r.pairs[0];
        const OverlapSideRecord& big = smallFirst ? p.b : p.a;
        const OverlapSideRecord& sm = smallFirst ? p.a : p.b;
        EXPECT_EQ(p.relation, smallFirst ? OverlapRelation::AInB : OverlapRelation::BInA);
        EXPECT_EQ(big.path, "/r/big");
        EXPECT_EQ(big.files, 3u);
        EXPECT_EQ(big.sharedFiles, 2u);
        EXPECT_EQ(big.sharedBytes, 7u);
        EXPECT_EQ(big.onlyCount, 1u);
        EXPECT_EQ(big.only, (std::vector<std::string>{"/r/big/three"}));
        EXPECT_EQ(sm.sharedFiles, 2u);
        EXPECT_EQ(sm.onlyCount, 0u);
    }
}

TEST(FolderPairs, NearCopyIsReportedAtItsTop) {
    // The same files under other names at every level below two project
    // trees: the sub-folder pairs overlap no better than the tops, so only
    // the tops are reported.
    Tree t;
    for (int i = 0; i < 6; ++i) {
        t.file("/r/proj/src/f" + std::to_string(i), "content" + std::to_string(i));
        t.file("/r/proj-copy/src/g" + std::to_string(i), "content" + std::to_string(i));
    }
    t.file("/r/proj/src/extra", "only here");
    t.file("/r/proj-copy/src/extra2", "only there");
    const FolderAnalysis r = t.analyze();
    EXPECT_TRUE(r.sets.empty());
    ASSERT_EQ(r.pairs.size(), 1u);
    const OverlapPairRecord& p = r.pairs[0];
    EXPECT_EQ(p.a.path, "/r/proj");
    EXPECT_EQ(p.b.path, "/r/proj-copy");
    EXPECT_EQ(p.relation, OverlapRelation::Overlap);
    EXPECT_EQ(p.a.sharedFiles, 6u);
    EXPECT_EQ(p.a.sharedBytes, 48u);
    EXPECT_EQ(p.b.sharedFiles, 6u);
    EXPECT_EQ(p.a.onlyCount, 1u);
    EXPECT_EQ(p.a.only, (std::vector<std::string>{"/r/proj/src/extra"}));
    EXPECT_EQ(p.b.only, (std::vector<std::string>{"/r/proj-copy/src/extra2"}));
}

TEST(FolderPairs, SubFoldersThatOverlapBetterThanTheirParentsAreKept) {
    Tree t;
    for (int i = 0; i < 6; ++i) {
        const std::string rel = "/src/m" + std::to_string(i % 2) + "/f" + std::to_string(i);
        t.file("/r/proj" + rel, "content" + std::to_string(i));
        t.file("/r/proj-copy" + rel, "content" + std::to_string(i));
    }
    t.file("/r/proj/src/m0/extra", "only here");
    t.file("/r/proj-copy/src/m1/f1-renamed", "other");
    const FolderAnalysis r = t.analyze();
    EXPECT_TRUE(r.sets.empty());
    ASSERT_EQ(r.pairs.size(), 3u);
    EXPECT_EQ(r.pairs[0].a.path, "/r/proj");
    EXPECT_EQ(r.pairs[0].b.path, "/r/proj-copy");
    EXPECT_EQ(r.pairs[0].relation, OverlapRelation::Overlap);
    EXPECT_EQ(r.pairs[0].b.only, (std::vector<std::string>{"/r/proj-copy/src/m1/f1-renamed"}));
    // "-" sorts before "/": the copy's folders are the A sides.
    EXPECT_EQ(r.pairs[1].a.path, "/r/proj-copy/src/m0");
    EXPECT_EQ(r.pairs[1].b.path, "/r/proj/src/m0");
    EXPECT_EQ(r.pairs[1].relation, OverlapRelation::AInB);
    EXPECT_EQ(r.pairs[2].a.path, "/r/proj-copy/src/m1");
    EXPECT_EQ(r.pairs[2].relation, OverlapRelation::BInA);
}

TEST(FolderPairs, IdenticalCopiesCountTheirSet) {
    // /r/a and /r/b are identical; /r/c holds their files plus more. The pair
    // names the set's representative and counts its copies.
    Tree t;
    for (const char* f : {"/r/a", "/r/b"}) {
        t.file(std::string(f) + "/x", "xx");
        t.file(std::string(f) + "/y", "yyy");
    }
    t.file("/r/c/x1", "xx");
    t.file("/r/c/y1", "yyy");
    t.file("/r/c/z", "zzzz");
    const FolderAnalysis r = t.analyze();
    ASSERT_EQ(r.sets.size(), 1u);
    ASSERT_EQ(r.pairs.size(), 1u);
    EXPECT_EQ(r.pairs[0].a.path, "/r/a");
    EXPECT_EQ(r.pairs[0].a.identicalCopies, 2u);
    EXPECT_EQ(r.pairs[0].b.path, "/r/c");
    EXPECT_EQ(r.pairs[0].b.identicalCopies, 1u);
    EXPECT_EQ(r.pairs[0].relation, OverlapRelation::AInB);
}

TEST(FolderPairs, SharedCountThresholds) {
    struct Case {
        const char* name;
        std::vector<std::pair<std::string, std::string>> a, b;
        size_t pairs;
    };
    const std::vector<Case> cases = {
        {"single shared file", {{"f", "1"}}, {{"g", "1"}, {"h", "2"}}, 0},
        {"exactly half shared",
         {{"f", "1"}, {"g", "2"}, {"h", "3"}, {"i", "4"}},
         {{"f2", "1"}, {"g2", "2"}, {"j", "5"}, {"k", "6"}},
         1},
        {"below half",
         {{"f", "1"}, {"g", "2"}, {"h", "3"}, {"i", "4"}, {"l", "7"}},
         {{"f2", "1"}, {"g2", "2"}, {"j", "5"}, {"k", "6"}, {"m", "8"}},
         0},
    };
    for (const Case& c : cases) {
        Tree t;
        for (const auto& [n, content] : c.a) t.file("/r/a/" + n, content);
        for (const auto& [n, content] : c.b) t.file("/r/b/" + n, content);
        EXPECT_EQ(t.analyze().pairs.size(), c.pairs) << c.name;
    }
}

TEST(FolderPairs, OnlyListKeepsTheSmallestPaths) {
    Tree t;
    t.file("/r/a/s1", "shared1");
    t.file("/r/a/s2", "shared2");
    t.file("/r/b/t1", "shared1");
    t.file("/r/b/t2", "shared2");
    // 150 files only in /r/b, added in descending order.
    for (int i = 149; i >= 0; --i) {
        char name[16];
        std::snprintf(name, sizeof name, "u%03d", i);
        t.file(std::string("/r/b/") + name, "unique" + std::to_string(i));
    }
    const FolderAnalysis r = t.analyze();
    ASSERT_EQ(r.pairs.size(), 1u);
    const OverlapSideRecord& b = r.pairs[0].b;
    EXPECT_EQ(r.pairs[0].relation, OverlapRelation::AInB);
    EXPECT_EQ(b.onlyCount, 150u);
    ASSERT_EQ(b.only.size(), 100u);
    EXPECT_EQ(b.only.front(), "/r/b/u000");
    EXPECT_EQ(b.only.back(), "/r/b/u099");
    EXPECT_TRUE(std::is_sorted(b.only.begin(), b.only.end()));
}

TEST(FolderLimits, ContentGroupOf33ProposesNothing) {
    // Two contents, each copied once into every folder under another name:
    // all folders overlap in full, but only a group of 32 files proposes pairs.
    for (int folders : {32, 33}) {
        Tree t;
        for (int i = 0; i < folders; ++i) {
            const std::string dir = "/r/d" + std::to_string(100 + i);
            t.file(dir + "/p" + std::to_string(i), "content p");
            t.file(dir + "/q" + std::to_string(i), "content q");
        }
        const FolderAnalysis r = t.analyze();
        EXPECT_TRUE(r.sets.empty());
        EXPECT_EQ(r.pairs.size(), folders == 32 ? 496u : 0u) << folders;
    }
}

namespace {

// `count` folders named prefix00.. whose two files share contents with every
// other folder of the family under other names: C(count, 2) pairs, counter 2.
void addFamily(Tree& t, const std::string& prefix, int count, size_t contentBytes) {
    for (int i = 0; i < count; ++i) {
        char dir[64];
        std::snprintf(dir, sizeof dir, "/r/%s%02d", prefix.c_str(), i);
        t.file(std::string(dir) + "/a" + std::to_string(i), std::string(contentBytes, 'A') + prefix);
        t.file(std::string(dir) + "/b" + std::to_string(i), std::string(contentBytes, 'B') + prefix);
    }
}

}  // namespace

TEST(FolderLimits, PairsAndMeasuredCandidatesAreCapped) {
    // 3 × 496 candidates of counter 2, sorted by path: the first 1,000 are
    // measured (families a and b and 8 of family z); of the kept pairs the
    // 500 with the largest shared bytes stay, led by the measured z pairs.
    Tree t;
    addFamily(t, "a", 32, 10);
    addFamily(t, "b", 32, 20);
    addFamily(t, "z", 32, 1000);
    const FolderAnalysis r = t.analyze();
    ASSERT_EQ(r.pairs.size(), 500u);
    size_t fromZ = 0, fromB = 0;
    for (const auto& p : r.pairs) {
        fromZ += p.a.path.rfind("/r/z", 0) == 0;
        fromB += p.a.path.rfind("/r/b", 0) == 0;
    }
    EXPECT_EQ(fromZ, 8u);
    EXPECT_EQ(fromB, 492u);
    for (size_t i = 0; i < 8; ++i) {
        char hi[16];
        std::snprintf(hi, sizeof hi, "/r/z%02zu", i + 1);
        EXPECT_EQ(r.pairs[i].a.path, "/r/z00");
        EXPECT_EQ(r.pairs[i].b.path, hi);
        EXPECT_EQ(r.pairs[i].relation, OverlapRelation::SameContent);
    }
    // Every kept pair is ordered by shared bytes, then paths.
    for (size_t i = 1; i < r.pairs.size(); ++i) {
        const auto key = [](const OverlapPairRecord& p) {
            return std::make_tuple(-static_cast<int64_t>(std::max(p.a.sharedBytes, p.b.sharedBytes)), p.a.path,
                                   p.b.path);
        };
        EXPECT_LT(key(r.pairs[i - 1]), key(r.pairs[i]));
    }
}

TEST(FolderLimits, CandidateCounterStopsAtTwoMillionPairs) {
    // Points of the affine plane over Z_67 are folder chains eight levels
    // deep; the points of each line, in chunks of at most 32, share one
    // content in their deepest folders. Two points lie on one line only, so
    // every chunk adds new folder pairs at each of the eight levels: 7,960 per
    // line. 255 lines fill the two million counters; a pair met afterwards is
    // not counted.
    constexpr int q = 67;
    constexpr int lines = 255;
    const std::string chain = "/a/b/c/d/e/f/g";
    Tree t;
    for (int line = 0; line < lines; ++line) {
        const int slope = line / q;
        const int intercept = line % q;
        for (int x = 0; x < q; ++x) {
            const int y = (slope * x + intercept) % q;
            t.file("/r/p" + std::to_string(x) + "_" + std::to_string(y) + chain + "/l" + std::to_string(line),
                   "line " + std::to_string(line) + " chunk " + std::to_string(x / 32));
        }
    }
    t.file("/r/probe1/f", "probe one");
    t.file("/r/probe1/g", "probe two");
    t.file("/r/probe2/h", "probe one");
    t.file("/r/probe2/i", "probe two");

    FolderAnalysisLimits limits;
    EXPECT_TRUE(t.analyze(false, limits).pairs.empty());
    limits.maxCandidatePairs = 2100000;
    const FolderAnalysis r = t.analyze(false, limits);
    ASSERT_EQ(r.pairs.size(), 1u);
    EXPECT_EQ(r.pairs[0].a.path, "/r/probe1");
}

TEST(FolderAnalysisInputs, NoFoldersAndRepeatedFolderRecords) {
    Tree empty;
    const FolderAnalysis none = empty.analyze();
    EXPECT_EQ(none.dirsAnalyzed, 0u);
    EXPECT_TRUE(none.sets.empty());
    EXPECT_TRUE(none.pairs.empty());

    // A repeated folder record counts but stands alone; a file whose folder
    // was not recorded belongs to no folder.
    Tree t;
    t.file("/r/a/f", "1");
    t.file("/r/b/f", "1");
    t.folders.push_back(t.folders[1]);
    t.file("/elsewhere/x", "1");
    t.folders.erase(t.folders.begin() + 4);  // drop "/elsewhere"
    const FolderAnalysis r = t.analyze();
    EXPECT_EQ(r.dirsAnalyzed, 4u);
    ASSERT_EQ(r.sets.size(), 1u);
    EXPECT_EQ(memberPaths(r.sets[0]), (std::vector<std::string>{"/r/a", "/r/b"}));
}

TEST(FolderPairs, TheRootFolderNeverPairsWithAFolderBelowIt) {
    // "/" followed by "/" is no prefix of "/x", yet "/" holds "/x": a pair of
    // the two would offer the only copies inside "/x" as removable.
    Tree t;
    t.folder("/");
    t.file("/p", "first content");
    t.file("/q", "second content");
    t.file("/x/p2", "first content");
    t.file("/x/q2", "second content");
    const FolderAnalysis r = t.analyze();
    EXPECT_TRUE(r.pairs.empty());
    EXPECT_EQ(r.dirsAnalyzed, 2u);
}

// A file under several names takes its space once in a folder that holds
// them, as `du` and the space map count it; a folder holding one of them
// counts it once too.
TEST(FolderSizes, AFileWithSeveralPathsCountsOncePerFolder) {
    const std::string big(300, 'X');
    const std::string small(100, 'Z');

    // Two copies, each holding one file under two names in two sub-folders.
    Tree sets;
    for (const std::string top : {"/r/a", "/r/b"}) {
        const uint32_t kept = sets.file(top + "/one/x", big);
        sets.hardLink(top + "/two/y", kept);
        sets.file(top + "/z", small);
    }
    const FolderAnalysis s = sets.analyze();
    ASSERT_EQ(s.sets.size(), 1u);
    EXPECT_EQ(memberPaths(s.sets[0]), (std::vector<std::string>{"/r/a", "/r/b"}));
    EXPECT_EQ(s.sets[0].files, 3u);
    EXPECT_EQ(s.sets[0].bytes, 400u);
    EXPECT_EQ(s.sets[0].reclaimable, 400u);

    // The same names and contents, one copy holding a file under two names
    // and the other two copies of it: the set gives the smaller size, in
    // whichever order the walk met them.
    for (bool linkedFirst : {true, false}) {
        Tree mixed;
        for (bool linked : {linkedFirst, !linkedFirst}) {
            const std::string top = linked ? "/m/a" : "/m/b";
            const uint32_t x = mixed.file(top + "/x", big);
            if (linked) mixed.hardLink(top + "/y", x);
            else mixed.file(top + "/y", big);
        }
        const FolderAnalysis m = mixed.analyze();
        ASSERT_EQ(m.sets.size(), 1u) << linkedFirst;
        EXPECT_EQ(m.sets[0].bytes, 300u) << linkedFirst;
        EXPECT_EQ(m.sets[0].reclaimable, 300u) << linkedFirst;
    }

    // A pair: "a" holds one file under two names, "c" two separate copies
    // of it; "p" and "q" hold one path each of another file.
    Tree pairs;
    const uint32_t kept = pairs.file("/r/a/x", big);
    pairs.hardLink("/r/a/y", kept);
    pairs.file("/r/a/w", small);
    pairs.file("/r/c/x2", big);
    pairs.file("/r/c/y2", big);
    pairs.file("/r/c/w2", small);
    const uint32_t other = pairs.file("/s/p/f", std::string(50, 'F'));
    pairs.hardLink("/s/q/f2", other);
    pairs.file("/s/p/g", std::string(20, 'G'));
    pairs.file("/s/q/g2", std::string(20, 'G'));
    const FolderAnalysis r = pairs.analyze();
    struct Expected {
        std::string path;
        uint64_t files, bytes, sharedFiles, sharedBytes;
    };
    const std::vector<Expected> sides = {
        {"/r/a", 3, 400, 3, 400},
        {"/r/c", 3, 700, 3, 700},
        {"/s/p", 2, 70, 2, 70},
        {"/s/q", 2, 70, 2, 70},
    };
    std::map<std::string, const OverlapSideRecord*> byPath;
    for (const OverlapPairRecord& p : r.pairs) {
        EXPECT_EQ(p.relation, OverlapRelation::SameContent);
        byPath[p.a.path] = &p.a;
        byPath[p.b.path] = &p.b;
    }
    ASSERT_EQ(byPath.size(), sides.size());
    for (const Expected& e : sides) {
        const OverlapSideRecord& side = *byPath.at(e.path);
        EXPECT_EQ(side.files, e.files) << e.path;
        EXPECT_EQ(side.bytes, e.bytes) << e.path;
        EXPECT_EQ(side.sharedFiles, e.sharedFiles) << e.path;
        EXPECT_EQ(side.sharedBytes, e.sharedBytes) << e.path;
    }
}
