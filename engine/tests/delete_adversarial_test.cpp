// Deletes against a disk that changed since the scan, in both modes over one
// table: the Trash (through a host that moves by descriptor, never by a path
// a link could redirect) and permanent removal. Whatever a case does, every
// group and every folder set keeps a copy with the scan's content, and
// nothing from outside the scan moves.
#include "cleanup/delete_job.h"
#include "cleanup/delete_lock.h"
#include "cleanup/removal.h"
#include "cleanup/verify.h"
#include "delete_fixture.h"
#include "disk_changes.h"
#include "second_process.h"
#include "store/side_json.h"

#include <cctype>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <dirent.h>
#include <functional>
#include <csignal>
#include <sched.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace kelvaro::engine;
using namespace kelvaro::test;

namespace {

const std::string kContent = "content of the scanned copies";
const std::string kAlikeContent = "two names alike";

void appendText(const std::string& path, const std::string& text) {
    FILE* f = std::fopen(path.c_str(), "ab");
    ASSERT_NE(f, nullptr) << path;
    std::fwrite(text.data(), 1, text.size(), f);
    std::fclose(f);
}

std::string exactName(const std::string& path) { return R"({"bytes":")" + base64Encode(path) + R"("})"; }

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
    std::string contained = base + "/sets/P";  // A's x.txt only
    ResultsFixture fixture;

    explicit World(bool sha256 = false) {
        for (const char* folder : {"x", "y", "z", "w", "bin"}) dir.makeDir(folder);
        for (const char* side : {"A", "B", "C-\xFF", "C-\xFE", "D-\xFD"}) {
            dir.writeFile(std::string("sets/") + side + "/x.txt", "same x");
            dir.writeFile(std::string("sets/") + side + "/sub/h.txt", "same hidden");
        }
        dir.writeFile("sets/P/x.txt", "same x");
        fixture.flags = sha256 ? 3 : 1;
        fixture.sets.push_back({filledDigest(0x5E), 2, 17, {{folderA}, {folderB}, {folderFF}, {folderFE}, {folderFD}}});
        fixture.groups.push_back(diskGroup({x, y, z}, kContent, sha256));
        fixture.groups.push_back(diskGroup({keep, alikeFF, alikeFE}, kAlikeContent, sha256));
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
    // How many of the scanned files are gone.
    uint64_t filesGone() const {
        uint64_t gone = 0;
        for (const std::string* path : {&x, &y, &z, &keep, &alikeFF, &alikeFE}) gone += !exists(*path);
        return gone;
    }
    bool unchanged(const std::string& name) const {
        if (name == "alikeFF" || name == "alikeFE")
            return isRealFileWith(name == "alikeFF" ? alikeFF : alikeFE, kAlikeContent);
        const std::string& folder = name == "folderFF" ? folderFF : name == "folderFE" ? folderFE : folderFD;
        struct stat st {};
        return ::lstat(folder.c_str(), &st) == 0 && S_ISDIR(st.st_mode) &&
               isRealFileWith(folder + "/x.txt", "same x") && isRealFileWith(folder + "/sub/h.txt", "same hidden");
    }
    std::string picked(const std::vector<std::string>& paths) const { return R"({"extra":)" + jsonList(paths) + "}"; }
    std::string folders(const std::string& path, const std::vector<std::string>& keepers,
                        bool isContained = false) const {
        return R"([{"path":")" + path + R"(","keepers":)" + jsonList(keepers) + R"(,"bytes":10)" +
               (isContained ? R"(,"contained":true)" : "") + "}]";
    }
};

// When a second request runs, on a second handle over the same results: after
// the first has ended, or while it runs (from the moment the first has read
// the content of a file it checks), in this process or another; or after the
// first, run in a child process, was killed when it had just read `killAt`.
enum class Second { After, During, OtherProcess, AfterKill };

// How the second handle names the results: by the same name, through a link,
// by a relative name with the working folder changed after the open, or as a
// copy of the results file (a second results file over the same folders).
enum class Named { Same, Link, Relative, Copy };

// The user folders of the process that runs the second request, against
// the first one's (both private folders of their own in the case): the
// account's two processes differ in XDG_RUNTIME_DIR, XDG_CACHE_HOME and
// HOME, have none of them, or share them and find everything in them gone
// while the first delete runs (a cleared cache).
enum class Account { AsIs, OtherFolders, NoFolders, FoldersEmptied };

// What a case asks for: a selection of files or a folder list, and for two
// windows a second request. `atRead` runs once, with the path, the first time
// a delete has read the content of a file or folder it checks (the keeper
// changed at its read); `beforeMove` runs once, in the Trash host, just
// before its first move.
struct Request {
    bool folders = false;
    std::string first;
    std::string second = {};
    Second when = Second::After;
    std::function<bool(const std::string& path)> atRead = {};
    std::function<void()> beforeMove = {};
    Named named = Named::Same;
    std::string killAt = {};
    Account account = Account::AsIs;
    // Second::OtherProcess: where the second process deletes from.
    Place in = Place::Plain;
    // Second::AfterKill: in the Trash mode the first delete is killed in the
    // host at its second move instead (one item of a group gone, the next
    // not yet); `afterKill` runs once the child is dead, before any reopen;
    // the rest is deleted by the handle opened before the killed delete
    // rather than by a new one; `atEnd` runs before the last reopen.
    bool killAtSecondMove = false;
    std::function<void()> afterKill = {};
    bool restByFirstHandle = false;
    std::function<void()> atEnd = {};
};

struct Case {
    const char* name;
    std::function<Request(World&)> prepare;
    int movedToTrash;  // items removed in each mode, over both requests
    int removedForGood;
    std::vector<std::string> stay = {};  // paths that must still be there afterwards
    const char* reported = "";           // a text the (first) report holds
    bool sha256 = false;                 // the results' digests
};

// Puts the outside folder's look-alike file in place of y/f.bin's folder.
void exchangeScannedFolder(World& w) { exchangeByRename(w.base + "/y", w.base + "/outside"); }

// `request` with `change` made once, when a delete has just read `at`.
Request changingAt(Request request, std::string at, std::function<void()> change) {
    request.atRead = [at = std::move(at), change = std::move(change)](const std::string& path) {
        if (path != at) return false;
        change();
        return true;
    };
    return request;
}

void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }

