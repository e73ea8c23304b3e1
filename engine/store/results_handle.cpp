/*
 * Gives the results handle access to its mapped results file, along with small helpers that share
 * its state. Table readers check a record index against the header's count and pass the mapped
 * address to the matching decoder. Pool strings come back as views into the map, so they live only
 * as long as the mapping. Error setters replace `lastError` and leave it empty when the text
 * cannot be built, and sideFilePath derives side-file names from the results path.
 */
#include "store/results_handle.h"

#include <new>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kelvaro::engine {

ResultsHandle::ResultsHandle() = default;

// Cached delete state and the protected lists are dropped before the mapping is unmapped and the
// descriptor closed.
ResultsHandle::~ResultsHandle() {
    releaseDeleteJob(*this);
    clearProtectedLists(*this);
    if (map != nullptr) ::munmap(const_cast<uint8_t*>(map), mapLength);
    if (fd >= 0) ::close(fd);
}

// True when the open file has shrunk below what was mapped (or cannot be stat'ed), or when the
// results path now names a different file by device and inode; a path that can no longer be
// stat'ed counts as unchanged.
bool resultsFileChanged(const ResultsHandle& handle) {
    if (handle.fd < 0) return false;
    struct stat st {};
    if (::fstat(handle.fd, &st) != 0 || st.st_size < 0 || uint64_t(st.st_size) < handle.mapLength) return true;
    if (handle.resultsPath.empty() || ::stat(handle.resultsPath.c_str(), &st) != 0) return false;
    return uint64_t(st.st_dev) != handle.fileDevice || uint64_t(st.st_ino) != handle.fileInode;
}

void ResultsHandle::beginCall() {
    answer.clear();
    scratch.clear();
    classifierMemory.clear();
}

namespace {

// Decodes record `index` of `table` into `out`; false when it lies outside
// the table.
template <typename Record>
bool readRecord(const ResultsHandle& h, unsigned table, uint64_t index, Record (*decode)(const uint8_t*), Record& out) {
    // Only the index is checked against the table's record count; record `index` lies at the table
    // offset plus index times that table's record size.
    if (h.map == nullptr || index >= h.header.tables[table].count) return false;
    out = decode(h.map + h.header.tables[table].offset + index * kTableRecordSizes[table]);
    return true;
}

}  // namespace

bool ResultsHandle::group(uint64_t i, GroupRecord& out) const {
    return readRecord(*this, kTableGroups, i, decodeGroup, out);
}
bool ResultsHandle::member(uint64_t i, MemberRecord& out) const {
    return readRecord(*this, kTableMembers, i, decodeMember, out);
}
bool ResultsHandle::folderSet(uint64_t i, SetRecord& out) const {
    return readRecord(*this, kTableSets, i, decodeSet, out);
}
bool ResultsHandle::setFolder(uint64_t i, SetFolderRecord& out) const {
    return readRecord(*this, kTableSetFolders, i, decodeSetFolder, out);
}
bool ResultsHandle::pair(uint64_t i, PairRecord& out) const {
    return readRecord(*this, kTablePairs, i, decodePair, out);
}
bool ResultsHandle::onlyPath(uint64_t i, PoolRef& out) const {
    return readRecord(*this, kTableOnlyPaths, i, decodeOnlyPath, out);
}

std::optional<std::string_view> ResultsHandle::poolString(PoolRef ref) const {
    const TableEntry& pool = header.tables[kTablePool];
    // Written so that no sum can wrap: with a 100-byte pool, offset 90 with length 10 passes and
    // length 11 fails, while offset 100 with length 0 gives an empty view.
    if (map == nullptr || ref.offset > pool.count || ref.length > pool.count - ref.offset) {
        return std::nullopt;
    }
    return std::string_view(reinterpret_cast<const char*>(map + pool.offset + ref.offset), ref.length);
}

void setLastError(ResultsHandle& handle, std::string_view text) {
    // Reset first, so a failed allocation leaves no error text rather than a stale one.
    handle.lastError.reset();
    try {
        handle.lastError.emplace(text);
    } catch (const std::bad_alloc&) {
        handle.lastError.reset();
    }
}

void setCorruptError(ResultsHandle& handle, EngineError error) {
    setLastError(handle,
                 error == EngineError::Invalid ? "scan results file is invalid" : "scan results file is corrupted");
}

void setOutOfMemoryError(ResultsHandle& handle) { setLastError(handle, "out of memory"); }

