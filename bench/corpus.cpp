// Generates a deterministic home-folder-like benchmark corpus from a seed:
// log-normal file sizes, exact copies in the same and other folders, same-size
// near copies, large files that are equal or differ in one middle byte,
// copied folder subtrees, hard links, symbolic links, empty files and odd
// names. Prints a summary of what it made.
//
// `--profile small` makes a system shared-data folder instead: tens of
// thousands of files of a few KB in many folders, most of them sharing their
// size with another file, few true copies.
#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

struct Rng {
    uint64_t state;
    uint64_t next() {
        uint64_t z = (state += 0x9e3779b97f4a7c15ull);
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
        return z ^ (z >> 31);
    }
    double uniform() { return double(next() >> 11) * (1.0 / 9007199254740992.0); }
    uint64_t below(uint64_t n) { return n == 0 ? 0 : next() % n; }
    double normal() {
        const double u1 = std::max(uniform(), 1e-300);
        const double u2 = uniform();
        return std::sqrt(-2.0 * std::log(u1)) * std::cos(6.283185307179586 * u2);
    }
};

[[noreturn]] void die(const std::string& what) {
    std::fprintf(stderr, "corpus: %s: %s\n", what.c_str(), std::strerror(errno));
    std::exit(1);
}

void makeDirs(const std::string& path) {
    for (size_t i = 1; i <= path.size(); ++i) {
        if (i == path.size() || path[i] == '/') {
            const std::string prefix = path.substr(0, i);
            if (::mkdir(prefix.c_str(), 0755) != 0 && errno != EEXIST) die("mkdir " + prefix);
        }
    }
}

// Content is a pure function of (seed, size), so a copy is written again
// instead of read back.
void writeContent(const std::string& path, uint64_t seed, uint64_t size, int64_t flipAt = -1) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) die("create " + path);
    static std::vector<uint64_t> buffer(1 << 17);  // 1 MiB
    Rng rng{seed};
    uint64_t written = 0;
    while (written < size) {
        const uint64_t chunk = std::min<uint64_t>(size - written, buffer.size() * 8);
        for (size_t w = 0; w < (chunk + 7) / 8; ++w) buffer[w] = rng.next();
        auto* bytes = reinterpret_cast<uint8_t*>(buffer.data());
        if (flipAt >= 0 && uint64_t(flipAt) >= written && uint64_t(flipAt) < written + chunk) {
            bytes[flipAt - int64_t(written)] ^= 0x5a;
        }
        if (::write(fd, bytes, chunk) != ssize_t(chunk)) die("write " + path);
        written += chunk;
    }
    ::close(fd);
}

const char* const kAreas[] = {
    "Documents", "Pictures", "Music",   "Downloads", "Projects", ".cache", ".config", "Library/Application Support",
    "Desktop",   "Videos",   "Archive",
};
const char* const kWords[] = {
    "notes",  "2023",  "reports", "photos", "trip",   "src",   "lib",      "assets", "old", "backup",
    "drafts", "final", "misc",    "work",   "family", "scans", "invoices", "music",  "tmp", "data",
};
const char* const kOddNames[] = {
    "with space",
    "Résumé",
    "日本語",
    "emoji 🎉",
    "bad\xff"
    "byte",
    ".hidden",
    "trailing.",
    "semi;colon",
    "quote's",
    "dash-start",
    "UPPER",
    "tab\tname",
};
const char* const kExtensions[] = {
    ".txt", ".jpg", ".png", ".pdf", ".mp3", ".json", ".c", ".h", ".zip", ".log", ".md", "", ".heic", ".mov",
};

struct Unique {
    std::string path;
    uint64_t seed;
    uint64_t size;
};

struct Args {
    std::string out;
    uint64_t seed = 1;
    uint64_t files = 60000;
    uint64_t bytes = 3ull << 30;
    uint64_t largeFiles = 4;
    uint64_t single = 0;  // when set: write one file of this size at --out
    bool small = false;   // --profile small
};

Args parse(int argc, char** argv) {
    Args a;
    for (int i = 1; i < argc; ++i) {
        std::string_view k(argv[i]);
        auto value = [&]() -> const char* {
            if (i + 1 >= argc) {
                std::fprintf(stderr, "corpus: %s needs a value\n", argv[i]);
                std::exit(2);
            }
            return argv[++i];
        };
        if (k == "--out") a.out = value();
        else if (k == "--seed") a.seed = std::strtoull(value(), nullptr, 10);
        else if (k == "--files") a.files = std::strtoull(value(), nullptr, 10);
        else if (k == "--bytes") a.bytes = std::strtoull(value(), nullptr, 10);
        else if (k == "--large") a.largeFiles = std::strtoull(value(), nullptr, 10);
        else if (k == "--single") a.single = std::strtoull(value(), nullptr, 10);
        else if (k == "--profile" && std::string_view(value()) == "small") a.small = true;
        else {
            std::fprintf(stderr,
                         "usage: corpus --out DIR [--seed N] [--files N] [--bytes N] [--large N] [--single BYTES] "
                         "[--profile small]\n");
            std::exit(2);
        }
    }
    if (a.out.empty()) {
        std::fprintf(stderr, "corpus: --out is required\n");
        std::exit(2);
    }
    return a;
}

