// A folder opener for tests: opens folders for real, except where a test
// scripts a failure, a substitute, a hang until released, or a cancel.
#pragma once

#include "core/progress.h"
#include "walk/walker.h"

#include <condition_variable>
#include <cerrno>
#include <fcntl.h>
#include <map>
#include <mutex>
#include <string>
#include <vector>

namespace kelvaro::test {

// Opens folders for real, except that chosen paths fail with a chosen errno,
// one path hangs until released, and one path's open sets a cancel flag.
class ScriptedOpener : public engine::FolderOpener {
public:
    std::map<std::string, int> failWith;
    std::map<std::string, std::string> openInstead;  // path -> what to open for it (no O_DIRECTORY)
    std::string hangOn;
    std::string cancelOn;
    engine::ProgressBlock* cancelTarget = nullptr;

    int openFolder(const char* path) override {
        const std::string p(path);
        {
            std::lock_guard lock(m_mutex);
            m_opened.push_back(p);
        }
        if (const auto it = failWith.find(p); it != failWith.end()) {
            errno = it->second;
            return -1;
        }
        if (const auto it = openInstead.find(p); it != openInstead.end())
            return ::open(it->second.c_str(), O_RDONLY | O_CLOEXEC);
        if (p == cancelOn && cancelTarget != nullptr) cancelTarget->cancel.store(true);
        if (p == hangOn) {
            std::unique_lock lock(m_mutex);
            m_hanging = true;
            m_changed.notify_all();
            m_changed.wait(lock, [&] { return m_released; });
        }
        return ::open(path, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    }

    void waitUntilHanging() {
        std::unique_lock lock(m_mutex);
        m_changed.wait(lock, [&] { return m_hanging; });
    }
    void release() {
        std::lock_guard lock(m_mutex);
        m_released = true;
        m_changed.notify_all();
    }
    std::vector<std::string> opened() {
        std::lock_guard lock(m_mutex);
        return m_opened;
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_changed;
    bool m_hanging = false;
    bool m_released = false;
    std::vector<std::string> m_opened;
};

}  // namespace kelvaro::test
