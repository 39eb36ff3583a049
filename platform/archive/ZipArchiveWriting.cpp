#include "ZipArchiveState.h"

#include "ZipDirectoryWriter.h"
#include "ZipEntryWriter.h"

namespace platform {

using namespace zip;

ZipOutput& ZipArchiveState::out()
{
    if (!output)
        output.emplace(stream->handle(), oldTail.isEmpty() ? 0 : appendOffset, path());
    return *output;
}

ZipArchiveEntry& ZipArchiveState::createEntry(const QString& fullName, CompressionLevel level)
{
    if (mode == ZipArchiveMode::Read)
        throw Error(ErrorKind::NotSupported, QStringLiteral("The archive is open for reading only"), path());
    if (fullName.isEmpty() || fullName.contains(QChar(0)))
        throw Error(ErrorKind::InvalidArgument, QStringLiteral("An entry needs a name without NUL characters"), path());
    if (writer)
        throw Error(ErrorKind::InvalidArgument,
                    QStringLiteral("The entry \"%1\" is still being written").arg(records[*current].fullName), path());
    EntryRecord e;
    e.fullName = fullName;
    QByteArray name = storedName(e);
    if (quint64(name.size()) > kMax16)
        throw Error(ErrorKind::InvalidArgument, QStringLiteral("The entry name is too long: %1").arg(fullName), path());
    finishCurrent();
    const DosDateTime now = dosNow();
    e.time = now.time;
    e.date = now.date;
    const bool directory = fullName.endsWith(QLatin1Char('/'));
    e.externalAttributes = directory ? kDirectoryAttributes : kFileAttributes;
    e.method = directory || level == CompressionLevel::NoCompression ? kMethodStored : kMethodDeflated;
    e.created = true;
    const std::size_t i = records.size();
    records.push_back(std::move(e));
    entries.push_back(ZipArchiveEntry(this, i));
    index(i);
    current = i;
    currentName = std::move(name);
    currentLevel = level;
    changed = true;
    return entries.back();
}

std::unique_ptr<Stream> ZipArchiveState::openWriter(std::size_t i, std::optional<quint64> expectedLength)
{
    EntryRecord& e = records[i];
    if (current != i || e.written)
        throw Error(ErrorKind::InvalidArgument,
                    QStringLiteral("The entry \"%1\" has been written already").arg(e.fullName), path());
    // Deflate can make incompressible data a little longer; the margin covers that.
    const quint64 expected = expectedLength.value_or(0);
    const bool zip64 = expected >= kMax32 || expected + (expected >> 10) + 4096 >= kMax32;
    z_stream* deflater = e.method == kMethodDeflated ? &deflaters.get(currentLevel) : nullptr;
    const quint64 dataStart = writeLocalHeader(e, zip64);
    auto stream = std::make_unique<ZipEntryWriter>(*this, i, deflater, dataStart, zip64);
    writer = stream.get();
    return stream;
}

// The lengths and the CRC are placeholders until the entry ends; no data descriptor follows the data.
quint64 ZipArchiveState::writeLocalHeader(EntryRecord& e, bool zip64)
{
    if (failure)
        throw *failure;
    ZipOutput& o = out();
    e.localOffset = o.position();
    e.localZip64 = zip64;
    if (zip64)
        e.versionNeeded = kVersionZip64;
    e.written = true;
    try {
        o.write(localHeader(e, std::size_t(currentName.size()), zip64));
        o.write(currentName.constData(), std::size_t(currentName.size()));
        o.write(localExtras(e, zip64));
    } catch (const Error& error) {
        poison(error);
        throw;
    }
    return o.position();
}

// An entry created but never opened is an empty one.
void ZipArchiveState::finishCurrent()
{
    if (!current)
        return;
    EntryRecord& e = records[*current];
    if (!e.written) {
        e.method = kMethodStored;
        writeLocalHeader(e, false);
    }
    current.reset();
    currentName.clear();
}

void ZipArchiveState::endEntry(std::size_t i, quint32 crc, quint64 length, quint64 compressedLength)
{
    EntryRecord& e = records[i];
    e.crc = crc;
    e.length = length;
    e.compressedLength = compressedLength;
    if (length == 0)
        e.method = kMethodStored;
    const auto nameLength = std::size_t(currentName.size());
    try {
        out().patch(e.localOffset, localHeader(e, nameLength, e.localZip64));
        if (e.localZip64)
            out().patch(e.localOffset + kLocalHeaderSize + nameLength, localZip64Extra(e));
    } catch (const Error& error) {
        poison(error);
        throw;
    }
}

void ZipArchiveState::releaseWriter()
{
    writer = nullptr;
    current.reset();
    currentName.clear();
}

void ZipArchiveState::poison(const Error& error)
{
    if (!failure)
        failure = error;
}

Error ZipArchiveState::entryError(std::size_t i, const Error& cause) const
{
    return Error(cause.kind(),
                 QStringLiteral("Cannot write the entry \"%1\": %2").arg(records[i].fullName, cause.message()),
                 cause.path().isEmpty() ? path() : cause.path());
}

// The old directory goes back verbatim, the new entries' records after it.
void ZipArchiveState::writeDirectory()
{
    ZipOutput& o = out();
    try {
        const quint64 start = o.position();
        o.write(oldTail.constData(), std::size_t(oldDirectorySize));
        quint64 count = oldCount;
        for (std::size_t i = oldCount; i < records.size(); ++i) {
            EntryRecord& e = records[i];
            if (e.removed)
                continue;
            writeCentralRecord(o, e, storedName(e), e.localOffset - base);
            ++count;
        }
        o.write(endRecords(count, start - base, o.position() - start));
        o.flush();
        stream->resize(qint64(o.position()));
    } catch (const Error& error) {
        poison(error);
        throw;
    }
}

} // namespace platform
