// open_results, close_results and last_error: mapping a results file into a
// results handle after checking every header field and table bound.
#include "core/boundary.h"
#include "space/space_paths.h"
#include "space/space_section.h"
#include "store/file_io.h"
#include "store/held_paths.h"
#include "store/mapping_guard.h"
#include "store/open_results.h"
#include "store/results_handle.h"
#include "store/side_json.h"
#include "walk/entry_rules.h"
#include "platform/file_replace.h"
#include "platform/unique_fd.h"

#include <climits>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <pwd.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kelvaro::engine {

namespace {

constexpr uint64_t kMaxRootsFileBytes = 4ull << 20;

// A table of `count` records of `recordSize` bytes at `offset` lies 8-aligned
// after the header and inside the file, without any sum overflowing.
bool tableFits(uint64_t offset, uint64_t count, uint64_t recordSize, uint64_t headerSize, uint64_t fileSize) {
    uint64_t bytes = 0;
    uint64_t end = 0;
    if (__builtin_mul_overflow(count, recordSize, &bytes)) return false;
    if (__builtin_add_overflow(offset, bytes, &end)) return false;
    return offset % 8 == 0 && offset >= headerSize && end <= fileSize;
}

bool validateHeader(const uint8_t* map, uint64_t size, ResultsHeader& out) {
    if (std::memcmp(map, kResultsMagic, 8) != 0) return false;
    const uint32_t version = loadU32(map + 8);
    const uint32_t headerSize = loadU32(map + 12);
    if (!(version == 1 && headerSize == kHeaderSizeV1) && !(version == 2 && headerSize == kHeaderSizeV2)) {
        return false;
    }
    out = decodeHeader(map, version == 2);
    if (out.fileLength != size) return false;
    for (unsigned t = 0; t < kTablePool; ++t) {
        if (!tableFits(out.tables[t].offset, out.tables[t].count, kTableRecordSizes[t], headerSize, size)) {
            return false;
        }
    }
    const TableEntry& pool = out.tables[kTablePool];
    if (!tableFits(pool.offset, pool.count, 1, headerSize, size)) return false;
    const TableEntry& section = out.tables[kTableSpace];
    if (section.count != 0 && !tableFits(section.offset, section.count, 1, headerSize, size)) return false;
    const TableEntry& leftOut = out.leftOut;
    if (leftOut.count != 0 && !tableFits(leftOut.offset, leftOut.count, kLeftOutRecordSize, headerSize, size))
        return false;
    return true;
}

// The section's top-level folders, whose names are their whole paths, in
// section order; the first name outside the name pool ends the list.
std::vector<std::string> sectionRoots(const SpaceSection& section) {
    std::vector<std::string> roots;
    const std::optional<space::SpaceView> view = space::SpaceView::open(section.data, section.length);
    if (!view) return roots;
    // Roots stop at the first name outside the pool.
    bool named = true;
    space::forEachTopLevel(*view, [&](uint64_t, const space::NodeRecord& node) {
        if (!named) return;
        const std::optional<std::string_view> name = view->name(node.nameOffset, node.nameLength);
        named = name.has_value();
        if (named) roots.emplace_back(*name);
    });
    return roots;
}

// Roots derived from the results when no roots file can be used.
std::vector<std::string> deriveRoots(const ResultsHandle& h) {
    if (h.space.present) return sectionRoots(h.space);
    std::string common;
    bool isSet = false;
    // A sound file lists every member once; a damaged one that claims more
    // is given up on rather than walked for billions of steps.
    uint64_t budget = h.tableCount(kTableMembers);
    for (uint64_t g = 0; g < h.tableCount(kTableGroups); ++g) {
        GroupRecord group;
        h.group(g, group);
        if (group.memberCount > budget) return {};
        budget -= group.memberCount;
        for (uint64_t m = 0; m < group.memberCount; ++m) {
            MemberRecord member;
            uint64_t index = 0;
            if (__builtin_add_overflow(group.firstMember, m, &index) || !h.member(index, member)) return {};
            const std::optional<std::string_view> path = h.poolString(member.path);
            if (!path) return {};
            narrowCommonParent(common, isSet, *path);
        }
    }
    for (uint64_t f = 0; f < h.tableCount(kTableSetFolders); ++f) {
        SetFolderRecord folder;
        h.setFolder(f, folder);
        const std::optional<std::string_view> path = h.poolString(folder.path);
        if (!path) return {};
        narrowCommonParent(common, isSet, *path);
    }
    if (!isSet) return {};
    return {common};
}

std::optional<std::string> homeFolder() {
    std::string home;
    struct passwd entry {};
    struct passwd* found = nullptr;
    std::vector<char> buffer(16384);
    if (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found != nullptr &&
        found->pw_dir != nullptr && found->pw_dir[0] != '\0') {
        home = found->pw_dir;
    } else if (const char* env = std::getenv("HOME"); env != nullptr && env[0] != '\0') {
        home = env;
    } else {
        return std::nullopt;
    }
    while (!home.empty() && home.back() == '/') home.pop_back();
    if (home.empty()) return std::nullopt;
    return canonicalPathOrCopy(home);
}

// The name the handle keeps for the results file it mapped, resolved once
// here: the side files (roots, removed paths, the journal) go beside the file
// itself whatever name it was opened by (a link, a relative path) and wherever
// the working folder moves later. The resolved name must still lead to the
// mapped file; else the given name is kept, made absolute.
std::string resultsFileName(std::string_view given, uint64_t device, uint64_t inode) {
    const std::string canonical = canonicalPath(given);
    struct stat st {};
    if (!canonical.empty() && ::stat(canonical.c_str(), &st) == 0 && uint64_t(st.st_dev) == device &&
        uint64_t(st.st_ino) == inode)
        return canonical;
    if (!given.empty() && given.front() == '/') return std::string(given);
    std::vector<char> folder(PATH_MAX);
    if (::getcwd(folder.data(), folder.size()) == nullptr) return std::string(given);
    std::string absolute(folder.data());
    if (absolute != "/") absolute += '/';
    absolute += given;
    return absolute;
}

// Everything an open reads of the mapping, run with the mapping guard armed.
bool readMappedResults(ResultsHandle& handle, const char* path, size_t pathLength, const char* rootsJson) {
    if (!validateHeader(handle.map, handle.mapLength, handle.header)) return false;
    const TableEntry& section = handle.header.tables[kTableSpace];
    if (section.count != 0) {
        if (!space::SpaceView::open(handle.map + section.offset, section.count)) return false;
        handle.space = SpaceSection{true, handle.map + section.offset, section.count};
    }
    handle.resultsPath = resultsFileName(std::string_view(path, pathLength), handle.fileDevice, handle.fileInode);

    const std::string rootsFile = sideFilePath(handle.resultsPath, "roots.json");
    if (rootsJson != nullptr) {
        const std::optional<std::vector<std::string>> roots = parsePathArray(rootsJson);
        if (!roots) return false;
        handle.roots = canonicalPathList(*roots);
        // The handle works without the side file (a reopen then derives the
        // roots); something in its place that is not a file is named.
        if (replaceFile(rootsFile, stringArrayJson(handle.roots)) == ReplaceOutcome::NotRegular)
            setNotRegularError(handle, rootsFile);
    } else {
        std::optional<std::vector<std::string>> roots;
        if (const std::optional<std::string> text = readSmallFile(rootsFile, kMaxRootsFileBytes)) {
            roots = parseStringArray(*text);
        }
        if (roots && !roots->empty()) {
            handle.roots = std::move(*roots);
        } else {
            handle.roots = deriveRoots(handle);
        }
    }

    loadRemovedPaths(handle.removed, handle.resultsPath, handle.header.scanId, rootsJson != nullptr);
    if (rootsJson == nullptr) {
        // What a delete that never ended removed, of what these results hold.
        LeftJournal left = readLeftJournal(handle.removed.journalPath, handle.removed.resultsId);
        keepHeldPaths(handle, left.gone);
        applyLeftJournal(handle.removed, left);
    }
    handle.home = homeFolder();
    return true;
}

}  // namespace

