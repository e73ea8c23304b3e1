// The duplicate pipeline: walk, size groups, quick and full digests, groups, totals.
#include "duplicates/pipeline.h"

#include "core/progress.h"
#include "duplicates/folder_analysis.h"
#include "duplicates/size_sort.h"
#include "hash/content_hash.h"
#include "hash/hash_pool.h"
#include "hash/segment_stage.h"
#include "hash/window_stage.h"
#include "platform/prefault.h"
#include "platform/thread.h"
#include "platform/thread_count.h"
#include "walk/entry_rules.h"
#include "walk/roots.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <new>
#include <unistd.h>
#include <unordered_map>
#include <utility>

namespace kelvaro::engine {

namespace {

// Quick digests are taken only above this size (or the configured threshold).
constexpr uint64_t kQuickHashFloor = 65536;

bool pathLess(std::string_view a, std::string_view b) {
    const size_t n = std::min(a.size(), b.size());
    const int c = n == 0 ? 0 : std::memcmp(a.data(), b.data(), n);
    return c != 0 ? c < 0 : a.size() < b.size();
}

bool cancelled(const ProgressBlock* progress) { return progress != nullptr && progress->isCancelled(); }

void countUnreadable(ProgressBlock* progress, uint64_t n) {
    if (progress != nullptr && n != 0) progress->addUnreadable(n);
}

// Why `path` cannot be reached now with `mode` (R_OK, or R_OK | X_OK for a
// folder); nothing when it can, or when the question cannot be asked (a path
// longer than the system takes whole).
std::optional<LeftOutReason> accessRefusal(const std::string& path, int mode) {
    if (::faccessat(AT_FDCWD, path.c_str(), mode, AT_EACCESS) == 0 || errno == ENAMETOOLONG) return std::nullopt;
    return errno == EACCES || errno == EPERM ? LeftOutReason::Denied : LeftOutReason::Unreadable;
}

void enterPhase(ProgressBlock* progress, Phase phase, uint64_t total = 0, uint64_t bytesTotal = 0) {
    if (progress != nullptr) progress->enterPhase(phase, total, bytesTotal);
}

DuplicateScan::StageEnd stageEnd(const ProgressBlock* progress) {
    if (progress == nullptr) return {};
    return {progress->done.load(std::memory_order_acquire), progress->total.load(std::memory_order_acquire),
            progress->bytesDone.load(std::memory_order_acquire), progress->bytesTotal.load(std::memory_order_acquire)};
}

// A run of candidates of one size: [begin, end) of the pipeline's ordered list.
struct Range {
    size_t begin = 0;
    size_t end = 0;
    size_t size() const { return end - begin; }
};

// What the hashing stages see: candidates by their position in the ordered
// list, with the digests kept for the candidates only.
class CandidateRecords final : public HashRecords {
public:
    CandidateRecords(std::span<const WalkFile> files, const std::vector<uint64_t>& order,
                     std::vector<OptionalDigest>& quick, const size_t& quickFirst, std::vector<OptionalDigest>& full)
        : m_files(files), m_order(order), m_quick(quick), m_quickFirst(quickFirst), m_full(full) {}
    std::string_view path(uint64_t k) const override { return m_files[m_order[k]].path; }
    uint64_t size(uint64_t k) const override { return m_files[m_order[k]].size; }
    uint64_t allocated(uint64_t k) const override { return m_files[m_order[k]].allocated; }
    uint64_t inode(uint64_t k) const override { return m_files[m_order[k]].inode; }
    OptionalDigest& quickDigest(uint64_t k) override { return m_quick[k - m_quickFirst]; }
    OptionalDigest& fullDigest(uint64_t k) override { return m_full[k]; }

private:
    std::span<const WalkFile> m_files;
    const std::vector<uint64_t>& m_order;
    std::vector<OptionalDigest>& m_quick;
    const size_t& m_quickFirst;
    std::vector<OptionalDigest>& m_full;
};

// The pipeline's working state between its stages. Candidates (records in a
// size group of two or more) are addressed by their position in `m_order`;
// their full digests live in `m_full`, one slot per candidate, and their quick
// digests in `m_quick`, one slot per candidate from `m_quickFirst` on: sizes
// ascend along the list, so the candidates large enough for a quick digest
// are its tail.
class Pipeline {
public:
    Pipeline(DuplicateScan& scan)
        : m_scan(scan), m_files(scan.files), m_records(scan.files, m_order, m_quick, m_quickFirst, m_full) {}

