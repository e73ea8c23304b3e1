/*
 * Writes one results file in a single pass: a placeholder header goes first, then the tables, the
 * string pool, the left-out table and the optional disk-space section. At the end the real header
 * is written back over the placeholder at offset 0. TableWriter hands out pool offsets while it
 * writes the tables, and later writes the pool bytes in the same order, so each record's offset
 * points at its own path. writeResultsFile wraps this in a uniquely named partial file. That file
 * is renamed over the target only when every step succeeded, and removed otherwise.
 */
#include "store/results_writer.h"

#include "platform/file_replace.h"
#include "store/buffered_output.h"
#include "store/results_format.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <cerrno>
#include <fcntl.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <string>
#include <unistd.h>

namespace kelvaro::engine {

namespace {

// Only paths of a pair side kept in the file.
constexpr size_t kMaxOnlyPaths = 100;

// Values are copied in host byte order through memcpy, so a field may sit at any byte offset of a
// record, aligned or not.
inline void putU64(uint8_t* p, uint64_t v) { std::memcpy(p, &v, 8); }
inline void putU32(uint8_t* p, uint32_t v) { std::memcpy(p, &v, 4); }

// Streams the tables and the pool; every failure is remembered as the first
// error and ends the work.
class TableWriter {
public:
    // Both the output and the input are held by reference, so they must outlive the writer.
    TableWriter(BufferedOutput& out, const ResultsWriterInput& in) : m_out(out), m_in(in) {}

    // Fills `tables` with each table's start offset and record count. Each table before kTablePool
    // is padded to 8 bytes and counted through emit. Pool ranges are reserved as records are
    // written, so the pool's whole size is known before any of its bytes go out.
    EngineError run(uint64_t tables[kTableCount][2], TableEntry& leftOut) {
        for (unsigned t = 0; t < kTablePool; ++t) {
            if (!m_out.padTo8()) return EngineError::WriteFailed;
            tables[t][0] = m_out.position();
            m_count = 0;
            if (!table(t)) return m_error;
            tables[t][1] = m_count;
        }
        // The left-out paths close the pool; their table follows it.
        const uint64_t leftOutPool = m_poolOffset;
        // Only reserves pool ranges for the left-out paths and checks that each length fits 32
        // bits. Offset and length are discarded here because leftOutTable recomputes them from
        // leftOutPool.
        for (const LeftOutEntry& e : m_in.leftOut) {
            uint64_t offset = 0;
            uint32_t length = 0;
            if (!poolRange(e.path.size(), offset, length)) return m_error;
        }
        if (!m_out.padTo8()) return EngineError::WriteFailed;
        tables[kTablePool][0] = m_out.position();
        // The pool's start and length are taken from the output position, so the padding before it
        // is not counted.
        const uint64_t before = m_out.position();
        if (!pool()) return m_error;
        const uint64_t written = m_out.position() - before;
        // The pool must come out exactly as long as the ranges handed out. A mismatch means the
        // writing order and the reserving order differ, and the run fails instead of leaving wrong
        // offsets.
        if (written != m_poolOffset) return EngineError::WriteFailed;
        tables[kTablePool][1] = written;
        // The left-out table is written only when there are entries; otherwise `leftOut` is left
        // untouched.
        if (!m_in.leftOut.empty() && !leftOutTable(leftOutPool, leftOut)) return m_error;
        return EngineError::None;
    }

private:
    // Maps a table number to its writer; any number not matched goes to onlyPaths.
    bool table(unsigned t) {
        switch (t) {
        case kTableGroups: return groups();
        case kTableMembers: return members();
        case kTableSets: return sets();
        case kTableSetFolders: return setFolders();
        case kTablePairs: return pairs();
        default: return onlyPaths();
        }
    }
    bool fail(EngineError e) {
        m_error = e;
        return false;
    }
    // The count rises before the write, but a failed write ends the run, and run stores a count
    // only after all of that table's records went out.
    bool emit(const uint8_t* record, size_t size) {
        ++m_count;
        return m_out.write(record, size) || fail(EngineError::WriteFailed);
    }
    // Takes the next pool range for a path of `length` bytes.
    bool poolRange(size_t length, uint64_t& offset, uint32_t& out) {
        // A path longer than 4 GiB cannot fit the 32-bit length field. The offset is the pool's
        // running total: paths of 5 and 7 bytes get offsets 0 and 5, and the next path starts at
        // 12.
        if (length > UINT32_MAX) return fail(EngineError::StringTooLong);
        offset = m_poolOffset;
        out = uint32_t(length);
        m_poolOffset += length;
        return true;
    }

