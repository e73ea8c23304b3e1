/*
 * Turns the walk's folders, files and symbolic links into a folder tree, then finds folders whose
 * whole contents match. Analyzer::run needs its steps in order. Nodes and parent links come first,
 * then file placement and a depth-first pre-order, which later steps read forward (parents first)
 * and backward (children first). Hard-link marks, bottom-up totals and digests, and file content
 * ids follow. Complete, non-empty folders that share a digest become identical sets, and the
 * finished tree goes to findOverlappingPairs.
 */
#include "duplicates/folder_analysis.h"

#include "core/byte_paths.h"
#include "core/saturating.h"
#include "duplicates/folder_tree.h"
#include "duplicates/overlap_search.h"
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

using namespace detail;

// Files, folders and links are indexed by uint32_t throughout. Keeping each count at or below 2^32
// − 2 leaves the two highest values unused as indices and keeps counters such as the next content
// id from wrapping.
constexpr uint64_t kMaxRecords = 4294967294ull;
// Hashed first, trailing zero included, into every folder digest, to set folder digests apart from
// other digests taken with the same algorithm.
constexpr char kDigestTag[15] = {'k', 'e', 'l', 'v', 'a', 'r', 'o', '-', 'd', 'i', 'r', '-', 'v', '1', '\0'};

// Splits on '/' and matches whole components only: "a/.git/b" and ".hg" match, "a/.github" does
// not. The `<=` bound also visits the empty part after a trailing slash, or the single empty part
// of an empty path.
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

// Always little-endian, so digests do not depend on the host's byte order.
void putU64(ContentHasher& hasher, uint64_t value) {
    uint8_t bytes[8];
    for (int i = 0; i < 8; ++i) bytes[i] = static_cast<uint8_t>(value >> (8 * i));
    hasher.update(bytes, sizeof bytes);
}

using ContentKey = std::array<uint8_t, 33>;

class Analyzer {
public:
    Analyzer(std::span<const WalkFile> files, const RecordDigests& digests, std::span<const WalkFolder> folders,
             std::span<const WalkLink> links, bool useSha256, const FolderAnalysisLimits& limits)
        : m_files(files),
          m_digests(digests),
          m_folders(folders),
          m_links(links),
          m_limits(limits),
          m_hasher(useSha256 ? DigestAlgorithm::Sha256 : DigestAlgorithm::Blake3) {
        // The tree keeps a view of the same file records, so they must stay alive for all of
        // run().
        m_tree.files = files;
    }

    void run(FolderAnalysis& out) {
        buildNodes();
        linkTree();
        placeFilesAndLinks();
        markIncompleteBySkips();
        orderSubtrees();
        markLinkedFiles();
        computeTotalsAndDigests();
        assignContentIds();
        out.dirsAnalyzed = m_tree.nodes.size();
        for (const FolderNode& node : m_tree.nodes) out.dirsIncomplete += node.complete ? 0 : 1;
        findIdenticalSets(out);
        findOverlappingPairs(m_tree, m_limits, out);
    }

private:
    // ---- tree ----

    void buildNodes() {
        m_tree.nodes.resize(m_folders.size());
        m_ownsEntry.assign(m_folders.size(), false);
        m_byPath.reserve(m_folders.size());
        for (uint32_t i = 0; i < m_folders.size(); ++i) {
            FolderNode& node = m_tree.nodes[i];
            node.path = m_folders[i].path;
            node.ownSkipped = m_folders[i].skipped;
            node.incomplete = m_folders[i].incomplete;
            node.inVcs = inVersionControl(node.path);
            // Node i is walk folder i. For a path listed more than once, only the first node
            // enters m_byPath and owns the entry. Later copies are never linked into the tree, and
            // files and sub-folders under that path attach to the first.
            m_ownsEntry[i] = m_byPath.emplace(node.path, i).second;
        }
    }

    // Returns kNone when the path has no parent or its parent was not walked, as for a walk root.
    uint32_t folderOf(std::string_view path) const {
        const std::optional<std::string_view> parent = parentFolder(path);
        if (!parent) return kNone;
        const auto it = m_byPath.find(*parent);
        return it == m_byPath.end() ? kNone : it->second;
    }

    void linkTree() {
        for (uint32_t i = 0; i < m_tree.nodes.size(); ++i) {
            if (!m_ownsEntry[i]) continue;
            const uint32_t parent = folderOf(m_tree.nodes[i].path);
            if (parent == kNone) continue;
            m_tree.nodes[i].parent = parent;
            m_tree.nodes[parent].children.push_back(i);
        }
    }

