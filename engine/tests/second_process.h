// Places a second process of this account may delete from while a delete
// runs: a user namespace that maps the account to another id, a sandbox that
// forbids sockets or binding, a delete lock whose holder's queue is full.
// Each is made for real in a child process (a namespace, a seccomp filter,
// a flood of connections), never by a seam.
#pragma once

#include <cerrno>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <functional>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sched.h>
#include <string>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/syscall.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

namespace kelvaro::test {

// Where the second delete runs.
enum class Place {
    Plain,             // as the first one
    OtherUserIds,      // a new user namespace that maps the account to another id
    SocketsForbidden,  // a sandbox whose socket() fails (EAFNOSUPPORT, as systemd's address family rule does)
    BindForbidden,     // a sandbox whose bind() fails (EACCES, as a security module's refusal does)
    HolderFlooded      // the account's lock held, its queue full of connections that no one accepts
};

inline std::string errorText(const char* what, int error) { return std::string(what) + ": " + std::strerror(error); }

inline bool writeProcFile(const char* path, const std::string& text) {
    const int fd = ::open(path, O_WRONLY | O_CLOEXEC);
    if (fd < 0) return false;
    const bool written = ::write(fd, text.data(), text.size()) == ssize_t(text.size());
    ::close(fd);
    return written;
}

// The id this account has inside the namespace of enterOtherUserIds.
inline uid_t otherUserId(uid_t uid) { return uid == 0 ? 1000 : 0; }

// Moves this (single-threaded) process into a new user namespace in which
// its account is another id: root becomes 1000, anyone else 0, as `unshare
// -r` or a rootless container does. The process writes its own maps (one id
// each), which needs no privilege. "" or why not.
inline std::string enterOtherUserIds() {
    const uid_t uid = ::geteuid();
    const gid_t gid = ::getegid();
    if (::unshare(CLONE_NEWUSER) != 0) return errorText("cannot make a user namespace", errno);
    const uid_t inside = otherUserId(uid);
    if (!writeProcFile("/proc/self/setgroups", "deny") ||
        !writeProcFile("/proc/self/uid_map", std::to_string(inside) + " " + std::to_string(uid) + " 1") ||
        !writeProcFile("/proc/self/gid_map", std::to_string(inside) + " " + std::to_string(gid) + " 1"))
        return errorText("cannot map ids in a user namespace", errno);
    if (::geteuid() != inside) return "the user namespace did not give this account id " + std::to_string(inside);
    return {};
}

// Makes every later call of system call `number` in this process fail with
// `error`, through a seccomp filter. "" or why not.
inline std::string forbidSystemCall(long number, int error) {
    sock_filter filter[] = {
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, uint32_t(number), 0, 1),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | (uint32_t(error) & SECCOMP_RET_DATA)),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
    };
    sock_fprog program{uint16_t(sizeof(filter) / sizeof(filter[0])), filter};
    if (::prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) != 0) return errorText("cannot set no_new_privs", errno);
    if (::prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &program) != 0)
        return errorText("cannot install a seccomp filter", errno);
    return {};
}

// The kernel's cap on a listening socket's queue.
inline long listenQueueCap() {
    long cap = 4096;
    if (FILE* f = std::fopen("/proc/sys/net/core/somaxconn", "r")) {
        if (std::fscanf(f, "%ld", &cap) != 1) cap = 4096;
        std::fclose(f);
    }
    return cap;
}

// Connects to the abstract socket `name` until its listener's queue is
// full (the connections stay open until the process ends). "" or why not.
inline std::string fillQueueOf(const std::string& name) {
    rlimit files{};
    if (::getrlimit(RLIMIT_NOFILE, &files) == 0 && files.rlim_cur < files.rlim_max) {
        files.rlim_cur = files.rlim_max;
        ::setrlimit(RLIMIT_NOFILE, &files);
    }
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    name.copy(address.sun_path + 1, sizeof(address.sun_path) - 1);
    const auto length = socklen_t(offsetof(sockaddr_un, sun_path) + 1 + name.size());
    for (long i = 0; i < listenQueueCap() + 64; ++i) {
        const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
        if (fd < 0) return errorText("cannot open enough sockets to fill the queue", errno);
        if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), length) == 0) continue;
        const int error = errno;
        ::close(fd);
        if (error == EAGAIN) return {};
        return errorText("cannot connect to the lock", error);
    }
    return "the queue took more connections than the kernel's cap";
}

// Makes `place` in this process, once it has forked off (the lock named
// `lockName` is held by the parent for HolderFlooded). "" or why not.
inline std::string enterPlace(Place place, const std::string& lockName) {
    switch (place) {
    case Place::Plain: return {};
    case Place::OtherUserIds: return enterOtherUserIds();
    case Place::SocketsForbidden: return forbidSystemCall(SYS_socket, EAFNOSUPPORT);
    case Place::BindForbidden: return forbidSystemCall(SYS_bind, EACCES);
    case Place::HolderFlooded: return fillQueueOf(lockName);
    }
    return "no such place";
}

// Runs `body` in a forked child and returns the text it gave.
inline std::string textFromChild(const std::function<std::string()>& body) {
    int out[2];
    if (::pipe(out) != 0) return errorText("no pipe", errno);
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(out[0]);
        const std::string text = body();
        const bool written = ::write(out[1], text.data(), text.size()) == ssize_t(text.size());
        ::_exit(written ? 0 : 1);
    }
    ::close(out[1]);
    std::string text;
    char buffer[512];
    ssize_t got = 0;
    while ((got = ::read(out[0], buffer, sizeof buffer)) > 0) text.append(buffer, size_t(got));
    ::close(out[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    return text;
}

// Why `place` cannot be made on this machine, "" when it can.
inline std::string placeProblem(Place place) {
    switch (place) {
    case Place::Plain: return {};
    case Place::HolderFlooded: {
        rlimit files{};
        if (::getrlimit(RLIMIT_NOFILE, &files) != 0 || files.rlim_max < rlim_t(listenQueueCap() + 128))
            return "too few descriptors allowed to fill a listening socket's queue";
        return {};
    }
    default: return textFromChild([place] { return enterPlace(place, {}); });
    }
}

}  // namespace kelvaro::test