// Points the user folders at private folders of `home` (made when missing),
// or leaves them unset with an empty `home`, and puts them back when it ends.
class UserFolders {
public:
    static constexpr const char* kNames[] = {"XDG_RUNTIME_DIR", "XDG_CACHE_HOME", "HOME"};

    UserFolders() {
        for (size_t i = 0; i < std::size(kNames); ++i)
            if (const char* value = std::getenv(kNames[i])) m_saved[i] = value;
    }
    ~UserFolders() {
        for (size_t i = 0; i < std::size(kNames); ++i)
            m_saved[i] ? ::setenv(kNames[i], m_saved[i]->c_str(), 1) : ::unsetenv(kNames[i]);
    }
    UserFolders(const UserFolders&) = delete;
    UserFolders& operator=(const UserFolders&) = delete;

    static void point(const std::string& home) {
        for (const char* name : kNames) {
            if (home.empty()) {
                ::unsetenv(name);
                continue;
            }
            const std::string folder = home + "/" + name;
            ::mkdir(home.c_str(), 0700);
            ::mkdir(folder.c_str(), 0700);
            ::setenv(name, folder.c_str(), 1);
        }
    }
    // Removes everything in the folders the variables name, as clearing a
    // cache does, and keeps the folders.
    static void empty() {
        for (const char* name : kNames) {
            const char* folder = std::getenv(name);
            if (folder == nullptr) continue;
            for (const std::string& entry : entriesOf(folder)) removeTree(std::string(folder) + "/" + entry);
        }
    }

private:
    static std::vector<std::string> entriesOf(const std::string& folder) {
        std::vector<std::string> names;
        if (DIR* d = ::opendir(folder.c_str())) {
            while (const dirent* e = ::readdir(d))
                if (std::strcmp(e->d_name, ".") != 0 && std::strcmp(e->d_name, "..") != 0) names.push_back(e->d_name);
            ::closedir(d);
        }
        return names;
    }
    std::optional<std::string> m_saved[std::size(kNames)];
};

// Whether the account's delete lock is free: taken and let go at once.
bool deleteLockFree() { return DeleteLock(0, 0).held(); }

