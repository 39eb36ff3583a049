/*
 * Writes new entries and the directory that ends the archive. createEntry() adds a record,
 * openWriter() queues a pending entry for it, and submit() adds blocks that workers checksum and
 * compress in parallel. drain() takes the queue from the front, so entries and blocks reach the
 * file in the order they came, and endEntry() then patches the final lengths and CRC into the
 * local header. Only one writer is open at a time, and its entry is the last in the queue. After a
 * failure drain() writes nothing more, but still waits for the blocks and drops them.
 */
#include "ZipArchiveState.h"

#include "ZipDirectoryWriter.h"
#include "ZipEntryWriter.h"
#include "ZipWorkers.h"

#include <zlib.h>

namespace platform {

using namespace zip;

namespace {

// The largest stored block, 65,536 bytes, that submit() handles on the calling thread.
constexpr std::size_t kInlineStored = std::size_t(64) << 10;

} // namespace

// Creates the output on first use; rollback() takes its existence as the sign that the file may
// have been altered. A new archive has no old tail and starts at 0.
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
    // The format keeps the name's length in 16 bits.
    if (quint64(name.size()) > kMax16)
        throw Error(ErrorKind::InvalidArgument, QStringLiteral("The entry name is too long: %1").arg(fullName), path());
    // Called after the checks, so a rejected name leaves the previous entry open for writing.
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
    // An equal name is accepted and joins the end of its chain, so lookup still finds the earlier
    // entry.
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
    // Only the entry created last can be written, and only once: its data must follow directly on
    // what is queued before it.
    if (current != i || e.written)
        throw Error(ErrorKind::InvalidArgument,
                    QStringLiteral("The entry \"%1\" has been written already").arg(e.fullName), path());
    if (failure)
        throw *failure;
    // Deflate can make incompressible data a little longer; the margin covers that.
    const quint64 expected = expectedLength.value_or(0);
    // The first test also catches values so large that the sum would wrap. An expected
    // 4,290,772,992 bytes gives 4,290,772,992 + 4,190,208 + 4,096 = 4,294,967,296, which needs
    // ZIP64; one byte less does not.
    const bool zip64 = expected >= kMax32 || expected + (expected >> 10) + 4096 >= kMax32;
    if (zip64)
        e.versionNeeded = kVersionZip64;
    e.written = true;
    pending.emplace_back(i, std::move(currentName), zip64);
    currentName.clear();
    // A directory entry is stored whatever level was asked for, so its blocks must not be
    // compressed.
    const CompressionLevel level = e.method == kMethodDeflated ? currentLevel : CompressionLevel::NoCompression;
    auto stream = std::make_unique<ZipEntryWriter>(*this, i, level, expectedLength, zip64);
    // Not owned: the caller holds the stream, and releaseWriter() clears this pointer.
    writer = stream.get();
    return stream;
}

// The lengths and the CRC are placeholders until the entry ends; no data descriptor follows the data.
void ZipArchiveState::writeLocalHeader(PendingEntry& p)
{
    EntryRecord& e = records[p.index];
    ZipOutput& o = out();
    // Counted from the start of the file; writeDirectory() subtracts base for the directory.
    e.localOffset = o.position();
    e.localZip64 = p.zip64;
    o.write(localHeader(e, std::size_t(p.name.size()), p.zip64));
    o.write(p.name.constData(), std::size_t(p.name.size()));
    o.write(localExtras(e, p.zip64));
    p.dataStart = o.position();
    p.headerWritten = true;
}

// An entry created but never opened is an empty one.
void ZipArchiveState::finishCurrent()
{
    if (!current)
        return;
    EntryRecord& e = records[*current];
    if (!e.written) {
        e.method = kMethodStored;
        e.written = true;
        PendingEntry& p = pending.emplace_back(*current, std::move(currentName), false);
        // With no blocks and ended set, drain() writes just the header and name.
        p.ended = true;
    }
    current.reset();
    currentName.clear();
    drain(false);
}

void ZipArchiveState::submit(std::unique_ptr<ZipBlock> block)
{
    if (!workers)
        workers = &ZipWorkers::shared();
    ZipBlock& b = *block;
    bytesUnderWay += b.footprint();
    ++blocksUnderWay;
    // Moving the pointer leaves the block where it is, so b stays valid. The open entry is the
    // last one pending.
    pending.back().blocks.push_back(std::move(block));
    // Checksumming a small stored block takes less than waking a worker for it; measured on 20,000
    // files of 4 KiB, the hand-over alone doubled the time of a backup without compression.
    if (b.level == CompressionLevel::NoCompression && b.size <= kInlineStored)
        workers->runHere(b);
    else
        workers->submit(b);
    drain(false);
}

