// The view the hashing stages have of the pipeline's file records: paths and
// sizes to read, and the two digest fields to write.
#pragma once

#include "hash/digest.h"

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace kelvaro::engine {

// Records are addressed by their index in the pipeline's file list. A stage
// writes a record's digest fields only from the one worker that holds it, and
// the pipeline reads them only after the stage has ended.
class HashRecords {
public:
    virtual ~HashRecords() = default;
    virtual std::string_view path(uint64_t record) const = 0;
    // The size the walk recorded.
    virtual uint64_t size(uint64_t record) const = 0;
    // Bytes allocated on disk, 0 when unknown.
    virtual uint64_t allocated(uint64_t record) const = 0;
    // The file's inode number, 0 when unknown: on most file systems it follows
    // the file's place on the disk, so reads in its order seek less.
    virtual uint64_t inode(uint64_t) const { return 0; }
    virtual OptionalDigest& quickDigest(uint64_t record) = 0;
    virtual OptionalDigest& fullDigest(uint64_t record) = 0;
};

// Adapter for any record type with the fields `path` (convertible to
// std::string_view), `size`, `allocated`, `quickDigest` and `fullDigest`
// (OptionalDigest), and `inode` when it has one.
template <typename Record>
class RecordsOf final : public HashRecords {
public:
    explicit RecordsOf(std::span<Record> records) : m_records(records) {}
    std::string_view path(uint64_t i) const override { return std::string_view(m_records[i].path); }
    uint64_t size(uint64_t i) const override { return m_records[i].size; }
    uint64_t allocated(uint64_t i) const override { return m_records[i].allocated; }
    uint64_t inode(uint64_t i) const override {
        if constexpr (requires(const Record& r) { uint64_t(r.inode); }) {
            return m_records[i].inode;
        } else {
            return 0;
        }
    }
    OptionalDigest& quickDigest(uint64_t i) override { return m_records[i].quickDigest; }
    OptionalDigest& fullDigest(uint64_t i) override { return m_records[i].fullDigest; }

private:
    std::span<Record> m_records;
};

// One group of large candidates (64 MiB or more, equal size and quick
// digest): record indexes in ascending order.
using LargeGroup = std::vector<uint64_t>;

}  // namespace kelvaro::engine
