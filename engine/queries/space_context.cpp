// The shared steps of the disk-space queries.
#include "queries/space_context.h"

#include "json/valid_utf8.h"

namespace kelvaro::engine::space {
namespace {

void freeSpaceState(SpaceQueryState* state) { delete state; }

}  // namespace

// Created on first use and kept on the handle between calls, so the opened view and the removed
// state are reused.
SpaceQueryState& spaceState(ResultsHandle& handle) {
    if (!handle.spaceState) handle.spaceState = OwnedState<SpaceQueryState>(new SpaceQueryState, &freeSpaceState);
    return *handle.spaceState;
}

// The steps run in this order: presence check, verdicts cleared, view opened once, removed state
// refreshed, settings built. Each failure sets the last error and returns nullopt instead of
// throwing.
std::optional<SpaceQueryContext> requireSpaceView(ResultsHandle& handle) {
    if (!handle.space.present) {
        setLastError(handle, kNotDiskSpaceText);
        return std::nullopt;
    }
    SpaceQueryState& state = spaceState(handle);
    state.verdicts.clear();
    if (!state.view) {
        state.view = SpaceView::open(handle.space.data, handle.space.length);
        // A failed open leaves the view empty, so the next call tries again.
        if (!state.view) {
            setLastError(handle, kNotDiskSpaceText);
            return std::nullopt;
        }
    }
    try {
        state.removed.refresh(*state.view, handle.removed.paths, handle.removed.generation);
    } catch (const SpaceQueryFailure& failure) {
        setSpaceQueryError(handle, failure.fault);
        return std::nullopt;
    } catch (const std::bad_alloc&) {
        setOutOfMemoryError(handle);
        return std::nullopt;
    }
    ProtectionSettings protection;
    if (handle.home) protection.home = *handle.home;
    protection.protectedPaths = handle.protectedPaths;
    protection.classifier = &state.verdicts;
    protection.classify = &classifyFolder;
    return SpaceQueryContext{handle, *state.view, state.removed, protection};
}

void setSpaceQueryError(ResultsHandle& handle, SpaceFault fault) {
    switch (fault) {
    // If the message cannot be set, the last error is cleared instead of being left holding an
    // older one.
    case SpaceFault::NotFound: try { setLastError(handle, kNotFoundText);
        } catch (...) {
            handle.lastError.reset();
        }
        return;
    // These map to the same codes a ResultsFault carries.
    case SpaceFault::Corrupted: setErrorFromCode(handle, EngineError::OutOfRange); return;
    case SpaceFault::Invalid: setErrorFromCode(handle, EngineError::Invalid); return;
    }
}

SpaceTarget resolveSpaceTarget(const SpaceQueryContext& context, std::optional<uint64_t> node,
                               const std::optional<std::string>& path) {
    const SpaceView& view = context.view;
    // A node index takes precedence over a path; an index past the table, or a removed node, is
    // NotFound.
    if (node) {
        if (*node >= view.nodeCount() || context.removed.folderRemoved(*node)) fail(SpaceFault::NotFound);
        return *node;
    }
    if (!path) {
        // With neither given, node 0 is the target only when its subtree spans every node. With 5
        // nodes, subtreeEnd 5 gives 0 and subtreeEnd 3 gives none.
        if (view.nodeCount() == 0) return std::nullopt;
        if (view.node(0).subtreeEnd == view.nodeCount()) return uint64_t{0};
        return std::nullopt;
    }
    std::string_view wanted = *path;
    while (wanted.size() >= 2 && wanted.back() == '/') wanted.remove_suffix(1);
    std::optional<uint64_t> candidate;
    if (auto found = findSpacePath(view, wanted)) {
        // A file is never a target.
        if (found->isFile) fail(SpaceFault::NotFound);
        candidate = found->index;
    } else {
        // A path copied from an answer had its invalid bytes replaced; a
        // text that fits several folders names none of them.
        std::string scratch;
        bool several = false;
        // Walks every folder, comparing its repaired full path, and stops at a second match.
        for (uint64_t index = 0; index < view.nodeCount() && !several; ++index) {
            const std::string full = spaceDirPath(view, index);
            if (toValidUtf8(full, scratch) != wanted) continue;
            several = candidate.has_value();
            candidate = index;
        }
        // Two look-alikes name none, so the path is NotFound.
        if (several) candidate.reset();
    }
    if (!candidate || context.removed.folderRemoved(*candidate)) fail(SpaceFault::NotFound);
    return candidate;
}

NodeTotals scanTotals(const SpaceQueryContext& context) {
    NodeTotals totals;
    forEachTopLevel(context.view, [&](uint64_t index, const NodeRecord& node) {
        // A subtree ending at or before its own index is corrupt; removed top-level folders add
        // nothing.
        if (node.subtreeEnd <= index) fail(SpaceFault::Corrupted);
        if (context.removed.folderRemoved(index)) return;
        addTotals(totals, context.live(index, node));
    });
    return totals;
}

// The returned reference points into `storage`, which must outlive it.
const JsonValue& parseQueryObject(const char* text, std::optional<JsonValue>& storage) {
    storage = parseJson(text);
    if (!storage) throw InvalidQuery{};
    return requireObject(*storage);
}

std::optional<uint64_t> readOptionalNode(const JsonValue& value) {
    // Null is no node; a value above UINT32_MAX is refused.
    if (value.isNull()) return std::nullopt;
    const uint64_t node = readU64(value);
    if (node > UINT32_MAX) throw InvalidQuery{};
    return node;
}

uint64_t readBounded(const JsonValue& value, uint64_t maximum) {
    const uint64_t number = readU64(value);
    if (number > maximum) throw InvalidQuery{};
    return number;
}

int64_t readSigned(const JsonValue& value) {
    if (value.kind != JsonValue::Kind::Number && value.kind != JsonValue::Kind::String) throw InvalidQuery{};
    std::string_view text = value.text;
    const bool negative = text.starts_with('-');
    if (negative) text.remove_prefix(1);
    // Only one leading minus is allowed: "--5" is refused.
    if (text.starts_with('-')) throw InvalidQuery{};
    auto magnitude = wholeNumberOf(text);
    if (!magnitude) throw InvalidQuery{};
    if (!negative) {
        if (*magnitude > static_cast<uint64_t>(INT64_MAX)) throw InvalidQuery{};
        return static_cast<int64_t>(*magnitude);
    }
    // The negative bound is one larger: magnitude 9223372036854775808 passes, and 0 minus it,
    // wrapping in uint64, converts to INT64_MIN.
    if (*magnitude > static_cast<uint64_t>(INT64_MAX) + 1) throw InvalidQuery{};
    return static_cast<int64_t>(0 - *magnitude);
}

int64_t secondsToMillis(int64_t seconds) {
    int64_t millis;
    // Saturates by sign, like toMillis.
    if (__builtin_mul_overflow(seconds, int64_t{1000}, &millis)) return seconds < 0 ? INT64_MIN : INT64_MAX;
    return millis;
}

}  // namespace kelvaro::engine::space
