// Writes every observable output of one engine build into a folder, so that
// two builds can be compared byte for byte (engine/tests/identity/check).
//
//   kelvaro_identity_dump --lib LIBRARY --out FOLDER --work FOLDER [--corpus FOLDER]
//
// The engine is loaded with dlopen, so the same program runs against any
// build of the library. It builds a fixed fixture tree (fixed names, bytes
// and times) under --work, then for the fixture and the optional corpus:
// duplicate scans with and without folder analysis, the disk-space scan, the
// results files with the header's times (and the volume's free space) zeroed,
// every query kind over several queries each, the exports, the duplicate and
// compare reports, protection, history, and deletes of every kind on fresh
// copies of the fixture with the tree listed afterwards. Answers that carry
// times or free space have those values replaced by "#".
#include "kelvaro/engine.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dlfcn.h>
#include <dirent.h>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Prints the message with the program's prefix and exits with status 2. std::exit does not unwind
// the stack, so any Answers object still alive never reaches its destructor and its file is not
// written.
[[noreturn]] void die(const std::string& message) {
    std::fprintf(stderr, "identity_dump: %s\n", message.c_str());
    std::exit(2);
}

// Every export the dump calls, listed once for the members and their lookup.
// clang-format off
#define KV_ENGINE_FUNCTIONS(X) \
    X(options_new) \
    X(options_free) \
    X(set_mode) \
    X(set_min_size) \
    X(set_max_size) \
    X(set_include_hidden) \
    X(set_follow_symlinks) \
    X(set_threads) \
    X(set_use_sha256) \
    X(set_analyze_dirs) \
    X(set_ignore_build_output) \
    X(set_skip_credentials) \
    X(set_stay_on_volume) \
    X(set_skip_photo_libraries) \
    X(add_root) \
    X(add_exclude_name) \
    X(add_exclude_path) \
    X(run_scan) \
    X(run_report) \
    X(default_protected_names) \
    X(engine_version) \
    X(hash_file) \
    X(open_results) \
    X(close_results) \
    X(last_error) \
    X(scan_overview) \
    X(group_rows) \
    X(plan_preview) \
    X(plan_totals) \
    X(facet_query) \
    X(set_query) \
    X(identical_set_detail) \
    X(overlap_query) \
    X(set_protected) \
    X(set_home) \
    X(protection_report) \
    X(delete_selection) \
    X(removed_status) \
    X(delete_folders) \
    X(export_results) \
    X(space_overview) \
    X(space_children) \
    X(space_largest) \
    X(space_skipped) \
    X(space_trash_items) \
    X(space_suggestions) \
    X(space_history) \
    X(progress)
// clang-format on

// The engine's exports, resolved from the loaded library.
struct Engine {
// Each listed export becomes a member whose type comes from the engine header's declaration. A
// call in this file that disagrees with the header fails to compile. Each member starts null until
// the constructor resolves it.
#define KV_FN(name) decltype(&::name) name = nullptr;
    KV_ENGINE_FUNCTIONS(KV_FN)
#undef KV_FN

