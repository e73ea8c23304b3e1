#include "duplicates/pipeline.h"

#include "api/progress.h"
#include "duplicates/folder_analysis.h"
#include "hash/content_hash.h"
#include "hash/hash_pool.h"
#include "hash/segment_stage.h"
#include "hash/window_stage.h"
#include "platform/thread.h"
#include "walk/entry_rules.h"

#include <algorithm>
#include <cstring>
#include <new>
#include <unordered_map>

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

void enterPhase(ProgressBlock* progress, Phase phase, uint64_t total = 0, uint64_t bytesTotal = 0) {
    if (progress != nullptr) progress->enterPhase(phase, total, bytesTotal);
}

DuplicateScan::StageEnd stageEnd(const ProgressBlock* progress) {
    if (progress == nullptr) return {};
    return {progress->done.load(std::memory_order_acquire), progress->total.load(std::memory_order_acquire),
            progress->bytesDone.load(std::memory_order_acquire), progress->bytesTotal.load(std::memory_order_acquire)};
}

// A run of records of one size: [begin, end) of the pipeline's ordered list.
struct Range {
    size_t begin = 0;
    size_t end = 0;
    size_t size() const { return end - begin; }
};

// The pipeline's working state between its stages.
class Pipeline {
public:
    Pipeline(DuplicateScan& scan) : m_scan(scan), m_files(scan.files), m_records(std::span<WalkFile>(scan.files)) {}

    // Steps 8 to 13: size groups, singles counted, clones found.
    void groupBySize(const Digest& emptyDigest) {
        ScanTotals& t = m_scan.totals;
        m_order.reserve(m_files.size());
        for (size_t i = 0; i < m_files.size(); ++i) {
            WalkFile& f = m_files[i];
            if (f.isRepeat) continue;
            if (f.dataless) {
                ++t.datalessSkipped;
                t.datalessBytes = saturatingAdd64(t.datalessBytes, f.size);
            } else if (f.size == 0) {
                ++t.emptyFiles;
                if (m_scan.analyzeDirs) f.fullDigest.set(emptyDigest);
            } else {
                m_order.push_back(i);
            }
        }
        // Sorting by (size, index) lays every size group out contiguously, in
        // index order, without a map entry per file.
        std::sort(m_order.begin(), m_order.end(), [&](uint64_t a, uint64_t b) {
            return m_files[a].size != m_files[b].size ? m_files[a].size < m_files[b].size : a < b;
        });
        for (size_t begin = 0; begin < m_order.size();) {
            size_t end = begin + 1;
            while (end < m_order.size() && m_files[m_order[end]].size == m_files[m_order[begin]].size) ++end;
            if (end - begin == 1) {
                ++t.uniqueSizeFiles;
            } else {
                m_groups.push_back({begin, end});
                t.candidateFiles += end - begin;
                markClones({begin, end});
            }
            begin = end;
        }
        t.sizeGroups = m_groups.size();
    }

    // Steps 14 to 18.
    EngineError quickStage(uint32_t threads) {
        const uint64_t threshold = std::max(m_scan.quickHashBytes, kQuickHashFloor);
        std::vector<HashJob> jobs;
        uint64_t planned = 0;
        for (const Range& g : m_groups) {
            if (m_files[m_order[g.begin]].size <= threshold) continue;
            for (size_t k = g.begin; k < g.end; ++k) {
                const WalkFile& f = m_files[m_order[k]];
                if (f.hasHashSource) continue;
                jobs.push_back({m_order[k], true});
                planned = saturatingAdd64(planned, plannedQuickBytes(f.size));
            }
        }
        std::sort(jobs.begin(), jobs.end(), [](const HashJob& a, const HashJob& b) { return a.record < b.record; });
        m_scan.totals.quickHashJobs = jobs.size();
        enterPhase(m_scan.progress, Phase::QuickHashing, jobs.size(), planned);
        if (!jobs.empty()) {
            if (const EngineError e = runPool(jobs, threads); e != EngineError::None) return e;
        }
        m_scan.quickEnd = stageEnd(m_scan.progress);
        if (cancelled(m_scan.progress)) return EngineError::Cancelled;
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
            members.assign(m_order.begin() + ptrdiff_t(g.begin), m_order.begin() + ptrdiff_t(g.end));
            // Sub-groups by quick digest, each in index order; records without
            // one share the all-zero key.
            std::stable_sort(members.begin(), members.end(), [&](uint64_t a, uint64_t b) {
                return quickKey(a) < quickKey(b);
            });
            for (size_t begin = 0; begin < members.size();) {
                size_t end = begin + 1;
                while (end < members.size() && quickKey(members[end]) == quickKey(members[begin])) ++end;
                if (end - begin >= 2) planSubGroup({members.begin() + ptrdiff_t(begin), members.begin() + ptrdiff_t(end)},
                                                   whole, large, planned);
                begin = end;
            }
        }
        uint64_t largeRecords = 0;
        for (const LargeGroup& g : large) largeRecords += g.size();
        m_scan.totals.fullHashJobs = whole.size() + largeRecords;
        enterPhase(m_scan.progress, Phase::FullHashing, m_scan.totals.fullHashJobs, planned);
        if (m_scan.totals.fullHashJobs == 0) return EngineError::None;