    // Steps 8 to 13: size groups, singles counted, clones found.
    void groupBySize() {
        ScanTotals& t = m_scan.totals;
        // Sorting (size, index) pairs lays every size group out contiguously,
        // in index order, and keeps the sort in the processor cache.
        std::vector<SizeKey> keys;
        reserveMapped(keys, m_files.size());
        for (size_t i = 0; i < m_files.size(); ++i) {
            const WalkFile& f = m_files[i];
            if (f.isRepeat) continue;
            if (f.dataless) {
                ++t.datalessSkipped;
                t.datalessBytes = saturatingAdd(t.datalessBytes, f.size);
            } else if (f.size == 0) {
                ++t.emptyFiles;
            } else {
                keys.push_back({f.size, i});
            }
        }
        sortBySize(keys);
        size_t candidates = 0;
        for (size_t begin = 0; begin < keys.size();) {
            size_t end = begin + 1;
            while (end < keys.size() && keys[end].size == keys[begin].size) ++end;
            if (end - begin == 1) {
                ++t.uniqueSizeFiles;
            } else {
                candidates += end - begin;
            }
            begin = end;
        }
        reserveMapped(m_order, candidates);
        for (size_t begin = 0; begin < keys.size();) {
            size_t end = begin + 1;
            while (end < keys.size() && keys[end].size == keys[begin].size) ++end;
            if (end - begin >= 2) {
                const Range group{m_order.size(), m_order.size() + (end - begin)};
                for (size_t k = begin; k < end; ++k) m_order.push_back(keys[k].index);
                m_groups.push_back(group);
                t.candidateFiles += group.size();
            }
            begin = end;
        }
        std::vector<SizeKey>().swap(keys);
        const uint64_t threshold = quickThreshold();
        m_quickFirst = m_order.size();
        for (auto g = m_groups.rbegin(); g != m_groups.rend() && m_files[m_order[g->begin]].size > threshold; ++g)
            m_quickFirst = g->begin;
        resizeMapped(m_quick, m_order.size() - m_quickFirst);
        resizeMapped(m_full, m_order.size());
        m_failed.assign(m_order.size(), 0);
        for (const Range& g : m_groups) markClones(g);
        t.sizeGroups = m_groups.size();
    }

    // Steps 14 to 18.
    EngineError quickStage(uint32_t threads) {
        const uint64_t threshold = quickThreshold();
        std::vector<HashJob> jobs;
        uint64_t planned = 0;
        for (const Range& g : m_groups) {
            if (m_files[m_order[g.begin]].size <= threshold) continue;
            for (size_t k = g.begin; k < g.end; ++k) {
                if (hasSource(k)) continue;
                jobs.push_back({k, true});
                planned = saturatingAdd(planned, plannedQuickBytes(m_files[m_order[k]].size));
            }
        }
        sortByRecord(jobs);
        m_scan.totals.quickHashJobs = jobs.size();
        enterPhase(m_scan.walk.progress, Phase::QuickHashing, jobs.size(), planned);
        if (!jobs.empty()) {
            if (const EngineError e = runPool(jobs, threads); e != EngineError::None) return e;
        }
        m_scan.quickEnd = stageEnd(m_scan.walk.progress);
        if (cancelled(m_scan.walk.progress)) return EngineError::Cancelled;
        // The pool leaves a digest out only when the file could not be read.
        uint64_t failed = 0;
        for (const HashJob& job : jobs) {
            if (!m_quick[job.record - m_quickFirst].present) failed += markFailed(job.record);
        }
        countUnreadable(m_scan.walk.progress, failed);
        copyFromSources();
        return EngineError::None;
    }

