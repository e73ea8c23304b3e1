// Keep rules: which copy stays and which copies are targets, table-driven.
#include "protection/protection.h"
#include "json/json_reader.h"
#include "queries/keep_rules.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace kelvaro::engine;

namespace {

// One copy in a test group. plan() turns it into a LiveMember whose third field is the copy's
// position in the vector and whose fourth is clone, which stays 0 in every table case.
struct Copy {
    std::string path;
    int64_t mtime = 0;
    uint32_t clone = 0;
};

// keeper is an index into the copies given to plan(), or nullopt for an empty group. targets holds
// the flagged indexes in ascending order, because a forward scan collects them.
struct Outcome {
    std::optional<size_t> keeper;
    std::vector<int> targets;
};

// Digest that planGroup gets for every group. A pin matches when its hash text equals hexOf of
// these 32 bytes, and the table checks both letter cases.
constexpr std::array<uint8_t, 32> kDigest = {0xAB, 0xCD};

// Parses the keep object, numbers the copies by position, sets userProtected as the only
// protection setting, runs planGroup and turns its per-member target flags into an Outcome.
Outcome plan(const std::string& keepJson, const std::vector<Copy>& copies,
             std::vector<std::string> userProtected = {}) {
    auto v = parseJson(keepJson);
    // Prints the JSON text with the failure, so a broken table case names itself.
    EXPECT_TRUE(v) << keepJson;
    const KeepSpec keep = parseKeepSpec(&*v);
    std::vector<LiveMember> members;
    for (uint32_t i = 0; i < copies.size(); ++i)
        members.push_back({copies[i].path, copies[i].mtime, i, copies[i].clone});
    ProtectionSettings protection;
    // Only the user's protected paths are filled in; home and classify keep their default values.
    protection.protectedPaths = userProtected;
    GroupPlan p;
    planGroup(protection, keep, kDigest, members, p);
    Outcome o;
    o.keeper = p.keeper;
    // p.targets holds one flag per member, in member order. Each set flag becomes that member's
    // index, so flags {0,1,1} give targets {1,2}.
    for (size_t i = 0; i < p.targets.size(); ++i) {
        if (p.targets[i]) o.targets.push_back(int(i));
    }
    return o;
}

// Writes kDigest as 64 hex characters, two per byte with the high nibble first, in upper or lower
// case.
std::string hexOf(bool upper) {
    std::string s;
    const char* digits = upper ? "0123456789ABCDEF" : "0123456789abcdef";
    for (uint8_t b : kDigest) {
        // b >> 4 is the high nibble and b & 15 the low one, so a byte 0x3C gives '3' then 'C'.
        s.push_back(digits[b >> 4]);
        s.push_back(digits[b & 15]);
    }
    return s;
}

}  // namespace

