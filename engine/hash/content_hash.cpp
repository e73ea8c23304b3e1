#include "hash/content_hash.h"

#include "core/progress.h"
#include "hash/read_ahead.h"
#include "platform/paths.h"
#include "platform/unique_fd.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <string>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kelvaro::engine {
namespace {

// Holes are fed from this block instead of being read.
alignas(64) const uint8_t kZeroBlock[kHashReadBytes] = {};

void feed(ContentHasher& hasher, const void* data, size_t length) { hasher.update(data, length); }
void feed(blake3_hasher& hasher, const void* data, size_t length) { blake3_hasher_update(&hasher, data, length); }

bool cancelled(const ProgressBlock* progress) { return progress != nullptr && progress->isCancelled(); }

template <typename Hasher>
EngineError zeroRun(Hasher& hasher, uint64_t count, ProgressBlock* progress) {
    while (count > 0) {
        if (cancelled(progress)) return EngineError::Cancelled;
        const uint64_t step = std::min(count, kHashReadBytes);
        feed(hasher, kZeroBlock, size_t(step));
        count -= step;
    }
    return EngineError::None;
}

// pread that retries EINTR; -1 on any other failure.
ssize_t readAt(int fd, uint8_t* buffer, uint64_t length, uint64_t offset) {
    for (;;) {
        const ssize_t n = ::pread(fd, buffer, size_t(length), off_t(offset));
        if (n >= 0 || errno != EINTR) return n;
    }
}

// lseek for SEEK_DATA / SEEK_HOLE; -1 with errno on failure.
int64_t seekTo(int fd, uint64_t offset, int whence) { return int64_t(::lseek(fd, off_t(offset), whence)); }

uint64_t fileSizeOf(const struct stat& st) { return st.st_size > 0 ? uint64_t(st.st_size) : 0; }

// Copies path bytes into a NUL-terminated buffer of kMaxPathBytes.
bool terminatedCopy(std::string_view path, char (&buffer)[kMaxPathBytes]) {
    if (path.size() >= kMaxPathBytes) return false;
    std::memcpy(buffer, path.data(), path.size());
    buffer[path.size()] = '\0';
    return true;
}

DigestResult failed(EngineError error) {
    DigestResult r;
    r.error = error;
    return r;
}

// Reads the file in order with read(), at most `limit` bytes (no limit when
// `limited` is false). Callers hand a descriptor positioned at the start.
// `knownSize` is the size the open descriptor reported: a read that comes
// back short exactly there has met the end of the file, so the read that
// would only return 0 is left out (most candidates fit one read).
EngineError hashSequential(ContentHasher& hasher, int fd, uint64_t limit, bool limited, ProgressBlock* progress,
                           ByteAccount& account, uint64_t knownSize = UINT64_MAX) {
    alignas(64) uint8_t buffer[kHashReadBytes];
    uint64_t total = 0;
    while (!limited || total < limit) {
        if (cancelled(progress)) return EngineError::Cancelled;
        const uint64_t want = limited ? std::min(kHashReadBytes, limit - total) : kHashReadBytes;
        const ssize_t n = ::read(fd, buffer, size_t(want));
        if (n < 0) {
            if (errno == EINTR) continue;
            return EngineError::ReadFailed;
        }
        if (n == 0) break;
        hasher.update(buffer, size_t(n));
        account.count(uint64_t(n));
        total += uint64_t(n);
        if (!limited && uint64_t(n) < want && total == knownSize) break;
    }
    return EngineError::None;
}

// The sparse walk over the whole file: one data/hole seek pair per data run.
EngineError hashSparseWhole(ContentHasher& hasher, int fd, ProgressBlock* progress, ByteAccount& account) {
    alignas(64) uint8_t buffer[kHashReadBytes];
    uint64_t p = 0;
    bool fed = false;
    for (;;) {
        if (cancelled(progress)) return EngineError::Cancelled;
        const int64_t d = seekTo(fd, p, SEEK_DATA);
        if (d < 0) {
            if (errno == EINTR) continue;
            if (errno == ENXIO) {
                // No data at or after p: the rest up to the current size is a hole.
                struct stat st {};
                if (::fstat(fd, &st) != 0) return EngineError::ReadFailed;
                const uint64_t size = fileSizeOf(st);
                return size > p ? zeroRun(hasher, size - p, progress) : EngineError::None;
            }
            if (!fed) return hashSequential(hasher, fd, 0, false, progress, account);
            return EngineError::ReadFailed;
        }
        const uint64_t dataStart = uint64_t(d);
        if (dataStart > p) {
            const EngineError e = zeroRun(hasher, dataStart - p, progress);
            if (e != EngineError::None) return e;
            fed = true;
        }
        const int64_t h = seekTo(fd, dataStart, SEEK_HOLE);
        // A hole end at or before the data start would never advance.
        if (h <= d) {
            if (!fed) return hashSequential(hasher, fd, 0, false, progress, account);
            return EngineError::ReadFailed;
        }
        const uint64_t holeStart = uint64_t(h);
        for (uint64_t at = dataStart; at < holeStart;) {
            if (cancelled(progress)) return EngineError::Cancelled;
            const ssize_t n = readAt(fd, buffer, std::min(kHashReadBytes, holeStart - at), at);
            if (n < 0) return EngineError::ReadFailed;
            if (n == 0) return EngineError::None;  // the file ended early: digest of what was fed
            hasher.update(buffer, size_t(n));
            account.count(uint64_t(n));
            fed = true;
            at += uint64_t(n);
        }
        p = holeStart;
    }
}

template <typename Hasher>
RangeResult rangeSparse(Hasher& hasher, int fd, uint64_t start, uint64_t end, ProgressBlock* progress,
                        ByteAccount& account) {
    alignas(64) uint8_t buffer[kHashReadBytes];
    RangeResult result;
    uint64_t p = start;
    while (p < end) {
        if (cancelled(progress)) return {EngineError::Cancelled, false};
        uint64_t runEnd = end;
        const int64_t d = seekTo(fd, p, SEEK_DATA);
        if (d < 0 && errno == EINTR) continue;
        if (d < 0 && errno == ENXIO) {
            struct stat st {};
            if (::fstat(fd, &st) != 0) return {EngineError::ReadFailed, false};
            const uint64_t size = fileSizeOf(st);
            const uint64_t stop = std::min(end, size);
            if (stop > p) {
                const EngineError e = zeroRun(hasher, stop - p, progress);
                if (e != EngineError::None) return {e, false};
            }
            return {EngineError::None, end <= size};
        }
        if (d >= 0) {
            // Any other seek failure treats the rest of the range as data.
            const uint64_t dataStart = std::min(uint64_t(d), end);
            const int64_t h = seekTo(fd, dataStart, SEEK_HOLE);
            // A hole end at or before the data start (the file changed
            // between the seeks) would never advance: read through instead.
            runEnd = h > int64_t(dataStart) ? std::min(uint64_t(h), end) : end;
            if (dataStart > p) {
                const EngineError e = zeroRun(hasher, dataStart - p, progress);
                if (e != EngineError::None) return {e, false};
                p = dataStart;
            }
        }
        while (p < runEnd) {
            if (cancelled(progress)) return {EngineError::Cancelled, false};
            const ssize_t n = readAt(fd, buffer, std::min(kHashReadBytes, runEnd - p), p);
            if (n < 0) return {EngineError::ReadFailed, false};
            if (n == 0) return {EngineError::None, false};
            feed(hasher, buffer, size_t(n));
            account.count(uint64_t(n));
            p += uint64_t(n);
        }
    }
    result.complete = true;
    return result;
}

// The sampled quick digest of a file of 64 MiB or more.
EngineError hashSamples(ContentHasher& hasher, int fd, uint64_t size, ProgressBlock* progress, ByteAccount& account) {
    alignas(64) uint8_t sample[kSampleBytes];
    const QuickSamples samples(size);
    for (uint64_t i = 0; i <= samples.n; ++i) {
        if (cancelled(progress)) return EngineError::Cancelled;
        const uint64_t offset = samples.offset(i);
        uint64_t got = 0;
        while (got < kSampleBytes) {
            const ssize_t n = readAt(fd, sample + got, kSampleBytes - got, offset + got);
            if (n < 0) return EngineError::ReadFailed;
            if (n == 0) break;
            got += uint64_t(n);
        }
        uint8_t le[8];
        for (int b = 0; b < 8; ++b) le[b] = uint8_t(offset >> (8 * b));
        hasher.update(le, sizeof le);
        hasher.update(sample, size_t(got));
        account.count(got);
    }
    return EngineError::None;
}

DigestResult finishWith(ContentHasher& hasher, EngineError error, ByteAccount& account) {
    account.settle();
    if (error != EngineError::None) return failed(error);
    DigestResult r;
    r.digest = hasher.finish();
    return r;
}

// The full digest of a file just opened. A file with no fewer bytes
// allocated than its size holds no hole worth seeking for: it is read in
// order, which gives the same digest with fewer calls.
DigestResult hashWhole(ContentHasher& scratch, int fd, const OpenedFile& facts, ProgressBlock* progress,
                       uint64_t planned) {
    if (facts.allocated < facts.size) return hashOpenFile(scratch, fd, 0, false, progress, planned);
    scratch.reset();
    ByteAccount account{progress, progress != nullptr ? planned : 0};
    const EngineError e = hashSequential(scratch, fd, 0, false, progress, account, facts.size);
    return finishWith(scratch, e, account);
}

}  // namespace