        if (!whole.empty()) {
            std::sort(whole.begin(), whole.end(), [](const HashJob& a, const HashJob& b) { return a.record < b.record; });
            if (const EngineError e = runPool(whole, threads); e != EngineError::None) return e;
        }
        if (cancelled(m_scan.progress)) return EngineError::Cancelled;
        EngineError result = EngineError::None;
        if (!large.empty()) result = m_scan.useSha256 ? runWindows(large, threads) : runSegments(large, threads);
        m_scan.fullEnd = stageEnd(m_scan.progress);
        return result;
    }

    // Steps 27 to 34, 36.
    void formGroups() {
        copyFromSources();
        std::vector<uint64_t> hashed;
        for (const Range& g : m_groups) {
            hashed.clear();
            for (size_t k = g.begin; k < g.end; ++k) {
                if (m_files[m_order[k]].fullDigest.present) hashed.push_back(m_order[k]);
            }
            if (hashed.size() < 2) continue;
            std::stable_sort(hashed.begin(), hashed.end(), [&](uint64_t a, uint64_t b) {
                return m_files[a].fullDigest.bytes < m_files[b].fullDigest.bytes;
            });
            for (size_t begin = 0; begin < hashed.size();) {
                size_t end = begin + 1;
                while (end < hashed.size() && m_files[hashed[end]].fullDigest.bytes == m_files[hashed[begin]].fullDigest.bytes) {
                    ++end;
                }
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
            t.spaceSavings = saturatingAdd64(t.spaceSavings, g.savings);
        }
    }

private:
    const Digest& quickKey(uint64_t record) const {
        static const Digest kZero{};
        const OptionalDigest& q = m_files[record].quickDigest;
        return q.present ? q.bytes : kZero;
    }

    // Step 12: a later record with the (device, clone id) of an earlier one
    // takes its digests instead of being read.
    void markClones(Range g) {
        std::unordered_map<uint64_t, std::unordered_map<uint64_t, uint64_t>> first;
        for (size_t k = g.begin; k < g.end; ++k) {
            WalkFile& f = m_files[m_order[k]];
            if (f.cloneId == 0) continue;
            auto [it, added] = first[f.device].emplace(f.cloneId, m_order[k]);
            if (added) continue;
            f.hashSource = it->second;
            f.hasHashSource = true;
            ++m_scan.totals.cloneHashSkips;
        }
    }

    void copyFromSources() {
        if (m_scan.totals.cloneHashSkips == 0) return;
        for (WalkFile& f : m_files) {
            if (!f.hasHashSource) continue;
            f.quickDigest = m_files[f.hashSource].quickDigest;
            f.fullDigest = m_files[f.hashSource].fullDigest;
        }
    }

    // Step 20.
    void planSubGroup(std::span<const uint64_t> sub, std::vector<HashJob>& whole, std::vector<LargeGroup>& large,
                      uint64_t& planned) {
        size_t own = 0;
        for (uint64_t r : sub) own += m_files[r].hasHashSource ? 0 : 1;
        const bool isLarge = m_files[sub.front()].size >= kLargeFileBytes && own >= 2;
        if (isLarge) large.emplace_back();
        for (uint64_t r : sub) {
            const WalkFile& f = m_files[r];
            if (f.hasHashSource) continue;
            if (isLarge) large.back().push_back(r);
            else whole.push_back({r, false});
            planned = saturatingAdd64(planned, plannedFullBytes(f.size, f.allocated));
        }
    }

    // Steps 29 to 33 for one run of equal digests.
    void addGroup(std::span<uint64_t> run) {
        const uint64_t size = m_files[run.front()].size;
        if (size < m_scan.minSize || (m_scan.maxSize != 0 && size > m_scan.maxSize)) return;
        std::sort(run.begin(), run.end(), [&](uint64_t a, uint64_t b) {
            const WalkFile& x = m_files[a];
            const WalkFile& y = m_files[b];
            return x.mtime != y.mtime ? x.mtime < y.mtime : pathLess(x.path, y.path);
        });
        DuplicateGroup group;
        group.size = size;
        group.digest = m_files[run.front()].fullDigest.bytes;
        group.members.reserve(run.size());
        // Clone families: a clone id held by two or more members.
        std::unordered_map<uint64_t, uint32_t> holders;
        for (uint64_t r : run) {
            if (m_files[r].cloneId != 0) ++holders[m_files[r].cloneId];
        }
        std::unordered_map<uint64_t, uint32_t> tags;
        uint64_t untagged = 0;
        for (uint64_t r : run) {
            const WalkFile& f = m_files[r];
            uint32_t tag = 0;
            if (f.cloneId != 0 && holders[f.cloneId] >= 2) {
                tag = tags.emplace(f.cloneId, uint32_t(tags.size() + 1)).first->second;
            } else {
                ++untagged;
            }
            group.members.push_back({f.path, f.mtime, tag});
        }
        group.storageCopies = untagged + tags.size();
        group.savings = saturatingMul64(size, group.storageCopies - 1);
        m_scan.groups.push_back(std::move(group));
    }

    EngineError runWindows(std::span<const LargeGroup> groups, uint32_t threads) {
        WindowStage stage;
        stage.records = &m_records;
        stage.groups = groups;
        stage.progress = m_scan.progress;
        return runWindowStage(stage, threads);
    }

    EngineError runSegments(std::span<const LargeGroup> groups, uint32_t threads) {
        SegmentStage stage;
        stage.records = &m_records;
        stage.groups = groups;
        stage.progress = m_scan.progress;
        return runSegmentStage(stage, threads);
    }

    EngineError runPool(std::span<const HashJob> jobs, uint32_t threads) {
        HashPool pool;
        pool.records = &m_records;
        pool.jobs = jobs;
        pool.progress = m_scan.progress;
        pool.threadCount = threads;
        pool.useSha256 = m_scan.useSha256;
        return runHashPool(pool);
    }

    DuplicateScan& m_scan;
    std::vector<WalkFile>& m_files;
    RecordsOf<WalkFile> m_records;
    std::vector<uint64_t> m_order;  // candidate records, by size then index
    std::vector<Range> m_groups;    // size groups of two or more, as ranges of m_order
};

