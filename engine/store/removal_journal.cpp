#include "store/removal_journal.h"

#include "platform/paths.h"
#include "store/file_io.h"
#include "store/side_json.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace kelvaro::engine {

namespace {

constexpr uint64_t kMaxJournalBytes = 64ull << 20;
constexpr std::string_view kHeaderWord = "kelvaro-removal-journal ";

std::string headerOf(std::string_view resultsId) {
    std::string header(kHeaderWord);
    header += resultsId;
    header += '\n';
    return header;
}

// Why the journal at `path` cannot be written, from the error of its open.
std::string journalProblem(int error, const std::string& path) {
    switch (error) {
    case ELOOP:
    case EISDIR:
    case ENXIO:
    case ENODEV:
    case ETXTBSY: return "something other than a file is at " + path;
    case EROFS: return path + " is on a read-only file system";
    case EACCES:
    case EPERM: return "permission denied for " + path;
    case ENOSPC:
    case EDQUOT: return "no space left for " + path;
    default: return "cannot open " + path + ": " + std::strerror(error);
    }
}

}  // namespace

std::string RemovalJournal::open(const std::string& path, std::string_view resultsId) {
    m_pending.clear();
    m_cut = false;
    m_fd.reset();
    m_path = path;
    if (m_path.empty()) return {};
    // Non-blocking, so that a FIFO in its place is refused at once (a write
    // only open of a FIFO without a reader fails) instead of waiting.
    m_fd.reset(::open(m_path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0600));
    if (!m_fd) return journalProblem(errno, m_path);
    struct stat st {};
    if (::fstat(m_fd.get(), &st) != 0) {
        const int error = errno;
        m_fd.reset();
        return journalProblem(error, m_path);
    }
    if (!S_ISREG(st.st_mode)) {
        m_fd.reset();
        return journalProblem(EISDIR, m_path);
    }
    if (st.st_size == 0) {
        const std::string header = headerOf(resultsId);
        if (!writeAll(m_fd.get(), header.data(), header.size())) {
            const int error = errno;
            m_fd.reset();
            return journalProblem(error, m_path);
        }
    }
    return {};
}

void RemovalJournal::add(std::string_view path) {
    if (!m_fd) return;
    m_pending += base64Encode(path);
    m_pending += '\n';
}

bool RemovalJournal::commit() {
    if (!m_fd) return m_path.empty();
    if (m_pending.empty()) return true;
    // A write cut short (the disk full) leaves part of a line, and the next
    // line written after it would read as one line with it: a garbled path,
    // its file then on no record. The journal is cut back to its last whole
    // line; when even that fails it takes no more lines.
    struct stat before {};
    const bool whole = !m_cut && ::fstat(m_fd.get(), &before) == 0;
    const bool written = whole && writeAll(m_fd.get(), m_pending.data(), m_pending.size());
    m_pending.clear();
    if (whole && !written && ::ftruncate(m_fd.get(), before.st_size) != 0) m_cut = true;
    return written;
}

void RemovalJournal::end() {
    m_pending.clear();
    if (m_fd) {
        m_fd.reset();
        ::unlink(m_path.c_str());
    }
}

LeftJournal readLeftJournal(const std::string& path, std::string_view resultsId) {
    LeftJournal left;
    if (path.empty()) return left;
    struct stat st {};
    // Only a file is a journal: whatever else holds its name is left alone
    // (and refuses the next delete, which cannot open its own journal).
    if (::lstat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return left;
    const std::optional<std::string> text = readSmallFile(path, kMaxJournalBytes);
    if (!text) {
        left.state = LeftJournal::State::Unreadable;
        return left;
    }
    left.state = LeftJournal::State::Read;
    std::string_view rest(*text);
    const std::string header = headerOf(resultsId);
    if (rest.substr(0, header.size()) != header) return left;
    rest.remove_prefix(header.size());
    for (size_t end = rest.find('\n'); end != std::string_view::npos; end = rest.find('\n')) {
        std::optional<std::string> line = base64Decode(rest.substr(0, end));
        rest.remove_prefix(end + 1);
        struct stat status {};
        if (line && !line->empty()) {
            const int error = statNoFollowAnyLength(*line, status);
            if (error == ENOENT || error == ENOTDIR) left.gone.push_back(std::move(*line));
        }
    }
    return left;
}

}  // namespace kelvaro::engine