// The expectations put pins ahead of prefer_under, and prefer_under ahead of a delete-only
// outsider. A matching by_type rule replaces the top-level folders and fallback, and a locked copy
// is never a target.
TEST(KeepRules, KeeperAndTargetsFollowTheRuleOrder) {
    // "/a/1" is oldest at 100, while the other two tie at 300, so "newest" keeps index 1 because a
    // tie goes to the earlier copy. Locking "/a" instead makes index 1 the keeper and leaves index
    // 0 out of the targets.
    const std::vector<Copy> three = {{"/a/1", 100}, {"/b/22", 300}, {"/c/333", 300}};
    struct Case {
        const char* name;
        std::string keep;
        std::vector<Copy> copies;
        std::vector<std::string> locked;
        Outcome expected;
    } cases[] = {
        {"default keeps the oldest", "{}", three, {}, {0, {1, 2}}},
        {"newest, ties to the earlier", R"({"fallback":"newest"})", three, {}, {1, {0, 2}}},
        {"shortest path",
         R"({"fallback":"shortest_path"})",
         {{"/x/aaaaaaaaaa", 1}, {"/x/bbbbbbb", 2}, {"/x/ccccccc", 3}},
         {},
         {1, {0, 2}}},
        {"prefer folders in order", R"({"prefer_under":["/A","/B"]})", {{"/B/x", 1}, {"/A/x", 2}}, {}, {1, {0}}},
        {"prefer may choose a locked copy", R"({"prefer_under":["/L"]})", {{"/x", 1}, {"/L/x", 2}}, {"/L"}, {1, {0}}},
        {"avoid pass", R"({"avoid_under":["/a"]})", three, {}, {1, {0, 2}}},
        {"avoid covering all falls back", R"({"avoid_under":["/"]})", three, {}, {0, {1, 2}}},
        {"locked copies are never targets", "{}", three, {"/b"}, {0, {2}}},
        {"locked oldest: next unlocked keeps", "{}", three, {"/a"}, {1, {2}}},
        {"all locked: no targets, first reported", "{}", three, {"/a", "/b", "/c"}, {0, {}}},
        {"delete-only area keeps the outsider",
         R"({"delete_only_under":["/Downloads"]})",
         {{"/Downloads/a", 1}, {"/Documents/a", 2}},
         {},
         {1, {0}}},
        {"delete-only area, both inside",
         R"({"delete_only_under":["/Downloads"]})",
         {{"/Downloads/a", 1}, {"/Downloads/b", 2}},
         {},
         {0, {1}}},
        {"by-type rule for the first copy's extension",
         R"({"by_type":[{"ext":".MOV","prefer_under":["/Videos"]}]})",
         {{"/a/clip.mov", 1}, {"/Videos/other.mp4", 2}},
         {},
         {1, {0}}},
        {"by-type rule not for another extension",
         R"({"by_type":[{"ext":".MOV","prefer_under":["/Videos"]}]})",
         {{"/a/clip.mp4", 1}, {"/Videos/clip.mov", 2}},
         {},
         {0, {1}}},
        {"by-type rule replaces the fallback",
         R"({"fallback":"oldest","by_type":[{"ext":"","fallback":"newest"}]})",
         {{"/a/Makefile", 1}, {"/b/Makefile", 2}},
         {},
         {1, {0}}},
        {"pin in upper case",
         R"({"pins":[{"hash":")" + hexOf(true) + R"(","path":"/c/333"}]})",
         three,
         {},
         {2, {0, 1}}},
        {"pin of another group is passed over",
         R"({"pins":[{"hash":")" + std::string(64, '0') + R"(","path":"/c/333"}]})",
         three,
         {},
         {0, {1, 2}}},
        {"pin for a missing copy is passed over",
         R"({"pins":[{"hash":")" + hexOf(false) + R"(","path":"/gone"}]})",
         three,
         {},
         {0, {1, 2}}},
        {"avoid covering every unlocked copy: all unlocked compete",
         R"({"avoid_under":["/b","/c"]})",
         three,
         {"/a"},
         {1, {2}}},
        {"avoid pass with newest", R"({"avoid_under":["/b/"],"fallback":"newest"})", three, {}, {2, {0, 1}}},
        {"prefer wins over the delete-only outsider",
         R"({"prefer_under":["/D/b"],"delete_only_under":["/D"]})",
         {{"/D/a", 1}, {"/D/b", 2}, {"/X/c", 3}},
         {},
         {1, {0}}},
        {"delete-only outsider kept even when locked",
         R"({"delete_only_under":["/D"]})",
         {{"/D/a", 1}, {"/L/b", 2}},
         {"/L"},
         {1, {0}}},
        {"delete-only area of everything", R"({"delete_only_under":["/"]})", three, {}, {0, {1, 2}}},
        {"pins come before prefer",
         R"({"prefer_under":["/a"],"pins":[{"hash":")" + hexOf(false) + R"(","path":"/c/333"}]})",
         three,
         {},
         {2, {0, 1}}},
        {"the first matching pin wins",
         R"({"pins":[{"hash":")" + hexOf(false) + R"(","path":"/gone"},{"hash":")" + hexOf(false) +
             R"(","path":"/b/22"},{"hash":")" + hexOf(false) + R"(","path":"/c/333"}]})",
         three,
         {},
         {1, {0, 2}}},
        {"a pin's text names the one copy that looks like it",
         R"({"pins":[{"hash":")" + hexOf(false) + "\",\"path\":\"/b/copy-\uFFFD.bin\"}]}",
         {{"/a/copy.bin", 1}, {"/b/copy-\xFF.bin", 2}},
         {},
         {1, {0}}},
        {"a pin's text that fits two look-alike copies pins neither",
         R"({"pins":[{"hash":")" + hexOf(false) + "\",\"path\":\"/b/copy-\uFFFD.bin\"}]}",
         {{"/a/copy.bin", 1}, {"/b/copy-\xFE.bin", 2}, {"/b/copy-\xFF.bin", 3}},
         {},
         {0, {1, 2}}},
        {"a pin by exact bytes picks one of the look-alikes",
         R"({"pins":[{"hash":")" + hexOf(false) + R"(","path":{"bytes":"L2IvY29weS3/LmJpbg=="}}]})",
         {{"/a/copy.bin", 1}, {"/b/copy-\xFE.bin", 2}, {"/b/copy-\xFF.bin", 3}},
         {},
         {2, {0, 1}}},
        {"folders named by exact bytes",
         R"({"prefer_under":[{"bytes":"L2L/"}]})",
         {{"/a/x", 1}, {"/b\xFE/x", 2}, {"/b\xFF/x", 3}},
         {},
         {2, {0, 1}}},
        {"a short pin hash never matches",
         R"({"pins":[{"hash":")" + hexOf(false).substr(0, 63) + R"(","path":"/b/22"}]})",
         three,
         {},
         {0, {1, 2}}},
        {"a by-type rule replaces keep's avoid folders",
         R"({"avoid_under":["/a"],"by_type":[{"ext":".TXT"}]})",
         {{"/a/1.txt", 1}, {"/b/2.txt", 2}},
         {},
         {0, {1}}},
        {"the empty-extension rule is not for .txt",
         R"({"by_type":[{"ext":"","fallback":"newest"}]})",
         {{"/a/1.txt", 1}, {"/b/2.txt", 2}},
         {},
         {0, {1}}},
        {"a by-type fallback by number",
         R"({"by_type":[{"ext":".txt","fallback":2}]})",
         {{"/aa/1.txt", 1}, {"/b/2.txt", 2}},
         {},
         {1, {0}}},
        {"a preferred folder with a trailing slash",
         R"({"prefer_under":["/A/"]})",
         {{"/B/x", 1}, {"/A/x", 2}},
         {},
         {1, {0}}},
        {"the empty preferred folder holds every copy", R"({"prefer_under":[""]})", three, {}, {0, {1, 2}}},
        {"one copy stays alone", R"({"delete_only_under":["/a"]})", {{"/a/1", 1}}, {}, {0, {}}},
        {"no copies", "{}", {}, {}, {std::nullopt, {}}},
    };
    for (const auto& c : cases) {
        const Outcome o = plan(c.keep, c.copies, c.locked);
        EXPECT_EQ(o.keeper, c.expected.keeper) << c.name;
        EXPECT_EQ(o.targets, c.expected.targets) << c.name;
        // Whenever a keeper exists, it must not also appear among the targets, whatever the case
        // expects.
        if (o.keeper && !c.copies.empty()) {
            for (int t : o.targets) EXPECT_NE(size_t(t), *o.keeper) << c.name;
        }
    }
}