std::string quotedInput(std::string_view input) {
    if (input.size() <= kQuotedInputBytes) return std::string(input);
    size_t cut = kQuotedInputBytes;
    // Back over continuation bytes to the first byte of the character the
    // limit falls in; a character is at most four bytes long.
    for (int step = 0; step < 3 && cut > 0 && (uint8_t(input[cut]) & 0xC0) == 0x80; ++step) --cut;
    // For example, when the limit falls on the second byte of a two-byte character, the cut moves
    // back one byte and that whole character is dropped before the three-byte marker is appended.
    std::string out(input.substr(0, cut));
    out.append("\xE2\x80\xA6");
    return out;
}

void setErrorText(ResultsHandle& handle, std::string_view what) {
    handle.lastError.reset();
    try {
        std::string text = "cannot write ";
        text.append(quotedInput(what));
        handle.lastError.emplace(std::move(text));
    } catch (const std::bad_alloc&) {
        handle.lastError.reset();
    }
}

void setNotRegularError(ResultsHandle& handle, std::string_view path) {
    handle.lastError.reset();
    try {
        std::string text = "cannot write ";
        text.append(quotedInput(path));
        text.append(": it is not a regular file");
        handle.lastError.emplace(std::move(text));
    } catch (const std::bad_alloc&) {
        handle.lastError.reset();
    }
}

void setErrorFromCode(ResultsHandle& handle, EngineError error) {
    switch (error) {
    case EngineError::Invalid:
    // Invalid and OutOfRange share the corrupt-file texts, Invalid reading as invalid and
    // OutOfRange as corrupted; any other code gets its errorName.
    case EngineError::OutOfRange: setCorruptError(handle, error); break;
    case EngineError::OutOfMemory: setOutOfMemoryError(handle); break;
    default: setLastError(handle, errorName(error)); break;
    }
}

void releaseDeleteJob(ResultsHandle& handle) {
    GroupListCache& cache = handle.groupList;
    if (!cache.present) return;
    cache = GroupListCache{};
}

void clearProtectedLists(ResultsHandle& handle) {
    handle.protectedRaw.clear();
    handle.protectedRaw.shrink_to_fit();
    handle.protectedPaths.clear();
    handle.protectedPaths.shrink_to_fit();
}

std::string sideFilePath(std::string_view resultsPath, std::string_view extension) {
    const size_t slash = resultsPath.rfind('/');
    const size_t nameStart = slash == std::string_view::npos ? 0 : slash + 1;
    const std::string_view name = resultsPath.substr(nameStart);
    std::string_view stem = resultsPath;
    const size_t dot = name.rfind('.');
    // Only the last dot of the final name counts, and not one at its start: "/d/results.kvs" with
    // "removed.json" gives "/d/results.removed.json", while "/a.d/results" and "/d/.hidden" keep
    // their whole path as the stem.
    if (dot != std::string_view::npos && dot > 0) stem = resultsPath.substr(0, nameStart + dot);
    std::string out;
    out.reserve(stem.size() + 1 + extension.size());
    out.append(stem);
    out.push_back('.');
    out.append(extension);
    return out;
}

// Narrows `common` to the deepest folder that holds every path seen so far; `isSet` stays false
// until the first path that has a slash, and empty paths, "/" and paths without a slash are
// skipped.
void narrowCommonParent(std::string& common, bool& isSet, std::string_view path) {
    if (path.empty() || path == "/") return;
    const size_t slash = path.rfind('/');
    if (slash == std::string_view::npos) return;
    // The parent of a path directly under the root, such as "/x", is "/".
    const std::string_view folder = slash == 0 ? std::string_view("/") : path.substr(0, slash);
    if (!isSet) {
        common.assign(folder);
        isSet = true;
        return;
    }
    // The root is written as a fill of one '/', not as a copy of a literal:
    // GCC 12 at -O3 takes copying a literal into a string that views itself
    // for an overlap it cannot rule out (-Wrestrict).
    for (;;) {
        std::string_view c = common;
        if (c.size() > 1 && c.back() == '/') c.remove_suffix(1);
        if (c == "/") {
            common.assign(1, '/');
            return;
        }
        // A match must end on a folder boundary, so "/a/b" covers "/a/b/d" but not "/a/bc".
        if (c.size() <= folder.size() && folder.substr(0, c.size()) == c &&
            (folder.size() == c.size() || folder[c.size()] == '/')) {
            return;
        }
        const size_t cut = c.rfind('/');
        if (cut == std::string_view::npos || cut == 0) {
            common.assign(1, '/');
            return;
        }
        // Drops the last component and tries again: common "/a/b/c" against folder "/a/b/d"
        // becomes "/a/b", which then matches.
        common.resize(cut);
    }
}

}  // namespace kelvaro::engine