    // Each side keeps at most 100 only-paths in the file. A side with 250 stores 100, while its
    // full onlyCount still goes into the pair record.
    static size_t onlyStored(const OverlapSideRecord& side) { return std::min(side.only.size(), kMaxOnlyPaths); }

    // firstMember is the index of the group's first record in the member table, which members()
    // writes in the same group order. Groups of 3 and 2 members start at 0 and 3.
    bool groups() {
        uint64_t firstMember = 0;
        for (const DuplicateGroup& g : m_in.groups) {
            if (g.members.size() > UINT32_MAX) return fail(EngineError::TooManyEntries);
            uint8_t r[kGroupRecordSize] = {};
            std::memcpy(r, g.digest.data(), 32);
            putU64(r + 32, g.size);
            putU64(r + 40, firstMember);
            putU32(r + 48, uint32_t(g.members.size()));
            // The last field counts members beyond the storage copies, clamped so it never goes
            // below zero. With 5 members and 2 storage copies it stores 3; with 7 copies it stores
            // 0.
            const uint64_t copies = std::min<uint64_t>(g.storageCopies, g.members.size());
            putU32(r + 52, uint32_t(g.members.size() - copies));
            firstMember += g.members.size();
            if (!emit(r, sizeof r)) return false;
        }
        return true;
    }
    bool members() {
        for (const DuplicateGroup& g : m_in.groups) {
            for (const GroupMember& m : g.members) {
                uint8_t r[kMemberRecordSize] = {};
                uint64_t offset = 0;
                uint32_t length = 0;
                if (!poolRange(m.path.size(), offset, length)) return false;
                putU64(r, offset);
                // A negative mtime is stored with its two's-complement bits.
                putU64(r + 8, uint64_t(m.mtime));
                putU32(r + 16, length);
                putU32(r + 20, m.cloneTag);
                if (!emit(r, sizeof r)) return false;
            }
        }
        return true;
    }
    // With no folder analysis the folder tables get count 0, though their offsets are still
    // recorded. firstFolder indexes the set-folder table the way firstMember indexes members.
    bool sets() {
        if (m_in.folders == nullptr) return true;
        uint64_t firstFolder = 0;
        for (const FolderSetRecord& s : m_in.folders->sets) {
            if (s.members.size() > UINT32_MAX) return fail(EngineError::TooManyEntries);
            uint8_t r[kSetRecordSize] = {};
            std::memcpy(r, s.digest.data(), 32);
            putU64(r + 32, s.files);
            putU64(r + 40, s.bytes);
            putU64(r + 48, firstFolder);
            putU32(r + 56, uint32_t(s.members.size()));
            firstFolder += s.members.size();
            if (!emit(r, sizeof r)) return false;
        }
        return true;
    }
    bool setFolders() {
        if (m_in.folders == nullptr) return true;
        for (const FolderSetRecord& s : m_in.folders->sets) {
            for (const SetMemberRecord& m : s.members) {
                uint8_t r[kSetFolderRecordSize] = {};
                uint64_t offset = 0;
                uint32_t length = 0;
                if (!poolRange(m.path.size(), offset, length)) return false;
                putU64(r, offset);
                putU64(r + 8, uint64_t(m.newestMtime));
                putU64(r + 16, m.skippedEntries);
                putU32(r + 24, length);
                if (!emit(r, sizeof r)) return false;
            }
        }
        return true;
    }
    // Writes one side of a pair into `r` and advances firstOnly by the paths actually stored, so
    // the next side points past them in the only-path table. Both the full onlyCount and the
    // stored count (at most 100) are kept.
    bool side(uint8_t* r, const OverlapSideRecord& s, uint64_t& firstOnly) {
        uint64_t offset = 0;
        uint32_t length = 0;
        if (!poolRange(s.path.size(), offset, length)) return false;
        putU64(r, offset);
        putU64(r + 8, s.files);
        putU64(r + 16, s.bytes);
        putU64(r + 24, uint64_t(s.newestMtime));
        putU64(r + 32, s.skippedEntries);
        putU64(r + 40, s.identicalCopies);
        putU64(r + 48, s.sharedFiles);
        putU64(r + 56, s.sharedBytes);
        putU64(r + 64, s.onlyCount);
        putU64(r + 72, firstOnly);
        putU32(r + 80, length);
        putU32(r + 84, uint32_t(onlyStored(s)));
        putU32(r + 88, s.complete ? 1 : 0);
        firstOnly += onlyStored(s);
        return true;
    }
    bool pairs() {
        if (m_in.folders == nullptr) return true;
        uint64_t firstOnly = 0;
        for (const OverlapPairRecord& p : m_in.folders->pairs) {
            uint8_t r[kPairRecordSize] = {};
            putU32(r, uint32_t(p.relation));
            // Side a's path is reserved in the pool before side b's, the order in which pool()
            // writes them.
            if (!side(r + 8, p.a, firstOnly) || !side(r + 8 + kPairSideSize, p.b, firstOnly)) return false;
            if (!emit(r, sizeof r)) return false;
        }
        return true;
    }
    // Walks pairs and sides in the same order as pairs(), so each side's stored paths sit at its
    // firstOnly index.
    bool onlyPaths() {
        if (m_in.folders == nullptr) return true;
        for (const OverlapPairRecord& p : m_in.folders->pairs) {
            for (const OverlapSideRecord* s : {&p.a, &p.b}) {
                for (size_t i = 0; i < onlyStored(*s); ++i) {
                    uint8_t r[kOnlyPathRecordSize] = {};
                    uint64_t offset = 0;
                    uint32_t length = 0;
                    if (!poolRange(s->only[i].size(), offset, length)) return false;
                    putU64(r, offset);
                    putU32(r + 8, length);
                    if (!emit(r, sizeof r)) return false;
                }
            }
        }
        return true;
    }
    // Offsets are recomputed from the start reserved in run, in the same entry order, so each
    // record points at the left-out path pool() wrote; poolRange already checked the lengths.
    // Records bypass emit, so the count comes from the input size.
    bool leftOutTable(uint64_t poolOffset, TableEntry& entry) {
        if (!m_out.padTo8()) return fail(EngineError::WriteFailed);
        entry.offset = m_out.position();
        for (const LeftOutEntry& e : m_in.leftOut) {
            uint8_t r[kLeftOutRecordSize] = {};
            putU64(r, poolOffset);
            putU32(r + 8, uint32_t(e.path.size()));
            r[12] = uint8_t(e.reason);
            r[13] = e.isFolder ? 1 : 0;
            poolOffset += e.path.size();
            if (!m_out.write(r, sizeof r)) return fail(EngineError::WriteFailed);
        }
        entry.count = m_in.leftOut.size();
        return true;
    }
    bool bytes(std::string_view path) {
        return m_out.write(path.data(), path.size()) || fail(EngineError::WriteFailed);
    }
    // The bytes must follow the order of the poolRange calls: member paths, set-folder paths, each
    // pair's a and b paths, the stored only-paths, then left-out paths. run checks only the total
    // length.
    bool pool() {
        for (const DuplicateGroup& g : m_in.groups) {
            for (const GroupMember& m : g.members) {
                if (!bytes(m.path)) return false;
            }
        }
        // Without folder analysis only the left-out paths follow the member paths.
        if (m_in.folders == nullptr) return leftOutPaths();
        for (const FolderSetRecord& s : m_in.folders->sets) {
            for (const SetMemberRecord& m : s.members) {
                if (!bytes(m.path)) return false;
            }
        }
        for (const OverlapPairRecord& p : m_in.folders->pairs) {
            if (!bytes(p.a.path) || !bytes(p.b.path)) return false;
        }
        for (const OverlapPairRecord& p : m_in.folders->pairs) {
            for (const OverlapSideRecord* s : {&p.a, &p.b}) {
                for (size_t i = 0; i < onlyStored(*s); ++i) {
                    if (!bytes(s->only[i])) return false;
                }
            }
        }
        return leftOutPaths();
    }
    bool leftOutPaths() {
        for (const LeftOutEntry& e : m_in.leftOut) {
            if (!bytes(e.path)) return false;
        }
        return true;
    }

