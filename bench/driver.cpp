// The benchmark driver: runs the engine through its C interface (or any
// other command) in a child process and prints its wall time, CPU time and
// peak memory as one tab-separated line:
//   label <TAB> wall_s <TAB> cpu_s <TAB> peak_kib <TAB> status <TAB> detail
//
//   driver scan  LABEL MODE(0|2) ANALYZE(0|1) THREADS ROOT RESULTS
//   driver walk  LABEL THREADS ROOT RESULTS   (disk-space scan; detail: its walk alone)
//   driver hash  LABEL FILE SHA256(0|1)
//   driver open  LABEL RESULTS
//   driver exec  LABEL -- COMMAND ARGS...
//
// and two counting tools that print "groups <TAB> wasted_bytes":
//   driver overview RESULTS          (kelvaro's own figures)
//   driver dupcount sets|rdfind FILE (a peer's listing, hard links folded)
#include "kelvaro/engine.h"

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dlfcn.h>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

// Later exports are looked up by name so the driver runs against any engine
// build, saying which operations it lacks.
template <typename F>
F lookup(const char* name) {
    return reinterpret_cast<F>(dlsym(RTLD_DEFAULT, name));
}

using RunScan = int32_t (*)(kv_options*, const char*);
using OpenResults = kv_results* (*)(const char*, const char*);
using CloseResults = void (*)(kv_results*);
using Query = const char* (*)(kv_results*, const char*);

// Seconds spent in each phase the scan published, read from its progress
// every 5 ms: "scan 0.41 group 0.01 quick 0.05 full 0.62 write 0.02", and
// the bytes the hashing phases planned to read (their bytes_total: small
// files are read through io_uring, which the process's read count misses).
class PhaseClock {
public:
    explicit PhaseClock(kv_options* o) : m_options(o), m_thread([this] { poll(); }) {}
    ~PhaseClock() { stop(); }

    std::string stop() {
        if (m_thread.joinable()) {
            m_stop.store(true, std::memory_order_relaxed);
            m_thread.join();
            note(7);
        }
        static const char* const kNames[8] = {"idle", "scan", "group", "quick", "full", "analyze", "write", "done"};
        std::string text;
        char buf[64];
        for (uint32_t p = 1; p < 7; ++p) {
            if (m_seconds[p] == 0.0) continue;
            std::snprintf(buf, sizeof buf, "%s%s %.3f", text.empty() ? "" : " ", kNames[p], m_seconds[p]);
            text += buf;
        }
        return text;
    }

