#include "duplicates/folder_analysis.h"

#include "core/byte_paths.h"
#include "core/saturating.h"
#include "hash/digest.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <limits>
#include <new>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace kelvaro::engine {

namespace {

constexpr uint32_t kNone = std::numeric_limits<uint32_t>::max();
constexpr uint64_t kMaxRecords = 4294967294ull;
constexpr char kDigestTag[15] = {'k', 'e', 'l', 'v', 'a', 'r', 'o', '-', 'd', 'i', 'r', '-', 'v', '1', '\0'};


// X is an ancestor of Y: Y continues below X after a "/". The root "/" is the
// ancestor of every other absolute path.
bool isAncestor(std::string_view x, std::string_view y) {
    if (x == "/") return y.size() > 1 && y.front() == '/';
    return y.size() > x.size() + 1 && y[x.size()] == '/' && y.substr(0, x.size()) == x;
}

bool inVersionControl(std::string_view path) {
    size_t start = 0;
    while (start <= path.size()) {
        size_t end = path.find('/', start);
        if (end == std::string_view::npos) end = path.size();
        const std::string_view part = path.substr(start, end - start);
        if (part == ".git" || part == ".svn" || part == ".hg") return true;
        start = end + 1;
    }
    return false;
}

void putU64(ContentHasher& hasher, uint64_t value) {
    uint8_t bytes[8];
    for (int i = 0; i < 8; ++i) bytes[i] = static_cast<uint8_t>(value >> (8 * i));
    hasher.update(bytes, sizeof bytes);
}

using ContentKey = std::array<uint8_t, 33>;

// Keys are digests (or hold one): eight bytes at a time is spread enough.
struct BytesHash {
    template <size_t N>
    size_t operator()(const std::array<uint8_t, N>& bytes) const noexcept {
        uint64_t h = 0xcbf29ce484222325ull;
        size_t i = 0;
        for (; i + 8 <= N; i += 8) {
            uint64_t word;
            std::memcpy(&word, bytes.data() + i, 8);
            h = (h ^ word) * 0x9E3779B97F4A7C15ull;
            h ^= h >> 29;
        }
        for (; i < N; ++i) h = (h ^ bytes[i]) * 0x100000001b3ull;
        return static_cast<size_t>(h ^ (h >> 32));
    }
};

struct FolderNode {
    std::string_view path;
    std::vector<uint32_t> children;
    std::vector<uint32_t> files;
    std::vector<uint32_t> links;
    uint64_t skippedEntries = 0;
    uint64_t fileCount = 0;
    uint64_t bytes = 0;
    int64_t newestMtime = std::numeric_limits<int64_t>::min();
    uint32_t parent = kNone;
    uint32_t ownSkipped = 0;
    uint32_t firstFile = 0;
    bool incomplete = false;
    bool inVcs = false;
    bool complete = true;
    Digest digest{};
};

struct SetGroup {
    uint64_t count = 0;
    uint32_t representative = kNone;
};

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
        if (m_slots.empty()) m_slots.resize(1024);
        Slot* slot = find(key);
        if (slot->key == key) {
            ++slot->count;
            return;
        }
        if (m_size >= limit) return;
        if (2 * (m_size + 1) > m_slots.size()) {
            grow();
            slot = find(key);
        }
        *slot = Slot{key, 1};
        ++m_size;
    }

    const std::vector<Slot>& slots() const { return m_slots; }

private:
    static size_t hashOf(uint64_t key) {
        key ^= key >> 33;
        key *= 0xff51afd7ed558ccdull;
        key ^= key >> 33;
        return static_cast<size_t>(key);
    }

    Slot* find(uint64_t key) {
        const size_t mask = m_slots.size() - 1;
        size_t i = hashOf(key) & mask;
        while (m_slots[i].key != kEmpty && m_slots[i].key != key) i = (i + 1) & mask;
        return &m_slots[i];
    }

    void grow() {
        std::vector<Slot> old(m_slots.size() * 2);
        old.swap(m_slots);
        for (const Slot& s : old)
            if (s.key != kEmpty) *find(s.key) = s;
    }

    std::vector<Slot> m_slots;
    size_t m_size = 0;
};

struct Candidate {
    uint32_t lo = 0;
    uint32_t hi = 0;
    uint64_t counter = 0;
};