// The small-file profile: about 25 files a folder in a shallow tree of
// package-like folders; 85 % of the files take one of 5,120 sizes between 1
// and 6 KiB (so nearly every one shares its size), the rest a log-normal size
// around 16 KiB that is mostly unique; 2 % are exact copies of an earlier
// file, in another folder. `--bytes` and `--large` do not apply.
void makeSmallCorpus(const Args& args, Rng& rng) {
    const char* const kTop[] = {"doc",  "locale", "icons", "fonts",    "mime",
                                "help", "themes", "man",   "zoneinfo", "perl5"};
    std::vector<std::string> folders;
    for (const char* top : kTop) {
        folders.push_back(args.out + "/" + top);
        makeDirs(folders.back());
    }
    const uint64_t folderCount = std::max<uint64_t>(folders.size(), args.files / 25);
    while (folders.size() < folderCount) {
        const std::string& parent = folders[rng.below(folders.size())];
        if (std::count(parent.begin(), parent.end(), '/') - std::count(args.out.begin(), args.out.end(), '/') > 5)
            continue;
        folders.push_back(parent + "/" + kWords[rng.below(std::size(kWords))] + "-" + std::to_string(folders.size()));
        makeDirs(folders.back());
    }
    std::vector<Unique> uniques;
    uniques.reserve(args.files);
    uint64_t copies = 0;
    uint64_t totalBytes = 0;
    for (uint64_t i = 0; i < args.files; ++i) {
        const std::string path = folders[rng.below(folders.size())] + "/" + kWords[rng.below(std::size(kWords))] + "-" +
                                 std::to_string(i) + kExtensions[rng.below(std::size(kExtensions))];
        if (rng.below(100) < 2 && !uniques.empty()) {
            const Unique& src = uniques[rng.below(uniques.size())];
            writeContent(path, src.seed, src.size);
            totalBytes += src.size;
            ++copies;
            continue;
        }
        uint64_t size;
        if (rng.below(100) < 85) {
            size = 1024 + rng.below(5120);
        } else {
            size = std::clamp<uint64_t>(uint64_t(std::exp(std::log(16384.0) + 1.0 * rng.normal())), 1, 4ull << 20);
        }
        const uint64_t seed = rng.next();
        writeContent(path, seed, size);
        uniques.push_back({path, seed, size});
        totalBytes += size;
    }
    std::printf("corpus %s (small files): seed %llu, %zu folders, %zu unique, %llu copies, %.2f GB\n", args.out.c_str(),
                (unsigned long long)args.seed, folders.size(), uniques.size(), (unsigned long long)copies,
                double(totalBytes) / 1e9);
}

}  // namespace

