// The overlap search: folder pairs that share most of their files without
// being identical, found from the content groups with bounded work.
#include "duplicates/overlap_search.h"

#include "core/saturating.h"

#include <algorithm>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace kelvaro::engine::detail {
namespace {

// Counters of folder pairs in one open-addressing table: up to two million
// pairs are counted, and a node-based map would spend most of the analysis in
// allocation and cache misses. Keys are (lower index << 32 | higher index) with
// lower < higher, so the all-ones word never occurs and marks an empty slot.
class PairCounts {
public:
    static constexpr uint64_t kEmpty = ~uint64_t{0};

    struct Slot {
        uint64_t key = kEmpty;
        uint64_t count = 0;
    };

    size_t size() const { return m_size; }

    // Adds 1 to the pair's counter; a pair not yet counted is added only while
    // fewer than `limit` pairs are counted.
    void increment(uint64_t key, uint64_t limit) {
        // The table starts at 1024 slots and only ever doubles, so its size stays a power of two,
        // which the mask in find relies on.
        if (m_slots.empty()) m_slots.resize(1024);
        Slot* slot = find(key);
        if (slot->key == key) {
            ++slot->count;
            return;
        }
        // Once `limit` distinct pairs are stored, pairs not yet seen are dropped, but pairs
        // already stored keep counting.
        if (m_size >= limit) return;
        // The load stays at most one half: with 1024 slots, the 513th distinct pair grows the
        // table to 2048. The slot pointer is looked up again because growing moves every slot.
        if (2 * (m_size + 1) > m_slots.size()) {
            grow();
            slot = find(key);
        }
        *slot = Slot{key, 1};
        ++m_size;
    }

    const std::vector<Slot>& slots() const { return m_slots; }

private:
    // Folds the high half (the lower folder index) into the low bits, which are the only bits find
    // keeps after masking.
    static size_t hashOf(uint64_t key) {
        key ^= key >> 33;
        key *= 0xff51afd7ed558ccdull;
        key ^= key >> 33;
        return static_cast<size_t>(key);
    }

    // Linear probing from the hash position returns either the key's slot or the first empty one.
    // The loop ends because the load limit always leaves empty slots.
    Slot* find(uint64_t key) {
        const size_t mask = m_slots.size() - 1;
        size_t i = hashOf(key) & mask;
        while (m_slots[i].key != kEmpty && m_slots[i].key != key) i = (i + 1) & mask;
        return &m_slots[i];
    }

    // Nothing is ever removed, so reinserting the occupied slots into a table twice the size needs
    // no tombstones.
    void grow() {
        std::vector<Slot> old(m_slots.size() * 2);
        old.swap(m_slots);
        for (const Slot& s : old)
            if (s.key != kEmpty) *find(s.key) = s;
    }

    std::vector<Slot> m_slots;
    size_t m_size = 0;
};

// A folder pair to measure: lo and hi are folder indices, and counter is the number of file pairs
// counted for them.
struct Candidate {
    uint32_t lo = 0;
    uint32_t hi = 0;
    uint64_t counter = 0;
};

class OverlapSearch {
public:
    OverlapSearch(const FolderTree& tree, const FolderAnalysisLimits& limits) : m_tree(tree), m_limits(limits) {}

    // Gives the same key for (a, b) and (b, a).
    static uint64_t pairKey(uint32_t a, uint32_t b) {
        const uint32_t lo = std::min(a, b);
        const uint32_t hi = std::max(a, b);
        return (static_cast<uint64_t>(lo) << 32) | hi;
    }

    // Pairs where one folder lies inside the other are never candidates.
    bool related(uint32_t a, uint32_t b) const {
        return isAncestor(m_tree.nodes[a].path, m_tree.nodes[b].path) ||
               isAncestor(m_tree.nodes[b].path, m_tree.nodes[a].path);
    }

