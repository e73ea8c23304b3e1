// Byte layout of the results file "KVSTORE1" and decoders for its records.
//
// All integers are little-endian; every table starts 8-aligned; alignment gaps
// are zero bytes. Paths live once in the string pool and are referenced by
// (offset into the pool, length).
//
// Header (version 2: 320 bytes; version 1: 256 bytes, same fields up to 255):
//
//   off  width  field
//     0    8    magic "KVSTORE1"
//     8   u32   version (2 written; 1 still read)
//    12   u32   header size (320 / 256)
//    16   u64   flags: bit 0 folder analysis ran, bit 1 SHA-256 digests
//    24   u64   file length
//    32   u64   generated_at (seconds since 1970)
//    40   u64   files_scanned        48 bytes_scanned      56 duplicate_groups
//    64   u64   duplicate_files      72 space_savings      80 scan_time_ns
//    88   u64   excluded_entries     96 overlapping_roots 104 failed_paths
//   112   u64   dirs_analyzed       120 dirs_incomplete
//   128  8x(u64,u64) table index T0..T7: (offset, count); T6 count = pool
//                    bytes, T7 count = disk-space section bytes
//   256   u64   dataless_skipped    (version 2 only)
//   264   u64   dataless_bytes      (version 2 only)
//   272   u64   clone_hash_skips    (version 2 only)
//   280   16    scan id: random bytes drawn when the file is written, so
//                    that its side files can tell it from any other results
//                    file of the same name; all zero in files written before
//                    it (version 2 only)
//   296   u64   left-out table T8: offset (version 2 only; 0 with count 0:
//                    none recorded, as in files written before it)
//   304   u64   left-out table T8: record count
//   312   u64   started_at: the disk-space scan's start, nanoseconds since
//                    1970; 0 when not recorded (duplicate scans, files
//                    written before it) (version 2 only)
//
// T0 groups, 56 bytes:  digest[32] | size u64 | first member u64 |
//                       member count u32 | clone members u32
// T1 members, 24 bytes: path offset u64 | mtime i64 | path length u32 |
//                       clone tag u32
// T2 folder sets, 64:   digest[32] | files u64 | bytes u64 | first folder
//                       u64 | folder count u32 | zero u32
// T3 set folders, 32:   path offset u64 | newest_mtime i64 | skipped u64 |
//                       path length u32 | zero u32
// T4 pairs, 200:        relation u32 | zero u32 | side A [96] | side B [96]
//   side: path offset u64 | files | bytes | newest_mtime i64 | skipped |
//         identical_copies | shared_files | shared_bytes | only_count |
//         first only path (T5 index) u64 | path length u32 |
//         only paths stored u32 | complete u32 | zero u32
// T5 only paths, 16:    path offset u64 | path length u32 | zero u32
// T6 string pool:       member paths (groups, members in order), set folder
//                       paths, pair paths (A then B per pair), only paths,
//                       left-out paths
// T8 left-out entries, 16 (8-aligned after the pool; duplicate scans only):
//                       path offset u64 | path length u32 | reason u8
//                       (0 unreadable, 1 denied, 2 too long) | flags u8
//                       (bit 0 folder) | zero u16; in path byte order
// T7 disk-space section "KVSPACE1", 8-aligned after the pool, or (0, 0)
#pragma once

#include "hash/digest.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace kelvaro::engine {

inline constexpr char kResultsMagic[8] = {'K', 'V', 'S', 'T', 'O', 'R', 'E', '1'};
inline constexpr uint32_t kResultsVersion = 2;
inline constexpr uint32_t kHeaderSizeV1 = 256;
inline constexpr uint32_t kHeaderSizeV2 = 320;
inline constexpr uint64_t kFlagFolderAnalysis = 1u << 0;
inline constexpr uint64_t kFlagSha256 = 1u << 1;

inline constexpr uint64_t kGroupRecordSize = 56;
inline constexpr uint64_t kMemberRecordSize = 24;
inline constexpr uint64_t kSetRecordSize = 64;
inline constexpr uint64_t kSetFolderRecordSize = 32;
inline constexpr uint64_t kPairRecordSize = 200;
inline constexpr uint64_t kPairSideSize = 96;
inline constexpr uint64_t kOnlyPathRecordSize = 16;
inline constexpr uint64_t kLeftOutRecordSize = 16;

// Record sizes of T0..T5, in table order.
inline constexpr uint64_t kTableRecordSizes[6] = {kGroupRecordSize,     kMemberRecordSize, kSetRecordSize,
                                                  kSetFolderRecordSize, kPairRecordSize,   kOnlyPathRecordSize};

