// Writing and validating the disk-space section (layout in space_section.h).
#include "space/space_section.h"

#include <bit>
#include <cstring>

namespace kelvaro::engine::space {

// put and get copy bytes in native order, so the little-endian layout holds only on little-endian
// hosts; anywhere else the build stops here.
static_assert(std::endian::native == std::endian::little, "the section is written in host order");

namespace {

// memcpy writes into the byte buffer with no alignment requirement on the offset.
template <typename T>
void put(uint8_t* record, size_t offset, T value) {
    std::memcpy(record + offset, &value, sizeof(T));
}

template <typename T>
T get(const uint8_t* bytes) {
    T value;
    std::memcpy(&value, bytes, sizeof(T));
    return value;
}

// Writes 8 − position % 8 zero bytes: at position 13, rest is 5 and three zeros bring it to 16; an
// aligned position writes nothing and succeeds.
bool pad(SectionOutput& out) {
    static const uint8_t zeros[8] = {};
    const uint64_t rest = out.position() % 8;
    return rest == 0 || out.write(zeros, 8 - rest);
}

}  // namespace

bool MemorySectionOutput::write(const void* data, size_t size) {
    const auto* bytes = static_cast<const uint8_t*>(data);
    // Appending grows the vector, so position() keeps matching the byte count; this output does
    // not report failure.
    m_bytes.insert(m_bytes.end(), bytes, bytes + size);
    return true;
}

bool MemorySectionOutput::writeAt(uint64_t offset, const void* data, size_t size) {
    // Only bytes already written can be overwritten; comparing size with size − offset avoids the
    // overflow that offset + size could hit.
    if (offset > m_bytes.size() || size > m_bytes.size() - offset) return false;
    std::memcpy(m_bytes.data() + offset, data, size);
    return true;
}

namespace {

// Where the tables and pool of a section lie, relative to its first byte.
struct SectionOffsets {
    uint64_t folders = 0;
    uint64_t files = 0;
    uint64_t largest = 0;
    uint64_t skipped = 0;
    uint64_t names = 0;
    uint64_t namesSize = 0;
    // mountName is an offset inside the name pool, unlike folders, files, largest, skipped and
    // names, which count from the section's first byte; namesSize is the pool length in bytes.
    uint64_t mountName = 0;
};

// Fields follow the folder record layout, and `name` is the pool offset of the folder's name;
// reserved bytes 140–143 stay zero because the caller zeroes the record.
void encodeFolder(uint8_t (&record)[kFolderRecordSize], const SpaceFolder& folder, uint64_t name) {
    put<uint64_t>(record, 0, name);
    put<uint64_t>(record, 8, folder.firstFile);
    put<uint64_t>(record, 16, folder.files);
    put<uint64_t>(record, 24, folder.dirs);
    put<uint64_t>(record, 32, folder.bytes);
    put<uint64_t>(record, 40, folder.logical);
    put<uint64_t>(record, 48, folder.datalessFiles);
    // With the layout's seven types, these fill bytes 56 to 111, right before name_length at 112.
    for (size_t t = 0; t < kTypeCount; ++t) put<uint64_t>(record, 56 + 8 * t, folder.typeBytes[t]);
    // Narrowing is safe only because writeSpaceSection returns StringTooLong for names over
    // UINT32_MAX before encoding.
    put<uint32_t>(record, 112, static_cast<uint32_t>(folder.name.size()));
    put<uint32_t>(record, 116, folder.parent);
    put<uint32_t>(record, 120, folder.subtreeEnd);
    put<uint32_t>(record, 124, folder.childFolders);
    put<uint32_t>(record, 128, folder.directFiles);
    put<uint32_t>(record, 132, folder.skipped);
    put<uint32_t>(record, 136, folder.flags());
}

void encodeFile(uint8_t (&record)[kFileRecordSize], const SpaceFile& file, uint64_t name) {
    put<uint64_t>(record, 0, name);
    put<uint64_t>(record, 8, file.bytes);
    put<uint64_t>(record, 16, file.logical);
    put<int64_t>(record, 24, file.mtime);
    put<uint32_t>(record, 32, file.folder);
    // The length field is 16 bits; the caller rejects file names longer than UINT16_MAX first.
    put<uint16_t>(record, 36, static_cast<uint16_t>(file.name().size()));
    put<uint8_t>(record, 38, file.type);
    put<uint8_t>(record, 39, file.flags);
}

// Bytes 18–23 of the record are left as the caller's zeros.
void encodeSkipped(uint8_t (&record)[kSkippedRecordSize], const SpaceSkipped& skipped, uint64_t name) {
    put<uint64_t>(record, 0, name);
    put<uint32_t>(record, 8, static_cast<uint32_t>(skipped.name.size()));
    put<uint32_t>(record, 12, skipped.folder);
    put<uint8_t>(record, 16, skipped.reason);
    put<uint8_t>(record, 17, skipped.dir);
}

void encodeHeader(uint8_t (&header)[kSectionHeaderV2], const SpaceTree& tree, const SectionOffsets& at) {
    std::memcpy(header, "KVSPACE1", 8);
    // Always written as version 2 with the 336-byte header, so readers take the skipped table and
    // per-reason counts from 256 onward.
    put<uint32_t>(header, 8, 2);
    put<uint32_t>(header, 12, kSectionHeaderV2);
    put<uint64_t>(header, 16, at.folders);
    put<uint64_t>(header, 24, tree.folders.size());
    put<uint64_t>(header, 32, at.files);
    put<uint64_t>(header, 40, tree.files.size());
    put<uint64_t>(header, 48, at.largest);
    put<uint64_t>(header, 56, tree.largest.size());
    put<uint64_t>(header, 64, at.names);
    put<uint64_t>(header, 72, at.namesSize);
    const SpaceTotals& totals = tree.totals;
    const uint64_t counters[] = {
        totals.files,           totals.dirs,      totals.bytes,        totals.logical, totals.datalessFiles,
        totals.datalessLogical, totals.hardLinks, totals.excluded,     totals.errors,  totals.incompleteDirs,
        tree.volumeTotal,       tree.volumeFree,  tree.volumeAvailable};
    // The thirteen counters occupy 80 through 183, in the order the layout lists them.
    for (size_t i = 0; i < std::size(counters); ++i) put<uint64_t>(header, 80 + 8 * i, counters[i]);
    put<uint64_t>(header, 184, at.mountName);
    put<uint32_t>(header, 192, static_cast<uint32_t>(tree.mount.size()));
    for (size_t t = 0; t < kTypeCount; ++t) put<uint64_t>(header, 200 + 8 * t, tree.typeFiles[t]);
    put<uint64_t>(header, 256, at.skipped);
    put<uint64_t>(header, 264, tree.skipped.size());
    for (size_t r = 0; r < kReasonCount; ++r) put<uint64_t>(header, 272 + 8 * r, tree.skippedByReason[r]);
}

}  // namespace

// Tables in file order, each after zero padding to 8; every record names its
// text by its offset in the pool, which follows the tables in the same order.
SectionWriteStatus writeSpaceSection(SectionOutput& out, const SpaceTree& tree, SectionPlacement& placement) {
    using enum SectionWriteStatus;
    // Aligning the section start to 8 makes 8-byte alignment relative to the section the same as
    // alignment in the file.
    if (!pad(out)) return WriteFailed;
    const uint64_t start = out.position();
    uint8_t header[kSectionHeaderV2] = {};
    // A zero header holds the place; the real one needs table offsets that are known only after
    // everything else is written.
    if (!out.write(header, sizeof header)) return WriteFailed;
    SectionOffsets at;
    // Running offset of the next name in the pool. The names must later be written in exactly the
    // order offsets are taken here (folders, files, mount, skipped), or every record points at the
    // wrong text.
    uint64_t pool = 0;

    if (!pad(out)) return WriteFailed;
    at.folders = out.position() - start;
    for (const SpaceFolder& folder : tree.folders) {
        if (folder.name.size() > UINT32_MAX) return StringTooLong;
        uint8_t record[kFolderRecordSize] = {};
        encodeFolder(record, folder, pool);
        if (!out.write(record, sizeof record)) return WriteFailed;
        pool += folder.name.size();
    }

    if (!pad(out)) return WriteFailed;
    at.files = out.position() - start;
    for (const SpaceFile& file : tree.files) {
        const std::string_view name = file.name();
        // File names are capped at 65,535 bytes by the u16 length field.
        if (name.size() > UINT16_MAX) return StringTooLong;
        uint8_t record[kFileRecordSize] = {};
        encodeFile(record, file, pool);
        if (!out.write(record, sizeof record)) return WriteFailed;
        pool += name.size();
    }

    if (!pad(out)) return WriteFailed;
    at.largest = out.position() - start;
    for (uint32_t position : tree.largest) {
        // Each file index is widened from 32 to 64 bits to match the 8-byte entry size.
        const uint64_t entry = position;
        if (!out.write(&entry, sizeof entry)) return WriteFailed;
    }

    if (tree.mount.size() > UINT32_MAX) return StringTooLong;
    // The mount path takes its pool slot between file names and skipped names, matching the write
    // order below.
    at.mountName = pool;
    pool += tree.mount.size();

    if (!pad(out)) return WriteFailed;
    at.skipped = out.position() - start;
    for (const SpaceSkipped& skipped : tree.skipped) {
        if (skipped.name.size() > UINT32_MAX) return StringTooLong;
        uint8_t record[kSkippedRecordSize] = {};
        encodeSkipped(record, skipped, pool);
        if (!out.write(record, sizeof record)) return WriteFailed;
        pool += skipped.name.size();
    }

    if (!pad(out)) return WriteFailed;
    at.names = out.position() - start;
    at.namesSize = pool;
    // An empty name writes nothing and counts as success, so no zero-length write reaches the
    // output.
    auto writeName = [&](std::string_view name) { return name.empty() || out.write(name.data(), name.size()); };
    for (const SpaceFolder& folder : tree.folders)
        if (!writeName(folder.name)) return WriteFailed;
    for (const SpaceFile& file : tree.files)
        if (!writeName(file.name())) return WriteFailed;
    if (!writeName(tree.mount)) return WriteFailed;
    for (const SpaceSkipped& skipped : tree.skipped)
        if (!writeName(skipped.name)) return WriteFailed;
    // The section ends right after the pool, which gets no padding.
    const uint64_t end = out.position();

    encodeHeader(header, tree, at);
    // writeAt may only touch flushed bytes, so the buffer must be written out before the header is
    // patched in place.
    if (!out.flush()) return WriteFailed;
    if (!out.writeAt(start, header, sizeof header)) return WriteFailed;
    // For example, a section starting at 4096 that ends at 5000 is recorded as offset 4096, length
    // 904.
    placement = {start, end - start};
    return Ok;
}

std::optional<SpaceView> SpaceView::open(const uint8_t* data, uint64_t length) {
    // Anything shorter than a version-1 header, or without the magic, is rejected before any field
    // is read.
    if (data == nullptr || length < kSectionHeaderV1 || std::memcmp(data, "KVSPACE1", 8) != 0) return std::nullopt;
    SpaceView view;
    view.m_data = data;
    view.m_length = length;
    view.m_version = get<uint32_t>(data + 8);
    view.m_headerSize = get<uint32_t>(data + 12);
    // Version 2 must declare exactly 336 bytes and fit them; version 1 must declare exactly 256;
    // every other version is rejected.
    if (view.m_version == 2) {
        if (view.m_headerSize != kSectionHeaderV2 || length < kSectionHeaderV2) return std::nullopt;
    } else if (view.m_version != 1 || view.m_headerSize != kSectionHeaderV1) {
        return std::nullopt;
    }
    view.m_nodesOffset = view.header64(16);
    view.m_nodeCount = view.header64(24);
    view.m_filesOffset = view.header64(32);
    view.m_fileCount = view.header64(40);
    view.m_largestOffset = view.header64(48);
    view.m_largestCount = view.header64(56);
    view.m_namesOffset = view.header64(64);
    view.m_namesSize = view.header64(72);
    // A version-1 view keeps the skipped offset and count at zero, so the skipped checks below do
    // nothing.
    if (view.m_version >= 2) {
        view.m_skippedOffset = view.header64(256);
        view.m_skippedCount = view.header64(264);
    }

    // An empty table at offset 0 is accepted. Otherwise it must start past the header at a
    // multiple of 8 and end within the section, with overflow-checked arithmetic: offset 336 with
    // two 144-byte records ends at 624 and needs length ≥ 624.
    auto tableFits = [&](uint64_t offset, uint64_t count, uint64_t recordSize) {
        if (offset == 0 && count == 0) return true;
        if (offset < view.m_headerSize || offset % 8 != 0) return false;
        uint64_t size, end;
        if (__builtin_mul_overflow(count, recordSize, &size) || __builtin_add_overflow(offset, size, &end))
            return false;
        return end <= length;
    };
    if (!tableFits(view.m_nodesOffset, view.m_nodeCount, kFolderRecordSize) ||
        !tableFits(view.m_filesOffset, view.m_fileCount, kFileRecordSize) ||
        !tableFits(view.m_largestOffset, view.m_largestCount, kLargestEntrySize) ||
        !tableFits(view.m_namesOffset, view.m_namesSize, 1))
        return std::nullopt;
    if (view.m_version >= 2 && !tableFits(view.m_skippedOffset, view.m_skippedCount, kSkippedRecordSize))
        return std::nullopt;
    // Node indexes are stored as u32 and 0xFFFFFFFF marks a root, so the count must stay below
    // that value.
    if (view.m_nodeCount > 4294967294ull) return std::nullopt;

    uint64_t runningFiles = 0;
    // Checks the pre-order invariants: each parent comes earlier, each subtree ends within its
    // parent's and within (i, nodeCount], and firstFile equals the running sum of earlier direct
    // files. With direct-file counts 2, 0 and 3, the firstFile values must be 0, 2 and 2 and the
    // file count 5.
    for (uint64_t i = 0; i < view.m_nodeCount; ++i) {
        const uint8_t* record = data + view.m_nodesOffset + i * kFolderRecordSize;
        const uint32_t parent = get<uint32_t>(record + 116);
        const uint32_t subtreeEnd = get<uint32_t>(record + 120);
        if (parent != kNoParent) {
            if (parent >= i) return std::nullopt;
            // The parent's own subtree end was already checked, because parent < i.
            const uint32_t parentEnd = get<uint32_t>(data + view.m_nodesOffset + uint64_t{parent} * kFolderRecordSize +
                                                     120);
            if (subtreeEnd > parentEnd) return std::nullopt;
        }
        if (i >= subtreeEnd || subtreeEnd > view.m_nodeCount) return std::nullopt;
        if (get<uint64_t>(record + 8) != runningFiles) return std::nullopt;
        runningFiles += get<uint32_t>(record + 128);
    }
    if (runningFiles != view.m_fileCount) return std::nullopt;

    // Every largest-files entry must name an existing file, so readers can use it without a
    // further check.
    for (uint64_t i = 0; i < view.m_largestCount; ++i)
        if (view.largest(i) >= view.m_fileCount) return std::nullopt;

    uint64_t lastFolder = 0;
    // Skipped records must name real folders in non-decreasing folder order, the order
    // buildSkipped sorts them into.
    for (uint64_t i = 0; i < view.m_skippedCount; ++i) {
        const uint32_t folder = get<uint32_t>(data + view.m_skippedOffset + i * kSkippedRecordSize + 12);
        if (folder >= view.m_nodeCount || folder < lastFolder) return std::nullopt;
        lastFolder = folder;
    }
    return view;
}

// No bounds check here; header offsets rely on open having confirmed the header fits.
uint64_t SpaceView::header64(uint64_t offset) const { return get<uint64_t>(m_data + offset); }
uint32_t SpaceView::header32(uint64_t offset) const { return get<uint32_t>(m_data + offset); }

// No index check: callers pass an index below nodeCount, as nodeAt ensures. The twelve totals are
// copied in one block from bytes 16 to 111.
NodeRecord SpaceView::node(uint64_t index) const {
    const uint8_t* record = m_data + m_nodesOffset + index * kFolderRecordSize;
    NodeRecord node;
    node.nameOffset = get<uint64_t>(record);
    node.firstFile = get<uint64_t>(record + 8);
    std::memcpy(node.totals.values.data(), record + 16, 8 * kTotalsCount);
    node.nameLength = get<uint32_t>(record + 112);
    node.parent = get<uint32_t>(record + 116);
    node.subtreeEnd = get<uint32_t>(record + 120);
    node.childFolders = get<uint32_t>(record + 124);
    node.directFiles = get<uint32_t>(record + 128);
    node.skipped = get<uint32_t>(record + 132);
    node.flags = get<uint32_t>(record + 136);
    return node;
}

FileRecord SpaceView::file(uint64_t index) const {
    const uint8_t* record = m_data + m_filesOffset + index * kFileRecordSize;
    FileRecord file;
    file.nameOffset = get<uint64_t>(record);
    file.bytes = get<uint64_t>(record + 8);
    file.logical = get<uint64_t>(record + 16);
    file.mtime = get<int64_t>(record + 24);
    file.folder = get<uint32_t>(record + 32);
    file.nameLength = get<uint16_t>(record + 36);
    file.type = record[38];
    file.flags = record[39];
    return file;
}

uint64_t SpaceView::largest(uint64_t index) const {
    return get<uint64_t>(m_data + m_largestOffset + index * kLargestEntrySize);
}

SkipRecord SpaceView::skipped(uint64_t index) const {
    const uint8_t* record = m_data + m_skippedOffset + index * kSkippedRecordSize;
    SkipRecord skip;
    skip.nameOffset = get<uint64_t>(record);
    skip.nameLength = get<uint32_t>(record + 8);
    skip.folder = get<uint32_t>(record + 12);
    skip.reason = record[16];
    skip.flags = record[17];
    return skip;
}

// Files are grouped by folder in pre-order, so a subtree's files stop where the first node after
// it begins; past the last node they run to the file count. If node 3 has firstFile 7, a subtree
// ending at 3 ends its files at 7.
uint64_t SpaceView::fileRangeEnd(uint64_t subtreeEnd) const {
    return subtreeEnd >= m_nodeCount ? m_fileCount : node(subtreeEnd).firstFile;
}

std::optional<std::string_view> SpaceView::name(uint64_t offset, uint64_t length) const {
    // The comparison avoids overflow in offset + length: with a 10-byte pool, offset 8 and length
    // 2 pass, offset 8 and length 3 fail.
    if (offset > m_namesSize || length > m_namesSize - offset) return std::nullopt;
    return std::string_view(reinterpret_cast<const char*>(m_data + m_namesOffset + offset), length);
}

}  // namespace kelvaro::engine::space
