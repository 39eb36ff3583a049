#include "ZipEntryWriter.h"

#include "ZipArchiveState.h"
#include "ZipCrc.h"

#include <algorithm>
#include <limits>

namespace platform::zip {

ZipEntryWriter::ZipEntryWriter(ZipArchiveState& archive, std::size_t index, z_stream* deflater, quint64 dataStart,
                               bool zip64)
    : m_archive(&archive),
      m_path(archive.path()),
      m_index(index),
      m_deflater(deflater),
      m_dataStart(dataStart),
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

qint64 ZipEntryWriter::writeData(const char* data, qint64 size)
{
    if (failure())
        return -1;
    if (!m_archive)
        return fail(Error(ErrorKind::Io, QStringLiteral("The archive is closed"), m_path));
    if (size <= 0)
        return 0;
    try {
        if (m_archive->failure)
            throw *m_archive->failure;
        m_crc = crc32(m_crc, data, std::size_t(size));
        m_length += quint64(size);
        if (m_deflater)
            deflate(data, std::size_t(size), Z_NO_FLUSH);
        else
            m_archive->out().write(data, std::size_t(size));
    } catch (const Error& e) {
        return broken(m_archive->entryError(m_index, e));
    }
    if (tooLarge(m_archive->out().position() - m_dataStart))
        return broken(tooLargeError());
    return size;
}

void ZipEntryWriter::deflate(const char* data, std::size_t size, int flush)
{
    ZipOutput& out = m_archive->out();
    z_stream& z = *m_deflater;
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data));
    std::size_t left = size;
    do {
        const auto chunk = uInt(std::min<std::size_t>(left, std::numeric_limits<uInt>::max()));
        z.avail_in = chunk;
        left -= chunk;
        const int mode = left ? Z_NO_FLUSH : flush;
        int result = Z_OK;
        do {
            const std::span<char> space = out.space();
            z.next_out = reinterpret_cast<Bytef*>(space.data());
            z.avail_out = uInt(std::min<std::size_t>(space.size(), std::numeric_limits<uInt>::max()));
            const uInt offered = z.avail_out;
            result = ::deflate(&z, mode);
            out.advance(offered - z.avail_out);
            if (result == Z_STREAM_ERROR)
                throw Error(ErrorKind::Io, QStringLiteral("Compression failed"), m_archive->path());
        } while (z.avail_in > 0 || (mode == Z_FINISH && result != Z_STREAM_END));
    } while (left > 0);
}

bool ZipEntryWriter::tooLarge(quint64 compressed) const
{
    return !m_zip64 && (m_length >= kMax32 || compressed >= kMax32);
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
    if (!failure()) {
        try {
            if (archive->failure)
                throw *archive->failure;
            if (m_deflater && m_length > 0)
                deflate(nullptr, 0, Z_FINISH);
            const quint64 compressed = archive->out().position() - m_dataStart;
            if (tooLarge(compressed))
                broken(tooLargeError());
            else
                archive->endEntry(m_index, m_crc, m_length, compressed);
        } catch (const Error& e) {
            broken(archive->entryError(m_index, e));
        }
    }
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
