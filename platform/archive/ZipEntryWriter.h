#pragma once

#include "../FileStream.h"

#include <zlib.h>

namespace platform {
struct ZipArchiveState;
}

namespace platform::zip {

// The stream that writes a new entry's content into the archive: it deflates straight into the
// archive's buffer, keeps the CRC and the lengths, and on its end patches them into the entry's local
// header. A failed write fails the whole archive, whose close then throws.
class ZipEntryWriter final : public Stream {
public:
    // deflater: none for a stored entry. zip64: the local header has room for 64-bit lengths.
    ZipEntryWriter(ZipArchiveState& archive, std::size_t index, z_stream* deflater, quint64 dataStart, bool zip64);
    ~ZipEntryWriter() override;

    bool isSequential() const override { return true; }
    void finish() override;
    void close() override;
    // The archive closes while the stream is open: the entry ends with what was written, and
    // further writes fail.
    void abandon() { end(); }

protected:
    qint64 readData(char* data, qint64 maxSize) override;
    qint64 writeData(const char* data, qint64 size) override;

private:
    void deflate(const char* data, std::size_t size, int flush);
    // Without the ZIP64 lengths in its local header, an entry must stay below 4 GiB.
    bool tooLarge(quint64 compressed) const;
    Error tooLargeError() const;
    qint64 broken(const Error& error);
    // Ends the entry once; false when the stream failed.
    bool end();

    ZipArchiveState* m_archive; // none once the entry has ended
    QString m_path;
    std::size_t m_index;
    z_stream* m_deflater;
    quint64 m_dataStart;
    bool m_zip64;
    quint32 m_crc = 0;
    quint64 m_length = 0;
};

} // namespace platform::zip