    // Files and links outside every walked folder belong to no node, so they count toward no
    // folder's totals or digest.
    void placeFilesAndLinks() {
        m_tree.fileFolder.assign(m_files.size(), kNone);
        for (uint32_t i = 0; i < m_files.size(); ++i) {
            const uint32_t folder = folderOf(m_files[i].path);
            if (folder == kNone) continue;
            m_tree.fileFolder[i] = folder;
            m_tree.nodes[folder].files.push_back(i);
        }
        for (uint32_t i = 0; i < m_links.size(); ++i) {
            const uint32_t folder = folderOf(m_links[i].path);
            if (folder != kNone) m_tree.nodes[folder].links.push_back(i);
        }
    }

    // A folder with a sub-folder on another volume or in an app library is not
    // fully known, and neither is anything above it (step below).
    void markIncompleteBySkips() {
        // Only skips into another volume or an app library mark the containing folder incomplete.
        // Its ancestors inherit the mark when totals are computed.
        for (const WalkSkip& skip : m_limits.skips) {
            if (skip.reason != static_cast<uint8_t>(SkipReason::OtherVolume) &&
                skip.reason != static_cast<uint8_t>(SkipReason::AppLibrary))
                continue;
            const uint32_t folder = folderOf(skip.path);
            if (folder != kNone) m_tree.nodes[folder].incomplete = true;
        }
    }

    // Depth-first pre-order; every folder's subtree files end up as one run of
    // `m_tree.subtreeFiles` starting at its `firstFile`.
    void orderSubtrees() {
        // Children are popped last first, yet each subtree is finished before any sibling lower on
        // the stack. So a folder's descendants are contiguous in m_preorder, and all files at or
        // below it are contiguous in subtreeFiles from firstFile.
        m_preorder.reserve(m_tree.nodes.size());
        m_tree.subtreeFiles.reserve(m_files.size());
        std::vector<uint32_t> stack;
        for (uint32_t root = 0; root < m_tree.nodes.size(); ++root) {
            if (m_tree.nodes[root].parent != kNone) continue;
            stack.push_back(root);
            while (!stack.empty()) {
                const uint32_t index = stack.back();
                stack.pop_back();
                FolderNode& node = m_tree.nodes[index];
                m_preorder.push_back(index);
                node.firstFile = static_cast<uint32_t>(m_tree.subtreeFiles.size());
                m_tree.subtreeFiles.insert(m_tree.subtreeFiles.end(), node.files.begin(), node.files.end());
                stack.insert(stack.end(), node.children.begin(), node.children.end());
            }
        }
    }

    // Every path of a file the walk reached by several (hard links): the
    // further paths and the record they repeat.
    void markLinkedFiles() {
        // fileRecord(i) names the record a path repeats, and both that path and the record are
        // marked. The vector is sized only when the first such path appears, so it stays empty
        // when no hard links were walked.
        for (uint32_t i = 0; i < m_files.size(); ++i) {
            const uint32_t record = m_tree.fileRecord(i);
            if (record == i) continue;
            if (m_tree.linked.empty()) m_tree.linked.assign(m_files.size(), false);
            m_tree.linked[i] = true;
            m_tree.linked[record] = true;
        }
    }