class Analyzer {
public:
    Analyzer(std::span<const WalkFile> files, const RecordDigests& digests, std::span<const WalkFolder> folders,
             std::span<const WalkLink> links, bool useSha256, const FolderAnalysisLimits& limits)
        : m_files(files), m_digests(digests), m_folders(folders), m_links(links), m_limits(limits),
          m_hasher(useSha256 ? DigestAlgorithm::Sha256 : DigestAlgorithm::Blake3) {}

    void run(FolderAnalysis& out) {
        buildNodes();
        linkTree();
        placeFilesAndLinks();
        markIncompleteBySkips();
        orderSubtrees();
        computeTotalsAndDigests();
        assignContentIds();
        out.dirsAnalyzed = m_nodes.size();
        for (const FolderNode& node : m_nodes) out.dirsIncomplete += node.complete ? 0 : 1;
        findIdenticalSets(out);
        findOverlappingPairs(out);
    }

private:
    // ---- tree ----

    void buildNodes() {
        m_nodes.resize(m_folders.size());
        m_ownsEntry.assign(m_folders.size(), false);
        m_byPath.reserve(m_folders.size());
        for (uint32_t i = 0; i < m_folders.size(); ++i) {
            FolderNode& node = m_nodes[i];
            node.path = m_folders[i].path;
            node.ownSkipped = m_folders[i].skipped;
            node.incomplete = m_folders[i].incomplete;
            node.inVcs = inVersionControl(node.path);
            m_ownsEntry[i] = m_byPath.emplace(node.path, i).second;
        }
    }

    uint32_t folderOf(std::string_view path) const {
        const std::optional<std::string_view> parent = parentFolder(path);
        if (!parent) return kNone;
        const auto it = m_byPath.find(*parent);
        return it == m_byPath.end() ? kNone : it->second;
    }

    void linkTree() {
        for (uint32_t i = 0; i < m_nodes.size(); ++i) {
            if (!m_ownsEntry[i]) continue;
            const uint32_t parent = folderOf(m_nodes[i].path);
            if (parent == kNone) continue;
            m_nodes[i].parent = parent;
            m_nodes[parent].children.push_back(i);
        }
    }

    void placeFilesAndLinks() {
        m_fileFolder.assign(m_files.size(), kNone);
        for (uint32_t i = 0; i < m_files.size(); ++i) {
            const uint32_t folder = folderOf(m_files[i].path);
            if (folder == kNone) continue;
            m_fileFolder[i] = folder;
            m_nodes[folder].files.push_back(i);
        }
        for (uint32_t i = 0; i < m_links.size(); ++i) {
            const uint32_t folder = folderOf(m_links[i].path);
            if (folder != kNone) m_nodes[folder].links.push_back(i);
        }
    }

    // A folder with a sub-folder on another volume or in an app library is not
    // fully known, and neither is anything above it (step below).
    void markIncompleteBySkips() {
        for (const WalkSkip& skip : m_limits.skips) {
            if (skip.reason != static_cast<uint8_t>(SkipReason::OtherVolume) &&
                skip.reason != static_cast<uint8_t>(SkipReason::AppLibrary))
                continue;
            const uint32_t folder = folderOf(skip.path);
            if (folder != kNone) m_nodes[folder].incomplete = true;
        }
    }

    // Depth-first pre-order; every folder's subtree files end up as one run of
    // `m_subtreeFiles` starting at its `firstFile`.
    void orderSubtrees() {
        m_preorder.reserve(m_nodes.size());
        m_subtreeFiles.reserve(m_files.size());
        std::vector<uint32_t> stack;
        for (uint32_t root = 0; root < m_nodes.size(); ++root) {
            if (m_nodes[root].parent != kNone) continue;
            stack.push_back(root);
            while (!stack.empty()) {
                const uint32_t index = stack.back();
                stack.pop_back();
                FolderNode& node = m_nodes[index];
                m_preorder.push_back(index);
                node.firstFile = static_cast<uint32_t>(m_subtreeFiles.size());
                m_subtreeFiles.insert(m_subtreeFiles.end(), node.files.begin(), node.files.end());
                stack.insert(stack.end(), node.children.begin(), node.children.end());
            }
        }
    }

