/*
 * Opens an archive, checks its entries before they are read, removes them and closes it, undoing
 * an update that fails. The constructor turns the directory into records; a record and its entry
 * share an index that stays fixed, because removal only marks the record. Names lead to records
 * through byName and a chain of equal names. The file itself changes in close(), which detaches
 * the readers, finishes the pending entries, then either rewrites the archive or writes a
 * directory after them. If that fails in update mode, rollback() restores the end of the file from
 * the tail saved at opening.
 */
#include "ZipArchiveState.h"

#include "ZipDirectoryReader.h"
#include "ZipEntryReader.h"
#include "ZipEntryWriter.h"
#include "ZipFileIo.h"
#include "ZipNames.h"
#include "ZipWorkers.h"

#include <algorithm>
#include <string>

namespace platform {

using namespace zip;

namespace {

// Whether the local header or the data of an entry lies at or after `offset`. The local header, whose
// name and extra field set where the data begins, is read only for the entries that end near it.
bool reachesInto(int fd, const std::deque<EntryRecord>& records, quint64 offset, const QString& path)
{
    // Name and extra field have 16-bit lengths, so a header takes at most 30 + 2 * 65,535 =
    // 131,100 bytes. An entry at 0 with 1,000 compressed bytes cannot reach a directory at
    // 200,000, and its header need not be read.
    constexpr quint64 longestHeader = kLocalHeaderSize + 2 * kMax16;
    for (const EntryRecord& e : records) {
        if (e.localOffset >= offset)
            return true;
        const quint64 room = offset - e.localOffset;
        if (room >= longestHeader && e.compressedLength <= room - longestHeader)
            continue;
        char header[kLocalHeaderSize];
        if (room < kLocalHeaderSize || readAt(fd, header, kLocalHeaderSize, e.localOffset, path) < kLocalHeaderSize)
            return true;
        const quint64 headerLength = kLocalHeaderSize + get16(header + 26) + get16(header + 28);
        // The header is compared with the room first, so the subtraction cannot wrap below zero.
        if (headerLength > room || e.compressedLength > room - headerLength)
            return true;
    }
    return false;
}

} // namespace

ZipArchiveState::ZipArchiveState(ZipArchive& owner, const StorageFile& file, ZipArchiveMode mode)
    : owner(owner),
      file(file),
      mode(mode)
{
    stream = file.open(mode == ZipArchiveMode::Read ? FileAccessMode::Read : FileAccessMode::ReadWrite);
    if (mode == ZipArchiveMode::Create) {
        stream->resize(0);
        // Makes close() write end records even if no entry is ever added.
        changed = true;
        return;
    }
    fileLength = quint64(stream->size());
    if (fileLength == 0 && mode == ZipArchiveMode::Update) {
        changed = true;
        return;
    }
    ZipDirectory dir = readDirectory(stream->handle(), fileLength, path());
    records = std::move(dir.entries);
    for (std::size_t i = 0; i < records.size(); ++i) {
        entries.push_back(ZipArchiveEntry(this, i));
        index(i);
    }
    if (mode == ZipArchiveMode::Update) {
        // rollback() needs the tail to restore the file, and writeDirectory() repeats the
        // directory part of it. oldCount is also the index of the first new record.
        oldTail = std::move(dir.tail);
        oldDirectoryOffset = dir.directoryOffset;
        oldDirectorySize = dir.directorySize;
        oldCount = records.size();
        base = dir.base;
        // Entries appended over the directory would overwrite an entry that reaches into it (an unusual
        // layout, but a readable one): they then go after everything.
        appendOffset =
            reachesInto(stream->handle(), records, dir.directoryOffset, path()) ? fileLength : dir.directoryOffset;
    }
}

// The workers may still hold blocks of an archive that closed after a failure.
ZipArchiveState::~ZipArchiveState()
{
    // submit() sets workers before it queues a block, so the pointer is valid wherever there is a
    // block to wait for.
    for (PendingEntry& p : pending)
        for (const std::unique_ptr<ZipBlock>& block : p.blocks)
            workers->wait(*block);
}

// Adds record i to the end of the chain for its name. With "a" at 0 and 2, byName holds {0, 2} and
// records[0].nextSameName is 2, so the first of equal names is found directly and appending needs
// no walk.
void ZipArchiveState::index(std::size_t i)
{
    const auto it = byName.find(records[i].fullName);
    if (it == byName.end()) {
        byName.insert(records[i].fullName, {quint32(i), quint32(i)});
        return;
    }
    records[it->last].nextSameName = quint32(i);
    it->last = quint32(i);
}

std::unique_ptr<Stream> ZipArchiveState::openReader(std::size_t i)
{
    const EntryRecord& e = records[i];
    if (e.flags & kFlagEncrypted)
        throw Error(ErrorKind::Unsupported, QStringLiteral("The entry \"%1\" is encrypted").arg(e.fullName), path());
    if (e.method != kMethodStored && e.method != kMethodDeflated)
        throw Error(ErrorKind::Unsupported,
                    QStringLiteral("The entry \"%1\" uses compression method %2, which is not supported")
                        .arg(e.fullName)
                        .arg(e.method),
                    path());
    const auto damaged = [&](const QString& why) {
        return Error(ErrorKind::Corrupt, QStringLiteral("The entry \"%1\" is damaged: %2").arg(e.fullName, why),
                     path());
    };
    char header[kLocalHeaderSize];
    if (e.localOffset > fileLength ||
        readAt(stream->handle(), header, kLocalHeaderSize, e.localOffset, path()) < kLocalHeaderSize ||
        get32(header) != kLocalHeaderSignature)
        throw damaged(QStringLiteral("its local header is missing"));
    // The lengths come from the local header, since its extra field may differ from the
    // directory's. An entry at 100 with a 5-byte name and 28 extra bytes has its data at 100 + 30
    // + 5 + 28 = 163.
    const quint64 dataOffset = e.localOffset + kLocalHeaderSize + get16(header + 26) + get16(header + 28);
    if (dataOffset > fileLength || e.compressedLength > fileLength - dataOffset)
        throw damaged(QStringLiteral("its data ends early"));
    // The directory and the local header must name the same entry: a name altered in one of them
    // would put the data in another place than the one checked.
    std::string localName(get16(header + 26), '\0');
    if (readAt(stream->handle(), localName.data(), localName.size(), e.localOffset + kLocalHeaderSize, path()) <
            localName.size() ||
        decodeName(localName.data(), localName.size(), e.flags & kFlagUtf8) != e.fullName)
        throw damaged(QStringLiteral("its local header names another entry"));
    // Stored data is the content itself, so the two lengths must agree.
    if (e.method == kMethodStored && e.compressedLength != e.length)
        throw damaged(QStringLiteral("its stored length is wrong"));
    return std::make_unique<ZipEntryReader>(*this, e, dataOffset);
}

void ZipArchiveState::remove(std::size_t i)
{
    EntryRecord& e = records[i];
    if (mode != ZipArchiveMode::Update)
        throw Error(ErrorKind::NotSupported, QStringLiteral("Entries can be removed only in update mode"), path());
    if (e.removed)
        return;
    if (current == i) {
        if (writer)
            throw Error(ErrorKind::InvalidArgument,
                        QStringLiteral("The entry \"%1\" cannot be removed while it is written").arg(e.fullName),
                        path());
        current.reset(); // nothing of it is in the file yet
    }
    e.removed = true;
    ++removedCount;
    changed = true;
    // An entry created but never opened has no bytes in the file; leaving it out of the directory
    // is enough, and close() need not rewrite the archive.
    if (!e.created || e.written)
        ++removedFromFile;
    const auto it = byName.find(e.fullName);
    if (it->first != i)
        return;
    quint32 next = e.nextSameName;
    // A later duplicate keeps its place in the chain when removed, so removed records are skipped
    // here. With "a" at 0, 2 and 5, removing 2 and then 0 makes 5 the first.
    while (next != kNoEntry && records[next].removed)
        next = records[next].nextSameName;
    if (next == kNoEntry)
        byName.erase(it);
    else
        it->first = next;
}

void ZipArchiveState::close()
{
    if (closed)
        return;
    // Set before the work, so a close that failed is not tried again by a second call.
    closed = true;
    {
        // Readers may be in use on other threads, so they are detached under the lock before the
        // stream is closed.
        const std::lock_guard lock(readersLock);
        for (ZipEntryReader* reader : readers)
            reader->detach();
        readers.clear();
    }
    if (mode == ZipArchiveMode::Read) {
        stream->close();
        return;
    }
    try {
        if (writer)
            writer->abandon();
        if (changed) {
            if (!failure)
                finishCurrent();
            // Runs after a failure too: the blocks must be waited for before the stored error is
            // thrown.
            drain(true);
            if (failure)
                throw *failure;
            if (removedFromFile > 0) {
                rewrite();
                // Closed only now because rewrite() copies the entries from this stream.
                stream->close(); // the old file, replaced
                return;
            }
            writeDirectory();
        }
        stream->finish();
    } catch (...) {
        rollback();
        stream->close();
        throw;
    }
}

void ZipArchiveState::rollback() noexcept
{
    // Without an output nothing was written, so the old directory is still in place.
    if (mode != ZipArchiveMode::Update || !output)
        return;
    try {
        std::unique_ptr<FileStream> reopened;
        FileStream* target = stream.get();
        // The failure may have come after the stream was closed, in which case the file is opened
        // again.
        if (!target->isOpen() || target->handle() < 0) {
            reopened = file.open(FileAccessMode::ReadWrite);
            target = reopened.get();
        }
        // With a directory at 900 in a file of 1,000 bytes, new entries may have reached 1,400:
        // the tail goes back to 900 and the file is cut to 1,000.
        writeAt(target->handle(), oldTail.constData(), std::size_t(oldTail.size()), oldDirectoryOffset, path());
        target->resize(qint64(fileLength));
        if (reopened)
            reopened->finish();
    } catch (...) {
        // The error that made the close fail is the one to report.
    }
}

} // namespace platform
