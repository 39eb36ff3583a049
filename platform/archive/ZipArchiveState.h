#pragma once

#include "ZipArchive.h"
#include "ZipBlock.h"
#include "ZipOutput.h"
#include "ZipRecords.h"

#include "../FileStream.h"

#include <QByteArray>
#include <QHash>

#include <deque>
#include <memory>
#include <mutex>
#include <optional>

namespace platform {

namespace zip {
class ZipEntryReader;
class ZipEntryWriter;
class ZipWorkers;

// An entry on its way into the file: its local header and blocks go out in order once they are done.
struct PendingEntry {
    PendingEntry(std::size_t index, QByteArray name, bool zip64) : index(index), name(std::move(name)), zip64(zip64) {}

    std::size_t index;
    QByteArray name; // as stored
    bool zip64;      // the local header has room for 64-bit lengths
    bool ended = false;
    bool headerWritten = false;
    std::deque<std::unique_ptr<ZipBlock>> blocks;
    quint64 dataStart = 0;
    quint32 crc = 0;
    quint64 length = 0;
    quint64 compressedLength = 0;
};
} // namespace zip

// Everything an open archive holds. Records and entries live in deques, so that references to them
// stay valid while entries are added.
struct ZipArchiveState {
    ZipArchiveState(ZipArchive& owner, const StorageFile& file, ZipArchiveMode mode);
    ~ZipArchiveState();

    const QString& path() const { return file.path(); }

    ZipArchiveEntry& createEntry(const QString& fullName, CompressionLevel level);
    std::unique_ptr<Stream> openReader(std::size_t index);
    std::unique_ptr<Stream> openWriter(std::size_t index, std::optional<quint64> expectedLength);
    void remove(std::size_t index);
    void close();

    // For the entry writer: hands a block of the current entry to the workers, then writes out what
    // they have done, waiting only while more than a few blocks per worker are under way.
    void submit(std::unique_ptr<zip::ZipBlock> block);
    // The current entry has had its last block.
    void releaseWriter();
    zip::ZipOutput& out();
    // Keeps the first failed write: from then on the archive cannot be completed.
    void poison(const Error& error);
    // An error of the archive's file, told for an entry.
    Error entryError(std::size_t index, const Error& cause) const;

    ZipArchive& owner;
    StorageFile file;
    const ZipArchiveMode mode;
    std::unique_ptr<FileStream> stream;
    quint64 fileLength = 0; // when opened

    std::deque<zip::EntryRecord> records;
    std::deque<ZipArchiveEntry> entries; // entries[i] stands for records[i]
    struct SameName {
        quint32 first; // not removed
        quint32 last;
    };
    QHash<QString, SameName> byName;

    // The old directory and end records, as they were: Update mode writes them back when it fails.
    QByteArray oldTail;
    quint64 oldDirectoryOffset = 0;
    quint64 oldDirectorySize = 0;
    std::size_t oldCount = 0;
    quint64 base = 0; // bytes before the archive proper
    // Where new entries go: over the old directory, or after everything when an entry's data lies there.
    quint64 appendOffset = 0;

    std::optional<zip::ZipOutput> output; // from the first write on
    std::optional<std::size_t> current;   // the entry created last, until it is written
    QByteArray currentName;               // its name as stored
    CompressionLevel currentLevel = CompressionLevel::Optimal;
    zip::ZipEntryWriter* writer = nullptr; // the current entry's open stream
    std::vector<zip::ZipEntryReader*> readers;
    std::mutex readersLock; // entries may be read on several threads at once
    std::deque<zip::PendingEntry> pending;
    std::size_t bytesUnderWay = 0;      // the blocks' buffers in pending
    std::size_t blocksUnderWay = 0;     // and their number
    zip::ZipWorkers* workers = nullptr; // from the first block on
    std::optional<Error> failure;
    std::size_t removedCount = 0;
    std::size_t removedFromFile = 0; // removed entries whose bytes are in the file
    bool changed = false;
    bool closed = false;

private:
    void index(std::size_t i);
    void writeLocalHeader(zip::PendingEntry& pending);
    void endEntry(zip::PendingEntry& pending);
    // Writes what the workers have done, in order; all: waits until nothing is left.
    void drain(bool all);
    void finishCurrent();
    void writeDirectory();
    void rewrite();
    void rollback() noexcept;
};

} // namespace platform
