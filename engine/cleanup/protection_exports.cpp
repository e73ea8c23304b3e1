// set_protected, set_home and protection_report: the protection settings of a
// results handle.
#include "protection/protection.h"
#include "json/json_writer.h"
#include "kelvaro/engine.h"
#include "json/json_reader.h"
#include "queries/path_names.h"
#include "queries/results_access.h"
#include "walk/entry_rules.h"

#include <algorithm>
#include <cstring>

using namespace kelvaro::engine;

extern "C" KELVARO_API int32_t set_protected(kv_results* results, const char* json) {
    if (results == nullptr || json == nullptr) return -1;
    ResultsHandle& h = *results;
    try {
        h.beginCall();
        const auto value = parseJson(std::string_view(json, std::strlen(json)));
        std::vector<std::string> given;
        try {
            if (!value) throw InvalidQuery{};
            given = readPaths(*value);  // texts or {"bytes": ...}
        } catch (const InvalidQuery&) {
            setLastError(h, "protected locations are not a JSON array of paths");
            return -1;
        }
        std::vector<std::string> raw;
        std::vector<std::string> effective;
        for (const auto& path : given) {
            if (path.empty() || path[0] != '/') {
                setLastError(h, "protected location \"" + quotedInput(path) + "\" is not an absolute path");
                return -1;
            }
            raw.push_back(trimTrailingSlashes(path));
        }
        for (const auto& entry : raw) {
            effective.push_back(entry);
            std::string canonical = canonicalPath(entry);
            if (!canonical.empty() && canonical != entry) effective.push_back(std::move(canonical));
        }
        clearProtectedLists(h);
        h.protectedRaw = std::move(raw);
        h.protectedPaths = std::move(effective);
        return 0;
    } catch (...) {
        setOutOfMemoryError(h);
        return -1;
    }
}

extern "C" KELVARO_API int32_t set_home(kv_results* results, const char* path) {
    if (results == nullptr || path == nullptr) return -1;
    ResultsHandle& h = *results;
    try {
        h.beginCall();
        const std::string_view p(path, std::strlen(path));
        if (p.empty() || p[0] != '/') {
            setLastError(h, "home \"" + quotedInput(p) + "\" is not an absolute path");
            return -1;
        }
        std::string trimmed = trimTrailingSlashes(p);
        std::string canonical = canonicalPath(trimmed);
        h.home = canonical.empty() ? std::move(trimmed) : std::move(canonical);
        return 0;
    } catch (...) {
        setOutOfMemoryError(h);
        return -1;
    }
}

extern "C" KELVARO_API const char* protection_report(kv_results* results) {
    if (results == nullptr) return nullptr;
    ResultsHandle& h = *results;
    return runQuery(h, "out of memory", [&] {
        json::Writer w(h.answer);
        auto list = [&](const char* key, auto&& entries) {
            writePathArrayMember(w, key, entries, [](const auto& e) { return std::string_view(e); });
        };
        w.beginObject();
        list("system", systemRoots());
        std::vector<std::string> home;
        if (h.home) {
            for (auto folder : homeAppDataFolders()) home.push_back(*h.home + "/" + std::string(folder));
        }
        list("home", home);
        list("stores", versionControlFolders());
        list("packages", bundleSuffixes());
        list("user", h.protectedRaw);
        w.endObject();
    });
}
