// The removal journal when it cannot be trusted blindly: a journal write that
// fails (a full file system, a file size limit) keeps what it would have
// named on the disk, so that every removed file is on record; and a journal
// left behind gives the record only paths the results hold, disk-space
// results included.
#include "cleanup/removal.h"
#include "delete_fixture.h"
#include "disk_changes.h"
#include "store/removal_journal.h"
#include "store/side_json.h"
#include "support/space_results.h"

#include <nlohmann/json.hpp>

#include <csignal>
#include <fcntl.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <unistd.h>

using namespace kelvaro::engine;
using namespace kelvaro::test;

namespace {

// The number of removed paths the results leave out.
uint64_t removedCount(kv_results* r) {
    const char* status = removed_status(r);
    EXPECT_NE(status, nullptr);
    return status ? nlohmann::json::parse(status)["count"].get<uint64_t>() : UINT64_MAX;
}

void appendText(const std::string& path, const std::string& text) {
    FILE* f = std::fopen(path.c_str(), "ab");
    ASSERT_NE(f, nullptr) << path;
    std::fwrite(text.data(), 1, text.size(), f);
    std::fclose(f);
}

// Groups of two copies on the disk, each picked by its second copy, with the
// results file in a folder of its own (where its journal goes).
struct ManyGroups {
    static constexpr int kGroups = 300;
    TempDir dir;
    std::string base = canonicalOf(dir.path());
    std::string results = base + "/small/r.kvs";
    std::string bin = canonicalOf(dir.makeDir("bin"));
    std::vector<std::string> kept, picked;
    ResultsFixture fixture;

    ManyGroups() {
        dir.makeDir("small");
        for (int g = 0; g < kGroups; ++g) {
            const std::string folder = canonicalOf(dir.makeDir("copies/group-" + std::to_string(g)));
            kept.push_back(folder + "/kept.bin");
            picked.push_back(folder + "/picked.bin");
            fixture.groups.push_back(diskGroup({kept.back(), picked.back()}, "content of group " + std::to_string(g)));
        }
    }
    std::string selection() const { return R"({"extra":)" + jsonList(picked) + "}"; }
    uint64_t pickedGone() const {
        uint64_t gone = 0;
        for (const std::string& path : picked) gone += !exists(path);
        return gone;
    }
    bool everyGroupKeepsItsCopy() const {
        for (size_t g = 0; g < kept.size(); ++g) {
            if (!isRealFileWith(kept[g], "content of group " + std::to_string(g))) return false;
        }
        return true;
    }
};

// A condition under which the journal's writes fail once it holds a few
// lines, made after the results file is written and lifted before it is
// opened again.
struct WriteFailure {
    const char* name;
    // Makes the folder "small" of the world a place for the condition; ""
    // or why it cannot be made here.
    std::string (*prepare)(ManyGroups&);
    std::string (*start)(ManyGroups&);
    void (*stop)(ManyGroups&);
};

// A file system of its own for the results, filled up to its last page or
// two: the journal gets those, the record none.
std::string mountSmall(ManyGroups& w) {
    if (::mount("kelvaro-test", (w.base + "/small").c_str(), "tmpfs", 0, "size=512k,mode=0700") != 0)
        return std::string("cannot mount a small file system (needs root): ") + std::strerror(errno);
    return {};
}

std::string fillSmall(ManyGroups& w) {
    const std::string filler = w.base + "/small/filler";
    const int fd = ::open(filler.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0) return "cannot make the filler";
    const std::string block(65536, 'f');
    off_t size = 0;
    for (;;) {
        const ssize_t wrote = ::write(fd, block.data(), block.size());
        if (wrote <= 0) break;
        size += wrote;
    }
    const bool freed = ::ftruncate(fd, (size / 4096 - 1) * 4096) == 0;
    ::close(fd);
    return freed ? std::string() : std::string("cannot free a page of the filler");
}

void emptySmall(ManyGroups& w) { EXPECT_EQ(::unlink((w.base + "/small/filler").c_str()), 0); }

std::string noPreparation(ManyGroups&) { return {}; }

// A limit on the size of the files this process writes: the journal stops
// growing at it (EFBIG, its signal ignored), as a full disk stops it.
struct sigaction g_savedSignal {};

std::string limitFileSizeTo(uint64_t bytes) {
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    if (::sigaction(SIGXFSZ, &ignore, &g_savedSignal) != 0) return "cannot ignore SIGXFSZ";
    rlimit limit{};
    ::getrlimit(RLIMIT_FSIZE, &limit);
    limit.rlim_cur = bytes;
    if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) return std::string("cannot limit file sizes: ") + std::strerror(errno);
    return {};
}