const char* kRuleAll = R"({"rule":{"filters":{"name":"f.bin"}}})";
const char* kRuleEveryGroup = R"({"rule":{"filters":{}}})";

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
     1, 1},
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
    {"two handles pick opposite copies at once",
     [](World& w) {
         return Request{false, w.picked({w.y, w.z}), w.picked({w.x}), Second::During};
     },
     2,
     2,
     {},
     "",
     false},
    {"two processes pick opposite copies at once",
     [](World& w) {
         return Request{false, w.picked({w.y, w.z}), w.picked({w.x}), Second::OtherProcess};
     },
     2, 2},
    {"two handles delete opposite twins at once",
     [](World& w) {
         return Request{true, w.folders(w.folderA, {w.folderB}), w.folders(w.folderB, {w.folderA}), Second::During};
     },
     1, 1},
    {"two processes delete opposite twins at once",
     [](World& w) {
         return Request{true, w.folders(w.folderA, {w.folderB}), w.folders(w.folderB, {w.folderA}),
                        Second::OtherProcess};
     },
     1, 1},
    {"kept copy rewritten at its read",
     [](World& w) {
         return changingAt(Request{false, kRuleAll}, w.x, [&w] { rewriteKeepingTime(w.x, 'k'); });
     },
     0, 0},
    {"kept copy removed at its read",
     [](World& w) {
         return changingAt(Request{false, kRuleAll}, w.x, [&w] { ::unlink(w.x.c_str()); });
     },
     0, 0},
    {"kept copy rewritten at its read, SHA-256 results",
     [](World& w) {
         return changingAt(Request{false, kRuleAll}, w.x, [&w] { rewriteKeepingTime(w.x, 'k'); });
     },
     0,
     0,
     {},
     "",
     true},
    {"kept copy removed at its read, SHA-256 results",
     [](World& w) {
         return changingAt(Request{false, kRuleAll}, w.x, [&w] { ::unlink(w.x.c_str()); });
     },
     0,
     0,
     {},
     "",
     true},
    {"kept copy rewritten while a target is read, SHA-256 results",
     [](World& w) {
         return changingAt(Request{false, kRuleAll}, w.y, [&w] { rewriteKeepingTime(w.x, 'k'); });
     },
     0,
     0,
     {},
     "",
     true},
    {"target rewritten while the next target is read, SHA-256 results",
     [](World& w) {
         return changingAt(Request{false, kRuleAll}, w.z, [&w] { rewriteKeepingTime(w.y, 't'); });
     },
     1,
     1,
     {},
     "",
     true},
    // A copy gone since the scan counts once, as changed, whenever it went.
    {"target removed while the next target is read, SHA-256 results",
     [](World& w) {
         return changingAt(Request{false, kRuleAll}, w.z, [&w] { ::unlink(w.y.c_str()); });
     },
     1,
     1,
     {},
     R"("skipped_changed":1,"failed_count":0,"failed":[])",
     true},
    {"folder twin edited at its read",
     [](World& w) {
         return changingAt(Request{true, w.folders(w.folderA, {w.folderB})}, w.folderB,
                           [&w] { rewriteKeepingTime(w.folderB + "/sub/h.txt", 'e'); });
     },
     0, 0},
    {"folder twin removed at its read",
     [](World& w) {
         return changingAt(Request{true, w.folders(w.folderA, {w.folderB})}, w.folderB,
                           [&w] { removeTree(w.folderB); });
     },
     0, 0},
    {"folder removed at its read",
     [](World& w) {
         return changingAt(Request{true, w.folders(w.folderA, {w.folderB})}, w.folderA,
                           [&w] { removeTree(w.folderA); });
     },
     0,
     0,
     {},
     "no longer exists"},
    {"scanned folder exchanged by rename at its read",
     [](World& w) {
         Request r{false, kRuleAll};
         r.atRead = [&w](const std::string&) {
             exchangeScannedFolder(w);
             return true;
         };
         return r;
     },
     1, 1},
    {"scanned folder exchanged by rename before the move",
     [](World& w) {
         Request r{false, kRuleAll};
         r.beforeMove = [&w] { exchangeScannedFolder(w); };
         return r;
     },
     1, 2},
    {"kept copy rewritten inside the host's move",
     [](World& w) {
         Request r{false, kRuleAll};
         r.beforeMove = [&w] { rewriteKeepingTime(w.x, 'k'); };
         return r;
     },
     1, 2},
    {"a link to the results picks opposite copies at once",
     [](World& w) {
         return Request{
             .first = w.picked({w.y, w.z}), .second = w.picked({w.x}), .when = Second::During, .named = Named::Link};
     },
     2, 2},
    {"the results by a relative name in another working folder pick opposite copies at once",
     [](World& w) {
         return Request{.first = w.picked({w.y, w.z}),
                        .second = w.picked({w.x}),
                        .when = Second::During,
                        .named = Named::Relative};
     },
     2, 2},
    {"the results by a relative name in another working folder pick another copy",
     [](World& w) { return Request{.first = w.picked({w.y}), .second = w.picked({w.z}), .named = Named::Relative}; }, 2,
     2},
    {"a copy of the results picks opposite copies at once",
     [](World& w) {
         return Request{
             .first = w.picked({w.y, w.z}), .second = w.picked({w.x}), .when = Second::During, .named = Named::Copy};
     },
     2, 2},
    {"a copy of the results in another process picks opposite copies at once",
     [](World& w) {
         return Request{.first = w.picked({w.y, w.z}),
                        .second = w.picked({w.x}),
                        .when = Second::OtherProcess,
                        .named = Named::Copy};
     },
     2, 2},
    {"a copy of the results deletes the opposite twin at once",
     [](World& w) {
         return Request{.folders = true,
                        .first = w.folders(w.folderA, {w.folderB}),
                        .second = w.folders(w.folderB, {w.folderA}),
                        .when = Second::During,
                        .named = Named::Copy};
     },
     1, 1},
    // The account's two processes take one lock, whatever their folders.
    {"two processes with other user folders pick opposite copies at once",
     [](World& w) {
         return Request{.first = w.picked({w.y, w.z}),
                        .second = w.picked({w.x}),
                        .when = Second::OtherProcess,
                        .account = Account::OtherFolders};
     },
     2, 2},
    {"two processes, the second without user folders, pick opposite copies at once",
     [](World& w) {
         return Request{.first = w.picked({w.y, w.z}),
                        .second = w.picked({w.x}),
                        .when = Second::OtherProcess,
                        .account = Account::NoFolders};
     },
     2, 2},
    {"the user folders emptied while a delete runs, another process picks opposite copies",
     [](World& w) {
         return Request{.first = w.picked({w.y, w.z}),
                        .second = w.picked({w.x}),
                        .when = Second::OtherProcess,
                        .account = Account::FoldersEmptied};
     },
     2, 2},
    // From places where the account's lock cannot be taken or asked as
    // usual, the second delete is refused. (Had it run, in the Trash mode
    // both would have checked the copy the other moves and the group lost
    // every copy.)
    {"a process in a user namespace that maps the account to another id picks opposite copies at once",
     [](World& w) {
         return Request{.first = w.picked({w.z}),
                        .second = w.picked({w.x, w.y}),
                        .when = Second::OtherProcess,
                        .in = Place::OtherUserIds};
     },
     1, 1},
    {"a process whose sandbox forbids sockets picks opposite copies at once",
     [](World& w) {
         return Request{.first = w.picked({w.z}),
                        .second = w.picked({w.x, w.y}),
                        .when = Second::OtherProcess,
                        .in = Place::SocketsForbidden};
     },
     1, 1},
    {"a process whose sandbox forbids binding picks opposite copies at once",
     [](World& w) {
         return Request{.first = w.picked({w.z}),
                        .second = w.picked({w.x, w.y}),
                        .when = Second::OtherProcess,
                        .in = Place::BindForbidden};
     },
     1, 1},
    // Other results, so that the account's name is the one asked.
    {"a copy of the results in a process that finds the lock's queue full picks opposite copies at once",
     [](World& w) {
         return Request{.first = w.picked({w.z}),
                        .second = w.picked({w.x, w.y}),
                        .when = Second::OtherProcess,
                        .named = Named::Copy,
                        .in = Place::HolderFlooded};
     },
     1, 1},
    // Killed once the first group's copies went: reopened, the results show
    // none of them, and the next delete takes the rest without counting them
    // as changed.
    {"killed midway, then the rest",
     [](World& w) {
         return Request{
             .first = kRuleEveryGroup, .second = kRuleEveryGroup, .when = Second::AfterKill, .killAt = w.keep};
     },
     4,
     4,
     {},
     R"("skipped_changed":0,)",
     true},
    {"killed between two moves of a group, then the rest",
     [](World& w) {
         return Request{.first = kRuleEveryGroup,
                        .second = kRuleEveryGroup,
                        .when = Second::AfterKill,
                        .killAt = w.keep,
                        .killAtSecondMove = true};
     },
     4,
     4,
     {},
     R"("skipped_changed":0,)",
     true},
    {"killed midway, then the rest by a handle opened before",
     [](World& w) {
         return Request{.first = kRuleEveryGroup,
                        .second = kRuleEveryGroup,
                        .when = Second::AfterKill,
                        .killAt = w.keep,
                        .restByFirstHandle = true};
     },
     4,
     4,
     {},
     R"("skipped_changed":0,)",
     true},
    {"killed midway, then the rest while the record cannot be written",
     [](World& w) {
         const std::string record = w.base + "/r.removed.json";
         return Request{.first = kRuleEveryGroup,
                        .second = kRuleEveryGroup,
                        .when = Second::AfterKill,
                        .killAt = w.keep,
                        .afterKill = [record] { EXPECT_EQ(::mkdir(record.c_str(), 0700), 0); },
                        .atEnd = [record] { EXPECT_EQ(::rmdir(record.c_str()), 0); }};
     },
     4,
     4,
     {},
     R"("needs_rescan":true)",
     true},
    {"killed midway, its journal given lines of paths the results never held",
     [](World& w) {
         const std::string journal = w.base + "/r.removed.journal";
         std::string lines;
         for (const std::string& path :
              {w.base + "/nowhere/f.bin", std::string("/kelvaro-nowhere"), w.base + "/x/gone"})
             lines += base64Encode(path) + "\n";
         return Request{.first = kRuleEveryGroup,
                        .second = kRuleEveryGroup,
                        .when = Second::AfterKill,
                        .killAt = w.keep,
                        .afterKill = [journal, lines] {
                            ASSERT_TRUE(exists(journal));
                            appendText(journal, lines);
                        }};
     },
     4,
     4,
     {},
     R"("skipped_changed":0,)",
     true},
    {"picked copy gone before the delete",
     [](World& w) {
         ::unlink(w.y.c_str());
         return Request{false, w.picked({w.y})};
     },
     0,
     0,
     {},
     R"("skipped_changed":1,"failed_count":0,"failed":[])"},
    {"picked copies gone before the delete, no copy left to keep",
     [](World& w) {
         ::unlink(w.y.c_str());
         ::unlink(w.z.c_str());
         return Request{false, w.picked({w.x, w.y, w.z})};
     },
     0,
     0,
     {},
     R"("skipped_changed":3,"failed_count":0,"failed":[])"},
    {"one of two picked copies gone before the delete",
     [](World& w) {
         ::unlink(w.y.c_str());
         return Request{false, w.picked({w.y, w.z})};
     },
     1,
     1,
     {},
     R"({"deleted":1,"freed_bytes":29,"skipped_changed":1,"failed_count":0,"failed":[])"},
    {"contained folder",
     [](World& w) {
         return Request{true, w.folders(w.contained, {w.folderA}, true)};
     },
     1, 1},
    {"contained folder asked to be identical",
     [](World& w) {
         return Request{true, w.folders(w.contained, {w.folderA})};
     },
     0, 0},
    {"contained folder with a file of its own",
     [](World& w) {
         w.dir.writeFile("sets/P/own.txt", "only here");
         return Request{true, w.folders(w.contained, {w.folderA}, true)};
     },
     0, 0},
    {"contained folder whose file differs from the keeper's",
     [](World& w) {
         w.dir.writeFile("sets/P/x.txt", "diff x");
         return Request{true, w.folders(w.contained, {w.folderA}, true)};
     },
     0, 0},
    {"contained folder with a link of its own",
     [](World& w) {
         EXPECT_EQ(::symlink("x.txt", (w.contained + "/l").c_str()), 0);
         return Request{true, w.folders(w.contained, {w.folderA}, true)};
     },
     0, 0},
    {"contained folder whose link differs from the keeper's",
     [](World& w) {
         EXPECT_EQ(::symlink("x.txt", (w.contained + "/l").c_str()), 0);
         EXPECT_EQ(::symlink("sub/h.txt", (w.folderA + "/l").c_str()), 0);
         return Request{true, w.folders(w.contained, {w.folderA}, true)};
     },
     0, 0},
    {"keeper contained in the folder",
     [](World& w) {
         return Request{true, w.folders(w.folderA, {w.contained}, true)};
     },
     0, 0},
};