// Each text is valid JSON, so the throw must come from parseKeepSpec. The refused forms include a
// fallback name in the wrong case, fallback 3, a pin without hash or path, a by_type entry without
// ext, non-array lists, null or non-string entries, a top-level array or null, and bytes objects
// that the reader refuses.
TEST(KeepRules, InvalidKeepObjectsAreRefused) {
    for (const char* bad :
         {R"({"fallback":"Oldest"})", R"({"fallback":3})", R"({"pins":[{"hash":"x"}]})",
          R"({"by_type":[{"prefer_under":[]}]})", R"({"prefer_under":"/a"})", R"({"delete_only_under":[1]})",
          R"({"pins":[{"path":"/a"}]})", R"({"pins":[{"hash":"x","path":null}]})", R"({"by_type":{}})",
          R"({"by_type":[{"ext":null}]})", R"({"avoid_under":[null]})", R"({"fallback":null})", R"({"pins":{}})", "[]",
          "null", R"({"prefer_under":[{"bytes":"L2E"}]})", R"({"prefer_under":[{"bytes":"L2E=","x":1}]})",
          R"({"prefer_under":[{}]})", R"({"pins":[{"hash":"x","path":{"bytes":1}}]})"}) {
        auto v = parseJson(bad);
        ASSERT_TRUE(v) << bad;
        EXPECT_THROW(parseKeepSpec(&*v), InvalidQuery) << bad;
    }
    // Keys the reader does not know are skipped at every level.
    auto v = parseJson(
        R"({"zoom":1,"by_type":[{"ext":".a","x":[]}],"pins":[{"hash":"h","path":"p","note":{}}],"fallback":"2"})");
    // Unknown keys at the top level, in by_type entries and in pins are passed over. A pin hash as
    // short as "h" still parses here.
    ASSERT_TRUE(v);
    const KeepSpec keep = parseKeepSpec(&*v);
    // The string "2" selects ShortestPath, as the number 2 does in the table's by-type case.
    EXPECT_EQ(keep.fallback, KeepFallback::ShortestPath);
    ASSERT_EQ(keep.pins.size(), 1u);
    EXPECT_EQ(keep.pins[0].path.bytes, "p");
    // A pin path given as a plain string is stored with exact false. That is the form the table's
    // U+FFFD cases use to match a single look-alike copy.
    EXPECT_FALSE(keep.pins[0].path.exact);
    ASSERT_EQ(keep.byType.size(), 1u);
    // A by-type entry without its own fallback gets Oldest rather than taking the top-level "2".
    EXPECT_EQ(keep.byType[0].fallback, KeepFallback::Oldest);
}