    // The record that holds a file's content: the kept record of a hard link.
    uint32_t contentRecord(uint32_t file) const {
        const WalkFile& f = m_files[file];
        if (f.isRepeat && f.repeatOf < m_files.size()) return static_cast<uint32_t>(f.repeatOf);
        return file;
    }

    ContentKey contentKey(uint32_t file) const {
        const uint32_t record = contentRecord(file);
        const WalkFile& f = m_files[record];
        ContentKey key{};
        if (const Digest* digest = m_digests.find(record)) {
            key[0] = 'H';
            std::memcpy(key.data() + 1, digest->data(), 32);
        } else {
            key[0] = 'U';
            for (int i = 0; i < 8; ++i) {
                key[1 + i] = static_cast<uint8_t>(f.device >> (8 * i));
                key[9 + i] = static_cast<uint8_t>(f.inode >> (8 * i));
            }
        }
        return key;
    }

    enum class Kind : uint8_t { File = 'F', Folder = 'D', Link = 'L' };
    struct Entry {
        std::string_view name;
        uint32_t index;
        Kind kind;
    };

    void computeTotalsAndDigests() {
        std::vector<Entry> entries;
        for (auto it = m_preorder.rbegin(); it != m_preorder.rend(); ++it) {
            FolderNode& node = m_nodes[*it];
            node.complete = !node.incomplete;
            node.skippedEntries = node.ownSkipped;
            entries.clear();
            for (uint32_t file : node.files) {
                const WalkFile& f = m_files[file];
                node.fileCount += 1;
                node.bytes = saturatingAdd(node.bytes, f.size);
                node.newestMtime = std::max(node.newestMtime, f.mtime);
                entries.push_back({lastComponent(f.path), file, Kind::File});
            }
            for (uint32_t child : node.children) {
                const FolderNode& c = m_nodes[child];
                node.complete = node.complete && c.complete;
                node.skippedEntries = saturatingAdd(node.skippedEntries, c.skippedEntries);
                node.fileCount += c.fileCount;
                node.bytes = saturatingAdd(node.bytes, c.bytes);
                node.newestMtime = std::max(node.newestMtime, c.newestMtime);
                entries.push_back({lastComponent(c.path), child, Kind::Folder});
            }
            for (uint32_t link : node.links) entries.push_back({lastComponent(m_links[link].path), link, Kind::Link});
            if (node.complete) node.digest = folderDigest(entries);
        }
    }

    Digest folderDigest(std::vector<Entry>& entries) {
        std::stable_sort(entries.begin(), entries.end(),
                         [](const Entry& x, const Entry& y) { return x.name < y.name; });
        m_hasher.reset();
        m_hasher.update(kDigestTag, sizeof kDigestTag);
        for (const Entry& e : entries) {
            const uint8_t kind = static_cast<uint8_t>(e.kind);
            m_hasher.update(&kind, 1);
            putU64(m_hasher, e.name.size());
            m_hasher.update(e.name.data(), e.name.size());
            switch (e.kind) {
                case Kind::Folder: m_hasher.update(m_nodes[e.index].digest.data(), 32); break;
                case Kind::File: {
                    const ContentKey key = contentKey(e.index);
                    m_hasher.update(key.data(), key.size());
                    break;
                }
                case Kind::Link: {
                    const std::string_view target = m_links[e.index].target;
                    putU64(m_hasher, target.size());
                    m_hasher.update(target.data(), target.size());
                    break;
                }
            }
        }
        return m_hasher.finish();
    }

    // Files whose content is known to be the same share an id; every other
    // file has an id of its own, above the shared ones.
    void assignContentIds() {
        std::vector<bool> isRepeatTarget(m_files.size(), false);
        for (const WalkFile& f : m_files)
            if (f.isRepeat && f.repeatOf < m_files.size()) isRepeatTarget[f.repeatOf] = true;
        m_contentId.assign(m_files.size(), kNone);
        std::unordered_map<ContentKey, uint32_t, BytesHash> ids;
        for (uint32_t i = 0; i < m_files.size(); ++i) {
            const WalkFile& f = m_files[i];
            if (m_digests.find(i) == nullptr && !f.isRepeat && !isRepeatTarget[i]) continue;
            const auto [it, added] = ids.emplace(contentKey(i), static_cast<uint32_t>(ids.size()));
            m_contentId[i] = it->second;
        }
        m_sharedIds = static_cast<uint32_t>(ids.size());
        uint32_t next = m_sharedIds;
        for (uint32_t& id : m_contentId)
            if (id == kNone) id = next++;
        m_idCount = next;
    }

