// The disk-space section "KVSPACE1": its writer and its validating reader.
//
// All integers little-endian; offsets relative to the section's first byte,
// which lies at a multiple of 8 in the results file. Order: header, folder
// table, file table, largest-files table, skipped table (version 2), name
// pool. Every table starts at a multiple of 8 (zero padding before it); the
// pool is not padded at its end.
//
// Header (version 2: 336 bytes; version 1: the first 256 bytes, no skipped
// table and no per-reason counts):
//   0  magic "KVSPACE1"          8  u32 version (2)     12 u32 header_size (336)
//   16 u64 folders_offset        24 u64 folder_count
//   32 u64 files_offset          40 u64 file_count
//   48 u64 largest_offset        56 u64 largest_count (at most 1,000)
//   64 u64 names_offset          72 u64 names_size
//   80 u64 files   88 dirs   96 bytes   104 logical   112 dataless_files
//   120 dataless_logical   128 hard_links   136 excluded   144 errors
//   152 incomplete_dirs   160 volume_total   168 volume_free   176 volume_available
//   184 u64 mount_name (pool offset)   192 u32 mount_length   196 u32 reserved
//   200 7 × u64 type_files
//   256 u64 skipped_offset   264 u64 skipped_count   272 8 × u64 skipped_by_reason
// Folder record (144 bytes, pre-order):
//   0 u64 name   8 u64 first_file   16 files   24 dirs   32 bytes   40 logical
//   48 dataless_files   56 7 × u64 type_bytes   112 u32 name_length
//   116 u32 parent (0xFFFFFFFF for a root)   120 u32 subtree_end
//   124 u32 child_folders   128 u32 direct_files   132 u32 skipped
//   136 u32 flags (bit 0 incomplete, 1 incomplete_below, 2 protected_below)
//   140 u32 reserved
// File record (40 bytes, grouped by folder, bytes descending then path):
//   0 u64 name   8 u64 bytes   16 u64 logical   24 i64 mtime   32 u32 folder
//   36 u16 name_length   38 u8 type   39 u8 flags (bit 0 dataless, 1 hard_linked)
// Largest-files entry (8 bytes): u64 file index.
// Skipped record (24 bytes): 0 u64 name   8 u32 name_length   12 u32 folder
//   16 u8 reason   17 u8 dir   18 6 reserved bytes.
// Name pool: folder names, file names, the mount path, skipped names.
#pragma once

#include "space/space_tree.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace kelvaro::engine::space {

inline constexpr uint32_t kSectionHeaderV1 = 256;
inline constexpr uint32_t kSectionHeaderV2 = 336;
inline constexpr uint64_t kFolderRecordSize = 144;
inline constexpr uint64_t kFileRecordSize = 40;
inline constexpr uint64_t kLargestEntrySize = 8;
inline constexpr uint64_t kSkippedRecordSize = 24;

// The buffered output of the results-file writer, as the section writer needs it.
class SectionOutput {
public:
    virtual ~SectionOutput() = default;
    // Bytes written so far, buffered or not: the file offset of the next byte.
    virtual uint64_t position() const = 0;
    virtual bool write(const void* data, size_t size) = 0;
    // Writes out whatever is buffered.
    virtual bool flush() = 0;
    // Writes at an offset already flushed, repeating partial writes.
    virtual bool writeAt(uint64_t offset, const void* data, size_t size) = 0;
};

// A growable in-memory output, for tests and small sections.
class MemorySectionOutput : public SectionOutput {
public:
    uint64_t position() const override { return m_bytes.size(); }
    bool write(const void* data, size_t size) override;
    bool flush() override { return true; }
    bool writeAt(uint64_t offset, const void* data, size_t size) override;
    const std::vector<uint8_t>& bytes() const { return m_bytes; }

private:
    std::vector<uint8_t> m_bytes;
};

enum class SectionWriteStatus { Ok, StringTooLong, WriteFailed };

struct SectionPlacement {
    uint64_t offset = 0;
    uint64_t length = 0;
};