void liftFileSizeLimit() {
    rlimit limit{};
    ::getrlimit(RLIMIT_FSIZE, &limit);
    limit.rlim_cur = limit.rlim_max;
    EXPECT_EQ(::setrlimit(RLIMIT_FSIZE, &limit), 0);
    ::sigaction(SIGXFSZ, &g_savedSignal, nullptr);
}

std::string limitFileSize(ManyGroups&) { return limitFileSizeTo(8192); }
void liftFileSizeLimit(ManyGroups&) { liftFileSizeLimit(); }

const WriteFailure kWriteFailures[] = {
    {"a full file system", mountSmall, fillSmall, emptySmall},
    {"a file size limit", noPreparation, limitFileSize, liftFileSizeLimit},
};

void PrintTo(const WriteFailure& c, std::ostream* out) { *out << c.name; }

class JournalWriteFails : public ::testing::TestWithParam<std::tuple<WriteFailure, bool>> {};

// Killed or not, a delete is on record only through its journal until its
// record is written (here it cannot be): a file removed without its line
// would show again at the next open.
TEST_P(JournalWriteFails, NothingGoesThatTheJournalDoesNotName) {
    const auto& [c, toTrash] = GetParam();
    ManyGroups w;
    if (const std::string problem = c.prepare(w); !problem.empty()) GTEST_SKIP() << problem;
    struct Unmount {
        std::string path;
        bool mounted;
        ~Unmount() {
            if (mounted) ::umount2(path.c_str(), MNT_DETACH);
        }
    } unmount{w.base + "/small", c.prepare == mountSmall};
    w.fixture.write(w.results);
    std::string answer;
    {
        ResultsPtr r(open_results(w.results.c_str(), "[]"));
        ASSERT_NE(r, nullptr);
        DescriptorTrash trash{w.bin, nullptr};
        ASSERT_EQ(c.start(w), "");
        const char* report = delete_selection(r.get(), w.selection().c_str(), toTrash ? 1 : 0,
                                              toTrash ? &DescriptorTrash::callback : nullptr, &trash);
        c.stop(w);
        ASSERT_NE(report, nullptr) << last_error(r.get());
        answer = report;
    }
    const nlohmann::json report = nlohmann::json::parse(answer);
    const uint64_t gone = w.pickedGone();
    EXPECT_GT(gone, 0u) << answer;
    EXPECT_LT(gone, uint64_t(ManyGroups::kGroups)) << "every line was written: nothing tested";
    EXPECT_EQ(report["deleted"].get<uint64_t>(), gone) << answer;
    EXPECT_EQ(report["failed_count"].get<uint64_t>(), ManyGroups::kGroups - gone) << answer;
    EXPECT_NE(answer.find(kJournalNotWritten), std::string::npos) << answer;
    EXPECT_TRUE(w.everyGroupKeepsItsCopy());
    EXPECT_EQ(entriesIn(w.bin), toTrash ? gone : 0u);
    ResultsPtr reopened(open_results(w.results.c_str(), nullptr));
    ASSERT_NE(reopened, nullptr);
    EXPECT_EQ(removedCount(reopened.get()), gone) << "removed files missing from the journal show again";
}

INSTANTIATE_TEST_SUITE_P(BothModes, JournalWriteFails,
                         ::testing::Combine(::testing::ValuesIn(kWriteFailures), ::testing::Bool()),
                         [](const ::testing::TestParamInfo<std::tuple<WriteFailure, bool>>& info) {
                             return caseTestName(std::get<1>(info.param) ? "Trash_" : "Permanent_",
                                                 std::get<0>(info.param).name);
                         });

