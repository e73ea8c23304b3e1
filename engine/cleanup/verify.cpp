#include "cleanup/verify.h"

#include "hash/segment_hasher.h"
#include "hash/content_hash.h"
#include "platform/paths.h"
#include "platform/thread.h"
#include "platform/thread_count.h"
#include "platform/unique_fd.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <memory>
#include <unistd.h>

namespace kelvaro::engine {
namespace {

constexpr size_t kAltStackBytes = 256u << 10;

// Shared state of one file while its segments are hashed.
struct PrehashFile {
    std::vector<Digest> chaining;  // segments - 1 slots
    std::vector<FileState> read;   // the file each segment was read from
    uint32_t segments = 1;
    std::atomic<uint32_t> pending{0};
    std::atomic<bool> failed{false};
    blake3_hasher last{};
};

struct PrehashJob {
    uint32_t item = 0;
    uint32_t segment = 0;
};

struct PrehashContext {
    std::vector<PrehashItem>* items = nullptr;
    // Copies of the items' paths, made on the calling thread: the paths lie
    // in the results mapping, whose guard is armed on that thread alone
    // (store/mapping_guard.h), so no worker reads the mapping.
    const std::vector<std::string>* paths = nullptr;
    std::vector<std::unique_ptr<PrehashFile>>* files = nullptr;
    std::vector<PrehashJob>* jobs = nullptr;
    std::atomic<uint64_t> next{0};
    const std::atomic<uint8_t>* cancel = nullptr;
};

int64_t fileSize(const struct stat& st) { return st.st_size < 0 ? 0 : st.st_size; }

void hashSegment(PrehashContext& ctx, const PrehashJob& job) {
    const PrehashItem& item = (*ctx.items)[job.item];
    PrehashFile& file = *(*ctx.files)[job.item];
    const std::string& path = (*ctx.paths)[job.item];
    // Never through a link: verification compares this digest with what the
    // path itself holds. A path of any length, reached folder by folder when
    // the kernel refuses it in one call.
    UniqueFd fd(openAnyLength(path.c_str(), path.size(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOFOLLOW));
    struct stat before {};
    if (!fd || ::fstat(fd.get(), &before) != 0 || !S_ISREG(before.st_mode) || uint64_t(fileSize(before)) != item.size) {
        file.failed.store(true, std::memory_order_release);
        return;
    }
    blake3_hasher hasher;
    startSegmentHasher(hasher, job.segment);
    ByteAccount account{nullptr, UINT64_MAX};
    const uint64_t start = segmentStart(job.segment);
    const RangeResult r = hashRangeSparse(hasher, fd.get(), start, segmentEnd(job.segment, item.size), nullptr,
                                          account);
    struct stat after {};
    // A write during the read moves the change time: such a digest is of no
    // one state of the file.
    if (r.error != EngineError::None || !r.complete || ::fstat(fd.get(), &after) != 0 ||
        !(FileState::of(before) == FileState::of(after))) {
        file.failed.store(true, std::memory_order_release);
        return;
    }
    file.read[job.segment] = FileState::of(before);
    if (job.segment + 1 < file.segments) file.chaining[job.segment] = segmentChainingValue(hasher, job.segment);
    else file.last = hasher;
}

void prehashWorker(PrehashContext& ctx) {
    for (;;) {
        if (ctx.cancel->load(std::memory_order_acquire) != 0) return;
        const uint64_t n = ctx.next.fetch_add(1, std::memory_order_relaxed);
        if (n >= ctx.jobs->size()) return;
        const PrehashJob& job = (*ctx.jobs)[n];
        PrehashFile& file = *(*ctx.files)[job.item];
        if (!file.failed.load(std::memory_order_acquire)) {
            try {
                hashSegment(ctx, job);
            } catch (...) {
                file.failed.store(true, std::memory_order_release);
            }
        }
        // The worker that finishes the last segment puts the digest together;
        // the acquire-release decrement orders every slot write before it.
        if (file.pending.fetch_sub(1, std::memory_order_acq_rel) == 1 && !file.failed.load(std::memory_order_acquire)) {
            PrehashItem& item = (*ctx.items)[job.item];
            // Segments read from different files, or from one file between
            // two writes, make no digest of any one state of a file.
            const FileState& first = file.read.front();
            if (std::all_of(file.read.begin(), file.read.end(), [&](const FileState& s) { return s == first; })) {
                item.state = first;
                item.digest = combineSegments(file.chaining, file.last);
                item.valid = true;
            }
        }
    }
}

// A pool thread: its own signal stack, then the worker loop.
void prehashThreadMain(PrehashContext& ctx) {
    std::unique_ptr<uint8_t[]> altStack(new (std::nothrow) uint8_t[kAltStackBytes]);
    stack_t ss{};
    bool installed = false;
    if (altStack) {
        ss.ss_sp = altStack.get();
        ss.ss_size = kAltStackBytes;
        installed = ::sigaltstack(&ss, nullptr) == 0;
    }
    prehashWorker(ctx);
    if (installed) {
        stack_t off{};
        off.ss_flags = SS_DISABLE;
        ::sigaltstack(&off, nullptr);
    }
}

}  // namespace

FileState FileState::of(const struct stat& st) {
    FileState s;
    s.device = uint64_t(st.st_dev);
    s.inode = uint64_t(st.st_ino);
    s.size = uint64_t(fileSize(st));
    s.mode = uint32_t(st.st_mode);
    s.mtimeSec = int64_t(st.st_mtim.tv_sec);
    s.mtimeNsec = int64_t(st.st_mtim.tv_nsec);
    s.ctimeSec = int64_t(st.st_ctim.tv_sec);
    s.ctimeNsec = int64_t(st.st_ctim.tv_nsec);
    return s;
}

bool stillUnchanged(std::string_view path, const FileState& state) {
    struct stat st {};
    return statNoFollowAnyLength(path, st) == 0 && FileState::of(st) == state;
}

namespace detail {
namespace {
std::atomic<ContentReadHook> g_contentReadHook{nullptr};
std::atomic<void*> g_contentReadContext{nullptr};
}  // namespace

void setContentReadHook(ContentReadHook hook, void* context) {
    g_contentReadContext.store(context, std::memory_order_relaxed);
    g_contentReadHook.store(hook, std::memory_order_release);
}

void contentRead(std::string_view path) {
    if (const ContentReadHook hook = g_contentReadHook.load(std::memory_order_acquire))
        hook(path, g_contentReadContext.load(std::memory_order_relaxed));
}
}  // namespace detail

bool verifyUntouched(std::string_view path, uint64_t size, int64_t scanMtime, const Digest& digest, VerifyMode mode,
                     const PrehashCache* cache, FileState* seen) {
    struct stat st {};
    if (statNoFollowAnyLength(path, st) != 0) return false;
    if (!S_ISREG(st.st_mode)) return false;
    if (uint64_t(fileSize(st)) != size) return false;
    if (!mode.rehash) {
        if (seen) *seen = FileState::of(st);
        return int64_t(st.st_mtim.tv_sec) == scanMtime;
    }
    if (cache) {
        if (auto it = cache->find(path); it != cache->end()) {
            const PrehashItem& item = it->second;
            // The path must still name the file in the state it was read in.
            if (!item.valid || !(item.state == FileState::of(st))) return false;
            if (seen) *seen = item.state;
            return item.digest == digest;
        }
    }
    // Read through a descriptor whose status is taken before and after the
    // read: the digest then belongs to exactly that state of that file, and
    // the path must still name it once the read is done.
    const std::string copy(path);
    UniqueFd fd(openAnyLength(copy.c_str(), copy.size(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOFOLLOW));
    struct stat before {};
    if (!fd || ::fstat(fd.get(), &before) != 0 || !S_ISREG(before.st_mode) || uint64_t(fileSize(before)) != size)
        return false;
    const DigestResult r = hashOpenFile(mode.sha256 ? DigestAlgorithm::Sha256 : DigestAlgorithm::Blake3, fd.get(), 0,
                                        false, nullptr, 0);
    struct stat after {};
    const bool steady = r.ok() && ::fstat(fd.get(), &after) == 0 && FileState::of(before) == FileState::of(after);
    detail::contentRead(path);
    if (!steady || r.digest != digest) return false;
    const FileState state = FileState::of(before);
    if (!stillUnchanged(path, state)) return false;
    if (seen) *seen = state;
    return true;
}

void prehashItems(std::vector<PrehashItem>& items, const std::atomic<uint8_t>& cancel) {
    std::vector<std::unique_ptr<PrehashFile>> files;
    std::vector<PrehashJob> jobs;
    std::vector<std::string> paths;
    files.reserve(items.size());
    paths.reserve(items.size());
    for (uint32_t i = 0; i < items.size(); ++i) {
        paths.emplace_back(items[i].path);
        auto file = std::make_unique<PrehashFile>();
        file->segments = uint32_t(segmentCount(items[i].size));
        file->chaining.resize(file->segments - 1);
        file->read.resize(file->segments);
        file->pending.store(file->segments, std::memory_order_relaxed);
        for (uint32_t s = 0; s < file->segments; ++s) jobs.push_back(PrehashJob{i, s});
        files.push_back(std::move(file));
    }

    PrehashContext ctx;
    ctx.items = &items;
    ctx.paths = &paths;
    ctx.files = &files;
    ctx.jobs = &jobs;
    ctx.cancel = &cancel;
    const uint64_t threads = std::min<uint64_t>(resolveThreadCount(0), jobs.size());
    if (threads < 2) {
        prehashWorker(ctx);
    } else {
        std::vector<Thread> pool;
        pool.reserve(threads);
        for (uint64_t t = 0; t < threads; ++t) {
            Thread thread;
            if (!thread.start([&ctx] { prehashThreadMain(ctx); })) break;
            pool.push_back(std::move(thread));
        }
        if (pool.empty()) prehashWorker(ctx);
        for (auto& thread : pool) thread.join();
    }
    for (const PrehashItem& item : items) {
        if (item.valid) detail::contentRead(item.path);
    }
}

}  // namespace kelvaro::engine
