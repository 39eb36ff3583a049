/*
 * Gives callers an archive and its entries, while the data and the work sit in ZipArchiveState. An
 * entry is little more than an index into the state's records, and its properties are read from
 * there on each call. The archive owns the state, so entry pointers from entries(), getEntry() or
 * createEntry() must not outlive it. After close(), open() and createEntry() throw.
 */
#include "ZipArchive.h"

#include "ZipArchiveState.h"

#include "../Ticks.h"

#include <limits>

namespace platform {

const QString& ZipArchiveEntry::fullName() const
{
    return m_archive->records[m_index].fullName;
}

QString ZipArchiveEntry::name() const
{
    const QString& full = fullName();
    // Without a slash lastIndexOf gives -1 and the whole name is returned; "docs/a.txt" gives
    // "a.txt", and "docs/" gives an empty name.
    return full.mid(full.lastIndexOf(QLatin1Char('/')) + 1);
}

quint64 ZipArchiveEntry::length() const
{
    return m_archive->records[m_index].length;
}

quint64 ZipArchiveEntry::compressedLength() const
{
    return m_archive->records[m_index].compressedLength;
}

ZipArchive& ZipArchiveEntry::archive() const
{
    return m_archive->owner;
}

std::optional<qint64> ZipArchiveEntry::lastWriteTime() const
{
    const std::optional<qint64> seconds = zip::modifiedSeconds(m_archive->records[m_index]);
    if (!seconds)
        return std::nullopt;
    return ticks::fromUnix(*seconds);
}

void ZipArchiveEntry::setLastWriteTime(qint64 ticks)
{
    zip::EntryRecord& e = m_archive->records[m_index];
    // Only an entry created through this archive can change its time, and only until it is marked
    // as written.
    if (!e.created || e.written)
        throw Error(ErrorKind::InvalidArgument,
                    QStringLiteral("The time of the entry \"%1\" is written already").arg(e.fullName),
                    m_archive->path());
    // Fractions of a second are dropped here, rounding down even before 1970.
    const qint64 seconds = ticks::toUnix(ticks).tv_sec;
    // The extended timestamp holds 32 bits; a time outside them keeps the DOS time alone.
    if (seconds >= 0 && seconds <= qint64(std::numeric_limits<quint32>::max()))
        e.modified = seconds;
    const zip::DosDateTime dos = zip::dosTime(seconds);
    e.time = dos.time;
    e.date = dos.date;
}

std::unique_ptr<Stream> ZipArchiveEntry::open(std::optional<quint64> expectedLength)
{
    ZipArchiveState& s = *m_archive;
    if (s.closed)
        throw Error(ErrorKind::InvalidArgument, QStringLiteral("The archive is closed"), s.path());
    // A created entry is opened for writing and one read from the file for reading; expectedLength
    // matters only to the writer.
    if (s.records[m_index].created)
        return s.openWriter(m_index, expectedLength);
    return s.openReader(m_index);
}

void ZipArchiveEntry::remove()
{
    m_archive->remove(m_index);
}

ZipArchive::ZipArchive(const StorageFile& file, ZipArchiveMode mode)
    : m_state(std::make_unique<ZipArchiveState>(*this, file, mode))
{}

ZipArchive::~ZipArchive()
{
    try {
        close();
    } catch (...) {
        // A destructor cannot report; callers that care call close().
    }
}

ZipArchiveMode ZipArchive::mode() const
{
    return m_state->mode;
}

const StorageFile& ZipArchive::file() const
{
    return m_state->file;
}

std::vector<ZipArchiveEntry*> ZipArchive::entries() const
{
    std::vector<ZipArchiveEntry*> list;
    list.reserve(m_state->entries.size() - m_state->removedCount);
    // Removed entries keep their slots, so that the indexes held by the other entries stay valid;
    // they are skipped here.
    for (std::size_t i = 0; i < m_state->entries.size(); ++i)
        if (!m_state->records[i].removed)
            list.push_back(&m_state->entries[i]);
    return list;
}

ZipArchiveEntry* ZipArchive::getEntry(const QString& fullName) const
{
    const auto it = m_state->byName.constFind(fullName);
    // The name maps to a value whose first member is the index of the entry; an unknown name gives
    // null instead of an error.
    return it == m_state->byName.cend() ? nullptr : &m_state->entries[it->first];
}

ZipArchiveEntry* ZipArchive::createEntry(const QString& fullName, CompressionLevel level)
{
    if (m_state->closed)
        throw Error(ErrorKind::InvalidArgument, QStringLiteral("The archive is closed"), m_state->path());
    return &m_state->createEntry(fullName, level);
}

void ZipArchive::close()
{
    // Errors from finishing the archive reach the caller only on this path, as the destructor
    // swallows them.
    m_state->close();
}

} // namespace platform