EngineError openRegularFile(int dirFd, std::string_view name, UniqueFd& out, OpenedFile* facts) {
    // A zero byte inside the path would silently name another, shorter path.
    if (std::memchr(name.data(), 0, name.size()) != nullptr) return EngineError::CannotOpenFile;
    constexpr int kFlags = O_RDONLY | O_NONBLOCK | O_CLOEXEC;
    UniqueFd fd;
    char buffer[kMaxPathBytes];
    if (terminatedCopy(name, buffer)) {
        fd.reset(::openat(dirFd, buffer, kFlags));
    } else if (dirFd == AT_FDCWD) {
        // A path the kernel refuses in one call is opened relative to its
        // folders, as the walker reached it.
        const std::string terminated(name);
        fd.reset(openAnyLength(terminated.c_str(), terminated.size(), kFlags));
        if (!fd && errno == ENAMETOOLONG) return EngineError::PathTooLong;
    } else {
        return EngineError::PathTooLong;
    }
    if (!fd) return EngineError::CannotOpenFile;
    struct stat st {};
    if (::fstat(fd.get(), &st) != 0) return EngineError::CannotOpenFile;
    if (!S_ISREG(st.st_mode)) return EngineError::NotRegularFile;
    if (facts != nullptr) {
        facts->size = fileSizeOf(st);
        facts->allocated = st.st_blocks > 0 ? uint64_t(st.st_blocks) * 512 : 0;
        facts->device = uint64_t(st.st_dev);
        facts->inode = uint64_t(st.st_ino);
    }
    out = std::move(fd);
    return EngineError::None;
}