    unsigned long long plannedBytes() const { return m_planned[0] + m_planned[1]; }

private:
    void note(uint32_t phase) {
        const auto now = std::chrono::steady_clock::now();
        if (m_phase < 8) m_seconds[m_phase] += std::chrono::duration<double>(now - m_since).count();
        m_phase = phase;
        m_since = now;
    }
    void poll() {
        while (!m_stop.load(std::memory_order_relaxed)) {
            kv_progress_snapshot snap{};
            progress(m_options, &snap);
            if (snap.phase != m_phase && snap.phase < 8) note(snap.phase);
            if (snap.phase == 3 || snap.phase == 4) {  // quick, full
                m_planned[snap.phase - 3] = std::max<unsigned long long>(m_planned[snap.phase - 3], snap.bytes_total);
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    }

    kv_options* m_options;
    std::atomic<bool> m_stop{false};
    uint32_t m_phase = 1;
    std::chrono::steady_clock::time_point m_since = std::chrono::steady_clock::now();
    double m_seconds[8] = {};
    unsigned long long m_planned[2] = {};  // of the quick and full phases
    std::thread m_thread;
};

int doScan(char** a, std::string& detail) {
    auto runScan = lookup<RunScan>("run_scan");
    if (runScan == nullptr) {
        detail = "run_scan missing";
        return 3;
    }
    kv_options* o = options_new();
    set_mode(o, uint32_t(std::atoi(a[0])));
    set_analyze_dirs(o, std::atoi(a[1]) != 0);
    set_threads(o, uint32_t(std::atoi(a[2])));
    add_root(o, a[3]);
    PhaseClock clock(o);
    const int32_t status = runScan(o, a[4]);
    const std::string phases = clock.stop();
    kv_progress_snapshot snap{};
    progress(o, &snap);
    detail = "files " + std::to_string(snap.files_found) + "; read " + std::to_string(clock.plannedBytes()) + "; " +
             phases;
    options_free(o);
    return status;
}

// A disk-space scan, timed up to the moment its walk ends (the phase leaves
// scanning), polled every 0.2 ms: "walk 0.0412; files 60000".
int doWalk(char** a, std::string& detail) {
    auto runScan = lookup<RunScan>("run_scan");
    if (runScan == nullptr) {
        detail = "run_scan missing";
        return 3;
    }
    kv_options* o = options_new();
    set_mode(o, 2);
    set_threads(o, uint32_t(std::atoi(a[0])));
    add_root(o, a[1]);
    std::atomic<bool> stop{false};
    std::atomic<double> walked{0.0};
    const auto start = std::chrono::steady_clock::now();
    std::thread poller([&] {
        while (!stop.load(std::memory_order_relaxed)) {
            kv_progress_snapshot snap{};
            progress(o, &snap);
            if (snap.phase > 1) {
                walked.store(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
                return;
            }
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
    });
    const int32_t status = runScan(o, a[2]);
    stop.store(true, std::memory_order_relaxed);
    poller.join();
    kv_progress_snapshot snap{};
    progress(o, &snap);
    char text[96];
    std::snprintf(text, sizeof text, "walk %.4f; files %llu", walked.load(), (unsigned long long)snap.files_found);
    detail = text;
    options_free(o);
    return status;
}

int doHash(char** a, std::string& detail) {
    uint8_t digest[32];
    const int32_t rc = hash_file(a[0], uint32_t(std::atoi(a[1])), digest);
    char hex[65];
    for (int i = 0; i < 32; ++i) std::snprintf(hex + 2 * i, 3, "%02x", digest[i]);
    detail = rc == 0 ? hex : "hash failed";
    return rc == 0 ? 0 : 1;
}

int doOpen(char** a, std::string& detail) {
    auto open = lookup<OpenResults>("open_results");
    auto close = lookup<CloseResults>("close_results");
    auto groupRows = lookup<Query>("group_rows");
    auto spaceChildren = lookup<Query>("space_children");
    if (open == nullptr || close == nullptr) {
        detail = "open_results missing";
        return 3;
    }
    struct stat st {};
    if (stat(a[0], &st) != 0) {
        detail = "no results file (the scan did not write one)";
        return 3;
    }
    kv_results* r = open(a[0], nullptr);
    if (r == nullptr) {
        detail = "open failed";
        return 1;
    }
    size_t answered = 0;
    if (groupRows != nullptr) {
        const char* page = groupRows(r, "{\"offset\":0,\"limit\":50}");
        if (page != nullptr) answered += std::strlen(page);
    }
    if (spaceChildren != nullptr) {
        const char* children = spaceChildren(r, "{\"by\":\"folder\",\"limit\":150,\"depth\":3,\"nested_limit\":12}");
        if (children != nullptr) answered += std::strlen(children);
    }
    close(r);
    detail = "answer bytes " + std::to_string(answered);
    return 0;
}

// The duplicate groups and wasted bytes from the results file's header
// (duplicate_groups at byte 56, space_savings at byte 72, little-endian), so
// the count needs nothing beyond the file the scan wrote.
int overview(const char* results) {
    std::ifstream in(results, std::ios::binary);
    unsigned char header[80] = {};
    if (!in.read(reinterpret_cast<char*>(header), sizeof header) || std::memcmp(header, "KVSTORE1", 8) != 0) {
        std::fprintf(stderr, "driver: %s is not a results file\n", results);
        return 1;
    }
    auto u64At = [&](size_t at) {
        uint64_t v = 0;
        for (int i = 7; i >= 0; --i) v = (v << 8) | header[at + size_t(i)];
        return v;
    };
    std::printf("%llu\t%llu\n", (unsigned long long)u64At(56), (unsigned long long)u64At(72));
    return 0;
}

// Peers list hard links to one file as separate copies; kelvaro counts a
// file once however many names it has. Folding each set by (device, inode)
// makes the figures comparable: a set counts when it holds two or more
// distinct files, and wastes size x (distinct files - 1).
struct Tally {
    uint64_t groups = 0;
    uint64_t wasted = 0;
    void addSet(const std::set<std::pair<uint64_t, uint64_t>>& inodes, uint64_t size) {
        if (inodes.size() < 2 || size == 0) return;
        ++groups;
        wasted += size * (inodes.size() - 1);
    }
};

// jdupes and fdupes: sets separated by blank lines, each line one path.
int countSets(const char* listing) {
    std::ifstream in(listing);
    Tally tally;
    std::set<std::pair<uint64_t, uint64_t>> inodes;
    uint64_t size = 0;
    std::string line;
    auto flush = [&] {
        tally.addSet(inodes, size);
        inodes.clear();
        size = 0;
    };
    while (std::getline(in, line)) {
        if (line.empty()) {
            flush();
            continue;
        }
        struct stat st {};
        if (lstat(line.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) continue;
        inodes.insert({uint64_t(st.st_dev), uint64_t(st.st_ino)});
        size = uint64_t(st.st_size);
    }
    flush();
    std::printf("%llu\t%llu\n", (unsigned long long)tally.groups, (unsigned long long)tally.wasted);
    return 0;
}

// rdfind's results file: "duptype id depth size device inode priority name",
// where a negative id marks the first occurrence of set |id|.
int countRdfind(const char* listing) {
    std::ifstream in(listing);
    std::map<long long, std::pair<std::set<std::pair<uint64_t, uint64_t>>, uint64_t>> sets;
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        char type[64];
        long long id = 0, depth = 0;
        unsigned long long size = 0, device = 0, inode = 0;
        if (std::sscanf(line.c_str(), "%63s %lld %lld %llu %llu %llu", type, &id, &depth, &size, &device, &inode) != 6)
            continue;
        auto& set = sets[id < 0 ? -id : id];
        set.first.insert({device, inode});
        set.second = size;
    }
    Tally tally;
    for (auto& [id, set] : sets) tally.addSet(set.first, set.second);
    std::printf("%llu\t%llu\n", (unsigned long long)tally.groups, (unsigned long long)tally.wasted);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 3 && std::string_view(argv[1]) == "overview") return overview(argv[2]);
    if (argc == 4 && std::string_view(argv[1]) == "dupcount") {
        return std::string_view(argv[2]) == "rdfind" ? countRdfind(argv[3]) : countSets(argv[3]);
    }
    if (argc < 3) {
        std::fprintf(stderr, "usage: driver scan|walk|hash|open|exec LABEL ...\n");
        return 2;
    }
    const std::string_view op(argv[1]);
    const char* label = argv[2];
    char** rest = argv + 3;
    const int restCount = argc - 3;
    if ((op == "scan" && restCount != 5) || (op == "walk" && restCount != 3) || (op == "hash" && restCount != 2) ||
        (op == "open" && restCount != 1) || (op == "exec" && (restCount < 2 || std::strcmp(rest[0], "--") != 0))) {
        std::fprintf(stderr, "driver: wrong arguments for %s\n", argv[1]);
        return 2;
    }

    int pipeFd[2];
    if (pipe(pipeFd) != 0) return 1;
    const auto start = std::chrono::steady_clock::now();
    const pid_t child = fork();
    if (child == 0) {
        close(pipeFd[0]);
        if (op == "exec") {
            // Peers print reports we do not want on the terminal.
            execvp(rest[1], rest + 1);
            _exit(127);
        }
        std::string detail;
        int status = 2;
        if (op == "scan") status = doScan(rest, detail);
        else if (op == "walk") status = doWalk(rest, detail);
        else if (op == "hash") status = doHash(rest, detail);
        else if (op == "open") status = doOpen(rest, detail);
        (void)!write(pipeFd[1], detail.data(), detail.size());
        _exit(status);
    }
    close(pipeFd[1]);
    std::string detail;
    char buf[256];
    ssize_t n;
    while ((n = read(pipeFd[0], buf, sizeof buf)) > 0) detail.append(buf, size_t(n));
    close(pipeFd[0]);
    int status = 0;
    struct rusage usage {};
    wait4(child, &status, 0, &usage);
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const double cpu = double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
                       double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
    const int code = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    std::printf("%s\t%.3f\t%.3f\t%ld\t%d\t%s\n", label, wall, cpu, usage.ru_maxrss, code, detail.c_str());
    return code;
}
