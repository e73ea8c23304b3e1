/*
 * Turns a ResultsFixture into the bytes of a results file. Groups, members, folder sets, folders,
 * pairs and their only-paths each become a table of fixed-width little-endian records, and every
 * path is stored in one shared string pool that records point into by offset and length. bytes()
 * builds the six tables and the pool first, then fills a 320-byte header whose slots give each
 * table's offset and count. write() stores those bytes at a path.
 */
#include "support/results_fixture.h"

#include <fstream>
#include <stdexcept>

namespace kelvaro::test {
namespace {

// Overwrites eight bytes in place, least significant first, so `s` must already hold at least at+8
// bytes; the header slots lie inside the 320 zero bytes made up front.
void putU64(std::string& s, size_t at, uint64_t v) {
    for (int i = 0; i < 8; ++i) s[at + i] = char((v >> (8 * i)) & 0xFF);
}
void addU64(std::string& s, uint64_t v) {
    for (int i = 0; i < 8; ++i) s.push_back(char((v >> (8 * i)) & 0xFF));
}
void addU32(std::string& s, uint32_t v) {
    for (int i = 0; i < 4; ++i) s.push_back(char((v >> (8 * i)) & 0xFF));
}
// Pads with zero bytes so the next table starts on an 8-byte boundary.
void align8(std::string& s) {
    while (s.size() % 8) s.push_back('\0');
}

}  // namespace

std::array<uint8_t, 32> filledDigest(uint8_t b) {
    std::array<uint8_t, 32> d{};
    d.fill(b);
    return d;
}

std::string ResultsFixture::bytes() const {
    std::string pool;
    // Returns the pool offset where `p` starts. Paths carry no terminator, so each record also
    // stores the length, and a path used twice is stored twice.
    auto poolAdd = [&](const std::string& p) {
        const uint64_t at = pool.size();
        pool += p;
        return at;
    };
    std::string t[6];
    uint64_t count[6] = {};
    // Running index of each group's first member in table 1; for example, groups of 2 and 3
    // members get first-member indexes 0 and 2.
    uint64_t memberIndex = 0;
    for (const auto& g : groups) {
        // Group record: 32 digest bytes, then size, first member index, member count and clone
        // count, 56 bytes in all.
        t[0].append(reinterpret_cast<const char*>(g.digest.data()), 32);
        addU64(t[0], g.size);
        addU64(t[0], memberIndex);
        addU32(t[0], uint32_t(g.members.size()));
        addU32(t[0], g.cloneMembers);
        ++count[0];
        for (const auto& m : g.members) {
            // Member record: pool offset, mtime, path length and clone tag, 24 bytes.
            addU64(t[1], poolAdd(m.path));
            addU64(t[1], uint64_t(m.mtime));
            addU32(t[1], uint32_t(m.path.size()));
            addU32(t[1], m.cloneTag);
            ++count[1];
            ++memberIndex;
        }
    }
    uint64_t folderIndex = 0;
    for (const auto& s : sets) {
        t[2].append(reinterpret_cast<const char*>(s.digest.data()), 32);
        addU64(t[2], s.files);
        addU64(t[2], s.bytes);
        addU64(t[2], folderIndex);
        addU32(t[2], uint32_t(s.folders.size()));
        // The zero word pads the set record to 64 bytes (32+8+8+8+4+4).
        addU32(t[2], 0);
        ++count[2];
        for (const auto& f : s.folders) {
            addU64(t[3], poolAdd(f.path));
            addU64(t[3], uint64_t(f.newestMtime));
            addU64(t[3], f.skipped);
            addU32(t[3], uint32_t(f.path.size()));
            addU32(t[3], 0);
            ++count[3];
            ++folderIndex;
        }
    }
    uint64_t onlyIndex = 0;
    std::vector<const std::string*> onlyPaths;
    for (const auto& p : pairs) {
        addU32(t[4], p.relation);
        addU32(t[4], 0);
        // A pair record holds relation and padding, then side a and side b. Each side holds a pool
        // offset, nine values, path length, only count, a complete flag and padding.
        for (const FixtureSide* side : {&p.a, &p.b}) {
            addU64(t[4], poolAdd(side->path));
            for (uint64_t v : {side->files, side->bytes, uint64_t(side->newestMtime), side->skipped,
                               side->identicalCopies, side->sharedFiles, side->sharedBytes, side->onlyCount, onlyIndex})
                addU64(t[4], v);
            addU32(t[4], uint32_t(side->path.size()));
            addU32(t[4], uint32_t(side->only.size()));
            addU32(t[4], side->complete ? 1 : 0);
            addU32(t[4], 0);
            // Only-paths go into table 5 in the same order they are counted here (side a, then
            // side b, pair by pair), so each side's stored onlyIndex points at its own first
            // entry.
            onlyIndex += side->only.size();
            for (const auto& o : side->only) onlyPaths.push_back(&o);
        }
        ++count[4];
    }
    for (const auto* o : onlyPaths) {
        addU64(t[5], poolAdd(*o));
        addU32(t[5], uint32_t(o->size()));
        addU32(t[5], 0);
        ++count[5];
    }

    // Header layout: magic at 0, version at 8, header size 320 as two little-endian bytes at 12
    // (0x40, 0x01), flags at 16, file size at 24, generatedAt at 32, 11 counters from 40, seven
    // 16-byte offset/count slots from 128, and v2 counters from 256.
    std::string file(320, '\0');
    file.replace(0, 8, "KVSTORE1");
    file[8] = 2;
    file[12] = char(320 & 0xFF);
    file[13] = char(320 >> 8);
    putU64(file, 16, flags);
    putU64(file, 32, generatedAt);
    for (size_t i = 0; i < counters.size(); ++i) putU64(file, 40 + 8 * i, counters[i]);
    for (size_t i = 0; i < v2Counters.size(); ++i) putU64(file, 256 + 8 * i, v2Counters[i]);
    for (int k = 0; k < 6; ++k) {
        align8(file);
        putU64(file, 128 + 16 * k, file.size());
        putU64(file, 136 + 16 * k, count[k]);
        file += t[k];
    }
    align8(file);
    // Slot 6 describes the pool, and its count is the pool's byte length, not a number of records.
    putU64(file, 128 + 16 * 6, file.size());
    putU64(file, 136 + 16 * 6, pool.size());
    file += pool;
    // The total size can only be known once every table and the pool have been appended.
    putU64(file, 24, file.size());
    return file;
}

void ResultsFixture::write(const std::string& path) const {
    // A failed open also leaves the stream bad, so the single check after writing reports both
    // cases.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    const std::string b = bytes();
    out.write(b.data(), std::streamsize(b.size()));
    if (!out) throw std::runtime_error("cannot write fixture " + path);
}

}  // namespace kelvaro::test
