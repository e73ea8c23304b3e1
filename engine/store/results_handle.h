// The results handle: one open, memory-mapped results file and everything the
// queries, deletes, protection tests and disk-space queries keep beside it.
//
// Thread rule: one caller at a time. The only exception are the four delete
// fields, which `delete_progress` and `cancel_delete` read and write from
// other threads while a delete runs.
#pragma once

#include "kelvaro/engine.h"
#include "core/error.h"
#include "store/removed_paths.h"
#include "store/results_format.h"

#include <atomic>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace kelvaro::engine {

// State that a module of the queries, cleanup or disk-space engine keeps in a
// handle. Each module defines its own struct and frees it with its own
// deleter, so this header does not need to know its layout:
//   handle.queryState = OwnedState<QueryState>(new QueryState, &freeQueryState);
template <typename T>
using OwnedState = std::unique_ptr<T, void (*)(T*)>;

struct QueryState;       // working lists and caches of the duplicate queries
struct CleanupState;     // working lists of deletes and protection tests
struct SpaceQueryState;  // caches of the disk-space queries

// Cache of the group list of the group queries; filled and reused by the
// group selection, dropped by `releaseDeleteJob`.
struct GroupListCache {
    bool present = false;
    uint32_t sort = 0;  // GroupSort: savings 0, size 1, count 2
    std::string text;   // filter values it was built for (copies)
    std::string under;
    std::string name;
    std::string ext;
    uint64_t minBytes = 0;
    bool redundantOnly = false;
    uint64_t removedGeneration = 0;
    std::vector<uint32_t> groups;  // indices into T0, in the chosen order
};

// Where the disk-space section lies in the mapping; checked against the
// section's invariants when the handle is opened. The disk-space queries read
// it through their own view of it.
struct SpaceSection {
    bool present = false;
    const uint8_t* data = nullptr;  // first byte of the section
    uint64_t length = 0;
};

// The disk-space folder classifier's memory: path -> 0 not a folder,
// 1 folder, 2 folder recognised as cache or build output. Cleared at the
// start of every call on the handle.
using ClassifierMemory = std::unordered_map<std::string, uint8_t>;

struct ResultsHandle {
    ResultsHandle();
    ~ResultsHandle();
    ResultsHandle(const ResultsHandle&) = delete;
    ResultsHandle& operator=(const ResultsHandle&) = delete;

    // Text of the last answer a query or delete export returned; reset at
    // the start of every such call (`beginCall`).
    std::string answer;

    // The whole file, mapped read-only and private.
    const uint8_t* map = nullptr;
    uint64_t mapLength = 0;
    // The mapped file, kept open so that each call can tell whether it was
    // cut short, and its identity, to tell whether its path now names
    // another file (`resultsFileChanged`).
    int fd = -1;
    uint64_t fileDevice = 0;
    uint64_t fileInode = 0;

    ResultsHeader header;
    std::string resultsPath;
    std::vector<std::string> roots;
    RemovedPaths removed;
    GroupListCache groupList;

    // Last error text; none until a call fails.
    std::optional<std::string> lastError;

    // Delete job: written by the delete's thread, read by `delete_progress`
    // and `cancel_delete` on other threads.
    std::atomic<uint64_t> deleteDone{0};
    std::atomic<uint64_t> deleteTotal{0};
    std::atomic<uint8_t> deleteRunning{0};
    std::atomic<uint8_t> deleteCancel{0};
    // The host's checked Trash move, when it registered one.
    trash_checked_callback trashChecked = nullptr;
    void* trashCheckedContext = nullptr;

    // Working lists and caches of the other modules (null until they make them).
    OwnedState<QueryState> queryState{nullptr, nullptr};
    OwnedState<CleanupState> cleanupState{nullptr, nullptr};
    OwnedState<SpaceQueryState> spaceState{nullptr, nullptr};

