#pragma once

#include "ZipRecords.h"

#include <QString>

#include <memory>
#include <span>

namespace platform::zip {

// The archive's writer: bytes gather in one large buffer and go to the file at their position in
// few system calls. A header still in the buffer is patched there. Errors throw platform::Error.
class ZipOutput {
public:
    ZipOutput(int fd, quint64 start, QString path);

    // Where the next byte goes in the file.
    quint64 position() const { return m_start + m_used; }
    const QString& path() const { return m_path; }

    void write(const char* data, std::size_t size);
    void write(const HeaderBytes& bytes) { write(bytes.data(), bytes.size()); }
    // The free end of the buffer, never empty, for a producer that writes in place; then advance().
    std::span<char> space();
    void advance(std::size_t size) { m_used += size; }
    // Overwrites bytes already written at offset.
    void patch(quint64 offset, const char* data, std::size_t size);
    void patch(quint64 offset, const HeaderBytes& bytes) { patch(offset, bytes.data(), bytes.size()); }
    void flush();

private:
    int m_fd;
    quint64 m_start; // the file position of the buffer's first byte
    std::size_t m_used = 0;
    std::unique_ptr<char[]> m_buffer;
    QString m_path;
};

} // namespace platform::zip
