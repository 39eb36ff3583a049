#pragma once

#include "ZipBlock.h"

#include "../FileStream.h"

#include <memory>
#include <optional>

namespace platform {
struct ZipArchiveState;
}

namespace platform::zip {

// The stream that writes a new entry's content: it gathers the content into blocks and hands each
// to the archive's workers, which deflate and checksum them while the caller reads on; the archive
// writes them out in order and patches the CRC and lengths into the local header at the end. A
// failed write fails the whole archive: the next write or entry fails with it, and so does the close.
class ZipEntryWriter final : public Stream {
public:
    // zip64: the local header has room for 64-bit lengths.
    ZipEntryWriter(ZipArchiveState& archive, std::size_t index, CompressionLevel level,
                   std::optional<quint64> expectedLength, bool zip64);
    ~ZipEntryWriter() override;

    bool isSequential() const override { return true; }
    void finish() override;
    void close() override;
    // The archive closes while the stream is open: the entry ends with what was written, and
    // further writes fail.
    void abandon() { end(); }

    // Stored content keeps the buffer as a block of its own; deflated content is gathered as write()
    // gathers it, into blocks primed with what came before.
    qint64 writeBuffer(std::unique_ptr<char[]> data, qint64 size) override;

protected:
    qint64 readData(char* data, qint64 maxSize) override;
    qint64 writeData(const char* data, qint64 size) override;

private:
    std::unique_ptr<ZipBlock> newBlock() const;
    void submit(bool last);
    Error tooLargeError() const;
    // The answer of a write that cannot take size bytes now; none when it can.
    std::optional<qint64> refused(qint64 size);
    qint64 broken(const Error& error);
    // Ends the entry once; false when the stream failed.
    bool end();

    ZipArchiveState* m_archive; // none once the entry has ended
    QString m_path;
    std::size_t m_index;
    CompressionLevel m_level;
    std::optional<quint64> m_expected;
    bool m_zip64;
    quint64 m_length = 0;
    bool m_first = true;
    std::unique_ptr<ZipBlock> m_block; // being filled
    // The last 32 KiB of content handed on, with which the next block is primed.
    std::unique_ptr<char[]> m_window;
    std::size_t m_windowSize = 0;
};

} // namespace platform::zip