// A journal write cut short by the limit, then another once there is room
// again: the journal reads back both whole lines that were written, not the
// second one glued to a part of the first.
TEST(RemovalJournalLines, AWriteCutShortLeavesNoPartOfALine) {
    TempDir dir;
    const std::string path = dir / "r.removed.journal";
    const std::string id = "00ff";
    const std::string one = dir / "gone/one";
    const std::string two = dir / ("gone/" + std::string(200, 't'));
    const std::string three = dir / "gone/three";
    RemovalJournal journal;
    ASSERT_EQ(journal.open(path, id), "");
    journal.add(one);
    ASSERT_TRUE(journal.commit());
    struct stat st {};
    ASSERT_EQ(::stat(path.c_str(), &st), 0);
    ASSERT_EQ(limitFileSizeTo(uint64_t(st.st_size) + 16), "");
    journal.add(two);
    const bool cut = journal.commit();
    liftFileSizeLimit();
    EXPECT_FALSE(cut);
    journal.add(three);
    EXPECT_TRUE(journal.commit());
    const LeftJournal left = readLeftJournal(path, id);
    EXPECT_EQ(left.gone, (std::vector<std::string>{one, three}));
}

// A disk-space delete whose record could not be written leaves its journal;
// lines added to it of paths these results never held (gone, as its own
// lines are) put nothing on the record, whether the next open or the next
// delete of a handle opened before reads it.
TEST(LeftJournal, DiskSpaceResultsTakeOnlyPathsTheyHold) {
    TempDir dir;
    const std::string root = canonicalOf(dir.makeDir("home"));
    dir.writeFile("home/a.bin", "content of a");
    dir.writeFile("home/b.bin", "content of b");
    const std::string bin = canonicalOf(dir.makeDir("bin"));
    const std::string results = dir / "space.kvs";
    ASSERT_TRUE(scanSpaceResults(root, results));
    kv_results* first = openSpaceResults(results, nullptr);
    ASSERT_NE(first, nullptr);
    kv_results* second = openSpaceResults(results, nullptr);
    ASSERT_NE(second, nullptr);
    auto trashFile = [&](kv_results* r, const char* name) {
        const nlohmann::json request = {{"items", {{{"kind", "file"}, {"id", spaceItemId(r, root, name, "file")}}}}};
        DescriptorTrash trash{bin, nullptr};
        const char* answer = space_trash_items(r, request.dump().c_str(), &DescriptorTrash::callback, &trash);
        EXPECT_NE(answer, nullptr) << last_error(r);
        return answer ? std::string(answer) : std::string();
    };
    const std::string record = dir / "space.removed.json";
    const std::string journal = dir / "space.removed.journal";
    ASSERT_EQ(::mkdir(record.c_str(), 0700), 0);
    EXPECT_NE(trashFile(first, "a.bin").find(R"("deleted":1,)"), std::string::npos);
    ASSERT_EQ(::rmdir(record.c_str()), 0);
    ASSERT_TRUE(exists(journal)) << "no journal was left";
    std::string lines;
    for (int i = 0; i < 25; ++i) {
        lines += base64Encode(root + "/never-scanned-" + std::to_string(i) + ".bin") + "\n";
        lines += base64Encode("/kelvaro-nowhere-" + std::to_string(i)) + "\n";
    }
    appendText(journal, lines);

    kv_results* reopened = openSpaceResults(results, nullptr);
    ASSERT_NE(reopened, nullptr);
    EXPECT_EQ(removedCount(reopened), 1u);
    close_results(reopened);
    // The next delete, of a handle that never read the journal, saves it.
    EXPECT_NE(trashFile(second, "b.bin").find(R"("deleted":1,)"), std::string::npos);
    EXPECT_EQ(removedCount(second), 2u);
    EXPECT_FALSE(exists(journal));
    reopened = openSpaceResults(results, nullptr);
    ASSERT_NE(reopened, nullptr);
    EXPECT_EQ(removedCount(reopened), 2u);
    close_results(reopened);
    close_results(second);
    close_results(first);
}

}  // namespace
