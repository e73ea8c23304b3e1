/*
 * Reads a results handle's records with bounds checks, turning a record or pool reference outside
 * its table into a thrown ResultsFault. Members and set folders are filtered through the
 * removed-path test. Queries run inside runQuery, whose catch hands the exception to
 * reportQueryFailure to become the handle's last error. protectionSettings keeps a verdict cache
 * in per-handle cleanup state and empties it on each call.
 */
#include "queries/results_access.h"

#include "core/saturating.h"
#include "protection/folder_recognition.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <new>

namespace kelvaro::engine {

bool isRemovedPath(const ResultsHandle& handle, std::string_view path) {
    // An overflowed removed set is treated as removing nothing.
    if (handle.removed.overflowed || handle.removed.paths.empty()) return false;
    if (handle.removed.contains(path)) return true;
    // Each folder above the path, from the nearest up.
    size_t end = path.size();
    while (end > 0) {
        const size_t slash = path.rfind('/', end - 1);
        if (slash == std::string_view::npos) break;
        const std::string_view folder = slash == 0 ? path.substr(0, 1) : path.substr(0, slash);
        // The size test excludes only the path "/" itself, which was already checked above.
        if (folder.size() < path.size() && handle.removed.contains(folder)) return true;
        if (slash == 0) break;
        end = slash;
    }
    return false;
}

GroupRecord readGroup(const ResultsHandle& handle, uint64_t index) {
    GroupRecord group;
    // The member range must fit the members table: first 10 with 5 members ends at 15, which is
    // corrupt when the table holds 14. A sum that overflows is corrupt too.
    if (!handle.group(index, group)) throwCorrupt();
    uint64_t end = 0;
    if (__builtin_add_overflow(group.firstMember, uint64_t(group.memberCount), &end) ||
        end > handle.tableCount(kTableMembers))
        throwCorrupt();
    return group;
}

std::string_view poolPath(const ResultsHandle& handle, PoolRef ref) {
    const auto s = handle.poolString(ref);
    if (!s) throwCorrupt();
    return *s;
}

void listAllMembers(const ResultsHandle& handle, const GroupRecord& group, std::vector<LiveMember>& out) {
    // `out` is replaced, not appended to; k is the member's stored position in the group.
    out.clear();
    for (uint32_t k = 0; k < group.memberCount; ++k) {
        MemberRecord m;
        if (!handle.member(group.firstMember + k, m)) throwCorrupt();
        out.push_back(LiveMember{poolPath(handle, m.path), m.mtime, k, m.cloneTag});
    }
}

void listLiveMembers(const ResultsHandle& handle, const GroupRecord& group, std::vector<LiveMember>& out) {
    out.clear();
    for (uint32_t k = 0; k < group.memberCount; ++k) {
        MemberRecord m;
        if (!handle.member(group.firstMember + k, m)) throwCorrupt();
        const std::string_view path = poolPath(handle, m.path);
        // k still counts skipped members, so each live member keeps its stored position.
        if (isRemovedPath(handle, path)) continue;
        out.push_back(LiveMember{path, m.mtime, k, m.cloneTag});
    }
}

SetRecord readSet(const ResultsHandle& handle, uint64_t index) {
    SetRecord set;
    if (!handle.folderSet(index, set)) throwCorrupt();
    uint64_t end = 0;
    if (__builtin_add_overflow(set.firstFolder, uint64_t(set.folderCount), &end) ||
        end > handle.tableCount(kTableSetFolders))
        throwCorrupt();
    return set;
}

uint64_t setReclaimable(const SetRecord& set, std::span<const LiveFolder> live, const ProtectionSettings& protection) {
    uint64_t locked = 0;
    for (const LiveFolder& f : live) locked += holdsProtectedLocation(protection, f.path) ? 1 : 0;
    // With 4 live copies of which 2 are protected, 2 stay and 2 copies' bytes are freed. With none
    // protected, 1 stays and 3 are freed. A single copy frees 0.
    const uint64_t staying = std::max<uint64_t>(locked, 1);
    return live.size() <= staying ? 0 : saturatingMul(set.bytes, live.size() - staying);
}

void listSetFolders(const ResultsHandle& handle, const SetRecord& set, std::vector<LiveFolder>& out) {
    out.clear();
    for (uint32_t k = 0; k < set.folderCount; ++k) {
        SetFolderRecord f;
        if (!handle.setFolder(set.firstFolder + k, f)) throwCorrupt();
        const std::string_view path = poolPath(handle, f.path);
        if (isRemovedPath(handle, path)) continue;
        out.push_back(LiveFolder{path, f.newestMtime, f.skippedEntries});
    }
}

PairRecord readPair(const ResultsHandle& handle, uint64_t index) {
    PairRecord pair;
    if (!handle.pair(index, pair)) throwCorrupt();
    // A relation above 3 is an impossible value, so it gives Invalid rather than OutOfRange.
    if (pair.relation > 3) throw ResultsFault{EngineError::Invalid};
    for (const PairSideRecord* side : {&pair.a, &pair.b}) {
        // Called only for its bounds check; the path is not kept.
        poolPath(handle, side->path);
        uint64_t end = 0;
        if (__builtin_add_overflow(side->firstOnly, uint64_t(side->onlyStored), &end) ||
            end > handle.tableCount(kTableOnlyPaths))
            throwCorrupt();
    }
    return pair;
}

}  // namespace kelvaro::engine