// Pads to 8 and writes the whole section at the output's position.
SectionWriteStatus writeSpaceSection(SectionOutput& out, const SpaceTree& tree, SectionPlacement& placement);

inline constexpr size_t kTotalsCount = 12;
// A subtree's totals: files, dirs, bytes, logical, dataless files, then the
// bytes of the seven file types.
struct NodeTotals {
    std::array<uint64_t, kTotalsCount> values{};
    uint64_t& files() { return values[0]; }
    uint64_t& dirs() { return values[1]; }
    uint64_t& bytes() { return values[2]; }
    uint64_t& logical() { return values[3]; }
    uint64_t& datalessFiles() { return values[4]; }
    uint64_t files() const { return values[0]; }
    uint64_t dirs() const { return values[1]; }
    uint64_t bytes() const { return values[2]; }
    uint64_t logical() const { return values[3]; }
    uint64_t datalessFiles() const { return values[4]; }
    uint64_t typeBytes(size_t type) const { return values[5 + type]; }
    uint64_t& typeBytes(size_t type) { return values[5 + type]; }
};

struct NodeRecord {
    uint64_t nameOffset;
    uint64_t firstFile;
    NodeTotals totals;
    uint32_t nameLength;
    uint32_t parent;
    uint32_t subtreeEnd;
    uint32_t childFolders;
    uint32_t directFiles;
    uint32_t skipped;
    uint32_t flags;
};

struct FileRecord {
    uint64_t nameOffset;
    uint64_t bytes;
    uint64_t logical;
    int64_t mtime;
    uint32_t folder;
    uint16_t nameLength;
    uint8_t type;
    uint8_t flags;
};

struct SkipRecord {
    uint64_t nameOffset;
    uint32_t nameLength;
    uint32_t folder;
    uint8_t reason;
    uint8_t flags;
};

// The section read in place from the mapped results file. `open` checks the
// layout invariants; record reads afterwards need only an index below the
// table's count. Names are checked against the pool at each read.
class SpaceView {
public:
    static std::optional<SpaceView> open(const uint8_t* data, uint64_t length);

    uint32_t version() const { return m_version; }
    uint32_t headerSize() const { return m_headerSize; }
    uint64_t nodeCount() const { return m_nodeCount; }
    uint64_t fileCount() const { return m_fileCount; }
    uint64_t largestCount() const { return m_largestCount; }
    uint64_t skippedCount() const { return m_skippedCount; }
    bool hasSkippedTable() const { return m_version >= 2; }

    NodeRecord node(uint64_t index) const;
    FileRecord file(uint64_t index) const;
    uint64_t largest(uint64_t index) const;
    SkipRecord skipped(uint64_t index) const;
    // The first file of the subtree that ends at `end` (file count at the end).
    uint64_t fileRangeEnd(uint64_t subtreeEnd) const;

    // A name in the pool, or nothing when it lies outside.
    std::optional<std::string_view> name(uint64_t offset, uint64_t length) const;
    std::optional<std::string_view> mount() const { return name(header64(184), header32(192)); }

    uint64_t header64(uint64_t offset) const;
    uint32_t header32(uint64_t offset) const;
    uint64_t typeFiles(size_t type) const { return header64(200 + 8 * type); }
    uint64_t skippedByReason(size_t reason) const { return m_version >= 2 ? header64(272 + 8 * reason) : 0; }

private:
    const uint8_t* m_data = nullptr;
    uint64_t m_length = 0;
    uint32_t m_version = 0;
    uint32_t m_headerSize = 0;
    uint64_t m_nodesOffset = 0, m_nodeCount = 0;
    uint64_t m_filesOffset = 0, m_fileCount = 0;
    uint64_t m_largestOffset = 0, m_largestCount = 0;
    uint64_t m_namesOffset = 0, m_namesSize = 0;
    uint64_t m_skippedOffset = 0, m_skippedCount = 0;
};

}  // namespace kelvaro::engine::space
