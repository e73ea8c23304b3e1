/*
 * Decides whether a path is protected: isInProtectedLocation says it lies in a protected place,
 * holdsProtectedLocation also counts paths that contain one, and resolveRealPath tests that a path
 * is its own real path. The fixed tables below feed these tests and are also returned by the span
 * getters. The system and home app-data rule can be lifted for cache folders under a temporary
 * root, and that exemption asks the folder classifier carried in ProtectionSettings, so it needs
 * both the classifier memory and its function.
 */
#include "protection/protection.h"

#include "core/ascii_case.h"
#include "walk/entry_rules.h"

#include <array>

namespace kelvaro::engine {
namespace {

// Paths in any of these roots are protected unless isTemporaryCache exempts them.
constexpr std::array<std::string_view, 18> kSystemRoots = {
    "/System", "/Library", "/Applications", "/private", "/cores",  "/usr",  "/bin",     "/sbin", "/opt",
    "/etc",    "/lib",     "/lib32",        "/lib64",   "/libx32", "/boot", "/var/lib", "/snap", "/nix"};

// Home-relative; a path at or below home plus one of these falls under the same rule as the system
// roots.
constexpr std::array<std::string_view, 4> kHomeAppData = {"Library", "AppData", ".local/share/flatpak", ".var/app"};

// The Steam client's Flatpak application id.
#define KV_STEAM_FLATPAK "com.valvesoftware.Steam"

// Matched anywhere in a path, from a "/" to a "/" or the path's end, so "/d/steamapps/common"
// matches while "/d/steamapps2" does not.
constexpr std::array<std::string_view, 5> kGameSegments = {"/steamapps", "/.local/share/Steam", "/.steam",
                                                           "/.var/app/" KV_STEAM_FLATPAK,
                                                           "/Library/Application Support/Steam"};

// Home-relative entries whose ancestors inside home are held: kHomeAppData plus the kGameSegments
// paths without their leading "/".
constexpr std::array<std::string_view, 9> kHomeHeldEntries = {"Library",
                                                              "AppData",
                                                              ".local/share/flatpak",
                                                              ".var/app",
                                                              "steamapps",
                                                              ".local/share/Steam",
                                                              ".steam",
                                                              ".var/app/" KV_STEAM_FLATPAK,
                                                              "Library/Application Support/Steam"};

// Any path component exactly equal to one of these protects the path.
constexpr std::array<std::string_view, 4> kVersionControl = {".git", ".svn", ".hg", ".bzr"};

// Any component but the last that ends with one of these, ignoring ASCII case, and is longer than
// it protects the path: "/x/Foo.app/Contents" is protected, while "/x/Foo.app" and "/x/.app/y" are
// not.
constexpr std::array<std::string_view, 20> kBundleSuffixes = {
    ".app",          ".framework",  ".bundle",        ".plugin",
    ".appex",        ".xpc",        ".kext",          ".prefpane",
    ".qlgenerator",  ".mdimporter", ".component",     ".vst",
    ".vst3",         ".aaxplugin",  ".photoslibrary", ".migratedphotolibrary",
    ".photolibrary", ".aplibrary",  ".musiclibrary",  ".tvlibrary"};

// resolveRealPath refuses paths of this many bytes or more.
constexpr size_t kRealPathLimit = 1024;

// The part of `path` after home and its "/" (after the leading "/" for a
// home of "/"), when the path lies strictly inside home.
std::optional<std::string_view> restAfterHome(std::string_view home, std::string_view path) {
    // With home "/", any absolute path longer than "/" is inside it: "/a" gives "a".
    if (home == "/") {
        if (path.size() < 2 || path[0] != '/') return std::nullopt;
        return path.substr(1);
    }
    // For home "/h", "/h/x" gives "x", while "/h", "/h/" and "/hx" give nothing.
    if (path.size() <= home.size() + 1 || path.substr(0, home.size()) != home || path[home.size()] != '/')
        return std::nullopt;
    return path.substr(home.size() + 1);
}

bool isAppDataRest(std::string_view rest) {
    // A rest shorter than seven bytes cannot match, since the shortest entries, "Library" and
    // "AppData", have seven.
    if (rest.size() < 7) return false;
    for (auto entry : kHomeAppData) {
        // The entry must end at the rest's end or at a "/", so "Library" matches "Library/x" but
        // not "Library2".
        if (rest.substr(0, entry.size()) == entry && (rest.size() == entry.size() || rest[entry.size()] == '/'))
            return true;
    }
    return false;
}

bool hasGameSegment(std::string_view path) {
    for (auto segment : kGameSegments) {
        size_t from = 0;
        for (;;) {
            const size_t at = path.find(segment, from);
            if (at == std::string_view::npos) break;
            const size_t end = at + segment.size();
            if (end == path.size() || path[end] == '/') return true;
            // Resuming one byte past this hit still finds a later occurrence that does end at a
            // component boundary.
            from = at + 1;
        }
    }
    return false;
}

// Calls `visit` with each non-empty component and whether it is the last one.
template <typename F>
bool anyComponent(std::string_view path, F&& visit) {
    size_t i = 0;
    // Index of the last non-empty component's start, to tell "last".
    size_t lastStart = std::string_view::npos;
    {
        // Trailing slashes are skipped first, so in "/a/b/" the last component is "b", starting at
        // 3.
        size_t e = path.size();
        while (e > 0 && path[e - 1] == '/') --e;
        if (e > 0) {
            const size_t slash = path.rfind('/', e - 1);
            lastStart = slash == std::string_view::npos ? 0 : slash + 1;
        }
    }
    while (i < path.size()) {
        while (i < path.size() && path[i] == '/') ++i;
        const size_t start = i;
        while (i < path.size() && path[i] != '/') ++i;
        // Empty runs between repeated slashes are never visited, and the scan stops at the first
        // component visit accepts.
        if (i > start && visit(path.substr(start, i - start), start == lastStart)) return true;
    }
    return false;
}

bool endsWithIgnoringCase(std::string_view s, std::string_view suffix) {
    return s.size() >= suffix.size() && equalsIgnoringAsciiCase(s.substr(s.size() - suffix.size()), suffix);
}

// The temporary root that `path` lies in: the length of its prefix, or 0.
size_t temporaryRootLength(std::string_view path) {
    // The fixed roots must end at a component boundary: "/tmp/x" gives 4, "/tmpx" gives 0.
    for (std::string_view root :
         {std::string_view("/private/tmp"), std::string_view("/tmp"), std::string_view("/var/tmp")}) {
        if (path.substr(0, root.size()) == root && (path.size() == root.size() || path[root.size()] == '/'))
            return root.size();
    }
    // Otherwise the form /private/var/folders/<a>/<b>/T: two non-empty components, then a
    // component that is exactly "T". For "/private/var/folders/ab/cd/T/x" the loop leaves i at 27
    // and the result is 28, the length of "/private/var/folders/ab/cd/T".
    constexpr std::string_view folders = "/private/var/folders/";
    if (path.substr(0, folders.size()) != folders) return 0;
    size_t i = folders.size();
    for (int k = 0; k < 2; ++k) {
        const size_t slash = path.find('/', i);
        if (slash == std::string_view::npos || slash == i) return 0;
        i = slash + 1;
    }
    if (path.substr(i, 1) != "T") return 0;
    if (i + 1 == path.size() || path[i + 1] == '/') return i + 1;
    return 0;
}

}  // namespace

std::span<const std::string_view> systemRoots() { return kSystemRoots; }
std::span<const std::string_view> homeAppDataFolders() { return kHomeAppData; }
std::span<const std::string_view> versionControlFolders() { return kVersionControl; }
std::span<const std::string_view> bundleSuffixes() { return kBundleSuffixes; }

bool holdsLocation(std::string_view path, std::string_view location) {
    // Only one trailing slash is dropped, never from "/" itself, and "/" holds every absolute
    // location.
    if (path.size() > 1 && path.back() == '/') path.remove_suffix(1);
    if (path == "/") return !location.empty() && location[0] == '/';
    return liesIn(location, path);
}

bool isHomeEntryAncestor(std::string_view home, std::string_view entry, std::string_view path) {
    // The path must lie strictly inside home; its rest, less one trailing slash, counts when the
    // entry lies in it, so with entry ".local/share/flatpak" the rest ".local" counts.
    auto rest = restAfterHome(home, path);
    if (!rest) return false;
    std::string_view r = *rest;
    if (r.size() > 1 && r.back() == '/') r.remove_suffix(1);
    if (r.empty()) return false;
    return liesIn(entry, r);
}

bool isTemporaryCache(const ProtectionSettings& settings, std::string_view path) {
    // Without the exemption switched on or without a classifier, nothing is exempt.
    if (!settings.exemptTemporary || settings.classify == nullptr) return false;
    const size_t rootLength = temporaryRootLength(path);
    // At least one byte must follow the root's "/", so "/tmp" and "/tmp/" are never exempt.
    if (rootLength == 0 || path.size() <= rootLength + 1) return false;
    bool marked = false;
    // Each folder between the root and the path: every prefix ending before a "/".
    for (size_t i = rootLength + 1; i < path.size(); ++i) {
        if (path[i] != '/') continue;
        // Each ancestor below the root is classified by prefix length; "/tmp/a/b/c" gives "/tmp/a"
        // and "/tmp/a/b". Recognition is asked only until one ancestor is marked, after which each
        // must still be a real folder, and any other verdict ends the exemption.
        const uint8_t verdict = settings.classify(settings.classifier, path.data(), i, !marked);
        if (verdict == 2) marked = true;
        else if (verdict != 1) return false;
    }
    // A marked ancestor exempts the path without classifying the path itself; otherwise the path
    // itself must be recognised.
    if (marked) return true;
    return settings.classify(settings.classifier, path.data(), path.size(), true) == 2;
}

bool isInProtectedLocation(const ProtectionSettings& settings, std::string_view path) {
    bool systemRule = false;
    for (auto root : kSystemRoots) {
        if (liesIn(path, root)) {
            systemRule = true;
            break;
        }
    }
    if (!systemRule && settings.home) {
        const auto rest = restAfterHome(*settings.home, path);
        systemRule = rest && isAppDataRest(*rest);
    }
    // The temporary exemption lifts only the system rule; listed paths, game segments, version
    // control and bundle components below still protect.
    if (systemRule && !isTemporaryCache(settings, path)) return true;
    for (const auto& entry : settings.protectedPaths) {
        if (liesIn(path, entry)) return true;
    }
    if (hasGameSegment(path)) return true;
    if (anyComponent(path, [](std::string_view c, bool) {
            for (auto vc : kVersionControl) {
                if (c == vc) return true;
            }
            return false;
        }))
        return true;
    return anyComponent(path, [](std::string_view c, bool last) {
        if (last) return false;
        for (auto suffix : kBundleSuffixes) {
            if (c.size() > suffix.size() && endsWithIgnoringCase(c, suffix)) return true;
        }
        return false;
    });
}

// Besides lying in a protected place, a path holds one when it is an ancestor of a system root,
// home itself or an ancestor of home, a home path leading to a held entry, or a path holding a
// listed one.
bool holdsProtectedLocation(const ProtectionSettings& settings, std::string_view path) {
    if (isInProtectedLocation(settings, path)) return true;
    for (auto root : kSystemRoots) {
        if (holdsLocation(path, root)) return true;
    }
    if (settings.home) {
        if (holdsLocation(path, *settings.home)) return true;
        for (auto entry : kHomeHeldEntries) {
            if (isHomeEntryAncestor(*settings.home, entry, path)) return true;
        }
    }
    for (const auto& entry : settings.protectedPaths) {
        if (holdsLocation(path, entry)) return true;
    }
    return false;
}

// An empty path, or one of kRealPathLimit bytes or more, fails, and so does an empty canonicalPath
// result; otherwise the path must equal its canonical form once trailing slashes are trimmed, so a
// link on the way makes it false.
bool resolveRealPath(std::string_view path) {
    if (path.size() >= kRealPathLimit || path.empty()) return false;
    const std::string real = canonicalPath(path);
    if (real.empty()) return false;
    return real == trimTrailingSlashes(path);
}

}  // namespace kelvaro::engine