// Steps 3 to 6: configure the walk, walk every kept root, take the records over.
EngineError walkRoots(DuplicateScan& scan, WalkState& walk, std::span<const std::string> roots, uint32_t threads,
                      const ByteStringList& excludePaths) {
    walk.progress = scan.progress;
    walk.threads = threads;
    walk.excludeNames = scan.excludeNames;
    walk.excludePaths = excludePaths;
    walk.includeHidden = scan.includeHidden;
    walk.honorCacheTags = scan.ignoreBuildOutput;
    walk.stayOnVolume = scan.stayOnVolume;
    walk.skipGameLibraries = scan.skipPhotoLibraries;
    walk.skipMediaLibraries = scan.skipPhotoLibraries;
    walk.datalessOff = true;
    walk.foldHardLinks = true;
    if (scan.analyzeDirs) {
        walk.folderTree = true;
    } else {
        walk.minSize = scan.minSize;
        walk.maxSize = scan.maxSize;
        walk.followSymlinks = scan.followSymlinks;
    }
    for (const std::string& root : roots) {
        const EngineError e = walkTrees(walk, root);
        if (e == EngineError::Cancelled || e == EngineError::OutOfMemory) return e;
        if (e != EngineError::None) ++scan.failedPaths;
    }
    if (const EngineError e = finishWalk(walk); e != EngineError::None) return e;
    scan.files = std::move(walk.files);
    scan.storage = std::move(walk.storage);
    walk.storageHandedOver = true;
    scan.skips = std::move(walk.skips);
    scan.totals.filesScanned = walk.filesTotal;
    scan.totals.bytesScanned = walk.bytesTotal;
    scan.totals.excludedEntries = walk.excluded;
    return EngineError::None;
}