enum Table : unsigned {
    kTableGroups = 0,
    kTableMembers = 1,
    kTableSets = 2,
    kTableSetFolders = 3,
    kTablePairs = 4,
    kTableOnlyPaths = 5,
    kTablePool = 6,
    kTableSpace = 7,
    kTableCount = 8,
};

// Maximum length of a results path (and of any path the store opens).
inline constexpr size_t kMaxResultsPathBytes = 4096;

inline uint64_t loadU64(const uint8_t* p) {
    uint64_t v;
    std::memcpy(&v, p, 8);
    return v;  // the engine runs on little-endian hosts only
}
inline uint32_t loadU32(const uint8_t* p) {
    uint32_t v;
    std::memcpy(&v, p, 4);
    return v;
}
inline int64_t loadI64(const uint8_t* p) { return static_cast<int64_t>(loadU64(p)); }

struct TableEntry {
    uint64_t offset = 0;
    uint64_t count = 0;  // records; bytes for the pool and the section
};

// The identity of one written results file (all zero: none recorded).
inline constexpr size_t kScanIdBytes = 16;
using ScanId = std::array<uint8_t, kScanIdBytes>;
inline bool hasScanId(const ScanId& id) {
    for (uint8_t b : id)
        if (b != 0) return true;
    return false;
}

// The header as read (version-2 counters are 0 for a version-1 file).
struct ResultsHeader {
    char magic[8] = {};
    uint32_t version = 0;
    uint32_t headerSize = 0;
    uint64_t flags = 0;
    uint64_t fileLength = 0;
    uint64_t generatedAt = 0;
    uint64_t filesScanned = 0;
    uint64_t bytesScanned = 0;
    uint64_t duplicateGroups = 0;
    uint64_t duplicateFiles = 0;
    uint64_t spaceSavings = 0;
    uint64_t scanTimeNs = 0;
    uint64_t excludedEntries = 0;
    uint64_t overlappingRoots = 0;
    uint64_t failedPaths = 0;
    uint64_t dirsAnalyzed = 0;
    uint64_t dirsIncomplete = 0;
    TableEntry tables[kTableCount];
    uint64_t datalessSkipped = 0;
    uint64_t datalessBytes = 0;
    uint64_t cloneHashSkips = 0;
    ScanId scanId{};
    TableEntry leftOut;  // T8; (0, 0) when the file records none
    uint64_t startedAtNs = 0;

    bool folderAnalysisRan() const { return (flags & kFlagFolderAnalysis) != 0; }
    bool usesSha256() const { return (flags & kFlagSha256) != 0; }
};

// Decodes the header fields from `p` (at least `headerSize` bytes, checked by
// the caller); the version-2 counters are read only when `v2` is set.
ResultsHeader decodeHeader(const uint8_t* p, bool v2);

// A path in the pool: offset and length as stored (not yet bounds-checked).
struct PoolRef {
    uint64_t offset = 0;
    uint32_t length = 0;
};

struct GroupRecord {
    Digest digest{};
    uint64_t size = 0;
    uint64_t firstMember = 0;
    uint32_t memberCount = 0;
    uint32_t cloneMembers = 0;
};

struct MemberRecord {
    PoolRef path;
    int64_t mtime = 0;
    uint32_t cloneTag = 0;
};

struct SetRecord {
    Digest digest{};
    uint64_t files = 0;
    uint64_t bytes = 0;
    uint64_t firstFolder = 0;
    uint32_t folderCount = 0;
};

struct SetFolderRecord {
    PoolRef path;
    int64_t newestMtime = 0;
    uint64_t skippedEntries = 0;
};

struct PairSideRecord {
    PoolRef path;
    uint64_t files = 0;
    uint64_t bytes = 0;
    int64_t newestMtime = 0;
    uint64_t skippedEntries = 0;
    uint64_t identicalCopies = 0;
    uint64_t sharedFiles = 0;
    uint64_t sharedBytes = 0;
    uint64_t onlyCount = 0;
    uint64_t firstOnly = 0;
    uint32_t onlyStored = 0;
    bool complete = false;
};

struct PairRecord {
    uint32_t relation = 0;  // 0 same_content, 1 a_in_b, 2 b_in_a, 3 overlap
    PairSideRecord a;
    PairSideRecord b;
};

GroupRecord decodeGroup(const uint8_t* p);
MemberRecord decodeMember(const uint8_t* p);
SetRecord decodeSet(const uint8_t* p);
SetFolderRecord decodeSetFolder(const uint8_t* p);
PairRecord decodePair(const uint8_t* p);
PoolRef decodeOnlyPath(const uint8_t* p);

struct LeftOutRecord {
    PoolRef path;
    uint8_t reason = 0;  // a LeftOutReason code; other values read as unreadable
    bool isFolder = false;
};
LeftOutRecord decodeLeftOut(const uint8_t* p);

}  // namespace kelvaro::engine