uint64_t deletedIn(const std::string& report) {
    const std::string key = "\"deleted\":";
    const size_t at = report.find(key);
    EXPECT_NE(at, std::string::npos) << report;
    return at == std::string::npos ? 0 : std::stoull(report.substr(at + key.size()));
}

// The number of removed paths the results leave out.
uint64_t removedCount(kv_results* r) {
    const char* status = removed_status(r);
    EXPECT_NE(status, nullptr);
    const std::string text = status ? status : "";
    const size_t at = text.find("\"count\":");
    return at == std::string::npos ? UINT64_MAX : std::stoull(text.substr(at + 8));
}

// The content-read seam, set for one case.
struct ReadHook {
    std::function<bool(const std::string&)> action;
    bool done = false;

    explicit ReadHook(std::function<bool(const std::string&)> a) : action(std::move(a)) {
        if (action) detail::setContentReadHook(&ReadHook::call, this);
    }
    ~ReadHook() { detail::setContentReadHook(nullptr, nullptr); }
    static void call(std::string_view path, void* context) {
        auto* self = static_cast<ReadHook*>(context);
        if (!self->done) self->done = self->action(std::string(path));
    }
};

// The number a delete in a child process exits with when it was refused.
constexpr int kRefusedInChild = 250;
// And when the place it should delete from could not be made.
constexpr int kPlaceNotMade = 252;

