// What every query, plan, delete and export reads of a results handle: live
// members, live set folders, the removed-path test, protection settings,
// and the frame that turns failures into the handle's last error.
#pragma once

#include "core/error.h"
#include "protection/protection.h"
#include "queries/filters.h"
#include "json/json_reader.h"
#include "queries/keep_rules.h"
#include "store/mapping_guard.h"
#include "store/results_handle.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace kelvaro::engine {

// Thrown inside a query when a record points outside its table (OutOfRange)
// or holds an impossible value (Invalid); the frame sets the last error.
struct ResultsFault {
    EngineError error;
};

[[noreturn]] inline void throwCorrupt() { throw ResultsFault{EngineError::OutOfRange}; }

// Thrown inside a query for a query that is valid JSON but holds a value the
// query cannot take, so that the last error says which and why instead of
// calling the JSON invalid. `message` is a static text.
struct InvalidQueryValue {
    std::string_view message;
};

// Removed since the scan: the path itself or a folder above it is in the
// handle's removed-path set (a removed folder takes its content with it).
bool isRemovedPath(const ResultsHandle& handle, std::string_view path);

// The stored group `index` (throws ResultsFault when out of range).
GroupRecord readGroup(const ResultsHandle& handle, uint64_t index);

// The live members of `group`, in stored order, into `out` (replaced).
// Throws ResultsFault when a member or its path lies outside its table.
void listLiveMembers(const ResultsHandle& handle, const GroupRecord& group, std::vector<LiveMember>& out);

// Every member (removed ones included) with its path; for hand-picked paths.
void listAllMembers(const ResultsHandle& handle, const GroupRecord& group, std::vector<LiveMember>& out);

// A set folder that is still there.
struct LiveFolder {
    std::string_view path;
    int64_t newestMtime = 0;
    uint64_t skippedEntries = 0;
};
void listSetFolders(const ResultsHandle& handle, const SetRecord& set, std::vector<LiveFolder>& out);
SetRecord readSet(const ResultsHandle& handle, uint64_t index);
// What a set's live folders can free while one untouched copy stays: one
// copy's bytes for every copy but one, or, with protected copies among them,
// for every copy but those (they are the ones that stay); nothing when every
// copy is protected. Saturates.
uint64_t setReclaimable(const SetRecord& set, std::span<const LiveFolder> live, const ProtectionSettings& protection);

// The identical-set conditions of a filters object over the live folders.
bool setMatchesFilters(const FilterSpec& filters, const SetRecord& set, std::span<const LiveFolder> live);
// The overlapping-pair conditions (neither side removed, redundant_only,
// min_bytes on the larger shared_bytes, path and text on either side).
bool overlapPairMatches(const ResultsHandle& handle, const FilterSpec& filters, const PairRecord& pair);
PairRecord readPair(const ResultsHandle& handle, uint64_t index);
std::string_view poolPath(const ResultsHandle& handle, PoolRef ref);

// The settings every protection test of this handle uses.
ProtectionSettings protectionSettings(ResultsHandle& handle);

// The handle's roots with trailing "/" removed ("/" kept).
std::vector<std::string> trimmedRoots(const ResultsHandle& handle);

// Seconds to milliseconds, saturating at the i64 bounds.
int64_t toMillis(int64_t seconds);

// Runs one query export: starts the call (previous answer released), runs
// `body` (which writes the answer into handle.answer), and turns failures into
// the last error: InvalidQuery gives `invalidMessage`, InvalidQueryValue its
// own message, ResultsFault its corruption text, memory exhaustion "out of memory". Returns the answer
// text or nullptr.
template <typename F>
const char* runQuery(ResultsHandle& handle, std::string_view invalidMessage, F&& body) noexcept;

void reportQueryFailure(ResultsHandle& handle, std::string_view invalidMessage, std::exception_ptr failure) noexcept;

template <typename F>
const char* runQuery(ResultsHandle& handle, std::string_view invalidMessage, F&& body) noexcept {
    return guardResultsCall<const char*>(handle, nullptr, [&]() -> const char* {
        try {
            handle.beginCall();
            body();
            return handle.answer.c_str();
        } catch (...) {
            reportQueryFailure(handle, invalidMessage, std::current_exception());
            try {
                handle.answer.clear();
            } catch (...) {
            }
            return nullptr;
        }
    });
}

// Parses `text` as one JSON object (throws InvalidQuery).
JsonValue parseQueryObject(const char* text);

}  // namespace kelvaro::engine

namespace kelvaro::engine::json {
class Writer;
}

namespace kelvaro::engine {

// Writes `bytes` as a JSON string after the UTF-8 repair.
void writeValidString(json::Writer& writer, std::string_view bytes);

}  // namespace kelvaro::engine
