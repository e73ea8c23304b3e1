// What every disk-space query shares: the handle's disk-space state, obtaining
// the section (`requireSpaceView`), resolving a query's target, reading query
// keys, and reporting errors.
#pragma once

#include "protection/protection.h"
#include "json/json_reader.h"
#include "queries/path_names.h"
#include "protection/folder_recognition.h"
#include "space/removed_index.h"
#include "space/space_paths.h"
#include "space/space_section.h"
#include "store/results_handle.h"

#include <optional>
#include <string>
#include <string_view>

namespace kelvaro::engine {

// The disk-space engine's state in a results handle.
struct SpaceQueryState {
    std::optional<space::SpaceView> view;
    space::RemovedIndex removed;
    space::FolderVerdictCache verdicts;
};

}  // namespace kelvaro::engine

namespace kelvaro::engine::space {

inline constexpr std::string_view kNotFoundText = "that folder is not in these results (or was removed)";
inline constexpr std::string_view kNotDiskSpaceText = "these results are not a disk-space scan";

struct SpaceQueryContext {
    ResultsHandle& handle;
    const SpaceView& view;
    const RemovedIndex& removed;
    ProtectionSettings protection;

    // Live totals of a folder that is not removed.
    NodeTotals live(uint64_t node, const NodeRecord& record) const { return removed.liveTotals(node, record); }
};

// The handle's disk-space state, made on first use.
SpaceQueryState& spaceState(ResultsHandle& handle);

// Brings the removed index up to date and returns the context, or nothing
// with the last error set.
std::optional<SpaceQueryContext> requireSpaceView(ResultsHandle& handle);

// Sets the last error for a fault (NotFound has its own text; the others go
// through the handle's error codes).
void setSpaceQueryError(ResultsHandle& handle, SpaceFault fault);

// A target: a folder's node index, or the whole scan (nothing).
using SpaceTarget = std::optional<uint64_t>;

// Resolves "node" / "path" of a query; throws SpaceQueryFailure(NotFound).
SpaceTarget resolveSpaceTarget(const SpaceQueryContext& context, std::optional<uint64_t> node,
                               const std::optional<std::string>& path);

// The total of the whole scan, less what was removed.
NodeTotals scanTotals(const SpaceQueryContext& context);

// Query reading: a JSON object whose keys are read by `readKey`; a key given
// as null is passed as null. Throws InvalidQuery.
const JsonValue& parseQueryObject(const char* text, std::optional<JsonValue>& storage);
std::optional<uint64_t> readOptionalNode(const JsonValue& value);
uint64_t readBounded(const JsonValue& value, uint64_t maximum);
// A signed 64-bit integer: a number, or a string holding one, whole and in range.
int64_t readSigned(const JsonValue& value);

// Milliseconds since 1970 of a seconds value, saturated to int64.
int64_t secondsToMillis(int64_t seconds);

// Runs a query body inside the disk-space error rules: SpaceQueryFailure and
// std::bad_alloc set the last error; the export then returns NULL.
template <typename F>
const char* runSpaceQuery(ResultsHandle& handle, F&& body) {
    try {
        return body();
    } catch (const SpaceQueryFailure& failure) {
        setSpaceQueryError(handle, failure.fault);
    } catch (const std::bad_alloc&) {
        setOutOfMemoryError(handle);
    } catch (...) {
        setLastError(handle, "internal error");
    }
    handle.answer.clear();
    return nullptr;
}

}  // namespace kelvaro::engine::space
