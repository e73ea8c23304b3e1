// Engine deletes at scale, through the C interface: one copy of each of many
// duplicate pairs of small files goes with delete_selection (a rule that keeps
// one copy of every group, as Select All does), and one folder of each of many
// identical folder pairs goes with delete_folders, its twin named as keeper;
// each permanently and to a Trash of the benchmark's own that moves every item
// by descriptor. The tree is written and scanned afresh before every delete;
// only the delete call is timed. Prints a markdown table of medians.
//
//   kelvaro_bench_deletes [--pairs N] [--folder-pairs N] [--runs N] [--data DIR]
//
// HOME and the XDG folders point into the data folder (a fresh temporary
// folder when none is given, removed at the end), and the Trash is a folder
// there: the user's own Trash is never touched.
#include "kelvaro/engine.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/statfs.h>
#include <string>
#include <string_view>
#include <unistd.h>
#include <utility>
#include <vector>

namespace {

namespace fs = std::filesystem;

[[noreturn]] void fail(const std::string& what) {
    std::fprintf(stderr, "deletes: %s\n", what.c_str());
    std::exit(1);
}

class Fd {
public:
    explicit Fd(int fd = -1) : m_fd(fd) {}
    ~Fd() {
        if (m_fd >= 0) ::close(m_fd);
    }
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    int get() const { return m_fd; }
    void reset(int fd) {
        if (m_fd >= 0) ::close(m_fd);
        m_fd = fd;
    }
    int release() { return std::exchange(m_fd, -1); }

private:
    int m_fd;
};

// Bytes no other file of the tree holds, the same for the same key.
std::string contentFor(uint64_t key, size_t size) {
    std::string out(size, '\0');
    uint64_t x = key * 0x9E3779B97F4A7C15ull + 1;
    for (char& c : out) {
        x ^= x << 13;
        x ^= x >> 7;
        x ^= x << 17;
        c = char(x >> 56);
    }
    return out;
}

void writeFile(const std::string& path, const std::string& content) {
    Fd fd(::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644));
    if (fd.get() < 0 || ::write(fd.get(), content.data(), content.size()) != ssize_t(content.size()))
        fail("cannot write " + path);
}

void makeDirs(const std::string& path) {
    std::error_code ec;
    fs::create_directories(path, ec);
    if (ec) fail("cannot create " + path);
}

// One file of a tree: where it goes and what it holds.
struct FileSpec {
    std::string path;
    uint64_t key;
    size_t size;
};

// `pairs` pairs of equal files of 1 to 4 KiB, about fifty files of each kind
// to a folder, the two copies of a pair always in different folders.
std::vector<FileSpec> filePairs(const std::string& root, int pairs) {
    const int folders = std::max(2, pairs / 50);
    std::vector<FileSpec> files;
    for (int g = 0; g < pairs; ++g) {
        const size_t size = 1024 + (uint64_t(g) * 2654435761u) % 3072;
        const int a = g % folders;
        const int b = (g + 1 + (g / folders) % (folders - 1)) % folders;
        files.push_back({root + "/d" + std::to_string(a) + "/p" + std::to_string(g) + ".dat", uint64_t(g), size});
        files.push_back({root + "/d" + std::to_string(b) + "/p" + std::to_string(g) + "-copy.dat", uint64_t(g), size});
    }
    return files;
}

std::string twinPath(const std::string& root, int i, char side) {
    return root + "/g" + std::to_string(i / 100) + "/s" + std::to_string(i) + "/" + side;
}

// `pairs` pairs of identical folders, each twin a file on top and two or
// three in one or two subfolders, 0.5 to 3 KiB each.
std::vector<FileSpec> folderPairs(const std::string& root, int pairs) {
    const char* names[] = {"one.txt", "sub1/two.txt", "sub1/three.txt", "sub2/four.txt"};
    std::vector<FileSpec> files;
    for (int i = 0; i < pairs; ++i) {
        for (const char side : {'a', 'b'}) {
            for (int f = 0; f < (i % 2 == 0 ? 4 : 3); ++f) {
                const uint64_t key = (uint64_t(i) << 3 | uint64_t(f)) + (uint64_t(1) << 40);
                files.push_back({twinPath(root, i, side) + "/" + names[f], key, 512 + (key * 2654435761u) % 2560});
            }
        }
    }
    return files;
}

