// The results writer's buffered output: 64 KiB system writes, a running
// position, zero padding to 8, and positioned writes for headers.
#pragma once

#include "space/space_section.h"

#include <cstddef>
#include <cstdint>
#include <memory>

namespace kelvaro::engine {

class BufferedOutput final : public space::SectionOutput {
public:
    static constexpr size_t kBufferBytes = 65536;

    explicit BufferedOutput(int fd);
    BufferedOutput(const BufferedOutput&) = delete;
    BufferedOutput& operator=(const BufferedOutput&) = delete;

    // Bytes written so far, buffered or not: the file offset of the next byte.
    uint64_t position() const override { return m_position; }
    // Appends bytes, flushing full buffers; a record that does not fit is
    // split across flushes. False once any write failed.
    bool write(const void* data, size_t size) override;
    // Zero bytes up to the next multiple of 8.
    bool padTo8();
    // Writes out whatever is buffered, looping over partial writes and EINTR.
    bool flush() override;
    // pwrite at an offset that was already flushed, until every byte is out.
    bool writeAt(uint64_t offset, const void* data, size_t size) override;

private:
    int m_fd;
    uint64_t m_position = 0;
    size_t m_used = 0;
    bool m_failed = false;
    std::unique_ptr<uint8_t[]> m_buffer;
};

}  // namespace kelvaro::engine
