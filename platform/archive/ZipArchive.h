#pragma once

#include "../FileStream.h"
#include "../Storage.h"

#include <QString>

#include <memory>
#include <optional>
#include <vector>

namespace platform {

// Values as the library's callers know them.
enum class CompressionLevel { Optimal = 0, Fastest = 1, NoCompression = 2 };
enum class ZipArchiveMode { Read = 0, Create = 1, Update = 2 };

class ZipArchive;
struct ZipArchiveState;

// One entry of an open archive, owned by it and valid until the archive closes or the entry is removed.
class ZipArchiveEntry {
public:
    const QString& fullName() const;
    // The last component of the full name ("" for a directory entry).
    QString name() const;
    quint64 length() const;
    quint64 compressedLength() const;
    ZipArchive& archive() const;

    // The modification time, in 100 ns ticks since 0001-01-01 UTC: the extended timestamp, else the
    // DOS time read as local time; none when the entry has neither.
    std::optional<qint64> lastWriteTime() const;
    // An entry created in this session and not opened yet: its time, which goes into both its DOS
    // time and its extended timestamp (whole seconds).
    void setLastWriteTime(qint64 ticks);

    // An entry that was in the archive: a stream of its content that fails (and finish() throws) on
    // a wrong CRC, a truncated or corrupt entry; an encrypted entry or an unsupported method fails here.
    // An entry created in this session: the stream that writes its content, only one open at a time.
    // expectedLength, when known, lets an entry of 4 GiB or more carry its ZIP64 fields from the start;
    // without it, an entry that grows that large fails.
    std::unique_ptr<Stream> open(std::optional<quint64> expectedLength = std::nullopt);

    // Update mode: the entry is gone from the listing now and from the file when the archive closes.
    void remove();

private:
    friend class ZipArchive;
    friend struct ZipArchiveState;
    ZipArchiveEntry(ZipArchiveState* archive, std::size_t index) : m_archive(archive), m_index(index) {}
    ZipArchiveState* m_archive;
    std::size_t m_index;
};

// A ZIP archive in a storage file: UTF-8 names, ZIP64 for entries and archives over 4 GiB and for more
// than 65,535 entries, deflate on one worker per core (see ZipEntryWriter). Errors are platform::Error naming the
// archive (and entry).
//
// Read opens the file only for reading. Create empties the file and writes a new archive. Update
// reads an existing archive's directory (an empty file becomes a new archive), appends new entries
// in place without rewriting those already there, and writes the new directory when it closes; if
// the close fails the old directory is put back. Removing entries makes the close copy the remaining
// ones raw into a new file through the safe-write routine, so the old file stands until that is done.
class ZipArchive {
public:
    ZipArchive(const StorageFile& file, ZipArchiveMode mode);
    // Closes quietly when close() was not called.
    ~ZipArchive();
    ZipArchive(const ZipArchive&) = delete;
    ZipArchive& operator=(const ZipArchive&) = delete;

    ZipArchiveMode mode() const;
    const StorageFile& file() const;

    // In archive order; removed entries left out.
    std::vector<ZipArchiveEntry*> entries() const;
    // Exact, case-sensitive lookup of a full name; the first of several equal names. None when absent.
    ZipArchiveEntry* getEntry(const QString& fullName) const;
    // Create and Update modes. A full name ending with "/" is a directory entry. An empty name, or one
    // with a NUL, is an InvalidArgument error.
    ZipArchiveEntry* createEntry(const QString& fullName, CompressionLevel level = CompressionLevel::Optimal);

    // Writes what changed and closes the file; throws platform::Error. Idempotent.
    void close();

private:
    std::unique_ptr<ZipArchiveState> m_state;
};

} // namespace platform