// "/a" and "/b" share clone value 1 and count once, while "/c" with 0 stands alone. That leaves
// two distinct copies, and the savings for size 10 are 10.
TEST(KeepRules, SavingsAndFreedBytesCountCloneFamiliesOnce) {
    std::vector<LiveMember> m = {{"/a", 0, 0, 1}, {"/b", 0, 1, 1}, {"/c", 0, 2, 0}};
    EXPECT_EQ(distinctCopies(m), 2u);
    EXPECT_EQ(groupSavings(10, m), 10u);
    const std::vector<uint8_t> onlyOneClone = {0, 1, 0};
    // Freeing only "/b" leaves "/a" holding the shared storage, so nothing is freed. Flagging both
    // clones, or only the plain copy, frees 10.
    EXPECT_EQ(freedBytes(10, m, onlyOneClone), 0u);  // its twin keeps the storage
    const std::vector<uint8_t> bothClones = {1, 1, 0};
    EXPECT_EQ(freedBytes(10, m, bothClones), 10u);
    const std::vector<uint8_t> plain = {0, 0, 1};
    EXPECT_EQ(freedBytes(10, m, plain), 10u);
    std::vector<LiveMember> twins = {{"/a", 0, 0, 3}, {"/b", 0, 1, 3}};
    // Two members of one clone family are a single distinct copy, so nothing is saved.
    EXPECT_EQ(groupSavings(10, twins), 0u);
    // Three separate copies of size UINT64_MAX would need twice the maximum, and the expected
    // result stays at UINT64_MAX.
    EXPECT_EQ(groupSavings(UINT64_MAX, {{{"/a", 0, 0, 0}, {"/b", 0, 1, 0}, {"/c", 0, 2, 0}}}), UINT64_MAX);
}