// The last error of a delete from `place` while another delete of the
// account runs, where it differs from what runs ("" for none).
std::string refusalIn(Place place) {
    const std::string cannot = "cannot take the delete lock: ";
    switch (place) {
    case Place::Plain: break;
    case Place::OtherUserIds: return kDeleteWithOtherIds;
    case Place::SocketsForbidden: return cannot + "cannot make its socket: " + std::strerror(EAFNOSUPPORT);
    case Place::BindForbidden: return cannot + "cannot make its socket: " + std::strerror(EACCES);
    case Place::HolderFlooded: return cannot + "a program that does not answer holds this account's delete lock";
    }
    return {};
}

class AdversarialDelete : public ::testing::TestWithParam<std::tuple<Case, bool>> {};

TEST_P(AdversarialDelete, KeepsACopyAndMovesNothingUnscanned) {
    const auto& [c, toTrash] = GetParam();
    World w(c.sha256);
    ResultsPtr first = openFixture(w.dir, w.fixture, "[]");
    const Request request = c.prepare(w);
    if (const std::string problem = placeProblem(request.in); !problem.empty()) GTEST_SKIP() << problem;
    const std::string resultsPath = w.dir / "r.kvs";
    // The working folder the test started in, put back at its end.
    const UniqueFd startFolder(::open(".", O_PATH | O_DIRECTORY | O_CLOEXEC));
    struct BackToStart {
        int folder;
        ~BackToStart() { EXPECT_EQ(::fchdir(folder), 0); }
    } backToStart{startFolder.get()};
    const std::string movedTo = w.base + "/x";  // the working folder of Named::Relative
    auto openSecond = [&] {
        ResultsPtr second;
        switch (request.named) {
        case Named::Same: second.reset(open_results(resultsPath.c_str(), nullptr)); break;
        case Named::Link: {
            const std::string link = w.dir / "link.kvs";
            ::symlink(resultsPath.c_str(), link.c_str());
            second.reset(open_results(link.c_str(), nullptr));
            break;
        }
        case Named::Relative:
            EXPECT_EQ(::chdir(w.dir.path().c_str()), 0);
            second.reset(open_results("r.kvs", nullptr));
            EXPECT_EQ(::chdir(movedTo.c_str()), 0);
            break;
        case Named::Copy: {
            const std::string copy = w.dir / "copy.kvs";
            if (!exists(copy)) w.dir.writeFile("copy.kvs", readText(resultsPath));
            second.reset(open_results(copy.c_str(), nullptr));
            break;
        }
        }
        EXPECT_NE(second, nullptr);
        if (second) {
            EXPECT_EQ(set_home(second.get(), "/home/u"), 0);
        }
        return second;
    };
    const UserFolders userFolders;
    if (request.account != Account::AsIs) UserFolders::point(w.base + "/first-home");
    DescriptorTrash trash{w.bin, request.beforeMove};
    const trash_callback callback = toTrash ? &DescriptorTrash::callback : nullptr;
    // A delete, answered by its report, or by "" when it was refused because
    // another delete of this account runs (the second one, from a place of
    // its own, with that place's reason).
    auto run = [&](kv_results* r, const std::string& text) {
        set_trash_checked_callback(r, &DescriptorTrash::checked, &trash);
        const char* answer = request.folders ? delete_folders(r, text.c_str(), toTrash ? 1 : 0, callback, &trash)
                                             : delete_selection(r, text.c_str(), toTrash ? 1 : 0, callback, &trash);
        const std::string why = answer ? std::string() : std::string(last_error(r));
        const std::string placeReason = r == first.get() ? std::string() : refusalIn(request.in);
        if (answer == nullptr &&
            (placeReason.empty() ? why == kDeleteElsewhere || why == kDeleteOfThisAccount : why == placeReason))
            return std::string();
        EXPECT_NE(answer, nullptr) << last_error(r);
        return answer ? std::string(answer) : std::string();
    };
    auto deleted = [](const std::string& report) { return report.empty() ? 0 : deletedIn(report); };

    uint64_t moved = 0;
    bool secondRan = request.second.empty();
    // A second delete at once: in the Trash mode from inside the first one's
    // host call (every check of the first delete done, its move not yet), in
    // the permanent mode from the first one's first read.
    std::function<void()> concurrent;
    if (request.when == Second::During) {
        concurrent = [&] {
            ResultsPtr second = openSecond();
            if (second) moved += deleted(run(second.get(), request.second));
            secondRan = true;
        };
    } else if (request.when == Second::OtherProcess) {
        concurrent = [&] {
            if (request.account == Account::FoldersEmptied) UserFolders::empty();
            const pid_t child = ::fork();
            if (child == 0) {
                detail::setContentReadHook(nullptr, nullptr);
                if (!enterPlace(request.in, detail::deleteLockName()).empty()) ::_exit(kPlaceNotMade);
                if (request.account == Account::OtherFolders) UserFolders::point(w.base + "/second-home");
                if (request.account == Account::NoFolders) UserFolders::point("");
                ResultsPtr second = openSecond();
                if (!second) ::_exit(251);
                trash.beforeMove = nullptr;
                const std::string report = run(second.get(), request.second);
                ::_exit(report.empty() ? kRefusedInChild : int(deletedIn(report)));
            }
            int status = 0;
            EXPECT_EQ(::waitpid(child, &status, 0), child);
            EXPECT_TRUE(WIFEXITED(status));
            EXPECT_NE(WEXITSTATUS(status), kPlaceNotMade) << "the second process's place could not be made";
            if (WEXITSTATUS(status) != kRefusedInChild) moved += uint64_t(WEXITSTATUS(status));
            secondRan = true;
        };
    }
    std::function<bool(const std::string&)> atRead = request.atRead;
    const bool killInHost = request.when == Second::AfterKill && request.killAtSecondMove && toTrash;
    if (request.when == Second::AfterKill && !killInHost) {
        atRead = [&request](const std::string& path) {
            if (path == request.killAt) ::raise(SIGKILL);
            return false;
        };
    }
    if (concurrent && toTrash) {
        trash.beforeMove = concurrent;
    } else if (concurrent) {
        atRead = [&](const std::string&) {
            concurrent();
            return true;
        };
    }
    std::string report;
    if (request.when == Second::AfterKill) {
        const pid_t child = ::fork();
        if (child == 0) {
            ReadHook hook(atRead);
            if (killInHost) trash.beforeMove = [&trash] { trash.beforeMove = [] { ::raise(SIGKILL); }; };
            run(first.get(), request.first);
            ::_exit(0);
        }
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the delete was not killed midway";
        // What the killed delete removed: in the Trash, or gone for good.
        moved += toTrash ? entriesIn(w.bin) : w.filesGone();
        EXPECT_GT(moved, 0u);
        trash.moved = int(entriesIn(w.bin));
        if (request.afterKill) request.afterKill();
        ResultsPtr reopened = openSecond();
        ASSERT_NE(reopened, nullptr);
        EXPECT_EQ(removedCount(reopened.get()), moved) << "the killed delete's removals are not on record";
        report = run(request.restByFirstHandle ? first.get() : reopened.get(), request.second);
        moved += deleted(report);
        secondRan = true;
    } else {
        ReadHook hook(atRead);
        report = run(first.get(), request.first);
        moved += deleted(report);
    }
    if (request.when == Second::After && !request.second.empty()) {
        ResultsPtr second = openSecond();
        if (second) moved += deleted(run(second.get(), request.second));
        secondRan = true;
    }
    EXPECT_TRUE(secondRan);
    EXPECT_NE(report.find(c.reported), std::string::npos) << report;
    for (const std::string& name : c.stay) EXPECT_TRUE(w.unchanged(name)) << name;

    EXPECT_EQ(moved, uint64_t(toTrash ? c.movedToTrash : c.removedForGood)) << report;
    EXPECT_TRUE(w.groupsKeepACopy());
    EXPECT_TRUE(w.setKeepsACopy());
    EXPECT_TRUE(isRealFileWith(w.outside, std::string(kContent.size(), 'o')) ||
                isRealFileWith(w.base + "/y/f.bin", std::string(kContent.size(), 'o')))
        << "the look-alike from outside the scan moved";
    EXPECT_EQ(entriesIn(w.bin), toTrash ? moved : 0u);
    if (request.when != Second::OtherProcess) {
        EXPECT_EQ(trash.moved, toTrash ? int(moved) : 0);
    }
    // Every removal is on the record beside the results file, whichever name
    // or working folder the delete that made it had.
    if (request.atEnd) request.atEnd();
    ResultsPtr reopened(open_results(resultsPath.c_str(), nullptr));
    ASSERT_NE(reopened, nullptr);
    EXPECT_EQ(removedCount(reopened.get()), moved);
    EXPECT_FALSE(exists(movedTo + "/r.removed.json")) << "the record went into the working folder";
    EXPECT_TRUE(deleteLockFree()) << "the delete lock was left held";
}