    // ---- identical sets ----

    bool isSetCandidate(const FolderNode& node) const {
        return node.complete && node.fileCount > 0 && !node.inVcs;
    }

    // A nested group is left out when its members' parents are themselves one
    // identical folder per member: the parents' group stands for it.
    bool coveredByParents(const std::vector<uint32_t>& members) const {
        const uint32_t p0 = m_nodes[members[0]].parent;
        if (p0 == kNone || !m_nodes[p0].complete) return false;
        for (size_t k = 1; k < members.size(); ++k) {
            const uint32_t pk = m_nodes[members[k]].parent;
            if (pk == kNone || !m_nodes[pk].complete || m_nodes[pk].digest != m_nodes[p0].digest) return false;
            for (size_t j = 0; j < k; ++j)
                if (m_nodes[members[j]].parent == pk) return false;
        }
        return true;
    }

    void findIdenticalSets(FolderAnalysis& out) {
        std::unordered_map<Digest, std::vector<uint32_t>, BytesHash> byDigest;
        std::vector<Digest> digestOrder;  // first appearance, for a stable walk over the groups
        for (uint32_t i = 0; i < m_nodes.size(); ++i) {
            if (!isSetCandidate(m_nodes[i])) continue;
            auto [it, added] = byDigest.try_emplace(m_nodes[i].digest);
            if (added) digestOrder.push_back(m_nodes[i].digest);
            it->second.push_back(i);
        }
        for (const Digest& digest : digestOrder) {
            const std::vector<uint32_t>& members = byDigest[digest];
            if (members.size() < 2) continue;
            uint32_t representative = members[0];
            for (uint32_t m : members)
                if (m_nodes[m].path < m_nodes[representative].path) representative = m;
            m_groups.emplace(digest, SetGroup{members.size(), representative});
            if (coveredByParents(members)) continue;

            const FolderNode& first = m_nodes[members[0]];
            FolderSetRecord set;
            set.files = first.fileCount;
            set.bytes = first.bytes;
            set.reclaimable = saturatingMul(first.bytes, members.size() - 1);
            set.count = members.size();
            set.digest = digest;
            set.members.reserve(members.size());
            for (uint32_t m : members)
                set.members.push_back({std::string(m_nodes[m].path), m_nodes[m].newestMtime,
                                       m_nodes[m].skippedEntries});
            std::sort(set.members.begin(), set.members.end(),
                      [](const SetMemberRecord& x, const SetMemberRecord& y) { return x.path < y.path; });
            out.sets.push_back(std::move(set));
        }
        std::sort(out.sets.begin(), out.sets.end(), [](const FolderSetRecord& x, const FolderSetRecord& y) {
            if (x.reclaimable != y.reclaimable) return x.reclaimable > y.reclaimable;
            return x.members.front().path < y.members.front().path;
        });
    }

    const SetGroup* groupOf(uint32_t folder) const {
        const FolderNode& node = m_nodes[folder];
        if (!node.complete || node.fileCount == 0) return nullptr;
        const auto it = m_groups.find(node.digest);
        return it == m_groups.end() ? nullptr : &it->second;
    }

    // ---- overlapping pairs ----

    static uint64_t pairKey(uint32_t a, uint32_t b) {
        const uint32_t lo = std::min(a, b);
        const uint32_t hi = std::max(a, b);
        return (static_cast<uint64_t>(lo) << 32) | hi;
    }

    bool related(uint32_t a, uint32_t b) const {
        return isAncestor(m_nodes[a].path, m_nodes[b].path) || isAncestor(m_nodes[b].path, m_nodes[a].path);
    }

