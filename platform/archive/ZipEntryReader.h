#pragma once

#include "ZipRecords.h"

#include "../FileStream.h"

#include <zlib.h>

#include <memory>

namespace platform {
struct ZipArchiveState;
}

namespace platform::zip {

// The stream of an entry's content: reads the compressed bytes at their place in the file, inflates
// them through one buffer and keeps the CRC. At the end it checks the CRC and the length against the
// directory; a mismatch, data that ends early or does not inflate fail the stream as Corrupt.
class ZipEntryReader final : public Stream {
public:
    ZipEntryReader(ZipArchiveState& archive, const EntryRecord& entry, quint64 dataOffset);
    ~ZipEntryReader() override;

    bool isSequential() const override { return true; }
    qint64 size() const override { return qint64(m_length); }
    // What the directory says is left, so that atEnd() holds only at the end.
    qint64 bytesAvailable() const override;
    // The archive closes: the stream reads no more.
    void detach() { m_archive = nullptr; }
    void finish() override;
    void close() override;

protected:
    qint64 readData(char* data, qint64 maxSize) override;
    qint64 writeData(const char* data, qint64 size) override;

private:
    std::size_t readStored(char* data, std::size_t maxSize);
    std::size_t readDeflated(char* data, std::size_t maxSize);
    void fillInput();
    [[noreturn]] void damaged(const char* why) const;

    ZipArchiveState* m_archive; // none once the archive has closed
    QString m_path;
    QString m_name;
    quint64 m_length;
    quint32 m_expectedCrc;
    int m_fd;
    quint64 m_input;     // the next compressed byte in the file
    quint64 m_inputLeft; // compressed bytes not read yet
    quint64 m_produced = 0;
    quint32 m_crc = 0;
    bool m_done = false;
    bool m_inflating = false;
    std::unique_ptr<char[]> m_buffer;
    std::size_t m_bufferSize = 0;
    z_stream m_z{};
};

} // namespace platform::zip