    explicit Engine(const std::string& path) {
        // RTLD_NOW resolves every symbol at load, so unresolved dependencies fail here rather than
        // at a later call. RTLD_LOCAL keeps the library's symbols out of the global namespace. The
        // handle stays open, so the resolved pointers stay valid for the rest of the run.
        void* lib = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (!lib) die(std::string("cannot load ") + path + ": " + dlerror());
// Each export is looked up by the spelling of its own name. A build lacking any one of them stops
// the dump before anything is written.
#define KV_FN(name)                                             \
    name = reinterpret_cast<decltype(name)>(dlsym(lib, #name)); \
    if (!name) die("missing " #name);
        KV_ENGINE_FUNCTIONS(KV_FN)
#undef KV_FN
    }
};

// Set by main once the library is loaded; every helper below calls the engine through it, so none
// of them may run before that.
const Engine* kv = nullptr;

// ---- Files -------------------------------------------------------------

std::string readFile(const std::string& path) {
    // Binary mode keeps the bytes unchanged. A file that cannot be opened yields the literal text
    // "<missing>", which then lands in the answers instead of stopping the run.
    std::ifstream in(path, std::ios::binary);
    if (!in) return "<missing>";
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

// Truncates any earlier content, so rerunning into the same folder replaces files rather than
// appending. Failing to open is fatal.
void writeFile(const std::string& path, std::string_view bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out) die("cannot write " + path);
    out.write(bytes.data(), std::streamsize(bytes.size()));
}

// Writes in host byte order, and only when all eight bytes lie inside the string, so a short file
// is left as it is rather than overrun.
void putU64(std::string& bytes, size_t at, uint64_t value) {
    if (at + 8 <= bytes.size()) std::memcpy(bytes.data() + at, &value, 8);
}

// Answers 0 when the eight bytes would run past the end, which makes the section check below fail
// for truncated files.
uint64_t getU64(const std::string& bytes, size_t at) {
    uint64_t value = 0;
    if (at + 8 <= bytes.size()) std::memcpy(&value, bytes.data() + at, 8);
    return value;
}

// A results file with what differs from run to run zeroed: the header's
// generated_at, scan_time_ns, scan id and scan start, and the disk-space
// section's free and available volume bytes.
std::string stableResults(const std::string& path) {
    // Anything shorter than 256 bytes or not starting with the "KVSTORE1" tag is returned
    // untouched. Other files and failed reads therefore pass through unchanged.
    std::string bytes = readFile(path);
    if (bytes.size() < 256 || bytes.compare(0, 8, "KVSTORE1") != 0) return bytes;
    // These four writes zero the header fields named above, each only where it lies inside the
    // file. The 16-byte one needs at least 296 bytes and the last one at least 320.
    putU64(bytes, 32, 0);
    putU64(bytes, 80, 0);
    if (bytes.size() >= 296) bytes.replace(280, 16, 16, '\0');
    if (bytes.size() >= 320) putU64(bytes, 312, 0);
    // The two 8-byte values at 240 and 248 are read as the offset and length of the disk-space
    // section. For example, a section at 4096 of 200 bytes needs a file of at least 4296 bytes,
    // and then the values at 4264 and 4272 are zeroed.
    const uint64_t space = getU64(bytes, 128 + 7 * 16);
    const uint64_t spaceBytes = getU64(bytes, 128 + 7 * 16 + 8);
    // The length must be at least 184 so that the last 8-byte write, at 176, stays inside the
    // section. Zero or out-of-range values leave the section alone.
    if (spaceBytes >= 184 && space + spaceBytes <= bytes.size()) {
        putU64(bytes, space + 168, 0);
        putU64(bytes, space + 176, 0);
    }
    return bytes;
}

// ---- Answers -------------------------------------------------------------

// Keys whose values change from run to run on their own.
const char* const kVaryingKeys[] = {
    "generated_at", "scan_time",  "scan_time_ns", "scan_seconds",     "duration",    "duration_ns",
    "elapsed",      "elapsed_ns", "volume_free",  "volume_available", "free",        "available",
    "date",         "time",       "timestamp",    "scanned_at",       "recorded_at", "started_at",
    "finished_at",  "current",    "used",         "scan_duration_ms", "results_id"};

// Replaces every time stamp written as text ("2026-01-31T12:00:00Z").
std::string maskStamps(std::string text) {
    // True when count characters starting at `at` are all ASCII digits. Running past the end
    // counts as a non-digit.
    auto digits = [&](size_t at, size_t count) {
        for (size_t i = 0; i < count; ++i)
            if (at + i >= text.size() || text[at + i] < '0' || text[at + i] > '9') return false;
        return true;
    };
    // Tries every start position for the fixed 20-character form "YYYY-MM-DDTHH:MM:SSZ".
    // Punctuation is tested before digits, so most positions fail quickly. The mask has the same
    // length, so positions stay valid. Fractional seconds or numeric offsets do not match and are
    // left unmasked.
    for (size_t at = 0; at + 20 <= text.size(); ++at) {
        if (text[at + 4] == '-' && text[at + 7] == '-' && text[at + 10] == 'T' && text[at + 13] == ':' &&
            text[at + 16] == ':' && text[at + 19] == 'Z' && digits(at, 4) && digits(at + 5, 2) && digits(at + 8, 2) &&
            digits(at + 11, 2) && digits(at + 14, 2) && digits(at + 17, 2))
            text.replace(at, 20, "####-##-##T##:##:##Z");
    }
    return text;
}

// Replaces the value (number, string or literal) after each varying key.
std::string maskVarying(std::string text) {
    // The needle includes the leading quote and the colon, so "time" matches only a key spelled
    // exactly "time", never the tail of "scan_time". A space between the key and its colon is not
    // matched.
    for (const char* key : kVaryingKeys) {
        const std::string needle = std::string("\"") + key + "\":";
        size_t at = 0;
        while ((at = text.find(needle, at)) != std::string::npos) {
            // Skips spaces after the colon, so `"duration": 5` is masked like `"duration":5`.
            size_t start = at + needle.size();
            while (start < text.size() && text[start] == ' ') ++start;
            size_t end = start;
            // For a string value, scans to the closing quote, stepping two characters past each
            // backslash so an escaped quote does not end the string. `end` then includes the
            // closing quote.
            if (end < text.size() && text[end] == '"') {
                ++end;
                while (end < text.size() && text[end] != '"') end += text[end] == '\\' ? 2 : 1;
                ++end;
            } else {
                // Any other value runs up to the next comma, closing brace or bracket, or newline.
                // For example, `"elapsed_ns":12345,` becomes `"elapsed_ns":"#",`.
                while (end < text.size() && text[end] != ',' && text[end] != '}' && text[end] != ']' &&
                       text[end] != '\n')
                    ++end;
            }
            // Objects and arrays are left in place. Their own varying keys are still reached,
            // because the search continues from the value's start.
            if (end > start && end <= text.size() && text[start] != '{' && text[start] != '[')
                text.replace(start, end - start, "\"#\"");
            // Resuming at the value's start, rather than after the replacement, also lets keys
            // nested inside a skipped object or array be found.
            at = start;
        }
    }
    // Stamps are masked after the keys, so stamps under keys not in the list are caught as well.
    return maskStamps(std::move(text));
}

// One answers file: a line per call with its name, its input and its answer
// (or NULL with the handle's last error).
class Answers {
public:
    // Collects the whole file in memory and writes it once, when the object goes out of scope.
    // Each Answers therefore owns exactly one file, which appears only after its scope ends
    // normally.
    explicit Answers(std::string path) : m_path(std::move(path)) {}
    ~Answers() { writeFile(m_path, m_text); }

    // Records the call name and its input on one line, then the masked answer. A null answer is
    // followed by the handle's last error, or "(no error)" when there is no handle to ask.
    void text(const std::string& call, const std::string& input, const char* answer, kv_results* handle) {
        m_text += call + " " + input + "\n";
        if (answer) {
            m_text += "  = " + maskVarying(answer) + "\n";
        } else {
            const char* error = handle ? kv->last_error(handle) : nullptr;
            m_text += "  NULL " + std::string(error ? error : "(no error)") + "\n";
        }
    }
    // The error text is appended only for a non-zero status, so a successful call never carries a
    // message left behind by an earlier failure.
    void status(const std::string& call, const std::string& input, long long status, kv_results* handle) {
        const char* error = handle ? kv->last_error(handle) : nullptr;
        m_text += call + " " + input + "\n  -> " + std::to_string(status) + " " + (status != 0 && error ? error : "") +
                  "\n";
    }
    void line(const std::string& text) { m_text += text + "\n"; }

private:
    std::string m_path;
    std::string m_text;
};

std::string quoted(const std::string& path) {
    std::string out = "\"";
    for (unsigned char c : path) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += char(c);
        } else if (c < 0x20) {
            char buffer[8];
            std::snprintf(buffer, sizeof buffer, "\\u%04x", c);
            out += buffer;
        } else {
            out += char(c);
        }
    }
    return out + "\"";
}

// ---- The fixture -----------------------------------------------------------

constexpr time_t kFixtureTime = 1700000000;

// Deterministic bytes from a seed. The same size and seed always give the same bytes, which is how
// the fixture makes duplicates. The same seed with a larger size repeats the smaller one's bytes
// as a prefix.
std::string pattern(size_t size, unsigned seed) {
    std::string bytes(size, '\0');
    // uint32_t arithmetic wraps modulo 2^32, which is defined for unsigned types. Each byte is
    // taken from bits 16 to 23 of the state.
    uint32_t state = seed * 2654435761u + 1;
    for (size_t i = 0; i < size; ++i) {
        state = state * 1103515245u + 12345u;
        bytes[i] = char(state >> 16);
    }
    return bytes;
}

// Creates missing parent folders, so the fixture list needs no separate folder steps.
void put(const fs::path& path, std::string_view bytes) {
    fs::create_directories(path.parent_path());
    writeFile(path.string(), bytes);
}

// Gives every entry under the root, and the root itself, the fixed fixture time.
void setTimes(const fs::path& root) {
    std::vector<fs::path> entries;
    // By default the iterator does not enter directory symlinks, so names/link-to-docs is stamped
    // but the docs folder is not reached twice.
    for (auto it = fs::recursive_directory_iterator(root); it != fs::recursive_directory_iterator(); ++it)
        entries.push_back(it->path());
    entries.push_back(root);
    // Longest paths first puts every entry before any of its ancestors, so each folder is stamped
    // after everything beneath it.
    std::sort(entries.begin(), entries.end(),
              [](const fs::path& a, const fs::path& b) { return a.string().size() > b.string().size(); });
    for (const fs::path& entry : entries) {
        // Access and modification times both get kFixtureTime with zero nanoseconds.
        // AT_SYMLINK_NOFOLLOW stamps a link itself rather than its target.
        const timespec times[2] = {{kFixtureTime, 0}, {kFixtureTime, 0}};
        utimensat(AT_FDCWD, entry.c_str(), times, AT_SYMLINK_NOFOLLOW);
    }
}

// A tree with duplicates in and across folders, identical and overlapping
// folders, hidden and credential files, build output and caches, unfinished
// downloads, empty files, a hard link, symlinks and a name that is not UTF-8.
void buildFixture(const fs::path& root) {
    // Clears leftovers from an earlier run, which would otherwise add files to every scan.
    fs::remove_all(root);
    const std::string text = "hello world\n";
    // The same twelve bytes go to a.txt, copy.txt, .hidden/secret.txt and two files under names,
    // giving one group across folders whose hidden member depends on the hidden setting.
    put(root / "docs/a.txt", text);
    put(root / "docs/copy.txt", text);
    put(root / "docs/notes.md", "notes of my own\n");
    put(root / "docs/report.pdf", pattern(4000, 1));
    put(root / "docs/report copy.pdf", pattern(4000, 1));
    // img1 appears in photos, backup and backup/old (three copies); img2 has no twin. clip.mp4 has
    // two copies.
    put(root / "photos/img1.jpg", pattern(10000, 2));
    put(root / "photos/img2.jpg", pattern(10000, 3));
    put(root / "photos/clip.mp4", pattern(70000, 4));
    put(root / "backup/img1.jpg", pattern(10000, 2));
    put(root / "backup/old/img1.jpg", pattern(10000, 2));
    put(root / "backup/old/clip.mp4", pattern(70000, 4));
    // Four folders with the same three files, one of them nested deeper, make a set of identical
    // folders.
    for (const char* side : {"left", "left2", "right", "nested/deep/left3"}) {
        put(root / side / "one.txt", pattern(300, 5));
        put(root / side / "two.dat", pattern(900, 6));
        put(root / side / "sub/three.bin", pattern(2000, 7));
    }
    // The extra file makes right overlap left without being identical to it.
    put(root / "right/extra.txt", pattern(500, 8));
    // half shares one file with the identical folders and adds a 301-byte file of its own.
    put(root / "half/one.txt", pattern(300, 5));
    put(root / "half/mine.txt", pattern(301, 9));
    put(root / ".hidden/secret.txt", text);
    // The same key bytes sit in two .ssh folders, for the credentials setting.
    put(root / ".ssh/id_rsa", pattern(1600, 10));
    put(root / "keys/.ssh/id_rsa", pattern(1600, 10));
    // node_modules in two projects plus target and build contents give build-output and cache
    // folders for the buildOutput setting.
    put(root / "proj/node_modules/pkg/index.js", pattern(1200, 11));
    put(root / "proj2/node_modules/pkg/index.js", pattern(1200, 11));
    put(root / "proj/target/CACHEDIR.TAG", "Signature: 8a477f597d28d172789f06886806bc55\n");
    put(root / "proj/target/debug/app", pattern(50000, 12));
    put(root / "proj/build/out.o", pattern(3000, 13));
    put(root / "proj/src/main.cpp", "int main() {}\n");
    put(root / "proj/src/main copy.cpp", "int main() {}\n");
    // The two unfinished downloads are byte-identical, and so are disk.iso and installer.dmg at
    // 120000 bytes each.
    put(root / "downloads/movie.part", pattern(20000, 14));
    put(root / "downloads/file.crdownload", pattern(20000, 14));
    put(root / "downloads/archive.zip", pattern(30000, 15));
    put(root / "downloads/disk.iso", pattern(120000, 16));
    put(root / "downloads/installer.dmg", pattern(120000, 16));
    put(root / "games/steamapps/common/game.bin", pattern(1500, 20));
    put(root / "games/saved/game.bin", pattern(1500, 20));
    // One 800-byte content inside a .photoslibrary folder, beside it, and as a .tvlibrary file,
    // for the photo-library setting.
    put(root / "Pictures/Old.photoslibrary/db.bin", pattern(800, 21));
    put(root / "Pictures/db copy.bin", pattern(800, 21));
    put(root / "Pictures/show.tvlibrary", pattern(800, 21));
    put(root / "near/a.bin", pattern(5000, 17));
    // b.bin has the same size as a.bin and differs only in the lowest bit of its last byte, so the
    // two must not be grouped.
    std::string near = pattern(5000, 17);
    near.back() = char(near.back() ^ 1);
    put(root / "near/b.bin", near);
    // Two empty files; minSize 1 in most runs and 0 in one compare decide whether they count.
    put(root / "empty/e1", "");
    put(root / "empty/e2", "");
    put(root / "names/space name.txt", text);
    // A UTF-8 name, a name with bytes that are not valid UTF-8, and a name with a quote and a
    // backslash, to test name handling and escaping in every answer.
    put(root / "names/\xc3\xbcn\xc3\xaf.txt", text);
    put(root / "names/bad\xff\xfe.bin", pattern(777, 18));
    put(root / "names/bad copy.bin", pattern(777, 18));
    put(root / "names/quote\"back\\slash.txt", pattern(777, 18));
    // 3 << 20 is 3145728 bytes. x1 and x2 match, and x3 differs only in its final byte.
    put(root / "big/x1.bin", pattern(3 << 20, 19));
    put(root / "big/x2.bin", pattern(3 << 20, 19));
    std::string last = pattern(3 << 20, 19);
    last.back() = char(last.back() ^ 1);
    put(root / "big/x3.bin", last);
    // Needed because put only creates the parents of files, and an empty folder has none.
    fs::create_directories(root / "empty/folder");
    // notes-link.md shares its inode with notes.md, so the two are one file under two names.
    fs::create_hard_link(root / "docs/notes.md", root / "docs/notes-link.md");
    // Relative link targets keep the links valid in every copy of the fixture wherever it is
    // built.
    fs::create_symlink("../docs", root / "names/link-to-docs");
    fs::create_symlink("a.txt", root / "docs/link.txt");
    // Stamped last, because every creation above changes the times of the folder it lands in.
    setTimes(root);
}

// ---- Listing ---------------------------------------------------------------

void listTree(Answers& out, const fs::path& root) {
    // One line per entry, holding its kind, its path relative to the root and, for files, its
    // size. The lines are sorted because iteration order depends on the filesystem.
    std::vector<std::string> lines;
    for (auto it = fs::recursive_directory_iterator(root); it != fs::recursive_directory_iterator(); ++it) {
        struct stat st {};
        // lstat reports a link as a link rather than its target. An entry that vanished after
        // being listed is skipped.
        if (lstat(it->path().c_str(), &st) != 0) continue;
        const char kind = S_ISDIR(st.st_mode) ? 'd' : S_ISLNK(st.st_mode) ? 'l' : 'f';
        lines.push_back(std::string(1, kind) + " " + it->path().lexically_relative(root).string() + " " +
                        (kind == 'f' ? std::to_string(st.st_size) : ""));
    }
    std::sort(lines.begin(), lines.end());
    for (const std::string& line : lines) out.line("  " + line);
}

// ---- Runs ------------------------------------------------------------------

struct ScanSettings {
    // As used in this file, 0 runs a duplicate scan, 1 compares two folders and 2 runs the
    // disk-space scan.
    uint32_t mode = 0;
    bool analyze = false;
    bool sha256 = false;
    bool hidden = true;
    bool buildOutput = false;
    bool credentials = false;
    uint64_t minSize = 1;
    uint32_t threads = 0;
    bool photoLibraries = true;
    bool followLinks = false;
    bool oneVolume = true;
    uint64_t maxSize = 0;
    std::vector<std::string> excludeNames;
    std::vector<std::string> excludePaths;  // below the first root
};

// Calls every setter, even for default values, so each run fixes the whole configuration
// explicitly. Exclusions are added before roots. The caller owns the result and must pass it to
// options_free.
kv_options* newOptions(const ScanSettings& s, const std::vector<std::string>& roots) {
    kv_options* o = kv->options_new();
    kv->set_mode(o, s.mode);
    kv->set_analyze_dirs(o, s.analyze);
    kv->set_use_sha256(o, s.sha256);
    kv->set_include_hidden(o, s.hidden);
    kv->set_ignore_build_output(o, s.buildOutput);
    kv->set_skip_credentials(o, s.credentials);
    kv->set_min_size(o, s.minSize);
    kv->set_threads(o, s.threads);
    kv->set_skip_photo_libraries(o, s.photoLibraries);
    kv->set_follow_symlinks(o, s.followLinks);
    kv->set_stay_on_volume(o, s.oneVolume);
    kv->set_max_size(o, s.maxSize);
    for (const std::string& name : s.excludeNames) kv->add_exclude_name(o, name.c_str());
    // Exclude paths are joined to the first root; roots.at(0) throws std::out_of_range if a run
    // has exclude paths but no roots.
    for (const std::string& path : s.excludePaths) kv->add_exclude_path(o, (roots.at(0) + "/" + path).c_str());
    for (const std::string& root : roots) kv->add_root(o, root.c_str());
    return o;
}

// Builds a JSON array of quoted roots. Example: {"/w/a"} gives ["/w/a"]. The same text is recorded
// as the run's input and passed to open_results.
std::string rootsJson(const std::vector<std::string>& roots) {
    std::string json = "[";
    for (size_t i = 0; i < roots.size(); ++i) json.append(i ? "," : "").append(quoted(roots[i]));
    return json + "]";
}

// Scans and stores the stable results file; answers the handle (or null).
kv_results* scan(Answers& out, const std::string& outFolder, const std::string& name, const ScanSettings& s,
                 const std::vector<std::string>& roots, const std::string& resultsPath) {
    // The progress snapshot is taken after run_scan returns, so it records the final counters of
    // the finished run.
    kv_options* o = newOptions(s, roots);
    const int32_t status = kv->run_scan(o, resultsPath.c_str());
    kv_progress_snapshot snapshot{};
    kv->progress(o, &snapshot);
    // No handle exists yet, so a failed scan is recorded by its status alone.
    out.status("run_scan " + name, rootsJson(roots), status, nullptr);
    out.line("  progress phase " + std::to_string(snapshot.phase) + " files " + std::to_string(snapshot.files_found) +
             " done " + std::to_string(snapshot.done) + "/" + std::to_string(snapshot.total) + " bytes " +
             std::to_string(snapshot.bytes_done) + "/" + std::to_string(snapshot.bytes_total));
    kv->options_free(o);
    if (status != 0) return nullptr;
    // Every variant writes the same working results path. The stable copy in the output folder,
    // named after the variant, is what gets compared between builds.
    writeFile(outFolder + "/" + name + ".kvs", stableResults(resultsPath));
    // Opened with the roots JSON here; source later reopens the same file with null roots to see
    // what the file alone reads back.
    kv_results* r = kv->open_results(resultsPath.c_str(), rootsJson(roots).c_str());
    if (!r) out.line("  open_results NULL");
    return r;
}

using Query = const char* (*)(kv_results*, const char*);

// Records one call per input, passing the handle so a null answer shows its error.
void ask(Answers& out, kv_results* r, const char* name, Query query, const std::vector<std::string>& inputs) {
    for (const std::string& input : inputs) out.text(name, input, query(r, input.c_str()), r);
}

// Every page of a paged query, until an answer comes back empty.
void allPages(Answers& out, kv_results* r, const char* name, Query query, const std::string& extra) {
    // Steps offsets by 1000 with a limit of 1000, at most 1000 pages. It stops at a null answer or
    // one containing the exact text "rows":[]. Example: extra `"sort":"size"` gives
    // {"sort":"size","offset":0,"limit":1000}.
    for (uint64_t offset = 0; offset < 1000000; offset += 1000) {
        const std::string input = "{" + extra + (extra.empty() ? "" : ",") + "\"offset\":" + std::to_string(offset) +
                                  ",\"limit\":1000}";
        const char* answer = query(r, input.c_str());
        out.text(name, input, answer, r);
        if (!answer || std::string_view(answer).find("\"rows\":[]") != std::string_view::npos) break;
    }
}

void duplicateQueries(Answers& out, kv_results* r, const std::string& root, const std::string& outFolder,
                      const std::string& name) {
    // The backup folder as a quoted JSON string, reused in filters, keep preferences and
    // protection.
    const std::string under = quoted(root + "/backup");
    out.text("scan_overview", "", kv->scan_overview(r), r);
    allPages(out, r, "group_rows", kv->group_rows, "");
    allPages(out, r, "group_rows", kv->group_rows, "\"sort\":\"size\"");
    allPages(out, r, "group_rows", kv->group_rows, "\"sort\":\"count\"");
    // Includes malformed JSON, a non-object, an unknown sort, a number given as a string and an
    // offset of 2^64-1, so each build's handling of bad input is recorded too.
    ask(out, r, "group_rows", kv->group_rows,
        {"{}", "{", "[]", R"({"sort":"nonsense"})", R"({"filters":{"ext":".txt"}})", R"({"filters":{"text":" jpg "}})",
         R"({"filters":{"min_bytes":"300"}})", R"({"filters":{"under":)" + under + "}}",
         R"({"keep":{"prefer_under":[)" + under + "]}}", R"({"keep":{"rule":"newest"}})",
         R"({"keep":{"rule":"oldest"}})", R"({"keep":{"rule":"shortest_path"}})",
         R"({"sort":"size","offset":1,"limit":1,"bulk":{"ext":".TXT"}})",
         R"({"offset":"18446744073709551615","limit":1000})"});
    ask(out, r, "plan_preview", kv->plan_preview,
        {"{}", R"({"filters":{}})", R"({"filters":{},"limit":1000})",
         R"({"filters":{},"excluded":[)" + quoted(root + "/backup/img1.jpg") + "],\"limit\":500}",
         R"({"filters":{},"under":)" + under + ",\"limit\":500}", R"({"filters":{"text":"copy"}})"});
    ask(out, r, "plan_totals", kv->plan_totals,
        {"{}", R"({"min_bytes":"300"})", R"({"under":)" + under + "}", R"({"ext":".jpg"})", "{"});
    ask(out, r, "facet_query", kv->facet_query,
        {"{}", R"({"by":"type"})", R"({"by":"name","limit":500})", R"({"by":"type","limit":1})", R"({"limit":0})",
         R"({"kind":"sets"})", R"({"kind":"sets","by":"name"})", R"({"kind":"overlaps"})",
         R"({"kind":2,"filters":{"redundant_only":true}})", R"({"kind":"sets","by":1})"});
    allPages(out, r, "set_query", kv->set_query, "");
    ask(out, r, "set_query", kv->set_query,
        {"{}", R"({"sort":"size","limit":1000})", R"({"sort":"count","limit":1000})",
         R"({"filters":{"redundant_only":true}})", R"({"sort":"count","filters":{"under":)" + under + "}}"});
    // Asks set indices from 0 upward until the first null answer, at most 300 of them.
    for (uint64_t i = 0; i < 300; ++i) {
        const char* answer = kv->identical_set_detail(r, i);
        out.text("identical_set_detail", std::to_string(i), answer, r);
        if (!answer) break;
    }
    allPages(out, r, "overlap_query", kv->overlap_query, "");
    ask(out, r, "overlap_query", kv->overlap_query,
        {"{}", R"({"limit":"1000"})", R"({"sort":"bytes"})", R"({"limit":0})", R"({"offset":7})"});
    out.text("protection_report", "", kv->protection_report(r), r);
    out.text("removed_status", "", kv->removed_status(r), r);
    // The status is recorded for each format. An export file, when one was written, is masked in
    // place so its times do not differ between builds.
    for (const char* format : {"json", "csv", "html", "xml"}) {
        const std::string path = outFolder + "/" + name + ".export." + format;
        out.status("export_results", format, kv->export_results(r, format, path.c_str()), r);
        if (fs::exists(path)) writeFile(path, maskVarying(readFile(path)));
    }
    // Protects the backup folder, then tries a relative path, then sets the home. The report and
    // three queries are asked again so the effect of protection is recorded, and an empty list is
    // set last.
    out.status("set_protected", "[backup]", kv->set_protected(r, ("[" + under + "]").c_str()), r);
    out.status("set_protected", "[relative]", kv->set_protected(r, R"(["relative"])"), r);
    out.status("set_home", "root", kv->set_home(r, root.c_str()), r);
    out.text("protection_report", "", kv->protection_report(r), r);
    ask(out, r, "group_rows", kv->group_rows, {R"({"limit":1000})"});
    ask(out, r, "plan_preview", kv->plan_preview, {R"({"filters":{},"limit":1000})"});
    ask(out, r, "plan_totals", kv->plan_totals, {"{}"});
    out.status("set_protected", "[]", kv->set_protected(r, "[]"), r);
}

void spaceQueries(Answers& out, kv_results* r, const std::string& root, const std::string& work) {
    out.text("space_overview", "", kv->space_overview(r), r);
    ask(out, r, "space_children", kv->space_children,
        {"{}", "[]", "{", R"({"by":"type"})", R"({"by":"size"})", R"({"by":"type","per_group":1})",
         R"({"depth":3,"nested_limit":2,"limit":3})", R"({"offset":2,"limit":2})",
         R"({"path":)" + quoted(root + "/proj") + "}", R"({"path":)" + quoted(root + "/proj/") + "}",
         R"({"path":"/elsewhere"})", R"({"by":2,"group":"1m_10m","node":"0"})"});
    // Asks node ids 0 to 79 whatever the tree holds, so answers for ids past the end are recorded
    // too.
    for (int node = 0; node < 80; ++node)
        ask(out, r, "space_children", kv->space_children, {R"({"node":)" + std::to_string(node) + ",\"limit\":500}"});
    ask(out, r, "space_largest", kv->space_largest,
        {"{}", "{", R"({"kind":"folders"})", R"({"limit":3})", R"({"type":"code"})", R"({"type":"code","node":5})",
         R"({"node":99})", R"({"kind":"folders","limit":1000})", R"({"limit":1000})"});
    ask(out, r, "space_skipped", kv->space_skipped, {"{}", R"({"offset":1,"limit":2})", "{"});
    ask(out, r, "space_suggestions", kv->space_suggestions, {"{}", R"({"node":1})", "{"});
    // The history folder is emptied first, so the first call starts from nothing and the second
    // shows what the first left behind.
    const std::string history = work + "/history";
    fs::remove_all(history);
    fs::create_directories(history);
    out.text("space_history", "", kv->space_history(r, history.c_str()), r);
    out.text("space_history", "again", kv->space_history(r, history.c_str()), r);
    out.text("space_history", "relative", kv->space_history(r, "relative/path"), r);
    // Duplicate-scan queries on a disk-space handle, recording how each build answers the wrong
    // kind of results.
    out.text("scan_overview", "", kv->scan_overview(r), r);
    out.text("group_rows", "{}", kv->group_rows(r, "{}"), r);
}

// The reports of a source: duplicates report and the compare of two folders.
// The duplicate and compare reports with the default settings, then with
// every rule of `rules` turned.
void reports(Answers& out, const std::vector<std::string>& roots, const std::string& a, const std::string& b,
             const ScanSettings& rules) {
    // run_report answers text directly, without a results handle, so a null answer has no error to
    // show. Run once without and once with folder analysis.
    for (bool analyze : {false, true}) {
        ScanSettings s;
        s.analyze = analyze;
        kv_options* o = newOptions(s, roots);
        out.text(std::string("run_report duplicates") + (analyze ? " folders" : ""), rootsJson(roots),
                 kv->run_report(o), nullptr);
        kv->options_free(o);
    }
    // Compares the two folders with minSize 0 and 1. The run_scan into a path under /nonexistent
    // records the status for a results file that cannot be written.
    for (uint64_t minSize : {uint64_t(0), uint64_t(1)}) {
        ScanSettings s;
        s.mode = 1;
        s.minSize = minSize;
        kv_options* o = newOptions(s, {a, b});
        out.text("run_report compare min " + std::to_string(minSize), rootsJson({a, b}), kv->run_report(o), nullptr);
        out.status("run_scan compare", "", kv->run_scan(o, "/nonexistent/x"), nullptr);
        kv->options_free(o);
    }
    // Both report kinds again with every rule turned and hidden files left out.
    for (uint32_t mode : {0u, 1u}) {
        ScanSettings s = rules;
        s.mode = mode;
        s.hidden = false;
        const std::vector<std::string> runRoots = mode == 0 ? roots : std::vector<std::string>{a, b};
        kv_options* o = newOptions(s, runRoots);
        out.text(std::string("run_report rules ") + (mode == 0 ? "duplicates" : "compare"), rootsJson(runRoots),
                 kv->run_report(o), nullptr);
        kv->options_free(o);
    }
}

// Gives each source its own output folder and answers file. All variants reuse one working results
// file, so each scan overwrites the one before it.
void source(const std::string& name, const std::string& root, const std::string& out, const std::string& work) {
    const std::string folder = out + "/" + name;
    fs::create_directories(folder);
    Answers answers(folder + "/answers.txt");
    const std::string results = work + "/" + name + ".kvs";
    struct Variant {
        const char* name;
        ScanSettings settings;
    };
    ScanSettings dup;
    ScanSettings folders;
    folders.analyze = true;
    // Two threads with SHA-256, hidden files out and credentials and build output turned;
    // onethread drops every file below 1000 bytes.
    ScanSettings sha;
    sha.sha256 = true;
    sha.threads = 2;
    sha.hidden = false;
    sha.credentials = true;
    sha.buildOutput = true;
    ScanSettings one;
    one.analyze = true;
    one.threads = 1;
    one.minSize = 1000;
    // Every rule the options turn: photo and game libraries walked, links
    // followed, an upper size, Never Scan names and paths, credentials.
    ScanSettings rules;
    rules.photoLibraries = false;
    rules.followLinks = true;
    rules.oneVolume = false;
    rules.maxSize = 60000;
    rules.threads = 1;  // which path of a linked folder is walked first decides its records
    rules.credentials = true;
    rules.excludeNames = {"photos", "x1.bin"};
    rules.excludePaths = {"backup/old", "docs/copy.txt"};
    ScanSettings rulesFolders = rules;
    rulesFolders.analyze = true;
    rulesFolders.buildOutput = true;
    // After each variant's queries, the handle is closed and the file reopened without roots, to
    // record what the stored file alone answers.
    for (const Variant& v : {Variant{"dup", dup}, Variant{"dupdirs", folders}, Variant{"sha", sha},
                             Variant{"onethread", one}, Variant{"rules", rules}, Variant{"rulesdirs", rulesFolders}}) {
        kv_results* r = scan(answers, folder, v.name, v.settings, {root}, results);
        if (!r) continue;
        answers.line("== queries " + std::string(v.name));
        duplicateQueries(answers, r, root, folder, v.name);
        kv->close_results(r);
        kv_results* again = kv->open_results(results.c_str(), nullptr);
        answers.text("reopened scan_overview", v.name, again ? kv->scan_overview(again) : nullptr, again);
        kv->close_results(again);
    }
    ScanSettings space;
    space.mode = 2;
    ScanSettings spaceNoBuild = space;
    spaceNoBuild.buildOutput = true;
    ScanSettings spaceRules = rules;
    spaceRules.mode = 2;
    spaceRules.buildOutput = true;
    // Three disk-space scans, each followed by the space queries on its handle.
    const std::pair<std::string, ScanSettings> spaceVariants[] = {
        {"space", space}, {"space-nobuild", spaceNoBuild}, {"space-rules", spaceRules}};
    for (const auto& [label, settings] : spaceVariants) {
        kv_results* r = scan(answers, folder, label, settings, {root}, results);
        if (!r) continue;
        answers.line("== queries " + label);
        spaceQueries(answers, r, root, work);
        kv->close_results(r);
    }
    // Top-level real folders, sorted so the choice below is stable; symlinked folders are left
    // out.
    std::vector<std::string> subfolders;
    for (const auto& entry : fs::directory_iterator(root))
        if (entry.is_directory() && !entry.is_symlink()) subfolders.push_back(entry.path().string());
    std::sort(subfolders.begin(), subfolders.end());
    // For the fixture, a and b are left and right. For a corpus without them, the first two sorted
    // subfolders are used; at() throws if there are fewer.
    const std::string a = fs::exists(root + "/left") ? root + "/left" : subfolders.at(0);
    const std::string b = fs::exists(root + "/right") ? root + "/right" : subfolders.at(1);
    reports(answers, {root}, a, b, rules);
    // With two subfolders, the reports run again with those two as the roots as well.
    if (subfolders.size() >= 2) reports(answers, {subfolders[0], subfolders[1]}, subfolders[0], subfolders[1], rules);
}

// ---- Deletes on copies of the fixture ---------------------------------------

struct Trash {
    // Folder that moved entries are renamed into; `moved` numbers them, so entries with the same
    // name do not collide.
    std::string bin;
    int moved = 0;
    // Moves each path in order with rename, which works only within one filesystem. On the first
    // failure it writes a message, cut to the capacity by snprintf, and answers -1; entries
    // already moved stay moved.
    static int32_t move(void* context, const char* const* paths, int64_t count, char* error, int64_t capacity) {
        auto* self = static_cast<Trash*>(context);
        for (int64_t i = 0; i < count; ++i) {
            const std::string target = self->bin + "/" + std::to_string(self->moved++);
            if (std::rename(paths[i], target.c_str()) != 0) {
                if (error && capacity > 0) std::snprintf(error, size_t(capacity), "cannot move %s", paths[i]);
                return -1;
            }
        }
        return 0;
    }
};

// Rebuilds the fixture from scratch at the copy path rather than copying it. It then empties the
// trash folder beside it and restarts numbering, so every case starts from the same tree.
void freshCopy(const fs::path& fixture, const fs::path& copy, Trash& trash) {
    fs::remove_all(copy);
    buildFixture(copy);
    trash.bin = (copy.parent_path() / "trash").string();
    trash.moved = 0;
    fs::remove_all(trash.bin);
    fs::create_directories(trash.bin);
    (void)fixture;
}

void deletes(const std::string& fixture, const std::string& out, const std::string& work) {
    const std::string folder = out + "/deletes";
    fs::create_directories(folder);
    Answers answers(folder + "/answers.txt");
    const std::string copy = work + "/copy";
    const std::string results = work + "/copy.kvs";
    Trash trash;
    ScanSettings folders;
    folders.analyze = true;

    struct Case {
        const char* name;
        int toTrash;
        std::function<std::string(const std::string&)> selection;
    };
    // Each case has a name, the trash flag passed to the engine, and a builder that takes the
    // copy's root, because selections hold absolute paths inside the copy.
    const std::vector<Case> selections = {
        {"rule all permanent", 0, [](const std::string&) { return std::string(R"({"rule":{"filters":{}}})"); }},
        {"rule all trash", 1, [](const std::string&) { return std::string(R"({"rule":{"filters":{}}})"); }},
        {"rule ext keep", 0,
         [](const std::string& root) {
             return R"({"rule":{"filters":{"ext":".jpg"},"keep":{"prefer_under":[)" + quoted(root + "/backup") + "]}}}";
         }},
        {"rule excluded", 0,
         [](const std::string& root) {
             return R"({"rule":{"filters":{},"excluded":[)" + quoted(root + "/docs/copy.txt") + "]}}";
         }},
        {"extra", 1,
         [](const std::string& root) {
             return R"({"extra":[)" + quoted(root + "/docs/a.txt") + "," + quoted(root + "/docs/copy.txt") + "," +
                    quoted(root + "/names/space name.txt") + "]}";
         }},
        {"invalid", 0, [](const std::string&) { return std::string("{"); }},
        {"trash without callback", 1, [](const std::string&) { return std::string(R"({"rule":{"filters":{}}})"); }},
    };
    // Each case gets a fresh copy and a scan with folder analysis. After the delete, the status,
    // rows, overview, side file and resulting tree are all recorded.
    for (const Case& c : selections) {
        freshCopy(fixture, copy, trash);
        kv_results* r = scan(answers, folder, "copy", folders, {copy}, results);
        if (!r) continue;
        // This case passes trash as 1 with a null callback, recording how the engine answers a
        // trash request it cannot carry out.
        const bool noCallback = std::string_view(c.name) == "trash without callback";
        const std::string selection = c.selection(copy);
        answers.text(std::string("delete_selection ") + c.name, selection,
                     kv->delete_selection(r, selection.c_str(), c.toTrash, noCallback ? nullptr : &Trash::move, &trash),
                     r);
        answers.text("removed_status", "", kv->removed_status(r), r);
        answers.text("group_rows", "{}", kv->group_rows(r, R"({"limit":1000})"), r);
        answers.text("scan_overview", "", kv->scan_overview(r), r);
        // Reads the side file kept next to the results file; when none was written, the line shows
        // "<missing>".
        answers.line("removed side file: " + maskVarying(readFile(results + ".removed.json")));
        kv->close_results(r);
        listTree(answers, copy);
    }

    // Each list names a folder to remove, the folders kept in its place and, in one case, a byte
    // count. The last entry is an object rather than an array.
    const std::vector<std::pair<const char*, std::function<std::string(const std::string&)>>> folderLists = {
        {"identical keeper",
         [](const std::string& root) {
             return R"([{"path":)" + quoted(root + "/left2") + R"(,"keepers":[)" + quoted(root + "/left") +
                    R"(],"bytes":3200}])";
         }},
        {"no keeper",
         [](const std::string& root) { return R"([{"path":)" + quoted(root + "/half") + R"(,"keepers":[]}])"; }},
        {"keeper differs",
         [](const std::string& root) {
             return R"([{"path":)" + quoted(root + "/right") + R"(,"keepers":[)" + quoted(root + "/left") + "]}]";
         }},
        {"invalid", [](const std::string&) { return std::string(R"({"path":"/x"})"); }},
    };
    // Every folder case runs once deleting permanently and once moving to the trash, each on its
    // own fresh copy.
    for (int toTrash : {0, 1}) {
        for (const auto& [name, list] : folderLists) {
            freshCopy(fixture, copy, trash);
            kv_results* r = scan(answers, folder, "copy", folders, {copy}, results);
            if (!r) continue;
            const std::string input = list(copy);
            answers.text(std::string("delete_folders ") + name + (toTrash ? " trash" : ""), input,
                         kv->delete_folders(r, input.c_str(), toTrash, &Trash::move, &trash), r);
            answers.text("removed_status", "", kv->removed_status(r), r);
            answers.text("set_query", "{}", kv->set_query(r, "{}"), r);
            kv->close_results(r);
            listTree(answers, copy);
        }
    }

    ScanSettings space;
    space.mode = 2;
    // Requests with a repeated id, an id of 100000, a file and folder both at id 0, an item
    // without an id, and malformed JSON.
    const std::vector<std::string> items = {
        R"({"items":[{"kind":"dir","id":3},{"kind":"file","id":5},{"kind":"file","id":5},{"kind":"dir","id":100000}]})",
        R"({"items":[{"kind":"file","id":0},{"kind":"file","id":1},{"kind":"file","id":2},{"kind":"dir","id":0}]})",
        R"({"items":[{"kind":"dir","id":1},{"kind":"dir","id":2}]})",
        R"({"items":[{"kind":"file"}]})",
        "{",
    };
    for (const std::string& request : items) {
        freshCopy(fixture, copy, trash);
        kv_results* r = scan(answers, folder, "copy-space", space, {copy}, results);
        if (!r) continue;
        answers.text("space_trash_items", request, kv->space_trash_items(r, request.c_str(), &Trash::move, &trash), r);
        answers.text("space_children", "{}", kv->space_children(r, R"({"limit":500})"), r);
        answers.text("space_overview", "", kv->space_overview(r), r);
        answers.text("removed_status", "", kv->removed_status(r), r);
        kv->close_results(r);
        listTree(answers, copy);
    }
    fs::remove_all(copy);
    fs::remove_all(trash.bin);
}

// Calls that need no scan: protected names, version, and hashes of three fixture files and one
// missing path in both hash modes.
void standing(const std::string& out, const std::string& fixture) {
    Answers answers(out + "/standing.txt");
    answers.text("default_protected_names", "", kv->default_protected_names(), nullptr);
    answers.text("engine_version", "", kv->engine_version(), nullptr);
    for (const char* file : {"docs/a.txt", "big/x1.bin", "photos/clip.mp4", "missing"}) {
        for (uint32_t sha : {0u, 1u}) {
            // Zeroed first, so the printed 64 hex digits are defined even when the call fails
            // without writing the digest.
            uint8_t digest[32] = {};
            const int32_t status = kv->hash_file((fixture + "/" + file).c_str(), sha, digest);
            std::string hex;
            for (uint8_t byte : digest) {
                char two[3];
                std::snprintf(two, sizeof two, "%02x", byte);
                hex += two;
            }
            answers.line(std::string("hash_file ") + file + " " + std::to_string(sha) + " -> " +
                         std::to_string(status) + " " + hex);
        }
    }
}

}  // namespace