    // Counts, for folder pairs at the same depth above two files of one content
    // group, how many such file pairs they hold.
    PairCounts countCandidatePairs() const {
        // Files of each shared content id whose folder is known, in file order.
        std::vector<uint32_t> start(static_cast<size_t>(m_sharedIds) + 1, 0);
        for (uint32_t i = 0; i < m_files.size(); ++i)
            if (m_fileFolder[i] != kNone && m_contentId[i] < m_sharedIds) ++start[m_contentId[i] + 1];
        for (size_t id = 0; id < m_sharedIds; ++id) start[id + 1] += start[id];
        std::vector<uint32_t> members(start.back());
        std::vector<uint32_t> fill(start.begin(), start.end() - 1);
        for (uint32_t i = 0; i < m_files.size(); ++i)
            if (m_fileFolder[i] != kNone && m_contentId[i] < m_sharedIds) members[fill[m_contentId[i]]++] = i;

        PairCounts counts;
        for (uint32_t id = 0; id < m_sharedIds; ++id) {
            const uint32_t begin = start[id];
            const uint32_t n = start[id + 1] - begin;
            if (n < 2 || n > m_limits.maxGroupFiles) continue;
            for (uint32_t i = 0; i < n; ++i) {
                for (uint32_t k = i + 1; k < n; ++k) {
                    uint32_t a = m_fileFolder[members[begin + i]];
                    uint32_t b = m_fileFolder[members[begin + k]];
                    while (a != kNone && b != kNone && a != b) {
                        if (related(a, b)) break;
                        if (!m_nodes[a].inVcs && !m_nodes[b].inVcs)
                            counts.increment(pairKey(a, b), m_limits.maxCandidatePairs);
                        a = m_nodes[a].parent;
                        b = m_nodes[b].parent;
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
            const uint64_t m = std::min(m_nodes[lo].fileCount, m_nodes[hi].fileCount);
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
            const uint32_t pLo = m_nodes[lo].parent;
            const uint32_t pHi = m_nodes[hi].parent;
            if (pLo != kNone && pHi != kNone) {
                const auto up = passing.find(pairKey(pLo, pHi));
                if (up != passing.end() && ratio <= up->second.first + 0.02) continue;
            }
            if (m_nodes[lo].complete && m_nodes[hi].complete && m_nodes[lo].digest == m_nodes[hi].digest) continue;
            const SetGroup* gLo = groupOf(lo);
            const SetGroup* gHi = groupOf(hi);
            const uint32_t rLo = gLo ? gLo->representative : lo;
            const uint32_t rHi = gHi ? gHi->representative : hi;
            if (rLo != rHi && !related(rLo, rHi)) {
                lo = std::min(rLo, rHi);
                hi = std::max(rLo, rHi);
            }
            if (!taken.emplace(pairKey(lo, hi), true).second) continue;
            candidates.push_back({lo, hi, counter});
        }
        std::sort(candidates.begin(), candidates.end(), [this](const Candidate& x, const Candidate& y) {
            if (x.counter != y.counter) return x.counter > y.counter;
            if (m_nodes[x.lo].path != m_nodes[y.lo].path) return m_nodes[x.lo].path < m_nodes[y.lo].path;
            return m_nodes[x.hi].path < m_nodes[y.hi].path;
        });
        return candidates;
    }

    std::span<const uint32_t> subtreeFiles(uint32_t folder) const {
        const FolderNode& node = m_nodes[folder];
        return std::span<const uint32_t>(m_subtreeFiles).subspan(node.firstFile, node.fileCount);
    }

    // Keeps the `limit` smallest paths offered, ascending.
    static void offerOnlyPath(std::vector<std::string_view>& list, std::string_view path, uint64_t limit) {
        if (limit == 0) return;
        if (list.size() >= limit) {
            if (!(path < list.back())) return;
            list.pop_back();
        }
        list.insert(std::upper_bound(list.begin(), list.end(), path), path);
    }

    OverlapSideRecord overlapSideStats(uint32_t folder, const std::vector<uint32_t>& otherMarks,
                                       uint32_t stamp) const {
        const FolderNode& node = m_nodes[folder];
        OverlapSideRecord side;
        side.path = std::string(node.path);
        side.files = node.fileCount;
        side.bytes = node.bytes;
        side.newestMtime = node.newestMtime;
        side.skippedEntries = node.skippedEntries;
        side.complete = node.complete;
        const SetGroup* group = groupOf(folder);
        side.identicalCopies = group ? group->count : 1;
        std::vector<std::string_view> only;
        for (uint32_t file : subtreeFiles(folder)) {
            const WalkFile& f = m_files[file];
            if (otherMarks[m_contentId[file]] == stamp) {
                side.sharedFiles += 1;
                side.sharedBytes = saturatingAdd(side.sharedBytes, f.size);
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

    void findOverlappingPairs(FolderAnalysis& out) {
        std::vector<Candidate> candidates = reduceCandidates(countCandidatePairs());
        const uint64_t measured = std::min<uint64_t>(candidates.size(), saturatingMul(m_limits.maxPairs, 2));
        std::vector<uint32_t> marksA(m_idCount, 0);
        std::vector<uint32_t> marksB(m_idCount, 0);
        uint32_t stamp = 0;
        for (uint64_t c = 0; c < measured; ++c) {
            uint32_t a = candidates[c].lo;
            uint32_t b = candidates[c].hi;
            if (m_nodes[b].path < m_nodes[a].path) std::swap(a, b);
            ++stamp;
            for (uint32_t file : subtreeFiles(a)) marksA[m_contentId[file]] = stamp;
            for (uint32_t file : subtreeFiles(b)) marksB[m_contentId[file]] = stamp;
            OverlapPairRecord pair;
            pair.a = overlapSideStats(a, marksB, stamp);
            pair.b = overlapSideStats(b, marksA, stamp);
            if (std::max(sharedShare(pair.a), sharedShare(pair.b)) < m_limits.minOverlapRatio) continue;
            if (std::max(pair.a.sharedFiles, pair.b.sharedFiles) < m_limits.minSharedFiles) continue;
            const bool aContained = pair.a.onlyCount == 0 && pair.a.complete;
            const bool bContained = pair.b.onlyCount == 0 && pair.b.complete;
            pair.relation = aContained && bContained ? OverlapRelation::SameContent
                            : aContained             ? OverlapRelation::AInB
                            : bContained             ? OverlapRelation::BInA
                                                     : OverlapRelation::Overlap;
            out.pairs.push_back(std::move(pair));
        }
        std::sort(out.pairs.begin(), out.pairs.end(), [](const OverlapPairRecord& x, const OverlapPairRecord& y) {
            const uint64_t sx = std::max(x.a.sharedBytes, x.b.sharedBytes);
            const uint64_t sy = std::max(y.a.sharedBytes, y.b.sharedBytes);
            if (sx != sy) return sx > sy;
            if (x.a.path != y.a.path) return x.a.path < y.a.path;
            return x.b.path < y.b.path;
        });
        if (out.pairs.size() > m_limits.maxPairs) out.pairs.resize(m_limits.maxPairs);
    }

    std::span<const WalkFile> m_files;
    const RecordDigests& m_digests;
    std::span<const WalkFolder> m_folders;
    std::span<const WalkLink> m_links;
    const FolderAnalysisLimits& m_limits;
    ContentHasher m_hasher;

    std::vector<FolderNode> m_nodes;
    std::vector<bool> m_ownsEntry;
    std::unordered_map<std::string_view, uint32_t> m_byPath;
    std::vector<uint32_t> m_fileFolder;    // per file: its folder, or kNone
    std::vector<uint32_t> m_preorder;      // folder indices, parents before children
    std::vector<uint32_t> m_subtreeFiles;  // file indices in pre-order of their folders
    std::vector<uint32_t> m_contentId;     // per file
    uint32_t m_sharedIds = 0;              // ids below this come from content keys
    uint32_t m_idCount = 0;
    std::unordered_map<Digest, SetGroup, BytesHash> m_groups;  // every digest shared by 2+ folders
};

}  // namespace

EngineError analyzeFolders(FolderAnalysis& out, std::span<const WalkFile> files, const RecordDigests& digests,
                           std::span<const WalkFolder> folders, std::span<const WalkLink> links,
                           bool useSha256, const FolderAnalysisLimits& limits) {
    out = FolderAnalysis{};
    if (files.size() > kMaxRecords || folders.size() > kMaxRecords || links.size() > kMaxRecords)
        return EngineError::TooManyEntries;
    try {
        Analyzer analyzer(files, digests, folders, links, useSha256, limits);
        analyzer.run(out);
        return EngineError::None;
    } catch (const std::bad_alloc&) {
        out = FolderAnalysis{};
        return EngineError::OutOfMemory;
    }
}

}  // namespace kelvaro::engine