// The verdicts of the folder classifier for one call on a handle.
struct kelvaro::engine::CleanupState {
    space::FolderVerdictCache verdicts;
};

namespace kelvaro::engine {
namespace {

// The deleter handed to OwnedState together with the pointer.
void freeCleanupState(CleanupState* state) { delete state; }

}  // namespace

// The state is created on first use. Clearing the verdicts keeps an earlier call's verdicts from
// carrying over. The settings point into the handle, at its home string and at its verdict cache.
ProtectionSettings protectionSettings(ResultsHandle& handle) {
    // Built once at the start of every call that tests protection: the
    // verdicts of an earlier call are dropped.
    if (!handle.cleanupState) handle.cleanupState = OwnedState<CleanupState>(new CleanupState, &freeCleanupState);
    handle.cleanupState->verdicts.clear();
    ProtectionSettings s;
    if (handle.home) s.home = std::string_view(*handle.home);
    s.protectedPaths = handle.protectedPaths;
    s.classifier = &handle.cleanupState->verdicts;
    s.classify = &space::classifyFolder;
    s.exemptTemporary = true;
    return s;
}

std::vector<std::string> trimmedRoots(const ResultsHandle& handle) {
    std::vector<std::string> roots;
    roots.reserve(handle.roots.size());
    for (const auto& r : handle.roots) roots.push_back(trimTrailingSlashes(r));
    return roots;
}

// Overflow saturates by sign: seconds past about 9.2e15 give INT64_MAX.
int64_t toMillis(int64_t seconds) {
    int64_t out = 0;
    if (__builtin_mul_overflow(seconds, int64_t{1000}, &out))
        return seconds < 0 ? std::numeric_limits<int64_t>::min() : std::numeric_limits<int64_t>::max();
    return out;
}

void reportQueryFailure(ResultsHandle& handle, std::string_view invalidMessage, std::exception_ptr failure) noexcept {
    try {
        // Rethrowing lets the typed handlers below pick the error. An exception of any other type
        // is reported as out of memory, like bad_alloc.
        std::rethrow_exception(failure);
    } catch (const InvalidQuery&) {
        setLastError(handle, invalidMessage);
    } catch (const InvalidQueryValue& refused) {
        setLastError(handle, refused.message);
    } catch (const ResultsFault& fault) {
        setCorruptError(handle, fault.error);
    } catch (const std::bad_alloc&) {
        setOutOfMemoryError(handle);
    } catch (...) {
        setOutOfMemoryError(handle);
    }
}

JsonValue parseQueryObject(const char* text) {
    // `text` must be NUL-terminated. A parse failure and a non-object value both give
    // InvalidQuery.
    auto value = parseJson(std::string_view(text, std::strlen(text)));
    if (!value || value->kind != JsonValue::Kind::Object) throw InvalidQuery{};
    return std::move(*value);
}

}  // namespace kelvaro::engine

#include "json/json_writer.h"
#include "json/valid_utf8.h"

namespace kelvaro::engine {

void writeValidString(json::Writer& writer, std::string_view bytes) {
    // scratch gives toValidUtf8 room for a repaired copy and lives until the write is done.
    std::string scratch;
    writer.string(toValidUtf8(bytes, scratch));
}

}  // namespace kelvaro::engine