int main(int argc, char** argv) {
    std::string lib, out, work, corpus;
    // Arguments are read as flag and value pairs; a trailing flag without a value is ignored, and
    // an unknown flag is fatal.
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string_view arg = argv[i];
        if (arg == "--lib") lib = argv[i + 1];
        else if (arg == "--out") out = argv[i + 1];
        else if (arg == "--work") work = argv[i + 1];
        else if (arg == "--corpus") corpus = argv[i + 1];
        else die("unknown argument " + std::string(arg));
    }
    if (lib.empty() || out.empty() || work.empty())
        die("usage: --lib LIBRARY --out FOLDER --work FOLDER [--corpus FOLDER]");
    // The engine must be loaded and kv set before anything else, since every later step calls
    // through kv. The local lives until main returns.
    const Engine engine(lib);
    kv = &engine;
    fs::create_directories(out);
    fs::create_directories(work);
    const std::string fixture = work + "/fixture";
    // The fixture is built once here and is left unchanged afterwards; deletes work on copies they
    // rebuild under work/copy.
    buildFixture(fixture);
    standing(out, fixture);
    source("fixture", fixture, out, work);
    deletes(fixture, out, work);
    // The corpus, when given, goes through the same runs as the fixture, but no deletes are run on
    // it.
    if (!corpus.empty()) source("corpus", corpus, out, work);
    return 0;
}
