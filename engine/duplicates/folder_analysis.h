// Folder analysis: folder digests over the walked tree, identical folder sets,
// and overlapping folder pairs found from the duplicate pipeline's content
// groups with a bounded amount of work.
#pragma once

#include "core/error.h"
#include "duplicates/folder_records.h"
#include "hash/digest.h"
#include "walk/walker.h"

#include <cstdint>
#include <span>
#include <vector>

namespace kelvaro::engine {

// The full digests of a walk's records, by record index: a four-byte slot per
// record and a digest per record that has one.
class RecordDigests {
public:
    // `records` records, none with a digest. Throws std::bad_alloc.
    void reset(size_t records) {
        m_slot.assign(records, kNoDigest);
        m_digests.clear();
    }
    void set(size_t record, const Digest& digest) {
        m_slot[record] = static_cast<uint32_t>(m_digests.size());
        m_digests.push_back(digest);
    }
    const Digest* find(size_t record) const {
        const uint32_t slot = record < m_slot.size() ? m_slot[record] : kNoDigest;
        return slot == kNoDigest ? nullptr : &m_digests[slot];
    }

private:
    static constexpr uint32_t kNoDigest = 0xFFFFFFFFu;
    std::vector<uint32_t> m_slot;
    std::vector<Digest> m_digests;
};

struct FolderAnalysisLimits {
    double minOverlapRatio = 0.5;          // share of a folder's files that must be shared
    uint64_t minSharedFiles = 2;           // a kept pair shares at least this many on one side
    uint64_t maxOnlyPaths = 100;           // paths kept in each side's only list
    uint64_t maxPairs = 500;               // pairs kept; twice as many candidates are measured
    uint64_t maxGroupFiles = 32;           // larger content groups propose no pairs
    std::span<const WalkSkip> skips;       // the walk's skip records
    uint64_t maxCandidatePairs = 2000000;  // distinct folder pairs that may be counted
};

// Analyses the walk's folders. `digests` holds the pipeline's full digests of
// `files`; repeats (hard links) resolve to their kept record. Runs single-threaded,
// reads its inputs without changing them and copies every path it reports.
// Errors: TooManyEntries when a list holds more than 4,294,967,294 records,
// OutOfMemory; `out` is then empty.
EngineError analyzeFolders(FolderAnalysis& out, std::span<const WalkFile> files, const RecordDigests& digests,
                           std::span<const WalkFolder> folders, std::span<const WalkLink> links, bool useSha256,
                           const FolderAnalysisLimits& limits);

}  // namespace kelvaro::engine