std::unique_ptr<kv_results> openResultsFile(const char* path, const char* rootsJson,
                                            const std::function<void()>& afterMapping) {
    const size_t pathLength = std::strlen(path);
    if (pathLength >= kMaxResultsPathBytes) return nullptr;

    // Non-blocking, so that a pipe under the results name is refused as not a
    // regular file instead of waiting for a writer that never comes.
    UniqueFd fd(::open(path, O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    if (!fd) return nullptr;
    struct stat st {};
    if (::fstat(fd.get(), &st) != 0 || !S_ISREG(st.st_mode)) return nullptr;
    if (st.st_size < 0 || uint64_t(st.st_size) < kHeaderSizeV2) return nullptr;
    const uint64_t size = uint64_t(st.st_size);

    installMappingGuard();
    void* mapping = ::mmap(nullptr, size, PROT_READ, MAP_PRIVATE, fd.get(), 0);
    if (mapping == MAP_FAILED) return nullptr;
    auto handle = std::make_unique<kv_results>();
    handle->map = static_cast<const uint8_t*>(mapping);
    handle->mapLength = size;   // unmapped by the handle from here on
    handle->fd = fd.release();  // closed by the handle
    handle->fileDevice = uint64_t(st.st_dev);
    handle->fileInode = uint64_t(st.st_ino);
    if (afterMapping) afterMapping();

    // A file cut while it is read fails the open instead of ending the process.
    if (!guardResultsCall<bool>(*handle, false,
                                [&] { return readMappedResults(*handle, path, pathLength, rootsJson); }))
        return nullptr;
    return handle;
}

}  // namespace kelvaro::engine

using namespace kelvaro::engine;

extern "C" KELVARO_API kv_results* open_results(const char* path, const char* roots_json) {
    if (path == nullptr) return nullptr;
    return guardStatus<kv_results*>(nullptr, [&] { return openResultsFile(path, roots_json).release(); });
}

extern "C" KELVARO_API void close_results(kv_results* results) { delete results; }

extern "C" KELVARO_API const char* last_error(kv_results* results) {
    if (results == nullptr || !results->lastError) return nullptr;
    return results->lastError->c_str();
}
