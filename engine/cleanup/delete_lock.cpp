#include "cleanup/delete_lock.h"

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <cstring>
#include <fcntl.h>
#include <iterator>
#include <sched.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace kelvaro::engine {

namespace {

// A holder between its bind and its listen, or one that let go between a
// bind and the connect that asks it, refuses the connection: start again.
// One that still refuses after this many tries never listens.
constexpr int kAttempts = 16;
// Refused deletes' connections drained per call, so that a flood of them
// cannot keep the holder from its work.
constexpr int kDrainedPerCall = 256;

std::string& nameSuffix() {
    static std::string suffix;
    return suffix;
}

UniqueFd streamSocket() { return UniqueFd(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0)); }

// The abstract address of `name`: a leading NUL, then the name's bytes.
socklen_t abstractAddress(const std::string& name, sockaddr_un& address) {
    address = {};
    address.sun_family = AF_UNIX;
    const size_t length = std::min(name.size(), sizeof(address.sun_path) - 1);
    std::memcpy(address.sun_path + 1, name.data(), length);
    return socklen_t(offsetof(sockaddr_un, sun_path) + 1 + length);
}

// How this process sees the account's ids (see the header).
enum class Ids : uint8_t { Machine, Renamed, Unknown };

Ids idsOfThisProcess(int& error) {
    const UniqueFd map(::open("/proc/self/uid_map", O_RDONLY | O_CLOEXEC));
    if (!map) {
        error = errno;
        return Ids::Unknown;
    }
    // The one map is a line of 33 bytes; a text that fills this buffer holds
    // more lines than one.
    char text[128];
    size_t length = 0;
    while (length < sizeof text) {
        const ssize_t got = ::read(map.get(), text + length, sizeof text - length);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) {
            error = errno;
            return Ids::Unknown;
        }
        if (got == 0) break;
        length += size_t(got);
    }
    if (length < sizeof text && detail::mapsEveryIdToItself(std::string_view(text, length))) return Ids::Machine;
    return Ids::Renamed;
}

enum class Claim : uint8_t { Bound, ThisAccount, OtherAccount, Unanswered, Failed };

struct Claimed {
    Claim claim = Claim::Failed;
    UniqueFd socket;
    int error = 0;
    uid_t holder = 0;
};

// Binds `name` and listens on it, or finds out who holds it.
Claimed claim(const std::string& name) {
    sockaddr_un address{};
    const socklen_t length = abstractAddress(name, address);
    const auto* generic = reinterpret_cast<const sockaddr*>(&address);
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        UniqueFd own = streamSocket();
        if (!own) return {Claim::Failed, {}, errno};
        if (::bind(own.get(), generic, length) == 0) {
            if (::listen(own.get(), SOMAXCONN) != 0) return {Claim::Failed, {}, errno};
            return {Claim::Bound, std::move(own)};
        }
        if (errno != EADDRINUSE) return {Claim::Failed, {}, errno};
        UniqueFd asker = streamSocket();
        if (!asker) return {Claim::Failed, {}, errno};
        int connected = 0;
        while ((connected = ::connect(asker.get(), generic, length)) != 0 && errno == EINTR) {
        }
        if (connected == 0) {
            ucred credentials{};
            socklen_t size = sizeof(credentials);
            if (::getsockopt(asker.get(), SOL_SOCKET, SO_PEERCRED, &credentials, &size) != 0)
                return {Claim::Failed, {}, errno};
            if (credentials.uid == ::geteuid()) return {Claim::ThisAccount, {}};
            return {Claim::OtherAccount, {}, 0, credentials.uid};
        }
        // EAGAIN: the holder's queue is full, it cannot be asked.
        if (errno == EAGAIN) return {Claim::Unanswered, {}};
        if (errno != ECONNREFUSED) return {Claim::Failed, {}, errno};
        ::sched_yield();
    }
    return {Claim::Unanswered, {}};
}

}  // namespace

namespace detail {

bool mapsEveryIdToItself(std::string_view uidMap) {
    constexpr std::string_view kFields[] = {"0", "0", "4294967295"};
    size_t field = 0;
    size_t at = 0;
    while (true) {
        while (at < uidMap.size() && (uidMap[at] == ' ' || uidMap[at] == '\t' || uidMap[at] == '\n')) ++at;
        if (at == uidMap.size()) return field == std::size(kFields);
        size_t end = at;
        while (end < uidMap.size() && uidMap[end] != ' ' && uidMap[end] != '\t' && uidMap[end] != '\n') ++end;
        if (field == std::size(kFields) || uidMap.substr(at, end - at) != kFields[field]) return false;
        ++field;
        at = end;
    }
}

std::string deleteLockName() { return "kelvaro-delete-" + std::to_string(::geteuid()) + nameSuffix(); }

std::string resultsDeleteLockName(uint64_t device, uint64_t inode) {
    std::string name = "kelvaro-delete-" + std::to_string(::geteuid());
    name += '-';
    name += std::to_string(device);
    name += '-';
    name += std::to_string(inode);
    name += nameSuffix();
    return name;
}

void setDeleteLockSuffix(std::string_view suffix) { nameSuffix().assign(suffix); }

}  // namespace detail

DeleteLock::DeleteLock(uint64_t resultsDevice, uint64_t resultsInode) {
    // Checked before any name is bound: with renamed ids the names would be
    // wrong ones.
    if (idsOfThisProcess(m_error) != Ids::Machine) {
        m_state = State::RenamedIds;
        return;
    }
    // The results' name first: a delete holds it from before it takes the
    // account's name until after it lets that go, so the account's name held
    // by this account with the results' name free means other results. (A
    // delete of these results that is itself about to be refused by a third
    // one can make a refusal read "these results" for that moment.)
    for (const bool account : {false, true}) {
        Claimed claimed = claim(account ? detail::deleteLockName()
                                        : detail::resultsDeleteLockName(resultsDevice, resultsInode));
        switch (claimed.claim) {
        case Claim::Bound: (account ? m_account : m_results) = std::move(claimed.socket); continue;
        case Claim::ThisAccount: m_state = account ? State::OtherResults : State::TheseResults; break;
        case Claim::OtherAccount:
            m_state = State::OtherAccount;
            m_holder = claimed.holder;
            break;
        case Claim::Unanswered: m_state = State::Unanswered; break;
        case Claim::Failed:
            m_state = State::Unavailable;
            m_error = claimed.error;
            break;
        }
        m_account.reset();
        m_results.reset();
        return;
    }
    m_state = State::Held;
}

void DeleteLock::drain() {
    for (const UniqueFd* socket : {&m_account, &m_results}) {
        if (!*socket) continue;
        for (int i = 0; i < kDrainedPerCall; ++i) {
            const int waiting = ::accept4(socket->get(), nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
            if (waiting < 0) break;
            ::close(waiting);
        }
    }
}

std::string DeleteLock::problem() const {
    switch (m_state) {
    case State::Held:
    case State::TheseResults:
    case State::OtherResults: return {};
    case State::OtherAccount:
        return "another account (uid " + std::to_string(m_holder) + ") holds this account's delete lock";
    case State::Unanswered: return "a program that does not answer holds this account's delete lock";
    case State::RenamedIds:
        if (m_error == 0) return {};
        return std::string("cannot read this process's user ids (/proc/self/uid_map): ") + std::strerror(m_error);
    case State::Unavailable: break;
    }
    return std::string("cannot make its socket: ") + std::strerror(m_error);
}

}  // namespace kelvaro::engine
