/*
 * Holds the fixed name tables the walker matches against and the small checks on names, paths and
 * open folder descriptors that the folder lister and other engine parts call. Name checks are
 * plain comparisons: exact equality for credential names and path-list entries, exact suffixes for
 * kSteamLibraryEndings, and case-blind suffixes for media-library endings behind a last-byte
 * filter built once. The descriptor checks work relative to a folder the caller keeps open and
 * never follow links. canonicalPath resolves a path or gives "", and its wrappers fall back to the
 * input unchanged.
 */
#include "walk/entry_rules.h"

#include "platform/directory_reader.h"
#include "platform/paths.h"
#include "platform/unique_fd.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

namespace kelvaro::engine {

// buildRules inserts all twenty names into the exclude-name set when ignoreBuildOutput is on.
const char* const kDefaultIgnoredNames[20] = {
    "node_modules",  "bower_components", ".zig-cache",  "zig-cache", "zig-out",     "__pycache__", ".mypy_cache",
    ".pytest_cache", ".ruff_cache",      ".tox",        ".gradle",   ".svelte-kit", ".next",       ".nuxt",
    ".turbo",        ".parcel-cache",    "DerivedData", ".DS_Store", "Thumbs.db",   "desktop.ini",
};

const char* const kMediaLibraryEndings[6] = {
    ".photoslibrary", ".migratedphotolibrary", ".photolibrary", ".aplibrary", ".musiclibrary", ".tvlibrary",
};

// The fourth ending is the Flatpak data folder of the Steam client.
const char* const kSteamLibraryEndings[5] = {
    "/steamapps",
    "/.local/share/Steam",
    "/.steam",
    "/.var/app/com.valvesoftware.Steam",
    "/Library/Application Support/Steam",
};

namespace {

// Case-sensitive suffix test: an empty tail always matches, and a tail longer than s never does.
bool endsWith(std::string_view s, std::string_view tail) {
    return s.size() >= tail.size() && s.substr(s.size() - tail.size()) == tail;
}

// Folds only A to Z; every other byte, UTF-8 bytes included, is compared unchanged.
char asciiLower(char c) { return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c; }

// Compared from the end: most names differ in their last byte already.
bool endsWithIgnoringAsciiCase(std::string_view s, std::string_view tail) {
    if (s.size() < tail.size()) return false;
    const char* p = s.data() + (s.size() - tail.size());
    // The i-- > 0 test runs i from tail.size()-1 down to 0 without the unsigned index wrapping
    // past zero.
    for (size_t i = tail.size(); i-- > 0;)
        if (asciiLower(p[i]) != asciiLower(tail[i])) return false;
    return true;
}

}  // namespace

// A linear scan with exact byte equality, so a name that differs only in case does not match.
bool isCredentialName(std::string_view name) {
    for (const char* credential : kCredentialNames)
        if (name == credential) return true;
    return false;
}

// All six endings end in "library", so the filter marks only 'y' and 'Y': "notes.txt" is rejected
// on its last byte, while "Trip.PhotosLibrary" passes the filter and matches ".photoslibrary"
// case-blindly.
bool hasMediaLibraryEnding(std::string_view name) {
    // Every entry of every walk passes here: the endings' lengths and last
    // bytes are taken once, and a name whose last byte ends none of them is
    // turned away at once.
    struct Endings {
        std::array<std::string_view, std::size(kMediaLibraryEndings)> views;
        std::array<bool, 256> lastByte{};
        // Starts at SIZE_MAX so the first min takes a real length; it settles at 10 (".aplibrary",
        // ".tvlibrary"), which also keeps name.back() from being read on an empty name.
        size_t shortest = SIZE_MAX;
    };
    // A function-local static is initialized exactly once, even when several threads call this at
    // the same time.
    static const Endings endings = [] {
        Endings e;
        for (size_t i = 0; i < e.views.size(); ++i) {
            const std::string_view view = kMediaLibraryEndings[i];
            e.views[i] = view;
            e.shortest = std::min(e.shortest, view.size());
            const unsigned char last = static_cast<unsigned char>(asciiLower(view.back()));
            e.lastByte[last] = true;
            // Both cases are marked because the lookup below uses the name's raw last byte, not a
            // lowered one.
            if (last >= 'a' && last <= 'z') e.lastByte[last - 'a' + 'A'] = true;
        }
        return e;
    }();
    if (name.size() < endings.shortest || !endings.lastByte[static_cast<unsigned char>(name.back())]) return false;
    for (std::string_view ending : endings.views)
        if (endsWithIgnoringAsciiCase(name, ending)) return true;
    return false;
}

// The leading '/' of each ending means "/mnt/games/steamapps" matches but "/home/u/notsteamapps"
// does not; a path with a trailing '/' never matches.
bool isSteamLibraryPath(std::string_view path) {
    for (const char* ending : kSteamLibraryEndings)
        if (endsWith(path, ending)) return true;
    return false;
}

// No normalization is done, so "/a/b" and "/a/b/" count as different paths.
bool pathInList(std::span<const std::string> list, std::string_view path) {
    for (const std::string& entry : list)
        if (entry == path) return true;
    return false;
}

bool hasCacheDirTag(int folderFd) {
    // O_NOFOLLOW makes the open fail on a link named CACHEDIR.TAG, and O_NONBLOCK keeps it from
    // blocking on a FIFO of that name.
    UniqueFd fd(::openat(folderFd, "CACHEDIR.TAG", O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    if (!fd) return false;
    struct stat st {};
    if (::fstat(fd.get(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
    // Exactly the signature's length is read; anything after it in the file is ignored.
    char head[kCacheDirTagSignature.size()];
    size_t have = 0;
    while (have < sizeof head) {
        const ssize_t n = ::read(fd.get(), head + have, sizeof head - have);
        // Interrupted reads are retried; end of file before 43 bytes (n == 0) or any other error
        // gives false.
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        have += size_t(n);
    }
    return std::string_view(head, sizeof head) == kCacheDirTagSignature;
}

std::string canonicalPath(std::string_view path) {
    if (path.empty()) return {};
    // Copied so the resolver gets a NUL-terminated string, which a string_view does not guarantee.
    const std::string terminated(path);
    std::string resolved;
    if (!resolvePlatformPath(terminated.c_str(), resolved)) return {};
    while (resolved.size() > 1 && resolved.back() == '/') resolved.pop_back();
    // Checked after trimming, so a 1024-byte resolved path gives "" rather than a cut-off path.
    if (resolved.size() > kCanonicalPathMax) return {};
    return resolved;
}

std::string canonicalPathOrCopy(std::string_view path) {
    std::string canonical = canonicalPath(path);
    if (canonical.empty()) return std::string(path);
    return canonical;
}

ByteStringList canonicalPathList(std::span<const std::string> paths) {
    ByteStringList out;
    out.reserve(paths.size());
    for (const std::string& path : paths) out.push_back(canonicalPathOrCopy(path));
    return out;
}

bool treeAllowsRemoval(int folderFd) {
    if (::faccessat(folderFd, ".", W_OK | X_OK, 0) != 0) return false;
    // fdopendir takes ownership of its descriptor, so it gets a duplicate and closing the stream
    // leaves the caller's folderFd open.
    const int copy = ::dup(folderFd);
    // When dup fails, the result rests on the folder's own access check alone.
    if (copy < 0) return true;
    DirStream stream(::fdopendir(copy));
    if (!stream) {
        ::close(copy);
        return true;
    }
    const int streamFd = ::dirfd(stream.get());
    // readdir returning null ends the loop both at the end and on an error, so a read error still
    // gives true for the entries not yet seen.
    while (const dirent* entry = ::readdir(stream.get())) {
        const char* name = entry->d_name;
        // Skipping "." and ".." keeps the recursion from revisiting the folder itself or its
        // parent.
        if (std::strcmp(name, ".") == 0 || std::strcmp(name, "..") == 0) continue;
        struct stat st {};
        // With AT_SYMLINK_NOFOLLOW a link to a folder reports as a link and is passed over;
        // non-folders and entries that cannot be stat'd are also passed over.
        if (::fstatat(streamFd, name, &st, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISDIR(st.st_mode)) continue;
        // O_NOFOLLOW makes the open fail if the entry became a link after the stat.
        UniqueFd child(::openat(streamFd, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
        if (!child) return false;
        // Recursion is as deep as the tree, and each level holds its stream and one child
        // descriptor open.
        if (!treeAllowsRemoval(child.get())) return false;
    }
    return true;
}

}  // namespace kelvaro::engine
