/*
 * Helpers the walker tests share: they turn a finished walk's skip records into texts keyed by
 * relative path, and create and remove folder chains deeper than PATH_MAX through descriptors.
 * They also run a body in a forked child that hands its text back over a pipe. runUnprivileged
 * builds on runInChild by first dropping to uid 65534 when running as root. giveToUnprivileged
 * hands a tree to that user beforehand so the child may write in it.
 */
#include "support/walk_fixture.h"

#include <dirent.h>
#include <fcntl.h>
#include <ftw.h>
#include <grp.h>
#include <sys/wait.h>
#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>

namespace kelvaro::test {

std::map<std::string, std::string> skipTable(const engine::WalkState& state, const std::string& root) {
    std::map<std::string, std::string> out;
    for (const engine::WalkSkip& s : state.skips) {
        std::string p(s.path);
        // Strips root and the slash after it, so root/a/b becomes a/b and root itself becomes the
        // empty string; paths that do not start with root stay whole.
        if (p.compare(0, root.size(), root) == 0) p = p.size() > root.size() ? p.substr(root.size() + 1) : "";
        out[p] = std::string(engine::skipReasonName(s.reason)) + (s.isFolder ? "/folder" : "");
    }
    return out;
}

engine::EngineError walkAndFinish(engine::WalkState& state, const std::string& root) {
    const engine::EngineError e = engine::walkTrees(state, root);
    const engine::EngineError f = engine::finishWalk(state);
    // finishWalk runs even when the walk failed, and the walk's own error takes precedence over
    // the finish error.
    return e != engine::EngineError::None ? e : f;
}

std::string makeDeepDir(const std::string& base, const std::string& relative) {
    int at = ::open(base.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (at < 0) throw std::runtime_error("cannot open " + base);
    size_t start = 0;
    while (start < relative.size()) {
        size_t end = relative.find('/', start);
        if (end == std::string::npos) end = relative.size();
        const std::string name = relative.substr(start, end - start);
        ::mkdirat(at, name.c_str(), 0755);
        const int next = ::openat(at, name.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        ::close(at);
        if (next < 0) throw std::runtime_error("cannot make " + name);
        at = next;
        // For "a/b": end is 1, giving "a" and start 2; then end becomes 3, giving "b" and start 4,
        // which ends the loop.
        start = end + 1;
    }
    ::close(at);
    return base + "/" + relative;
}

namespace {

void removeBelow(int fd) {
    DIR* stream = ::fdopendir(fd);
    if (stream == nullptr) {
        ::close(fd);
        return;
    }
    while (const dirent* e = ::readdir(stream)) {
        const std::string name = e->d_name;
        if (name == "." || name == "..") continue;
        struct stat st {};
        // Entries that vanish or cannot be examined are skipped; with AT_SYMLINK_NOFOLLOW a link
        // to a folder is unlinked as a plain entry rather than followed.
        if (::fstatat(::dirfd(stream), name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) continue;
        if (S_ISDIR(st.st_mode)) {
            ::fchmodat(::dirfd(stream), name.c_str(), 0700, 0);
            const int child = ::openat(::dirfd(stream), name.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
            // The recursive call takes over child through fdopendir, and the recursion goes as
            // deep as the tree.
            if (child >= 0) removeBelow(child);
            ::unlinkat(::dirfd(stream), name.c_str(), AT_REMOVEDIR);
        } else {
            ::unlinkat(::dirfd(stream), name.c_str(), 0);
        }
    }
    ::closedir(stream);
}

}  // namespace

std::optional<std::string> runInChild(const std::function<std::optional<std::string>()>& body,
                                      const std::string& cannot, std::string& why) {
    // This exit code separates "body gave nothing" from every other child failure.
    constexpr int kCannot = 77;
    int fds[2];
    if (::pipe(fds) != 0) {
        why = "pipe failed";
        return std::nullopt;
    }
    const pid_t pid = ::fork();
    if (pid < 0) {
        why = "fork failed";
        ::close(fds[0]);
        ::close(fds[1]);
        return std::nullopt;
    }
    if (pid == 0) {
        ::close(fds[0]);
        const std::optional<std::string> out = body();
        if (!out) ::_exit(kCannot);
        size_t done = 0;
        while (done < out->size()) {
            const ssize_t n = ::write(fds[1], out->data() + done, out->size() - done);
            if (n <= 0) break;
            done += size_t(n);
        }
        ::close(fds[1]);
        ::_exit(0);
    }
    ::close(fds[1]);
    // The parent closed its write end just above, so the read loop ends once the child's end
    // closes; draining before waitpid keeps large output from filling the pipe and blocking the
    // child.
    std::string text;
    char buffer[4096];
    ssize_t n;
    while ((n = ::read(fds[0], buffer, sizeof buffer)) > 0) text.append(buffer, size_t(n));
    ::close(fds[0]);
    int status = 0;
    ::waitpid(pid, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        why = WIFEXITED(status) && WEXITSTATUS(status) == kCannot ? cannot : "the child process failed";
        return std::nullopt;
    }
    return text;
}

std::optional<std::string> runUnprivileged(const std::function<std::string()>& body, std::string& why) {
    constexpr uid_t kNobody = 65534;
    return runInChild(
        [&]() -> std::optional<std::string> {
            // Checks the real uid; when it is not root, the body runs as the current user
            // unchanged.
            if (::getuid() == 0) {
                // Supplementary groups are cleared and the gid is set before the uid, because
                // after setuid the process could no longer change its groups; the geteuid check
                // confirms the switch took effect.
                if (::setgroups(0, nullptr) != 0 || ::setgid(kNobody) != 0 || ::setuid(kNobody) != 0 ||
                    ::geteuid() != kNobody)
                    return std::nullopt;
            }
            return body();
        },
        "cannot switch to the unprivileged user 65534", why);
}

namespace {

int chownOne(const char* p, const struct stat*, int, FTW*) {
    ::lchown(p, 65534, 65534);
    return 0;
}

}  // namespace

void giveToUnprivileged(const std::string& path) {
    // Only root may hand files to another user, so otherwise nothing is changed.
    if (::getuid() != 0) return;
    ::nftw(path.c_str(), chownOne, 16, FTW_PHYS);
}

void removeDeepTree(const std::string& base) {
    const int fd = ::open(base.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) removeBelow(fd);
    ::rmdir(base.c_str());
}

}  // namespace kelvaro::test
