/*
 * Keeps the buffer's bytes bound to the file range that starts at m_start: flush() writes them
 * there and only then moves m_start past them, so a flush that throws leaves both the buffer and
 * its position as they were.
 */
#include "ZipOutput.h"

#include "ZipFileIo.h"

#include <cstring>

namespace platform::zip {

namespace {
constexpr std::size_t kBufferSize = std::size_t(1) << 20;
}

ZipOutput::ZipOutput(int fd, quint64 start, QString path)
    : m_fd(fd),
      m_start(start),
      m_buffer(new char[kBufferSize]),
      m_path(std::move(path))
{}

void ZipOutput::write(const char* data, std::size_t size)
{
    // A block as large as the buffer goes to the file as it is, whatever the buffer holds.
    if (size >= kBufferSize) {
        flush();
        writeAt(m_fd, data, size, m_start, m_path);
        m_start += size;
        return;
    }
    if (size > kBufferSize - m_used)
        flush();
    std::memcpy(m_buffer.get() + m_used, data, size);
    m_used += size;
}

std::span<char> ZipOutput::space()
{
    if (m_used == kBufferSize)
        flush();
    return {m_buffer.get() + m_used, kBufferSize - m_used};
}

void ZipOutput::patch(quint64 offset, const char* data, std::size_t size)
{
    if (offset >= m_start && offset + size <= position()) {
        std::memcpy(m_buffer.get() + (offset - m_start), data, size);
        return;
    }
    // Part of the range at least lies outside the buffer. The buffer goes out first, or a later
    // flush could overwrite patched bytes with the old ones.
    flush();
    writeAt(m_fd, data, size, offset, m_path);
}

void ZipOutput::flush()
{
    if (m_used == 0)
        return;
    writeAt(m_fd, m_buffer.get(), m_used, m_start, m_path);
    m_start += m_used;
    m_used = 0;
}

} // namespace platform::zip
