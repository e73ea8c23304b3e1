// File types by extension, folder categories and the game-library test.
#include "space/file_types.h"

#include "space/space_tree.h"

#include <array>
#include <cstring>

namespace kelvaro::engine::space {
namespace {

// An extension without its dot, in lower case, and the type code it maps to.
struct ExtensionEntry {
    const char* extension;
    uint8_t type;
};

// Generated from the extension table: ordered by length, then bytes.
const ExtensionEntry kExtensions[240] = {
    {"a", 2},        {"c", 2},         {"h", 2},          {"m", 2},           {"o", 2},           {"r", 2},
    {"7z", 3},       {"cc", 2},        {"cs", 2},         {"ex", 2},          {"fs", 2},          {"go", 2},
    {"gz", 3},       {"hh", 2},        {"hs", 2},         {"jl", 2},          {"js", 2},          {"kt", 2},
    {"md", 1},       {"mk", 2},        {"ml", 2},         {"mm", 2},          {"pl", 2},          {"pt", 2},
    {"py", 2},       {"rb", 2},        {"rs", 2},         {"sh", 2},          {"so", 5},          {"ts", 2},
    {"xz", 3},       {"3gp", 0},       {"aac", 0},        {"aif", 0},         {"apk", 4},         {"arw", 0},
    {"avi", 0},      {"bak", 3},       {"bmp", 0},        {"bz2", 3},         {"cab", 3},         {"caf", 0},
    {"cjs", 2},      {"clj", 2},       {"cpp", 2},        {"cr2", 0},         {"cr3", 0},         {"css", 2},
    {"csv", 1},      {"cxx", 2},       {"deb", 4},        {"dll", 5},         {"dmg", 4},         {"dng", 0},
    {"doc", 1},      {"drv", 5},       {"efi", 5},        {"eml", 1},         {"erl", 2},         {"exe", 4},
    {"exr", 0},      {"exs", 2},       {"fbx", 0},        {"flv", 0},         {"gif", 0},         {"glb", 0},
    {"hdr", 0},      {"hpp", 2},       {"htm", 2},        {"ico", 0},         {"ics", 1},         {"idx", 2},
    {"img", 3},      {"ipa", 4},       {"iso", 3},        {"jar", 2},         {"jpg", 0},         {"jsx", 2},
    {"key", 1},      {"kts", 2},       {"lib", 2},        {"log", 1},         {"lua", 2},         {"lz4", 3},
    {"m4a", 0},      {"m4v", 0},       {"map", 2},        {"mid", 0},         {"mjs", 2},         {"mkv", 0},
    {"mov", 0},      {"mp3", 0},       {"mp4", 0},        {"mpg", 0},         {"msg", 1},         {"msi", 4},
    {"mts", 0},      {"nef", 0},       {"nim", 2},        {"obj", 0},         {"odp", 1},         {"ods", 1},
    {"odt", 1},      {"ogg", 0},       {"orf", 0},        {"pdb", 2},         {"pdf", 1},         {"php", 2},
    {"pkg", 4},      {"png", 0},       {"ppt", 1},        {"ps1", 2},         {"psb", 0},         {"psd", 0},
    {"pyc", 2},      {"r3d", 0},       {"raf", 0},        {"rar", 3},         {"raw", 3},         {"rpm", 4},
    {"rtf", 1},      {"rw2", 0},       {"sit", 3},        {"sql", 2},         {"stl", 0},         {"svg", 0},
    {"sys", 5},      {"tar", 3},       {"tbz", 3},        {"tex", 1},         {"tgz", 3},         {"tif", 0},
    {"tsv", 1},      {"tsx", 2},       {"txt", 1},        {"txz", 3},         {"vcf", 1},         {"vdi", 3},
    {"vhd", 3},      {"vue", 2},       {"wav", 0},        {"wma", 0},         {"wmv", 0},         {"xar", 3},
    {"xcf", 0},      {"xib", 2},       {"xip", 4},        {"xls", 1},         {"xml", 2},         {"xps", 1},
    {"yml", 2},      {"zig", 2},       {"zip", 3},        {"zsh", 2},         {"zst", 3},         {"aiff", 0},
    {"alac", 0},     {"appx", 4},      {"avif", 0},       {"band", 0},        {"bash", 2},        {"braw", 0},
    {"ckpt", 2},     {"cpio", 3},      {"dart", 2},       {"djvu", 1},        {"docx", 1},        {"dsym", 2},
    {"emlx", 1},     {"epub", 1},      {"fish", 2},       {"flac", 0},        {"gguf", 2},        {"gltf", 0},
    {"heic", 0},     {"heif", 0},      {"html", 2},       {"icns", 0},        {"java", 2},        {"jpeg", 0},
    {"json", 2},     {"kext", 5},      {"less", 2},       {"lock", 2},        {"lzma", 3},        {"m2ts", 0},
    {"mbox", 1},     {"midi", 0},      {"mobi", 1},       {"mpeg", 0},        {"mpkg", 4},        {"msix", 4},
    {"onnx", 2},     {"opus", 0},      {"pack", 2},       {"pptx", 1},        {"rlib", 2},        {"sass", 2},
    {"scss", 2},     {"sitx", 3},      {"snap", 4},       {"tiff", 0},        {"toml", 2},        {"usdz", 0},
    {"vhdx", 3},     {"vmdk", 3},      {"vmem", 5},       {"wasm", 2},        {"webm", 0},        {"webp", 0},
    {"xlsx", 1},     {"yaml", 2},      {"zipx", 3},       {"blend", 0},       {"class", 2},       {"cmake", 2},
    {"dylib", 5},    {"ipynb", 2},     {"pages", 1},      {"qcow2", 3},       {"rmeta", 2},       {"scala", 2},
    {"swift", 2},    {"backup", 3},    {"gradle", 2},     {"logicx", 0},      {"prproj", 0},      {"svelte", 2},
    {"flatpak", 4},  {"mlmodel", 2},   {"numbers", 1},    {"pbxproj", 2},     {"appimage", 4},    {"markdown", 1},
    {"xcconfig", 2}, {"fcpbundle", 0}, {"storyboard", 2}, {"safetensors", 2}, {"sparseimage", 3}, {"sparsebundle", 3},
};
// kExtensionStart[L] is the first entry of length L; [L + 1] ends it.
const uint16_t kExtensionStart[14] = {0, 0, 6, 31, 155, 213, 223, 228, 232, 235, 236, 237, 239, 240};

// Compared case-insensitively as name suffixes, so "Tool.APP" counts as a bundle; the name must
// have bytes before the suffix.
constexpr std::array<std::string_view, 15> kBundleSuffixes = {
    ".app",        ".appex",     ".framework", ".bundle", ".plugin",    ".xpc",   ".prefpane", ".qlgenerator",
    ".mdimporter", ".component", ".vst",       ".vst3",   ".aaxplugin", ".saver", ".wdgt"};

// Matched exactly and case-sensitively against the folder's own name.
constexpr std::array<std::string_view, 31> kDevelopmentNames = {
    ".git",          ".hg",         ".svn",         "node_modules", "bower_components", "DerivedData",   ".venv",
    "venv",          "__pycache__", ".gradle",      ".m2",          ".cargo",           ".rustup",       ".npm",
    ".pnpm-store",   ".yarn",       ".zig-cache",   "zig-cache",    "zig-out",          "site-packages", "Pods",
    ".build",        ".next",       ".nuxt",        ".svelte-kit",  ".turbo",           ".tox",          ".mypy_cache",
    ".pytest_cache", ".ruff_cache", ".parcel-cache"};

// A root matches itself or any path below it at a '/' boundary: "/usr/bin" matches "/usr", but
// "/usrdata" does not.
constexpr std::array<std::string_view, 21> kSystemRoots = {
    "/System", "/Library", "/private", "/cores",  "/usr",  "/bin", "/sbin", "/etc", "/var",  "/opt",    "/boot",
    "/lib",    "/lib32",   "/lib64",   "/libx32", "/proc", "/sys", "/dev",  "/run", "/snap", "/Windows"};

// Case-sensitive path suffixes, so only a folder ending exactly this way counts, not folders
// inside it.
constexpr std::array<std::string_view, 5> kSteamEndings = {"/steamapps", "/.local/share/Steam", "/.steam",
                                                           "/.var/app/com.valvesoftware.Steam",
                                                           "/Library/Application Support/Steam"};

// Indexed by type code; fileTypeName sends every code above 6 to "other".
constexpr std::array<std::string_view, 7> kTypeNames = {"media",        "documents", "code", "archives",
                                                        "applications", "system",    "other"};

// Folds ASCII A–Z only; other bytes, including UTF-8 sequences, are left as they are.
char foldAscii(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

// The suffix must be strictly shorter than the text; the suffix itself must already be lower case.
bool endsWithFolded(std::string_view text, std::string_view lowerSuffix) {
    if (text.size() <= lowerSuffix.size()) return false;
    std::string_view tail = text.substr(text.size() - lowerSuffix.size());
    for (size_t i = 0; i < tail.size(); ++i) {
        if (foldAscii(tail[i]) != lowerSuffix[i]) return false;
    }
    return true;
}

}  // namespace

// Uses the last dot, so "backup.tar.gz" gives "gz" and is classified by it alone; a leading dot
// (".bashrc"), a trailing dot, or an extension over 12 bytes gives Other.
uint8_t fileTypeForName(std::string_view name) {
    if (name.empty()) return Other;
    const void* found = ::memrchr(name.data(), '.', name.size());
    if (found == nullptr) return Other;
    const size_t dot = static_cast<size_t>(static_cast<const char*>(found) - name.data());
    if (dot == 0) return Other;
    std::string_view extension = name.substr(dot + 1);
    if (extension.empty() || extension.size() > 16) return Other;
    if (extension.size() > 12) return Other;
    // Not NUL-terminated: exactly length bytes are compared, and every entry searched has that
    // same length.
    char folded[12];
    for (size_t i = 0; i < extension.size(); ++i) folded[i] = foldAscii(extension[i]);
    const size_t length = extension.size();
    // Entries of one length are in byte order: a binary search.
    uint16_t low = kExtensionStart[length];
    uint16_t high = kExtensionStart[length + 1];
    while (low < high) {
        const uint16_t middle = static_cast<uint16_t>(low + (high - low) / 2);
        // A byte loop: extensions are a few bytes long, shorter than a call.
        int order = 0;
        // Compares unsigned bytes in the table's order; a negative result means the table entry
        // sorts before the name, so the search moves right.
        for (size_t i = 0; i < length && order == 0; ++i)
            order = static_cast<int>(static_cast<unsigned char>(kExtensions[middle].extension[i])) -
                    static_cast<int>(static_cast<unsigned char>(folded[i]));
        if (order == 0) return kExtensions[middle].type;
        if (order < 0) {
            low = static_cast<uint16_t>(middle + 1);
        } else {
            high = middle;
        }
    }
    return Other;
}

// Categories 1–3 decide the type regardless of extension; a file in an applications folder is
// Applications even if named "readme.txt".
uint8_t fileTypeInCategory(uint8_t category, std::string_view name) {
    switch (category) {
    case 1: return Applications;
    case 2: return Code;
    case 3: return System;
    default: return fileTypeForName(name);
    }
}

// Case-sensitive suffix test: "/home/u/.steam" matches, "/home/u/.steam/steam" does not.
bool isSteamLibraryPath(std::string_view path) {
    for (std::string_view ending : kSteamEndings) {
        if (path.ends_with(ending)) return true;
    }
    return false;
}

// Order matters: bundle suffixes win first, so "/usr/local/Tool.app" is category 1 although it
// lies under a system root; development names come next, then applications and Steam paths, then
// system roots.
uint8_t folderCategory(std::string_view path, std::string_view name, std::string_view parentName) {
    for (std::string_view suffix : kBundleSuffixes) {
        if (endsWithFolded(name, suffix)) return 1;
    }
    for (std::string_view development : kDevelopmentNames) {
        if (name == development) return 2;
    }
    if (path == "/Applications") return 1;
    if (isSteamLibraryPath(path)) return 1;
    for (std::string_view root : kSystemRoots) {
        if (path == root || (path.starts_with(root) && path.size() > root.size() && path[root.size()] == '/')) return 3;
    }
    // parentName is the parent's stored name, so this matches any folder called Caches or Logs
    // directly inside one named "Library".
    if (parentName == "Library" && (name == "Caches" || name == "Logs")) return 3;
    return 0;
}

std::string_view fileTypeName(uint8_t type) { return kTypeNames[type > 6 ? 6 : type]; }

}  // namespace kelvaro::engine::space