void finish(DuplicateScan& scan) {
    if (scan.publishDone) enterPhase(scan.progress, Phase::Done, scan.files.size());
}

EngineError runPipeline(DuplicateScan& scan, std::span<const std::string> roots) {
    const uint64_t start = monotonicNanos();
    enterPhase(scan.progress, Phase::Scanning);
    const uint32_t threads = std::max<uint32_t>(1, scan.threads != 0 ? scan.threads : logicalProcessorCount());

    const std::vector<std::string> kept = normalizeRoots(roots);
    scan.totals.overlappingRoots = roots.size() - kept.size();
    const ByteStringList excludePaths = canonicalPathList(scan.excludePaths);
    WalkState walk;
    if (const EngineError e = walkRoots(scan, walk, kept, threads, excludePaths); e != EngineError::None) return e;
    if (scan.files.empty()) {
        finish(scan);
        return EngineError::None;
    }

    enterPhase(scan.progress, Phase::SizeGrouping, scan.files.size());
    ContentHasher empty(scan.useSha256 ? DigestAlgorithm::Sha256 : DigestAlgorithm::Blake3);
    Pipeline pipeline(scan);
    pipeline.groupBySize(empty.finish());
    if (const EngineError e = pipeline.quickStage(threads); e != EngineError::None) return e;
    if (const EngineError e = pipeline.fullStage(threads); e != EngineError::None) return e;
    if (cancelled(scan.progress)) return EngineError::Cancelled;
    enterPhase(scan.progress, Phase::Analyzing);
    pipeline.formGroups();
    const uint64_t now = monotonicNanos();
    scan.totals.scanTimeNs = now > start ? now - start : 0;

    if (scan.analyzeDirs) {
        FolderAnalysisLimits limits;
        limits.skips = scan.skips;
        FolderAnalysis analysis;
        const EngineError e = analyzeFolders(analysis, scan.files, walk.folders, walk.links, scan.useSha256, limits);
        if (e != EngineError::None) return e;
        scan.folders = std::move(analysis);
    }
    finish(scan);
    return EngineError::None;
}

}  // namespace

std::vector<std::string> normalizeRoots(std::span<const std::string> roots) {
    std::vector<std::string> canonical;
    canonical.reserve(roots.size());
    for (const std::string& root : roots) canonical.push_back(canonicalPath(root));
    std::vector<std::string> kept;
    for (size_t i = 0; i < roots.size(); ++i) {
        const std::string& ci = canonical[i];
        if (ci.empty()) {
            kept.push_back(roots[i]);
            continue;
        }
        bool drop = false;
        for (size_t j = 0; j < roots.size() && !drop; ++j) {
            const std::string& cj = canonical[j];
            if (j == i || cj.empty()) continue;
            if (cj == ci) drop = j < i;
            else if (cj == "/") drop = ci.size() >= 2 && ci[0] == '/';
            else drop = ci.size() >= cj.size() + 2 && ci[cj.size()] == '/' && ci.compare(0, cj.size(), cj) == 0;
        }
        if (!drop) kept.push_back(ci);
    }
    return kept;
}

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
    std::vector<DuplicateGroup>().swap(scan.groups);
    scan.folders.reset();
    std::vector<PathStorage>().swap(scan.storage);
}

}  // namespace kelvaro::engine
