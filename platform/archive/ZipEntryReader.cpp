/*
 * Reads one entry's content at its own offset in the archive's file, copying stored bytes straight
 * to the caller and inflating deflated ones through a buffer. readData updates the CRC and the
 * produced count after either path and checks them; damage found along the way is thrown and
 * turned there into the stream's failure. The reader stays in the archive's list until close(),
 * unless detach() has cleared its archive pointer first.
 */
#include "ZipEntryReader.h"

#include "ZipArchiveState.h"
#include "ZipFileIo.h"

#include <libdeflate.h>

#include <algorithm>
#include <limits>

namespace platform::zip {

namespace {
constexpr std::size_t kInputBufferSize = std::size_t(256) << 10;
}

ZipEntryReader::ZipEntryReader(ZipArchiveState& archive, const EntryRecord& entry, quint64 dataOffset)
    : m_archive(&archive),
      m_path(archive.path()),
      m_name(entry.fullName),
      m_length(entry.length),
      m_expectedCrc(entry.crc),
      m_fd(archive.stream->handle()),
      m_input(dataOffset),
      m_inputLeft(entry.compressedLength)
{
    // Some writers give an empty entry no deflate stream at all.
    if (entry.method == kMethodDeflated && (entry.length > 0 || entry.compressedLength > 0)) {
        // For 1,000 compressed bytes the buffer is 1,000 bytes, for 1 GiB it is 256 KiB; the lower
        // bound keeps it from being empty when only the length is non-zero.
        m_bufferSize = std::size_t(std::clamp<quint64>(entry.compressedLength, 1, kInputBufferSize));
        m_buffer.reset(new char[m_bufferSize]);
        if (inflateInit2(&m_z, -MAX_WBITS) != Z_OK)
            throw std::bad_alloc();
        m_inflating = true;
    }
    const std::lock_guard lock(archive.readersLock);
    archive.readers.push_back(this);
    QIODevice::open(QIODevice::ReadOnly | QIODevice::Unbuffered);
}

ZipEntryReader::~ZipEntryReader()
{
    close();
}

qint64 ZipEntryReader::bytesAvailable() const
{
    // Content beyond the recorded length would make the unsigned difference wrap, so it counts as
    // nothing left.
    const quint64 left = m_done || m_produced > m_length ? 0 : m_length - m_produced;
    return qint64(left) + QIODevice::bytesAvailable();
}

qint64 ZipEntryReader::readData(char* data, qint64 maxSize)
{
    if (failure())
        return -1;
    if (!m_archive)
        return fail(Error(ErrorKind::Io, QStringLiteral("The archive is closed"), m_path));
    if (m_done || maxSize <= 0)
        return 0;
    try {
        // An empty deflated entry without a stream goes through readStored too: 0 bytes, done at
        // once, and the CRC stays 0.
        const std::size_t n =
            m_inflating ? readDeflated(data, std::size_t(maxSize)) : readStored(data, std::size_t(maxSize));
        m_crc = libdeflate_crc32(m_crc, data, n);
        m_produced += n;
        // Checked on each read, so an entry that inflates past its recorded length fails without
        // being read to its end.
        if (m_produced > m_length)
            damaged("it is longer than its directory record says");
        if (m_done && m_produced < m_length)
            damaged("it is shorter than its directory record says");
        if (m_done && m_crc != m_expectedCrc)
            damaged("its checksum is wrong");
        return qint64(n);
    } catch (const Error& e) {
        return fail(e);
    }
}

std::size_t ZipEntryReader::readStored(char* data, std::size_t maxSize)
{
    const auto n = std::size_t(std::min<quint64>(maxSize, m_inputLeft));
    if (readAt(m_fd, data, n, m_input, m_path) < n)
        damaged("its data ends early");
    m_input += n;
    m_inputLeft -= n;
    m_done = m_inputLeft == 0;
    return n;
}

std::size_t ZipEntryReader::readDeflated(char* data, std::size_t maxSize)
{
    const auto offered = uInt(std::min<std::size_t>(maxSize, std::numeric_limits<uInt>::max()));
    m_z.next_out = reinterpret_cast<Bytef*>(data);
    m_z.avail_out = offered;
    while (m_z.avail_out > 0) {
        if (m_z.avail_in == 0)
            fillInput();
        const int result = inflate(&m_z, Z_NO_FLUSH);
        if (result == Z_STREAM_END) {
            m_done = true;
            break;
        }
        // With room for output, no progress means the input ran out.
        if (result == Z_BUF_ERROR && m_z.avail_in == 0 && m_inputLeft == 0)
            damaged("its data ends early");
        if (result != Z_OK)
            damaged("its data does not decompress");
    }
    // If the output fills just as the content ends, the end marker may be seen only by the next
    // read, which returns 0 and runs the final checks.
    return offered - m_z.avail_out;
}

void ZipEntryReader::fillInput()
{
    if (m_inputLeft == 0)
        return;
    // Reached only once avail_in is 0, so the buffer holds nothing inflate still needs.
    const auto n = std::size_t(std::min<quint64>(m_bufferSize, m_inputLeft));
    if (readAt(m_fd, m_buffer.get(), n, m_input, m_path) < n)
        damaged("its data ends early");
    m_input += n;
    m_inputLeft -= n;
    m_z.next_in = reinterpret_cast<Bytef*>(m_buffer.get());
    m_z.avail_in = uInt(n);
}

void ZipEntryReader::damaged(const char* why) const
{
    throw Error(ErrorKind::Corrupt, QStringLiteral("The entry \"%1\" is damaged: %2").arg(m_name, QLatin1String(why)),
                m_path);
}

qint64 ZipEntryReader::writeData(const char*, qint64)
{
    return -1;
}

void ZipEntryReader::finish()
{
    // Content not read is not checked here: only a failure already met is thrown.
    close();
    if (failure())
        throwFailure();
}

void ZipEntryReader::close()
{
    // Null after detach() or an earlier close(), so a second call leaves the list alone.
    if (m_archive) {
        const std::lock_guard lock(m_archive->readersLock);
        auto& readers = m_archive->readers;
        readers.erase(std::remove(readers.begin(), readers.end(), this), readers.end());
        m_archive = nullptr;
    }
    if (m_inflating) {
        inflateEnd(&m_z);
        m_inflating = false;
    }
    QIODevice::close();
}

} // namespace platform::zip