    // Steps 19 to 25.
    EngineError fullStage(uint32_t threads) {
        std::vector<HashJob> whole;
        std::vector<LargeGroup> large;
        uint64_t planned = 0;
        std::vector<uint64_t> members;
        for (const Range& g : m_groups) {
            members.resize(g.size());
            for (size_t k = g.begin; k < g.end; ++k) members[k - g.begin] = k;
            // Sub-groups by quick digest, each in index order; candidates
            // without one share the all-zero key.
            std::stable_sort(members.begin(), members.end(),
                             [&](uint64_t a, uint64_t b) { return quickKey(a) < quickKey(b); });
            for (size_t begin = 0; begin < members.size();) {
                size_t end = begin + 1;
                while (end < members.size() && quickKey(members[end]) == quickKey(members[begin])) ++end;
                if (end - begin >= 2)
                    planSubGroup({members.begin() + ptrdiff_t(begin), members.begin() + ptrdiff_t(end)}, whole, large,
                                 planned);
                begin = end;
            }
        }
        // Quick digests have done their work once the sub-groups are planned.
        std::vector<OptionalDigest>().swap(m_quick);
        m_quickFirst = m_order.size();
        uint64_t largeRecords = 0;
        for (const LargeGroup& g : large) largeRecords += g.size();
        m_scan.totals.fullHashJobs = whole.size() + largeRecords;
        enterPhase(m_scan.walk.progress, Phase::FullHashing, m_scan.totals.fullHashJobs, planned);
        if (m_scan.totals.fullHashJobs == 0) return EngineError::None;

        if (!whole.empty()) {
            sortByRecord(whole);
            if (const EngineError e = runPool(whole, threads); e != EngineError::None) return e;
        }
        if (cancelled(m_scan.walk.progress)) return EngineError::Cancelled;
        uint64_t failed = 0;
        for (const HashJob& job : whole) {
            if (!m_full[job.record].present) failed += markFailed(job.record);
        }
        EngineError result = EngineError::None;
        if (!large.empty()) result = m_scan.useSha256 ? runWindows(large, threads) : runSegments(large, threads);
        m_scan.fullEnd = stageEnd(m_scan.walk.progress);
        // The large-file stages also leave out files that stopped matching
        // every other; of those, only a file that cannot be read now failed.
        if (result == EngineError::None && !cancelled(m_scan.walk.progress)) {
            for (const LargeGroup& g : large) {
                for (uint64_t k : g) {
                    if (m_full[k].present || m_failed[k] != 0) continue;
                    if (accessRefusal(std::string(m_files[m_order[k]].path), R_OK)) failed += markFailed(k);
                }
            }
        }
        countUnreadable(m_scan.walk.progress, failed);
        return result;
    }

    // Steps 27 to 34, 36.
    void formGroups() {
        copyFromSources();
        std::vector<uint64_t> hashed;
        for (const Range& g : m_groups) {
            hashed.clear();
            for (size_t k = g.begin; k < g.end; ++k) {
                if (m_full[k].present) hashed.push_back(k);
            }
            if (hashed.size() < 2) continue;
            std::stable_sort(hashed.begin(), hashed.end(),
                             [&](uint64_t a, uint64_t b) { return m_full[a].bytes < m_full[b].bytes; });
            for (size_t begin = 0; begin < hashed.size();) {
                size_t end = begin + 1;
                while (end < hashed.size() && m_full[hashed[end]].bytes == m_full[hashed[begin]].bytes) ++end;
                if (end - begin >= 2) addGroup({hashed.begin() + ptrdiff_t(begin), hashed.begin() + ptrdiff_t(end)});
                begin = end;
            }
        }
        std::vector<DuplicateGroup>& groups = m_scan.groups;
        std::sort(groups.begin(), groups.end(), [](const DuplicateGroup& a, const DuplicateGroup& b) {
            return a.savings != b.savings ? a.savings > b.savings : a.digest < b.digest;
        });
        ScanTotals& t = m_scan.totals;
        t.duplicateGroups = groups.size();
        for (const DuplicateGroup& g : groups) {
            t.duplicateFiles += g.members.size() - 1;
            t.spaceSavings = saturatingAdd(t.spaceSavings, g.savings);
        }
    }

    // Candidates that could not be read and so have no full digest, as
    // left-out entries (a file whose quick read failed and whose full read
    // then worked is not one).
    void collectUnreadable(std::vector<LeftOutEntry>& out) const {
        for (size_t k = 0; k < m_failed.size(); ++k) {
            if (m_failed[k] == 0 || m_full[k].present) continue;
            const std::string path(m_files[m_order[k]].path);
            const LeftOutReason reason = accessRefusal(path, R_OK).value_or(LeftOutReason::Unreadable);
            out.push_back(LeftOutEntry{path, reason, false});
        }
    }

