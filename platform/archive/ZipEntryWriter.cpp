#include "ZipEntryWriter.h"

#include "ZipArchiveState.h"

#include <algorithm>
#include <cstring>

namespace platform::zip {

namespace {

// Blocks large enough that priming and flushing cost nothing worth measuring, small enough that a
// file of a few MiB still keeps every core busy. Stored content only needs its checksum, which is
// fast, so its blocks are larger: fewer, longer writes.
constexpr std::size_t kDeflateBlock = std::size_t(256) << 10;
constexpr std::size_t kStoredBlock = std::size_t(1) << 20;

} // namespace

ZipEntryWriter::ZipEntryWriter(ZipArchiveState& archive, std::size_t index, CompressionLevel level,
                               std::optional<quint64> expectedLength, bool zip64)
    : m_archive(&archive),
      m_path(archive.path()),
      m_index(index),
      m_level(level),
      m_expected(expectedLength),
      m_zip64(zip64)
{
    QIODevice::open(QIODevice::WriteOnly | QIODevice::Unbuffered);
}

ZipEntryWriter::~ZipEntryWriter()
{
    close();
}

qint64 ZipEntryWriter::readData(char*, qint64)
{
    return -1;
}

// A block holds no more than what is still expected, so that a small file takes a small buffer.
std::unique_ptr<ZipBlock> ZipEntryWriter::newBlock() const
{
    std::size_t capacity = m_level == CompressionLevel::NoCompression ? kStoredBlock : kDeflateBlock;
    if (m_expected && *m_expected > m_length)
        capacity = std::size_t(std::min<quint64>(capacity, *m_expected - m_length));
    auto block = std::make_unique<ZipBlock>(m_level, capacity, m_first);
    if (!m_first && m_level != CompressionLevel::NoCompression) {
        block->dictionary.reset(new char[m_windowSize]);
        std::memcpy(block->dictionary.get(), m_window.get(), m_windowSize);
        block->dictionarySize = m_windowSize;
    }
    return block;
}

void ZipEntryWriter::submit(bool last)
{
    ZipBlock& b = *m_block;
    b.last = last;
    if (!last && m_level != CompressionLevel::NoCompression) {
        if (!m_window)
            m_window.reset(new char[ZipBlock::kWindow]);
        const std::size_t keep = std::min(m_windowSize, ZipBlock::kWindow - std::min(b.size, ZipBlock::kWindow));
        std::memmove(m_window.get(), m_window.get() + m_windowSize - keep, keep);
        const std::size_t take = std::min(b.size, ZipBlock::kWindow);
        std::memcpy(m_window.get() + keep, b.input.get() + b.size - take, take);
        m_windowSize = keep + take;
    }
    m_first = false;
    m_archive->submit(std::move(m_block));
}

std::optional<qint64> ZipEntryWriter::refused(qint64 size)
{
    if (failure())
        return -1;
    if (!m_archive)
        return fail(Error(ErrorKind::Io, QStringLiteral("The archive is closed"), m_path));
    if (size <= 0)
        return 0;
    if (!m_zip64 && m_length + quint64(size) >= kMax32)
        return broken(tooLargeError());
    // A failure of the archive's file, met while blocks were written out, is that entry's error.
    if (m_archive->failure)
        return fail(*m_archive->failure);
    return std::nullopt;
}

qint64 ZipEntryWriter::writeBuffer(std::unique_ptr<char[]> data, qint64 size)
{
    if (m_level != CompressionLevel::NoCompression)
        return Stream::writeBuffer(std::move(data), size);
    if (const std::optional<qint64> answer = refused(size))
        return *answer;
    // What was gathered before goes first, and is not the entry's end since this follows it.
    if (m_block)
        submit(false);
    m_block = std::make_unique<ZipBlock>(m_level, std::move(data), std::size_t(size), m_first);
    m_length += quint64(size);
    if (m_archive->failure)
        return fail(*m_archive->failure);
    return size;
}

qint64 ZipEntryWriter::writeData(const char* data, qint64 size)
{
    if (const std::optional<qint64> answer = refused(size))
        return *answer;
    std::size_t left = std::size_t(size);
    while (left > 0) {
        // A full block goes only when more content follows, so that the last one knows it is last.
        if (m_block && m_block->size == m_block->capacity)
            submit(false);
        if (!m_block)
            m_block = newBlock();
        const std::size_t n = std::min(left, m_block->capacity - m_block->size);
        std::memcpy(m_block->input.get() + m_block->size, data, n);
        m_block->size += n;
        m_length += n;
        data += n;
        left -= n;
    }
    if (m_archive->failure)
        return fail(*m_archive->failure);
    return size;
}

Error ZipEntryWriter::tooLargeError() const
{
    return Error(ErrorKind::InvalidArgument,
                 QStringLiteral("The entry \"%1\" reached 4 GiB, and its expected length was not given")
                     .arg(m_archive->records[m_index].fullName),
                 m_archive->path());
}

qint64 ZipEntryWriter::broken(const Error& error)
{
    m_archive->poison(error);
    return fail(error);
}

bool ZipEntryWriter::end()
{
    ZipArchiveState* archive = m_archive;
    if (!archive)
        return !failure();
    if (!failure() && m_block)
        submit(true);
    m_block.reset();
    archive->releaseWriter();
    m_archive = nullptr;
    return !failure();
}

void ZipEntryWriter::finish()
{
    const bool ok = end();
    QIODevice::close();
    if (!ok)
        throwFailure();
}

void ZipEntryWriter::close()
{
    end();
    QIODevice::close();
}

} // namespace platform::zip
