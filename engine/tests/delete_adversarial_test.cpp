// Deletes against a disk that changed since the scan, in both modes over one
// table: the Trash (through a host that moves by descriptor, never by a path
// a link could redirect) and permanent removal. Whatever a case does, every
// group and every folder set keeps a copy with the scan's content, and
// nothing from outside the scan moves.
#include "cleanup/removal.h"
#include "delete_fixture.h"
#include "store/side_json.h"

#include <cctype>
#include <dirent.h>
#include <functional>
#include <unistd.h>

using namespace kelvaro::engine;
using namespace kelvaro::test;

namespace {

const std::string kContent = "content of the scanned copies";
const std::string kAlikeContent = "two names alike";

std::string exactName(const std::string& path) { return R"({"bytes":")" + base64Encode(path) + R"("})"; }

// A Trash that moves each path by descriptor: the parent folder is opened
// without following links and the item is renamed from it into `bin`.
struct DescriptorTrash {
    std::string bin;
    int moved = 0;

    static int32_t callback(void* context, const char* const* paths, int64_t count, char* error, int64_t capacity) {
        auto* self = static_cast<DescriptorTrash*>(context);
        UniqueFd bin(::open(self->bin.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
        for (int64_t i = 0; i < count; ++i) {
            UniqueFd parent;
            std::string name;
            const int refused = bin ? openParentNoFollow(paths[i], parent, name) : EBADF;
            const std::string target = std::to_string(self->moved);
            if (refused != 0 || ::renameat(parent.get(), name.c_str(), bin.get(), target.c_str()) != 0) {
                if (error && capacity > 0) std::snprintf(error, size_t(capacity), "cannot move %s", paths[i]);
                return -1;
            }
            ++self->moved;
        }
        return 0;
    }
};

void setMtime(const std::string& path, int64_t seconds) {
    struct timespec times[2] = {{seconds, 0}, {seconds, 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), times, AT_SYMLINK_NOFOLLOW), 0) << path;
}

// Other bytes of the same size, the modification time put back.
void rewriteKeepingTime(const std::string& path, char fill) {
    const int64_t mtime = mtimeOf(path);
    const std::string old = readText(path);
    FILE* f = std::fopen(path.c_str(), "wb");
    ASSERT_NE(f, nullptr) << path;
    std::fwrite(std::string(old.size(), fill).data(), 1, old.size(), f);
    std::fclose(f);
    setMtime(path, mtime);
}

bool isRealFileWith(const std::string& path, const std::string& bytes) {
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && readText(path) == bytes;
}

// The scanned tree: one group of three copies x/f.bin, y/f.bin, z/f.bin (the
// default rules keep x's), a group of x/keep.bin and two copies whose names
// differ only in a byte that is not UTF-8 (both read "copy-\uFFFD.bin" as
// text), an identical folder set sets/A, sets/B with two look-alike folders
// sets/C-\xFF, sets/C-\xFE and one folder sets/D-\xFD whose text no other
// folder shares, and outside/f.bin, which looks like the copies (name, size,
// time) but was never scanned.
struct World {
    TempDir dir;
    std::string base = canonicalOf(dir.path());
    std::string x = base + "/x/f.bin";
    std::string y = base + "/y/f.bin";
    std::string z = base + "/z/f.bin";
    std::string outside = base + "/outside/f.bin";
    std::string folderA = base + "/sets/A";
    std::string folderB = base + "/sets/B";
    std::string bin = base + "/bin";
    std::string keep = base + "/x/keep.bin";
    std::string alikeFF = base + "/w/copy-\xFF.bin";
    std::string alikeFE = base + "/w/copy-\xFE.bin";
    std::string alikeText = base + "/w/copy-\uFFFD.bin";
    std::string folderFF = base + "/sets/C-\xFF";
    std::string folderFE = base + "/sets/C-\xFE";
    std::string folderAlikeText = base + "/sets/C-\uFFFD";
    std::string folderFD = base + "/sets/D-\xFD";
    std::string folderFDText = base + "/sets/D-\uFFFD";
    ResultsFixture fixture;

