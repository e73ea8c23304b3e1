/*
 * Lists a folder by reading batches of getdents64 records into the reader's own buffer and handing
 * them out one record at a time. m_pos and m_end mark the unread part, and a new batch is read
 * only when the last is used up, which replaces the bytes earlier names pointed into.
 */
#include "platform/directory_reader.h"

#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <sys/types.h>

namespace kelvaro::engine {
namespace {

EntryType typeOf(unsigned char dtype) {
    switch (dtype) {
    case DT_REG: return EntryType::Regular;
    case DT_DIR: return EntryType::Folder;
    case DT_LNK: return EntryType::Link;
    case DT_UNKNOWN: return EntryType::Unknown;
    default: return EntryType::Other;
    }
}

}  // namespace

int DirectoryReader::next(DirectoryEntry& entry) {
    for (;;) {
        if (m_pos >= m_end) {
            ssize_t n;
            do {
                n = ::getdents64(m_fd, m_buffer, sizeof m_buffer);
            } while (n < 0 && errno == EINTR);
            if (n < 0) return -1;
            if (n == 0) return 0;
            m_pos = 0;
            m_end = size_t(n);
        }
        // struct dirent64: d_ino (8), d_off (8), d_reclen (2), d_type (1), d_name.
        const unsigned char* record = m_buffer + m_pos;
        uint16_t reclen;
        std::memcpy(&reclen, record + 16, sizeof reclen);
        // A zero length would never move m_pos and would return the same record forever, so it
        // counts as a read failure.
        if (reclen == 0) return -1;
        m_pos += reclen;
        const char* name = reinterpret_cast<const char*>(record + 19);
        // Bounded by the record's end, so the scan never runs into the next record.
        const size_t length = ::strnlen(name, size_t(reclen) - 19);
        if ((length == 1 && name[0] == '.') || (length == 2 && name[0] == '.' && name[1] == '.')) continue;
        entry.name = {name, length};
        entry.type = typeOf(record[18]);
        return 1;
    }
}

}  // namespace kelvaro::engine
