// Real duplicate files on disk with a results file that describes them, for
// the delete tests, and Trash callbacks of every kind.
#pragma once

#include "query_fixture.h"

#include <atomic>
#include <condition_variable>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <mutex>
#include <sys/stat.h>
#include <vector>

namespace kelvaro::test {

// The BLAKE3 digest of a file, through the engine's own export.
inline std::array<uint8_t, 32> digestOf(const std::string& path, bool sha256 = false) {
    std::array<uint8_t, 32> d{};
    EXPECT_EQ(hash_file(path.c_str(), sha256 ? 1 : 0, d.data()), 0) << path;
    return d;
}

inline int64_t mtimeOf(const std::string& path) {
    struct stat st {};
    EXPECT_EQ(::lstat(path.c_str(), &st), 0) << path;
    return int64_t(st.st_mtim.tv_sec);
}

inline bool exists(const std::string& path) {
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0;
}

// Writes each path (absolute, under the folder) with `contents` and returns
// the group that a scan would have recorded: members in the given order.
inline FixtureGroup diskGroup(const std::vector<std::string>& paths, const std::string& contents, bool sha256 = false) {
    FixtureGroup g;
    g.size = contents.size();
    for (const auto& p : paths) {
        if (!exists(p)) {
            FILE* f = std::fopen(p.c_str(), "wb");
            EXPECT_NE(f, nullptr) << p;
            if (f) {
                std::fwrite(contents.data(), 1, contents.size(), f);
                std::fclose(f);
            }
        }
        g.members.push_back({p, mtimeOf(p), 0});
    }
    g.digest = digestOf(paths.front(), sha256);
    return g;
}

// A Trash that moves every path into `bin` (keeping a counter in the name).
struct MoveTrash {
    MoveTrash() = default;
    explicit MoveTrash(std::string folder) : bin(std::move(folder)) {}
    std::string bin;
    std::vector<int64_t> calls;  // paths per call
    int moved = 0;

    static int32_t callback(void* context, const char* const* paths, int64_t count, char* error, int64_t capacity) {
        auto* self = static_cast<MoveTrash*>(context);
        self->calls.push_back(count);
        for (int64_t i = 0; i < count; ++i) {
            const std::string target = self->bin + "/" + std::to_string(self->moved++);
            if (std::rename(paths[i], target.c_str()) != 0) {
                if (error && capacity > 0) std::snprintf(error, size_t(capacity), "cannot move %s", paths[i]);
                return -1;
            }
        }
        return 0;
    }
};

// A Trash that refuses every call, with `message` (empty: writes nothing).
struct RefusingTrash {
    explicit RefusingTrash(std::string text) : message(std::move(text)) {}
    std::string message;
    std::vector<int64_t> calls;

    static int32_t callback(void* context, const char* const*, int64_t count, char* error, int64_t capacity) {
        auto* self = static_cast<RefusingTrash*>(context);
        self->calls.push_back(count);
        if (!self->message.empty() && error && capacity > 0) {
            const size_t n = std::min(self->message.size(), size_t(capacity - 1));
            std::memcpy(error, self->message.data(), n);
            error[n] = '\0';
        }
        return -1;
    }
};

// A Trash that blocks until released, then moves like MoveTrash.
struct BlockingTrash {
    MoveTrash inner;
    std::mutex mutex;
    std::condition_variable cv;
    bool entered = false;
    bool released = false;

    static int32_t callback(void* context, const char* const* paths, int64_t count, char* error, int64_t capacity) {
        auto* self = static_cast<BlockingTrash*>(context);
        {
            std::unique_lock lock(self->mutex);
            self->entered = true;
            self->cv.notify_all();
            self->cv.wait(lock, [&] { return self->released; });
        }
        return MoveTrash::callback(&self->inner, paths, count, error, capacity);
    }
    void waitEntered() {
        std::unique_lock lock(mutex);
        cv.wait(lock, [&] { return entered; });
    }
    void release() {
        std::lock_guard lock(mutex);
        released = true;
        cv.notify_all();
    }
};

// The JSON text of a string list.
inline std::string jsonList(const std::vector<std::string>& items) {
    std::string s = "[";
    for (size_t i = 0; i < items.size(); ++i) s += (i ? ",\"" : "\"") + items[i] + "\"";
    return s + "]";
}

}  // namespace kelvaro::test