    // The full digests by record for the folder analysis: the candidates'
    // and, for every empty file, the digest of empty input.
    // They are stored in record order, the order in which the analysis reads them.
    void recordDigests(RecordDigests& out, const Digest& emptyDigest) const {
        std::vector<std::pair<uint64_t, uint64_t>> hashed;  // (record, candidate)
        for (size_t k = 0; k < m_order.size(); ++k) {
            if (m_full[k].present) hashed.emplace_back(m_order[k], k);
        }
        std::sort(hashed.begin(), hashed.end());
        out.reset(m_files.size());
        auto next = hashed.begin();
        for (size_t i = 0; i < m_files.size(); ++i) {
            if (next != hashed.end() && next->first == i) {
                out.set(i, m_full[next->second].bytes);
                ++next;
                continue;
            }
            const WalkFile& f = m_files[i];
            if (f.size == 0 && !f.isRepeat && !f.dataless) out.set(i, emptyDigest);
        }
    }

private:
    uint64_t quickThreshold() const { return std::max(m_scan.quickHashBytes, kQuickHashFloor); }

    const Digest& quickKey(uint64_t k) const {
        static const Digest kZero{};
        if (k < m_quickFirst) return kZero;
        const OptionalDigest& q = m_quick[k - m_quickFirst];
        return q.present ? q.bytes : kZero;
    }

    bool hasSource(size_t k) const { return !m_source.empty() && m_source[k] != kNoSource; }

    // 1 when candidate k is newly marked as failed.
    uint64_t markFailed(uint64_t k) {
        if (m_failed[k] != 0) return 0;
        m_failed[k] = 1;
        return 1;
    }

    // Jobs are read in the walk's record order.
    void sortByRecord(std::vector<HashJob>& jobs) const {
        std::sort(jobs.begin(), jobs.end(),
                  [&](const HashJob& a, const HashJob& b) { return m_order[a.record] < m_order[b.record]; });
    }

    // Step 12: a later record with the (device, clone id) of an earlier one
    // takes its digests instead of being read.
    void markClones(Range g) {
        std::unordered_map<uint64_t, std::unordered_map<uint64_t, uint64_t>> first;
        for (size_t k = g.begin; k < g.end; ++k) {
            const WalkFile& f = m_files[m_order[k]];
            if (f.cloneId == 0) continue;
            auto [it, added] = first[f.device].emplace(f.cloneId, k);
            if (added) continue;
            if (m_source.empty()) m_source.assign(m_order.size(), kNoSource);
            m_source[k] = it->second;
            ++m_scan.totals.cloneHashSkips;
        }
    }

    void copyFromSources() {
        if (m_source.empty()) return;
        for (size_t k = 0; k < m_source.size(); ++k) {
            const uint64_t source = m_source[k];
            if (source == kNoSource) continue;
            if (k >= m_quickFirst && source >= m_quickFirst) m_quick[k - m_quickFirst] = m_quick[source - m_quickFirst];
            m_full[k] = m_full[source];
        }
    }

    // Step 20.
    void planSubGroup(std::span<const uint64_t> sub, std::vector<HashJob>& whole, std::vector<LargeGroup>& large,
                      uint64_t& planned) {
        size_t own = 0;
        for (uint64_t k : sub) own += hasSource(k) ? 0 : 1;
        const bool isLarge = m_files[m_order[sub.front()]].size >= kLargeFileBytes && own >= 2;
        if (isLarge) large.emplace_back();
        for (uint64_t k : sub) {
            if (hasSource(k)) continue;
            const WalkFile& f = m_files[m_order[k]];
            if (isLarge) large.back().push_back(k);
            else whole.push_back({k, false});
            planned = saturatingAdd(planned, plannedFullBytes(f.size, f.allocated));
        }
    }