    BufferedOutput& m_out;
    const ResultsWriterInput& m_in;
    uint64_t m_count = 0;
    uint64_t m_poolOffset = 0;
    // A failure that set no error of its own reports WriteFailed.
    EngineError m_error = EngineError::WriteFailed;
};

// Lays the header out at fixed byte offsets. It is called once with zero tables and length to
// reserve the space, and again with the final values.
void buildHeader(uint8_t* h, const ResultsWriterInput& in, const ScanId& id, uint64_t tables[kTableCount][2],
                 const TableEntry& leftOut, uint64_t fileLength) {
    std::memset(h, 0, kHeaderSizeV2);
    std::memcpy(h, kResultsMagic, 8);
    putU32(h + 8, kResultsVersion);
    putU32(h + 12, kHeaderSizeV2);
    uint64_t flags = 0;
    if (in.folders != nullptr) flags |= kFlagFolderAnalysis;
    if (in.useSha256) flags |= kFlagSha256;
    putU64(h + 16, flags);
    putU64(h + 24, fileLength);
    // A clock reading before 1970 is stored as 0.
    const time_t now = ::time(nullptr);
    putU64(h + 32, now < 0 ? 0 : uint64_t(now));
    const ScanTotals& t = in.totals;
    const uint64_t counters[] = {t.filesScanned,    t.bytesScanned,     t.duplicateGroups,
                                 t.duplicateFiles,  t.spaceSavings,     t.scanTimeNs,
                                 t.excludedEntries, t.overlappingRoots, in.failedPaths};
    // The counters go one after another at 8-byte steps, starting at offset 40.
    for (size_t i = 0; i < std::size(counters); ++i) putU64(h + 40 + 8 * i, counters[i]);
    // The folder counters stay zero when no folder analysis ran, because the header was cleared
    // first.
    if (in.folders != nullptr) {
        putU64(h + 112, in.folders->dirsAnalyzed);
        putU64(h + 120, in.folders->dirsIncomplete);
    }
    // Each table slot holds its start offset followed by a second value, 16 bytes per slot.
    for (unsigned i = 0; i < kTableCount; ++i) {
        putU64(h + 128 + 16 * i, tables[i][0]);
        putU64(h + 136 + 16 * i, tables[i][1]);
    }
    putU64(h + 256, t.datalessSkipped);
    putU64(h + 264, t.datalessBytes);
    putU64(h + 272, t.cloneHashSkips);
    std::memcpy(h + 280, id.data(), id.size());
    putU64(h + 296, leftOut.offset);
    putU64(h + 304, leftOut.count);
    putU64(h + 312, in.startedAtNs);
}

// Random bytes for a new file's scan id; never all zero, which means none.
ScanId newScanId() {
    ScanId id{};
    size_t filled = 0;
    // getrandom may return fewer bytes than asked, so it is called until the id is full. An
    // interrupted call is retried; any other error stops the loop.
    while (filled < id.size()) {
        const ssize_t n = ::getrandom(id.data() + filled, id.size() - filled, 0);
        if (n > 0) {
            filled += size_t(n);
        } else if (n < 0 && errno != EINTR) {
            break;
        }
    }
    if (filled < id.size() || !hasScanId(id)) {
        // No random source: the time and the process tell runs apart.
        const uint64_t a = uint64_t(::time(nullptr)) ^ (uint64_t(::getpid()) << 32);
        // The stack address with its low bit set keeps the second half nonzero, so the fallback id
        // is never all zero.
        const uint64_t b = uint64_t(reinterpret_cast<uintptr_t>(&id)) | 1;
        std::memcpy(id.data(), &a, 8);
        std::memcpy(id.data() + 8, &b, 8);
    }
    return id;
}

// The scan id is made once, so both header writes carry the same value.
EngineError writeBody(int fd, const ResultsWriterInput& in) {
    uint8_t header[kHeaderSizeV2];
    uint64_t tables[kTableCount][2] = {};
    BufferedOutput out(fd);
    const ScanId id = newScanId();
    TableEntry leftOut;
    // The first header only reserves room of the right size; its tables and length are zero.
    buildHeader(header, in, id, tables, leftOut, 0);
    if (!out.write(header, sizeof header)) return EngineError::WriteFailed;
    TableWriter writer(out, in);
    if (const EngineError e = writer.run(tables, leftOut); e != EngineError::None) return e;
    // The disk-space section follows the left-out table. Its slot records the section's offset and
    // byte length, not a record count.
    if (in.spaceTree != nullptr) {
        space::SectionPlacement placement;
        switch (space::writeSpaceSection(out, *in.spaceTree, placement)) {
        case space::SectionWriteStatus::Ok: break;
        case space::SectionWriteStatus::StringTooLong: return EngineError::StringTooLong;
        case space::SectionWriteStatus::WriteFailed: return EngineError::WriteFailed;
        }
        tables[kTableSpace][0] = placement.offset;
        tables[kTableSpace][1] = placement.length;
    }
    // Buffered bytes are flushed first, so the header rewritten at offset 0 describes the whole
    // file, with position() as its length.
    if (!out.flush()) return EngineError::WriteFailed;
    buildHeader(header, in, id, tables, leftOut, out.position());
    if (!out.writeAt(0, header, sizeof header)) return EngineError::WriteFailed;
    return EngineError::None;
}

}  // namespace

uint64_t scanStartNanos() {
    struct timespec now {};
    // A clock failure or a time before 1970 gives 0, the value that means no start. For example, 2
    // s and 5 ns give 2000000005.
    if (::clock_gettime(CLOCK_REALTIME, &now) != 0 || now.tv_sec < 0) return 0;
    return uint64_t(now.tv_sec) * 1000000000u + uint64_t(now.tv_nsec);
}

EngineError writeResultsFile(std::string_view path, const ResultsWriterInput& input) {
    // The length is checked before anything touches the file system.
    if (path.size() >= kMaxResultsPathBytes) return EngineError::PathTooLong;
    const std::string finalPath(path);
    // Whatever holds the name already is replaced only when it is a file or
    // a link; a FIFO, device or socket there fails the run untouched (a
    // folder fails the rename).
    struct stat existing {};
    if (::lstat(finalPath.c_str(), &existing) == 0 && !S_ISREG(existing.st_mode) && !S_ISLNK(existing.st_mode) &&
        !S_ISDIR(existing.st_mode))
        return EngineError::NotRegularFile;
    // A name of its own for every run: a file or FIFO left under
    // "<results>.partial" is never opened, and two runs never share one.
    std::string partial;
    // release() hands over the descriptor, so every path below must close it by hand.
    const int fd = createUniqueFile(finalPath + ".partial", partial).release();
    if (fd < 0) return EngineError::CannotCreateFile;

    EngineError result = EngineError::None;
    // An exception thrown while writing, such as a failed allocation, still closes and removes the
    // partial file before it propagates.
    try {
        result = writeBody(fd, input);
    } catch (...) {
        ::close(fd);
        ::unlink(partial.c_str());
        throw;
    }
    // A failed close can lose written data, so it fails an otherwise good run; an earlier error is
    // kept as it was.
    if (::close(fd) != 0 && result == EngineError::None) result = EngineError::WriteFailed;
    // rename replaces the target in one step, so readers see either the old results or the
    // complete new file.
    if (result == EngineError::None && ::rename(partial.c_str(), finalPath.c_str()) != 0) {
        result = EngineError::RenameFailed;
    }
    // Any failure, a failed rename included, removes the partial file and leaves an earlier file
    // at the name unchanged.
    if (result != EngineError::None) ::unlink(partial.c_str());
    return result;
}

}  // namespace kelvaro::engine