    // Counts, for folder pairs at the same depth above two files of one content
    // group, how many such file pairs they hold.
    PairCounts countCandidatePairs() const {
        // Files of each shared content id whose folder is known, in file order.
        std::vector<uint32_t> start(static_cast<size_t>(m_tree.sharedIds) + 1, 0);
        // A counting sort by content id: this pass counts the files per id into start[id + 1], and
        // the prefix sum below turns those counts into each id's start offset.
        for (uint32_t i = 0; i < m_tree.files.size(); ++i)
            if (m_tree.fileFolder[i] != kNone && m_tree.contentId[i] < m_tree.sharedIds)
                ++start[m_tree.contentId[i] + 1];
        for (size_t id = 0; id < m_tree.sharedIds; ++id) start[id + 1] += start[id];
        std::vector<uint32_t> members(start.back());
        // A copy of the start offsets, used as a write cursor for each id.
        std::vector<uint32_t> fill(start.begin(), start.end() - 1);
        for (uint32_t i = 0; i < m_tree.files.size(); ++i)
            if (m_tree.fileFolder[i] != kNone && m_tree.contentId[i] < m_tree.sharedIds)
                members[fill[m_tree.contentId[i]]++] = i;

        PairCounts counts;
        for (uint32_t id = 0; id < m_tree.sharedIds; ++id) {
            const uint32_t begin = start[id];
            const uint32_t n = start[id + 1] - begin;
            // A group of one file shares nothing. Groups above maxGroupFiles are skipped because
            // their file pairs grow quadratically: 32 files already give 496 pairs.
            if (n < 2 || n > m_limits.maxGroupFiles) continue;
            for (uint32_t i = 0; i < n; ++i) {
                for (uint32_t k = i + 1; k < n; ++k) {
                    uint32_t a = m_tree.fileFolder[members[begin + i]];
                    uint32_t b = m_tree.fileFolder[members[begin + k]];
                    // Both folders climb one parent at a time together, so folders at the same
                    // height above the two files are paired. For example, /x/p/f and /y/q/g count
                    // (/x/p, /y/q) and then (/x, /y). The climb stops at a missing parent, where
                    // the folders meet, or where one folder contains the other.
                    while (a != kNone && b != kNone && a != b) {
                        if (related(a, b)) break;
                        // A folder marked inVcs is not counted, but the climb continues to its
                        // parents.
                        if (!m_tree.nodes[a].inVcs && !m_tree.nodes[b].inVcs)
                            counts.increment(pairKey(a, b), m_limits.maxCandidatePairs);
                        a = m_tree.nodes[a].parent;
                        b = m_tree.nodes[b].parent;
                    }
                }
            }
        }
        return counts;
    }

    std::vector<Candidate> reduceCandidates(const PairCounts& counts) const {
        std::unordered_map<uint64_t, std::pair<double, uint64_t>> passing;  // ratio, counter
        for (const auto& [key, counter] : counts.slots()) {
            if (key == PairCounts::kEmpty) continue;
            const uint32_t lo = static_cast<uint32_t>(key >> 32);
            const uint32_t hi = static_cast<uint32_t>(key);
            // Every file pair adds 1, so the counter can exceed the files of the smaller side, and
            // the ratio is capped at 1. For example, counter 3 with file counts 4 and 10 gives
            // 0.75, which passes the default 0.5.
            const uint64_t m = std::min(m_tree.nodes[lo].fileCount, m_tree.nodes[hi].fileCount);
            if (m < 2) continue;
            const double ratio = std::min(static_cast<double>(counter) / static_cast<double>(m), 1.0);
            if (ratio >= m_limits.minOverlapRatio) passing.emplace(key, std::pair{ratio, counter});
        }
        // Visit the passing pairs in key order so that the counter a merged
        // candidate carries does not depend on hash-map iteration.
        std::vector<std::pair<uint64_t, std::pair<double, uint64_t>>> ordered(passing.begin(), passing.end());
        std::sort(ordered.begin(), ordered.end());

        std::vector<Candidate> candidates;
        std::unordered_map<uint64_t, bool> taken;
        for (const auto& [key, value] : ordered) {
            const auto [ratio, counter] = value;
            uint32_t lo = static_cast<uint32_t>(key >> 32);
            uint32_t hi = static_cast<uint32_t>(key);
            // A child pair whose parents also pass is dropped unless its ratio beats the parents'
            // ratio by more than 0.02. A child at 0.80 under parents at 0.79 is dropped in favour
            // of the parents.
            const uint32_t pLo = m_tree.nodes[lo].parent;
            const uint32_t pHi = m_tree.nodes[hi].parent;
            if (pLo != kNone && pHi != kNone) {
                const auto up = passing.find(pairKey(pLo, pHi));
                if (up != passing.end() && ratio <= up->second.first + 0.02) continue;
            }
            // Complete folders with equal digests are reported as identical sets, not as overlaps.
            if (m_tree.nodes[lo].complete && m_tree.nodes[hi].complete &&
                m_tree.nodes[lo].digest == m_tree.nodes[hi].digest)
                continue;
            // Each side is replaced by its identical set's representative, so the copies of one
            // set give one candidate. If the representatives are the same folder or nested, the
            // original pair is kept.
            const SetGroup* gLo = m_tree.groupOf(lo);
            const SetGroup* gHi = m_tree.groupOf(hi);
            const uint32_t rLo = gLo ? gLo->representative : lo;
            const uint32_t rHi = gHi ? gHi->representative : hi;
            if (rLo != rHi && !related(rLo, rHi)) {
                lo = std::min(rLo, rHi);
                hi = std::max(rLo, rHi);
            }
            // Only the first pair to map to a key is kept. Because the loop runs in key order,
            // which pair that is stays the same from run to run.
            if (!taken.emplace(pairKey(lo, hi), true).second) continue;
            candidates.push_back({lo, hi, counter});
        }
        // Candidates with the most file pairs come first, with ties broken by path, so that the
        // measured prefix is the same from run to run.
        std::sort(candidates.begin(), candidates.end(), [this](const Candidate& x, const Candidate& y) {
            if (x.counter != y.counter) return x.counter > y.counter;
            if (m_tree.nodes[x.lo].path != m_tree.nodes[y.lo].path)
                return m_tree.nodes[x.lo].path < m_tree.nodes[y.lo].path;
            return m_tree.nodes[x.hi].path < m_tree.nodes[y.hi].path;
        });
        return candidates;
    }