void ZipArchiveState::drain(bool all)
{
    // A few blocks per worker keep every core busy; more would only hold memory.
    const std::size_t workerCount = workers ? workers->size() : 0;
    // With 8 workers the limit is passed above 16 MiB or 64 blocks.
    const auto full = [&] {
        return bytesUnderWay > workerCount * (std::size_t(2) << 20) || blocksUnderWay > workerCount * 8;
    };
    while (!pending.empty()) {
        PendingEntry& p = pending.front();
        // Written only when the entry comes to the front, because its offset depends on the length
        // of all before it.
        if (!p.headerWritten && !failure) {
            try {
                writeLocalHeader(p);
            } catch (const Error& error) {
                poison(entryError(p.index, error));
            }
        }
        while (!p.blocks.empty()) {
            ZipBlock& b = *p.blocks.front();
            // A block finished out of turn waits behind an unfinished one, since the data must go
            // out in order.
            if (!all && !full() && !ZipWorkers::done(b))
                return;
            // Needed after a failure too, because the block is freed below and a worker might
            // still be using it.
            workers->wait(b);
            if (!failure) {
                try {
                    if (b.failed)
                        throw Error(ErrorKind::Io, QStringLiteral("Compression failed"), path());
                    out().write(b.data(), b.dataSize());
                    // Joins the CRC so far with the block's, using the block's uncompressed
                    // length, so the content is not read again.
                    p.crc = p.length == 0 ? b.crc : quint32(crc32_combine(p.crc, b.crc, z_off_t(b.size)));
                    p.length += b.size;
                    p.compressedLength += b.dataSize();
                    // Without ZIP64 fields the header has only 32 bits for each length, so
                    // endEntry() could not patch in larger ones.
                    if (!p.zip64 && (p.length >= kMax32 || p.compressedLength >= kMax32))
                        throw Error(ErrorKind::InvalidArgument,
                                    QStringLiteral("The entry reached 4 GiB, and its expected length was not given"),
                                    path());
                } catch (const Error& error) {
                    poison(entryError(p.index, error));
                }
            }
            bytesUnderWay -= b.footprint();
            --blocksUnderWay;
            p.blocks.pop_front();
        }
        // The writer may still add blocks, so the entry stays at the front, even when all is set.
        if (!p.ended)
            return;
        if (!failure) {
            try {
                endEntry(p);
            } catch (const Error& error) {
                poison(entryError(p.index, error));
            }
        }
        pending.pop_front();
    }
}

void ZipArchiveState::endEntry(PendingEntry& p)
{
    EntryRecord& e = records[p.index];
    e.crc = p.crc;
    e.length = p.length;
    e.compressedLength = p.compressedLength;
    if (p.length == 0)
        e.method = kMethodStored;
    const auto nameLength = std::size_t(p.name.size());
    // The same name length and ZIP64 choice as in writeLocalHeader() keep the header's size, so
    // the patch covers exactly the placeholder.
    out().patch(e.localOffset, localHeader(e, nameLength, p.zip64));
    // The ZIP64 field comes first after the name: for a header at 1,000 and an 8-byte name, at
    // 1,038.
    if (p.zip64)
        out().patch(e.localOffset + kLocalHeaderSize + nameLength, localZip64Extra(e));
}

void ZipArchiveState::releaseWriter()
{
    writer = nullptr;
    current.reset();
    if (!pending.empty())
        pending.back().ended = true;
    drain(false);
}

void ZipArchiveState::poison(const Error& error)
{
    // Later errors often follow from the first, so that one is kept for openWriter() and close()
    // to throw.
    if (!failure)
        failure = error;
}

Error ZipArchiveState::entryError(std::size_t i, const Error& cause) const
{
    return Error(cause, QStringLiteral("Cannot write the entry \"%1\": %2").arg(records[i].fullName, cause.message()),
                 cause.path().isEmpty() ? path() : cause.path());
}

// The old directory goes back verbatim, the new entries' records after it.
void ZipArchiveState::writeDirectory()
{
    ZipOutput& o = out();
    try {
        const quint64 start = o.position();
        // Only the directory part of the tail is repeated; the end records are made anew because
        // count and position change.
        o.write(oldTail.constData(), std::size_t(oldDirectorySize));
        quint64 count = oldCount;
        for (std::size_t i = oldCount; i < records.size(); ++i) {
            EntryRecord& e = records[i];
            // close() rewrites the archive when a removed entry has bytes in it, so one met here
            // was never written.
            if (e.removed)
                continue;
            // Offsets in the directory count from base: with 512 bytes in front, a header at 2,512
            // is recorded as 2,000.
            writeCentralRecord(o, e, storedName(e), e.localOffset - base);
            ++count;
        }
        o.write(endRecords(count, start - base, o.position() - start));
        o.flush();
        // Cuts off what remains of the old file if the new end lies before the old one.
        stream->resize(qint64(o.position()));
    } catch (const Error& error) {
        poison(error);
        throw;
    }
}

} // namespace platform