void ByteAccount::count(uint64_t n) {
    const uint64_t take = std::min(n, remaining);
    remaining -= take;
    if (progress != nullptr && take != 0) progress->addBytesDone(take);
}

void ByteAccount::settle() {
    if (progress != nullptr && remaining != 0) progress->addBytesDone(remaining);
    remaining = 0;
}

QuickSamples::QuickSamples(uint64_t size) {
    n = std::clamp<uint64_t>(size >> 26, 15, 4096);
    stride = size > kSampleBytes ? (size - kSampleBytes) / n : 0;
}

uint64_t plannedQuickBytes(uint64_t size) {
    if (size >= kLargeFileBytes) return (QuickSamples(size).n + 1) * kSampleBytes;
    return std::min(size, kSampleBytes);
}

uint64_t plannedFullBytes(uint64_t size, uint64_t allocated) {
    return allocated != 0 ? std::min(size, allocated) : size;
}

EngineError hashZeroRun(ContentHasher& hasher, uint64_t count, ProgressBlock* progress) {
    return zeroRun(hasher, count, progress);
}

EngineError hashZeroRun(blake3_hasher& hasher, uint64_t count, ProgressBlock* progress) {
    return zeroRun(hasher, count, progress);
}

DigestResult hashOpenFile(ContentHasher& scratch, int fd, uint64_t limit, bool sequential, ProgressBlock* progress,
                          uint64_t planned) {
    scratch.reset();
    ByteAccount account{progress, progress != nullptr ? planned : 0};
    const EngineError e = sequential ? hashSequential(scratch, fd, limit, true, progress, account)
                                     : hashSparseWhole(scratch, fd, progress, account);
    return finishWith(scratch, e, account);
}