    // Keeps the `limit` smallest paths offered, ascending.
    static void offerOnlyPath(std::vector<std::string_view>& list, std::string_view path, uint64_t limit) {
        // With a limit of 0, no paths are kept.
        if (limit == 0) return;
        if (list.size() >= limit) {
            // When the list is full, a path that is not below the largest kept path is ignored;
            // otherwise the largest is evicted. upper_bound keeps the list ascending.
            if (!(path < list.back())) return;
            list.pop_back();
        }
        list.insert(std::upper_bound(list.begin(), list.end(), path), path);
    }

    // Whether a shared file's size still counts on this side: a file with
    // several paths below the side counts at its first.
    bool firstPathOnSide(uint32_t file, uint32_t sideStamp) {
        // An unlinked file always counts. A linked file is tracked under its kept record, so its
        // other paths on the same side count no bytes.
        if (!m_tree.isLinked(file)) return true;
        uint32_t& seen = m_seenOnSide[m_tree.fileRecord(file)];
        // A fresh stamp for each side replaces clearing m_seenOnSide between sides.
        if (seen == sideStamp) return false;
        seen = sideStamp;
        return true;
    }

    // otherMarks holds `stamp` at each content id that the other side's subtree contains.
    OverlapSideRecord overlapSideStats(uint32_t folder, const std::vector<uint32_t>& otherMarks, uint32_t stamp) {
        const FolderNode& node = m_tree.nodes[folder];
        const uint32_t sideStamp = ++m_sideStamp;
        OverlapSideRecord side;
        side.path = std::string(node.path);
        side.files = node.fileCount;
        side.bytes = node.bytes;
        side.newestMtime = node.newestMtime;
        side.skippedEntries = node.skippedEntries;
        side.complete = node.complete;
        const SetGroup* group = m_tree.groupOf(folder);
        side.identicalCopies = group ? group->count : 1;
        std::vector<std::string_view> only;
        for (uint32_t file : m_tree.subtreeFilesOf(folder)) {
            const WalkFile& f = m_tree.files[file];
            // Sharing is judged by content id, not by path. Every path counts as a shared file,
            // but a linked file's bytes are counted once per side.
            if (otherMarks[m_tree.contentId[file]] == stamp) {
                side.sharedFiles += 1;
                if (firstPathOnSide(file, sideStamp)) side.sharedBytes = saturatingAdd(side.sharedBytes, f.size);
            } else {
                side.onlyCount += 1;
                offerOnlyPath(only, f.path, m_limits.maxOnlyPaths);
            }
        }
        side.only.assign(only.begin(), only.end());
        return side;
    }