int main(int argc, char** argv) {
    const Args args = parse(argc, argv);
    if (args.single != 0) {
        writeContent(args.out, args.seed, args.single);
        return 0;
    }
    Rng rng{args.seed};
    makeDirs(args.out);
    if (args.small) {
        makeSmallCorpus(args, rng);
        return 0;
    }

    // Folders: each new one under a random earlier one, so the tree has the
    // bushy top and long thin branches of a real home folder.
    std::vector<std::string> folders;
    for (const char* area : kAreas) {
        folders.push_back(args.out + "/" + area);
        makeDirs(folders.back());
    }
    const uint64_t folderCount = std::max<uint64_t>(folders.size(), args.files / 15);
    while (folders.size() < folderCount) {
        const std::string& parent = folders[rng.below(folders.size())];
        std::string name = (rng.below(40) == 0) ? kOddNames[rng.below(std::size(kOddNames))]
                                                : kWords[rng.below(std::size(kWords))];
        name += " " + std::to_string(folders.size());
        if (std::count(parent.begin(), parent.end(), '/') > 14) continue;
        folders.push_back(parent + "/" + name);
        makeDirs(folders.back());
    }

    // Large files: pairs that are equal, and pairs that differ in one middle
    // byte no sampled block is likely to cover.
    uint64_t largeBytes = 0;
    uint64_t counts[8] = {};  // unique, copy, near, empty, hardlink, symlink, large, subtree files
    for (uint64_t i = 0; i + 1 < args.largeFiles + 1 && i < args.largeFiles; i += 2) {
        const uint64_t size = (64ull << 20) + (rng.below(48) << 20) + rng.below(4096);
        const uint64_t seed = rng.next();
        const std::string a = folders[rng.below(folders.size())] + "/large-" + std::to_string(i) + ".bin";
        const std::string b = folders[rng.below(folders.size())] + "/large-" + std::to_string(i + 1) + ".bin";
        writeContent(a, seed, size);
        const bool differ = (i / 2) % 2 == 1;
        writeContent(b, seed, size, differ ? int64_t(size / 2 + 1234) : -1);
        largeBytes += 2 * size;
        counts[6] += 2;
    }

    const uint64_t smallBudget = args.bytes > largeBytes ? args.bytes - largeBytes : args.bytes / 4;
    const double sigma = 2.0;
    const double mean = double(smallBudget) / double(std::max<uint64_t>(1, args.files));
    const double mu = std::log(std::max(mean, 2.0)) - sigma * sigma / 2.0;
    const uint64_t maxSmall = 48ull << 20;

    std::vector<Unique> uniques;
    uniques.reserve(args.files);
    uint64_t totalBytes = largeBytes;
    for (uint64_t i = 0; i < args.files; ++i) {
        const uint64_t roll = rng.below(1000);
        const std::string& folder = folders[rng.below(folders.size())];
        std::string name = (rng.below(50) == 0) ? kOddNames[rng.below(std::size(kOddNames))]
                                                : kWords[rng.below(std::size(kWords))];
        name += "-" + std::to_string(i) + kExtensions[rng.below(std::size(kExtensions))];
        if (rng.below(100) < 3) name = "." + name;
        const std::string path = folder + "/" + name;

        if (roll < 10) {  // empty
            writeContent(path, 0, 0);
            ++counts[3];
        } else if (roll < 160 && !uniques.empty()) {  // exact copy, often beside its original
            const Unique& src = uniques[rng.below(uniques.size())];
            const std::string target = rng.below(10) < 3 ? src.path.substr(0, src.path.rfind('/')) + "/copy of " + name
                                                         : path;
            writeContent(target, src.seed, src.size);
            totalBytes += src.size;
            ++counts[1];
        } else if (roll < 170 && !uniques.empty()) {  // same size, last byte differs
            const Unique& src = uniques[rng.below(uniques.size())];
            writeContent(path, src.seed, src.size, int64_t(src.size) - 1);
            totalBytes += src.size;
            ++counts[2];
        } else if (roll < 175 && !uniques.empty()) {  // hard link
            const Unique& src = uniques[rng.below(uniques.size())];
            if (::link(src.path.c_str(), path.c_str()) != 0) die("link " + path);
            ++counts[4];
        } else if (roll < 180 && !uniques.empty()) {  // symlink to a file or a folder
            const std::string target = rng.below(2) ? uniques[rng.below(uniques.size())].path
                                                    : folders[rng.below(folders.size())];
            if (::symlink(target.c_str(), path.c_str()) != 0) die("symlink " + path);
            ++counts[5];
        } else {
            uint64_t size = uint64_t(std::exp(mu + sigma * rng.normal()));
            size = std::clamp<uint64_t>(size, 1, maxSmall);
            const uint64_t seed = rng.next();
            writeContent(path, seed, size);
            uniques.push_back({path, seed, size});
            totalBytes += size;
            ++counts[0];
        }
    }

    // Copied folder subtrees: a few folders copied whole, under a new name.
    uint64_t subtreeCopies = 0;
    for (int k = 0; k < 3 && !uniques.empty(); ++k) {
        const std::string& src = folders[rng.below(folders.size())];
        const std::string dst = folders[rng.below(folders.size())] + "/copied tree " + std::to_string(k);
        if (dst.rfind(src + "/", 0) == 0) continue;
        makeDirs(dst);
        for (const Unique& u : uniques) {
            if (u.path.rfind(src + "/", 0) != 0) continue;
            const std::string rel = u.path.substr(src.size() + 1);
            const std::string target = dst + "/" + rel;
            makeDirs(target.substr(0, target.rfind('/')));
            writeContent(target, u.seed, u.size);
            totalBytes += u.size;
            ++counts[7];
            if (++subtreeCopies > args.files / 20) break;
        }
    }

    std::printf(
        "corpus %s: seed %llu, %zu folders, %llu unique, %llu copies, %llu near copies, "
        "%llu empty, %llu hard links, %llu symlinks, %llu large, %llu in copied trees, %.2f GB\n",
        args.out.c_str(), (unsigned long long)args.seed, folders.size(), (unsigned long long)counts[0],
        (unsigned long long)counts[1], (unsigned long long)counts[2], (unsigned long long)counts[3],
        (unsigned long long)counts[4], (unsigned long long)counts[5], (unsigned long long)counts[6],
        (unsigned long long)counts[7], double(totalBytes) / 1e9);
    return 0;
}