    // Builds the 33-byte comparison key. It holds 'H' and the 32 digest bytes when the record was
    // hashed, else 'U' with device and inode little-endian and zeros after. An unhashed file
    // therefore matches only other paths of the same file.
    ContentKey contentKey(uint32_t file) const {
        const uint32_t record = m_tree.fileRecord(file);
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

    // A file with several paths takes its space once in a folder, as `du`
    // and the space map count it, however many of its paths lie below. The
    // totals add every path on the way up; this is what they take back, per
    // folder: the paths of one file in folder pre-order, one size at the
    // deepest folder holding each two neighbours. The paths below a folder
    // are neighbours in that order, so all but one of them are taken back
    // inside it, and none of a path outside.
    std::vector<uint64_t> linkedSizeCorrections() const {
        // Example: a 10-byte file with paths in A/x and A/y sorts into two neighbours whose
        // deepest common folder is A, giving correction[A] of 10. x and y each count 10, A sums 20
        // and takes 10 back. A third path in A/z adds the pair y–z, also at A, so A takes back 20
        // and still counts 10. Paths under separate roots are not corrected.
        std::vector<uint64_t> correction;
        if (m_tree.linked.empty()) return correction;
        const size_t n = m_tree.nodes.size();
        std::vector<uint32_t> position(n, 0);
        std::vector<uint32_t> depth(n, 0);
        for (uint32_t p = 0; p < m_preorder.size(); ++p) {
            const uint32_t folder = m_preorder[p];
            const uint32_t parent = m_tree.nodes[folder].parent;
            position[folder] = p;
            depth[folder] = parent == kNone ? 0 : depth[parent] + 1;
        }
        struct Placed {
            uint32_t record;
            uint32_t position;
            uint32_t folder;
        };
        std::vector<Placed> placed;
        for (uint32_t i = 0; i < m_files.size(); ++i) {
            const uint32_t folder = m_tree.fileFolder[i];
            if (!m_tree.isLinked(i) || folder == kNone) continue;
            placed.push_back({m_tree.fileRecord(i), position[folder], folder});
        }
        std::sort(placed.begin(), placed.end(), [](const Placed& x, const Placed& y) {
            return x.record != y.record ? x.record < y.record : x.position < y.position;
        });
        // Lifts the deeper folder until the depths match, then climbs both together until they
        // meet. Depths were filled in pre-order, so each parent's depth was set before its
        // children's.
        auto deepestCommon = [&](uint32_t a, uint32_t b) {
            while (depth[a] > depth[b]) a = m_tree.nodes[a].parent;
            while (depth[b] > depth[a]) b = m_tree.nodes[b].parent;
            while (a != b && a != kNone) {
                a = m_tree.nodes[a].parent;
                b = m_tree.nodes[b].parent;
            }
            return a;  // kNone for folders of two separate roots
        };
        correction.assign(n, 0);
        for (size_t k = 1; k < placed.size(); ++k) {
            if (placed[k].record != placed[k - 1].record) continue;
            const uint32_t common = deepestCommon(placed[k - 1].folder, placed[k].folder);
            if (common != kNone) correction[common] = saturatingAdd(correction[common], m_files[placed[k].record].size);
        }
        return correction;
    }

    // Walks the pre-order backwards, so every child's totals, completeness and digest are final
    // before its parent reads them. A folder is complete only if it was walked fully and every
    // child is complete. Incomplete folders keep their default digest and never become set
    // candidates.
    void computeTotalsAndDigests() {
        const std::vector<uint64_t> correction = linkedSizeCorrections();
        std::vector<Entry> entries;
        for (auto it = m_preorder.rbegin(); it != m_preorder.rend(); ++it) {
            FolderNode& node = m_tree.nodes[*it];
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
                const FolderNode& c = m_tree.nodes[child];
                node.complete = node.complete && c.complete;
                node.skippedEntries = saturatingAdd(node.skippedEntries, c.skippedEntries);
                node.fileCount += c.fileCount;
                node.bytes = saturatingAdd(node.bytes, c.bytes);
                node.newestMtime = std::max(node.newestMtime, c.newestMtime);
                entries.push_back({lastComponent(c.path), child, Kind::Folder});
            }
            for (uint32_t link : node.links) entries.push_back({lastComponent(m_links[link].path), link, Kind::Link});
            // The correction is clamped at the folder's bytes so the subtraction cannot wrap below
            // zero. Children's bytes were already corrected, so each shared path is taken back
            // once, at its deepest common folder.
            if (!correction.empty()) node.bytes -= std::min(node.bytes, correction[*it]);
            if (node.complete) node.digest = folderDigest(entries);
        }
    }