    World() {
        for (const char* folder : {"x", "y", "z", "w", "bin"}) dir.makeDir(folder);
        for (const char* side : {"A", "B", "C-\xFF", "C-\xFE", "D-\xFD"}) {
            dir.writeFile(std::string("sets/") + side + "/x.txt", "same x");
            dir.writeFile(std::string("sets/") + side + "/sub/h.txt", "same hidden");
        }
        fixture.flags = 1;
        fixture.sets.push_back({filledDigest(0x5E), 2, 17, {{folderA}, {folderB}, {folderFF}, {folderFE}, {folderFD}}});
        fixture.groups.push_back(diskGroup({x, y, z}, kContent));
        fixture.groups.push_back(diskGroup({keep, alikeFF, alikeFE}, kAlikeContent));
        dir.writeFile("outside/f.bin", std::string(kContent.size(), 'o'));
        setMtime(outside, mtimeOf(y));
    }

    bool groupsKeepACopy() const {
        return (isRealFileWith(x, kContent) || isRealFileWith(y, kContent) || isRealFileWith(z, kContent)) &&
               (isRealFileWith(keep, kAlikeContent) || isRealFileWith(alikeFF, kAlikeContent) ||
                isRealFileWith(alikeFE, kAlikeContent));
    }
    bool setKeepsACopy() const {
        for (const std::string& folder : {folderA, folderB}) {
            struct stat st {};
            if (::lstat(folder.c_str(), &st) == 0 && S_ISDIR(st.st_mode) &&
                isRealFileWith(folder + "/x.txt", "same x") && isRealFileWith(folder + "/sub/h.txt", "same hidden"))
                return true;
        }
        return false;
    }
    // A file or folder of the look-alike rows, by its name in a case's
    // `stay` list, with the content the scan saw.
    bool unchanged(const std::string& name) const {
        if (name == "alikeFF" || name == "alikeFE")
            return isRealFileWith(name == "alikeFF" ? alikeFF : alikeFE, kAlikeContent);
        const std::string& folder = name == "folderFF" ? folderFF : name == "folderFE" ? folderFE : folderFD;
        struct stat st {};
        return ::lstat(folder.c_str(), &st) == 0 && S_ISDIR(st.st_mode) &&
               isRealFileWith(folder + "/x.txt", "same x") && isRealFileWith(folder + "/sub/h.txt", "same hidden");
    }
    std::string picked(const std::vector<std::string>& paths) const { return R"({"extra":)" + jsonList(paths) + "}"; }
    std::string folders(const std::string& path, const std::vector<std::string>& keepers) const {
        return R"([{"path":")" + path + R"(","keepers":)" + jsonList(keepers) + R"(,"bytes":10}])";
    }
};

// What a case asks for: a selection of files or a folder list, and for two
// windows a second request on a second handle over the same results.
struct Request {
    bool folders = false;
    std::string first;
    std::string second;
};

struct Case {
    const char* name;
    std::function<Request(World&)> prepare;
    int movedToTrash;  // items removed in each mode, over both requests
    int removedForGood;
    std::vector<std::string> stay = {};  // paths that must still be there afterwards
    const char* reported = "";           // a text the (first) report holds
};

void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }

const char* kRuleAll = R"({"rule":{"filters":{"name":"f.bin"}}})";

const Case kCases[] = {
    {"every copy picked",
     [](World& w) {
         return Request{false, w.picked({w.x, w.y, w.z}), {}};
     },
     0, 0},
    {"every copy picked by the rule and by hand",
     [](World& w) {
         return Request{false, R"({"rule":{"filters":{"name":"f.bin"}},"extra":)" + jsonList({w.x}) + "}", {}};
     },
     0, 0},
    {"kept copy rewritten",
     [](World& w) {
         rewriteKeepingTime(w.x, 'k');
         return Request{false, kRuleAll, {}};
     },
     0, 0},
    {"kept copy rewritten, another copy stays",
     [](World& w) {
         rewriteKeepingTime(w.x, 'k');
         return Request{false, w.picked({w.y}), {}};
     },
     1, 1},
    {"kept copy touched, its bytes unchanged",
     [](World& w) {
         setMtime(w.x, 12345);
         return Request{false, kRuleAll, {}};
     },
     2, 2},
    {"kept copy gone",
     [](World& w) {
         ::unlink(w.x.c_str());
         return Request{false, kRuleAll, {}};
     },
     0, 0},
    {"kept copy replaced by a link to a target",
     [](World& w) {
         ::unlink(w.x.c_str());
         EXPECT_EQ(::symlink(w.y.c_str(), w.x.c_str()), 0);
         return Request{false, kRuleAll, {}};
     },
     0, 0},
    {"the same copy picked twice",
     [](World& w) {
         return Request{false, w.picked({w.y, w.y}), {}};
     },
     1, 1},
    {"target rewritten",
     [](World& w) {
         rewriteKeepingTime(w.y, 't');
         return Request{false, kRuleAll, {}};
     },
     2, 1},
    {"scanned folder swapped for a link",
     [](World& w) {
         removeTree(w.base + "/y");
         EXPECT_EQ(::symlink((w.base + "/outside").c_str(), (w.base + "/y").c_str()), 0);
         return Request{false, kRuleAll, {}};
     },
     1, 1},
    {"kept copy's folder swapped for a link",
     [](World& w) {
         EXPECT_EQ(::rename((w.base + "/x").c_str(), (w.base + "/x-moved").c_str()), 0);
         EXPECT_EQ(::symlink((w.base + "/x-moved").c_str(), (w.base + "/x").c_str()), 0);
         return Request{false, kRuleAll, {}};
     },
     0, 0},
    {"same inode twice",
     [](World& w) {
         ::unlink(w.y.c_str());
         EXPECT_EQ(::link(w.x.c_str(), w.y.c_str()), 0);
         return Request{false, kRuleAll, {}};
     },
     1, 1},
    {"two handles each pick the other copies",
     [](World& w) {
         return Request{false, w.picked({w.y, w.z}), w.picked({w.x})};
     },
     2, 2},
    {"look-alike named by its text",
     [](World& w) {
         return Request{false, w.picked({w.alikeText}), {}};
     },
     0,
     0,
     {},
     "matches more than one file; choose it by its exact name"},
    {"look-alike named by its exact bytes",
     [](World& w) {
         return Request{false, R"({"extra":[)" + exactName(w.alikeFF) + "]}", {}};
     },
     1,
     1,
     {"alikeFE"}},
    {"look-alike held back by its text",
     [](World& w) {
         return Request{false, R"({"rule":{"filters":{},"excluded":)" + jsonList({w.alikeText}) + "}}", {}};
     },
     2,
     2,
     {"alikeFF", "alikeFE"},
     "matches more than one file; choose it by its exact name"},
    {"look-alike held back by its exact bytes",
     [](World& w) {
         return Request{false, R"({"rule":{"filters":{},"excluded":[)" + exactName(w.alikeFE) + "]}}", {}};
     },
     3,
     3,
     {"alikeFE"}},
    {"folder twin present",
     [](World& w) {
         return Request{true, w.folders(w.folderA, {w.folderB}), {}};
     },
     1, 1},
    {"folder twin gone",
     [](World& w) {
         removeTree(w.folderB);
         return Request{true, w.folders(w.folderA, {w.folderB}), {}};
     },
     0, 0},
    {"folder twin edited",
     [](World& w) {
         rewriteKeepingTime(w.folderB + "/sub/h.txt", 'e');
         return Request{true, w.folders(w.folderA, {w.folderB}), {}};
     },
     0, 0},
    {"folder without a named twin",
     [](World& w) {
         return Request{true, w.folders(w.folderA, {}), {}};
     },
     0, 0},
    {"folder reached through a link",
     [](World& w) {
         EXPECT_EQ(::symlink((w.base + "/sets").c_str(), (w.base + "/linked").c_str()), 0);
         return Request{true, w.folders(w.base + "/linked/A", {w.folderB}), {}};
     },
     0, 0},
    {"look-alike folder named by its text",
     [](World& w) {
         return Request{true, w.folders(w.folderAlikeText, {w.folderB}), {}};
     },
     0,
     0,
     {"folderFF", "folderFE"},
     "matches more than one file; choose it by its exact name"},
    {"look-alike folder named by its exact bytes",
     [](World& w) {
         return Request{
             true,
             R"([{"path":)" + exactName(w.folderFE) + R"(,"keepers":)" + jsonList({w.folderB}) + R"(,"bytes":10}])",
             {}};
     },
     1,
     1,
     {"folderFF"}},
    {"folder named by a text no other folder has",
     [](World& w) {
         return Request{true, w.folders(w.folderFDText, {w.folderB}), {}};
     },
     1,
     1,
     {"folderFF", "folderFE"}},
    {"twin named by a text that fits several folders",
     [](World& w) {
         return Request{true, w.folders(w.folderA, {w.folderAlikeText}), {}};
     },
     0,
     0,
     {"folderFF", "folderFE", "folderFD"},
     "matches more than one file; choose it by its exact name"},
    {"twin named by a text no other folder has",
     [](World& w) {
         return Request{true, w.folders(w.folderA, {w.folderFDText}), {}};
     },
     1,
     1,
     {"folderFF", "folderFE", "folderFD"}},
    {"two handles each delete the other twin",
     [](World& w) {
         return Request{true, w.folders(w.folderA, {w.folderB}), w.folders(w.folderB, {w.folderA})};
     },
     1, 1},
};

uint64_t deletedIn(const std::string& report) {
    const std::string key = "\"deleted\":";
    const size_t at = report.find(key);
    EXPECT_NE(at, std::string::npos) << report;
    return at == std::string::npos ? 0 : std::stoull(report.substr(at + key.size()));
}

size_t entriesIn(const std::string& folder) {
    size_t n = 0;
    if (DIR* d = ::opendir(folder.c_str())) {
        while (const dirent* e = ::readdir(d))
            n += std::string_view(e->d_name) != "." && std::string_view(e->d_name) != "..";
        ::closedir(d);
    }
    return n;
}

class AdversarialDelete : public ::testing::TestWithParam<std::tuple<Case, bool>> {};

TEST_P(AdversarialDelete, KeepsACopyAndMovesNothingUnscanned) {
    const auto& [c, toTrash] = GetParam();
    World w;
    ResultsPtr first = openFixture(w.dir, w.fixture, "[]");
    const Request request = c.prepare(w);
    ResultsPtr second;
    if (!request.second.empty()) {
        second.reset(open_results((w.dir / "r.kvs").c_str(), nullptr));
        ASSERT_NE(second, nullptr);
        ASSERT_EQ(set_home(second.get(), "/home/u"), 0);
    }
    DescriptorTrash trash{w.bin};
    const trash_callback callback = toTrash ? &DescriptorTrash::callback : nullptr;
    auto run = [&](kv_results* r, const std::string& text) {
        const char* answer = request.folders ? delete_folders(r, text.c_str(), toTrash ? 1 : 0, callback, &trash)
                                             : delete_selection(r, text.c_str(), toTrash ? 1 : 0, callback, &trash);
        EXPECT_NE(answer, nullptr) << last_error(r);
        return answer ? std::string(answer) : std::string();
    };
    const std::string report = run(first.get(), request.first);
    uint64_t moved = deletedIn(report);
    if (second) moved += deletedIn(run(second.get(), request.second));
    EXPECT_NE(report.find(c.reported), std::string::npos) << report;
    for (const std::string& name : c.stay) EXPECT_TRUE(w.unchanged(name)) << name;

    EXPECT_EQ(moved, uint64_t(toTrash ? c.movedToTrash : c.removedForGood));
    EXPECT_TRUE(w.groupsKeepACopy());
    EXPECT_TRUE(w.setKeepsACopy());
    EXPECT_TRUE(isRealFileWith(w.outside, std::string(kContent.size(), 'o')));
    EXPECT_EQ(entriesIn(w.bin), toTrash ? moved : 0u);
    EXPECT_EQ(trash.moved, toTrash ? int(moved) : 0);
}

std::string caseName(const ::testing::TestParamInfo<std::tuple<Case, bool>>& info) {
    std::string name = std::get<1>(info.param) ? "Trash_" : "Permanent_";
    for (const char* p = std::get<0>(info.param).name; *p; ++p) {
        if (std::isalnum(static_cast<unsigned char>(*p))) name += *p;
        else if (name.back() != '_') name += '_';
    }
    return name;
}

INSTANTIATE_TEST_SUITE_P(BothModes, AdversarialDelete,
                         ::testing::Combine(::testing::ValuesIn(kCases), ::testing::Bool()), caseName);

}  // namespace