    // Steps 29 to 33 for one run of equal digests.
    void addGroup(std::span<uint64_t> run) {
        const uint64_t size = m_files[m_order[run.front()]].size;
        if (size < m_scan.walk.minSize || (m_scan.walk.maxSize != 0 && size > m_scan.walk.maxSize)) return;
        std::sort(run.begin(), run.end(), [&](uint64_t a, uint64_t b) {
            const WalkFile& x = m_files[m_order[a]];
            const WalkFile& y = m_files[m_order[b]];
            return x.mtime != y.mtime ? x.mtime < y.mtime : pathLess(x.path, y.path);
        });
        DuplicateGroup group;
        group.size = size;
        group.digest = m_full[run.front()].bytes;
        group.members.reserve(run.size());
        // Clone families: a clone id held by two or more members.
        std::unordered_map<uint64_t, uint32_t> holders;
        for (uint64_t k : run) {
            if (m_files[m_order[k]].cloneId != 0) ++holders[m_files[m_order[k]].cloneId];
        }
        std::unordered_map<uint64_t, uint32_t> tags;
        uint64_t untagged = 0;
        for (uint64_t k : run) {
            const WalkFile& f = m_files[m_order[k]];
            uint32_t tag = 0;
            if (f.cloneId != 0 && holders[f.cloneId] >= 2) {
                tag = tags.emplace(f.cloneId, uint32_t(tags.size() + 1)).first->second;
            } else {
                ++untagged;
            }
            group.members.push_back({f.path, f.mtime, tag});
        }
        group.storageCopies = untagged + tags.size();
        group.savings = saturatingMul(size, group.storageCopies - 1);
        m_scan.groups.push_back(std::move(group));
    }

    EngineError runWindows(std::span<const LargeGroup> groups, uint32_t threads) {
        WindowStage stage;
        stage.records = &m_records;
        stage.groups = groups;
        stage.progress = m_scan.walk.progress;
        return runWindowStage(stage, threads);
    }

    EngineError runSegments(std::span<const LargeGroup> groups, uint32_t threads) {
        SegmentStage stage;
        stage.records = &m_records;
        stage.groups = groups;
        stage.progress = m_scan.walk.progress;
        return runSegmentStage(stage, threads);
    }

    EngineError runPool(std::span<const HashJob> jobs, uint32_t threads) {
        HashPool pool;
        pool.records = &m_records;
        pool.jobs = jobs;
        pool.progress = m_scan.walk.progress;
        pool.threads = threads;
        pool.useSha256 = m_scan.useSha256;
        return runHashPool(pool);
    }

    static constexpr uint64_t kNoSource = UINT64_MAX;

