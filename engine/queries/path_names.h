// Paths the host names in queries, selections and lists: a JSON string (its
// UTF-8 bytes) or {"bytes":"<base64>"} (exactly those bytes), and the
// matching of such names against the paths of a results file.
#pragma once

#include "json/json_reader.h"

#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace kelvaro::engine {

namespace json {
class Writer;
}

// The message for a text that fits more than one path and so names none.
inline constexpr const char* kMatchesSeveralFiles = "matches more than one file; choose it by its exact name";

struct PathName {
    std::string bytes;
    bool exact = false;  // given as {"bytes": ...}: never matched by its text
};

// A string or {"bytes":"<base64>"} (no other member; malformed base64, or
// anything else, throws InvalidQuery).
PathName readPathName(const JsonValue& value);
std::vector<PathName> readPathNames(const JsonValue& value);

// The bytes of a path named either way, where a path is taken as it stands
// (folders to remove, folders a rule prefers or avoids, filter folders).
std::string readPath(const JsonValue& value);
std::vector<std::string> readPaths(const JsonValue& value);
// A path, or null for none.
std::optional<std::string> readOptionalPath(const JsonValue& value);

// Resolves names against the paths of a results file. Every candidate path is
// offered once or more (a path listed twice is one path); then a name names
// the path with its exact bytes, else (a text, never an exact name) the one
// path whose UTF-8 repaired text equals it. A text that fits several paths
// names none of them (`several`). Offered bytes must outlive the match.
// Writing paths into answers: member `key` holds the path's text made valid
// UTF-8 (for display) and, only when the bytes are not valid UTF-8, member
// `key_bytes` right after it holds their base64 (the exact bytes). For an
// array of paths, `key_bytes` is an array of the same length, base64 for each
// path that is not valid UTF-8 and null for the others, present only when
// some path needs it.
// The bytes may lie in the results mapping, which another program can
// rewrite in place at any moment: each path is read from it once, and only
// that copy is checked, repaired, escaped and encoded.
void writePathMember(json::Writer& writer, std::string_view key, std::string_view bytes);
void writePathArrayMember(json::Writer& writer, std::string_view key, std::span<const std::string_view> paths);

namespace detail {
// Called with a path's source bytes once its copy has been checked and
// before it is written: the moment a rewrite of the source would do most
// harm to an answer that read it twice. Tests rewrite the results file
// there; null in the program.
using PathCheckedHook = void (*)(std::string_view source, void* context);
void setPathCheckedHook(PathCheckedHook hook, void* context);
}  // namespace detail

template <typename Range, typename BytesOf>
void writePathArrayMember(json::Writer& writer, std::string_view key, const Range& items, BytesOf&& bytesOf) {
    std::vector<std::string_view> paths;
    for (const auto& item : items) paths.push_back(bytesOf(item));
    writePathArrayMember(writer, key, std::span<const std::string_view>(paths));
}

class PathNameMatch {
public:
    explicit PathNameMatch(std::span<const PathName> names);

    // Offers a candidate; true when some name may name it.
    bool offer(std::string_view path);

    enum class Outcome : uint8_t { Missing, Found, Several };
    // After every candidate was offered.
    Outcome outcome(size_t name) const;
    // The path name `name` (given as `given`) resolved to, once its outcome
    // is Found: the name's own bytes, or the one path its text fits.
    std::string_view resolved(size_t name, std::string_view given) const;
    // The path is one a name resolved to.
    bool named(std::string_view path) const;
    // The path is one of the look-alikes of a text that named several paths.
    bool amongSeveral(std::string_view path) const;

private:
    std::unordered_map<std::string, std::vector<size_t>> m_byBytes;
    std::unordered_map<std::string, std::vector<size_t>> m_byText;  // texts only
    std::vector<bool> m_exactHit;
    std::vector<std::set<std::string_view>> m_textHits;  // distinct paths whose repaired text fits
};

}  // namespace kelvaro::engine