// Writes each file that is not there (every one the first time): a tree
// is made whole again after a delete without removing anything, which on a
// file system that discards freed blocks at once costs more than the delete.
void writeMissing(const std::vector<FileSpec>& files) {
    std::string folderMade;
    for (const FileSpec& f : files) {
        struct stat st {};
        if (::lstat(f.path.c_str(), &st) == 0) continue;
        const std::string folder = f.path.substr(0, f.path.rfind('/'));
        if (folder != folderMade) {
            makeDirs(folder);
            folderMade = folder;
        }
        writeFile(f.path, contentFor(f.key, f.size));
    }
}

std::string jsonString(std::string_view s) {
    std::string out = "\"";
    for (const char c : s) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (static_cast<unsigned char>(c) < 0x20) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", unsigned(c));
            out += escaped;
        } else {
            out += c;
        }
    }
    return out + "\"";
}

// A Trash as a careful host writes one: each item's parent is opened one
// component at a time without following a link, and the item leaves it by
// renameat into the bin, so a path that runs through a link moves nothing.
// The bin's names are the order of the moves; `putBack` returns every item.
struct DescriptorTrash {
    int bin = -1;
    std::vector<std::string> moved;

    static int openParent(const char* path, std::string& name) {
        const std::string_view p(path);
        const size_t slash = p.rfind('/');
        if (p.empty() || p[0] != '/' || slash + 1 >= p.size()) return -1;
        name = std::string(p.substr(slash + 1));
        if (name == "." || name == "..") return -1;
        Fd fd(::open("/", O_PATH | O_DIRECTORY | O_CLOEXEC));
        for (size_t pos = 1; pos < slash && fd.get() >= 0;) {
            const size_t end = p.find('/', pos);
            const std::string component(p.substr(pos, end - pos));
            if (!component.empty())
                fd.reset(::openat(fd.get(), component.c_str(), O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
            pos = end + 1;
        }
        return fd.release();
    }

    static int32_t callback(void* context, const char* const* paths, int64_t count, char* error, int64_t capacity) {
        auto* self = static_cast<DescriptorTrash*>(context);
        for (int64_t i = 0; i < count; ++i) {
            std::string name;
            Fd parent(openParent(paths[i], name));
            const std::string target = std::to_string(self->moved.size());
            if (parent.get() < 0 || ::renameat(parent.get(), name.c_str(), self->bin, target.c_str()) != 0) {
                if (error && capacity > 0) std::snprintf(error, size_t(capacity), "cannot move %s", paths[i]);
                return -1;
            }
            self->moved.emplace_back(paths[i]);
        }
        return 0;
    }

    void putBack() {
        for (size_t i = 0; i < moved.size(); ++i) {
            if (::renameat(bin, std::to_string(i).c_str(), AT_FDCWD, moved[i].c_str()) != 0)
                fail("cannot put back " + moved[i]);
        }
        moved.clear();
    }
};

double secondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

uint64_t reportField(const std::string& report, const char* key) {
    const std::string k = std::string("\"") + key + "\":";
    const size_t at = report.find(k);
    return at == std::string::npos ? UINT64_MAX : std::strtoull(report.c_str() + at + k.size(), nullptr, 10);
}

// One tree and the delete timed on it.
struct Kind {
    const char* label;
    bool folders;
    int items;  // what one delete removes
    std::string root;
    std::vector<FileSpec> files;
    std::string request;
};

Kind filesKind(const std::string& data, int pairs) {
    Kind k{"delete_selection", false, pairs, data + "/file-pairs", {}, R"({"rule":{"filters":{}}})"};
    k.files = filePairs(k.root, pairs);
    return k;
}

// Twin b of every pair goes, twin a is its keeper.
Kind foldersKind(const std::string& data, int pairs) {
    Kind k{"delete_folders", true, pairs, data + "/folder-pairs", {}, "["};
    k.files = folderPairs(k.root, pairs);
    std::vector<uint64_t> bytes(size_t(pairs), 0);
    for (const FileSpec& f : k.files) bytes[size_t((f.key - (uint64_t(1) << 40)) >> 3)] += f.size;
    for (int i = 0; i < pairs; ++i) {
        k.request += std::string(i ? "," : "") + "{\"path\":" + jsonString(twinPath(k.root, i, 'b')) +
                     ",\"keepers\":[" + jsonString(twinPath(k.root, i, 'a')) +
                     "],\"bytes\":" + std::to_string(bytes[size_t(i)] / 2) + "}";
    }
    k.request += "]";
    return k;
}

struct Timing {
    double write = 0;
    double scan = 0;
    double remove = 0;
    double removeCpu = 0;  // the process's user and system time in the delete, workers included
};

// On a shared machine the wall time of a delete swings with the others'
// load; its CPU time much less.
double cpuSeconds() {
    struct rusage u {};
    ::getrusage(RUSAGE_SELF, &u);
    return double(u.ru_utime.tv_sec + u.ru_stime.tv_sec) + double(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

// Makes the tree of `kind` whole, scans it afresh, and times its delete in
// one mode; the Trash's items are put back afterwards.
Timing once(const std::string& data, const Kind& kind, bool toTrash) {
    const std::string bin = data + "/bin";
    const std::string results = data + "/results/deletes.kvs";
    makeDirs(bin);
    makeDirs(data + "/results");

    Timing t;
    auto start = std::chrono::steady_clock::now();
    writeMissing(kind.files);
    // Written back before the scan, so no delete pays for the writes.
    Fd dataFd(::open(data.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dataFd.get() < 0 || ::syncfs(dataFd.get()) != 0) fail("cannot write back " + data);
    t.write = secondsSince(start);

    start = std::chrono::steady_clock::now();
    kv_options* options = options_new();
    set_analyze_dirs(options, kind.folders);
    add_root(options, kind.root.c_str());
    const int32_t status = run_scan(options, results.c_str());
    options_free(options);
    if (status != 0) fail("scan of " + kind.root + " failed with " + std::to_string(status));
    t.scan = secondsSince(start);

    kv_results* r = open_results(results.c_str(), ("[" + jsonString(kind.root) + "]").c_str());
    if (r == nullptr) fail("cannot open " + results);
    Fd binFd(::open(bin.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
    DescriptorTrash trash{binFd.get(), {}};
    const trash_callback callback = toTrash ? &DescriptorTrash::callback : nullptr;

    const double cpuBefore = cpuSeconds();
    start = std::chrono::steady_clock::now();
    const char* answer = kind.folders ? delete_folders(r, kind.request.c_str(), toTrash, callback, &trash)
                                      : delete_selection(r, kind.request.c_str(), toTrash, callback, &trash);
    t.remove = secondsSince(start);
    t.removeCpu = cpuSeconds() - cpuBefore;

    const std::string report = answer ? answer : "";
    const char* error = answer ? nullptr : last_error(r);
    const std::string why = error ? error : "";
    close_results(r);
    if (answer == nullptr) fail(std::string(kind.label) + ": " + why);
    if (reportField(report, "deleted") != uint64_t(kind.items) || (toTrash && trash.moved.size() != size_t(kind.items)))
        fail(std::string(kind.label) + (toTrash ? " to the Trash" : " permanently") + " removed other than " +
             std::to_string(kind.items) + ": " + report.substr(0, 400));
    trash.putBack();
    return t;
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n == 0 ? 0 : n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

std::string grouped(uint64_t n) {
    std::string digits = std::to_string(n), out;
    for (size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
        out += digits[i];
    }
    return out;
}

// The data folder's file system: a permanent delete's time on disk is much
// the file system's (ext4 mounted with "discard" trims each freed file).
std::string fileSystemOf(const std::string& path) {
    struct statfs st {};
    if (::statfs(path.c_str(), &st) != 0) return "unknown";
    switch (static_cast<unsigned long>(st.f_type)) {
    case 0x01021994: return "tmpfs";
    case 0xEF53: return "ext4";
    case 0x58465342: return "xfs";
    case 0x9123683E: return "btrfs";
    default: {
        char hex[32];
        std::snprintf(hex, sizeof hex, "type 0x%lx", static_cast<unsigned long>(st.f_type));
        return hex;
    }
    }
}

}  // namespace

int main(int argc, char** argv) {
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    int pairs = 50000;
    int folderPairs = 5000;
    int runs = 3;
    std::string data;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string_view a = argv[i];
        if (a == "--pairs") pairs = std::atoi(argv[i + 1]);
        else if (a == "--folder-pairs") folderPairs = std::atoi(argv[i + 1]);
        else if (a == "--runs") runs = std::atoi(argv[i + 1]);
        else if (a == "--data") data = argv[i + 1];
        else fail("unknown argument " + std::string(a));
    }
    if (pairs < 1 || folderPairs < 1 || runs < 1) fail("counts must be at least 1");
    bool ownData = false;
    if (data.empty()) {
        const char* tmp = std::getenv("TMPDIR");
        std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/kelvaro-deletes.XXXXXX";
        if (::mkdtemp(pattern.data()) == nullptr) fail("cannot make a temporary folder");
        data = pattern;
        ownData = true;
    }
    // The scan resolves its roots, so the tree is named the way it will.
    std::error_code ec;
    data = fs::canonical(data, ec).string();
    if (ec) fail("no folder " + data);
    for (const char* v : {"HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_DATA_HOME", "XDG_STATE_HOME"}) {
        const std::string path = data + "/home/" + v;
        makeDirs(path);
        ::setenv(v, path.c_str(), 1);
    }

    const Kind kinds[] = {filesKind(data, pairs), foldersKind(data, folderPairs)};
    for (const Kind& k : kinds) fs::remove_all(k.root);
    // Each round runs every delete once, in turn, so that slow drift of the
    // machine touches all of them alike.
    std::vector<double> times[2][2], cpu[2][2];
    Timing first[2];
    for (int run = 0; run < runs; ++run) {
        for (int k = 0; k < 2; ++k) {
            for (int mode = 0; mode < 2; ++mode) {
                const Timing t = once(data, kinds[k], mode == 1);
                if (run == 0 && mode == 0) first[k] = t;
                times[k][mode].push_back(t.remove);
                cpu[k][mode].push_back(t.removeCpu);
                std::fprintf(stderr, "deletes: run %d of %d, %s %s: %.2f s (CPU %.2f s)\n", run + 1, runs,
                             kinds[k].label, mode ? "to the Trash" : "permanently", t.remove, t.removeCpu);
            }
        }
    }
    const std::string fileSystem = fileSystemOf(data);
    if (ownData) fs::remove_all(data);

    std::printf(
        "Engine deletes: %s duplicate pairs (%s files) and %s identical folder pairs (%s files), %s, "
        "median of %d run%s, s\n",
        grouped(uint64_t(pairs)).c_str(), grouped(kinds[0].files.size()).c_str(),
        grouped(uint64_t(folderPairs)).c_str(), grouped(kinds[1].files.size()).c_str(), fileSystem.c_str(), runs,
        runs == 1 ? "" : "s");
    std::printf(
        "(not timed: the files written in %.1f s and scanned in %.1f s; the folders written in %.1f s and "
        "scanned with folder analysis in %.1f s)\n\n",
        first[0].write, first[0].scan, first[1].write, first[1].scan);
    std::printf("| delete | mode | median s | fastest s | each run s | median CPU s |\n|---|---|---:|---:|---|---:|\n");
    for (int k = 0; k < 2; ++k) {
        for (int mode = 0; mode < 2; ++mode) {
            std::string each;
            for (const double s : times[k][mode]) {
                char figure[32];
                std::snprintf(figure, sizeof figure, "%s%.2f", each.empty() ? "" : ", ", s);
                each += figure;
            }
            std::printf("| %s: %s %s | %s | %.2f | %.2f | %s | %.2f |\n", kinds[k].label,
                        grouped(uint64_t(kinds[k].items)).c_str(), kinds[k].folders ? "folders" : "files",
                        mode ? "Trash" : "permanent", median(times[k][mode]),
                        *std::min_element(times[k][mode].begin(), times[k][mode].end()), each.c_str(),
                        median(cpu[k][mode]));
        }
    }
    return 0;
}