// A delete that finds another delete of this account running, in this
// process or another, touches nothing and says what runs: these results
// (under any name) or other results. The lock is free once the first ends.
struct Refusal {
    const char* name;
    const char* secondResults;  // the results file the second delete opens
    bool otherProcess;
    const char* reason;
};

const Refusal kRefusals[] = {
    {"another handle of the same results", "r.kvs", false, kDeleteElsewhere},
    {"the same results through a link, in another process", "link.kvs", true, kDeleteElsewhere},
    {"a copy of the results", "copy.kvs", false, kDeleteOfThisAccount},
    {"a copy of the results, in another process", "copy.kvs", true, kDeleteOfThisAccount},
};

void PrintTo(const Refusal& c, std::ostream* out) { *out << c.name; }

class ConcurrentDelete : public ::testing::TestWithParam<Refusal> {};

TEST_P(ConcurrentDelete, ASecondDeleteIsRefusedWithWhatRuns) {
    const Refusal& c = GetParam();
    World w;
    ResultsPtr first = openFixture(w.dir, w.fixture, "[]");
    ASSERT_EQ(::symlink((w.dir / "r.kvs").c_str(), (w.dir / "link.kvs").c_str()), 0);
    w.dir.writeFile("copy.kvs", readText(w.dir / "r.kvs"));
    ResultsPtr second(open_results((w.dir / c.secondResults).c_str(), nullptr));
    ASSERT_NE(second, nullptr);
    // The second delete's last error, or "" when it ran.
    auto secondDelete = [&]() -> std::string {
        const char* answer = delete_selection(second.get(), w.picked({w.x}).c_str(), 0, nullptr, nullptr);
        return answer ? std::string() : std::string(last_error(second.get()));
    };
    std::string reason;
    ReadHook hook([&](const std::string&) {
        if (!c.otherProcess) {
            reason = secondDelete();
            return true;
        }
        int out[2];
        EXPECT_EQ(::pipe(out), 0);
        const pid_t child = ::fork();
        if (child == 0) {
            detail::setContentReadHook(nullptr, nullptr);
            const std::string text = secondDelete();
            const bool written = ::write(out[1], text.data(), text.size()) == ssize_t(text.size());
            ::_exit(written ? 0 : 1);
        }
        ::close(out[1]);
        char buffer[512];
        ssize_t got = 0;
        while ((got = ::read(out[0], buffer, sizeof(buffer))) > 0) reason.append(buffer, size_t(got));
        ::close(out[0]);
        int status = 0;
        EXPECT_EQ(::waitpid(child, &status, 0), child);
        return true;
    });
    ASSERT_NE(delete_selection(first.get(), w.picked({w.y}).c_str(), 0, nullptr, nullptr), nullptr);
    EXPECT_EQ(reason, c.reason);
    EXPECT_TRUE(isRealFileWith(w.x, kContent));
    kv_delete_progress p{};
    delete_progress(second.get(), &p);
    EXPECT_EQ(p.running, 0);
    // Free again: the second handle's delete now runs.
    const char* answer = delete_selection(second.get(), w.picked({w.z}).c_str(), 0, nullptr, nullptr);
    ASSERT_NE(answer, nullptr) << last_error(second.get());
    EXPECT_EQ(deletedIn(answer), 1u);
}

