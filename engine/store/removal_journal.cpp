#include "store/removal_journal.h"

#include "platform/paths.h"
#include "store/file_io.h"
#include "store/side_json.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace kelvaro::engine {

namespace {

constexpr uint64_t kMaxJournalBytes = 64ull << 20;
constexpr std::string_view kHeaderWord = "kelvaro-removal-journal ";

std::string headerOf(const RemovedPaths& record) {
    std::string header(kHeaderWord);
    header += record.resultsId;
    header += '\n';
    return header;
}

enum class Left : uint8_t { None, Read, Unreadable };

// The paths of the journal left behind that no longer exist.
Left goneInJournal(const RemovedPaths& record, std::vector<std::string>& gone) {
    if (record.journalPath.empty()) return Left::None;
    struct stat st {};
    if (::lstat(record.journalPath.c_str(), &st) != 0) return Left::None;
    const std::optional<std::string> text = readSmallFile(record.journalPath, kMaxJournalBytes);
    if (!text) return S_ISREG(st.st_mode) ? Left::Unreadable : Left::None;
    std::string_view rest(*text);
    const std::string header = headerOf(record);
    // A journal of other results under this name says nothing of these.
    if (rest.substr(0, header.size()) != header) return Left::Read;
    rest.remove_prefix(header.size());
    for (size_t end = rest.find('\n'); end != std::string_view::npos; end = rest.find('\n')) {
        std::optional<std::string> path = base64Decode(rest.substr(0, end));
        rest.remove_prefix(end + 1);
        struct stat status {};
        if (path && !path->empty()) {
            const int error = statNoFollowAnyLength(*path, status);
            if (error == ENOENT || error == ENOTDIR) gone.push_back(std::move(*path));
        }
    }
    return Left::Read;
}

}  // namespace

void RemovalJournal::start(const RemovedPaths& record) {
    m_path = record.filePath ? record.journalPath : std::string();
    m_header = headerOf(record);
}

void RemovalJournal::add(std::string_view path) {
    if (m_path.empty() || m_failed) return;
    m_pending += base64Encode(path);
    m_pending += '\n';
}

void RemovalJournal::commit() {
    if (m_pending.empty()) return;
    if (!m_fd && !m_failed) {
        m_fd.reset(::open(m_path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0600));
        struct stat st {};
        if (!m_fd || ::fstat(m_fd.get(), &st) != 0 || !S_ISREG(st.st_mode)) {
            // No journal (a read-only folder, something else in its place):
            // the record at the end is all there is, as it would be anyway.
            m_fd.reset();
            m_failed = true;
        } else if (st.st_size == 0) {
            m_pending.insert(0, m_header);
        }
    }
    if (m_fd && !writeAll(m_fd.get(), m_pending.data(), m_pending.size())) m_failed = true;
    m_pending.clear();
}

void RemovalJournal::end() {
    m_pending.clear();
    if (m_fd) {
        m_fd.reset();
        ::unlink(m_path.c_str());
    }
}

void replayRemovalJournal(RemovedPaths& record) {
    std::vector<std::string> gone;
    const Left left = goneInJournal(record, gone);
    if (left == Left::Unreadable) markRemovedOverflowed(record);
    for (const std::string& path : gone) addRemovedPath(record, path);
}

bool settleRemovalJournal(RemovedPaths& record) {
    std::vector<std::string> gone;
    const Left left = goneInJournal(record, gone);
    if (left == Left::None) return false;
    if (left == Left::Unreadable) markRemovedOverflowed(record);
    const std::vector<std::string_view> views(gone.begin(), gone.end());
    saveRemovedPaths(record, views.data(), views.size());
    if (!record.writeFailed) ::unlink(record.journalPath.c_str());
    return true;
}

}  // namespace kelvaro::engine
