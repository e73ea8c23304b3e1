// Strict reading and compact writing of the small JSON documents of the side
// files and of the roots text given to `open_results`.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kelvaro::engine {

// One JSON array whose elements are all strings (surrounding whitespace
// allowed). String bytes are taken as they are, so paths that are not UTF-8
// survive a round trip; escapes are decoded. nullopt for anything else.
std::optional<std::vector<std::string>> parseStringArray(std::string_view text);

// The roots given to `open_results`: one JSON array whose elements are
// strings (bytes as they are) or {"bytes":"<base64>"} (exactly those bytes).
// nullopt for anything else, malformed base64 included.
std::optional<std::vector<std::string>> parsePathArray(std::string_view text);

// The removed-paths document. A missing "overflowed" reads false, a missing
// "paths_b64" empty, a missing "results_id" (the scan id of the results file
// it belongs to, in hex) empty; other members are ignored; a member given twice, a
// value of the wrong type or anything that is not one object gives nullopt.
struct RemovedDocument {
    bool overflowed = false;
    std::vector<std::string> pathsB64;
    std::string resultsId;
};
std::optional<RemovedDocument> parseRemovedDocument(std::string_view text);

// Compact JSON array of strings, escaped as `json::Writer` escapes them.
std::string stringArrayJson(const std::vector<std::string>& items);

// Standard Base64 (RFC 4648, "=" padding).
std::string base64Encode(std::string_view bytes);
// nullopt when the length is not a multiple of 4 or a character lies outside
// the alphabet (padding only at the end).
std::optional<std::string> base64Decode(std::string_view text);

}  // namespace kelvaro::engine
