// Files the engine writes (results file, roots and removed-paths side files):
// never opened where a FIFO could block, never written through a link, and a
// FIFO, device or folder in the way is left alone and named.
#include "delete_fixture.h"
#include "platform/file_replace.h"

#include <algorithm>
#include <dirent.h>
#include <optional>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace kelvaro::test;
using kelvaro::engine::ReplaceOutcome;

namespace {

// A FIFO with a reader already attached: a write that opens it (wrongly)
// goes through at once instead of hanging, and the bytes can be looked for.
struct ReadFifo {
    explicit ReadFifo(const std::string& where) : path(where) {
        EXPECT_EQ(::mkfifo(path.c_str(), 0600), 0) << path;
        reader = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        EXPECT_GE(reader, 0);
    }
    ~ReadFifo() {
        if (reader >= 0) ::close(reader);
    }
    // True when nobody wrote into the FIFO and it still is one.
    bool untouched() const {
        char byte;
        struct stat st {};
        return ::read(reader, &byte, 1) <= 0 && ::lstat(path.c_str(), &st) == 0 && S_ISFIFO(st.st_mode);
    }
    std::string path;
    int reader = -1;
};

bool isRegular(const std::string& path) {
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

// The names in a folder other than those given.
std::vector<std::string> strayNames(const std::string& folder, const std::vector<std::string>& known) {
    std::vector<std::string> out;
    DIR* d = ::opendir(folder.c_str());
    if (d == nullptr) return out;
    while (const dirent* e = ::readdir(d)) {
        const std::string name = e->d_name;
        if (name == "." || name == "..") continue;
        if (std::find(known.begin(), known.end(), name) == known.end()) out.push_back(name);
    }
    ::closedir(d);
    return out;
}

TEST(ReplaceFile, LinksAreReplacedAndNonFilesLeftAlone) {
    TempDir outside;
    const std::string secret = outside.writeFile("secret.txt", "keep these bytes");
    TempDir dir;
    const std::string regular = dir.writeFile("regular", "old contents, longer than the new");
    ASSERT_EQ(::symlink(secret.c_str(), (dir / "link").c_str()), 0);
    ReadFifo fifo(dir / "fifo");
    dir.makeDir("folder");

    EXPECT_EQ(kelvaro::engine::replaceFile(dir / "absent", "new"), ReplaceOutcome::Written);
    EXPECT_EQ(kelvaro::engine::replaceFile(regular, "new"), ReplaceOutcome::Written);
    EXPECT_EQ(kelvaro::engine::replaceFile(dir / "link", "new"), ReplaceOutcome::Written);
    EXPECT_EQ(kelvaro::engine::replaceFile(fifo.path, "new"), ReplaceOutcome::NotRegular);
    EXPECT_EQ(kelvaro::engine::replaceFile(dir / "folder", "new"), ReplaceOutcome::NotRegular);
    EXPECT_EQ(kelvaro::engine::replaceFile(dir / "missing/x", "new"), ReplaceOutcome::Failed);

    for (const char* name : {"absent", "regular", "link"}) {
        EXPECT_TRUE(isRegular(dir / name)) << name;
        EXPECT_EQ(readText(dir / name), "new") << name;
        struct stat st {};
        ASSERT_EQ(::stat((dir / name).c_str(), &st), 0);
        EXPECT_EQ(st.st_mode & 0777, 0600u) << name;
    }
    EXPECT_EQ(readText(secret), "keep these bytes");
    EXPECT_TRUE(fifo.untouched());
    EXPECT_EQ(strayNames(dir.path(), {"absent", "regular", "link", "fifo", "folder"}), std::vector<std::string>{});
}

TEST(WrittenFiles, RootsSideFileIsNeverWrittenThroughAFifoOrLink) {
    TempDir outside;
    const std::string secret = outside.writeFile("secret.json", "outside bytes");
    TempDir dir;
    ResultsFixture fixture;
    fixture.groups.push_back({filledDigest(0xAA), 10, {{"/r/a", 1, 0}, {"/r/b", 2, 0}}, 0});
    fixture.write(dir / "r.kvs");
    fixture.write(dir / "s.kvs");

    ReadFifo fifo(dir / "r.roots.json");
    ResultsPtr viaFifo(open_results((dir / "r.kvs").c_str(), R"(["/r"])"));
    ASSERT_NE(viaFifo, nullptr);
    EXPECT_EQ(text(last_error(viaFifo.get())), "cannot write " + fifo.path + ": it is not a regular file");
    EXPECT_NE(text(scan_overview(viaFifo.get())), "(null)");
    EXPECT_TRUE(fifo.untouched());

    ASSERT_EQ(::symlink(secret.c_str(), (dir / "s.roots.json").c_str()), 0);
    ResultsPtr viaLink(open_results((dir / "s.kvs").c_str(), R"(["/r"])"));
    ASSERT_NE(viaLink, nullptr);
    EXPECT_EQ(last_error(viaLink.get()), nullptr);
    EXPECT_EQ(readText(secret), "outside bytes");
    EXPECT_TRUE(isRegular(dir / "s.roots.json"));
    EXPECT_EQ(readText(dir / "s.roots.json"), R"(["/r"])");
}

// A delete whose removed list cannot be saved still counts what it removed
// and asks for a rescan; the thing in the side file's place stays as it was.
TEST(WrittenFiles, RemovedSideFileIsNeverWrittenThroughAFifoOrLink) {
    TempDir outside;
    const std::string secret = outside.writeFile("secret.json", "outside bytes");
    for (const bool fifoInTheWay : {true, false}) {
        TempDir dir;
        const std::string base = canonicalOf(dir.path());
        dir.makeDir("x");
        dir.makeDir("y");
        ResultsFixture fixture;
        fixture.groups.push_back(diskGroup({base + "/x/a.bin", base + "/y/a.bin"}, "same bytes in both copies"));
        const std::string results = base + "/r.kvs";
        fixture.write(results);
        ResultsPtr r(open_results(results.c_str(), ("[\"" + base + "\"]").c_str()));
        ASSERT_NE(r, nullptr);
        const std::string side = base + "/r.removed.json";
        std::optional<ReadFifo> fifo;
        if (fifoInTheWay) fifo.emplace(side);
        else ASSERT_EQ(::symlink(secret.c_str(), side.c_str()), 0);

        const std::string answer = text(delete_selection(r.get(), R"({"rule":{"filters":{}}})", 0, nullptr, nullptr));
        EXPECT_FALSE(exists(base + "/y/a.bin"));
        if (fifoInTheWay) {
            EXPECT_EQ(answer, R"({"deleted":1,"freed_bytes":25,"skipped_changed":0,"failed_count":0,"failed":[],)"
                              R"("cancelled":false,"needs_rescan":true})");
            EXPECT_EQ(text(last_error(r.get())), "cannot write " + side + ": it is not a regular file");
            EXPECT_TRUE(fifo->untouched());
            EXPECT_EQ(text(removed_status(r.get())), R"({"count":1,"needs_rescan":true})");
        } else {
            EXPECT_EQ(answer, R"({"deleted":1,"freed_bytes":25,"skipped_changed":0,"failed_count":0,"failed":[],)"
                              R"("cancelled":false,"needs_rescan":false})");
            EXPECT_EQ(readText(secret), "outside bytes");
            EXPECT_TRUE(isRegular(side));
        }
    }
}

// A folder t with two copies, and a handle that scans it.
struct TwoCopiesScan {
    TwoCopiesScan() {
        dir.writeFile("t/a", "same");
        dir.writeFile("t/b", "same");
        EXPECT_EQ(add_root(options, (dir / "t").c_str()), 0);
    }
    ~TwoCopiesScan() { options_free(options); }
    TempDir dir;
    kv_options* options = options_new();
};

TEST(WrittenFiles, ScanNeverOpensAPartialFileLeftInThePlace) {
    TwoCopiesScan scan;
    const TempDir& dir = scan.dir;
    kv_options* options = scan.options;
    const std::string results = dir / "r.kvs";
    ReadFifo partial(results + ".partial");
    EXPECT_EQ(run_scan(options, results.c_str()), 0);
    EXPECT_TRUE(partial.untouched());
    EXPECT_TRUE(isRegular(results));
    ResultsPtr r(open_results(results.c_str(), nullptr));
    EXPECT_NE(r, nullptr);

    // A FIFO under the results name itself fails the run and stays.
    ReadFifo named(dir / "fifo.kvs");
    EXPECT_EQ(run_scan(options, named.path.c_str()), 1);
    EXPECT_TRUE(named.untouched());
    EXPECT_EQ(strayNames(dir.path(), {"t", "r.kvs", "r.kvs.partial", "fifo.kvs"}), std::vector<std::string>{});
}

// The scan lock file beside the results is never followed as a link and never
// opened when it is a FIFO or a folder: the run fails, the thing in its place
// stays as it was, and the earlier results are kept.
TEST(WrittenFiles, ScanLockInTheWayFailsTheRunAndStays) {
    TempDir outside;
    const std::string target = outside / "made-through-a-link";
    TwoCopiesScan scan;
    const TempDir& dir = scan.dir;
    kv_options* options = scan.options;

    const std::string results = dir / "r.kvs";
    const std::string lock = results + ".scan.lock";
    dir.writeFile("r.kvs", "earlier");
    {
        ReadFifo fifo(lock);
        EXPECT_EQ(run_scan(options, results.c_str()), 1);
        EXPECT_TRUE(fifo.untouched());
        ASSERT_EQ(::unlink(lock.c_str()), 0);
    }
    ASSERT_EQ(::symlink(target.c_str(), lock.c_str()), 0);
    EXPECT_EQ(run_scan(options, results.c_str()), 1);
    EXPECT_FALSE(exists(target));
    struct stat st {};
    EXPECT_TRUE(::lstat(lock.c_str(), &st) == 0 && S_ISLNK(st.st_mode));
    ASSERT_EQ(::unlink(lock.c_str()), 0);
    dir.makeDir("r.kvs.scan.lock");
    EXPECT_EQ(run_scan(options, results.c_str()), 1);
    EXPECT_TRUE(::lstat(lock.c_str(), &st) == 0 && S_ISDIR(st.st_mode));
    EXPECT_EQ(readText(results), "earlier");
    EXPECT_EQ(strayNames(dir.path(), {"t", "r.kvs", "r.kvs.scan.lock"}), std::vector<std::string>{});
    ASSERT_EQ(::rmdir(lock.c_str()), 0);

    // With the way clear the run goes ahead and takes its lock file away.
    EXPECT_EQ(run_scan(options, results.c_str()), 0);
    EXPECT_EQ(strayNames(dir.path(), {"t", "r.kvs"}), std::vector<std::string>{});
}

}  // namespace