    DuplicateScan& m_scan;
    std::vector<WalkFile>& m_files;
    std::vector<uint64_t> m_order;        // candidates' record indexes, by size then index
    std::vector<Range> m_groups;          // size groups, as ranges of m_order
    std::vector<OptionalDigest> m_quick;  // per candidate from m_quickFirst on, until the full stage
    size_t m_quickFirst = 0;
    std::vector<OptionalDigest> m_full;  // per candidate
    std::vector<uint64_t> m_source;      // per candidate, once a clone is found: the candidate it copies
    std::vector<uint8_t> m_failed;       // per candidate: 1 once a read of it failed
    CandidateRecords m_records;
};

// Steps 3 to 6: walk every kept root, take the records over.
EngineError walkRoots(DuplicateScan& scan, WalkState& walk, std::span<const std::string> roots) {
    for (const std::string& root : roots) {
        const EngineError e = walkTrees(walk, root);
        if (e == EngineError::Cancelled || e == EngineError::OutOfMemory) return e;
        if (e == EngineError::None) continue;
        ++scan.failedPaths;
        const LeftOutReason reason = e == EngineError::PathTooLong
                                         ? LeftOutReason::TooLong
                                         : accessRefusal(root, R_OK | X_OK).value_or(LeftOutReason::Unreadable);
        scan.leftOut.push_back(LeftOutEntry{root, reason, true});
        countUnreadable(scan.walk.progress, 1);
    }
    if (const EngineError e = finishWalk(walk); e != EngineError::None) return e;
    // Entries the walk had to leave out (past the path limit, unreadable
    // folders, failed status reads) are failures like a root that failed.
    scan.failedPaths = saturatingAdd(scan.failedPaths, walk.errors);
    for (const WalkSkip& skip : walk.skips) {
        if (const auto reason = leftOutReason(skip))
            scan.leftOut.push_back(LeftOutEntry{std::string(skip.path), *reason, skip.isFolder});
    }
    scan.files = std::move(walk.files);
    scan.storage = std::move(walk.storage);
    walk.storageHandedOver = true;
    scan.skips = std::move(walk.skips);
    scan.totals.filesScanned = walk.filesTotal;
    scan.totals.bytesScanned = walk.bytesTotal;
    scan.totals.excludedEntries = walk.excluded;
    return EngineError::None;
}

// The list in path byte order, and the live count made exact: a file whose
// quick read failed but whose full read worked was counted while it looked lost.
void sortLeftOut(DuplicateScan& scan) {
    std::sort(scan.leftOut.begin(), scan.leftOut.end(),
              [](const LeftOutEntry& a, const LeftOutEntry& b) { return pathLess(a.path, b.path); });
    if (scan.walk.progress != nullptr)
        scan.walk.progress->unreadable.store(scan.failedPaths, std::memory_order_release);
}

void finish(DuplicateScan& scan) {
    if (scan.publishDone) enterPhase(scan.walk.progress, Phase::Done, scan.files.size());
}

EngineError runPipeline(DuplicateScan& scan, std::span<const std::string> roots) {
    const uint64_t start = monotonicNanos();
    enterPhase(scan.walk.progress, Phase::Scanning);
    const uint32_t threads = resolveThreadCount(scan.walk.threads);

    const std::vector<std::string> kept = normalizeRoots(roots);
    scan.totals.overlappingRoots = roots.size() - kept.size();
    const ByteStringList excludePaths = canonicalPathList(scan.walk.excludePaths);
    WalkState walk(scan.walk);
    walk.threads = threads;
    walk.excludePaths = excludePaths;
    walk.foldHardLinks = true;
    if (scan.analyzeDirs) {
        walk.folderTree = true;
        walk.minSize = 0;
        walk.maxSize = 0;
        walk.followSymlinks = false;
    }
    walk.keepErrorSkips = true;
    if (const EngineError e = walkRoots(scan, walk, kept); e != EngineError::None) return e;
    if (scan.files.empty()) {
        sortLeftOut(scan);
        finish(scan);
        return EngineError::None;
    }

    enterPhase(scan.walk.progress, Phase::SizeGrouping, scan.files.size());
    Pipeline pipeline(scan);
    pipeline.groupBySize();
    if (const EngineError e = pipeline.quickStage(threads); e != EngineError::None) return e;
    if (const EngineError e = pipeline.fullStage(threads); e != EngineError::None) return e;
    if (cancelled(scan.walk.progress)) return EngineError::Cancelled;
    const size_t walkLeftOut = scan.leftOut.size();
    pipeline.collectUnreadable(scan.leftOut);
    scan.failedPaths = saturatingAdd(scan.failedPaths, scan.leftOut.size() - walkLeftOut);
    sortLeftOut(scan);
    enterPhase(scan.walk.progress, Phase::Analyzing);
    pipeline.formGroups();
    const uint64_t now = monotonicNanos();
    scan.totals.scanTimeNs = now > start ? now - start : 0;

    if (scan.analyzeDirs) {
        FolderAnalysisLimits limits;
        limits.skips = scan.skips;
        ContentHasher empty(scan.useSha256 ? DigestAlgorithm::Sha256 : DigestAlgorithm::Blake3);
        RecordDigests digests;
        pipeline.recordDigests(digests, empty.finish());
        FolderAnalysis analysis;
        const EngineError e = analyzeFolders(analysis, scan.files, digests, walk.folders, walk.links, scan.useSha256,
                                             limits);
        if (e != EngineError::None) return e;
        scan.folders = std::move(analysis);
    }
    finish(scan);
    return EngineError::None;
}

}  // namespace

EngineError runDuplicatePipeline(DuplicateScan& scan, std::span<const std::string> roots) {
    try {
        return runPipeline(scan, roots);
    } catch (const std::bad_alloc&) {
        return EngineError::OutOfMemory;
    }
}

void freeDuplicateScan(DuplicateScan& scan) {
    std::vector<WalkFile>().swap(scan.files);
    std::vector<WalkSkip>().swap(scan.skips);
    std::vector<LeftOutEntry>().swap(scan.leftOut);
    std::vector<DuplicateGroup>().swap(scan.groups);
    scan.folders.reset();
    std::vector<PathStorage>().swap(scan.storage);
}

}  // namespace kelvaro::engine
