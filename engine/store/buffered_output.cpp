/*
 * Collects appended bytes in a 64 KiB heap buffer and hands each full buffer to writeAll, while
 * m_position counts every byte accepted, so position() is always the file offset of the next byte.
 * The first failed flush sets m_failed, after which write and flush both return false at once.
 * writeAt goes straight to pwrite and bypasses the buffer, so it only reaches bytes that an
 * earlier flush has already written out.
 */
#include "store/buffered_output.h"

#include "store/file_io.h"

#include <cerrno>
#include <cstring>
#include <unistd.h>

namespace kelvaro::engine {

BufferedOutput::BufferedOutput(int fd) : m_fd(fd), m_buffer(new uint8_t[kBufferBytes]) {}

bool BufferedOutput::write(const void* data, size_t size) {
    const auto* p = static_cast<const uint8_t*>(data);
    while (size > 0 && !m_failed) {
        // A flush happens only when the buffer is full and more bytes remain, so a buffer that
        // fills exactly stays in memory until the next write or an explicit flush.
        if (m_used == kBufferBytes && !flush()) return false;
        const size_t take = size < kBufferBytes - m_used ? size : kBufferBytes - m_used;
        std::memcpy(m_buffer.get() + m_used, p, take);
        m_used += take;
        m_position += take;
        p += take;
        size -= take;
    }
    return !m_failed;
}

bool BufferedOutput::padTo8() {
    static constexpr uint8_t kZeros[8] = {};
    // Example: at position 13, 13 % 8 is 5 and (8 - 5) % 8 gives 3 zero bytes; at position 16 the
    // outer % 8 turns 8 into 0.
    const size_t pad = size_t((8 - m_position % 8) % 8);
    return write(kZeros, pad);
}

bool BufferedOutput::flush() {
    if (m_failed) return false;
    if (!writeAll(m_fd, m_buffer.get(), m_used)) {
        m_failed = true;
        return false;
    }
    m_used = 0;
    return true;
}

bool BufferedOutput::writeAt(uint64_t offset, const void* data, size_t size) {
    const auto* p = static_cast<const uint8_t*>(data);
    while (size > 0) {
        const ssize_t n = ::pwrite(m_fd, p, size, off_t(offset));
        if (n < 0 && errno == EINTR) continue;
        // A zero-byte pwrite counts as failure so the loop cannot spin; unlike flush, a failure
        // here does not set m_failed.
        if (n <= 0) return false;
        p += n;
        offset += uint64_t(n);
        size -= size_t(n);
    }
    return true;
}

}  // namespace kelvaro::engine
