// Hashing while the walk runs: the size table, the queue and the workers beside the walk.
#include "duplicates/early_hashing.h"

#include "core/progress.h"
#include "hash/content_hash.h"

#include <algorithm>
#include <fcntl.h>
#include <new>

namespace kelvaro::engine {
namespace {

constexpr uint8_t kQueued = 0;
constexpr uint8_t kHashed = 1;
constexpr uint8_t kFailed = 2;

// Shards of the size table: walkers of different folders rarely meet on one lock.
constexpr size_t kShards = 64;

bool before(const EarlyDigest& a, const EarlyDigest& b) { return std::less<const char*>()(a.path, b.path); }

}  // namespace

// The size table: one 16-byte slot per size met, open addressing, no
// allocation per file. A slot holds the first file of its size until a second
// arrives; from then on it holds the size's member list (larger files only:
// their quick digests), kept in the shard.
struct EarlyHashing::Shard {
    // key: the size in the low 48 bits, then the first file's path length
    // (14 bits), whether that file may be hashed, and whether a second file
    // of the size has arrived. 0: a free slot (empty files never enter).
    struct Slot {
        uint64_t key = 0;
        uint64_t value = 0;  // the first file's path bytes; once paired, 1 + its group in `groups` (0: none)
    };
    static constexpr uint64_t kSizeBits = 48;
    static constexpr uint64_t kSizeMask = (1ull << kSizeBits) - 1;
    static constexpr uint64_t kLengthMask = (1ull << 14) - 1;
    static constexpr uint64_t kHashable = 1ull << 62;
    static constexpr uint64_t kPaired = 1ull << 63;

    std::mutex mutex;
    std::vector<Slot> slots;
    size_t used = 0;
    std::vector<std::vector<Member>> groups;

    static size_t slotOf(uint64_t size, size_t capacity) {
        uint64_t h = (size ^ (size >> 29)) * 0xBF58476D1CE4E5B9ull;
        h ^= h >> 32;
        return size_t(h) & (capacity - 1);
    }

    // The slot of `size`, made when missing (`fresh` then true).
    Slot& find(uint64_t size, bool& fresh) {
        if ((used + 1) * 8 > slots.size() * 7) grow();
        size_t i = slotOf(size, slots.size());
        while (slots[i].key != 0 && (slots[i].key & kSizeMask) != size) i = (i + 1) & (slots.size() - 1);
        fresh = slots[i].key == 0;
        if (fresh) {
            slots[i].key = size;
            ++used;
        }
        return slots[i];
    }