    // Home folder (canonical when it could be resolved), or none.
    std::optional<std::string> home;
    // Protected locations as set, and the effective list the tests use.
    std::vector<std::string> protectedRaw;
    std::vector<std::string> protectedPaths;
    ClassifierMemory classifierMemory;

    // Scratch bytes of one call; reset at the start of every call.
    std::vector<uint8_t> scratch;

    SpaceSection space;

    // A read of the mapping faulted: the file was cut short on disk. Every
    // later call that reads the mapping fails (store/mapping_guard.h).
    bool changedOnDisk = false;

    // Start of every query and delete export: the answer, the scratch and the
    // classifier memory start over.
    void beginCall();

    // Bounds-checked access to the mapped tables. Each returns false when the
    // record lies outside its table (the file is then corrupted).
    bool group(uint64_t index, GroupRecord& out) const;
    bool member(uint64_t index, MemberRecord& out) const;
    bool folderSet(uint64_t index, SetRecord& out) const;
    bool setFolder(uint64_t index, SetFolderRecord& out) const;
    bool pair(uint64_t index, PairRecord& out) const;
    bool onlyPath(uint64_t index, PoolRef& out) const;
    // The bytes of a pool reference, or nullopt when it passes the pool's end.
    std::optional<std::string_view> poolString(PoolRef ref) const;
    // Record count of table T0..T5.
    uint64_t tableCount(unsigned table) const { return header.tables[table].count; }
    // Start of a table's records in the mapping.
    const uint8_t* tableData(unsigned table) const { return map + header.tables[table].offset; }
};

// ---- Last error ---------------------------------------------------------
// Each replaces the handle's last error; when memory for the new text cannot
// be found the handle is left with no last error.

// `Invalid`: "scan results file is invalid"; anything else: "scan results
// file is corrupted".
void setCorruptError(ResultsHandle& handle, EngineError error);
// "out of memory".
void setOutOfMemoryError(ResultsHandle& handle);
// "cannot write " followed by `what` (the export passes the export path).
void setErrorText(ResultsHandle& handle, std::string_view what);
// "cannot write <path>: it is not a regular file" for a side file whose
// place holds a FIFO, device, socket or folder.
void setNotRegularError(ResultsHandle& handle, std::string_view path);
// `Invalid`/`OutOfRange` as setCorruptError, `OutOfMemory` as
// setOutOfMemoryError, anything else the error's name ("AccessDenied").
void setErrorFromCode(ResultsHandle& handle, EngineError error);
// Any other text, as given (e.g. "group query is not valid JSON").
void setLastError(ResultsHandle& handle, std::string_view text);

// How much of a caller's text an error message repeats.
inline constexpr size_t kQuotedInputBytes = 200;
// `input` for an error message: unchanged up to 200 bytes, else its first
// 200 bytes cut back to the start of a UTF-8 character, then "…".
std::string quotedInput(std::string_view input);

// ---- Handle routines ----------------------------------------------------

// The mapped file is shorter than its mapping (a cut reads as zeros inside
// its last page and faults past it), or its path now names another file (a
// new scan replaced it). Either way the mapping no longer holds these
// results. A path that names nothing leaves the mapping as it was.
bool resultsFileChanged(const ResultsHandle& handle);

// Drops the group-list cache (its filter copies and list).
void releaseDeleteJob(ResultsHandle& handle);
// Empties both protected-location lists.
void clearProtectedLists(ResultsHandle& handle);

// The side file of results file `resultsPath` with `extension` ("roots.json",
// "removed.json"): the last component's extension (a "." after its first
// character) is replaced; otherwise ".<extension>" is appended.
std::string sideFilePath(std::string_view resultsPath, std::string_view extension);

// Narrows the common parent folder `common` (empty = unset) so that it also
// holds the folder of `path`. Used to derive the roots of results without a
// roots file.
void narrowCommonParent(std::string& common, bool& isSet, std::string_view path);

}  // namespace kelvaro::engine

// The opaque C handle is the results handle itself.
struct kv_results : kelvaro::engine::ResultsHandle {};