    // Entries are sorted by name bytes; the folder's own name and its files' mtimes do not enter.
    // Each entry hashes its kind byte and length-prefixed name, then a child's digest, a file's
    // content key or a link's length-prefixed target. The length prefixes keep "ab","c" from
    // hashing like "a","bc". The stable sort keeps files, folders, links for equal names, and the
    // shared hasher is reset per folder.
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
            case Kind::Folder: m_hasher.update(m_tree.nodes[e.index].digest.data(), 32); break;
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
        // Only hashed or hard-linked files share ids, numbered in file order by first appearance
        // of their key. Example: hashed A and B with one digest, hashed C, and unhashed D and E
        // give A=0, B=0, C=1, sharedIds 2, D=2, E=3 and idCount 4.
        m_tree.contentId.assign(m_files.size(), kNone);
        std::unordered_map<ContentKey, uint32_t, BytesHash> ids;
        for (uint32_t i = 0; i < m_files.size(); ++i) {
            if (m_digests.find(i) == nullptr && !m_tree.isLinked(i)) continue;
            const auto [it, added] = ids.emplace(contentKey(i), static_cast<uint32_t>(ids.size()));
            m_tree.contentId[i] = it->second;
        }
        m_tree.sharedIds = static_cast<uint32_t>(ids.size());
        uint32_t next = m_tree.sharedIds;
        for (uint32_t& id : m_tree.contentId)
            if (id == kNone) id = next++;
        m_tree.idCount = next;
    }

    // ---- identical sets ----

    bool isSetCandidate(const FolderNode& node) const { return node.complete && node.fileCount > 0 && !node.inVcs; }

    // A nested group is left out when its members' parents are themselves one
    // identical folder per member: the parents' group stands for it.
    bool coveredByParents(const std::vector<uint32_t>& members) const {
        // Example: if a/x matches b/x and a matches b, the a–b set stands for x's set, which is
        // dropped. Members sharing a parent, as a/x and a/y, keep the set, as does any member at a
        // root or with an incomplete parent.
        const uint32_t p0 = m_tree.nodes[members[0]].parent;
        if (p0 == kNone || !m_tree.nodes[p0].complete) return false;
        for (size_t k = 1; k < members.size(); ++k) {
            const uint32_t pk = m_tree.nodes[members[k]].parent;
            if (pk == kNone || !m_tree.nodes[pk].complete || m_tree.nodes[pk].digest != m_tree.nodes[p0].digest)
                return false;
            for (size_t j = 0; j < k; ++j)
                if (m_tree.nodes[members[j]].parent == pk) return false;
        }
        return true;
    }

    void findIdenticalSets(FolderAnalysis& out) {
        std::unordered_map<Digest, std::vector<uint32_t>, BytesHash> byDigest;
        std::vector<Digest> digestOrder;  // first appearance, for a stable walk over the groups
        for (uint32_t i = 0; i < m_tree.nodes.size(); ++i) {
            if (!isSetCandidate(m_tree.nodes[i])) continue;
            auto [it, added] = byDigest.try_emplace(m_tree.nodes[i].digest);
            if (added) digestOrder.push_back(m_tree.nodes[i].digest);
            it->second.push_back(i);
        }
        for (const Digest& digest : digestOrder) {
            const std::vector<uint32_t>& members = byDigest[digest];
            if (members.size() < 2) continue;
            // The representative is the member with the smallest path in byte order. groups
            // records every digest with two or more members, before the covered check, so nested
            // sets left out of the output still appear in the tree.
            uint32_t representative = members[0];
            for (uint32_t m : members)
                if (m_tree.nodes[m].path < m_tree.nodes[representative].path) representative = m;
            m_tree.groups.emplace(digest, SetGroup{members.size(), representative});
            if (coveredByParents(members)) continue;

            const FolderNode& first = m_tree.nodes[members[0]];
            // Copies differ in size only by files held under several names
            // in one and not in another: the smallest, whatever the walk's
            // order, so that what a set frees is never overstated.
            uint64_t bytes = first.bytes;
            for (uint32_t m : members) bytes = std::min(bytes, m_tree.nodes[m].bytes);
            FolderSetRecord set;
            set.files = first.fileCount;
            set.bytes = bytes;
            // Example: three copies of 100, 100 and 90 bytes give bytes 90 and reclaimable 180;
            // the product saturates rather than wraps.
            set.reclaimable = saturatingMul(bytes, members.size() - 1);
            set.count = members.size();
            set.digest = digest;
            set.members.reserve(members.size());
            for (uint32_t m : members)
                set.members.push_back(
                    {std::string(m_tree.nodes[m].path), m_tree.nodes[m].newestMtime, m_tree.nodes[m].skippedEntries});
            std::sort(set.members.begin(), set.members.end(),
                      [](const SetMemberRecord& x, const SetMemberRecord& y) { return x.path < y.path; });
            out.sets.push_back(std::move(set));
        }
        // Sets go out by reclaimable bytes descending, ties by first member path, so the order
        // does not depend on node order or hashing.
        std::sort(out.sets.begin(), out.sets.end(), [](const FolderSetRecord& x, const FolderSetRecord& y) {
            if (x.reclaimable != y.reclaimable) return x.reclaimable > y.reclaimable;
            return x.members.front().path < y.members.front().path;
        });
    }

    std::span<const WalkFile> m_files;
    const RecordDigests& m_digests;
    std::span<const WalkFolder> m_folders;
    std::span<const WalkLink> m_links;
    const FolderAnalysisLimits& m_limits;
    ContentHasher m_hasher;

    FolderTree m_tree;
    std::vector<bool> m_ownsEntry;
    std::unordered_map<std::string_view, uint32_t> m_byPath;
    std::vector<uint32_t> m_preorder;  // folder indices, parents before children
};

}  // namespace

EngineError analyzeFolders(FolderAnalysis& out, std::span<const WalkFile> files, const RecordDigests& digests,
                           std::span<const WalkFolder> folders, std::span<const WalkLink> links, bool useSha256,
                           const FolderAnalysisLimits& limits) {
    // out is cleared first so an early error return leaves an empty analysis. After bad_alloc it
    // is cleared again because run() may have filled part of it.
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