    void grow() {
        std::vector<Slot> old(std::max<size_t>(256, slots.size() * 2));
        old.swap(slots);
        for (const Slot& s : old) {
            if (s.key == 0) continue;
            size_t i = slotOf(s.key & kSizeMask, slots.size());
            while (slots[i].key != 0) i = (i + 1) & (slots.size() - 1);
            slots[i] = s;
        }
    }
};

EarlyDigests::EarlyDigests(std::vector<EarlyDigestList> quick, std::vector<EarlyDigestList> full)
    : m_quick(std::move(quick)), m_full(std::move(full)) {
    for (auto* lists : {&m_quick, &m_full}) {
        for (EarlyDigestList& list : *lists) std::sort(list.begin(), list.end(), before);
    }
}

const Digest* EarlyDigests::find(const char* path, bool quick) const {
    EarlyDigest key;
    key.path = path;
    for (const EarlyDigestList& list : quick ? m_quick : m_full) {
        const auto it = std::lower_bound(list.begin(), list.end(), key, before);
        if (it != list.end() && it->path == path) return &it->digest;
    }
    return nullptr;
}

void EarlyDigests::release(bool quick) { std::vector<EarlyDigestList>().swap(quick ? m_quick : m_full); }

size_t EarlyDigests::size() const {
    size_t n = 0;
    for (const auto* lists : {&m_quick, &m_full}) {
        for (const EarlyDigestList& list : *lists) n += list.size();
    }
    return n;
}

EarlyHashing::EarlyHashing(const EarlyHashingSettings& settings)
    : m_settings(settings), m_shards(std::make_unique<Shard[]>(kShards)) {}

EarlyHashing::~EarlyHashing() { stopWorkers(); }

bool EarlyHashing::start() {
    m_quickTaken.resize(m_settings.workers);
    m_fullTaken.resize(m_settings.workers);
    m_threads.reserve(m_settings.workers);
    for (uint32_t w = 0; w < m_settings.workers; ++w) {
        Thread t;
        if (!t.start([this, w] { runWorker(w); })) break;
        m_threads.push_back(std::move(t));
    }
    m_accepting.store(!m_threads.empty(), std::memory_order_relaxed);
    return !m_threads.empty();
}

EarlyHashing::Shard& EarlyHashing::shardOf(uint64_t size) {
    return m_shards[size_t((size * 0x9E3779B97F4A7C15ull) >> 58) % kShards];
}

void EarlyHashing::fileFound(std::string_view path, uint64_t size, uint64_t, uint64_t, uint32_t linkCount) {
    if (size == 0 || !m_accepting.load(std::memory_order_relaxed)) return;
    try {
        add(size, path, linkCount <= 1);
    } catch (const std::bad_alloc&) {
        // The stages hash whatever was not taken here.
        m_accepting.store(false, std::memory_order_relaxed);
    }
}

void EarlyHashing::add(uint64_t size, std::string_view path, bool hashable) {
    // Sizes beyond the key's 48 bits and paths longer than the walk allows
    // are left to the stages.
    if (size > Shard::kSizeMask || path.size() > Shard::kLengthMask) return;
    Shard& shard = shardOf(size);
    std::lock_guard lock(shard.mutex);
    bool fresh = false;
    Shard::Slot& slot = shard.find(size, fresh);
    if (fresh) {
        slot.key |= (uint64_t(path.size()) << Shard::kSizeBits) | (hashable ? Shard::kHashable : 0);
        slot.value = uint64_t(reinterpret_cast<uintptr_t>(path.data()));
        return;
    }
    const bool quick = size > m_settings.quickThreshold;
    std::vector<Member>* members = nullptr;
    uint32_t group = 0;
    if ((slot.key & Shard::kPaired) == 0) {
        const std::string_view first(reinterpret_cast<const char*>(uintptr_t(slot.value)),
                                     size_t((slot.key >> Shard::kSizeBits) & Shard::kLengthMask));
        const bool firstHashable = (slot.key & Shard::kHashable) != 0;
        slot.key |= Shard::kPaired;
        slot.value = 0;
        if (quick) {
            shard.groups.emplace_back();
            slot.value = shard.groups.size();
        }
        group = uint32_t(slot.value);
        if (quick) members = &shard.groups[group - 1];
        if (firstHashable) enter(first, size, group, members);
    } else {
        group = uint32_t(slot.value);
        if (quick) members = &shard.groups[group - 1];
    }
    if (hashable) enter(path, size, group, members);
}

// Queues a file of a size met before: its quick digest (as the next member of
// its size's list) or, for a small file, its full digest.
void EarlyHashing::enter(std::string_view path, uint64_t size, uint32_t group, std::vector<Member>* members) {
    uint32_t member = 0;
    if (members != nullptr) {
        member = uint32_t(members->size());
        members->push_back({path, {}, kQueued, false});
    }
    queue({path, size, group, member, members != nullptr});
}

void EarlyHashing::queue(const Job& job) {
    {
        std::lock_guard lock(m_queueLock);
        m_jobs.push_back(job);
        ++m_queued;
    }
    m_wake.notify_one();
}

void EarlyHashing::runWorker(uint32_t worker) {
    try {
        ContentHasher scratch(m_settings.useSha256 ? DigestAlgorithm::Sha256 : DigestAlgorithm::Blake3);
        ProgressBlock* progress = m_settings.progress;
        for (;;) {
            Job job;
            {
                std::unique_lock lock(m_queueLock);
                m_wake.wait(lock, [this] { return m_stop || !m_jobs.empty(); });
                if (m_stop) return;
                job = m_jobs.front();
                m_jobs.pop_front();
            }
            if (progress != nullptr && progress->isCancelled()) return;
            // No planned bytes: the stages count every digest, taken here or not.
            const DigestResult r = hashCandidateFile(scratch, progress, AT_FDCWD, job.path, job.quick, job.size, 0);
            if (r.ok()) (job.quick ? m_quickTaken : m_fullTaken)[worker].push_back({job.path.data(), r.digest});
            if (job.quick) quickTaken(job, r.ok() ? &r.digest : nullptr);
        }
    } catch (const std::bad_alloc&) {
        // This worker stops; what it did not take the stages hash.
    }
}

// A quick digest in hand: every other file of the size with the same quick
// digest goes on to its full digest, and this one with them.
void EarlyHashing::quickTaken(const Job& job, const Digest* digest) {
    Shard& shard = shardOf(job.size);
    std::lock_guard lock(shard.mutex);
    std::vector<Member>& members = shard.groups[job.group - 1];
    Member& self = members[job.member];
    if (digest == nullptr) {
        self.quickState = kFailed;
        return;
    }
    self.quick = *digest;
    self.quickState = kHashed;
    if (job.size >= kLargeFileBytes) return;
    for (uint32_t m = 0; m < members.size(); ++m) {
        Member& other = members[m];
        if (m == job.member || other.quickState != kHashed || other.quick != self.quick) continue;
        for (Member* x : {&other, &self}) {
            if (x->fullQueued) continue;
            x->fullQueued = true;
            queue({x->path, job.size, 0, 0, false});
        }
    }
}

void EarlyHashing::stopWorkers() {
    m_accepting.store(false, std::memory_order_relaxed);
    {
        std::lock_guard lock(m_queueLock);
        m_stop = true;
    }
    m_wake.notify_all();
    for (Thread& t : m_threads) t.join();
    m_threads.clear();
}

EarlyDigests EarlyHashing::finish() {
    stopWorkers();
    if (m_finished) return {};
    m_finished = true;
    std::deque<Job>().swap(m_jobs);
    for (size_t s = 0; s < kShards; ++s) {
        std::vector<Shard::Slot>().swap(m_shards[s].slots);
        std::vector<std::vector<Member>>().swap(m_shards[s].groups);
    }
    return EarlyDigests(std::move(m_quickTaken), std::move(m_fullTaken));
}

}  // namespace kelvaro::engine