INSTANTIATE_TEST_SUITE_P(WhatRuns, ConcurrentDelete, ::testing::ValuesIn(kRefusals),
                         [](const ::testing::TestParamInfo<Refusal>& info) {
                             return caseTestName("By_", info.param.name);
                         });

// Something that is not a file in the journal's place: a delete that could
// not journal its removals would leave them on no record if it were killed,
// so it removes nothing and says why; what is in the way stays. A FIFO with
// a reader opens for writing like a file, and only its type tells.
struct JournalInTheWay {
    const char* name;
    // Puts it in place; returns what must stay open meanwhile (a reader).
    std::function<UniqueFd(const std::string& journal, const std::string& elsewhere)> place;
};

const JournalInTheWay kJournalsInTheWay[] = {
    {"FIFO",
     [](const std::string& journal, const std::string&) {
         EXPECT_EQ(::mkfifo(journal.c_str(), 0600), 0);
         return UniqueFd();
     }},
    {"FIFO with a reader",
     [](const std::string& journal, const std::string&) {
         EXPECT_EQ(::mkfifo(journal.c_str(), 0600), 0);
         UniqueFd reader(::open(journal.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
         EXPECT_TRUE(reader) << std::strerror(errno);
         return reader;
     }},
    {"folder",
     [](const std::string& journal, const std::string&) {
         EXPECT_EQ(::mkdir(journal.c_str(), 0700), 0);
         return UniqueFd();
     }},
    {"link",
     [](const std::string& journal, const std::string& elsewhere) {
         EXPECT_EQ(::symlink(elsewhere.c_str(), journal.c_str()), 0);
         return UniqueFd();
     }},
};

void PrintTo(const JournalInTheWay& c, std::ostream* out) { *out << c.name; }

class JournalNameTaken : public ::testing::TestWithParam<std::tuple<JournalInTheWay, bool>> {};

TEST_P(JournalNameTaken, TheDeleteRemovesNothingAndSaysWhy) {
    const auto& [c, toTrash] = GetParam();
    World w;
    ResultsPtr r = openFixture(w.dir, w.fixture, "[]");
    const std::string journal = w.base + "/r.removed.journal";
    const std::string elsewhere = w.dir.writeFile("elsewhere", "keep me");
    const UniqueFd held = c.place(journal, elsewhere);
    struct stat before {};
    ASSERT_EQ(::lstat(journal.c_str(), &before), 0);
    DescriptorTrash trash{w.bin, nullptr};
    EXPECT_EQ(delete_selection(r.get(), w.picked({w.y}).c_str(), toTrash ? 1 : 0,
                               toTrash ? &DescriptorTrash::callback : nullptr, &trash),
              nullptr);
    EXPECT_EQ(std::string(last_error(r.get())),
              "cannot write the removal journal: something other than a file is at " + journal);
    EXPECT_TRUE(isRealFileWith(w.y, kContent));
    EXPECT_EQ(entriesIn(w.bin), 0u);
    struct stat after {};
    ASSERT_EQ(::lstat(journal.c_str(), &after), 0);
    EXPECT_EQ(after.st_mode, before.st_mode);
    EXPECT_EQ(after.st_ino, before.st_ino);
    EXPECT_EQ(readText(elsewhere), "keep me");
    if (held) {
        char ignored = 0;
        EXPECT_EQ(::read(held.get(), &ignored, 1), 0) << "something was written into the FIFO";
    }
    kv_delete_progress p{};
    delete_progress(r.get(), &p);
    EXPECT_EQ(p.running, 0);
}

INSTANTIATE_TEST_SUITE_P(BothModes, JournalNameTaken,
                         ::testing::Combine(::testing::ValuesIn(kJournalsInTheWay), ::testing::Bool()),
                         [](const ::testing::TestParamInfo<std::tuple<JournalInTheWay, bool>>& info) {
                             return caseTestName(std::get<1>(info.param) ? "Trash_" : "Permanent_",
                                                 std::get<0>(info.param).name);
                         });

std::string caseName(const ::testing::TestParamInfo<std::tuple<Case, bool>>& info) {
    return caseTestName(std::get<1>(info.param) ? "Trash_" : "Permanent_", std::get<0>(info.param).name);
}

INSTANTIATE_TEST_SUITE_P(BothModes, AdversarialDelete,
                         ::testing::Combine(::testing::ValuesIn(kCases), ::testing::Bool()), caseName);

}  // namespace