    static double sharedShare(const OverlapSideRecord& side) {
        return side.files == 0 ? 0.0 : static_cast<double>(side.sharedFiles) / static_cast<double>(side.files);
    }

    void run(FolderAnalysis& out) {
        std::vector<Candidate> candidates = reduceCandidates(countCandidatePairs());
        if (!m_tree.linked.empty()) m_seenOnSide.assign(m_tree.files.size(), 0);
        // Up to twice maxPairs candidates are measured, because the checks below drop some of them
        // before the result is cut to maxPairs.
        const uint64_t measured = std::min<uint64_t>(candidates.size(), saturatingMul(m_limits.maxPairs, 2));
        // Marks are indexed by content id. Raising `stamp` for each candidate invalidates the old
        // marks without clearing the vectors.
        std::vector<uint32_t> marksA(m_tree.idCount, 0);
        std::vector<uint32_t> marksB(m_tree.idCount, 0);
        uint32_t stamp = 0;
        for (uint64_t c = 0; c < measured; ++c) {
            uint32_t a = candidates[c].lo;
            uint32_t b = candidates[c].hi;
            // Side a is the one with the smaller path, as OverlapPairRecord orders them.
            if (m_tree.nodes[b].path < m_tree.nodes[a].path) std::swap(a, b);
            ++stamp;
            for (uint32_t file : m_tree.subtreeFilesOf(a)) marksA[m_tree.contentId[file]] = stamp;
            for (uint32_t file : m_tree.subtreeFilesOf(b)) marksB[m_tree.contentId[file]] = stamp;
            OverlapPairRecord pair;
            pair.a = overlapSideStats(a, marksB, stamp);
            pair.b = overlapSideStats(b, marksA, stamp);
            // The counter was only an estimate, so the exact share per side is checked again. At
            // least one side must reach minOverlapRatio.
            if (std::max(sharedShare(pair.a), sharedShare(pair.b)) < m_limits.minOverlapRatio) continue;
            if (std::max(pair.a.sharedFiles, pair.b.sharedFiles) < m_limits.minSharedFiles) continue;
            // A side is contained only when it is complete and has no files of its own, since
            // skipped entries could hold content the other side lacks.
            const bool aContained = pair.a.onlyCount == 0 && pair.a.complete;
            const bool bContained = pair.b.onlyCount == 0 && pair.b.complete;
            pair.relation = aContained && bContained ? OverlapRelation::SameContent
                            : aContained             ? OverlapRelation::AInB
                            : bContained             ? OverlapRelation::BInA
                                                     : OverlapRelation::Overlap;
            out.pairs.push_back(std::move(pair));
        }
        // The pairs are ordered by the larger sharedBytes of the two sides, descending, then by
        // path a and path b.
        std::sort(out.pairs.begin(), out.pairs.end(), [](const OverlapPairRecord& x, const OverlapPairRecord& y) {
            const uint64_t sx = std::max(x.a.sharedBytes, x.b.sharedBytes);
            const uint64_t sy = std::max(y.a.sharedBytes, y.b.sharedBytes);
            if (sx != sy) return sx > sy;
            if (x.a.path != y.a.path) return x.a.path < y.a.path;
            return x.b.path < y.b.path;
        });
        if (out.pairs.size() > m_limits.maxPairs) out.pairs.resize(m_limits.maxPairs);
    }

private:
    const FolderTree& m_tree;
    const FolderAnalysisLimits& m_limits;
    // Allocated only when the tree has linked files; it is otherwise left empty and is not read.
    std::vector<uint32_t> m_seenOnSide;  // per kept record of a linked file: the side stamp that counted it
    // Raised once per side measured, giving each side its own stamp in m_seenOnSide.
    uint32_t m_sideStamp = 0;
};

}  // namespace

// A fresh search over the whole tree, which appends to out.pairs, sorts them and cuts the result
// to maxPairs.
void findOverlappingPairs(const FolderTree& tree, const FolderAnalysisLimits& limits, FolderAnalysis& out) {
    OverlapSearch(tree, limits).run(out);
}

}  // namespace kelvaro::engine::detail
