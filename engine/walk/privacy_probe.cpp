// The privacy probe: folder opens on a thread of their own that a cancel can abandon.
//
// Protocol of the probe block's open state (one winner per transition):
//
//   probe thread                         prober (walkTrees' thread)
//   state = 1 (inside open)              polls every 10 ms (woken early by the
//                                        done bell), publishes the path
//   open ... returns                     cancel seen for 250 ms and state == 1:
//   CAS 1 -> 0; lost: abandoned, stop      CAS 1 -> 2; won: detach, Cancelled
//   store status                         state == 3: join, read statuses
//   after the last path: CAS 0 -> 3,
//   ring the done bell
//
// The block is shared_ptr-owned: an abandoned thread frees it when its open
// finally returns.
#include "walk/privacy_probe.h"

#include "platform/directory_reader.h"
#include "platform/thread.h"
#include "walk/entry_rules.h"

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <dirent.h>
#include <memory>
#include <unistd.h>

namespace kelvaro::engine::detail {

// Each entry is appended to HOME after a single '/', and the probe opens them in this order.
const char* const kPrivacyFolders[17] = {
    "Desktop",
    "Documents",
    "Downloads",
    "Pictures",
    "Movies",
    "Music",
    "Public",
    "Library/Mobile Documents",
    "Library/CloudStorage",
    "Library/Mail",
    "Library/Messages",
    "Library/Safari",
    "Library/Calendars",
    "Library/Reminders",
    "Library/HomeKit",
    "Library/Containers",
    "Library/Group Containers",
};

namespace {

// The values of PrivacyProbe::state. Only the prober sets kGivenUp, and only the probe thread sets
// kDone.
enum ProbeState : uint8_t { kBetween = 0, kOpening = 1, kGivenUp = 2, kDone = 3 };

struct PrivacyProbe {
    std::vector<std::string> paths;
    std::vector<uint32_t> statuses;
    // The index of the path now being opened, which the prober reads to publish that path.
    std::atomic<size_t> index{0};
    std::atomic<uint8_t> state{kBetween};
    std::shared_ptr<FolderOpener> opener;
    Doorbell done;  // rung when the last path has been probed
};

// Each open is bracketed by a store of kOpening and a CAS back to kBetween. Losing that CAS means
// the prober has set kGivenUp and left, so the thread returns without writing any further status.
void probeThreadBody(PrivacyProbe& probe) {
    for (size_t i = 0; i < probe.paths.size(); ++i) {
        probe.index.store(i, std::memory_order_release);
        probe.state.store(kOpening, std::memory_order_release);
        const int fd = openFolder(probe.opener.get(), probe.paths[i].c_str());
        // errno is saved before close, which may change it.
        const int err = errno;
        if (fd >= 0) ::close(fd);
        uint8_t expected = kOpening;
        if (!probe.state.compare_exchange_strong(expected, kBetween, std::memory_order_acq_rel)) return;
        // The status is written only after winning the CAS, so the prober reads it only after it
        // has seen kDone.
        probe.statuses[i] = fd >= 0 ? 0 : uint32_t(err);
    }
    uint8_t expected = kBetween;
    probe.state.compare_exchange_strong(expected, kDone, std::memory_order_acq_rel);
    // The bell ends the prober's wait at once rather than at its next poll.
    probe.done.ring();
}

// Requires at least "/x" past root. For example, root "/home/a" with "/home/a/Desktop" gives size
// 15 ≥ 9, a matching prefix and '/' at index 7, so it passes.
bool strictlyBelow(std::string_view candidate, std::string_view root) {
    if (root == "/") return candidate.size() >= 2;
    return candidate.size() >= root.size() + 2 && candidate.substr(0, root.size()) == root &&
           candidate[root.size()] == '/';
}

bool endsWith(std::string_view s, std::string_view tail) {
    return s.size() >= tail.size() && s.substr(s.size() - tail.size()) == tail;
}

// Only permission refusals count as denials; other errors, such as ENOENT, are ignored.
bool refused(uint32_t status) { return status == EPERM || status == EACCES; }

// The folders of each container folder, for the second probe.
std::vector<std::string> containerCandidates(const std::vector<std::string>& paths,
                                             const std::vector<uint32_t>& statuses,
                                             std::span<const std::string> excludePaths) {
    std::vector<std::string> out;
    // Index 0 is the root itself. Only container folders that opened with status 0 are listed.
    for (size_t i = 1; i < paths.size(); ++i) {
        const std::string& folder = paths[i];
        if (statuses[i] != 0) continue;
        if (!endsWith(folder, "Library/Containers") && !endsWith(folder, "Library/Group Containers")) continue;
        DirStream stream(::opendir(folder.c_str()));
        if (!stream) continue;
        while (const dirent* entry = ::readdir(stream.get())) {
            // Hidden entries are skipped, as is any entry whose d_type is not DT_DIR.
            if (entry->d_name[0] == '.' || entry->d_type != DT_DIR) continue;
            std::string candidate = folder + "/" + entry->d_name;
            // Excluded paths are never probed.
            if (!pathInList(excludePaths, candidate)) out.push_back(std::move(candidate));
        }
    }
    return out;
}

}  // namespace

std::vector<std::string> privacyProbeList(std::string_view root, const char* home,
                                          std::span<const std::string> excludePaths) {
    std::vector<std::string> list;
    list.emplace_back(root);
    // Without HOME, only the root is probed.
    if (home == nullptr) return list;
    std::string_view base(home);
    while (!base.empty() && base.back() == '/') base.remove_suffix(1);
    for (const char* folder : kPrivacyFolders) {
        std::string candidate = std::string(base) + "/" + folder;
        if (strictlyBelow(candidate, root) && !pathInList(excludePaths, candidate))
            list.push_back(std::move(candidate));
    }
    return list;
}

EngineError probePrivacyFolders(WalkState& state, std::vector<std::string>& paths, std::vector<uint32_t>& statuses) {
    // The block is shared with the thread's closure, so an abandoned thread keeps it alive after
    // this function returns.
    auto probe = std::make_shared<PrivacyProbe>();
    probe->paths = std::move(paths);
    probe->statuses.assign(probe->paths.size(), 0);
    probe->opener = state.opener;

    ProgressBlock* progress = state.progress;
    bool published = false;
    Thread thread;
    if (!thread.start([probe] { probeThreadBody(*probe); })) {
        // No thread: probe here, with no way to give up on a hanging open.
        probeThreadBody(*probe);
    } else {
        size_t lastIndex = 0;
        bool cancelSeen = false;
        uint64_t cancelAt = 0;
        while (probe->state.load(std::memory_order_acquire) != kDone) {
            if (progress != nullptr) {
                const size_t index = probe->index.load(std::memory_order_acquire);
                // Publishes only when the index changes, so the path of a hanging open stays
                // shown.
                if (!published || index != lastIndex) {
                    publishItem(progress, 0, probe->paths[index]);
                    published = true;
                    lastIndex = index;
                }
                if (progress->isCancelled()) {
                    // The first cancel only starts the clock; giving up also requires
                    // kAbandonAfterNs to pass.
                    if (!cancelSeen) {
                        cancelSeen = true;
                        cancelAt = monotonicNanos();
                    } else if (monotonicNanos() - cancelAt >= kAbandonAfterNs) {
                        uint8_t expected = kOpening;
                        // This CAS fails while the thread is between opens, and the loop then
                        // keeps waiting. Winning it makes the thread's own CAS fail, so the thread
                        // stops without touching statuses.
                        if (probe->state.compare_exchange_strong(expected, kGivenUp, std::memory_order_acq_rel)) {
                            thread.detach();
                            clearItem(progress, 0);
                            // On this path, `paths` and `statuses` are not restored for the
                            // caller.
                            return EngineError::Cancelled;
                        }
                    }
                }
            }
            // Sleeps at most kWaitPollMicros, or less if the done bell rings.
            probe->done.wait(kWaitPollMicros);
        }
        thread.join();
    }
    paths = std::move(probe->paths);
    statuses = std::move(probe->statuses);
    // `published` is set only when progress is non-null.
    if (published) clearItem(progress, 0);
    return EngineError::None;
}

EngineError runPrivacyCheck(WalkState& state, WalkWorker& rootContext, std::string_view root) {
    std::vector<std::string> paths = privacyProbeList(root, std::getenv("HOME"), state.excludePaths);
    std::vector<uint32_t> statuses;
    EngineError e = probePrivacyFolders(state, paths, statuses);
    if (e != EngineError::None) return e;
    // The list always starts with the root, so statuses[0] exists. Any failure to open the root
    // ends the check, whatever the errno.
    if (statuses[0] != 0) return EngineError::CannotOpenDirectory;
    for (size_t i = 1; i < paths.size(); ++i)
        if (refused(statuses[i])) state.privacyDenied.push_back(rootContext.storage.copy(paths[i]));

    std::vector<std::string> containers = containerCandidates(paths, statuses, state.excludePaths);
    if (containers.empty()) return EngineError::None;
    // The second probe overwrites `statuses`, since the first round's results are no longer read.
    e = probePrivacyFolders(state, containers, statuses);
    if (e != EngineError::None) return e;
    // The container list has no root entry, so indexing starts at 0.
    for (size_t i = 0; i < containers.size(); ++i)
        if (refused(statuses[i])) state.privacyDenied.push_back(rootContext.storage.copy(containers[i]));
    return EngineError::None;
}

}  // namespace kelvaro::engine::detail
