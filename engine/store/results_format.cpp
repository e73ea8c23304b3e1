/*
 * Turns the raw bytes of the mapped results file into the record structs of results_format.h; each
 * decoder reads fixed offsets from a pointer the caller has already placed at the start of a
 * record. Nothing here checks bounds or values: the caller guarantees that `p` holds a whole
 * record (or `headerSize` bytes for the header), and fields are copied out as stored, including
 * pool offsets that are still to be checked.
 */
#include "store/results_format.h"

namespace kelvaro::engine {

ResultsHeader decodeHeader(const uint8_t* p, bool v2) {
    ResultsHeader h;
    std::memcpy(h.magic, p, 8);
    h.version = loadU32(p + 8);
    h.headerSize = loadU32(p + 12);
    h.flags = loadU64(p + 16);
    h.fileLength = loadU64(p + 24);
    h.generatedAt = loadU64(p + 32);
    h.filesScanned = loadU64(p + 40);
    h.bytesScanned = loadU64(p + 48);
    h.duplicateGroups = loadU64(p + 56);
    h.duplicateFiles = loadU64(p + 64);
    h.spaceSavings = loadU64(p + 72);
    h.scanTimeNs = loadU64(p + 80);
    h.excludedEntries = loadU64(p + 88);
    h.overlappingRoots = loadU64(p + 96);
    h.failedPaths = loadU64(p + 104);
    h.dirsAnalyzed = loadU64(p + 112);
    h.dirsIncomplete = loadU64(p + 120);
    // Each of the eight index entries is 16 bytes, offset then count; for example T6, the pool,
    // has its offset at 128 + 96 = 224 and its byte count at 232.
    for (unsigned t = 0; t < kTableCount; ++t) {
        h.tables[t].offset = loadU64(p + 128 + 16 * t);
        h.tables[t].count = loadU64(p + 136 + 16 * t);
    }
    // For a version-1 file these fields keep their defaults: zero counters, an all-zero scan id
    // and a (0, 0) left-out table.
    if (v2) {
        h.datalessSkipped = loadU64(p + 256);
        h.datalessBytes = loadU64(p + 264);
        h.cloneHashSkips = loadU64(p + 272);
        std::memcpy(h.scanId.data(), p + 280, kScanIdBytes);
        h.leftOut.offset = loadU64(p + 296);
        h.leftOut.count = loadU64(p + 304);
        h.startedAtNs = loadU64(p + 312);
    }
    return h;
}

GroupRecord decodeGroup(const uint8_t* p) {
    GroupRecord r;
    std::memcpy(r.digest.data(), p, 32);
    r.size = loadU64(p + 32);
    r.firstMember = loadU64(p + 40);
    r.memberCount = loadU32(p + 48);
    r.cloneMembers = loadU32(p + 52);
    return r;
}

MemberRecord decodeMember(const uint8_t* p) {
    MemberRecord r;
    r.path.offset = loadU64(p);
    r.mtime = loadI64(p + 8);
    r.path.length = loadU32(p + 16);
    r.cloneTag = loadU32(p + 20);
    return r;
}

SetRecord decodeSet(const uint8_t* p) {
    SetRecord r;
    std::memcpy(r.digest.data(), p, 32);
    r.files = loadU64(p + 32);
    r.bytes = loadU64(p + 40);
    r.firstFolder = loadU64(p + 48);
    r.folderCount = loadU32(p + 56);
    return r;
}

SetFolderRecord decodeSetFolder(const uint8_t* p) {
    SetFolderRecord r;
    r.path.offset = loadU64(p);
    r.newestMtime = loadI64(p + 8);
    r.skippedEntries = loadU64(p + 16);
    r.path.length = loadU32(p + 24);
    return r;
}

namespace {

PairSideRecord decodeSide(const uint8_t* p) {
    PairSideRecord s;
    s.path.offset = loadU64(p);
    s.files = loadU64(p + 8);
    s.bytes = loadU64(p + 16);
    s.newestMtime = loadI64(p + 24);
    s.skippedEntries = loadU64(p + 32);
    s.identicalCopies = loadU64(p + 40);
    s.sharedFiles = loadU64(p + 48);
    s.sharedBytes = loadU64(p + 56);
    s.onlyCount = loadU64(p + 64);
    s.firstOnly = loadU64(p + 72);
    s.path.length = loadU32(p + 80);
    s.onlyStored = loadU32(p + 84);
    s.complete = loadU32(p + 88) != 0;
    return s;
}

}  // namespace

PairRecord decodePair(const uint8_t* p) {
    PairRecord r;
    r.relation = loadU32(p);
    r.a = decodeSide(p + 8);
    // Side A starts after the relation and its zero pad, at byte 8; side B starts 96 bytes later,
    // at byte 104.
    r.b = decodeSide(p + 8 + kPairSideSize);
    return r;
}

PoolRef decodeOnlyPath(const uint8_t* p) {
    PoolRef r;
    r.offset = loadU64(p);
    r.length = loadU32(p + 8);
    return r;
}

LeftOutRecord decodeLeftOut(const uint8_t* p) {
    LeftOutRecord r;
    r.path.offset = loadU64(p);
    r.path.length = loadU32(p + 8);
    // The reason byte is copied raw, and only bit 0 of the flags byte is read.
    r.reason = p[12];
    r.isFolder = (p[13] & 1) != 0;
    return r;
}

}  // namespace kelvaro::engine
