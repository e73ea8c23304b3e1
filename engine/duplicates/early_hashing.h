// Hashing while the walk runs: a file whose size the walk met before is hashed at once.
//
// A size group's full digests start as soon as two of its quick digests agree.
#pragma once

#include "hash/digest.h"
#include "platform/thread.h"
#include "walk/walker.h"

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <span>
#include <string_view>
#include <vector>

namespace kelvaro::engine {

struct ProgressBlock;

// One digest taken during the walk. A record is known by the address of its
// path bytes, which the walk hands over unchanged into the scan's records.
struct EarlyDigest {
    const char* path = nullptr;
    Digest digest{};
};

// The digests taken during the walk: quick and full, in one list per worker
// each (chunked, so no list holds growth slack), ordered for lookup.
using EarlyDigestList = std::deque<EarlyDigest>;

class EarlyDigests {
public:
    EarlyDigests() = default;
    EarlyDigests(std::vector<EarlyDigestList> quick, std::vector<EarlyDigestList> full);
    // The digest of this kind taken for the record whose path bytes start at
    // `path`; null when none was.
    const Digest* find(const char* path, bool quick) const;
    // Lets go of the digests of one kind once its stage has taken them over.
    void release(bool quick);
    size_t size() const;

private:
    std::vector<EarlyDigestList> m_quick;
    std::vector<EarlyDigestList> m_full;
};

struct EarlyHashingSettings {
    ProgressBlock* progress = nullptr;  // only its cancel flag: the stages count the digests taken
    uint64_t quickThreshold = 0;        // files larger than this take a quick digest first
    bool useSha256 = false;
    uint32_t workers = 0;
};

// The walk's file sink while a duplicate scan walks. Files of up to the quick
// threshold take their full digest (their only read); larger files take the
// quick digest, and two of one size whose quick digests agree take the full
// digest (files of kLargeFileBytes or more are left to the segment and window
// stages). A file the walk reached with more than one link is left to the
// stages, which see the links folded. A file that fails to hash is left to the
// stages too, so what the stages then read decides every result as before.
class EarlyHashing final : public FileSink {
public:
    explicit EarlyHashing(const EarlyHashingSettings& settings);
    ~EarlyHashing() override;
    EarlyHashing(const EarlyHashing&) = delete;
    EarlyHashing& operator=(const EarlyHashing&) = delete;

    // Starts the workers; false when none could be started (nothing is then
    // queued and finish() returns no digest).
    bool start();
    void fileFound(std::string_view path, uint64_t size, uint64_t device, uint64_t inode, uint32_t linkCount) override;
    // Ends the workers after the files in hand (the rest of the queue is the
    // stages' work) and returns every digest taken. Called once, after the
    // walk has ended; the destructor calls it when nobody did.
    EarlyDigests finish();

    uint64_t jobsQueued() const { return m_queued; }

private:
    struct Member {
        std::string_view path;
        Digest quick{};
        uint8_t quickState = 0;  // kQueued, kHashed or kFailed
        bool fullQueued = false;
    };
    struct Shard;
    struct Job {
        std::string_view path;
        uint64_t size = 0;
        uint32_t group = 0;   // in the shard of `size`, quick jobs only
        uint32_t member = 0;  // in that group
        bool quick = false;
    };

    void add(uint64_t size, std::string_view path, bool hashable);
    void enter(std::string_view path, uint64_t size, uint32_t group, std::vector<Member>* members);
    void stopWorkers();
    void queue(const Job& job);
    void runWorker(uint32_t worker);
    void quickTaken(const Job& job, const Digest* digest);
    Shard& shardOf(uint64_t size);

    EarlyHashingSettings m_settings;
    std::unique_ptr<Shard[]> m_shards;
    std::mutex m_queueLock;
    std::condition_variable m_wake;
    std::deque<Job> m_jobs;
    bool m_stop = false;
    std::atomic<bool> m_accepting{false};
    uint64_t m_queued = 0;
    std::vector<Thread> m_threads;
    std::vector<EarlyDigestList> m_quickTaken;  // per worker
    std::vector<EarlyDigestList> m_fullTaken;   // per worker
    bool m_finished = false;
};

}  // namespace kelvaro::engine