DigestResult hashOpenFile(DigestAlgorithm algorithm, int fd, uint64_t limit, bool sequential, ProgressBlock* progress,
                          uint64_t planned) {
    ContentHasher hasher(algorithm);
    return hashOpenFile(hasher, fd, limit, sequential, progress, planned);
}

DigestResult hashFileAtPath(ProgressBlock* progress, bool useSha256, std::string_view path, OpenedFile* opened) {
    UniqueFd fd;
    OpenedFile facts;
    const EngineError e = openRegularFile(AT_FDCWD, path, fd, &facts);
    if (e != EngineError::None) return failed(e);
    if (opened != nullptr) *opened = facts;
    ContentHasher hasher(useSha256 ? DigestAlgorithm::Sha256 : DigestAlgorithm::Blake3);
    // With no progress block there is nothing to cancel or count: a large file
    // without holes is read on a second thread while it is hashed. BLAKE3
    // hashes about as fast as the kernel copies, so the overlap nearly halves
    // the time; SHA-256 is several times slower than the copy and gains
    // nothing measurable from it.
    if (progress == nullptr && !useSha256 && facts.allocated >= facts.size && facts.size >= kReadAheadFromBytes) {
        bool started = false;
        const EngineError e = hashReadingAhead(hasher, fd.get(), started);
        if (started) {
            if (e != EngineError::None) return failed(e);
            DigestResult r;
            r.digest = hasher.finish();
            return r;
        }
    }
    return hashWhole(hasher, fd.get(), facts, progress, 0);
}

RangeResult hashRangeSparse(blake3_hasher& hasher, int fd, uint64_t start, uint64_t end, ProgressBlock* progress,
                            ByteAccount& account) {
    return rangeSparse(hasher, fd, start, end, progress, account);
}

RangeResult hashRangeSparse(ContentHasher& hasher, int fd, uint64_t start, uint64_t end, ProgressBlock* progress,
                            ByteAccount& account) {
    return rangeSparse(hasher, fd, start, end, progress, account);
}

DigestResult hashCandidateFile(ContentHasher& scratch, ProgressBlock* progress, int dirFd, std::string_view name,
                               bool quick, uint64_t size, uint64_t planned) {
    UniqueFd fd;
    OpenedFile facts;
    const EngineError e = openRegularFile(dirFd, name, fd, &facts);
    if (e != EngineError::None) {
        // Nothing was read: the whole plan is still owed to bytes_done.
        ByteAccount account{progress, planned};
        account.settle();
        return failed(e);
    }
    if (!quick) return hashWhole(scratch, fd.get(), facts, progress, planned);
    if (size < kLargeFileBytes) return hashOpenFile(scratch, fd.get(), kSampleBytes, true, progress, planned);
    scratch.reset();
    ByteAccount account{progress, progress != nullptr ? planned : 0};
    const EngineError sampled = hashSamples(scratch, fd.get(), size, progress, account);
    return finishWith(scratch, sampled, account);
}

DigestResult hashCandidateFile(ProgressBlock* progress, bool useSha256, int dirFd, std::string_view name, bool quick,
                               uint64_t size, uint64_t planned) {
    ContentHasher hasher(useSha256 ? DigestAlgorithm::Sha256 : DigestAlgorithm::Blake3);
    return hashCandidateFile(hasher, progress, dirFd, name, quick, size, planned);
}

}  // namespace kelvaro::engine
